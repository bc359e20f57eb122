#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "NightFixture.h"
#include "content/GameLoops.h"
#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "night/NightScriptRandomizer.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia::test {
namespace {

using N = NightScriptRandomizer;
using Screen = N::nightScreen;
using R = Role;
using Clips = std::vector<std::string>;

const std::string kAbsent = "Nobody should have their eyes open.";

// The role screens in the order the night runs them, each with its conditional line.
struct RoleScreen {
    Screen screen;
    std::string clip;
};
const RoleScreen kRoleScreens[] = {
    {N::mafiaScreen, "acIfMafiaOpenEyes"},
    {N::disablerScreen, "acIfDisablerOpenEyes"},
    {N::framerScreen, "acIfFramerOpenEyes"},
    {N::serialKillerScreen, "acIfSerialKillerOpenEyes"},
    {N::doctorScreen, "acIfDoctorOpenEyes"},
    {N::detectiveChoseScreen, "acIfDetectiveOpenEyes"},
    {N::vigilanteScreen, "acIfVigilanteOpenEyes"},
    {N::lookoutChoseScreen, "acIfLookoutOpenEyes"},
    {N::loverScreen, "acIfLoverOpenEyes"},
};

// Every line of a night, whoever holds the roles: each screen's line and the close-eyes line.
Clips WholeNight(bool vigilante, bool lover, const std::string& morning = "acNobodyDied") {
    Clips clips = {"acTurningNightTime"};
    for (const RoleScreen& r : kRoleScreens) {
        if (r.screen == N::vigilanteScreen && !vigilante) continue;
        if (r.screen == N::loverScreen && !lover) continue;
        clips.push_back(r.clip);
        clips.push_back("acCloseEyes");
    }
    clips.push_back("acEverybodyOpen");
    clips.push_back(morning);
    return clips;
}

// A line the phone started, when, and the panel it left after the frame or press.
struct Event {
    std::string clip;
    double at;
    View panel;
};

class RandomizerNightTest : public NightFixture {
protected:
    // Deals the roster to players 0.. in order and starts the randomizer night as the first
    // entry of the randomizer loop, its first frame recorded at time 0.
    void Begin(const Roster& r) {
        GameFixture::Begin(r.roles);
        GameData& d = t.gameData();
        for (int32_t id : r.dead) d.players[static_cast<std::size_t>(id)].alive = false;
        if (r.adjust) r.adjust(d);
        Enter(RoundScripts::NightRandomizerState, content::RandomizerLoop(), 0);
        Need(night().started, "the night did not start");
        Record(true);
    }

    // The next night of the same game, with what the game data remembers; the dead are
    // cleared as the death report between the two would leave them.
    void NextNight() {
        GameManager& gm = t.gameManager();
        gm.StandStill();
        gm.DestroyStateScript(RoundScripts::NightRandomizerState);
        t.gameData().deathReport.dead.clear();
        events.clear();
        frames.clear();
        heard = 0;
        clock = 0.0;
        Enter(RoundScripts::NightRandomizerState, content::RandomizerLoop(), 0);
        Record(true);
    }

    // The seconds of ticks the night's wait has left on the game's clock.
    double WaitLeft() {
        return static_cast<double>(night().waitEnd - t.gameData().clock.now()) * kFloatTick;
    }

    N& night() {
        N* n = t.gameManager().nightScriptRandomizer.get();
        Need(n != nullptr, "no randomizer night is live");
        return *n;
    }

    // One frame; what it played goes into `events`, and the title it ended on into `frames`.
    void Frame() {
        t.app.Tick();
        clock += kFrame;
        Record(true);
    }

    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }

    // A shown screen waits for its holder's press.
    bool AwaitsPress() {
        return !night().runFirstFrame && night().roleOn != N::morningScreen &&
               t.ui().panels().chooseBottomButton->IsShown();
    }

    // Frames until `done`, pressing each screen that waits for a press (with its pick, when
    // its list is shown); `afterPress` sees the panel after each press. False if 300 seconds
    // pass first.
    bool RunUntil(const std::function<bool()>& done, const Picks& picks = {},
                  const std::function<void(Screen)>& afterPress = {}) {
        for (int i = 0; i < 300 * 60; ++i) {
            if (done()) return true;
            if (AwaitsPress()) {
                const Screen s = night().roleOn;
                Answer(picks, s);
                Record(false);
                if (afterPress) afterPress(s);
                continue;
            }
            Frame();
        }
        return done();
    }

