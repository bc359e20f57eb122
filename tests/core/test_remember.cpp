// What the set-ups remember between launches: the first values, each mode's last accepted set-up,
// the last group's names and faces whatever the mode, the Mafia count that follows the player
// count, Clear names, a file that cannot be read, and a journal that replays on the set-up its
// game began with whatever is remembered now.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NamedCase.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "model/GameData.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "setup/ModeTable.h"
#include "setup/PlayerNameButton.h"
#include "setup/SetUpMemory.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace mafia {
namespace {

using content::GameMode;
using Looks = std::array<int32_t, 9>;

// One phone, launched afresh as often as a test likes: each launch a new app on the same data.
struct Phone {
    // Kept by the phone and not by the app, so the files one launch writes are still there for the
    // next one to read.
    InMemoryServices services;
    SeededRandom random{5};
    // Declared last so that it is destroyed first: the app is built on the services and the random
    // source above and must not outlive them.
    std::unique_ptr<App> app;

    App& Launch() {
        // The old app goes before the new one is built. Assigning alone would build the second
        // while the first was still alive on the same services. A reference from an earlier Launch
        // is dead after this line, so a test must take the new one or go through phone.app.
        app.reset();
        app = std::make_unique<App>(services.For(random));
        return *app;
    }
    std::string Text(const std::string& name) const {
        // The name must be that of a text field now in the scene: a missing object or another kind
        // of widget gives a null pointer here. A test that expects a field to be gone asks Find
        // itself.
        return dynamic_cast<TextInput*>(app->scene().Find(name))->text;
    }
    bool On(const std::string& name) const {
        return dynamic_cast<Toggle*>(app->scene().Find(name))->isOn;
    }
    bool Shown(const std::string& name) const {
        // An object that is not in the scene counts as not shown, so a false answer does not tell
        // hidden from absent.
        SceneObject* object = app->scene().Find(name);
        return object != nullptr && object->IsShown();
    }
    std::string Memory() const {
        // No file and an empty file both read as an empty string here.
        const auto file = services.data.files.find(SetUpMemory::kFileName);
        return file == services.data.files.end() ? std::string() : file->second;
    }
};

// Every field and switch of a menu as it stands: "name: text", "name: on|off".
std::vector<std::string> FormOf(App& app, const std::string& menu) {
    // Lines come in the order of the walk, so two forms are equal only if the same widgets stand
    // in the same order with the same values. That lets a whole menu be compared across launches
    // and phones with one check.
    std::vector<std::string> form;
    app.scene().Find(menu)->Walk([&form](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            form.push_back(field->name + ": " + field->text);
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            form.push_back(toggle->name + (toggle->isOn ? ": on" : ": off"));
        }
        // The same answer for every object, field or not, so that one walk gathers the whole menu
        // and does not end at the first match.
        return true;
    });
    return form;
}

std::string NameField(std::size_t seat) {
    // Seats count from 0, so a table of four has playerNamesList[0] to playerNamesList[3].
    return "playerNamesList[" + std::to_string(seat) + "].playerName";
}

Looks FaceLooks(const PlayerClass& p) {
    // The whole face as one value that can be compared and copied. The copy matters where a face
    // must be held against one from an app that is since gone, or from before the names were
    // cleared.
    return {p.eyes,      p.nose,      p.mouth,     p.brows,          p.hair,
            p.skinColor, p.hairColor, p.bodyColor, p.backgroundColor};
}

void MustDo(Status status) {
    // ASSERT_TRUE returns from this helper only, not from the test that called it: a refused step
    // marks the test failed, and the steps after it still run. Tests that cannot go on without a
    // result assert it themselves.
    ASSERT_TRUE(status.ok()) << status.message();
}

// ---------------------------------------------------------------------------------------------
// The suggested Mafia count and the first values.

