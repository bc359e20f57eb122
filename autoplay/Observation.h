#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/GameModes.h"
#include "content/RoundScripts.h"
#include "model/Role.h"
#include "setup/ModeTable.h"

namespace mafia {
class App;
}

namespace mafia::autoplay {

using Mode = content::GameMode;
inline constexpr const auto& kModes = content::kGameModes;
inline const char* ModeName(Mode mode) {
    return ModeOf(mode).word;
}

// The five game panels, in the order the layout makes them.
enum class GamePanel { Role, Countdown, Choose, Death, Trial };
inline constexpr std::size_t kGamePanels = 5;
const char* GamePanelName(std::size_t panel);

struct SeenEntry {
    int32_t playerID;
    bool on;
};

struct SeenPlayer {
    std::string name;
    Role role;
    bool alive;
    bool love;
    std::string job;
    // Two of the look's features, which a refused set-up must not draw anew.
    int32_t eyes = 0;
    int32_t hair = 0;

    bool operator==(const SeenPlayer&) const = default;
};

// A set-up menu as it stands: its number fields in the order they are laid out, and every
// toggle in it by name.
struct SetUpView {
    Mode mode = Mode::Classic;
    std::vector<std::string> fields;
    std::vector<std::pair<std::string, bool>> toggles;

    bool operator==(const SetUpView&) const = default;
};

// What a set-up writes for the game about to be named; a refused one must leave it as it was.
struct GameRecord {
    int32_t playerNumber = 0;
    std::size_t rosterSize = 0;
    double discussionTime = 0;
    double townHallTime = 0;
    double cTime = 0;
    bool showFullRolesAtDeath = true;
    std::vector<RoundScripts> gameLoop;
    RoundScripts firstState = RoundScripts::RoleState;
    RoundScripts endState = RoundScripts::RoleState;
    int32_t currentStateID = 0;
    RoundScripts currentState = RoundScripts::RoleState;
    // The current state has set up its screen (a new one does so on its first frame).
    bool stateStarted = false;

    bool operator==(const GameRecord&) const = default;
};

// Everything the checks look at after a step: what the screen shows, what the table heard
// (filled in by whoever listens to the app's sound) and the roster the rules keep. Plain data,
// so a test can build a broken one by hand.
struct Observation {
    bool onMainScreen = true;
    bool mainMenu = false;
    bool namesMenu = false;
    bool gameMenu = false;
    bool paused = false;
    bool popUp = false;
    std::string popUpText;
    // The set-up menu on show, if any (`setUpShown` false: none).
    bool setUpShown = false;
    SetUpView setUp;
    std::size_t nameEntries = 0;
    // What is typed in each seat's name field, in seat order, while the names are on show.
    std::vector<std::string> typedNames;

    // The game panels shown, and those up on the game screen, shown or under the pause screen.
    std::array<bool, kGamePanels> panels{};
    std::array<bool, kGamePanels> panelsUp{};
    // The story of the game, which the end screen opens over itself.
    bool storyShown = false;
    bool listShown = false;
    std::vector<SeenEntry> list;
    std::string chooseTitle;
    std::string roleTitle;
    std::string roleBottomText;
    std::string deathTitle;
    std::string deathText;
    std::string countdownTitle;
    std::string countdownTimer;
    // The countdown panel offers the sheriff's shot.
    bool shootOffered = false;
    // The texts that hand the phone to a player: the reveal's, the vote's, the sentence's.
    std::string roleText;
    std::string chooseText;
    std::string trialText;

    // The last narration line started in this game, and how many started during the step.
    std::string lastClip;
    int clipsThisStep = 0;

    std::vector<SeenPlayer> players;
    // Whom the death report on its way names, by seat.
    std::vector<int32_t> deadPlayers;
    int32_t roundNumber = 0;
    GameRecord record;
};

// The mode whose set-up menu is on show, if any.
std::optional<Mode> ShownSetUp(App& app);

// Reads what the checks need from `app`, leaving the clip fields as they are.
void Observe(App& app, Observation& into);

}  // namespace mafia::autoplay
