#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "NamedCase.h"
#include "content/ClipSlots.h"
#include "content/GameLoops.h"
#include "content/NarrationClips.h"
#include "content/RoundScripts.h"
#include "content/Waits.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"

namespace mafia::test {
namespace {

// ---------------------------------------------------------------------------------------------
// The slot of each recorded line.

struct NamedClip {
    const char* name;
    ClipId clip;
};
const NamedClip kEveryClip[] = {
#define MAFIA_NAMED_CLIP(field) {#field, ClipId::field},
    MAFIA_NARRATION_CLIPS(MAFIA_NAMED_CLIP)
#undef MAFIA_NAMED_CLIP
};

TEST(ClipSlotsTest, EveryClipHasExactlyOneRowWithRoomToPlay) {
    const auto slots = content::ClipSlots();
    for (const NamedClip& c : kEveryClip) {
        SCOPED_TRACE(c.name);
        const auto rows =
            std::count_if(slots.begin(), slots.end(),
                          [&](const content::ClipSlot& s) { return s.clip == c.clip; });
        EXPECT_EQ(rows, 1);
        const content::ClipSlot* slot = content::FindClipSlot(c.clip);
        ASSERT_NE(slot, nullptr);
        EXPECT_GT(slot->seconds, 0.0f);
        EXPECT_FALSE(slot->why.empty());
    }
    EXPECT_EQ(slots.size(), std::size(kEveryClip));
}

struct TimedLine {
    ClipId clip;
    float wait;   // until the game starts the next line over it
    float quiet;  // kept free of speech before that line
};

// The lines after which the game starts another on its own, and the quiet each must leave; the
// randomizer's calls are read from the role table, so a new role's call cannot be missed.
std::vector<TimedLine> TimedLines() {
    using namespace content;
    std::vector<TimedLine> lines = {
        {ClipId::acTurningNightTime, kFirstWait, 1.5f},
        {ClipId::acCloseEyes, kBetweenRoles, 2.0f},
        {ClipId::acEverybodyOpen, kBeforeMorning, 0.4f},
    };
    for (const RoleInfo& role : Roles()) {
        if (!role.wakeIfPresentClip) continue;
        lines.push_back({*role.wakeIfPresentClip, kShortestAbsence, 0.5f});
    }
    return lines;
}

TEST(ClipSlotsTest, ALineTheGameTimesLastsItsWaitLessTheQuietAndEveryOtherHasThePressCap) {
    const std::vector<TimedLine> timed = TimedLines();
    for (const NamedClip& c : kEveryClip) {
        SCOPED_TRACE(c.name);
        const auto line = std::find_if(timed.begin(), timed.end(),
                                       [&](const TimedLine& l) { return l.clip == c.clip; });
        const float expected =
            line == timed.end() ? content::kPressedLineCap : line->wait - line->quiet;
        ASSERT_NE(content::FindClipSlot(c.clip), nullptr);
        EXPECT_FLOAT_EQ(content::FindClipSlot(c.clip)->seconds, expected);
    }
}

// A line the game started, and whether a press came between it and the line before.
struct Heard {
    std::string clip;
    double at;
    bool afterPress;
};

// Whole games played through by a table that presses every game button the moment it shows
// (each choice left on the entry it opened with) and lets every timer run out: whatever the
// game then starts with nobody pressing shows how long the line before it may last.
class ClipTimingTest : public GameFixture {
protected:
    // Enough for a day that ends in a vote or a trial and a night after one.
    static constexpr int32_t kRounds = 3;

