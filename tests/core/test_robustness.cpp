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
#include "autoplay/PlayChecks.h"
#include "autoplay/Step.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"

namespace mafia {
namespace {

struct Monkey : InMemoryServices {
    explicit Monkey(uint32_t seed) : random(seed), hands(seed * 7919u + 1u) {
        checker.BeginGame(app);
    }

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
            // Up to ten seconds: the night's waits pass.
            Give(autoplay::Step::Ticks(0.05 * Roll(200)));
            return;
        }
        if (what == 1) {
            Give(autoplay::Step::Wait(1.0 / 60.0, 1));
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
        switch (o->kind) {
            case ObjectKind::Button:
                Give(autoplay::Step::Click(name));
                break;
            case ObjectKind::Toggle:
                Give(autoplay::Step::Toggle(name, Roll(2) == 0));
                break;
            case ObjectKind::Input:
                Give(autoplay::Step::Type(name, SomeText(*o)));
                break;
            case ObjectKind::Slider:
                Give(autoplay::Step::Slide(name, static_cast<float>(Roll(121) - 10) / 100.0f));
                break;
            default:
                break;
        }
    }

    // Gives `step` and has the checks of random play look at what it did; everything offered
    // was shown a moment ago, so nothing may be refused but what cannot be used now.
    void Give(autoplay::Step step) {
        autoplay::Give(app, step);
        if (!broken) broken = checker.Look(app, step, audio);
    }

    void CheckBookkeeping() {
        ASSERT_FALSE(broken.has_value()) << broken->rule << ": " << broken->detail;
        ASSERT_GE(app.main().gameData.cTime, -1.0f);
    }

    autoplay::PlayChecker checker;
    std::optional<autoplay::Violation> broken;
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
                const std::string& title = m.app.main().uiManager.panels().roleTitle->text;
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
// The checks on a running game: each rule, broken by hand behind the screens' back, is named.

struct BreakCase : test::NamedCase {
    // Brings the game where the rule can be broken; the checks must still see nothing wrong.
    std::function<void(test::TestApp&)> before;
    std::function<void(test::TestApp&)> breakIt;
    const char* rule;
};

class LiveRulesTest : public test::GameFixture, public ::testing::WithParamInterface<BreakCase> {
protected:
    // What the checks say of the app after a step that gave it nothing.
    std::optional<autoplay::Violation> Look() {
        return checker.Look(t.app, autoplay::Step::Wait(0, 0), t.audio);
    }