    // Plays the night up to its morning's resolution; the night object is still live after.
    void PlayNight(const Picks& picks = {}, const std::function<void(Screen)>& afterPress = {}) {
        Need(RunUntil([&] { return t.gameManager().Finishing(); }, picks, afterPress),
             "the night did not end");
    }

    Clips Played() const {
        Clips clips;
        for (const Event& e : events) clips.push_back(e.clip);
        return clips;
    }

    // The first event of `clip` at or after event `from`, or null.
    const Event* Find(const std::string& clip, std::size_t from = 0) const {
        for (std::size_t i = from; i < events.size(); ++i) {
            if (events[i].clip == clip) return &events[i];
        }
        return nullptr;
    }

    std::vector<std::string> SkipLines() const {
        std::vector<std::string> lines;
        for (const std::string& l : t.log.lines) {
            if (l.rfind("trying to skip", 0) == 0) lines.push_back(l);
        }
        return lines;
    }

    struct FrameSeen {
        Clips clips;
        std::string title;
    };

    std::vector<Event> events;
    std::vector<FrameSeen> frames;
    double clock = 0.0;

private:
    // Turns the clips played since the last look into events; a frame also notes its title.
    void Record(bool frame) {
        const Clips& all = t.audio.played;
        Clips fresh(all.begin() + static_cast<std::ptrdiff_t>(heard), all.end());
        heard = all.size();
        const View now = Shown();
        for (const std::string& clip : fresh) events.push_back({clip, clock, now});
        if (frame) frames.push_back({fresh, now.title});
    }

    std::size_t heard = 0;
};

// ---------------------------------------------------------------------------------------------
// Every screen runs, whoever holds its role.

struct RosterCase : NamedCase {
    Roster roster;
    // The role screens a living holder answers; every other role screen is absent.
    std::set<Screen> present;
};

const RosterCase kRosters[] = {
    {"OnlyTheMafia", {{R::Mafia, R::Civilian, R::Civilian, R::Civilian}}, {N::mafiaScreen}},
    {"EveryNightRole",
     {kEveryNightRole},
     {N::mafiaScreen, N::disablerScreen, N::framerScreen, N::serialKillerScreen, N::doctorScreen,
      N::detectiveChoseScreen, N::vigilanteScreen, N::lookoutChoseScreen, N::loverScreen}},
    {"DeadHoldersAreAbsent", {kEveryNightRole, {1, 2, 3, 4, 5, 6, 7, 8}}, {N::mafiaScreen}},
    // The classic night would pass straight to the serial killer.
    {"MafiaDeadButTheSerialKiller",
     {{R::Mafia, R::SerialKiller, R::Civilian, R::Civilian}, {0}},
     {N::serialKillerScreen}},
    {"GodfatherAloneIsTheMafia",
     {{R::Mafia, R::Godfather, R::Doctor, R::Civilian}, {0}},
     {N::mafiaScreen, N::doctorScreen}},
};

class RandomizerRosterTest : public RandomizerNightTest,
                             public ::testing::WithParamInterface<RosterCase> {};

TEST_P(RandomizerRosterTest, EveryRoleScreenPlaysItsLineAndAnAbsentOneTellsEyesToStayShut) {
    const RosterCase& c = GetParam();
    Begin(c.roster);
    EXPECT_EQ(night().roleOn, N::mafiaScreen);
    // Who picks "None" records nothing; the detective's and the lover's lists have no "None".
    PlayNight({{N::mafiaScreen, -1},
               {N::disablerScreen, -1},
               {N::framerScreen, -1},
               {N::serialKillerScreen, -1},
               {N::doctorScreen, -1},
               {N::vigilanteScreen, -1},
               {N::lookoutChoseScreen, -1}});
    EXPECT_EQ(Played(), WholeNight(true, true));

    const View closed{"", kTextA, "-", false, {}};
    for (const RoleScreen& r : kRoleScreens) {
        SCOPED_TRACE(r.clip);
        const Event* opened = Find(r.clip);
        ASSERT_NE(opened, nullptr);
        if (c.present.count(r.screen) != 0) {
            EXPECT_NE(opened->panel.button, "-") << "a present role could not answer";
            EXPECT_EQ(opened->panel.text, "");
            continue;
        }
        EXPECT_EQ(opened->panel, (View{"Night", kAbsent, "-", false, {}}));
        const Event* close = Find("acCloseEyes", static_cast<std::size_t>(opened - &events[0]));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->panel, closed);
        EXPECT_NEAR(close->at - opened->at, 4.0, 2 * kFrame) << "the unscripted draw is 4";
    }
    for (std::size_t seat = 0; seat < c.roster.roles.size(); ++seat) {
        const bool dealtDead =
            std::count(c.roster.dead.begin(), c.roster.dead.end(), static_cast<int32_t>(seat)) != 0;
        EXPECT_EQ(t.gameData().players[seat].alive, !dealtDead) << "the night changed a life";
    }
}

