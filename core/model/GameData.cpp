/*
 * Fills a new game's model with the content tables, draws the roster's looks and jobs, gathers
 * deaths into the next report and answers questions about who is alive and in which role. Player
 * ids are positions in `players`, and -1 stands for nobody. Random choices pass through Draw, so
 * with a seeded source the number and order of draws are part of what a replay must repeat: a draw
 * added, dropped or moved changes the ones after it.
 */
#include "model/GameData.h"

#include "content/GameLoops.h"
#include "content/JobTitles.h"
#include "content/LookTables.h"
#include "model/RoleTable.h"
#include "platform/RandomSource.h"

namespace mafia {

// Keeps a reference to `random`, which must outlive this object. Nothing is drawn here, so the
// model can be made before the source is seeded for the game.
GameData::GameData(RandomSource& random) : random_(random) {
    jobtitles = content::JobTitles();
    gameModeClassic = content::ClassicLoop();
    gameModeModern = content::ModernLoop();
    gameModeRandomizer = content::RandomizerLoop();
    gameModeStartScreens = content::StartScreens();
    gameModeEndScreens = content::EndScreens();
    content::LookTables looks = content::DefaultLooks();
    characterEyes = std::move(looks.eyes);
    characterNoses = std::move(looks.noses);
    characterMouths = std::move(looks.mouths);
    characterBrows = std::move(looks.brows);
    characterHairFront = std::move(looks.hairFront);
    characterHairBack = std::move(looks.hairBack);
    characterSkinColors = std::move(looks.skinColors);
    characterHairColors = std::move(looks.hairColors);
    characterBodyColors = std::move(looks.bodyColors);
    characterBackgroundColors = std::move(looks.backgroundColors);
}

// The dead add up while the cause and texts are replaced, even by empty ones. With player 3 still
// listed and 5 reported, the list becomes 3, 5; `lastKilled` is then 3 after a night but 5 after a
// verdict, which must name the condemned and not someone waiting from before.
void GameData::ReportDeaths(const DeathReport& report) {
    DeathReport next = report;
    next.dead = deathReport.dead;
    next.dead.insert(next.dead.end(), report.dead.begin(), report.dead.end());
    deathReport = std::move(next);
    // Undoes an earlier SkipReportIfNoDeaths, so that call has to come after this one to have
    // effect.
    skipIfNoDeaths = false;
    // The story gets just the new dead; the merged list would tell it again of those already
    // waiting, under the wrong cause.
    story.Died(report.cause, report.dead);
    switch (report.cause) {
        case DeathCause::Night:
            lastKilled = deathReport.dead.empty() ? -1 : deathReport.dead.front();
            break;
        case DeathCause::Condemned:
            lastKilled = report.dead.empty() ? -1 : report.dead.front();
            break;
        case DeathCause::SheriffShot:
            break;
    }
}

void GameData::SkipReportIfNoDeaths() {
    skipIfNoDeaths = true;
}

int32_t GameData::Draw(std::size_t tableLength) {
    return random_.RandomInt(0, static_cast<int32_t>(tableLength));
}

// Replaces the whole roster, so ids from before no longer hold. `playerCount` must not be
// negative; 0 leaves the roster empty and draws nothing.
void GameData::InitPlayers(int32_t playerCount) {
    players.clear();
    players.reserve(static_cast<std::size_t>(playerCount));
    for (int32_t id = 0; id < playerCount; ++id) {
        // Each draw has its own statement because C++ does not fix the order in which a call's
        // arguments are evaluated: drawn inside emplace_back, one seed could give different
        // players on different compilers.
        const int32_t job = Draw(jobtitles.size());
        const int32_t e = Draw(characterEyes.size());
        const int32_t n = Draw(characterNoses.size());
        const int32_t m = Draw(characterMouths.size());
        const int32_t b = Draw(characterBrows.size());
        const int32_t h = Draw(characterHairFront.size());
        const int32_t sc = Draw(characterSkinColors.size());
        const int32_t hc = Draw(characterHairColors.size());
        const int32_t cc = Draw(characterBodyColors.size());
        const int32_t bc = Draw(characterBackgroundColors.size());
        players.emplace_back("Name", Role::Civilian, true, false, e, n, m, b, h, sc, hc, cc, bc,
                             jobtitles[static_cast<std::size_t>(job)]);
    }
}

// Draws in the order of InitPlayers but without the job, so the player's name, role and job stay
// as they are.
void GameData::regeneratePlayerLooks(int32_t playerID) {
    PlayerClass& p = players[static_cast<std::size_t>(playerID)];
    p.eyes = Draw(characterEyes.size());
    p.nose = Draw(characterNoses.size());
    p.mouth = Draw(characterMouths.size());
    p.brows = Draw(characterBrows.size());
    p.hair = Draw(characterHairFront.size());
    p.skinColor = Draw(characterSkinColors.size());
    p.hairColor = Draw(characterHairColors.size());
    p.bodyColor = Draw(characterBodyColors.size());
    p.backgroundColor = Draw(characterBackgroundColors.size());
}

bool GameData::PlayerHasRole(Role prole) const {
    return PlayerWithRole(prole) != -1;
}

// Runs to the end rather than stopping at the first match, so the last holder wins: with the role
// held by 2 and 5 it gives 5.
int32_t GameData::PlayerWithRole(Role prole) const {
    int32_t found = -1;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].role == prole) found = static_cast<int32_t>(i);
    }
    return found;
}

