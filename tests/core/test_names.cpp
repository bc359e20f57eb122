// The names confirmed for a game: what a name keeps of what was typed, and the refusal of two
// seats that the table could not tell apart by name.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DealHelpers.h"
#include "NamedCase.h"
#include "TestApp.h"
#include "model/GameData.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

// SetUp types the player count as the literal "5", and the case tables list five names a row, so a
// change here has to be made in those places too.
constexpr std::size_t kSeats = 5;
using Typed = std::array<std::string, kSeats>;

// The path of a seat's text field, counted from zero: Seat(1) is "playerNamesList[1].playerName",
// the second seat.
std::string Seat(std::size_t i) {
    return "playerNamesList[" + std::to_string(i) + "].playerName";
}

// Counts repeats of `part`, not bytes or characters, so `part` may be a sequence of several bytes.
// Zero or less gives an empty string.
std::string Times(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Four emoji held together by three joiners: seven code points that show as one picture. Dropping
// the joiners would break it into four people.
const std::string kFamily = "\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
// Four code points: a white flag, a variation selector, a joiner and a rainbow.
const std::string kRainbowFlag = "\U0001F3F3\uFE0F\u200D\U0001F308";
// Two regional indicators, which make a flag only as a pair; there is no joiner between them.
const std::string kFrenchFlag = "\U0001F1EB\U0001F1F7";
// A thumb and a skin tone, two code points that belong together without a joiner.
const std::string kThumbsUpMedium = "\U0001F44D\U0001F3FD";

// A classic table of five, dealt, on its names menu.
class NamesTest : public ::testing::Test {
protected:
    // The draws are queued before StartGameClassicButton is clicked, so that the deal finds them
    // waiting. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        test::ScriptRoster(t.random, static_cast<int>(kSeats));
        t.random.ints.push_back(2);  // the Mafia member
        ASSERT_TRUE(t.app.Type("playerNumberInput", "5").ok());
        ASSERT_TRUE(t.app.Type("mafiaNumberInput", "1").ok());
        ASSERT_TRUE(t.app.Type("timeNumberInput", "3").ok());
        ASSERT_TRUE(t.app.Click("StartGameClassicButton").ok());
        ASSERT_TRUE(t.Get<Panel>("playerNamesMenu").IsShown());
    }

    // Types `typed` seat by seat and confirms; `fields` is what the fields held then.
    void Name(const Typed& typed, Typed* fields = nullptr) {
        for (std::size_t i = 0; i < kSeats; ++i) {
            ASSERT_TRUE(t.app.Type(Seat(i), typed[i]).ok());
            // Read back from the widget and not copied from `typed`, so that a later comparison is
            // with what the field really held before the confirming press.
            if (fields != nullptr) (*fields)[i] = t.Get<TextInput>(Seat(i)).text;
        }
        // A refusal passes this check as well: it tells that the button could be pressed, and
        // Started() tells whether the names were taken. An ASSERT leaves just this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    }

    bool Started() { return t.Get<Panel>("GameMenu").IsShown(); }

    test::TestApp t;
};

// In a table row the first braces fill the NamedCase base, then come the five typed names and the
// shared one.
struct LookAlike : test::NamedCase {
    Typed typed;
    // The name the two seats share once kept, as the refusal names it.
    std::string shared;
};

class LookAlikeNames : public NamesTest, public ::testing::WithParamInterface<LookAlike> {};

// With "Ann" and "Ann " both seats come to "Ann", so the pop-up names Ann and the game stays on
// the names menu.
TEST_P(LookAlikeNames, AreRefusedByNameAndChangeNothing) {
    const LookAlike& c = GetParam();
    Typed fields;
    ASSERT_NO_FATAL_FAILURE(Name(c.typed, &fields));

    EXPECT_FALSE(Started());
    EXPECT_TRUE(t.Get<Panel>("playerNamesMenu").IsShown());
    EXPECT_TRUE(t.Get<Panel>("popUpMenu").IsShown());
    EXPECT_EQ(t.Get<Label>("popUpText").text,
              "Two players are called " + c.shared + ". Give each player a name of their own.");
    for (std::size_t i = 0; i < kSeats; ++i) {
        // "Name" is what a player is called until names are confirmed. Had the seats ahead of the
        // clash been written before the check, a typed name would show here.
        EXPECT_EQ(t.gameData().players[i].name, "Name") << i;
        // The field keeps the raw text, stray spaces and invisible characters included; the
        // refusal does not put the tidied name in its place.
        EXPECT_EQ(t.Get<TextInput>(Seat(i)).text, fields[i]) << i;
    }
    EXPECT_EQ(t.gameManager().currentStateID, 0);
    for (const std::string& line : t.log.lines)
        EXPECT_NE(line, "player names decided. Starting game.");
}

// As long as a kept name may be. With "x" or "y" added it has 201 characters, and the two differ
// just in the one that is cut off.
const std::string kLong = Times("a", 200);

// The right-to-left row expects U+2068 and U+2069 around the shared name, because the kept name
// carries these marks and the refusal quotes it. In the placeholder rows a seat left empty counts
// as "Player" and its index, so an empty seat 3 clashes with "Player3 " typed at seat 0, although
// seat 0 comes first.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LookAlikeNames,
    ::testing::Values(
        LookAlike{{"ExactlyTheSame"}, {"Bob", "Cy", "Bob", "Dee", "Eve"}, "Bob"},
        LookAlike{{"TrailingSpace"}, {"Ann", "Ann ", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"LeadingSpaces"}, {"Ann", "Cy", "Dee", "  Ann", "Eve"}, "Ann"},
        LookAlike{{"NoBreakSpaceAtTheEnd"}, {"Ann", "Ann\u00A0", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"ZeroWidthSpaceInside"}, {"Ann", "A\u200Bnn", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"ZeroWidthSpaceAtTheEnd"}, {"Ann", "Ann\u200B", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"ByteOrderMark"}, {"Ann", "Cy", "\uFEFFAnn", "Dee", "Eve"}, "Ann"},
        LookAlike{{"WordJoiner"}, {"Ann", "An\u2060n", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"JoinerOutsideAnEmoji"}, {"Ann", "An\u200Dn", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"JoinerBetweenAnEmojiAndALetter"},
                  {"\U0001F600Ann", "\U0001F600\u200DAnn", "Cy", "Dee", "Eve"},
                  "\U0001F600Ann"},
        LookAlike{{"NonJoinerInLatin"}, {"Ann", "A\u200Cnn", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"SoftHyphen"}, {"Ann", "An\u00ADn", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"InvisibleOperator"}, {"Ann", "Ann\u2062", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"MongolianVowelSeparator"}, {"Ann", "\u180EAnn", "Cy", "Dee", "Eve"}, "Ann"},
        LookAlike{{"DirectionMarkOnARightToLeftName"},
                  {"\u05E9\u05E8\u05D4", "\u05E9\u05E8\u05D4\u200F", "Cy", "Dee", "Eve"},
                  "\u2068\u05E9\u05E8\u05D4\u2069"},
        LookAlike{
            {"TypedPlaceholderOfAnEmptySeat"}, {"", "Player0", "Cy", "Dee", "Eve"}, "Player0"},
        LookAlike{
            {"TypedPlaceholderLaterThanItsSeat"}, {"Player3 ", "Bo", "Cy", "", "Eve"}, "Player3"},
        LookAlike{
            {"PlaceholderBehindControls"}, {"Ann", "", "Cy", "\u202EPlayer1\t", "Eve"}, "Player1"},
        LookAlike{{"TheSameOnceCut"}, {kLong + "x", "Bo", kLong + "y", "Dee", "Eve"}, kLong}),
    test::CaseName());

