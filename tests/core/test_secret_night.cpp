// With the dead's roles kept secret, the night must not tell who died by what it leaves out:
// every night is played with each role dead in turn, and what the table hears is compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "NightFixture.h"
#include "content/GameLoops.h"
#include "content/RoundScripts.h"
#include "content/Waits.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "night/NightScript.h"
#include "night/NightSteps.h"
#include "platform/Ticks.h"
#include "presentation/UIManager.h"

namespace mafia::test::secret_night {
namespace {

using N = NightScript;
using R = Role;
using Sound = std::vector<std::string>;

// One holder a night role, and civilians for the choices to fall on.
const std::vector<Role> kTable = {R::Mafia,  R::Disabler,  R::Framer,    R::SerialKiller,
                                  R::Doctor, R::Detective, R::Vigilante, R::Lookout,
                                  R::Lover,  R::Civilian,  R::Civilian,  R::Civilian};

// What the living holders choose, so that the night has an outcome for a dead role to spoil.
// The lookout chooses nobody: his finding would draw from the random source.
const Picks kPicks = {{N::mafiaScreen, 9},     {N::disablerScreen, 3},
                      {N::framerScreen, 10},   {N::serialKillerScreen, 10},
                      {N::doctorScreen, 9},    {N::detectiveChoseScreen, 10},
                      {N::vigilanteScreen, 9}, {N::loverScreen, 11}};

// A living holder takes as long over his turn as a call nobody answers may last.
constexpr int kTurnTicks = 6 * 60;

struct NightKind : NamedCase {
    RoundScripts state;
    std::vector<RoundScripts> loop;
    bool callsEveryRole;
};

const NightKind kNights[] = {
    {{"Classic"}, RoundScripts::NightState, kClassic, false},
    {{"Modern"}, RoundScripts::NightState, kModern, false},
    {{"Randomizer"}, RoundScripts::NightRandomizerState, content::RandomizerLoop(), true},
};

struct Death : NamedCase {
    Ids dead;
    // The lines the classic and modern nights leave out of this night with the setting off.
    std::vector<std::string> silentWhenShown;
};

const Death kDeaths[] = {
    {{"Nobody"}, {}, {}},
    // The disabler and the framer are Mafia members: the Mafia is still woken.
    {{"Mafia"}, {0}, {}},
    {{"Disabler"}, {1}, {"acDisablerOpenEyes"}},
    {{"Framer"}, {2}, {"acFramerOpenEyes"}},
    {{"SerialKiller"}, {3}, {"acSerialKillerOpenEyes"}},
    {{"Doctor"}, {4}, {"acDoctorOpenEyes"}},
    {{"Detective"}, {5}, {"acDetectiveOpenEyes"}},
    {{"Vigilante"}, {6}, {"acVigilanteOpenEyes"}},
    {{"Lookout"}, {7}, {"acLookoutOpenEyes"}},
    {{"Lover"}, {8}, {"acLoverOpenEyes"}},
    {{"WholeMafia"}, {0, 1, 2}, {"acMafiaOpenEyes", "acDisablerOpenEyes", "acFramerOpenEyes"}},
    {{"Civilian"}, {9}, {}},
};

// What a night leaves behind for the morning and the nights after.
struct Outcome {
    std::vector<int32_t> deathList;
    int32_t saved, blocked, framed;
    std::vector<std::vector<int32_t>> visitors;
    std::vector<int32_t> reported;
    std::vector<bool> love;
    bool vigilanteHasShot;
    bool operator==(const Outcome&) const = default;
};

bool IsWakeLine(const std::string& clip) {
    return clip.size() > 8 && clip.ends_with("OpenEyes") && clip != "acEverybodyOpen";
}

class SecretNightTest : public NightFixture, public ::testing::WithParamInterface<NightKind> {
protected:
    void SetUp() override {
        GameFixture::Begin(kTable);
        t.audio.onEvent = [this](const std::string& line) {
            if (line.starts_with("play: ")) heard_.push_back({line.substr(6), Now()});
        };
    }

