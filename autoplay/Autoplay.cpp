/*
 * Plays a batch of games with nobody at the table and stops at the first broken rule. The
 * arguments become AutoplayOptions, and one Run then keeps a single driver, random player and
 * checker for the whole batch. Each game reseeds the driver, tells the checker and the player that
 * a game begins, then repeats one step: the player acts on the app, and the checker judges the
 * result together with the narration heard meanwhile. Tallies build up across games and are
 * printed only when the whole batch passes; a failure prints the game's last steps and a replay
 * command instead.
 */
#include "autoplay/Autoplay.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <exception>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>

#include "autoplay/Dice.h"
#include "autoplay/PlayChecks.h"
#include "autoplay/RandomPlayer.h"
#include "content/MenuTexts.h"
#include "driver/Driver.h"

namespace mafia::autoplay {
namespace {

// How many of a game's last steps a report of a broken rule shows.
constexpr std::size_t kRecentSteps = 40;

// The whole text must be digits: "12x" stops short of its end and is refused, as are a sign, a
// leading blank and a value too big for 64 bits.
std::optional<uint64_t> ReadCount(const std::string& text) {
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The peak resident memory of this process in kB, where the system says (Linux), else -1.
long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// `games` is the failing game's number, so a failure in game 37 gives `--autoplay 37`, which plays
// the 36 before it again. `--mode` is added only if it was fixed, since adding it otherwise would
// end the taking of modes in turn.
std::string ReplayCommand(const AutoplayOptions& options, long games) {
    std::string command = "mafia-gm-cli --autoplay " + std::to_string(games) + " --seed " +
                          std::to_string(options.seed);
    if (options.mode) command += std::string(" --mode ") + ModeName(*options.mode);
    return command;
}

class Run {
public:
    Run(const AutoplayOptions& options, std::ostream& out, std::ostream& err)
        : options_(options), out_(out), err_(err), silent_(nullptr), driver_(silent_, err) {
        // Keeps the clip's name alone: "play: acEverybodyOpen" is stored as "acEverybodyOpen". The
        // callback writes to heard_, which is declared after driver_, so it is set here, once all
        // members are built.
        driver_.SendEventsTo([this](const std::string& line) {
            if (line.rfind("play: ", 0) == 0) heard_.emplace_back(line, 6);
        });
    }

    int Play() {
        const auto began = std::chrono::steady_clock::now();
        for (game_ = 1; game_ <= options_.games; ++game_) {
            if (!PlayOne()) return 1;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        Report(took.count());
        return 0;
    }

private:
    bool PlayOne() {
        const Mode mode = options_.mode
                              ? *options_.mode
                              : kModes[static_cast<std::size_t>(game_ - 1) % kModes.size()];
        // The game's number is mixed before the xor. Without that, seed 1 with game 2 and seed 2
        // with game 1 would both come to 3 and play the same game.
        const uint64_t gameSeed = Mix64(options_.seed ^ Mix64(static_cast<uint64_t>(game_)));
        driver_.RunLine("seed " + std::to_string(static_cast<uint32_t>(gameSeed)), 0);
        driver_.ForgetRecords();
        checker_.BeginGame(driver_.app());
        // The player's seed is derived once more from gameSeed, so its choices do not run on the
        // same number as the game's own draws.
        player_.BeginGame(Mix64(gameSeed + 1), mode, options_.mode.has_value());
        for (long step = 1;; ++step) {
            // Emptied before the step, so that the checker is given only the lines this step
            // started.
            heard_.clear();
            steps_ = step;
            // A ring of 40: step 41 lands in slot 1, over step 1. steps_ is set before the step is
            // played, so a step that throws is still among those Broken prints.
            Step& played = recent_[static_cast<std::size_t>(step) % kRecentSteps];
            try {
                player_.Play(driver_.app(), played);
            } catch (const std::exception& e) {
                return Broken(mode, step, {"the game never throws", e.what()});
            }
            totalFrames_ += played.frames;
            ++totalSteps_;
            // Looked at before gameOver() is asked, so the step that ends a game is checked too.
            // The loop has no limit of its own: a game that never ends is stopped by the checker,
            // which was given maxSteps.
            if (std::optional<Violation> broken = checker_.Look(driver_.app(), played, heard_)) {
                return Broken(mode, step, *broken);
            }
            if (checker_.gameOver()) break;
        }
        refused_ += checker_.refusedSetUps();
        const auto outcome = static_cast<std::size_t>(*checker_.outcome());
        // Filed under the mode the checker reports, not the one sought, because games without a
        // fixed mode may wander to another.
        ++tally_[static_cast<std::size_t>(checker_.mode())][outcome];
        return true;
    }

    bool Broken(Mode mode, long step, const Violation& v) {
        err_ << "autoplay: broken rule in game " << game_ << " (" << ModeName(mode)
             << " set-up sought) at step " << step << ", seed " << options_.seed << "\n"
             << "  rule: " << v.rule << "\n"
             << "  seen: " << v.detail << "\n"
             << "  the game's last steps:\n";
        // At step 100 this shows steps 61 to 100. At step 5 the sum gives -34 and is raised to 1,
        // which keeps out slots that this game has not filled and that may hold an earlier game's
        // steps.
        const long first = std::max(1L, steps_ - static_cast<long>(kRecentSteps) + 1);
        for (long s = first; s <= steps_; ++s) {
            err_ << "    " << recent_[static_cast<std::size_t>(s) % kRecentSteps].Describe()
                 << "\n";
        }
        err_ << "  replay: " << ReplayCommand(options_, game_) << "\n";
        return false;
    }

    void Report(double seconds) {
        out_ << "autoplay: " << options_.games << " games, seed " << options_.seed << ", "
             << (options_.mode ? std::string(ModeName(*options_.mode)) + " only"
                               : "the " + content::CountInWords(kModes.size()) + " modes in turn")
             << "\n";
        // A width lasts for one field but the alignment stays, so each row turns left for its
        // label and back to right for its numbers.
        out_ << std::left << std::setw(20) << "outcome" << std::right;
        for (Mode m : kModes) out_ << std::setw(12) << ModeName(m);
        out_ << std::setw(12) << "all"
             << "\n";
        std::array<long, kModes.size()> byMode{};
        for (std::size_t o = 0; o < kOutcomes; ++o) {
            long all = 0;
            out_ << std::left << std::setw(20) << OutcomeName(static_cast<Outcome>(o))
                 << std::right;
            // The columns are headed in the order of kModes, while tally_ is indexed by the Mode's
            // own value: the two agree only while kModes lists the modes in the order of their
            // values, from 0.
            for (std::size_t m = 0; m < kModes.size(); ++m) {
                out_ << std::setw(12) << tally_[m][o];
                all += tally_[m][o];
                byMode[m] += tally_[m][o];
            }
            out_ << std::setw(12) << all << "\n";
        }
        out_ << std::left << std::setw(20) << "all" << std::right;
        for (long n : byMode) out_ << std::setw(12) << n;
        out_ << std::setw(12) << options_.games << "\n";
        out_ << "set-ups refused: " << refused_ << ", steps: " << totalSteps_
             << ", frames: " << totalFrames_ << "\n";
        // Formatted in a stream of its own, so that the fixed notation and the precision do not
        // stay set on the caller's `out`.
        std::ostringstream rate;
        rate << std::fixed << std::setprecision(2) << seconds << " s, " << std::setprecision(1)
             << (seconds > 0 ? static_cast<double>(options_.games) / seconds : 0.0) << " games/s";
        out_ << "time: " << rate.str() << "\n";
        const long peak = PeakMemoryKb();
        if (peak >= 0) out_ << "peak memory (VmHWM): " << peak << " kB\n";
        out_ << "broken rules: none\n";
    }

    const AutoplayOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    // Has no buffer, so what the driver writes to it is dropped. It must stay declared before
    // driver_, which takes it when built.
    std::ostream silent_;
    Driver driver_;
    PlayChecker checker_{options_.maxSteps};
    RandomPlayer player_;
    // The narration lines started during the step being played.
    std::vector<std::string> heard_;
    long game_ = 0;
    // The game's last steps, by step number modulo their count.
    std::array<Step, kRecentSteps> recent_;
    long steps_ = 0;
    std::array<std::array<long, kOutcomes>, kModes.size()> tally_{};
    long refused_ = 0;
    long totalSteps_ = 0;
    long totalFrames_ = 0;
};

}  // namespace

std::optional<AutoplayOptions> ParseAutoplayOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
    AutoplayOptions options;
    bool haveGames = false;
    bool haveSeed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Every argument takes a value, so this comes before the name is looked at: a lone unknown
        // word at the end is told it needs a value. A repeated argument overrides the earlier one.
        if (i + 1 >= args.size()) {
            error = "'" + arg + "' needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (arg == "--autoplay") {
            const std::optional<uint64_t> n = ReadCount(value);
            if (!n || *n == 0 || *n > 1000000000) {
                error = "--autoplay takes a number of games from 1 to 1000000000";
                return std::nullopt;
            }
            options.games = static_cast<long>(*n);
            haveGames = true;
        } else if (arg == "--seed") {
            const std::optional<uint64_t> n = ReadCount(value);
            if (!n) {
                error = "--seed takes a whole number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            options.seed = *n;
            haveSeed = true;
        } else if (arg == "--mode") {
            const auto named = std::find_if(kModes.begin(), kModes.end(),
                                            [&](Mode m) { return value == ModeName(m); });
            if (named == kModes.end()) {
                error = "--mode takes";
                for (std::size_t m = 0; m < kModes.size(); ++m) {
                    // Three modes read " a, b or c": the last gets " or ", and a first that is
                    // also the last gets only the space.
                    error += m == 0 ? " " : m + 1 == kModes.size() ? " or " : ", ";
                    error += ModeName(kModes[m]);
                }
                return std::nullopt;
            }
            options.mode = *named;
        } else if (arg == "--max-steps") {
            const std::optional<uint64_t> n = ReadCount(value);
            if (!n || *n == 0 || *n > 100000000) {
                error = "--max-steps takes a number of steps from 1 to 100000000";
                return std::nullopt;
            }
            options.maxSteps = static_cast<long>(*n);
        } else {
            error = "unknown argument '" + arg + "' with --autoplay";
            return std::nullopt;
        }
    }
    if (!haveGames) {
        error = "--autoplay needs a number of games";
        return std::nullopt;
    }
    // Asked by flag, not by value, so that `--seed 0` is kept. Two 32-bit draws fill the 64 bits,
    // and the reports print the seed, so a drawn one can be given again.
    if (!haveSeed) {
        std::random_device device;
        options.seed = (static_cast<uint64_t>(device()) << 32) | device();
    }
    return options;
}

int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& err) {
    Run run(options, out, err);
    return run.Play();
}

}  // namespace mafia::autoplay
