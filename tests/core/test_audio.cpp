/*
 * Checks the audio manager and the background cross-fade by driving them directly and reading back
 * what they recorded. The audio fixture builds a manager over a recording output, in-memory
 * settings and a log, so a test calls the manager and then compares the played names, mixer
 * levels, stored values or log lines. Tables of clips, slider positions and roles feed those
 * tests. The fade tests need no fixture: they request a background, step the lerper one update at
 * a time and compare the alphas with a fixed curve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Frame.h"
#include "NamedCase.h"
#include "model/GameData.h"
#include "platform/MemoryServices.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

using test::kFrame;

class AudioTest : public ::testing::Test {
protected:
    RecordingAudio audio;
    MemorySettings settings;
    MemoryLog log;
    // Built from the three members above, so it has to stay declared after them: members are
    // initialised in declaration order.
    AudioManager am{audio, settings, log};
};

// ---------------------------------------------------------------------------------------------
// The clips.

struct ClipField {
    // A pointer to member, so the table needs no manager; each test applies it to its own with
    // am.*(f.field).
    AudioClip AudioManager::*field;
    const char* name;
};
// The stringized field name is what the front end looks the file up by.
#define CLIP(f)              \
    ClipField {              \
        &AudioManager::f, #f \
    }
const ClipField kClipFields[] = {
    CLIP(acNobodyDied),
    CLIP(acSomebodyKilled),
    CLIP(acTrialCivilian),
    CLIP(acTrialMafia),
    CLIP(acTrialNobody),
    CLIP(acTrialLover),
    CLIP(acTrialSk),
    CLIP(acTrialJester),
    CLIP(acSomeoneElseDied),
    CLIP(acSheriffShot),
    CLIP(acFoundGuilty),
    CLIP(acTrialStart),
    CLIP(acTrialFromTownHall),
    CLIP(acSentencedGuilty),
    CLIP(acSentencedInnocent),
    CLIP(acTrialDefense),
    CLIP(acTrialDefenseOver),
    CLIP(acTownHallStarting),
    CLIP(acDiscussionStart),
    CLIP(acTurningNightTime),
    CLIP(acCloseEyes),
    CLIP(acDoctorOpenEyes),
    CLIP(acMafiaOpenEyes),
    CLIP(acDetectiveOpenEyes),
    CLIP(acLookoutOpenEyes),
    CLIP(acVigilanteOpenEyes),
    CLIP(acFramerOpenEyes),
    CLIP(acDisablerOpenEyes),
    CLIP(acSerialKillerOpenEyes),
    CLIP(acLoverOpenEyes),
    CLIP(acEverybodyOpen),
    CLIP(acIfDoctorOpenEyes),
    CLIP(acIfMafiaOpenEyes),
    CLIP(acIfDetectiveOpenEyes),
    CLIP(acIfLookoutOpenEyes),
    CLIP(acIfVigilanteOpenEyes),
    CLIP(acIfFramerOpenEyes),
    CLIP(acIfDisablerOpenEyes),
    CLIP(acIfSerialKillerOpenEyes),
    CLIP(acIfLoverOpenEyes),
    CLIP(acWinMafia),
    CLIP(acWinCivilians),
    CLIP(acWinJester),
    CLIP(acWinNobody),
    CLIP(acWinLovers),
    CLIP(acWinSerialKiller),
};
#undef CLIP

TEST_F(AudioTest, EveryClipIsListedOnceUnderItsFieldName) {
    // These are pointers to the manager's own clips, which lets the count below compare addresses
    // rather than names.
    const std::vector<const AudioClip*> all = am.AllClips();
    ASSERT_EQ(all.size(), 46u);
    ASSERT_EQ(std::size(kClipFields), 46u);

    // The set drops duplicates, so 46 clips yield 46 names only if no two are equal.
    std::set<std::string> names;
    for (const AudioClip* clip : all) names.insert(clip->name);
    EXPECT_EQ(names.size(), 46u) << "two clips share a name";

    for (const ClipField& f : kClipFields) {
        const AudioClip& clip = am.*(f.field);
        EXPECT_EQ(clip.name, f.name);
        // Matching by address means a copy of the clip in the list would count 0 and a clip listed
        // twice would count 2.
        EXPECT_EQ(std::count(all.begin(), all.end(), &clip), 1) << f.name;
    }
}

TEST_F(AudioTest, PlayingAClipHandsItsNameToTheOutput) {
    am.PlayAudioClip(am.acWinJester);
    am.PlayAudioClip(am.acCloseEyes);
    // A clip that is not one of the manager's fields still plays, so the name comes from the
    // argument itself.
    am.PlayAudioClip(AudioClip{"renamed"});
    EXPECT_EQ(audio.played, (std::vector<std::string>{"acWinJester", "acCloseEyes", "renamed"}));

    am.StartMusic();
    EXPECT_TRUE(audio.musicOn);
    am.StopMusic();
    EXPECT_FALSE(audio.musicOn);
}

// ---------------------------------------------------------------------------------------------
// The two volume sliders.

struct Channel : test::NamedCase {
    // The setter under test, held as a member pointer so that one test body serves both sliders.
    void (AudioManager::*set)(float);
    const char* parameter;
    const char* other;
    const char* logPrefix;
};
struct Position {
    float slider;
    float decibels;
    // The slider value as text in the log line, without trailing zeros: 1.0f is logged as "1".
    const char* logged;
};
void PrintTo(const Position& p, std::ostream* os) {
    *os << p.slider;
}

const Channel kChannels[] = {
    {"Voices", &AudioManager::SetVoiceLevel, "VolVoices", "VolMusic", "Set voices to: "},
    {"Music", &AudioManager::SetMusicLevel, "VolMusic", "VolVoices", "Set music to: "},
};
// The decibels follow 20 * log10(slider): for 0.5 that is 20 * -0.30103 = -6.0206. Zero has no
// finite logarithm, so it maps to the fixed silence level.
const Position kPositions[] = {
    {1.0f, 0.0f, "1"},
    {0.75f, -2.4988f, "0.75"},
    {0.5f, -6.0206f, "0.5"},
    {0.0f, AudioManager::kSilence, "0"},
};

// Combine pairs each channel with each position, so two channels and four positions make eight
// tests.
class LevelTest : public AudioTest,
                  public ::testing::WithParamInterface<std::tuple<Channel, Position>> {};

TEST_P(LevelTest, SetsTheMixerStoresThePositionAndLogsIt) {
    const auto& [channel, position] = GetParam();
    (am.*(channel.set))(position.slider);

    // This must come before the lookup below: operator[] would insert 0.0f for a missing level,
    // which is just what the full slider expects.
    ASSERT_EQ(audio.levels.count(channel.parameter), 1u);
    const float level = audio.levels[channel.parameter];
    EXPECT_TRUE(std::isfinite(level)) << level;
    EXPECT_NEAR(level, position.decibels, 1e-3f);
    EXPECT_EQ(audio.levels.count(channel.other), 0u) << "the other channel moved";
    // Comparing the whole map shows that the slider position is what gets stored, not the
    // decibels, and that nothing else is written.
    EXPECT_EQ(settings.values,
              (std::map<std::string, float>{{channel.parameter, position.slider}}));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{channel.logPrefix + std::string(position.logged)});
}

INSTANTIATE_TEST_SUITE_P(Sliders, LevelTest,
                         ::testing::Combine(::testing::ValuesIn(kChannels),
                                            ::testing::ValuesIn(kPositions)),
                         [](const auto& info) {
                             const Position& p = std::get<1>(info.param);
                             // Test names may not hold a decimal point, so the position is written
                             // as a whole percentage: 0.75 on the first channel gives VoicesAt75.
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(static_cast<int>(p.slider * 100.0f));
                         });

TEST(SilenceTest, LowestPositionIsAFiniteSilence) {
    EXPECT_EQ(AudioManager::kSilence, -80.0f);
    // Zero and negative input have no finite logarithm, while 1e-9 has one, about -180 dB, so the
    // floor must hold for small positive positions too.
    for (float slider : {0.0f, -0.0f, -1.0f, 1e-9f}) {
        const float level = AudioManager::LevelFor(slider);
        EXPECT_TRUE(std::isfinite(level)) << slider;
        EXPECT_EQ(level, AudioManager::kSilence) << slider;
    }
}

TEST_F(AudioTest, StoredLevelsApplyAtStartAndDefaultToThreeQuarters) {
    // The settings are still empty here, so both levels come from the default of 0.75, or -2.4988
    // dB.
    am.ApplyStoredLevels();
    EXPECT_NEAR(audio.levels["VolVoices"], -2.4988f, 1e-3f);
    EXPECT_NEAR(audio.levels["VolMusic"], -2.4988f, 1e-3f);

    // A stored 0 must count as a real setting: music goes silent instead of falling back to the
    // default.
    settings.values = {{"VolVoices", 0.5f}, {"VolMusic", 0.0f}};
    am.ApplyStoredLevels();
    EXPECT_NEAR(audio.levels["VolVoices"], -6.0206f, 1e-3f);
    EXPECT_EQ(audio.levels["VolMusic"], AudioManager::kSilence);
}

// ---------------------------------------------------------------------------------------------
// The line for a dead player's role.

struct DeathLine {
    Role role;
    const char* clip;  // empty: nothing is played
};
void PrintTo(const DeathLine& c, std::ostream* os) {
    *os << static_cast<int>(c.role);
}

const DeathLine kDeathLines[] = {
    {Role::Civilian, "acTrialCivilian"},
    {Role::Doctor, "acTrialCivilian"},
    {Role::Detective, "acTrialCivilian"},
    {Role::Sheriff, "acTrialCivilian"},
    {Role::Mayor, "acTrialCivilian"},
    {Role::Lookout, "acTrialCivilian"},
    {Role::Vigilante, "acTrialCivilian"},
    {Role::Mafia, "acTrialMafia"},
    {Role::Godfather, "acTrialMafia"},
    {Role::Disabler, "acTrialMafia"},
    {Role::Framer, "acTrialMafia"},
    {Role::Jester, "acTrialJester"},
    {Role::Lover, "acTrialLover"},
    {Role::SerialKiller, "acTrialSk"},
    {Role::None, ""},
};

class DeathLineTest : public AudioTest, public ::testing::WithParamInterface<DeathLine> {};

TEST_P(DeathLineTest, PlaysTheLineOfThatPlayersRole) {
    const DeathLine& c = GetParam();
    ScriptedRandom random;
    GameData data{random};
    data.InitPlayers(3);
    // The others hold a role with another line, so reading the wrong player shows.
    const Role other = c.role == Role::SerialKiller ? Role::Civilian : Role::SerialKiller;
    // Fill every seat first and then set seat 2; in the other order this loop would overwrite the
    // role under test.
    for (auto& p : data.players) p.role = other;
    data.players[2].role = c.role;
    // The manager is given only the address of a local, so data has to stay alive through the call
    // below.
    am.gameData = &data;

    am.playerDeathLine(2);
    const std::vector<std::string> expected =
        *c.clip ? std::vector<std::string>{c.clip} : std::vector<std::string>{};
    // The full list is compared, so a second line played after the right one also fails.
    EXPECT_EQ(audio.played, expected);
}

INSTANTIATE_TEST_SUITE_P(Roles, DeathLineTest, ::testing::ValuesIn(kDeathLines));

// ---------------------------------------------------------------------------------------------
// The background cross-fade.

using BG = GradientLerper::BackgroundType;

// The order here, red, day, trial, night, morning, is the order of every expected alpha list
// below.
std::vector<float> Alphas(GradientLerper& g) {
    std::vector<float> a;
    for (BG b : {GradientLerper::red, GradientLerper::day, GradientLerper::trial,
                 GradientLerper::night, GradientLerper::morning}) {
        a.push_back(g.Background(b)->color.a);
    }
    return a;
}

int PartlyOrFullyShown(GradientLerper& g) {
    const std::vector<float> a = Alphas(g);
    return static_cast<int>(std::count_if(a.begin(), a.end(), [](float x) { return x > 0.0f; }));
}

// Frames until the fade is over; the number of frames it took, or -1 after 100.
int FinishFade(GradientLerper& g) {
    // The update comes before the check, so the result counts from this call and is at least 1;
    // the limit keeps a fade that never ends from hanging the run.
    for (int frames = 1; frames <= 100; ++frames) {
        g.Update();
        if (!g.lerpGradient) return frames;
    }
    return -1;
}

// The incoming alpha after each of the first ten frames at the default speed.
const float kFadeIn[] = {0.3f,      0.51f,      0.657f,      0.7599f,      0.83193f,
                         0.882351f, 0.9176457f, 0.94235199f, 0.959646393f, 0.9717524751f};

TEST(GradientLerperTest, OpensOnRedAlone) {
    GradientLerper g;
    EXPECT_EQ(Alphas(g), (std::vector<float>{1, 0, 0, 0, 0}));
    EXPECT_FALSE(g.lerpGradient);
    g.Update();
    EXPECT_EQ(Alphas(g), (std::vector<float>{1, 0, 0, 0, 0}));
}

TEST(GradientLerperTest, NightThenMorningCompletesOnTheEleventhFrame) {
    GradientLerper g;
    g.updateGradient(GradientLerper::night);
    // Each frame leaves 0.7 of the gap. After ten frames 0.7^10, about 0.028, is still fading;
    // after eleven, about 0.020, the fade ends.
    ASSERT_EQ(FinishFade(g), 11);
    // The exact 0 and 1 show that the last frame snaps to the end values, since the curve alone
    // would stop near 0.98.
    ASSERT_EQ(Alphas(g), (std::vector<float>{0, 0, 0, 1, 0}));

    g.updateGradient(GradientLerper::morning);
    EXPECT_EQ(g.currentBackground, GradientLerper::night);
    EXPECT_EQ(g.nextBackground, GradientLerper::morning);
    for (int frame = 0; frame < 10; ++frame) {
        g.Update();
        ASSERT_TRUE(g.lerpGradient) << "done after frame " << frame + 1;
        // The curve is 1 - 0.7^n: the second frame gives 0.3 + 0.3 * 0.7 = 0.51. The leaving alpha
        // mirrors it, so the two add up to 1.
        EXPECT_NEAR(g.morningBackground.color.a, kFadeIn[frame], 1e-5f) << frame + 1;
        EXPECT_NEAR(g.nightBackground.color.a, 1.0f - kFadeIn[frame], 1e-5f) << frame + 1;
    }
    g.Update();
    EXPECT_FALSE(g.lerpGradient);
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 0, 0, 0, 1}));
}

TEST(GradientLerperTest, RequestForTheShownOrIncomingTypeChangesNothing) {
    GradientLerper g;
    g.updateGradient(GradientLerper::day);
    for (int i = 0; i < 3; ++i) g.Update();
    const std::vector<float> midway = Alphas(g);

    g.updateGradient(GradientLerper::day);
    // A value outside the five backgrounds is ignored and leaves the running fade as it was.
    g.updateGradient(static_cast<BG>(9));
    EXPECT_EQ(Alphas(g), midway);
    EXPECT_EQ(g.currentBackground, GradientLerper::red);
    g.Update();
    EXPECT_NEAR(g.dayBackground.color.a, kFadeIn[3], 1e-5f) << "the fade restarted";
    // Four frames have already run, three before the repeated request and one after, and 4 + 7
    // makes the usual eleven.
    EXPECT_EQ(FinishFade(g), 7);

    // Day is now fully shown, so asking for it again must not start a fade.
    g.updateGradient(GradientLerper::day);
    EXPECT_FALSE(g.lerpGradient);
    g.Update();
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 1, 0, 0, 0}));
}

TEST(GradientLerperTest, FullSpeedCompletesInOneFrame) {
    GradientLerper g;
    // At speed 1 a single frame closes the whole gap.
    g.lerpSpeed = 1.0f;
    g.updateGradient(GradientLerper::trial);
    g.Update();
    EXPECT_FALSE(g.lerpGradient);
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 0, 1, 0, 0}));
}

TEST(GradientLerperTest, RequestDuringAFadeStartsFromTheIncomingOne) {
    GradientLerper g;
    g.updateGradient(GradientLerper::night);
    for (int i = 0; i < 3; ++i) g.Update();
    ASSERT_NEAR(g.nightBackground.color.a, 0.657f, 1e-5f);
    ASSERT_GT(g.redBackground.color.a, 0.0f);

    g.updateGradient(GradientLerper::morning);
    EXPECT_EQ(g.currentBackground, GradientLerper::night);
    // Only two backgrounds take part in a fade, so red, still at 0.343, has to be cleared at once
    // or nothing would fade it out later.
    EXPECT_EQ(g.redBackground.color.a, 0.0f) << "the leaving red was left on show";
    EXPECT_NEAR(g.nightBackground.color.a, 0.657f, 1e-5f);

    g.Update();
    // Night fades from the alpha it had reached rather than from 1: 0.657 * 0.7 = 0.4599.
    EXPECT_NEAR(g.nightBackground.color.a, 0.657f * 0.7f, 1e-5f);
    EXPECT_NEAR(g.morningBackground.color.a, 0.3f, 1e-5f);
    while (g.lerpGradient) {
        ASSERT_LE(PartlyOrFullyShown(g), 2);
        g.Update();
    }
    EXPECT_EQ(Alphas(g), (std::vector<float>{0, 0, 0, 0, 1}));
}

// A tick closes a fixed share; there is no frame length for it to depend on.
TEST(GradientLerper, EachTickClosesTheSameShare) {
    GradientLerper g;
    g.updateGradient(GradientLerper::trial);
    g.Update();
    EXPECT_NEAR(g.trialBackground.color.a, 0.3f, 1e-6f);
    EXPECT_NEAR(g.redBackground.color.a, 0.7f, 1e-6f);
    // One frame has already run, so ten more complete the eleven.
    EXPECT_EQ(FinishFade(g), 10);
}

}  // namespace
}  // namespace mafia