INSTANTIATE_TEST_SUITE_P(Rosters, RandomizerRosterTest, ::testing::ValuesIn(kRosters), CaseName());

// ---------------------------------------------------------------------------------------------
// An absent role's screen waits a drawn time, then sends everybody to sleep.

struct AbsenceCase : NamedCase {
    std::deque<float> draws;  // scripted draws, in the order the absent screens ask for them
    double disablerWait;
};

const AbsenceCase kAbsences[] = {
    {"UnscriptedDrawIsTheLowEnd", {}, 4.0},
    {"ShortestWait", {4.0f}, 4.0},
    {"LongestWait", {10.0f}, 10.0},
    {"WaitBetween", {6.25f}, 6.25},
};

class RandomizerAbsenceTest : public RandomizerNightTest,
                              public ::testing::WithParamInterface<AbsenceCase> {};

TEST_P(RandomizerAbsenceTest, AbsentScreenWaitsItsDrawThenClosesAndTheNextOpensFiveSecondsLater) {
    const AbsenceCase& c = GetParam();
    Begin({{R::Mafia, R::Civilian, R::Civilian, R::Civilian}});
    t.random.floats = c.draws;
    const int drawsBefore = t.random.floatDraws;
    PlayNight({{N::mafiaScreen, -1}});

    const Event* opened = Find("acIfDisablerOpenEyes");
    ASSERT_NE(opened, nullptr);
    const std::size_t at = static_cast<std::size_t>(opened - &events[0]);
    ASSERT_LT(at + 2, events.size());
    EXPECT_EQ(events[at + 1].clip, "acCloseEyes");
    EXPECT_NEAR(events[at + 1].at - opened->at, c.disablerWait, 2 * kFrame);
    EXPECT_EQ(events[at + 2].clip, "acIfFramerOpenEyes");
    EXPECT_NEAR(events[at + 2].at - events[at + 1].at, 5.0, 2 * kFrame);
    // Each of the eight absent screens draws its own wait, and nothing else draws.
    EXPECT_EQ(t.random.floatDraws - drawsBefore, 8);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomizerAbsenceTest, ::testing::ValuesIn(kAbsences), CaseName());

TEST_F(RandomizerNightTest, DeadDoctorsScreenIsTheScreenOfADoctorNeverDealt) {
    // Distinct waits, so that the doctor's own draw shows in the timing.
    const std::deque<float> draws = {5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 4.5f, 5.5f};
    // Seat 1 is dead either way, so that only its role differs between the two nights.
    Begin({{R::Mafia, R::Civilian, R::Civilian, R::Civilian, R::Civilian}, {1}});
    t.random.floats = draws;
    PlayNight({{N::mafiaScreen, 3}});
    const std::vector<Event> neverDealt = events;

    // Another first night at the same table, where the dead seat 1 was dealt the doctor.
    Deal({R::Mafia, R::Doctor, R::Civilian, R::Civilian, R::Civilian});
    ASSERT_FALSE(t.gameData().players[1].alive);
    t.gameData().roundNumber = 0;
    NextNight();
    t.random.floats = draws;
    PlayNight({{N::mafiaScreen, 3}});
    const std::vector<Event>& dead = events;

    ASSERT_EQ(dead.size(), neverDealt.size());
    for (std::size_t i = 0; i < dead.size(); ++i) {
        SCOPED_TRACE(dead[i].clip);
        EXPECT_EQ(dead[i].clip, neverDealt[i].clip);
        EXPECT_EQ(dead[i].panel, neverDealt[i].panel);
        EXPECT_NEAR(dead[i].at, neverDealt[i].at, kFrame / 2);
    }
    const Event* doctor = Find("acIfDoctorOpenEyes");
    ASSERT_NE(doctor, nullptr);
    EXPECT_EQ(doctor->panel.text, kAbsent);
}

// ---------------------------------------------------------------------------------------------
// The title.