// Being alive is part of the match, so a dead holder does not hide a living one: if 5 is dead and
// 2 lives, this gives 2 where PlayerWithRole gives 5.
int32_t GameData::PlayerWithRoleAlive(Role prole) const {
    int32_t found = -1;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].alive && players[i].role == prole) found = static_cast<int32_t>(i);
    }
    return found;
}

bool GameData::PlayerLovedAlive() const {
    for (const PlayerClass& p : players) {
        if (p.alive && p.love) return true;
    }
    return false;
}

// Counts the living, not the whole roster, which is the size of `players`.
int32_t GameData::PlayerTotal() const {
    return PlayersAlive();
}

std::vector<int32_t> GameData::AlivePlayerIds() const {
    std::vector<int32_t> ids;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].alive) ids.push_back(static_cast<int32_t>(i));
    }
    return ids;
}

int32_t GameData::PlayersAlive() const {
    int32_t count = 0;
    for (const PlayerClass& p : players) count += p.alive ? 1 : 0;
    return count;
}

// One pass keeps the lowest rank so far and everyone who holds it. With living ranks 2, 1, 1 at
// ids 0, 3, 4 the list is 0, is cleared at 3, and ends as 3, 4, of which one is drawn. A tie uses
// up a random number and may fall differently next time, so the answer should be asked for once
// and kept.
int32_t GameData::LowestRankingMafiaMember() {
    int32_t lowest = -1;
    std::vector<int32_t> ofLowest;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerClass& p = players[i];
        const RoleInfo* row = FindRole(p.role);
        // A negative rank marks a role that does not carry out the kill, which also leaves -1 free
        // to mean that no rank was found yet.
        if (!p.alive || row == nullptr || row->killerRank < 0) continue;
        if (lowest == -1 || row->killerRank < lowest) {
            lowest = row->killerRank;
            ofLowest.clear();
        }
        if (row->killerRank == lowest) ofLowest.push_back(static_cast<int32_t>(i));
    }
    if (ofLowest.empty()) return -1;
    if (ofLowest.size() == 1) return ofLowest.front();
    return ofLowest[static_cast<std::size_t>(Draw(ofLowest.size()))];
}

// Goes by faction and not by `killerRank`, so the count does not depend on who may carry out the
// kill.
int32_t GameData::MafiaAlive() const {
    int32_t count = 0;
    for (const PlayerClass& p : players) {
        if (p.alive && rolesFaction(p.role) == Faction::Mafia) ++count;
    }
    return count;
}

}  // namespace mafia
