// The headless driver's command reader fed any script, one line at a time as it reads its
// input: every line is either run or refused with one error line that names it, a dump ends
// with its end line, and random play's checks (autoplay/PlayChecks) find no rule of the game
// broken after any line.
// Bounded per input in lines and in the game's time, so that one input cannot run for ever.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "autoplay/PlayChecks.h"
#include "autoplay/Step.h"
#include "driver/Driver.h"

namespace mafia::fuzz {
namespace {

constexpr int kLines = 300;
// Enough for a whole game of short days; a wait past what is left waits what is left.
constexpr double kSeconds = 400.0;

// The first word of `line` as the driver splits it: spaces only, the rest kept as it is.
std::string_view Word(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

// The time a line will make pass if the driver runs it; a wait longer than `left` becomes
// one of `left`.
double Bound(std::string& line, double left) {
    std::string_view rest = line;
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    const std::string_view command = Word(rest);
    if (command == "frame") return 1.0 / 60.0;
    if (command != "wait") return 0.0;
    const std::string_view number = Word(rest);
    double seconds = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), seconds);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(seconds) ||
        seconds < 0 || seconds > 86400) {
        return 0.0;
    }
    if (seconds <= left) return seconds;
    line = "wait " + std::to_string(left);
    return left;
}

// What an accepted line gave the app, as the checks read a step: a press, a text, a switch, a
// pick or a slide by its name, time by the frames it ran at the least; anything else gives
// nothing. A refused line gave nothing either.
autoplay::Step StepOf(const std::string& line, bool accepted, double passed) {
    std::string_view rest = line;
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    const std::string_view command = accepted ? Word(rest) : std::string_view();
    const std::string name(Word(rest));
    if (command == "click") return autoplay::Step::Click(name);
    if (command == "type") return autoplay::Step::Type(name, std::string(rest));
    if (command == "toggle") return autoplay::Step::Toggle(name, rest == "on");
    if (command == "pick" || command == "slide") {
        const std::string_view number = command == "pick" ? std::string_view(name) : Word(rest);
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return command == "pick" ? autoplay::Step::Pick(static_cast<int>(value))
                                 : autoplay::Step::Slide(name, static_cast<float>(value));
    }
    if (command == "frame") return autoplay::Step::Wait(passed, 1);
    // The ticks a wait runs may fall one short of its length, by the time carried over.
    const long ticks = static_cast<long>(std::floor(passed * 60.0 + 1e-9));
    return autoplay::Step::Wait(passed, std::max(0L, ticks - 1));
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out, err);
    std::vector<std::string> heard;
    driver.SendEventsTo([&heard](const std::string& event) {
        if (event.rfind("play: ", 0) == 0) heard.emplace_back(event, 6);
    });
    // More steps than a script's lines: a game cut short by its script is no game that never
    // ends.
    autoplay::PlayChecker checker(kLines + 1);
    checker.BeginGame(driver.app());
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    double left = kSeconds;
    for (int number = 1; number <= kLines && std::getline(script, line); ++number) {
        const double passed = Bound(line, left);
        left -= passed;
        out.str("");
        err.str("");
        heard.clear();
        const bool accepted = driver.RunLine(line, number);
        const std::string said = err.str();
        if (accepted) {
            Require(said.empty(), "an accepted line wrote an error");
        } else {
            const std::string start = "error: line " + std::to_string(number) + ": ";
            Require(said.rfind(start, 0) == 0 && said.find('\n') == said.size() - 1,
                    "a refused line did not say so in one error line naming it");
        }
        std::string_view rest = line;
        if (accepted && Word(rest) == "dump") {
            const std::string dumped = out.str();
            Require(dumped.size() >= 4 && dumped.compare(dumped.size() - 4, 4, "end\n") == 0,
                    "a dump did not end with its end line");
        }
        Require(checker.Look(driver.app(), StepOf(line, accepted, passed), heard));
    }
    return 0;
}
