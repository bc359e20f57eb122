// The settings file: its lines as the store writes them, and every way a line can be wrong.
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "StorageFixture.h"
#include "core/NamedCase.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"

namespace mafia {
namespace {

namespace fs = std::filesystem;
using test::Contents;
using test::Plant;
using namespace std::string_literals;

// Checks the settings text at two levels: as plain conversion through FileSettings::Parse and
// Format, and as a store over a folder on disk. The table of cases feeds one parameterised test,
// where good lines must survive their bad neighbours and each bad line must be reported by its
// number. A sweep of floats then ties Format to Parse. The folder tests go through SetFloat and
// GetFloat, then look at the file, the log or a second store over the same folder to see what was
// kept.
struct SettingsText : test::NamedCase {
    std::string text;
    std::map<std::string, float> values;
    std::vector<int> badLines;  // the lines named in the problems, in order
};

class SettingsTextTest : public ::testing::TestWithParam<SettingsText> {};

TEST_P(SettingsTextTest, ReadsEachLineOnItsOwn) {
    const SettingsText& c = GetParam();
    const FileSettings::Parsed parsed = FileSettings::Parse(c.text);
    // The maps are compared exactly, so the key of a refused line must be absent, not present with
    // 0 or half a number.
    EXPECT_EQ(parsed.values, c.values);
    // This has to stop the test on a mismatch, since the loop below indexes problems by the length
    // of badLines.
    ASSERT_EQ(parsed.problems.size(), c.badLines.size())
        << ::testing::PrintToString(parsed.problems);
    for (std::size_t i = 0; i < c.badLines.size(); ++i) {
        EXPECT_EQ(parsed.problems[i].rfind("line " + std::to_string(c.badLines[i]), 0), 0u)
            << parsed.problems[i];
    }
}

// Each malformed case also holds a good VolMusic line, so a reader that gives up at the first
// error fails too. In OutOfRange, 1e39 is above the largest float, about 3.4e38. Garbage needs the
// s suffix: without it the text would end at its leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsTextTest,
    ::testing::Values(
        // Cut off in the middle of "0.5": a reader that took "0." would mute the voices.
        SettingsText{
            {"PointWithoutDigits"}, "VolVoices 0.\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{{"DigitsWithoutALeadingOne"},
                     "VolMusic 0.25\nVolVoices .5\n",
                     {{"VolMusic", 0.25f}},
                     {2}},
        SettingsText{{"Letters"}, "VolVoices abc\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{
            {"NumberThenJunk"}, "VolVoices 1.5junk\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{{"PlusSign"}, "VolVoices +0.5\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{
            {"ExponentWithoutDigits"}, "VolVoices 1e\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{{"OutOfRange"}, "VolVoices 1e39\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        SettingsText{
            {"TwoValues"}, "VolVoices 0.5 0.25\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        // A reader that pairs words across lines would take "VolMusic" for the value and lose
        // every pair after it.
        SettingsText{{"MissingValue"},
                     "VolVoices\nVolMusic 0.25\nOther 1\n",
                     {{"VolMusic", 0.25f}, {"Other", 1.0f}},
                     {1}},
        SettingsText{{"BlankValue"}, "VolVoices  \t\nVolMusic 0.25\n", {{"VolMusic", 0.25f}}, {1}},
        // A last line without its line break is a file cut short: "0.75" may have been "0.7".
        SettingsText{{"CutShort"}, "VolMusic 0.25\nVolVoices 0.7", {{"VolMusic", 0.25f}}, {2}},
        SettingsText{{"Garbage"}, "\0\xff\x01\x02\nVolMusic 1\n"s, {{"VolMusic", 1.0f}}, {1}},
        SettingsText{{"Empty"}, "", {}, {}},
        SettingsText{{"BlankLinesTabsAndCarriageReturns"},
                     "\n  VolVoices\t0.5  \r\n\r\nVolMusic 1\r\n",
                     {{"VolVoices", 0.5f}, {"VolMusic", 1.0f}},
                     {}},
        SettingsText{{"TheLastOfTwoLinesForOneKeyWins"},
                     "VolVoices 0.5\nVolVoices 0.25\n",
                     {{"VolVoices", 0.25f}},
                     {}},
        // Bytes as the earlier versions wrote them.
        SettingsText{{"WrittenByEarlierVersions"},
                     "VolMusic -80\nVolVoices -2.49877\nTiny 1e-05\n",
                     {{"VolMusic", -80.0f}, {"VolVoices", -2.49877f}, {"Tiny", 1e-05f}},
                     {}}),
    test::CaseName());

// Whatever float the store writes, it reads back bit for bit, as the earlier versions wrote it
// too: the strict reading of a value must never refuse the writer's own text.
TEST(SettingsText, EveryFloatTheStoreWritesReadsBackExactly) {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.75f,
                                 1.0f / 3.0f,
                                 -2.49877f,
                                 1e-05f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    // The fixed seed makes a failure repeat on the next run. Random bit patterns, unlike random
    // values from a range, reach every exponent, subnormals and NaNs included.
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits())));
    for (const float value : values) {
        const std::string text = FileSettings::Format({{"VolVoices", value}});
        const FileSettings::Parsed parsed = FileSettings::Parse(text);
        // Stops at the first bad value instead of reporting up to 20013 of them.
        ASSERT_TRUE(parsed.problems.empty()) << text;
        ASSERT_EQ(parsed.values.count("VolVoices"), 1u) << text;
        const float read = parsed.values.at("VolVoices");
        // A NaN equals nothing, itself included, and its sign and payload are not required to
        // survive the text, so only its being a NaN is checked.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << text;
        } else {
            // Compares bits because -0.0f == 0.0f holds, and a lost sign would pass unseen.
            EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value)) << text;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The store over a folder on disk.

using SettingsFileTest = test::StorageTest;

TEST_F(SettingsFileTest, SurviveANewStoreOverTheSameFolder) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    {
        FileSettings settings(data, log, "/settings.txt");
        EXPECT_FLOAT_EQ(settings.GetFloat("VolVoices", 3.0f), 3.0f);
        settings.SetFloat("VolVoices", -2.49877f);
        settings.SetFloat("VolMusic", 0.1f);
        // Setting a key twice must leave one value: the reread below has to find -80, not 0.1.
        settings.SetFloat("VolMusic", -80.0f);
        EXPECT_EQ(settings.GetFloat("VolMusic", 0.0f), -80.0f);
    }
    FileSettings reread(data, log, "/settings.txt");
    // The fallbacks here differ from the stored values, so a store that lost a key cannot pass by
    // returning its fallback.
    EXPECT_EQ(reread.GetFloat("VolVoices", 0.0f), -2.49877f);
    EXPECT_EQ(reread.GetFloat("VolMusic", 0.0f), -80.0f);
    EXPECT_EQ(reread.GetFloat("Missing", 9.5f), 9.5f);
    // Both stores share this log, so neither the file missing at first nor the absent key may be
    // reported as a problem.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SettingsFileTest, ARoundTripKeepsTheFileBytesIdentical) {
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    {
        FileSettings settings(data, log, "settings.txt");
        settings.SetFloat("b", 1.0f / 3.0f);
        settings.SetFloat("a", -2.49877f);
        settings.SetFloat("c", 0.75f);
    }
    const auto written = data.Read("settings.txt");
    // Without this, two failed reads would compare equal below and the test would pass on nothing.
    ASSERT_TRUE(written.has_value());
    FileSettings reread(data, log, "settings.txt");
    reread.SetFloat("a", reread.GetFloat("a", 0.0f));
    EXPECT_EQ(data.Read("settings.txt"), written);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"settings.txt"}));
}

