#pragma once

#include "flow/RoundState.h"

namespace mafia {

class ScreenLoader;

// The end of the game: the role panel with the winner on the red background; its button
// goes back to a fresh set-up, Play again beside it to this game's set-up, filled in, and
// What happened opens the story of the game.
class WinnerScript : public RoundState {
public:
    explicit WinnerScript(ScreenLoader& screens) : screens_(screens) {}

    void Start() override;
    void BottomButton() override;

private:
    ScreenLoader& screens_;
};

}  // namespace mafia