    Ticks Now() { return t.gameData().clock.now(); }

    N& night() {
        GameManager& gm = t.gameManager();
        N* n =
            gm.nightScript.get() != nullptr ? gm.nightScript.get() : gm.nightScriptRandomizer.get();
        Need(n != nullptr, "no night is live");
        return *n;
    }

    // Plays a night of round `round` with the `dead` dead, the roles of the dead kept secret
    // or not, to its morning. The game data is set as a first night leaves it, so nights
    // played one after another in the test start alike.
    void Play(const Ids& dead, bool secret, int32_t round,
              const std::function<void(N&)>& eachTick = {}) {
        GameManager& gm = t.gameManager();
        gm.StandStill();
        if (played_) gm.DestroyStateScript(GetParam().state);
        played_ = true;
        GameData& d = t.gameData();
        for (std::size_t i = 0; i < d.players.size(); ++i) {
            d.players[i].alive = std::find(dead.begin(), dead.end(), i) == dead.end();
            d.players[i].love = false;
        }
        d.showFullRolesAtDeath = !secret;
        d.roundNumber = round;
        d.vigilanteHasShot = false;
        d.doctorLastSaveId = -1;
        d.disablerLastDisabledId = -1;
        d.lastKilled = -1;
        d.deathReport = {};
        heard_.clear();
        Enter(GetParam().state, GetParam().loop, 0);
        Need(night().started, "the night did not start");
        int shownFor = 0;
        for (int tick = 0; tick < 300 * 60; ++tick) {
            N& n = night();
            if (n.roleOn == N::morningScreen && !n.runFirstFrame) return;
            if (eachTick) eachTick(n);
            if (t.ui().panels().chooseBottomButton->IsShown()) {
                // A finding is read at once; the turn took its time before it.
                const bool finding = NightStepOf(n.roleOn).kind == NightStep::Kind::Result;
                if (finding || ++shownFor >= kTurnTicks) {
                    Choose(n.roleOn);
                    shownFor = 0;
                    continue;
                }
            }
            t.app.Tick();
        }
        Need(false, "the night did not reach its morning");
    }

    // The holder picks his player where the list offers him (the dead are left off it).
    void Choose(N::nightScreen screen) {
        const auto pick = kPicks.find(screen);
        if (pick != kPicks.end() && t.ui().panels().chooseVoteDropdown->IsShown()) {
            const Ids offered = Offered();
            if (std::find(offered.begin(), offered.end(), pick->second) != offered.end())
                PickPlayer(pick->second);
        }
        Press();
    }

    // What the table hears until everybody wakes (the morning's news is the night's outcome,
    // not a role's): each line, and between two lines the wait, as its exact length or, after
    // a call, as a turn when it lasts as long as a call nobody answers may.
    Sound Heard() const {
        Sound sound;
        for (std::size_t i = 0; i < heard_.size(); ++i) {
            sound.push_back(heard_[i].clip);
            if (heard_[i].clip == "acEverybodyOpen") break;
            if (i + 1 == heard_.size()) break;
            const Ticks gap = heard_[i + 1].at - heard_[i].at;
            const bool turn = IsWakeLine(heard_[i].clip) &&
                              gap >= WaitTicks(content::kShortestAbsence) &&
                              gap <= WaitTicks(content::kLongestAbsence) + 1;
            sound.push_back(turn ? "a turn" : "wait " + std::to_string(gap));
        }
        return sound;
    }

    // The wait that followed the first hearing of `clip`, in ticks; -1 if nothing followed.
    Ticks WaitAfter(const std::string& clip) const {
        for (std::size_t i = 0; i + 1 < heard_.size(); ++i) {
            if (heard_[i].clip == clip) return heard_[i + 1].at - heard_[i].at;
        }
        return -1;
    }