// Typing replaces what the field held: seat 1 goes from "Ann " to "Anna". The other four seats are
// not typed again, so their fields must have outlived the refusal.
TEST_F(NamesTest, AfterARefusalOneNameMadeDifferentStartsTheGame) {
    ASSERT_NO_FATAL_FAILURE(Name({"Ann", "Ann ", "Cy", "Dee", "Eve"}));
    ASSERT_FALSE(Started());
    ASSERT_TRUE(t.app.Click("popUpClose").ok());
    ASSERT_TRUE(t.app.Type(Seat(1), "Anna").ok());
    ASSERT_TRUE(t.app.Click("PlayerNamesDecided").ok());
    EXPECT_TRUE(Started());
    EXPECT_EQ(t.gameData().players[0].name, "Ann");
    EXPECT_EQ(t.gameData().players[1].name, "Anna");
}

struct Kept : test::NamedCase {
    Typed typed;
    Typed names;
};

class KeptNames : public NamesTest, public ::testing::WithParamInterface<Kept> {};

TEST_P(KeptNames, StartTheGameAsTheyWereTyped) {
    const Kept& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Name(c.typed));
    // On a failure the pop-up's text is printed, which tells which names were refused.
    ASSERT_TRUE(Started()) << t.Get<Label>("popUpText").text;
    for (std::size_t i = 0; i < kSeats; ++i)
        EXPECT_EQ(t.gameData().players[i].name, c.names[i]) << i;
}

