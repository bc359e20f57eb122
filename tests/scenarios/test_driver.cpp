// The driver's own reading, writing and memory: commands taken in blocks print what they print
// one by one, every answer is out before the driver waits for more input, and what the
// services record is not kept game after game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "platform/MemoryServices.h"

namespace mafia {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A scenario's commands without its checks.
std::string Commands(const std::string& scenario) {
    std::istringstream in(ReadFile(std::string(MAFIA_SCENARIO_DIR) + "/" + scenario));
    std::string commands;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| ", 0) == 0 || line == "|" || line.rfind("! ", 0) == 0) continue;
        commands += line + "\n";
    }
    return commands;
}

struct Printed {
    std::string out;
    std::string err;
    int code = 0;
};

// The commands run one at a time, as the scenario runner gives them.
Printed LineByLine(const std::string& commands) {
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out, err);
    std::istringstream in(commands);
    int number = 0;
    bool accepted = true;
    for (std::string line; std::getline(in, line);)
        accepted = driver.RunLine(line, ++number) && accepted;
    return {out.str(), err.str(), accepted ? 0 : 1};
}

// Output that says, whenever the input is read, whether everything written had gone out.
class WatchedOutput : public std::streambuf {
public:
    bool AllOut() const { return pbase() == pptr(); }
    std::string sent;

protected:
    int sync() override {
        sent.append(pbase(), pptr());
        setp(pbase(), epptr());
        return 0;
    }
    int_type overflow(int_type c) override {
        // A small buffer, so that flushes are what moves the output.
        if (pbase() == nullptr) {
            setp(buffer_, buffer_ + sizeof buffer_);
        } else {
            sync();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

private:
    char buffer_[64];
};

// Input that arrives in pieces of a few bytes, each only when the driver asks for more, as
// from a program that writes a little and waits; every time it is asked, it notes whether the
// driver had flushed what it wrote.
class TrickledInput : public std::streambuf {
public:
    TrickledInput(std::string text, std::size_t piece, const WatchedOutput& out)
        : text_(std::move(text)), piece_(piece), out_(out) {}
    int waitsWithOutputHeldBack = 0;
    int waits = 0;

protected:
    int_type underflow() override {
        if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
        if (at_ == text_.size()) return traits_type::eof();
        ++waits;
        if (!out_.AllOut()) ++waitsWithOutputHeldBack;
        const std::size_t n = std::min(piece_, text_.size() - at_);
        char* begin = text_.data() + at_;
        setg(begin, begin, begin + n);
        at_ += n;
        return traits_type::to_int_type(*gptr());
    }
    // Nothing more than the piece in hand is there without waiting.
    std::streamsize showmanyc() override { return 0; }

private:
    std::string text_;
    std::size_t piece_;
    const WatchedOutput& out_;
    std::size_t at_ = 0;
};

struct ScriptCase {
    const char* name;
    std::string commands;
};

std::vector<ScriptCase> Scripts() {
    std::vector<ScriptCase> cases = {
        {"a last line without its line break", "click playButtonPressed\ndump"},
        {"carriage returns, blank lines and comments",
         "click playButtonPressed\r\n\r\n# a comment\nclick ClassicPlayButton\r\ndump\r\n"},
        {"errors among the commands, with their line numbers",
         "click nothing\nclick playButtonPressed\n\nwait x\ndump\nstate\n"},
        {"nothing at all", ""},
    };
    for (const char* scenario :
         {"game_eight_players.scn", "modern_sheriff_shoots.scn", "randomizer_two_nights.scn",
          "story_what_happened.scn", "menus.scn"}) {
        cases.push_back({scenario, Commands(scenario)});
    }
    return cases;
}

TEST(DriverInput, CommandsReadInBlocksPrintWhatTheyPrintOneByOne) {
    for (const ScriptCase& c : Scripts()) {
        SCOPED_TRACE(c.name);
        const Printed expected = LineByLine(c.commands);
        std::ostringstream out;
        std::ostringstream err;
        Driver driver(out, err);
        std::istringstream in(c.commands);
        const int code = driver.Run(in);
        EXPECT_EQ(out.str(), expected.out);
        EXPECT_EQ(err.str(), expected.err);
        EXPECT_EQ(code, expected.code);
    }
}

TEST(DriverInput, EveryAnswerIsOutBeforeTheDriverWaitsForMoreInput) {
    for (const std::size_t piece : {1u, 7u, 100u}) {
        for (const ScriptCase& c : Scripts()) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Printed expected = LineByLine(c.commands);
            WatchedOutput output;
            std::ostream out(&output);
            std::ostringstream err;
            Driver driver(out, err);
            TrickledInput input(c.commands, piece, output);
            std::istream in(&input);
            EXPECT_EQ(driver.Run(in), expected.code);
            EXPECT_TRUE(output.AllOut()) << "the end of the input flushes the rest";
            EXPECT_EQ(output.sent, expected.out);
            EXPECT_EQ(err.str(), expected.err);
            EXPECT_EQ(input.waitsWithOutputHeldBack, 0) << "of " << input.waits << " waits";
        }
    }
}

// Whole games in one driver, back to the main menu after each: what each game prints is
// printed every time, and none of what the services record is kept.
TEST(DriverMemory, WhatTheServicesRecordIsNotKeptGameAfterGame) {
    const std::string game = Commands("game_eight_players.scn") +
                             "click whatHappenedButton\nclick copyStoryButton\n"
                             "click storyBackButton\nclick roleBottomButton\nwait 0.1\n";
    std::ostringstream out;
    std::ostringstream err;
    Driver driver(out, err);
    AppServices& services = driver.app().services;
    for (int played = 1; played <= 3; ++played) {
        SCOPED_TRACE(played);
        std::istringstream in(game);
        ASSERT_EQ(driver.Run(in), 0) << err.str();
        const std::string printed = out.str();
        std::size_t wins = 0;
        for (std::size_t at = 0; (at = printed.find("play: acWinMafia\n", at)) != std::string::npos;
             ++at) {
            ++wins;
        }
        EXPECT_EQ(wins, static_cast<std::size_t>(played));
        EXPECT_NE(printed.find("copy: "), std::string::npos);
        EXPECT_TRUE(dynamic_cast<MemoryLog&>(services.log).lines.empty());
        EXPECT_TRUE(dynamic_cast<RecordingAudio&>(services.audio).played.empty());
        EXPECT_TRUE(dynamic_cast<RecordingClipboard&>(services.clipboard).copied.empty());
        EXPECT_TRUE(dynamic_cast<RecordingAdverts&>(services.adverts).calls.empty());
        EXPECT_TRUE(dynamic_cast<RecordingUrlOpener&>(services.urls).opened.empty());
    }
}

}  // namespace
}  // namespace mafia