    autoplay::PlayChecker checker;
};

TEST_P(LiveRulesTest, NamesTheRuleBroken) {
    const BreakCase& c = GetParam();
    Begin({Role::Mafia, Role::Civilian, Role::Doctor, Role::Civilian});
    checker.BeginGame(t.app);
    const auto said = [](const std::optional<autoplay::Violation>& v) {
        return v ? v->rule + ": " + v->detail : std::string();
    };
    ASSERT_EQ(said(Look()), "");
    if (c.before) c.before(t);
    ASSERT_EQ(said(Look()), "");
    c.breakIt(t);
    const std::optional<autoplay::Violation> broken = Look();
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->rule, c.rule) << broken->detail;
}

PlayerClass& Seat(test::TestApp& t, std::size_t id) {
    return t.gameData().players[id];
}

// Seat `id` dies on a death report that names him.
void Dies(test::TestApp& t, std::size_t id) {
    t.template Get<SceneObject>("deathObject").SetActive(true);
    t.template Get<Label>("deathText").text =
        std::string(test::kNames[id]) + " was found dead this morning!";
    Seat(t, id).alive = false;
}

void ShowChoiceList(test::TestApp& t) {
    t.template Get<SceneObject>("chooseObject").SetActive(true);
    t.OfferChoices(-1, Role::None, false);
}

void SetState(test::TestApp& t, RoundScripts state) {
    t.gameManager().currentState = state;
}

const char* const kRoster = "the roster stays as dealt for the whole game";

INSTANTIATE_TEST_SUITE_P(
    Rules, LiveRulesTest,
    ::testing::Values(
        BreakCase{"RoleChanged", {}, [](auto& t) { Seat(t, 1).role = Role::Mafia; }, kRoster},
        BreakCase{"NameChanged", {}, [](auto& t) { Seat(t, 2).name = "Zed"; }, kRoster},
        BreakCase{"DeadComeBack", [](auto& t) { Dies(t, 1); },
                  [](auto& t) { Seat(t, 1).alive = true; }, "the dead stay dead"},
        BreakCase{"DeathBehindTheReportsBack",
                  {},
                  [](auto& t) { Seat(t, 1).alive = false; },
                  "only a death report clears an alive flag, one player a screen"},
        BreakCase{"RoundCounterBack", [](auto& t) { t.gameData().roundNumber = 2; },
                  [](auto& t) { t.gameData().roundNumber = 1; }, "roundNumber never goes down"},
        BreakCase{"DeadOffered", [](auto& t) { Dies(t, 1); },
                  [](auto& t) {
                      t.template Get<SceneObject>("deathObject").SetActive(false);
                      ShowChoiceList(t);
                      playerVoteButton::MakeIn(
                          t.template Get<ListContainer>("chooseVoteDropdownContent"))
                          .playerID = 1;
                  },
                  "a choice list never offers a dead player"},
        BreakCase{"ListBuiltTwice",
                  {},
                  [](auto& t) {
                      ShowChoiceList(t);
                      // The whole list once more after itself, as a second fill would leave it.
                      auto& list = t.template Get<ListContainer>("chooseVoteDropdownContent");
                      const std::size_t once = list.children.size();
                      for (std::size_t i = 0; i < once; ++i) {
                          const auto& first = dynamic_cast<playerVoteButton&>(*list.children[i]);
                          playerVoteButton& again = playerVoteButton::MakeIn(list);
                          again.playerID = first.playerID;
                          again.pName = first.pName;
                          again.job = first.job;
                          again.updateInfo();
                      }
                  },
                  "a choice list offers each player once"},
        BreakCase{"ReportListsTwice",
                  {},
                  [](auto& t) {
                      t.gameData().deathReport.dead = {1, 1};
                  },
                  "a death report names each of its dead once, each at the table"},
        BreakCase{"MachineOffItsLoop",
                  {},
                  [](auto& t) {
                      t.gameManager().currentStateID =
                          static_cast<int32_t>(t.gameManager().gameLoop.size());
                  },
                  "the machine stands within its game loop"},
        BreakCase{"RosterOfAnotherTable",
                  {},
                  [](auto& t) { t.gameData().playerNumber = 5; },
                  "a roster seats the table its set-up asked for, of 4 to 15"},
        BreakCase{"LoverOutlivesHisLove", [](auto& t) { Seat(t, 1).love = Seat(t, 3).love = true; },
                  [](auto& t) { Dies(t, 3); }, "lovers die together"},
        BreakCase{"WrongWinner", [](auto& t) { Dies(t, 0); },
                  [](auto& t) {
                      t.template Get<Label>("roleTitle").text = "Mafia Win";
                      SetState(t, RoundScripts::WinScreenState);
                  },
                  "the outcome announced is the first that holds"},
        BreakCase{"PlayOnAfterTheEnd",
                  [](auto& t) {
                      Dies(t, 0);
                      t.template Get<Label>("roleTitle").text = "Civilians Win";
                      SetState(t, RoundScripts::WinScreenState);
                  },
                  [](auto& t) { SetState(t, RoundScripts::NightState); },
                  "a game goes no further once it is won"},
        BreakCase{"ReportEndsOnAWonGame", [](auto& t) { SetState(t, RoundScripts::DeathState); },
                  [](auto& t) {
                      Dies(t, 0);
                      SetState(t, RoundScripts::DiscussionState);
                  },
                  "a death report that leaves the game won ends it"}),
    test::CaseName());

}  // namespace
}  // namespace mafia