    Outcome Left() {
        N& n = night();
        const GameData& d = t.gameData();
        Outcome o{n.deathList, n.doctorSavingID,   n.disablerID, n.framedID,
                  n.visitors,  d.deathReport.dead, {},           d.vigilanteHasShot};
        for (const PlayerClass& p : d.players) o.love.push_back(p.love);
        return o;
    }

    struct Line {
        std::string clip;
        Ticks at;
    };
    std::vector<Line> heard_;
    bool played_ = false;
};

// A night without those of the lines of `silent` it has (the lover is called on the first
// night only): each call goes with its turn, its close-eyes line and the wait after it.
Sound Without(Sound sound, const std::vector<std::string>& silent) {
    for (const std::string& clip : silent) {
        const auto at = std::find(sound.begin(), sound.end(), clip);
        if (at == sound.end()) continue;
        if (sound.end() - at < 4) return {"nothing after " + clip};
        sound.erase(at, at + 4);
    }
    return sound;
}

TEST_P(SecretNightTest, SecretNightSoundsAlikeWhoeverDiedAndTheShownOneAsBefore) {
    for (const int32_t round : {0, 1}) {
        Play({}, false, round);
        const Sound everyoneAlive = Heard();
        ASSERT_EQ(std::count(everyoneAlive.begin(), everyoneAlive.end(), "a turn"),
                  round == 0 ? 9 : 8)
            << "every role's call is a turn of its length";
        for (const Death& death : kDeaths) {
            SCOPED_TRACE(std::string(death.name) + " dead, round " + std::to_string(round));
            Play(death.dead, true, round);
            const Sound secret = Heard();
            const Outcome secretOutcome = Left();
            Play(death.dead, false, round);
            const Sound shown = Heard();
            EXPECT_EQ(secret, everyoneAlive);
            EXPECT_EQ(shown, GetParam().callsEveryRole
                                 ? everyoneAlive
                                 : Without(everyoneAlive, death.silentWhenShown));
            // A call nobody answers kills, saves, blocks, frames and finds nothing.
            EXPECT_EQ(secretOutcome, Left());
        }
    }
}

// The setting hides who died, not the set-up: a role nobody was dealt is not called.
TEST_P(SecretNightTest, RoleNobodyWasDealtStaysOutOfTheSecretNight) {
    Play({}, false, 0);
    const Sound everyoneAlive = Heard();
    t.gameData().players[4].role = R::Civilian;
    Play({}, true, 0);
    EXPECT_EQ(Heard(), GetParam().callsEveryRole ? everyoneAlive
                                                 : Without(everyoneAlive, {"acDoctorOpenEyes"}));
}

// The dead doctor's call shows nobody awake, offers nothing to press, and lasts the wait the
// game's random source draws, the night's first draw of a length.
TEST_P(SecretNightTest, DeadRolesCallWaitsItsDrawnLengthOnTheQuietScreen) {
    t.random.floats = {7.25f};
    std::vector<View> quiet;
    Play({4}, true, 0, [&](N& n) {
        if (n.roleOn == N::doctorScreen && n.runFirstFrame && !n.countdownShowRoleScreen) {
            quiet.push_back(Shown());
        }
    });
    ASSERT_FALSE(quiet.empty()) << "the doctor's call showed no quiet screen";
    for (const View& v : quiet) {
        EXPECT_EQ(v.text, "Nobody should have their eyes open.");
        EXPECT_EQ(v.button, "-");
        EXPECT_FALSE(v.list);
    }
    EXPECT_EQ(WaitAfter(GetParam().callsEveryRole ? "acIfDoctorOpenEyes" : "acDoctorOpenEyes"),
              WaitTicks(7.25));
}

INSTANTIATE_TEST_SUITE_P(Nights, SecretNightTest, ::testing::ValuesIn(kNights), CaseName());

}  // namespace
}  // namespace mafia::test::secret_night