const std::string kPersian = "\u0645\u06CC\u200C\u0631\u0648\u0645";  // its joiner shapes it
const std::string kDevanagari = "\u0915\u094D\u200D\u0937";           // a half form
const std::string kTechnologist = "\U0001F469\U0001F3FD\u200D\U0001F4BB";
const std::string kKeycap = "1\uFE0F\u20E3";
// A black flag, tag characters that spell gbeng, and a closing tag. The tags are invisible by
// themselves, so a filter that dropped them would leave a plain black flag.
const std::string kEngland =
    "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";

// The Hebrew, Arabic and Persian names gain the marks U+2068 and U+2069; the Devanagari one runs
// left to right and stays bare. In the last row seat 3 is empty and becomes "Player3", while
// "Player2" typed at seat 2 clashes with nobody.
INSTANTIATE_TEST_SUITE_P(
    Names, KeptNames,
    ::testing::Values(
        Kept{{"Emoji"},
             {kFamily, kRainbowFlag, kFrenchFlag, kThumbsUpMedium, kTechnologist},
             {kFamily, kRainbowFlag, kFrenchFlag, kThumbsUpMedium, kTechnologist}},
        Kept{{"MoreEmojiAndInnerSpaces"},
             {kKeycap, kEngland, "Jos\u00E9 Mar\u00EDa", "Ann " + kFamily, "\u2764\uFE0F"},
             {kKeycap, kEngland, "Jos\u00E9 Mar\u00EDa", "Ann " + kFamily, "\u2764\uFE0F"}},
        Kept{{"RightToLeftAndJoinedScripts"},
             {"\u05E9\u05E8\u05D4", "\u0645\u062D\u0645\u062F", kPersian, kDevanagari, "Zo\u00EB"},
             {"\u2068\u05E9\u05E8\u05D4\u2069", "\u2068\u0645\u062D\u0645\u062F\u2069",
              "\u2068" + kPersian + "\u2069", kDevanagari, "Zo\u00EB"}},
        // Letters' case is seen on the screen, and a seat's own placeholder is its own.
        Kept{{"CaseAndOwnPlaceholder"},
             {"Ann", "ann", "Player2", "", "ANN"},
             {"Ann", "ann", "Player2", "Player3", "ANN"}}),
    test::CaseName());

// An emoji that the two hundredth character would cut through is left out whole.
TEST_F(NamesTest, TheCutKeepsEmojiSequencesWhole) {
    // Lengths are in code points. 198 plus the family's 7 passes 200, so 198 remain; 199 plus a
    // flag's or thumb's 2 makes 201, so 199 remain; 198 plus the rainbow flag's 4 makes 202. In
    // the last name 193 plus 7 is exactly 200, so the family stays and just the "z" goes.
    const Typed typed = {Times("a", 198) + kFamily, Times("b", 199) + kFrenchFlag,
                         Times("c", 199) + kThumbsUpMedium, Times("d", 198) + kRainbowFlag,
                         Times("e", 193) + kFamily + "z"};
    ASSERT_NO_FATAL_FAILURE(Name(typed));
    ASSERT_TRUE(Started());
    const Typed names = {Times("a", 198), Times("b", 199), Times("c", 199), Times("d", 198),
                         Times("e", 193) + kFamily};
    for (std::size_t i = 0; i < kSeats; ++i) EXPECT_EQ(t.gameData().players[i].name, names[i]) << i;
}

}  // namespace
}  // namespace mafia
