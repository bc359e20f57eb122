// Plays a scenario file through the headless driver and checks what it prints.
//
// A scenario is driver commands, one a line, with checks in between:
//   | LINE   the output since the last check must contain LINE; the lines of one block of
//            checks must appear in that order
//   ! LINE   the output since the last check must not contain LINE
// An error line from the driver fails the scenario unless a check asks for it.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace {

struct Check {
    bool mustAppear;
    std::string line;
    int lineNumber;
};

std::vector<std::string> TakeLines(std::ostringstream& stream) {
    std::vector<std::string> lines;
    std::istringstream in(stream.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    stream.str("");
    stream.clear();
    return lines;
}

class Scenario {
public:
    explicit Scenario(std::string path) : path_(std::move(path)), driver_(out_, err_) {}

    bool Run() {
        std::ifstream file(path_);
        if (!file) return Fail(0, "cannot open the scenario");
        std::vector<Check> checks;
        int lineNumber = 0;
        bool ok = true;
        for (std::string line; std::getline(file, line);) {
            ++lineNumber;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("| ", 0) == 0 || line == "|" || line.rfind("! ", 0) == 0) {
                checks.push_back(
                    {line[0] == '|', line.size() > 2 ? line.substr(2) : "", lineNumber});
                continue;
            }
            if (!checks.empty()) {
                ok = Verify(checks) && ok;
                checks.clear();
            }
            Collect();
            driver_.RunLine(line, lineNumber);
            Collect();
        }
        return Verify(checks) && ok;
    }

private:
    // Output lines since the last check, stdout and errors in the order they came.
    void Collect() {
        for (std::string& l : TakeLines(out_)) segment_.push_back(std::move(l));
        for (std::string& l : TakeLines(err_)) segment_.push_back(std::move(l));
    }

    bool Verify(const std::vector<Check>& checks) {
        Collect();
        bool ok = true;
        std::vector<bool> matched(segment_.size(), false);
        std::size_t next = 0;
        for (const Check& c : checks) {
            if (!c.mustAppear) {
                for (const std::string& l : segment_) {
                    if (l == c.line) ok = Fail(c.lineNumber, "printed what it must not: " + c.line);
                }
                continue;
            }
            std::size_t at = next;
            while (at < segment_.size() && segment_[at] != c.line) ++at;
            if (at == segment_.size()) {
                ok = Fail(c.lineNumber, "did not print, in order: " + c.line);
                continue;
            }
            matched[at] = true;
            next = at + 1;
        }
        for (std::size_t i = 0; i < segment_.size(); ++i) {
            if (!matched[i] && segment_[i].rfind("error:", 0) == 0) {
                ok = Fail(checks.empty() ? 0 : checks.front().lineNumber,
                          "unexpected " + segment_[i]);
            }
        }
        if (!ok) {
            std::cerr << "  what it printed since the previous check:\n";
            for (const std::string& l : segment_) std::cerr << "    " << l << '\n';
        }
        segment_.clear();
        return ok;
    }

    bool Fail(int lineNumber, const std::string& message) {
        std::cerr << path_ << ":" << lineNumber << ": " << message << '\n';
        return false;
    }

    std::string path_;
    std::ostringstream out_;
    std::ostringstream err_;
    mafia::Driver driver_;
    std::vector<std::string> segment_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scenario_runner SCENARIO...\n";
        return 2;
    }
    bool ok = true;
    for (int i = 1; i < argc; ++i) ok = Scenario(argv[i]).Run() && ok;
    return ok ? 0 : 1;
}
