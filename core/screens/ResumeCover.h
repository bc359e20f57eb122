#pragma once

#include <optional>

#include "presentation/GamePanels.h"

namespace mafia {

class GameData;
class GameManager;

// The cover a game resumed from its journal opens behind, or none: the reveal of a role and its
// hand-over, any night screen before everybody wakes, and the ballots of the vote and the
// sentence are covered, naming the player whose screen it is (the night names nobody); the day's
// clock, the death report, the accused's defence and the end are not secret and are not covered.
// A state that has finished, or not begun, shows nothing of its own, and is not covered either.
std::optional<CoverPanel> ResumeCover(const GameManager& game, const GameData& data);

}  // namespace mafia