TEST_F(RandomizerNightTest, TitleReadsNightOnEveryFrameTheOpenEyesScreenIncluded) {
    // 0 Mafia, 1 Disabler, 2 Doctor: the disabler blocks the doctor.
    Begin({{R::Mafia, R::Disabler, R::Doctor, R::Civilian, R::Civilian}});
    PlayNight({{N::mafiaScreen, 3}, {N::disablerScreen, 2}});

    // Only a frame that opens a present role's turn or ends an absent screen writes its own
    // title, and the next frame writes "Night" over it.
    const std::map<std::string, std::string> titleOfFrame = {
        {"acIfMafiaOpenEyes", "Mafia, choose who to attempt to kill:"},
        {"acIfDisablerOpenEyes", "Disabler, chose who to role block:"},
        {"acIfDoctorOpenEyes", ""},
        {"acCloseEyes", ""},
    };
    bool sawDawn = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::string expected = "Night";
        for (const std::string& clip : frames[i].clips) {
            const auto own = titleOfFrame.find(clip);
            if (own != titleOfFrame.end()) expected = own->second;
            if (clip == "acEverybodyOpen") sawDawn = true;
        }
        ASSERT_EQ(frames[i].title, expected) << "frame " << i;
    }
    EXPECT_TRUE(sawDawn);
    EXPECT_EQ(t.ui().panels().chooseTitle->text, "Night") << "the morning wrote its own title";
    EXPECT_EQ(t.ui().panels().chooseText->text, "Everybody wake up!");
}

// ---------------------------------------------------------------------------------------------
// The two screens that end for good: the vigilante's once the shot is spent, the lover's after
// round 0.

struct SkipCase : NamedCase {
    std::vector<Role> roles;
    bool vigilanteHasShot;
    int32_t roundNumber;
    std::vector<std::string> lines;
};

const SkipCase kSkips[] = {
    {"FirstNightRunsBoth", {R::Mafia, R::Civilian, R::Civilian, R::Civilian}, false, 0, {}},
    {"SpentShotWithNoVigilanteDealt",
     {R::Mafia, R::Civilian, R::Civilian, R::Civilian},
     true,
     0,
     {"trying to skip vig"}},
    {"SpentShotOfALivingVigilante",
     {R::Mafia, R::Vigilante, R::Civilian, R::Civilian},
     true,
     0,
     {"trying to skip vig"}},
    {"LivingLoverAfterRoundZero",
     {R::Mafia, R::Lover, R::Civilian, R::Civilian},
     false,
     1,
     {"trying to skip lover"}},
    {"BothOnALaterNight",
     {R::Mafia, R::Vigilante, R::Lover, R::Civilian, R::Civilian},
     true,
     4,
     {"trying to skip vig", "trying to skip lover"}},
};

class RandomizerSkipTest : public RandomizerNightTest,
                           public ::testing::WithParamInterface<SkipCase> {};

