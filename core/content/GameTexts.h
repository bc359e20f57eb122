#pragma once

#include <string>

namespace mafia::content {

// The words of the game's panels, made here alone so that the game can be told in another
// language by changing this file and GameTexts.cpp; nothing reads them back. The night's
// screens' titles and buttons are rows of core/night/NightSteps.cpp, the roles' texts rows of
// the role table, the hand-over sentence presentation/HandOver.cpp's.

inline constexpr const char* kNext = "Next";

// The role reveal and the end of the game.
inline constexpr const char* kRolesTitle = "Roles";
inline constexpr const char* kShowRole = "Show Role";
inline constexpr const char* kYouAreA = "You are a ";
inline constexpr const char* kToThePublicYouAreA = "To the public you are a: ";
inline constexpr const char* kAndYourPrivateRoleIs = "\n and your private role is: ";
inline constexpr const char* kEndMenu = "Menu";
// The choice list's entry for choosing nobody.
inline constexpr const char* kNobodyEntry = "None";

// The day's timed periods and the trial's defence.
inline constexpr const char* kDayTitle = "Day";
inline constexpr const char* kDayPeriodText =
    "Feel free to walk around the room and talk to groups or specific people at this time.";
inline constexpr const char* kTownHallTitle = "Town Hall";
inline constexpr const char* kTownHallText = "Discuss as a group";
inline constexpr const char* kEndEarly = "End Early";
// Beside each seat's name on the day's list of the table.
inline constexpr const char* kSeatAlive = "alive";
inline constexpr const char* kSeatDead = "dead";
inline constexpr const char* kSheriffShootButton = "Shoot (Sheriff Only)";
inline constexpr const char* kDefenseTitle = "Defense";

// The votes, the trial and the sheriff's shot.
inline constexpr const char* kTrialTitle = "Trial";
inline constexpr const char* kSentenceTitle = "Sentence";
inline constexpr const char* kVoteButton = "Vote";
inline constexpr const char* kInnocent = "Innocent";
inline constexpr const char* kGuilty = "Guilty";
inline constexpr const char* kSheriffChoiceTitle = "Sheriff, choose who you want to shoot:";
inline constexpr const char* kShootButton = "Shoot";
inline constexpr const char* kNobodyGuilty = "Nobody was found guilty!";
inline constexpr const char* kNoConsensus = "The town could not come to a consensus.";

// The night.
inline constexpr const char* kNightTitle = "Night";
inline constexpr const char* kMorningTitle = "Morning";
inline constexpr const char* kPlaceThePhone = "Place the phone in the middle.";
// The line that sends a role back to sleep, with its full stop or without it.
inline constexpr const char* kCloseYourEyes = "Set the phone in the middle and close your eyes.";
inline constexpr const char* kCloseYourEyesNoStop =
    "Set the phone in the middle and close your eyes";
inline constexpr const char* kBlockedText = "You were role blocked by the mafia.";
inline constexpr const char* kEverybodyWakeUp = "Everybody wake up!";
inline constexpr const char* kNobodyAwake = "Nobody should have their eyes open.";
inline constexpr const char* kEverybodySurvived = "Everybody survived the night.";

// Texts a report carries for the case that cannot come about: no-one listed after the sheriff
// fired, someone listed after a trial without a consensus, nobody listed on a morning that
// says someone died.
inline constexpr const char* kNoSheriffShot = "idk how you managed to do this";
inline constexpr const char* kNoTrialDeath = "this text should never show";
inline constexpr const char* kNoMorningDeath = "how did you get here?";

// The outcomes of the game: the end screen's title and text.
inline constexpr const char* kNobodyWins = "Nobody Wins";
inline constexpr const char* kNobodyWinsText = "Everybody died!";
inline constexpr const char* kLoversWin = "Lovers Wins";
inline constexpr const char* kLoversWinText = "The lovers are the last two alive!";
inline constexpr const char* kCiviliansWin = "Civilians Win";
inline constexpr const char* kCiviliansWinText = "All mafia members have been killed!";
inline constexpr const char* kMafiaWin = "Mafia Win";
inline constexpr const char* kMafiaWinText = "All civilians have been killed!";
inline constexpr const char* kJesterWins = "Jester Wins";
inline constexpr const char* kJesterWinsText = "The jester got himself put on trial!";
inline constexpr const char* kSerialKillerWins = "Serial Killer Wins";
inline constexpr const char* kSerialKillerWinsText = "The serial killer is the last one remaining!";

// The sentences round a player's name.
std::string VoteToPutOnTrial(const std::string& name);
std::string VoteNow(const std::string& name);
std::string MostVotes(const std::string& name);
std::string DefendYourself(const std::string& name);
std::string FoundGuilty(const std::string& name);
std::string FoundInnocent(const std::string& name);
std::string SheriffShot(const std::string& name);
std::string FoundDeadThisMorning(const std::string& name);
std::string WasA(const std::string& name, const std::string& role);
std::string HasAlsoDied(const std::string& name);
std::string IsA(const std::string& name, const std::string& reading);
std::string WasVisitedBy(const std::string& name);

}  // namespace mafia::content