TEST_F(SettingsFileTest, AMalformedFileIsOneLogLineAndIsWrittenOverWithTheGoodLines) {
    fs::create_directories(folder);
    Plant(folder / "settings.txt", "VolVoices 0.\nVolMusic 0.25\nJunk\nMore 1.5junk\n");
    MemoryLog log;
    FileDataFolder data(folder.string(), log);
    FileSettings settings(data, log, "/settings.txt");
    // The fallback 0.75 must come back, not the 0 that "0." could be taken for.
    EXPECT_EQ(settings.GetFloat("VolVoices", 0.75f), 0.75f);
    EXPECT_EQ(settings.GetFloat("VolMusic", 0.75f), 0.25f);
    // Three bad lines still make one entry, which quotes the first and counts the other two.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "settings.txt in " + folder.string() +
                  " is partly unreadable: line 1: 'VolVoices' has '0.', which is not a "
                  "number it can take (and 2 more lines); those settings take their "
                  "defaults");
    settings.SetFloat("VolVoices", 0.5f);
    // The save writes out the values held, not the old text with one line changed: Junk and More
    // are gone, while VolMusic, never set here, is carried over from its good line.
    EXPECT_EQ(Contents(folder / "settings.txt"), "VolMusic 0.25\nVolVoices 0.5\n");
}

}  // namespace
}  // namespace mafia
