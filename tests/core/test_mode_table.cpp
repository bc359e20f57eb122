// Each row of the mode table against what its set-up really does through the one input path:
// the chooser's button and line, the fields in order with their captions, each empty field's
// message, each limit's message and bound, and where a valid set-up's numbers go.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/HowToPlay.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "screens/ModeScreenNames.h"
#include "setup/ButtonManager.h"
#include "setup/ModeTable.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace mafia {
namespace {

// A number each field takes in any mode, none the same, so a number read into the wrong place
// shows.
int32_t ValidNumber(const FieldInfo& field) {
    // The four values must also make a valid set-up together: 7 players lie within the table's 4
    // to 15 and leave room for 2 mafia members. The valid set-up test below repeats 7, 2, 3 and 4
    // as literals, so a change here must be made there too.
    if (field.number == &SetUpNumbers::players) return 7;
    if (field.number == &SetUpNumbers::mafia) return 2;
    if (field.number == &SetUpNumbers::dayMinutes) return 3;
    return 4;
}

// Runs a test once for a mode, with a fresh app, and reads what it expects from that mode's row
// through row(). Nothing carries over from one test to the next.
class ModeRow : public ::testing::TestWithParam<content::GameMode> {
protected:
    // Members are built in the order they are declared, and app's initializer uses both random and
    // services, so these two must stay above it.
    SeededRandom random{11};
    InMemoryServices services;
    App app{services.For(random)};

    const ModeInfo& row() const { return ModeOf(GetParam()); }
    ButtonManager& menus() { return app.main().buttonManager; }
    Panel& menu() { return *menus().SetUpOf(GetParam()).menu; }

