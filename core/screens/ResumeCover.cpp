/*
 * Decides whether a resumed game opens behind a cover, and whom that cover names. ResumeCover
 * first rules out a state that is not running, then picks by the current state: reveals and
 * ballots take the seat from their script and go through GiveThePhoneTo, both kinds of night go
 * through NightCover, and the rest get none. It only reads the game, and an empty result means no
 * cover.
 */
#include "screens/ResumeCover.h"

#include <cstddef>
#include <string>

#include "content/CoverTexts.h"
#include "day/TrialScript.h"
#include "day/VotingScript.h"
#include "flow/GameManager.h"
#include "flow/RolesScript.h"
#include "model/GameData.h"
#include "night/NightScript.h"
#include "night/NightScriptRandomizer.h"

namespace mafia {
namespace {

CoverPanel Cover(std::string text) {
    return {
        .title = content::kCoverTitle, .text = std::move(text), .button = content::kCoverButton};
}

// The phone goes round to `seat`, for `moment`; past the last seat it goes to nobody.
std::optional<CoverPanel> GiveThePhoneTo(const GameData& data, int32_t seat, const char* moment) {
    // With five players, seats 0 to 4 get a cover, while -1 or 5 gives none instead of reading
    // outside the list.
    if (seat < 0 || static_cast<std::size_t>(seat) >= data.players.size()) return std::nullopt;
    return Cover(content::StoppedDuring(moment, data.players[static_cast<std::size_t>(seat)].name));
}

// Every screen of the night is for the eyes of the role awake, or of nobody, until everybody
// is woken.
std::optional<CoverPanel> NightCover(const NightScript& night) {
    if (night.roleOn == NightScript::morningScreen) return std::nullopt;
    return Cover(content::kCoverNight);
}

}  // namespace

std::optional<CoverPanel> ResumeCover(const GameManager& game, const GameData& data) {
    using enum RoundScripts;
    const RoundState* state = game.LiveState(game.currentState);
    // The null test has to come first, since the tests of started and ended read through the
    // pointer.
    if (state == nullptr || !state->started || state->ended || game.Finishing()) {
        return std::nullopt;
    }
    switch (game.currentState) {
        case RoleState:
        case RoleDoubleRoleState: {
            // The cast is unchecked: it holds only as long as LiveState gives a RoleRevealScript
            // for both of these states.
            const auto& reveal = static_cast<const RoleRevealScript&>(*state);
            return GiveThePhoneTo(data, reveal.roleShowCurrentNumber, content::kStoppedAtTheReveal);
        }
        case VotingState:
            return GiveThePhoneTo(data, game.votingScript->trialCurrentPlayer,
                                  content::kStoppedAtTheVote);
        case TrialState: {
            const TrialScript& trial = *game.trialScript.get();
            switch (trial.trialState) {
                case TrialScript::initialvoting:
                    return GiveThePhoneTo(data, trial.trialCurrentPlayer,
                                          content::kStoppedAtTheVote);
                case TrialScript::defense:
                    return std::nullopt;
                case TrialScript::sentence:
                    return GiveThePhoneTo(data, trial.trialCurrentPlayer,
                                          content::kStoppedAtTheSentence);
            }
            // Reached only when trialState is none of the three values above, as each of those
            // cases returns.
            return std::nullopt;
        }
        case NightState:
            return NightCover(*game.nightScript.get());
        case NightRandomizerState:
            return NightCover(*game.nightScriptRandomizer.get());
        case DiscussionState:
        case SheriffState:
        case WinScreenState:
        case DeathState:
        case DayPeriodState:
        case TownHallState:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace mafia
