#pragma once

#include <cstdint>

#include "flow/RoundState.h"

namespace mafia {

class PlayerClass;

// The death report: announces each player in GameData.deadPlayers, one screen at a time, names
// their role when the game is set to, takes the loved one along, and runs the win check after
// the last screen. It is the only place where a player is marked dead.
class DeathScript : public RoundState {
public:
    int32_t deathScreen = 0;
    PlayerClass* cp = nullptr;

    void Start() override;
    void BottomButton() override;
    // Anyone in love dies with a loved one who is on the list.
    void CheckForDeadLover();

private:
    void ShowDead(int32_t id);
    void Finish();
};

}  // namespace mafia
