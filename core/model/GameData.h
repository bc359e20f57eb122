#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/AppSettings.h"
#include "content/RoundScripts.h"
#include "model/DeathReport.h"
#include "model/Faction.h"
#include "model/GameStory.h"
#include "model/PlayerClass.h"
#include "model/Role.h"
#include "platform/Color.h"
#include "platform/GameClock.h"

namespace mafia {

class RandomSource;

// The one model object: the roster, the running game's settings, the round counter, what the
// night remembers between nights, the next death report and the look tables. Other objects
// read and write its fields directly, but a death report is handed over whole, by
// ReportDeaths. Made afresh for every game.
class GameData {
public:
    using Role = mafia::Role;
    using Faction = mafia::Faction;
    using PlayerClass = mafia::PlayerClass;

    // The layout data (loops, jobs, looks) comes from the app's content.
    explicit GameData(RandomSource& random);

    int32_t currentGameVersion = content::kAppVersion;
    int32_t savedGameVersion = 0;
    std::vector<std::string> jobtitles;
    std::vector<RoundScripts> gameModeClassic;
    std::vector<RoundScripts> gameModeModern;
    std::vector<RoundScripts> gameModeRandomizer;
    std::vector<RoundScripts> gameModeStartScreens;
    std::vector<RoundScripts> gameModeEndScreens;
    int32_t playerNumber = 0;
    std::vector<PlayerClass> players;
    int32_t roundNumber = 0;
    // In seconds. Doubles: a float rounds a 1/60 s frame to a wrong step, or to none, once a
    // period runs for days (the set-up takes up to 2^31 - 1 minutes).
    double DisscussionTime = 300.0;
    double TownHallTime = 300.0;
    // The countdown's seconds left, as its last tick left them.
    double cTime = 0.0;
    bool sheriffHasShot = false;
    bool vigilanteHasShot = false;
    int32_t lastKilled = -1;
    // The death report, whole: the dead still to be announced, in order, the death panel's
    // texts, and why they died, which stays once the report is done for the win check to ask.
    DeathReport deathReport;
    int32_t doctorLastSaveId = -1;
    int32_t disablerLastDisabledId = -1;
    bool showFullRolesAtDeath = true;
    // The game's clock, which a pause stops; every timer of the game is a tick of it.
    GameClock clock;
    bool skipIfNoDeaths = false;
    std::vector<std::string> characterEyes;
    std::vector<std::string> characterNoses;
    std::vector<std::string> characterMouths;
    std::vector<std::string> characterBrows;
    std::vector<std::string> characterHairFront;
    std::vector<std::string> characterHairBack;
    std::vector<Color> characterSkinColors;
    std::vector<Color> characterHairColors;
    std::vector<Color> characterBodyColors;
    std::vector<Color> characterBackgroundColors;
    // What has happened so far, told once the game is over.
    GameStory story;

    // Hands the next death report its deaths (after anyone listed already), texts and cause,
    // and tells the story who died.
    // `lastKilled` becomes the first listed after the night and the condemned (or -1) after the
    // town's verdict; the sheriff's shot leaves it as it was.
    void ReportDeaths(const DeathReport& report);
    // For a vote that was not held: the next report shows nothing unless someone is listed.
    void SkipReportIfNoDeaths();

    // Roster. Player ids index `players`; every id passed in must be valid.
    void InitPlayers(int32_t playerCount);
    void regeneratePlayerLooks(int32_t playerID);

    bool PlayerHasRole(Role prole) const;
    // The highest id holding `prole`, alive or dead; -1 if none.
    int32_t PlayerWithRole(Role prole) const;
    int32_t PlayerWithRoleAlive(Role prole) const;
    bool PlayerLovedAlive() const;
    int32_t PlayerTotal() const;
    std::vector<int32_t> AlivePlayerIds() const;
    int32_t PlayersAlive() const;
    // Who carries out the Mafia's kill: a plain Mafia member, else a Disabler or Framer, else
    // the Godfather (the ranks of the role table); drawn at random among several of the same
    // rank. -1 if none is alive.
    int32_t LowestRankingMafiaMember();
    int32_t MafiaAlive() const;

    // Role texts.
    std::string RoleName(int32_t playerNumb) const;
    std::string Desc(int32_t playerNumb) const;
    // What the detective learns; `fr` is the player framed tonight, or -1.
    std::string DetectiveRoleName(int32_t playerNumb, int32_t fr) const;
    static Faction rolesFaction(Role rf);
    static std::string FactionName(Faction fac);
    static std::string RolesFactionName(Role rl);

private:
    int32_t Draw(std::size_t tableLength);

    RandomSource& random_;
};

}  // namespace mafia
