/*
 * Puts player names, roles and readings into the game's fixed sentences by plain joining. Each
 * function keeps no state and inserts its arguments unchanged, so an empty name leaves a sentence
 * without its subject.
 */
#include "content/GameTexts.h"

namespace mafia::content {

std::string VoteToPutOnTrial(const std::string& name) {
    return name + ", vote to put on trial:";
}

std::string VoteNow(const std::string& name) {
    return name + ", vote now:";
}

std::string MostVotes(const std::string& name) {
    return name + " recieved the most amount of votes. Prepare to defend yourself!";
}

std::string DefendYourself(const std::string& name) {
    return "Defend yourself " + name + "!";
}

std::string FoundGuilty(const std::string& name) {
    return name + " was found guilty by the people! Any last words?";
}

std::string FoundInnocent(const std::string& name) {
    return name + " was found innocent by the people!";
}

std::string SheriffShot(const std::string& name) {
    return "The sheriff shot " + name + ".";
}

std::string FoundDeadThisMorning(const std::string& name) {
    return name + " was found dead this morning!";
}

// The article is fixed: "Ann" and "Doctor" give "Ann was a Doctor."
std::string WasA(const std::string& name, const std::string& role) {
    return name + " was a " + role + ".";
}

std::string HasAlsoDied(const std::string& name) {
    return name + " has also died!";
}

// Unlike WasA, this ends without a full stop.
std::string IsA(const std::string& name, const std::string& reading) {
    return name + " is a " + reading;
}

// Ends at the colon; the visitors are not part of the returned text.
std::string WasVisitedBy(const std::string& name) {
    return name + " was visited by:";
}

}  // namespace mafia::content
