#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Role.h"
#include "platform/FrameLoop.h"
#include "platform/Widgets.h"

namespace mafia {

// A set-up menu's toggle that puts a role in the game.
struct RoleToggle {
    Role role;
    Toggle* toggle;
};

class AudioManager;
class DebugLog;
class GameData;
class GameManager;
class RandomSource;
class UIManager;

// The controller of everything before the game: the menus, the set-up of each mode with its
// validation and role deal, and the player-names menu. The fields point into the main
// screen's tree, which the layout builds.
class ButtonManager : public Behaviour {
public:
    ButtonManager(RandomSource& random, DebugLog& log);

    UIManager* uiManager = nullptr;
    GameManager* gameManager = nullptr;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;

    Panel* ClassicGameSetupMenu = nullptr;
    Panel* playerNamesMenu = nullptr;
    Panel* GameMenu = nullptr;

    // Classic set-up.
    TextInput* playerNumberInput = nullptr;
    TextInput* mafiaNumberInput = nullptr;
    TextInput* timeNumberInput = nullptr;
    Toggle* classicShowOnlyFactionInput = nullptr;
    // One toggle per role a toggle deals, in the role table's order, which is the order of
    // the deal; each is named after its role (doctorToggle, serialKillerToggle).
    std::vector<RoleToggle> classicRoleToggles;

    // Player names.
    ListContainer* playerNamesList = nullptr;

    // The screen's first frame: the stored volume levels go to the mixer.
    void Start() override;

    void StartGameClassicButton();
    // Gives `prole` to a random player who is still a Civilian; one must be left.
    void PlayerSetRole(Role prole);
    void PlayerNamesDecided();

private:
    // One names-list entry per player, in seat order; `clearJobs` empties each job first.
    void BuildNamesList(bool clearJobs);

    RandomSource& random_;
    DebugLog& log_;
};

}  // namespace mafia
