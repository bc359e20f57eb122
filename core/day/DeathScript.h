#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flow/RoundState.h"
#include "presentation/GamePanels.h"

namespace mafia {

class PlayerClass;

// The death report: announces each player GameData.deathReport lists, one screen at a time, names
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
    // Shows player `id`'s face under `text`, and marks him dead.
    void ShowDead(int32_t id, std::string text);
    void Show(std::string text, std::optional<int32_t> portrait);
    void Finish();

    // The death panel as last shown.
    DeathPanel shown_;
};

}  // namespace mafia
