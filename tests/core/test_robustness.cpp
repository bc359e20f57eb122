// Random hands on the phone: whatever is pressed, typed or switched, in whatever order and at
// whatever speed, the game neither crashes nor breaks its own bookkeeping. Run under the
// sanitizers, a freed state reached by a late tap shows up here.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/GameWatch.h"
#include "support/InMemoryServices.h"

namespace mafia {
namespace {

struct Monkey : InMemoryServices {
    explicit Monkey(uint32_t seed) : random(seed), hands(seed * 7919u + 1u) {}

    SeededRandom random;
    App app{For(random)};
    std::mt19937 hands;

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hands); }

    // What a person could touch right now.
    std::vector<SceneObject*> Reachable() {
        std::vector<SceneObject*> found;
        app.scene().Walk([&](SceneObject& o) {
            if (!o.IsShown()) return true;
            // A toggle that cannot be switched now is seen but not touchable.
            if (const auto* t = dynamic_cast<const Toggle*>(&o); t != nullptr && !t->interactable) {
                return true;
            }
            if (o.kind == ObjectKind::Button || o.kind == ObjectKind::Toggle ||
                o.kind == ObjectKind::Input || o.kind == ObjectKind::Slider) {
                found.push_back(&o);
            }
            return true;
        });
        return found;
    }

    // The set-up's numbers are mostly sensible, so that games start and run to their end.
    std::string SomeText(const SceneObject& input) {
        static const char* const kOdd[] = {"", "-", "abc", "2147483648", "-1", " 7 ", "0"};
        if (Roll(6) == 0) return kOdd[Roll(7)];
        if (input.name == "playerNumberInput") return std::to_string(4 + Roll(12));
        if (input.name == "mafiaNumberInput") return std::to_string(1 + Roll(3));
        if (input.name == "timeNumberInput") return std::to_string(1 + Roll(2));
        return Roll(3) == 0 ? "" : "P" + std::to_string(Roll(100));
    }

    void Act() {
        const int what = Roll(10);
        if (what == 0) {
            app.Advance(0.05 * Roll(200));  // up to ten seconds: the night's waits pass
            return;
        }
        if (what == 1) {
            app.Frame(1.0f / 60.0f);
            return;
        }
        std::vector<SceneObject*> reachable = Reachable();
        // Buttons move the game on; a person fiddles with the rest only now and then.
        std::vector<SceneObject*> buttons;
        for (SceneObject* o : reachable) {
            if (o->kind == ObjectKind::Button) buttons.push_back(o);
        }
        std::vector<SceneObject*>& pool = (!buttons.empty() && Roll(3) != 0) ? buttons : reachable;
        if (pool.empty()) return;
        SceneObject* o = pool[static_cast<std::size_t>(Roll(static_cast<int>(pool.size())))];
        const std::string name = o->name;
        // A table seldom pauses, and more seldom quits: enough games must run to an end that
        // a few of forty always do, whichever way the deals fall.
        if (name == "PauseButton" && Roll(20) != 0) return;
        if (name == "pauseMenuQuit" && Roll(100) != 0) return;
        Status s = Status::Ok();
        switch (o->kind) {
            case ObjectKind::Button:
                s = app.Click(name);
                break;
            case ObjectKind::Toggle:
                s = app.SetToggle(name, Roll(2) == 0);
                break;
            case ObjectKind::Input:
                s = app.Type(name, SomeText(*o));
                break;
            case ObjectKind::Slider:
                s = app.Slide(name, static_cast<float>(Roll(121) - 10) / 100.0f);
                break;
            default:
                break;
        }
        // Everything offered was shown a moment ago, so nothing may be refused.
        EXPECT_TRUE(s.ok()) << name << ": " << s.message();
    }

    void CheckBookkeeping() {
        const std::optional<std::string> broken = watch.Look(app);
        ASSERT_FALSE(broken.has_value()) << *broken;
        ASSERT_GE(app.main().gameData.cTime, -1.0f);
    }

    GameWatch watch;
};

TEST(RandomHands, NeverCrashOrBreakTheGame) {
    int endings = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Monkey m(seed);
        for (int step = 0; step < 3000; ++step) {
            m.Act();
            m.CheckBookkeeping();
            if (HasFatalFailure()) return;
            if (m.app.main().gameManager.currentState == RoundScripts::WinScreenState) {
                const std::string& title = m.app.main().uiManager.roleTitle->text;
                EXPECT_NE(title.find("Win"), std::string::npos) << title;
            }
        }
        for (const std::string& clip : m.audio.played) {
            if (clip.rfind("acWin", 0) == 0) ++endings;
        }
    }
    // The hands must really play, not only bounce off the set-up's refusals.
    EXPECT_GT(endings, 0);
}