TEST(SuggestedMafia, IsAQuarterOfTheTableAtLeastOneAndLeavesTheTownAMajority) {
    struct Row {
        int32_t players;
        int32_t mafia;
    };
    // The count steps up at 7, 11 and 15 players. Every row equals (players + 1) / 4 in whole
    // numbers, but at least 1: 6 gives 7 / 4 = 1, 7 gives 8 / 4 = 2, and 14 gives 15 / 4 = 3.
    const Row rows[] = {{4, 1},  {5, 1},  {6, 1},  {7, 2},  {8, 2},  {9, 2},
                        {10, 2}, {11, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 4}};
    for (const Row& row : rows) {
        EXPECT_EQ(SuggestedMafia(row.players), row.mafia) << row.players << " players";
        EXPECT_LT(2 * row.mafia, row.players) << row.players << ": the town keeps a majority";
    }
    // A quarter of nothing would be 0; the floor of one holds even here.
    EXPECT_EQ(SuggestedMafia(0), 1);
    // 2147483647 / 4 is 536870911, and one more is 536870912, which is what (players + 1) / 4
    // comes to in wider arithmetic. Adding the one in int32_t first would overflow.
    EXPECT_EQ(SuggestedMafia(INT32_MAX), INT32_MAX / 4 + 1) << "no wrap round";
}

// The game's own limits take every suggestion: Next deals it, with no role switched on.
TEST(SuggestedMafia, EverySuggestionIsDealtByTheClassicSetUp) {
    for (int32_t players = 4; players <= 15; ++players) {
        // A new phone for each count. On a shared one, the set-up accepted in the last pass would
        // be remembered and this pass would not start from the first values.
        Phone phone;
        App& app = phone.Launch();
        OpenClassicSetUp(app);
        // Only the player count is typed. The Mafia count has to come from the suggestion, and the
        // roles dealt below show that it did.
        MustDo(app.Type("playerNumberInput", std::to_string(players)));
        MustDo(app.Click("StartGameClassicButton"));
        EXPECT_TRUE(phone.Shown("playerNamesMenu")) << players << " players";
        int32_t mafia = 0;
        for (const PlayerClass& p : app.main().gameData.players) mafia += p.role == Role::Mafia;
        EXPECT_EQ(mafia, SuggestedMafia(players)) << players << " players";
    }
}

struct FirstCase : test::NamedCase {
    GameMode mode;
    // Lines in the form FormOf writes them. They need not be the whole menu: the test looks for
    // each one and passes over the rest, except that no switch may be on.
    std::vector<std::string> form;
};

class FirstValues : public ::testing::TestWithParam<FirstCase> {};

// A first run opens every set-up filled in, every role switch off: a first game is the Mafia
// against the town, with nothing more to explain.
TEST_P(FirstValues, FillEverySetUpOnAFirstRun) {
    Phone phone;
    App& app = phone.Launch();
    OpenSetUp(app, GetParam().mode);
    const std::vector<std::string> form = FormOf(app, ModeOf(GetParam().mode).menu);
    for (const std::string& line : form) {
        // Checked over the whole menu and not only the switches a case lists, so a switch added
        // later that starts on fails here too.
        if (line.ends_with(": on")) ADD_FAILURE() << line;
    }
    for (const std::string& expected : GetParam().form) {
        EXPECT_NE(std::find(form.begin(), form.end(), expected), form.end()) << expected;
    }
}