TEST_P(RandomizerSkipTest, OnlyASpentShotAndALaterRoundPassScreensOver) {
    const SkipCase& c = GetParam();
    Begin({c.roles, {}, [&c](GameData& d) {
               d.vigilanteHasShot = c.vigilanteHasShot;
               d.roundNumber = c.roundNumber;
           }});
    PlayNight({{N::mafiaScreen, -1}, {N::vigilanteScreen, -1}});
    EXPECT_EQ(Played(), WholeNight(!c.vigilanteHasShot, c.roundNumber == 0));
    EXPECT_EQ(SkipLines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Nights, RandomizerSkipTest, ::testing::ValuesIn(kSkips), CaseName());

TEST_F(RandomizerNightTest, ShotFiredAndFirstNightOverPassBothScreensFromTheNextNight) {
    // 0 Mafia, 1 Vigilante, 2 Lover, 3..5 Civilians.
    Begin({{R::Mafia, R::Vigilante, R::Lover, R::Civilian, R::Civilian, R::Civilian}});
    PlayNight({{N::mafiaScreen, 3}, {N::vigilanteScreen, 3}, {N::loverScreen, 4}});
    const Event* lover = Find("acIfLoverOpenEyes");
    ASSERT_NE(lover, nullptr);
    EXPECT_EQ(lover->panel, (View{"Lover, choose who you want to be in love with:",
                                  "",
                                  "Become Lovers",
                                  true,
                                  {0, 1, 3, 4, 5}}));
    EXPECT_EQ(Played(), WholeNight(true, true, "acSomebodyKilled"));
    EXPECT_TRUE(SkipLines().empty());
    EXPECT_TRUE(t.gameData().vigilanteHasShot);
    EXPECT_TRUE(t.gameData().players[4].love);
    EXPECT_EQ(t.gameData().roundNumber, 1) << "the open-eyes screen counts the night";

    NextNight();
    PlayNight();
    EXPECT_EQ(Played(), WholeNight(false, false));
    EXPECT_EQ(SkipLines(),
              (std::vector<std::string>{"trying to skip vig", "trying to skip lover"}));
    EXPECT_EQ(t.gameData().roundNumber, 2);
}

// ---------------------------------------------------------------------------------------------
// Present roles act as in the classic night.

TEST_F(RandomizerNightTest, PresentScreensOfferTheirChoiceAndEveryPressClearsTheTitle) {
    // 0 Mafia, 1 Disabler, 2 Framer, 3 SerialKiller, 4 Doctor, 5 Detective, 6 Vigilante,
    // 7 Lookout, 8 Lover, 9 Civilian.
    Begin({kEveryNightRole, {}, [](GameData& d) {
               d.doctorLastSaveId = 9;
               d.disablerLastDisabledId = 8;
           }});
    std::map<Screen, View> afterPress;
    PlayNight({{N::mafiaScreen, 9},
               {N::framerScreen, 9},
               {N::doctorScreen, 3},
               {N::detectiveChoseScreen, 9},
               {N::vigilanteScreen, 9},
               {N::lookoutChoseScreen, 9},
               {N::loverScreen, 3}},
              [&](Screen s) { afterPress[s] = Shown(); });

    const Ids withNone = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::map<std::string, View> expectOpen = {
        {"acIfMafiaOpenEyes",
         {"Mafia, choose who to attempt to kill:", "", "Kill", true, {-1, 3, 4, 5, 6, 7, 8, 9}}},
        {"acIfDisablerOpenEyes",
         {"Disabler, chose who to role block:", "", "Block", true, {-1, 3, 4, 5, 6, 7, 9}}},
        {"acIfFramerOpenEyes",
         {"Framer, chose who to frame:", "", "Frame", true, {-1, 3, 4, 5, 6, 7, 8, 9}}},
        {"acIfSerialKillerOpenEyes",
         {"Serial Killer, choose who to attempt to kill:",
          "",
          "Kill",
          true,
          {-1, 0, 1, 2, 4, 5, 6, 7, 8, 9}}},
        {"acIfDoctorOpenEyes",
         {"Doctor chose someone to save:", "", "Save", true, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}}},
        {"acIfDetectiveOpenEyes",
         {"Detective chose someone to investigate:",
          "",
          "Investigate",
          true,
          {0, 1, 2, 3, 4, 6, 7, 8, 9}}},
        {"acIfVigilanteOpenEyes",
         {"Vigilante chose someone to watch over:", "", "Watch", true, withNone}},
        {"acIfLookoutOpenEyes", {"Lookout chose someone to watch:", "", "Watch", true, withNone}},
        {"acIfLoverOpenEyes",
         {"Lover, choose who you want to be in love with:",
          "",
          "Become Lovers",
          true,
          {0, 1, 2, 3, 4, 5, 6, 7, 9}}},
    };
    for (const auto& [clip, panel] : expectOpen) {
        const Event* opened = Find(clip);
        ASSERT_NE(opened, nullptr) << clip;
        EXPECT_EQ(opened->panel, panel) << clip;
    }

    // The two finding screens keep the holder awake over his result; every other press puts
    // him to sleep under no title, the vigilante's too, the full stop as the classic night has it.
    EXPECT_EQ(afterPress.size(), 11u) << "a screen was not pressed";
    const std::set<Screen> withoutStop = {N::detectiveShowRoleScreen, N::lookoutShowPeopleScreen,
                                          N::loverScreen};
    for (const auto& [s, view] : afterPress) {
        if (s == N::detectiveChoseScreen || s == N::lookoutChoseScreen) continue;
        EXPECT_EQ(view, (View{"", withoutStop.count(s) != 0 ? kTextB : kTextA, "-"})) << s;
    }
    EXPECT_EQ(
        afterPress[N::detectiveChoseScreen],
        (View{"Detective chose someone to investigate:", "Jon is a Member of the Mafia", "Next"}));
    EXPECT_EQ(afterPress[N::lookoutChoseScreen],
              (View{"Lookout chose someone to watch:",
                    "Jon was visited by:\nAnn\nCat\nFay\nGus\nHal", "Next"}));

    // The vigilante shot every earlier visitor of the mafia's target.
    EXPECT_EQ(night().deathList, (Ids{9, 0, 2, 5}));
    EXPECT_EQ(t.gameData().deathReport.dead, (Ids{9, 0, 2, 5}));
    EXPECT_EQ(t.gameData().doctorLastSaveId, 3);
    EXPECT_TRUE(t.gameData().players[3].love);
}

struct BlockCase : NamedCase {
    std::vector<Role> roles;
    int32_t holder;
    Screen screen;
    std::string clip;
    std::string next;  // the line after the blocked holder is put back to sleep
};