    // Every field filled with its valid number, then `field` given `text`.
    void Fill(std::size_t field = SIZE_MAX, const std::string& text = "") {
        // The default field, SIZE_MAX, equals no index, so a plain Fill() types valid numbers
        // throughout. The ASSERT below leaves only this helper on a failure; the calling test is
        // marked as failed but goes on.
        for (std::size_t i = 0; i < row().fields.size(); ++i) {
            const FieldInfo& f = row().fields[i];
            const std::string typed = i == field ? text : std::to_string(ValidNumber(f));
            ASSERT_TRUE(app.Type(f.name, typed).ok()) << f.name;
        }
    }
    // Next; the pop-up's text if it refused, "" if the names came up, and then back from them
    // unless `stay`.
    std::string Next(bool stay = false) {
        // The outcome is read from what is on screen, not from the click: the click succeeds
        // whether the set-up is taken or refused.
        EXPECT_TRUE(app.Click(row().next).ok());
        const ButtonManager& b = menus();
        if (b.playerNamesMenu->IsShown()) {
            EXPECT_FALSE(menu().IsShown());
            // Going back brings the set-up up again, so a test can fill it and press next many
            // times in one app.
            if (!stay) {
                EXPECT_TRUE(app.Click("playerNamesMenuBack").ok());
            }
            return "";
        }
        EXPECT_TRUE(menu().IsShown()) << "neither refused nor on to the names";
        // A copy, taken before the pop-up is closed, so the text returned does not depend on what
        // closing does to the label.
        const std::string text = app.main().uiManager.panels().popUpText->text;
        EXPECT_FALSE(text.empty());
        // Closed here so that the next call of this helper starts without a pop-up left over from
        // this one.
        EXPECT_TRUE(app.Click("popUpClose").ok());
        return text;
    }
};

TEST_P(ModeRow, ItsChooserButtonAndLineOpenItsSetUp) {
    ASSERT_TRUE(app.Click("playButtonPressed").ok());
    // A cast to a reference throws std::bad_cast if the object is of another kind, and gtest
    // reports that as a failure.
    const auto& button = dynamic_cast<const Button&>(*app.scene().Find(row().playButton));
    EXPECT_EQ(button.caption, row().buttonText);
    const auto* line =
        dynamic_cast<const Label*>(app.scene().Find(std::string(row().word) + "ModeText"));
    // The cast to a pointer gives null both for a missing object and for one that is not a label,
    // so this one check covers both before the text is read.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, row().chooserText);
    ASSERT_TRUE(app.Click(row().playButton).ok());
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(menu().name, row().menu);
    EXPECT_EQ(dynamic_cast<const Label&>(*app.scene().Find(row().title)).text, row().titleText);
    // Opening one set-up must leave the menus of the other modes hidden, or two would be on screen
    // together.
    for (const ModeInfo& other : Modes()) {
        if (other.mode == row().mode) continue;
        EXPECT_FALSE(app.scene().Find(other.menu)->IsShown()) << other.menu;
    }
    ASSERT_TRUE(app.Click(row().back).ok());
    EXPECT_TRUE(menus().GamemodeChooserMenu->IsShown());
}

TEST_P(ModeRow, ItsFieldsAndSwitchesAreLaidOutAsTheRowSays) {
    OpenSetUp(app, GetParam());
    std::vector<std::string> fields;
    std::vector<std::string> toggles;
    // One walk gathers both lists in the order the menu holds its objects, so the comparisons
    // below test the layout's order as well as its contents. An input is kept as "name: caption",
    // which lets one vector comparison cover both.
    menu().Walk([&](SceneObject& o) {
        if (const auto* input = dynamic_cast<const TextInput*>(&o)) {
            fields.push_back(input->name + ": " + input->caption);
        } else if (o.kind == ObjectKind::Toggle) {
            toggles.push_back(o.name);
        }
        return true;
    });
    std::vector<std::string> expected;
    for (const FieldInfo& f : row().fields)
        expected.push_back(std::string(f.name) + ": " + f.caption);
    EXPECT_EQ(fields, expected);
    // The dead's secret last; before it what the kind of switches makes.
    ASSERT_FALSE(toggles.empty());
    EXPECT_EQ(toggles.back(), row().secretRoles);
    // Taken off once checked, so that what remains is just the role or frequency switches and the
    // None case can expect an empty list.
    toggles.pop_back();
    // Counts the switches whose name contains the given part anywhere.
    const auto count = [&](const std::string& part) {
        return std::count_if(toggles.begin(), toggles.end(), [&](const std::string& t) {
            return t.find(part) != std::string::npos;
        });
    };
    switch (row().switches) {
        case RoleSwitchKind::None:
            EXPECT_TRUE(toggles.empty());
            break;
        case RoleSwitchKind::Plain:
            EXPECT_FALSE(toggles.empty());
            EXPECT_EQ(count("PublicToggle"), 0);
            EXPECT_EQ(toggles.front(), RoleToggleName(row(), "doctor"));
            break;
        case RoleSwitchKind::WithPublic:
            EXPECT_GT(count("PublicToggle"), 0);
            EXPECT_EQ(toggles.front(), RoleToggleName(row(), "doctor"));
            // A role's public switch comes straight after the role's own, hence index 1 behind the
            // doctor's at index 0.
            EXPECT_EQ(toggles[1], RoleToggleName(row(), "doctor", /*publicSwitch=*/true));
            break;
        case RoleSwitchKind::Frequency: {
            std::vector<std::string> names;
            for (const FrequencyInfo& f : row().frequencies) names.push_back(f.name);
            // Whole lists are compared, so an extra switch, a missing one or a changed order fails
            // here.
            EXPECT_EQ(toggles, names);
            break;
        }
    }
}

TEST_P(ModeRow, EachEmptyFieldIsRefusedWithItsMessageTheFirstFirst) {
    OpenSetUp(app, GetParam());
    for (std::size_t i = 0; i < row().fields.size(); ++i) {
        // The other fields hold valid numbers, so the message can come only from the field left
        // empty.
        Fill(i, "");
        EXPECT_EQ(Next(), row().fields[i].emptyMessage) << row().fields[i].name;
    }
    // With every field empty the first is named; a later one only once those before are filled.
    for (const FieldInfo& f : row().fields) ASSERT_TRUE(app.Type(f.name, "").ok());
    EXPECT_EQ(Next(), row().fields.front().emptyMessage);
}

TEST_P(ModeRow, EachFieldTakesOnlyWholeNumbers) {
    OpenSetUp(app, GetParam());
    for (std::size_t i = 0; i < row().fields.size(); ++i) {
        // No digits, a fraction, and a whole number beyond the int32_t maximum of 2147483647. The
        // last must be refused with the same message, not wrapped round to some smaller number.
        for (const char* text : {"two", "3.5", "99999999999"}) {
            Fill(i, text);
            EXPECT_EQ(Next(), "Please enter whole numbers only.") << row().fields[i].name << text;
        }
    }
}

TEST_P(ModeRow, EachLimitIsRefusedPastItsBoundAndTakenAtIt) {
    OpenSetUp(app, GetParam());
    int limits = 0;
    for (std::size_t i = 0; i < row().fields.size(); ++i) {
        const FieldInfo& f = row().fields[i];
        // A null message means the field has no such limit, and least is then not looked at.
        if (f.tooLow != nullptr) {
            ++limits;
            // With a least of 4, for example, 3 must be refused and 4 must not.
            Fill(i, std::to_string(f.least - 1));
            EXPECT_EQ(Next(), f.tooLow) << f.name;
            Fill(i, std::to_string(f.least));
            // Only this limit's own message is ruled out, not a refusal as such: a number at its
            // bound may still break another rule together with the valid numbers in the other
            // fields.
            EXPECT_NE(Next(), f.tooLow) << f.name;
        }
        if (f.tooHigh != nullptr) {
            ++limits;
            Fill(i, std::to_string(f.most + 1));
            EXPECT_EQ(Next(), f.tooHigh) << f.name;
            Fill(i, std::to_string(f.most));
            EXPECT_NE(Next(), f.tooHigh) << f.name;
        }
    }
    // Every mode seats a table of 4 to 15.
    EXPECT_GE(limits, 2);
}

TEST_P(ModeRow, AValidSetUpPutsEachNumberWhereItBelongsAndChoosesTheRowsLoop) {
    OpenSetUp(app, GetParam());
    Fill();
    // Staying on the names leaves their list filled for the count below.
    ASSERT_EQ(Next(/*stay=*/true), "");
    const GameData& d = app.main().gameData;
    EXPECT_EQ(d.playerNumber, 7);
    EXPECT_EQ(d.players.size(), 7u);
    EXPECT_EQ(menus().playerNamesList->children.size(), 7u);
    const bool asksDay = row().FieldFor(&SetUpNumbers::dayMinutes) != nullptr;
    // A mode that does not ask for the day takes the row's fixed minutes instead. Minutes become
    // seconds: a typed 3 gives 180.
    EXPECT_DOUBLE_EQ(d.DisscussionTime, (asksDay ? 3 : row().fixed.dayMinutes) * 60.0);
    if (row().FieldFor(&SetUpNumbers::townHallMinutes) != nullptr) {
        EXPECT_DOUBLE_EQ(d.TownHallTime, 4 * 60.0);
    }
    if (row().FieldFor(&SetUpNumbers::mafia) != nullptr) {
        // Counted by faction and not by the one role, and it must equal the 2 that Fill typed.
        const auto mafia = std::count_if(d.players.begin(), d.players.end(), [](const auto& p) {
            return GameData::rolesFaction(p.role) == Faction::Mafia;
        });
        EXPECT_EQ(mafia, 2);
    }
    const GameManager& g = app.main().gameManager;
    EXPECT_EQ(g.gameLoop, row().loop());
    EXPECT_EQ(g.firstState, row().firstState);
    EXPECT_EQ(g.endState, row().endState);
    if (row().clearJobs) {
        for (const auto& p : d.players) EXPECT_TRUE(p.job.empty());
    }
}

TEST(ModeTable, RowsFollowTheModesOrderAndNoTwoShareAName) {
    ASSERT_EQ(Modes().size(), content::kGameModes.size());
    // Gathers names from all the rows into one list, so a clash between two modes shows as well as
    // one within a mode.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Modes().size(); ++i) {
        const ModeInfo& row = Modes()[i];
        EXPECT_EQ(row.mode, content::kGameModes[i]);
        // Addresses are compared: the lookup must return the table's own row, not a copy of it.
        EXPECT_EQ(FindMode(row.word), &row);
        for (const char* name :
             {row.word, row.playButton, row.menu, row.title, row.secretRoles, row.next, row.back}) {
            names.push_back(name);
        }
        for (const FieldInfo& f : row.fields) names.push_back(f.name);
        for (const FrequencyInfo& f : row.frequencies) names.push_back(f.name);
        ASSERT_FALSE(row.fields.empty());
        // Players come first in a row, which makes their message the one shown when nothing has
        // been filled in.
        EXPECT_EQ(row.fields.front().number, &SetUpNumbers::players) << row.word;
        EXPECT_NE(row.deal, nullptr) << row.word;
    }
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal names side by side, so finding no equal neighbours proves that no name
    // repeats.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(FindMode("Classic"), nullptr);  // the word as typed after --mode, no other
}