// The lambda makes each case's name part of the test's name, so a name may hold only letters,
// digits and underscores. The same goes for the other suites below.
INSTANTIATE_TEST_SUITE_P(
    Modes, FirstValues,
    ::testing::Values(FirstCase{{"classic"},
                                GameMode::Classic,
                                {"playerNumberInput: 7", "mafiaNumberInput: 2",
                                 "timeNumberInput: 5", "doctorToggle: off",
                                 "classicShowOnlyFactionInput: off"}},
                      FirstCase{{"modern"},
                                GameMode::Modern,
                                {"modernPlayerNumberInput: 7", "modernMafiaNumberInput: 2",
                                 "modernDayTimeInput: 5", "modernTownHallInput: 5",
                                 "modernDoctorPublicToggle: off"}},
                      FirstCase{{"randomizer"},
                                GameMode::Randomizer,
                                {"randomizerPlayerNumberInput: 7", "randomizerDayTimeInput: 5",
                                 "randomizerTownHallInput: 5", "randomizerLowToggle: off",
                                 "randomizerMediumToggle: off", "randomizerHighToggle: off"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST beside the TEST_P of the same name: the cases above are registered under
// Modes/FirstValues and this one under FirstValues, so the two fixtures do not clash.
TEST(FirstValues, AreTheMinutesTheGameItselfGives) {
    SeededRandom random(1);
    const GameData defaults{random};
    // The menus count in minutes and GameData in seconds. The 5 shown on a first run is 300 here,
    // and whole minutes times 60 are exact, so comparing doubles for equality is sound.
    EXPECT_EQ(FirstNumbers().dayMinutes * 60.0, defaults.DisscussionTime);
    EXPECT_EQ(FirstNumbers().townHallMinutes * 60.0, defaults.TownHallTime);
}

// ---------------------------------------------------------------------------------------------
// The Mafia count follows the player count until the host types one.

TEST(MafiaSuggestion, FollowsThePlayerCountUntilTheHostTypesACount) {
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    struct Step {
        const char* field;
        const char* typed;
        const char* mafia;
    };
    // The steps build on one another in one app. 10 and 12 suggest 2 and 3; an emptied field
    // leaves the 3 standing; 1 falls to the floor of one; 15 gives 4. Then the host types 2. The
    // step to 4 players is the one that proves it stays, since the suggestion there would be 1;
    // for 9 it would be 2 anyway.
    const Step steps[] = {
        {"playerNumberInput", "10", "2"}, {"playerNumberInput", "12", "3"},
        {"playerNumberInput", "", "3"},   {"playerNumberInput", "1", "1"},
        {"playerNumberInput", "15", "4"}, {"mafiaNumberInput", "2", "2"},
        {"playerNumberInput", "4", "2"},  {"playerNumberInput", "9", "2"},
    };
    for (const Step& step : steps) {
        MustDo(app.Type(step.field, step.typed));
        EXPECT_EQ(phone.Text("mafiaNumberInput"), step.mafia)
            << step.field << " typed " << step.typed;
    }
}

// A Mafia count of the host's own, remembered, stays theirs; one that is the suggestion follows.
TEST(MafiaSuggestion, ARememberedCountOfTheHostsOwnStays) {
    Phone phone;
    App& app = phone.Launch();
    OpenModernSetUp(app);
    MustDo(app.Type("modernPlayerNumberInput", "12"));
    // The suggestion for 12 is 3, so 4 can only be the host's own count.
    MustDo(app.Type("modernMafiaNumberInput", "4"));
    MustDo(app.Click("StartGameModernButton"));
    // This launch ends the app behind the reference above, hence phone.app in the next lines.
    OpenClassicSetUp(phone.Launch());
    // No Mafia count is typed here, so classic is remembered with the suggested 2 while modern is
    // remembered with a typed 4.
    MustDo(phone.app->Type("playerNumberInput", "8"));
    MustDo(phone.app->Click("StartGameClassicButton"));

    App& later = phone.Launch();
    OpenModernSetUp(later);
    // The suggestion for 5 would be 1. Next is not pressed, so it does not matter whether four
    // Mafia among five could be dealt.
    MustDo(later.Type("modernPlayerNumberInput", "5"));
    EXPECT_EQ(phone.Text("modernMafiaNumberInput"), "4");
    MustDo(later.Click("ModernGameSetupMenuBack"));
    MustDo(later.Click("ClassicPlayButton"));
    EXPECT_EQ(phone.Text("mafiaNumberInput"), "2");
    // The remembered 2 is what 8 players suggest, so it counts as a suggestion and moves on to 4.
    // Both rules are seen in one launch, each mode keeping its own.
    MustDo(later.Type("playerNumberInput", "15"));
    EXPECT_EQ(phone.Text("mafiaNumberInput"), "4");
}

// ---------------------------------------------------------------------------------------------
// Each mode's set-up, as its last Next accepted it.

struct RememberCase : test::NamedCase {
    GameMode mode;
    // A list and not a map because the order counts: a player count typed may change the Mafia
    // count, so a Mafia count of the case's own comes after it.
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<std::pair<std::string, bool>> switched;
};

class RememberedSetUp : public ::testing::TestWithParam<RememberCase> {};

TEST_P(RememberedSetUp, OpensAsTheLastAcceptedOneAcrossLaunches) {
    const RememberCase& c = GetParam();
    const ModeInfo& row = ModeOf(c.mode);
    Phone phone;
    App& app = phone.Launch();
    OpenSetUp(app, c.mode);
    for (const auto& [name, text] : c.typed) MustDo(app.Type(name, text));
    for (const auto& [name, on] : c.switched) MustDo(app.SetToggle(name, on));
    // Read before Next is pressed, while the menu still shows exactly what is about to be
    // accepted.
    const std::vector<std::string> accepted = FormOf(app, row.menu);
    MustDo(app.Click(row.next));
    // Without this a set-up that was refused would show up only as a puzzling difference in the
    // forms below.
    ASSERT_TRUE(phone.Shown("playerNamesMenu"));

    App& later = phone.Launch();
    OpenSetUp(later, c.mode);
    EXPECT_EQ(FormOf(later, row.menu), accepted);
    // The other modes still open on their first values.
    for (const ModeInfo& other : Modes()) {
        if (other.mode == c.mode) continue;
        // A phone with no memory gives the first values to compare with, so none need be written
        // out here.
        Phone fresh;
        OpenSetUp(fresh.Launch(), other.mode);
        // Each pass starts on the menu of the case's own mode and ends by opening it again, since
        // the next pass presses that menu's Back first.
        MustDo(later.Click(row.back));
        MustDo(later.Click(other.playButton));
        EXPECT_EQ(FormOf(later, other.menu), FormOf(*fresh.app, other.menu)) << other.word;
        MustDo(later.Click(other.back));
        MustDo(later.Click(row.playButton));
    }
}

// The modern case types 6 players and no Mafia count, so the count compared is the suggested 1:
// values the host never touched must come back as well as the typed ones.
INSTANTIATE_TEST_SUITE_P(
    Modes, RememberedSetUp,
    ::testing::Values(
        RememberCase{
            {"classic"},
            GameMode::Classic,
            {{"playerNumberInput", "9"}, {"mafiaNumberInput", "3"}, {"timeNumberInput", "2"}},
            {{"doctorToggle", true},
             {"jesterToggle", true},
             {"classicShowOnlyFactionInput", true}}},
        RememberCase{{"modern"},
                     GameMode::Modern,
                     {{"modernPlayerNumberInput", "6"}, {"modernTownHallInput", "3"}},
                     {{"modernSheriffToggle", true}, {"modernSheriffPublicToggle", true}}},
        RememberCase{{"randomizer"},
                     GameMode::Randomizer,
                     {{"randomizerPlayerNumberInput", "11"}, {"randomizerDayTimeInput", "8"}},
                     {{"randomizerHighToggle", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A set-up Next refused, by a field's limits or by the deal, is not remembered.
TEST(RememberedSetUp, ARefusedOneIsNotRemembered) {
    // Each list is typed over the first values on a phone of its own. The second types the Mafia
    // count after the player count, as 6 players alone would bring it to 1 and be accepted.
    const std::vector<std::pair<std::string, std::string>> refused[] = {
        {{"playerNumberInput", "3"}},
        {{"playerNumberInput", "6"}, {"mafiaNumberInput", "6"}},
        {{"timeNumberInput", "0"}},
    };
    for (const auto& typed : refused) {
        Phone phone;
        App& app = phone.Launch();
        OpenClassicSetUp(app);
        // Taken before anything is typed, so it holds the first values that the next launch must
        // show again.
        const std::vector<std::string> first = FormOf(app, "ClassicGameSetupMenu");
        for (const auto& [name, text] : typed) MustDo(app.Type(name, text));
        MustDo(app.Click("StartGameClassicButton"));
        // Proof that Next did refuse; otherwise the comparison below would say nothing about
        // refused set-ups.
        ASSERT_TRUE(phone.Shown("popUpMenu")) << typed[0].first << " " << typed[0].second;
        App& later = phone.Launch();
        OpenClassicSetUp(later);
        EXPECT_EQ(FormOf(later, "ClassicGameSetupMenu"), first) << typed.back().second;
    }
}

// ---------------------------------------------------------------------------------------------
// The last group's names and faces.

// Classic with five named, then modern of seven on the next launch: the five come back seat by
// seat with their faces, and the two seats more are the usual blank ones.
TEST(RememberedGroup, ComesBackInAnotherModeSeatBySeat) {
    // The blank in the middle is deliberate: a seat with no name must keep its place, or Dee and
    // Eve Lee would each come back one seat too early.
    const std::vector<std::string> names = {"Ann", "Bob", "", "Dee", "Eve Lee"};
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    MustDo(app.Type("playerNumberInput", "5"));
    MustDo(app.Click("StartGameClassicButton"));
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        MustDo(app.Type(NameField(seat), names[seat]));
    }
    // One face is changed by its button before the faces are read, so what must come back includes
    // a face other than the one first dealt.
    MustDo(app.Click("playerNamesList[1].newFace"));
    // Copied out, because the players go with their app at the next launch.
    std::vector<Looks> faces;
    for (const PlayerClass& p : app.main().gameData.players) faces.push_back(FaceLooks(p));
    MustDo(app.Click("PlayerNamesDecided"));

    App& later = phone.Launch();
    OpenModernSetUp(later);
    MustDo(later.Click("StartGameModernButton"));
    const std::vector<PlayerClass>& players = later.main().gameData.players;
    // Modern was never accepted on this phone, so it opens on its first count of 7 although
    // classic was left at 5: the group is shared between modes, the counts are not.
    ASSERT_EQ(players.size(), 7u);
    for (std::size_t seat = 0; seat < 7; ++seat) {
        const std::string typed = seat < names.size() ? names[seat] : "";
        EXPECT_EQ(phone.Text(NameField(seat)), typed) << seat;
        // Seats 5 and 6 were not in the group, so there is no face to hold theirs against.
        if (seat < faces.size()) {
            EXPECT_EQ(FaceLooks(players[seat]), faces[seat]) << seat;
        }
    }
    // Fewer seats than remembered: the first seats get them.
    MustDo(later.Click("playerNamesMenuBack"));
    // Four seats for five remembered names: seat 3 still gets Dee, Eve Lee has no seat, and the
    // field for seat 4 is not in the scene at all.
    MustDo(later.Type("modernPlayerNumberInput", "4"));
    MustDo(later.Click("StartGameModernButton"));
    EXPECT_EQ(phone.Text(NameField(3)), "Dee");
    EXPECT_EQ(phone.app->scene().Find(NameField(4)), nullptr);
}

// A name is kept as the name field keeps it, and read back as text only.
TEST(RememberedGroup, NamesAreKeptAsTextOfTheFieldsLength) {
    const std::string longName(PlayerNameButton::kMaxNameLength + 40, 'x');
    // Names chosen to upset a file made of lines and words: leading spaces, digits and a tab where
    // the face numbers end, two that read like lines of the file, one past the length limit, and
    // one of letters outside ASCII.
    const std::vector<std::string> typed = {"  seat 1 2 3\tx", "setup Evil", longName,
                                            "field timeNumberInput 99", "\u0645\u064A"};
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    MustDo(app.Click("StartGameClassicButton"));
    for (std::size_t seat = 0; seat < typed.size(); ++seat)
        MustDo(app.Type(NameField(seat), typed[seat]));
    MustDo(app.Click("PlayerNamesDecided"));

    App& later = phone.Launch();
    OpenClassicSetUp(later);
    // Had the fourth name been read as a line of its own, this field would show 99.
    EXPECT_EQ(phone.Text("timeNumberInput"), "5") << "a name is no line of the file";
    MustDo(later.Click("StartGameClassicButton"));
    for (std::size_t seat = 0; seat < typed.size(); ++seat) {
        EXPECT_EQ(phone.Text(NameField(seat)), PlayerNameButton::KeptName(typed[seat])) << seat;
    }
    // Checked against the limit itself, since the loop above only shows that the field and
    // KeptName agree. The size is in bytes, which here equals the letters, the name being all x.
    EXPECT_EQ(phone.Text(NameField(2)).size(), PlayerNameButton::kMaxNameLength);
}

// Clear names empties every entry to a first run's and forgets the group, across launches; the
// set-ups stay remembered.
TEST(RememberedGroup, ClearNamesForgetsTheGroupOnly) {
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    MustDo(app.Type("playerNumberInput", "4"));
    MustDo(app.Click("StartGameClassicButton"));
    for (std::size_t seat = 0; seat < 4; ++seat)
        MustDo(app.Type(NameField(seat), "P" + std::to_string(seat)));
    MustDo(app.Click("PlayerNamesDecided"));

    App& later = phone.Launch();
    OpenClassicSetUp(later);
    MustDo(later.Click("StartGameClassicButton"));
    // The names must have come back first, or finding them empty after the clear would prove
    // nothing.
    ASSERT_EQ(phone.Text(NameField(0)), "P0");
    std::vector<Looks> remembered;
    for (const PlayerClass& p : later.main().gameData.players) remembered.push_back(FaceLooks(p));
    MustDo(later.Click("playerNamesClear"));
    int newFaces = 0;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(phone.Text(NameField(seat)), "") << seat;
        // Adds one for each seat whose face differs from the remembered one. Faces are drawn at
        // random and one may come out the same by chance, so three changed out of four are enough.
        newFaces += FaceLooks(later.main().gameData.players[seat]) != remembered[seat];
    }
    EXPECT_GE(newFaces, 3) << "new faces drawn, as on a first run";
    // The line break in the search ties it to the start of a line. No seat line is missed by it,
    // as the format line always stands first.
    EXPECT_EQ(phone.Memory().find("\nseat "), std::string::npos);

    App& third = phone.Launch();
    OpenClassicSetUp(third);
    EXPECT_EQ(phone.Text("playerNumberInput"), "4") << "the set-up is still remembered";
    MustDo(third.Click("StartGameClassicButton"));
    EXPECT_EQ(phone.Text(NameField(0)), "");
}

// ---------------------------------------------------------------------------------------------
// The file.

TEST(SetUpMemoryFile, ReadsBackWhatItWrites) {
    SetUpMemory memory;
    memory.Remember({"ClassicGameSetupMenu",
                     {{"playerNumberInput", "9"}, {"mafiaNumberInput", "-2"}},
                     {{"doctorToggle", true}, {"jesterToggle", false}}});
    memory.Remember({"RandomizerGameSetupMenu", {{"randomizerPlayerNumberInput", "4"}}, {}});
    // Replaces the classic set-up remembered above as a whole and does not merge with it: the
    // Mafia count and both switches are gone afterwards, and one field is left.
    memory.Remember({"ClassicGameSetupMenu", {{"playerNumberInput", "5"}}, {}});
    // The second seat has no name and a face of zeros. It must be read back as a seat all the
    // same, or the seats after such a one would move up.
    memory.RememberSeats({{"Ann Lee", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"", {}}});
    const std::optional<SetUpMemory> read = SetUpMemory::FromText(memory.Text());
    ASSERT_TRUE(read.has_value()) << memory.Text();
    ASSERT_EQ(read->setUps.size(), 2u) << "one set-up a menu, the last remembered";
    EXPECT_EQ(read->SetUpOf("ClassicGameSetupMenu")->fields,
              (std::vector<std::pair<std::string, std::string>>{{"playerNumberInput", "5"}}));
    EXPECT_EQ(read->SetUpOf("RandomizerGameSetupMenu")->fields.size(), 1u);
    ASSERT_EQ(read->seats.size(), 2u);
    EXPECT_EQ(read->seats[0].typedName, "Ann Lee");
    EXPECT_EQ(read->seats[0].face, (Rematch::Face{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(read->seats[1].typedName, "");
    // The format line is 18 characters and a line break, 19 in all. The damaged files below are
    // cut at these same two places.
    EXPECT_EQ(memory.Text().substr(0, 19), "mafia-gm set-ups 1\n");
}

struct DamagedCase : test::NamedCase {
    std::string text;
};

class DamagedMemory : public ::testing::TestWithParam<DamagedCase> {};

// The base of most damaged files below, each of which should be wrong in one way only. Its 9
// players and its doctor switched on differ from the first values, so any part of it that was used
// would show.
const std::string kGood =
    "mafia-gm set-ups 1\nsetup ClassicGameSetupMenu\nfield playerNumberInput 9\n"
    "switch doctorToggle on\nseat 0 0 0 0 0 0 0 0 0 Ann\n";

// A file that is not whole or not this format is passed over: the first values, and a line in
// the log, never half of what it holds.
TEST_P(DamagedMemory, IsIgnoredForTheFirstValues) {
    // If the base itself could not be read, the damaged cases would be refused for the wrong
    // reason.
    ASSERT_TRUE(SetUpMemory::FromText(kGood).has_value());
    EXPECT_FALSE(SetUpMemory::FromText(GetParam().text).has_value());
    Phone phone;
    phone.services.data.files[SetUpMemory::kFileName] = GetParam().text;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    // The good lines often come before the damaged one, so 7 and not 9 shows that nothing read
    // ahead of the damage was kept.
    EXPECT_EQ(phone.Text("playerNumberInput"), "7");
    EXPECT_FALSE(phone.On("doctorToggle"));
    MustDo(app.Click("StartGameClassicButton"));
    EXPECT_EQ(phone.Text(NameField(0)), "");
    const auto& lines = phone.services.log.lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "the remembered set-ups could not be read; the first values are used"),
              lines.end());
}

// Cutting at 18 keeps the line break, so only the format number changes; cutting at 19 drops the
// whole line. The cut_short case loses just the last line break. The name with a control character
// is written as two literals because the b would otherwise be read as a further hex digit. The
// binary case gives its length, as a string made from the literal alone would end at the first
// zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMemory,
    ::testing::Values(DamagedCase{{"empty"}, ""},
                      DamagedCase{{"cut_short"}, kGood.substr(0, kGood.size() - 1)},
                      DamagedCase{{"other_format"}, "mafia-gm set-ups 2" + kGood.substr(18)},
                      DamagedCase{{"no_format_line"}, kGood.substr(19)},
                      DamagedCase{{"unknown_line"}, kGood + "colour red\n"},
                      DamagedCase{{"blank_line"}, kGood + "\n"},
                      DamagedCase{{"not_a_number"}, kGood + "field timeNumberInput five\n"},
                      DamagedCase{{"switch_neither"}, kGood + "switch jesterToggle yes\n"},
                      DamagedCase{{"field_before_setup"},
                                  "mafia-gm set-ups 1\nfield playerNumberInput 9\n"},
                      DamagedCase{{"same_setup_twice"}, kGood + "setup ClassicGameSetupMenu\n"},
                      DamagedCase{{"face_cut"}, kGood + "seat 1 2 3 Bob\n"},
                      DamagedCase{{"face_not_numbers"}, kGood + "seat a b c d e f g h i Bob\n"},
                      DamagedCase{{"name_with_control"},
                                  kGood + "seat 0 0 0 0 0 0 0 0 0 Bo\x01"
                                          "b\n"},
                      DamagedCase{{"too_many_seats"},
                                  [] {
                                      // The base has one seat already, so fifteen more make 16,
                                      // one above the largest table of 15. Each added line is good
                                      // by itself; only their number is wrong.
                                      std::string text = kGood;
                                      for (int i = 0; i < 15; ++i)
                                          text += "seat 0 0 0 0 0 0 0 0 0 X\n";
                                      return text;
                                  }()},
                      DamagedCase{{"binary"}, std::string("MGSV\x01\0\0\0", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

// A face the file holds that this build cannot draw is not given to anyone.
TEST(SetUpMemoryFile, AFaceOutOfTheLooksIsNotGiven) {
    Phone phone;
    // A file with seats and no set-up is whole. The face is out of range but the line is well
    // formed, so the file is read and the name still reaches its seat; only the face is withheld.
    phone.services.data.files[SetUpMemory::kFileName] =
        "mafia-gm set-ups 1\nseat 999 0 0 0 0 0 0 0 0 Ann\n";
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    MustDo(app.Click("StartGameClassicButton"));
    EXPECT_EQ(phone.Text(NameField(0)), "Ann");
    EXPECT_NE(app.main().gameData.players[0].eyes, 999);
}

// ---------------------------------------------------------------------------------------------
// The journal.

// A game begun on a remembered set-up replays to the same game on a phone that remembers
// another: the journal holds what the menus were filled in with.
TEST(RememberedJournal, AGameReplaysOnTheSetUpItBeganWith) {
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    MustDo(app.Type("playerNumberInput", "9"));
    MustDo(app.SetToggle("doctorToggle", true));
    MustDo(app.Click("StartGameClassicButton"));
    MustDo(app.Type(NameField(0), "Ann"));
    MustDo(app.Click("PlayerNamesDecided"));

    // Next on what was remembered, nothing typed.
    App& later = phone.Launch();
    // This second game is the one replayed. Its 9 players, its doctor and the name Ann were all
    // filled in and never typed, so the journal gives them back only if it recorded what was
    // filled in.
    OpenClassicSetUp(later);
    MustDo(later.Click("StartGameClassicButton"));
    MustDo(later.Click("PlayerNamesDecided"));
    std::vector<Role> roles;
    for (const PlayerClass& p : later.main().gameData.players) roles.push_back(p.role);
    ASSERT_EQ(roles.size(), 9u);
    const Journal journal = journal::Read(phone.services.data.files.at(GameJournal::kFileName));
    ASSERT_EQ(journal.outcome, Journal::Outcome::kRead);

    // This phone has no memory file. Left to its own first values it would deal 7 roles and not 9.
    Phone other;
    App& replay = other.Launch();
    replay.Replay(journal, /*quietly=*/true);
    std::vector<Role> replayed;
    for (const PlayerClass& p : replay.main().gameData.players) replayed.push_back(p.role);
    EXPECT_EQ(replayed, roles);
    EXPECT_EQ(replay.main().gameData.players[0].name, "Ann");
    EXPECT_EQ(other.Memory(), "") << "a replay keeps nothing of its own";
}

// A journal of a build that filled nothing in replays on blank menus: the Mafia count it never
// typed stays empty, and its Next is refused as it was.
TEST(RememberedJournal, AJournalWithoutTheRecordReplaysOnBlankMenus) {
    Phone phone;
    App& app = phone.Launch();
    OpenClassicSetUp(app);
    Journal journal = journal::Read(phone.services.data.files.at(GameJournal::kFileName));
    // Opening the set-up leaves three records, the second being the one with the filled-in values.
    // Both asserts guard the erase below, which goes by position.
    ASSERT_EQ(journal.records.size(), 3u);
    ASSERT_EQ(journal.records[1].kind, JournalInput::Kind::Recalled);
    journal.records.erase(journal.records.begin() + 1);
    // With 5 players typed, a menu that filled itself in would suggest one Mafia. Here the field
    // must stay empty, and that is why Next is refused.
    journal.records.push_back(JournalInput::Type("playerNumberInput", "5"));
    journal.records.push_back(JournalInput::Click("StartGameClassicButton"));

    Phone other;
    App& replay = other.Launch();
    replay.Replay(journal, /*quietly=*/true);
    EXPECT_EQ(other.Text("mafiaNumberInput"), "");
    EXPECT_EQ(other.Text("timeNumberInput"), "");
    EXPECT_TRUE(other.Shown("popUpMenu"));
    // The pop-up alone would not show that the game stayed where it was; the names menu must not
    // have opened either.
    EXPECT_FALSE(other.Shown("playerNamesMenu"));
}

}  // namespace
}  // namespace mafia