const BlockCase kBlocks[] = {
    {"SerialKiller",
     {R::Mafia, R::Disabler, R::SerialKiller, R::Civilian, R::Civilian},
     2,
     N::serialKillerScreen,
     "acIfSerialKillerOpenEyes",
     "acIfDoctorOpenEyes"},
    {"Doctor",
     {R::Mafia, R::Disabler, R::Doctor, R::Civilian, R::Civilian},
     2,
     N::doctorScreen,
     "acIfDoctorOpenEyes",
     "acIfDetectiveOpenEyes"},
    {"DetectivePassesHisResultScreen",
     {R::Mafia, R::Disabler, R::Detective, R::Civilian, R::Civilian},
     2,
     N::detectiveChoseScreen,
     "acIfDetectiveOpenEyes",
     "acIfVigilanteOpenEyes"},
    {"Vigilante",
     {R::Mafia, R::Disabler, R::Vigilante, R::Civilian, R::Civilian},
     2,
     N::vigilanteScreen,
     "acIfVigilanteOpenEyes",
     "acIfLookoutOpenEyes"},
    {"LookoutAfterAVigilante",
     {R::Mafia, R::Disabler, R::Vigilante, R::Lookout, R::Civilian, R::Civilian},
     3,
     N::lookoutChoseScreen,
     "acIfLookoutOpenEyes",
     "acIfLoverOpenEyes"},
};

class RandomizerBlockTest : public RandomizerNightTest,
                            public ::testing::WithParamInterface<BlockCase> {};

TEST_P(RandomizerBlockTest, BlockedHolderSeesTheNoticeWithNoTitleAndDoesNothing) {
    const BlockCase& c = GetParam();
    Begin({c.roles, {}, [](GameData& d) { d.doctorLastSaveId = 3; }});
    // The holder's pick would land on the mafia's victim if a list were read.
    PlayNight({{N::mafiaScreen, 4}, {N::disablerScreen, c.holder}, {c.screen, 4}});

    const Event* blocked = Find(c.clip);
    ASSERT_NE(blocked, nullptr);
    EXPECT_EQ(blocked->panel, (View{"", kBlocked, "Next", false, {}}));
    const std::size_t at = static_cast<std::size_t>(blocked - &events[0]);
    ASSERT_LT(at + 2, events.size());
    EXPECT_EQ(events[at + 1].clip, "acCloseEyes");
    EXPECT_EQ(events[at + 1].panel, (View{"", kTextA, "-", false, {}}));
    EXPECT_EQ(events[at + 2].clip, c.next);
    EXPECT_EQ(Played(), WholeNight(true, true, "acSomebodyKilled"));

    // Tonight's record is the mafia's kill and the block alone.
    std::vector<Ids> visits(c.roles.size());
    visits[4] = {0};
    visits[static_cast<std::size_t>(c.holder)] = {1};
    EXPECT_EQ(night().visitors, visits);
    EXPECT_EQ(night().deathList, Ids{4}) << "the blocked killer or shot counted";
    EXPECT_FALSE(t.gameData().vigilanteHasShot);
    EXPECT_EQ(night().doctorSavingID, -1);
    EXPECT_EQ(t.gameData().doctorLastSaveId, 3);
}

INSTANTIATE_TEST_SUITE_P(Roles, RandomizerBlockTest, ::testing::ValuesIn(kBlocks), CaseName());

struct Situation : NamedCase {
    Roster roster;
    Picks picks;
    Ids dead;
    std::string deathText;
    std::string finding;  // what the detective or the lookout read, empty without one
};

const std::string kNobodyDied = "how did you get here?";

const Situation kSituations[] = {
    {"MafiaKills",
     {{R::Mafia, R::Civilian, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}},
     {2},
     "Cat was found dead this morning!",
     ""},
    {"DoctorSavesTheTarget",
     {{R::Mafia, R::Doctor, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::doctorScreen, 2}},
     {},
     kNobodyDied,
     ""},
    {"SerialKillerAndMafiaOnOneTargetKillHimOnce",
     {{R::Mafia, R::SerialKiller, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::serialKillerScreen, 2}},
     {2},
     "Cat was found dead this morning!",
     ""},
    {"VigilanteShootsTheKiller",
     {{R::Mafia, R::Vigilante, R::Civilian, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::vigilanteScreen, 2}},
     {2, 0},
     "Cat was found dead this morning!",
     ""},
    {"NoFramerNoFrame",
     {{R::Mafia, R::Detective, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, -1}, {N::detectiveChoseScreen, 3}},
     {},
     kNobodyDied,
     "Dan is a Civilian"},
    {"LookoutSeesTheVisitors",
     {{R::Mafia, R::Lookout, R::Civilian, R::Civilian}},
     {{N::mafiaScreen, 2}, {N::lookoutChoseScreen, 2}},
     {2},
     "Cat was found dead this morning!",
     "Cat was visited by:\nAnn\nBob"},
};

