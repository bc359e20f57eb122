// The headless driver's command reader fed any script, one line at a time as it reads its
// input: every line is either run or refused with one error line that names it, a dump ends
// with its end line, and GameWatch finds no rule of the game broken after any line.
// Bounded per input in lines and in the game's time, so that one input cannot run for ever.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "driver/Driver.h"
#include "support/GameWatch.h"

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

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out, err);
    GameWatch watch;
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    double left = kSeconds;
    for (int number = 1; number <= kLines && std::getline(script, line); ++number) {
        left -= Bound(line, left);
        out.str("");
        err.str("");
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
        Require(watch.Look(driver.app()));
    }
    return 0;
}
