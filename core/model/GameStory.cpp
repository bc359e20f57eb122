/*
 * Records a game as a list of chapters, each holding its facts in the order they came. A recording
 * method asks Night, Day or Current for the chapter its fact belongs to, which opens one when
 * needed, and appends to it. Deaths also set the fate of the seats they name. Dealt has to run
 * first, since it builds the cast that fates are written to and wipes whatever was told before.
 */
#include "model/GameStory.h"

#include "model/RoleTable.h"

namespace mafia {

void GameStory::Dealt(const std::vector<PlayerClass>& players) {
    cast.clear();
    chapters.clear();
    winner.reset();
    for (const PlayerClass& p : players) {
        const RoleInfo* row = FindRole(p.role);
        // The check for an empty name matters: without it, a role with no name would match a
        // player with no job and count as public.
        const bool publicRole = row != nullptr && *row->name != '\0' && p.job == row->name;
        cast.push_back({p.name, p.role, p.job, publicRole, std::nullopt});
    }
}

// Numbers the night by counting the night chapters so far, so night 1, day 1, night 2 is followed
// by night 3. It opens a chapter even if the last one is already a night.
void GameStory::NightFell() {
    int32_t nights = 0;
    for (const StoryChapter& c : chapters) nights += c.night ? 1 : 0;
    chapters.push_back({true, nights + 1, {}});
}

// The reference points into the chapters vector and holds only until another chapter is added.
StoryChapter& GameStory::Night() {
    if (chapters.empty() || !chapters.back().night) NightFell();
    return chapters.back();
}

StoryChapter& GameStory::Day() {
    if (chapters.empty()) chapters.push_back({false, 1, {}});
    // The day takes the number of the night it follows; a day already open is reused.
    if (chapters.back().night) chapters.push_back({false, chapters.back().number, {}});
    return chapters.back();
}

// Stays in whichever chapter is open, for a fact that can fall by night or by day.
StoryChapter& GameStory::Current() {
    return chapters.empty() ? Day() : chapters.back();
}

void GameStory::Fate(int32_t player, DeathCause cause, bool brokenHeart) {
    // An id of -1 or one beyond the cast is passed over.
    if (player < 0 || static_cast<std::size_t>(player) >= cast.size()) return;
    StoryPlayer& p = cast[static_cast<std::size_t>(player)];
    // The chapter index is that of the last chapter, so callers must have opened one first; with
    // none, the subtraction would wrap around.
    if (!p.fate) p.fate = StoryFate{chapters.size() - 1, cause, brokenHeart};
}

void GameStory::MafiaChose(int32_t killer, int32_t target) {
    Night().facts.push_back(story::MafiaChose{killer, target});
}

void GameStory::Blocked(int32_t disabler, int32_t target) {
    Night().facts.push_back(story::Blocked{disabler, target});
}

void GameStory::Framed(int32_t framer, int32_t target) {
    Night().facts.push_back(story::Framed{framer, target});
}

void GameStory::SerialKillerChose(int32_t killer, int32_t target) {
    Night().facts.push_back(story::SerialKillerChose{killer, target});
}

void GameStory::DoctorChose(int32_t doctor, int32_t target) {
    Night().facts.push_back(story::DoctorChose{doctor, target});
}

void GameStory::Investigated(int32_t detective, int32_t target, const std::string& reading,
                             bool framed) {
    Night().facts.push_back(story::Investigated{detective, target, reading, framed});
}

void GameStory::VigilanteWatched(int32_t vigilante, int32_t target,
                                 const std::vector<int32_t>& shot) {
    Night().facts.push_back(story::VigilanteWatched{vigilante, target, shot});
}

void GameStory::LookoutWatched(int32_t lookout, int32_t target, const std::vector<int32_t>& seen) {
    Night().facts.push_back(story::LookoutWatched{lookout, target, seen});
}

void GameStory::FellInLove(const std::vector<int32_t>& lovers, int32_t beloved) {
    Night().facts.push_back(story::FellInLove{lovers, beloved});
}

void GameStory::TurnBlocked(Role role, int32_t holder) {
    Night().facts.push_back(story::TurnBlocked{role, holder});
}

void GameStory::Saved(int32_t player) {
    Night().facts.push_back(story::Saved{player});
}

void GameStory::Died(DeathCause cause, const std::vector<int32_t>& players) {
    // Returns before Day is called, so an empty verdict does not open a day chapter either.
    if (cause != DeathCause::Night && players.empty()) return;
    StoryChapter& chapter = cause == DeathCause::Night ? Night() : Day();
    chapter.facts.push_back(story::Died{cause, players});
    for (int32_t id : players) Fate(id, cause, /*brokenHeart=*/false);
}

// The cause isn't passed in, so it is worked out from the open chapter, and the fact goes into
// that same chapter.
void GameStory::DiedOfLove(const std::vector<int32_t>& players, int32_t lovedOne) {
    if (players.empty()) return;
    StoryChapter& chapter = Current();
    // The report they died with is the last one handed over.
    DeathCause cause = chapter.night ? DeathCause::Night : DeathCause::Condemned;
    // Runs to the end without a break, so the latest report wins: after a verdict and then a shot
    // on the same day, the cause is the shot.
    for (const StoryFact& fact : chapter.facts) {
        if (const auto* died = std::get_if<story::Died>(&fact)) cause = died->cause;
    }
    chapter.facts.push_back(story::DiedOfLove{players, lovedOne});
    for (int32_t id : players) Fate(id, cause, /*brokenHeart=*/true);
}

void GameStory::NoVote() {
    Day().facts.push_back(story::NoVote{});
}

void GameStory::VoteCounted(const VoteTally& tally, int32_t condemned) {
    Day().facts.push_back(story::VoteCounted{tally, condemned});
}

void GameStory::TrialAccused(const VoteTally& tally, int32_t accused) {
    Day().facts.push_back(story::TrialAccused{tally, accused});
}

void GameStory::TrialSentenced(int32_t accused, int32_t guilty, int32_t innocent) {
    Day().facts.push_back(story::TrialSentenced{accused, guilty, innocent});
}

void GameStory::SheriffShot(int32_t sheriff, int32_t target) {
    Day().facts.push_back(story::SheriffShot{sheriff, target});
}

// Setting any value, even Nobody, makes Over true.
void GameStory::Won(Winner who) {
    winner = who;
}

// The last slot holds the votes for nobody: {2, 0, 3, 1} becomes votes {2, 0, 3} and none 1.
VoteTally TallyOf(const std::vector<int32_t>& votesWithNone) {
    VoteTally tally;
    // An empty vector has no last slot to split off, so the tally stays empty with none at 0.
    if (votesWithNone.empty()) return tally;
    tally.votes.assign(votesWithNone.begin(), votesWithNone.end() - 1);
    tally.none = votesWithNone.back();
    return tally;
}

}  // namespace mafia