class RandomizerSituationTest : public RandomizerNightTest,
                                public ::testing::WithParamInterface<Situation> {};

TEST_P(RandomizerSituationTest, MorningCountsTheDeadAsTheClassicNightDoes) {
    const Situation& c = GetParam();
    Begin(c.roster);
    std::string finding;
    PlayNight(c.picks, [&](Screen s) {
        if (s == N::detectiveChoseScreen || s == N::lookoutChoseScreen) {
            finding = t.ui().panels().chooseText->text;
        }
    });
    const GameData& d = t.gameData();
    EXPECT_EQ(d.deathReport.dead, c.dead);
    EXPECT_EQ(d.lastKilled, c.dead.empty() ? -1 : c.dead.front());
    EXPECT_EQ(d.deathReport.deathText, c.deathText);
    EXPECT_EQ(finding, c.finding);
    EXPECT_EQ(Played().back(), c.dead.empty() ? "acNobodyDied" : "acSomebodyKilled");
}

INSTANTIATE_TEST_SUITE_P(Nights, RandomizerSituationTest, ::testing::ValuesIn(kSituations),
                         CaseName());

// ---------------------------------------------------------------------------------------------
// The morning and the day after it.

TEST_F(RandomizerNightTest, MorningHandsTheDeadToTheReportAndTheDayIsNoLongerRoundZero) {
    Begin({{R::Mafia, R::Doctor, R::Civilian, R::Civilian, R::Civilian}, {}, [](GameData& d) {
               d.skipIfNoDeaths = true;
           }});
    PlayNight({{N::mafiaScreen, 2}, {N::doctorScreen, 3}});
    GameData& d = t.gameData();
    EXPECT_EQ(d.roundNumber, 1);
    EXPECT_EQ(d.deathReport.dead, Ids{2});
    EXPECT_EQ(d.lastKilled, 2);
    EXPECT_EQ(d.deathReport.title, "Morning");
    EXPECT_EQ(d.deathReport.deathText, "Cat was found dead this morning!");
    EXPECT_EQ(d.deathReport.noDeathText, "Everybody survived the night.");
    EXPECT_FALSE(d.skipIfNoDeaths);
    EXPECT_EQ(t.ui().gradientLerper->nextBackground, GradientLerper::morning);
    EXPECT_EQ(Shown(), (View{"Night", "Everybody wake up!", "Next", false, {}}));
    EXPECT_FALSE(t.audio.musicOn);
    for (const auto& p : d.players) EXPECT_TRUE(p.alive) << p.name << " died during the night";

    // One frame ends the night and makes the report, the next starts it.
    Frame();
    Frame();
    GameManager& gm = t.gameManager();
    EXPECT_EQ(gm.nightScriptRandomizer.get(), nullptr);
    ASSERT_EQ(gm.currentState, RoundScripts::DeathState);
    EXPECT_EQ(t.ui().panels().deathTitle->text, "Morning");
    EXPECT_EQ(t.ui().panels().deathText->text, "Cat was found dead this morning!");
    EXPECT_FALSE(d.players[2].alive);

    for (int i = 0; i < 4 && gm.currentState == RoundScripts::DeathState; ++i) {
        ASSERT_TRUE(t.app.Click("deathBottomButton").ok());
        Frame();
    }
    EXPECT_EQ(gm.currentState, RoundScripts::DayPeriodState);
    EXPECT_EQ(d.roundNumber, 1) << "the day after the first night counts as a later round";
}

// ---------------------------------------------------------------------------------------------
// Pause stands every wait still.

struct WaitCase : NamedCase {
    // On the roster {Mafia, Doctor, two Civilians}: the wait begins once `after` has played
    // `times` times; it lasts `length` and ends with `opens`.
    std::string after;
    int times;
    float length;
    std::string opens;
};

const WaitCase kWaits[] = {
    {"FirstWait", "acTurningNightTime", 1, 7.0f - kFrame, "acIfMafiaOpenEyes"},
    {"AfterAPress", "acCloseEyes", 1, 5.0f, "acIfDisablerOpenEyes"},
    {"AbsentScreen", "acIfDisablerOpenEyes", 1, 6.5f, "acCloseEyes"},
    {"AfterAnAbsentScreen", "acCloseEyes", 2, 5.0f, "acIfFramerOpenEyes"},
    {"BeforeMorning", "acEverybodyOpen", 1, 3.0f, "acNobodyDied"},
};