// ---------------------------------------------------------------------------------------------
// The watch itself: each rule it keeps, broken by hand in a running game, is named.

struct BreakCase : test::NamedCase {
    // Brings the game where the rule can be broken; the watch must still see nothing wrong.
    std::function<void(test::TestApp&)> before;
    std::function<void(test::TestApp&)> breakIt;
    const char* says;
};

class GameWatchTest : public test::GameFixture, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(GameWatchTest, NamesTheRuleBroken) {
    const BreakCase& c = GetParam();
    Begin({Role::Mafia, Role::Civilian, Role::Doctor, Role::Civilian});
    GameWatch watch;
    const std::optional<std::string> atStart = watch.Look(t.app);
    ASSERT_FALSE(atStart.has_value()) << *atStart;
    if (c.before) c.before(t);
    const std::optional<std::string> before = watch.Look(t.app);
    ASSERT_FALSE(before.has_value()) << *before;
    c.breakIt(t);
    const std::optional<std::string> broken = watch.Look(t.app);
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find(c.says), std::string::npos) << *broken;
}

PlayerClass& Seat(test::TestApp& t, std::size_t id) {
    return t.gameData().players[id];
}

void ShowChoiceList(test::TestApp& t) {
    t.ui().chooseObject->SetActive(true);
    t.gameManager().createPlayerVoteList(-1, Role::None, false);
}

void SetState(test::TestApp& t, RoundScripts state) {
    t.gameManager().currentState = state;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameWatchTest,
    ::testing::Values(
        BreakCase{
            "RoleChanged", {}, [](auto& t) { Seat(t, 1).role = Role::Mafia; }, "changed role"},
        BreakCase{"NameChanged", {}, [](auto& t) { Seat(t, 2).name = "Zed"; }, "changed name"},
        BreakCase{"DeadComeBack", [](auto& t) { Seat(t, 1).alive = false; },
                  [](auto& t) { Seat(t, 1).alive = true; }, "came back from the dead"},
        BreakCase{"RoundCounterBack", [](auto& t) { t.gameData().roundNumber = 2; },
                  [](auto& t) { t.gameData().roundNumber = 1; }, "round counter went back"},
        BreakCase{"DeadOffered", [](auto& t) { Seat(t, 1).alive = false; },
                  [](auto& t) {
                      ShowChoiceList(t);
                      playerVoteButton::MakeIn(*t.ui().chooseVoteDropdownContent).playerID = 1;
                  },
                  "who is dead"},
        BreakCase{"ListBuiltTwice",
                  {},
                  [](auto& t) {
                      ShowChoiceList(t);
                      t.gameManager().createPlayerVoteList(-1, Role::None, false);
                  },
                  "twice"},
        BreakCase{"ReportListsTwice",
                  {},
                  [](auto& t) {
                      t.gameData().deadPlayers = {1, 1};
                  },
                  "twice"},
        BreakCase{"LoverOutlivesHisLove", [](auto& t) { Seat(t, 1).love = Seat(t, 3).love = true; },
                  [](auto& t) { Seat(t, 3).alive = false; }, "lover outlived"},
        BreakCase{"WrongWinner", [](auto& t) { Seat(t, 0).alive = false; },
                  [](auto& t) {
                      t.ui().roleTitle->text = "Mafia Win";
                      SetState(t, RoundScripts::WinScreenState);
                  },
                  "not Civilians Win"},
        BreakCase{"PlayOnAfterTheEnd",
                  [](auto& t) {
                      Seat(t, 0).alive = false;
                      t.ui().roleTitle->text = "Civilians Win";
                      SetState(t, RoundScripts::WinScreenState);
                  },
                  [](auto& t) { SetState(t, RoundScripts::NightState); }, "went on after its end"},
        BreakCase{"ReportEndsOnAWonGame", [](auto& t) { SetState(t, RoundScripts::DeathState); },
                  [](auto& t) {
                      Seat(t, 0).alive = false;
                      SetState(t, RoundScripts::DiscussionState);
                  },
                  "play went on"}),
    test::CaseName());

}  // namespace
}  // namespace mafia
