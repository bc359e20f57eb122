#pragma once

#include <cstdint>
#include <optional>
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
class DataFolder;
class DebugLog;
class GameData;
class GameManager;
class PopOutTween;
class RandomSource;
class UIManager;
class UrlOpener;

// The controller of everything before the game: the main menu and its notice of what is new,
// the settings, the mode chooser, the set-up of each mode with its validation and role deal,
// the player-names menu, and the app record. The fields point into the main screen's tree,
// which the layout builds.
class ButtonManager : public Behaviour {
public:
    ButtonManager(RandomSource& random, DebugLog& log, DataFolder& data, UrlOpener& urls);

    UIManager* uiManager = nullptr;
    GameManager* gameManager = nullptr;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;

    Panel* GamemodeChooserMenu = nullptr;
    Panel* ClassicGameSetupMenu = nullptr;
    Panel* playerNamesMenu = nullptr;
    Panel* GameMenu = nullptr;
    Panel* MainMenu = nullptr;
    Panel* MainTutorialMenu = nullptr;
    Panel* gameUpdatesMenu = nullptr;
    Slider* voicesSlider = nullptr;
    Slider* musicSlider = nullptr;
    Panel* settingsMenu = nullptr;
    // How the notice and the settings panel shrink away when closed.
    PopOutTween* gameUpdatesMenuTween = nullptr;
    PopOutTween* settingsMenuTween = nullptr;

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

    // The app record: the version of the app that last wrote it.
    struct Save {
        int32_t gameVersion = 0;
    };
    // The file of the app record in the data folder.
    static constexpr const char* kSaveFile = "/mafia.save";

    // The screen's first frame: the main menu, the notice once per new version, and the stored
    // volume levels on the sliders and the mixer.
    void Start() override;
    // Counts down the pause between two sample lines of the voices slider.
    void Update(float deltaTime) override;

    static Save CreateSave(int32_t version);
    // Writes a record of this build's version over the old one; a folder that cannot be
    // written leaves the game playable and logs one line.
    void saveGame();
    // Reads the record into `GameData.savedGameVersion`; a missing or unreadable one leaves it.
    void loadGame();
    // The record as stored: a tag, the format's number and the version, little-endian.
    static std::string SaveBytes(const Save& save);
    // The record in `bytes`, or nothing for a truncated, foreign or damaged one.
    static std::optional<Save> ReadSave(const std::string& bytes);

    void GameUpdatesMenuClose();
    void playButtonPressed();
    void ClassicPlayButton();
    void privacyPolicyButton();
    // The two modes not built yet say so.
    void ModernPlayButton();
    void RandomizerPlayButton();
    // The settings panel plays the night music while it is open, so the music slider is heard.
    void settingsButton();
    void settingsMenuBack();
    void SetVoices(float position);
    void SetMusic(float position);
    // Back from the names to the set-up that made them; its entries are kept as they were.
    void playerNamesMenuBack();

    void StartGameClassicButton();
    // Gives `prole` to a random player who is still a Civilian; one must be left.
    void PlayerSetRole(Role prole);
    void PlayerNamesDecided();

private:
    // One names-list entry per player, in seat order; `clearJobs` empties each job first.
    void BuildNamesList(bool clearJobs);

    RandomSource& random_;
    DebugLog& log_;
    DataFolder& data_;
    UrlOpener& urls_;
    // The set-up menu the names menu came from.
    Panel* setupMenu_ = nullptr;
    // Seconds until the voices slider may play its sample line again.
    float sampleCooldown_ = 0.0f;
};

}  // namespace mafia