class RandomizerPauseTest : public RandomizerNightTest,
                            public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RandomizerPauseTest, NothingMovesWhilePausedAndTheRestRunsAfter) {
    const WaitCase& c = GetParam();
    Begin({{R::Mafia, R::Doctor, R::Civilian, R::Civilian}});
    t.random.floats = {6.5f};
    ASSERT_TRUE(RunUntil([&] {
        const Clips p = Played();
        return !p.empty() && p.back() == c.after &&
               std::count(p.begin(), p.end(), c.after) == c.times;
    }));
    const double left = WaitLeft();
    ASSERT_NEAR(left, c.length, 1e-3);
    const Clips before = Played();
    const Screen screen = night().roleOn;
    const std::string text = t.ui().panels().chooseText->text;

    ASSERT_TRUE(t.app.Click("PauseButton").ok());
    Wait(120.0);
    EXPECT_EQ(Played(), before);
    EXPECT_EQ(WaitLeft(), left);
    EXPECT_EQ(night().roleOn, screen);
    EXPECT_EQ(t.ui().panels().chooseText->text, text);
    ASSERT_TRUE(t.app.Click("UnPause").ok());

    Wait(static_cast<double>(left) - 0.05);
    EXPECT_EQ(Played(), before) << "moved on before the time left had run";
    Wait(0.1);
    ASSERT_EQ(Played().size(), before.size() + 1);
    EXPECT_EQ(Played().back(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Waits, RandomizerPauseTest, ::testing::ValuesIn(kWaits), CaseName());

// ---------------------------------------------------------------------------------------------
// Each wait ends on the tick its seconds run out, not a tick either side.

struct TickWaitCase : NamedCase {
    // On the roster {Mafia, Doctor, two Civilians}, with the absent screens' draws scripted:
    // the wait is set once `after` has played `times` times, by a press or by the screen that
    // opened on a tick, and runs from the next tick; with no `after`, as the night is made, so
    // that the night starts on its first tick.
    std::deque<float> draws;
    const char* after;
    int times;
    double seconds;  // as the game states it, or as drawn
    const char* opens;
};

const TickWaitCase kTickWaits[] = {
    {{"FirstWait"}, {}, nullptr, 0, 7.0, "acIfMafiaOpenEyes"},
    {{"AfterAPress"}, {}, "acCloseEyes", 1, 5.0, "acIfDisablerOpenEyes"},
    {{"AbsentScreenShortestDraw"}, {4.0f}, "acIfDisablerOpenEyes", 1, 4.0, "acCloseEyes"},
    {{"AbsentScreenDrawBetween"}, {6.25f}, "acIfDisablerOpenEyes", 1, 6.25, "acCloseEyes"},
    {{"AbsentScreenLongestDraw"}, {10.0f}, "acIfDisablerOpenEyes", 1, 10.0, "acCloseEyes"},
    {{"AfterAnAbsentScreen"}, {6.25f}, "acCloseEyes", 2, 5.0, "acIfFramerOpenEyes"},
    {{"BeforeMorning"}, {}, "acEverybodyOpen", 1, 3.0, "acNobodyDied"},
};

class RandomizerTickTest : public RandomizerNightTest,
                           public ::testing::WithParamInterface<TickWaitCase> {};

TEST_P(RandomizerTickTest, EndsOnTheTickItsSecondsRunOut) {
    const TickWaitCase& c = GetParam();
    GameFixture::Begin({R::Mafia, R::Doctor, R::Civilian, R::Civilian});
    t.random.floats = c.draws;
    Create(RoundScripts::NightRandomizerState, content::RandomizerLoop(), 0);
    const Clips& played = t.audio.played;
    if (c.after != nullptr) {
        const auto heard = [&] { return std::count(played.begin(), played.end(), c.after); };
        for (int step = 0; heard() < c.times; ++step) {
            ASSERT_LT(step, 300 * 60) << c.after << " was not heard";
            if (t.ui().panels().chooseBottomButton->IsShown()) {
                Press();
            } else {
                t.app.Tick();
            }
        }
    }
    // Ended once the line it ends with has started; the night's opening line does not count.
    const auto opened = [&] { return std::count(played.begin(), played.end(), c.opens); };
    const auto before = opened();

    const int due = static_cast<int>(std::lround(c.seconds * 60.0));
    EXPECT_EQ(TicksUntil(
                  t.app, [&] { return opened() > before; }, due + 60),
              due);
}

INSTANTIATE_TEST_SUITE_P(Waits, RandomizerTickTest, ::testing::ValuesIn(kTickWaits), CaseName());

}  // namespace
}  // namespace mafia::test