// The guide's part on the modes is a line a row, under a heading that counts them.
TEST(ModeTable, TheGuideEndsOnALineAModeUnderTheirCount) {
    // Returns the last section by value, so it can still be read after the list it came from is
    // gone.
    const auto guide = [](const std::vector<std::string>& lines) {
        return content::HowToPlay(lines).back();
    };
    EXPECT_EQ(guide({"A: one.", "B: two."}).heading, "The two modes");
    EXPECT_EQ(guide({"A: one.", "B: two."}).body, "A: one.\nB: two.");
    EXPECT_EQ(guide({"A", "B", "C", "D"}).heading, "The four modes");
}

// The fuzzer finds a set-up's objects only by the words its dictionary gives it.
TEST(ModeTable, TheDriverFuzzersDictionaryNamesEveryModesObjects) {
    std::ifstream file(MAFIA_DRIVER_DICT);
    ASSERT_TRUE(file.good()) << MAFIA_DRIVER_DICT;
    std::set<std::string> words;
    for (std::string line; std::getline(file, line);) {
        // Only a line that is quoted from end to end counts as a word; blank lines and comments
        // fall out. The size check comes first because a lone quote mark is both front and back,
        // and size() - 2 would then wrap round.
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
            words.insert(line.substr(1, line.size() - 2));
        }
    }
    for (const ModeInfo& row : Modes()) {
        std::vector<std::string> names = {row.playButton, row.secretRoles, row.next, row.back};
        for (const FieldInfo& f : row.fields) names.push_back(f.name);
        for (const FrequencyInfo& f : row.frequencies) names.push_back(f.name);
        // The other two kinds have no role switches, so asking the dictionary for such names would
        // fail wrongly.
        if (row.switches == RoleSwitchKind::Plain || row.switches == RoleSwitchKind::WithPublic) {
            for (const RoleInfo& role : Roles()) {
                if (role.toggleStem == nullptr) continue;
                names.push_back(RoleToggleName(row, role.toggleStem));
                if (row.switches == RoleSwitchKind::WithPublic && role.canBePublic) {
                    names.push_back(RoleToggleName(row, role.toggleStem, /*publicSwitch=*/true));
                }
            }
        }
        for (const std::string& name : names) EXPECT_TRUE(words.count(name)) << name;
    }
}

