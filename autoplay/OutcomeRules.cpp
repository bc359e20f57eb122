// How a game ends: the outcome the end screen announces must be the first that holds, and
// hold for the rest of the game, which goes no further; a death report that leaves the game
// won ends it; lovers die together.
#include <algorithm>
#include <array>
#include <string_view>

#include "autoplay/CheckHelpers.h"
#include "autoplay/PlayChecks.h"
#include "screens/SceneDump.h"

namespace mafia::autoplay {
namespace {

using namespace std::string_view_literals;

// Pairs the words on the end screen with the outcome they announce, for lookups both ways.
struct Title {
    std::string_view text;
    Outcome outcome;
};
// The texts are compared whole and must match the role panel's title letter for letter. They are
// views of literals, so they end in a null, and OutcomeName can hand out data() as a C string.
constexpr std::array<Title, 6> kOutcomeTitles = {{
    {"Nobody Wins"sv, Outcome::NobodyWins},
    {"Lovers Wins"sv, Outcome::LoversWin},
    {"Civilians Win"sv, Outcome::CiviliansWin},
    {"Mafia Win"sv, Outcome::MafiaWin},
    {"Jester Wins"sv, Outcome::JesterWins},
    {"Serial Killer Wins"sv, Outcome::SerialKillerWins},
}};

// The first of the outcomes that a roster alone decides, in the order the rules test them.
std::optional<Outcome> DecidedByRoster(const std::vector<SeenPlayer>& players) {
    // Only the living are counted, and a player's love flag counts whatever the role.
    int alive = 0;
    int mafia = 0;
    bool lover = false;
    bool loved = false;
    for (const SeenPlayer& p : players) {
        if (!p.alive) continue;
        ++alive;
        mafia += IsMafia(p.role) ? 1 : 0;
        lover = lover || p.role == Role::Lover;
        loved = loved || p.love;
    }
    const bool serialKiller = std::any_of(players.begin(), players.end(), [](const SeenPlayer& p) {
        return p.alive && p.role == Role::SerialKiller;
    });
    // The order matters. With nobody alive there is no Mafia and no serial killer either, so the
    // civilians' test would also pass; a living Lover and a loved civilian would pass it too. With
    // 3 alive, 1 of them Mafia, nothing is decided and play goes on.
    if (alive == 0) return Outcome::NobodyWins;
    if (lover && loved && alive == 2) return Outcome::LoversWin;
    if (mafia == 0 && !serialKiller) return Outcome::CiviliansWin;
    if (mafia == alive) return Outcome::MafiaWin;
    return std::nullopt;
}
}  // namespace

// Quit has no title on the end screen and so no row in the table; it is what remains when the
// search fails.
const char* OutcomeName(Outcome outcome) {
    for (const Title& t : kOutcomeTitles) {
        if (t.outcome == outcome) return t.text.data();
    }
    return "Quit";
}

// Judges the title on its first showing and afterwards only checks that it stays the same.
// CheckGame calls it after noting the latest report's title, which the jester's case needs.
std::optional<Violation> PlayChecker::CheckOutcome(const Observation& now) {
    // The end screen's state, or the role panel as it reads at the end, from the title's
    // first showing on.
    const bool endScreen =
        now.record.currentState == RoundScripts::WinScreenState ||
        (now.panels[static_cast<std::size_t>(GamePanel::Role)] && now.roleBottomText == "Menu");
    if (!endScreen) return std::nullopt;
    const auto title = std::find_if(kOutcomeTitles.begin(), kOutcomeTitles.end(),
                                    [&](const Title& t) { return t.text == now.roleTitle; });
    if (title == kOutcomeTitles.end()) {
        return Broke("the end screen names one of the six outcomes",
                     "it reads \"" + EscapedForDump(now.roleTitle) + "\"");
    }
    // The roster is not judged again once an outcome is known.
    if (outcome_) {
        if (*outcome_ == title->outcome) return std::nullopt;
        return Broke("a game has one outcome", std::string(OutcomeName(*outcome_)) + " became " +
                                                   OutcomeName(title->outcome));
    }
    // Stored before it is judged, since CheckGame reads outcome_ to allow the story and the
    // leaving of the game screen.
    outcome_ = title->outcome;
    const char* rule = "the outcome announced is the first that holds";
    const std::optional<Outcome> decided = DecidedByRoster(now.players);
    // Each player reads as seat:role number, then + if dead and L if in love, so " 2:0+L" is seat
    // 2 with role number 0, dead and in love.
    std::string roster;
    for (std::size_t i = 0; i < now.players.size(); ++i) {
        const SeenPlayer& p = now.players[i];
        roster += " " + std::to_string(i) + ":" + std::to_string(static_cast<int>(p.role)) +
                  (p.alive ? "" : "+") + (p.love ? "L" : "");
    }
    // An outcome the roster decides goes before the two below. If a condemned jester leaves no
    // Mafia and no serial killer among several living players without a pair in love, the
    // civilians' win holds and "Jester Wins" is reported.
    if (decided) {
        if (*decided == title->outcome) return std::nullopt;
        return Broke(rule, std::string(title->text) + " announced, " + OutcomeName(*decided) +
                               " holds (roles, + dead, L in love:" + roster + ")");
    }
    // With false it counts every jester dealt, with true only the living ones.
    const auto jesters = [&](bool alive) {
        return std::count_if(now.players.begin(), now.players.end(), [&](const SeenPlayer& p) {
            return p.role == Role::Jester && (!alive || p.alive);
        });
    };
    int alive = 0;
    bool serialKiller = false;
    for (const SeenPlayer& p : now.players) {
        alive += p.alive ? 1 : 0;
        serialKiller = serialKiller || (p.alive && p.role == Role::SerialKiller);
    }
    const bool condemned = lastReportTitle_ == "Trial" || lastReportTitle_ == "Sentence";
    // Only the jester and the serial killer can still be right here, because the other four
    // outcomes would have been decided by the roster. The jester needs every jester dead and a
    // last report that came from a trial; the serial killer must be the only one alive. "Mafia
    // Win" with 2 Mafia among 3 living ends up here and fails.
    const bool holds =
        title->outcome == Outcome::JesterWins
            ? jesters(false) > 0 && jesters(true) == 0 && condemned
            : title->outcome == Outcome::SerialKillerWins && serialKiller && alive == 1;
    if (holds) return std::nullopt;
    return Broke(rule, std::string(title->text) + " announced after a report titled \"" +
                           lastReportTitle_ + "\" (roles, + dead, L in love:" + roster + ")");
}

// Compares the state before the step with the one after it, so it sees the moment a report is left
// as well as a game that runs on.
std::optional<Violation> PlayChecker::CheckEnd(const Observation& before, const Observation& now) {
    const RoundScripts state = now.record.currentState;
    // Tested before ended_ is updated, so the step that enters the end screen passes and any later
    // step out of it is caught.
    if (ended_ && state != RoundScripts::WinScreenState) {
        return Broke("a game goes no further once it is won",
                     "the machine went on to " + RoundScriptsName(state));
    }
    ended_ = ended_ || state == RoundScripts::WinScreenState;
    // Leaving a report is where the win check runs.
    if (before.gameMenu && before.record.currentState == RoundScripts::DeathState &&
        state != RoundScripts::DeathState && state != RoundScripts::WinScreenState) {
        // Covers only what the roster decides; a win by the jester or the serial killer is not
        // looked for here.
        if (const std::optional<Outcome> won = DecidedByRoster(now.players)) {
            return Broke("a death report that leaves the game won ends it",
                         std::string(OutcomeName(*won)) + " holds, and play went on to " +
                             RoundScriptsName(state));
        }
    }
    // While reports are still running one of a pair may be dead and the other not yet, as each
    // screen clears one player.
    if (state != RoundScripts::DeathState) {
        // The report of a death is where the one in love follows the other.
        int loved = 0;
        int lovedAlive = 0;
        for (const SeenPlayer& p : now.players) {
            loved += p.love ? 1 : 0;
            lovedAlive += p.love && p.alive ? 1 : 0;
        }
        // All or none may be alive: 2 of 2 and 0 of 2 pass, 1 of 2 is reported. With nobody in
        // love both counts are 0 and it passes.
        if (lovedAlive != 0 && lovedAlive != loved) {
            return Broke("lovers die together", std::to_string(lovedAlive) + " of the " +
                                                    std::to_string(loved) + " in love alive in " +
                                                    RoundScriptsName(state));
        }
    }
    return std::nullopt;
}

}  // namespace mafia::autoplay