    void Play(const std::vector<Role>& roles, RoundScripts night,
              const std::vector<RoundScripts>& loop) {
        Begin(roles);
        GameData& d = t.gameData();
        d.DisscussionTime = 60.0f;
        // The hosts may give the town hall no time at all; then its line is cut by the trial's.
        d.TownHallTime = 60.0f;
        t.audio.onEvent = [&](const std::string& line) {
            const std::string prefix = "play: ";
            if (line.rfind(prefix, 0) != 0) return;
            heard.push_back({line.substr(prefix.size()), clock, pressedSinceLine});
            pressedSinceLine = false;
        };
        Enter(night, loop, 0);
        GameManager& gm = t.gameManager();
        constexpr int kTwentyMinutes = 20 * 60 * 60;
        for (int frame = 0; frame < kTwentyMinutes; ++frame) {
            if (gm.currentState == RoundScripts::WinScreenState || d.roundNumber >= kRounds) break;
            for (const char* button :
                 {"chooseBottomButton", "deathBottomButton", "trialBottomButton"}) {
                if (Press(button)) break;
            }
            clock += kFrame;
            t.app.Tick();
        }
    }

    // Presses `name` if it is shown; lines the press starts count as after a press.
    bool Press(const std::string& name) {
        const bool before = pressedSinceLine;
        pressedSinceLine = true;
        const bool pressed = t.app.Click(name).ok();
        if (!pressed) pressedSinceLine = before;
        return pressed;
    }

    // Each line that was followed by another with no press between, and the time it had.
    std::map<std::string, double> ShortestTimedGaps() const {
        std::map<std::string, double> gaps;
        for (std::size_t i = 1; i < heard.size(); ++i) {
            if (heard[i].afterPress) continue;
            const double gap = heard[i].at - heard[i - 1].at;
            auto [it, added] = gaps.emplace(heard[i - 1].clip, gap);
            if (!added) it->second = std::min(it->second, gap);
        }
        return gaps;
    }

    std::vector<Heard> heard;
    double clock = 0.0;
    bool pressedSinceLine = false;
};

struct TimingCase : NamedCase {
    std::vector<Role> roles;
    RoundScripts night;
    std::vector<RoundScripts> loop;
    // Lines the game must have timed, so that the run cannot pass by timing nothing.
    std::vector<std::string> mustBeTimed;
};

const TimingCase kTimingCases[] = {
    {{"ClassicWithEveryNightRole"},
     {Role::Mafia, Role::Disabler, Role::Framer, Role::SerialKiller, Role::Doctor, Role::Detective,
      Role::Vigilante, Role::Lookout, Role::Lover, Role::Civilian, Role::Civilian},
     RoundScripts::NightState,
     kClassic,
     {"acTurningNightTime", "acCloseEyes", "acEverybodyOpen", "acDiscussionStart"}},
    {{"RandomizerWithMostRolesAbsent"},
     {Role::Mafia, Role::Doctor, Role::Civilian, Role::Civilian, Role::Civilian},
     RoundScripts::NightRandomizerState,
     content::RandomizerLoop(),
     {"acTurningNightTime", "acCloseEyes", "acEverybodyOpen", "acIfDisablerOpenEyes",
      "acIfLoverOpenEyes", "acDiscussionStart", "acTownHallStarting"}},
};

class ClipTimingCaseTest : public ClipTimingTest,
                           public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ClipTimingCaseTest, NoLineIsCutOffByTheNextBeforeItsSlotIsOver) {
    const TimingCase& c = GetParam();
    // The randomizer's unscripted draws are the low end: every absent role waits the shortest.
    Play(c.roles, c.night, c.loop);
    ASSERT_EQ(t.gameData().roundNumber, kRounds) << "the table stopped playing before the end";
    std::map<std::string, ClipId> ids;
    for (const NamedClip& n : kEveryClip) ids.emplace(n.name, n.clip);

    const std::map<std::string, double> gaps = ShortestTimedGaps();
    for (const std::string& clip : c.mustBeTimed) EXPECT_TRUE(gaps.count(clip)) << clip;
    for (const auto& [clip, gap] : gaps) {
        const content::ClipSlot* slot = content::FindClipSlot(ids.at(clip));
        ASSERT_NE(slot, nullptr) << clip;
        EXPECT_LT(slot->seconds, gap) << clip << " has " << slot->seconds << " s but the next line"
                                      << " starts " << gap << " s after it";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ClipTimingCaseTest, ::testing::ValuesIn(kTimingCases), CaseName());

}  // namespace
}  // namespace mafia::test