// A front end lays out a mode's screens from these names alone: each must be the object of the
// kind it stands for, where the screen shows it, and each side's list must hold that side's
// roles, or a card, a field or a colour goes wrong on one mode's screen.
TEST_P(ModeRow, TheNamesItsScreensReadAreItsObjects) {
    const ModeScreenNames names = ScreenNamesOf(row());
    // Checks that an object exists, is of the right kind and lies in the panel at any depth. The
    // ASSERT returns from the lambda alone, so the checks after a missing object still run.
    const auto in = [&](const std::string& name, const Panel& panel, ObjectKind kind) {
        const SceneObject* object = app.scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->kind, kind) << name;
        bool inside = false;
        // Starts from the parent, so a panel does not count as lying inside itself.
        for (const SceneObject* up = object->parent; up != nullptr; up = up->parent) {
            inside = inside || up == &panel;
        }
        EXPECT_TRUE(inside) << name << " is not in " << panel.name;
    };
    const Panel& chooser = *menus().GamemodeChooserMenu;
    in(names.chooserButton, chooser, ObjectKind::Button);
    in(names.chooserText, chooser, ObjectKind::Label);
    EXPECT_EQ(names.menu, menu().name);
    in(names.title, menu(), ObjectKind::Label);
    ASSERT_EQ(names.fields.size(), row().fields.size());
    for (const std::string& field : names.fields) in(field, menu(), ObjectKind::Input);
    const bool roleSwitches =
        row().switches == RoleSwitchKind::Plain || row().switches == RoleSwitchKind::WithPublic;
    EXPECT_EQ(names.roleGroups.size(), roleSwitches ? 3u : 0u);
    // Indexed by the numeric value of a role's side, so the order here must match the order of
    // that enum.
    const char* const sides[] = {"town", "mafia", "independent"};
    for (const RoleGroupNames& group : names.roleGroups) {
        in(group.heading, menu(), ObjectKind::Label);
        in(group.list, menu(), ObjectKind::List);
        for (const RoleInfo& role : Roles()) {
            if (role.toggleStem == nullptr) continue;
            const bool ofTheSide = group.side == sides[static_cast<std::size_t>(role.side)];
            const SceneObject* toggle = app.scene().Find(RoleToggleName(row(), role.toggleStem));
            ASSERT_NE(toggle, nullptr) << role.toggleStem;
            // Tested both ways: a toggle must be a direct child of its own side's list and must
            // not be in the lists of the other sides.
            EXPECT_EQ(toggle->parent == app.scene().Find(group.list), ofTheSide)
                << role.toggleStem << " in " << group.list;
        }
    }
    const bool frequency = row().switches == RoleSwitchKind::Frequency;
    EXPECT_EQ(names.frequencies.empty(), !frequency);
    EXPECT_EQ(names.frequencyHeading.empty(), !frequency);
    if (frequency) {
        in(names.frequencyHeading, menu(), ObjectKind::Label);
        in(names.frequencies, menu(), ObjectKind::List);
    }
    in(names.deathHeading, menu(), ObjectKind::Label);
    in(names.secretRoles, menu(), ObjectKind::Toggle);
    in(names.next, menu(), ObjectKind::Button);
    in(names.back, menu(), ObjectKind::Button);
}

// Gives the suffix of each test's name. gtest takes only letters, digits and underscores there and
// wants no repeats, which binds the words in the table.
std::string ModeWord(const ::testing::TestParamInfo<content::GameMode>& info) {
    return ModeOf(info.param).word;
}

// The modes come from the content list, so a mode added there runs through these tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryMode, ModeRow, ::testing::ValuesIn(content::kGameModes), ModeWord);

}  // namespace
}  // namespace mafia
