#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/GameModes.h"
#include "content/RoundScripts.h"
#include "model/Role.h"
#include "platform/FrameLoop.h"
#include "platform/Widgets.h"
#include "setup/ModeSetUp.h"
#include "setup/ModeTable.h"
#include "setup/Rematch.h"
#include "setup/SetUpMemory.h"

namespace mafia {

// Role values 0 to 14: the roles a player can hold.
inline constexpr std::size_t kRoleSlots = 15;

class AppManager;
class AudioManager;
class DataFolder;
class DebugLog;
class GameData;
class GameJournal;
class GameManager;
class PopOutTween;
class RandomSource;
class ScreenLoader;
class UIManager;
class UrlOpener;

// The controller of everything before the game: the main menu and its notice of what is new,
// the offer of a game an earlier run left cut off, the settings, the mode chooser, the set-up of
// each mode with its validation and role deal, the player-names menu, and the app record. The
// fields point into the main screen's tree, which the layout builds.
class ButtonManager : public Behaviour {
public:
    ButtonManager(RandomSource& random, DebugLog& log, DataFolder& data, UrlOpener& urls);

    UIManager* uiManager = nullptr;
    GameManager* gameManager = nullptr;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;
    // What outlives the screen, where a game to play again waits for the next one, and the
    // loader that builds that next one.
    AppManager* appManager = nullptr;
    // The game's journal, which Play begins and the way back from the mode chooser ends.
    GameJournal* journal = nullptr;
    // Resumes a game cut off.
    ScreenLoader* screenLoader = nullptr;

    Panel* GamemodeChooserMenu = nullptr;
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
    // The message pop-up's, which a game begins without.
    PopOutTween* popUpMenuTween = nullptr;
    // On the main menu while a game cut off can be resumed; the question before it is discarded.
    Panel* resumeGameOffer = nullptr;
    Panel* discardGameMenu = nullptr;
    PopOutTween* discardGameMenuTween = nullptr;
    // On the main menu while another copy of the app holds the data folder.
    Panel* folderHeldOffer = nullptr;

    // Each mode's set-up, by mode: what its menu holds.
    std::array<ModeSetUp, content::kGameModes.size()> setUps;
    ModeSetUp& SetUpOf(content::GameMode mode) { return setUps[static_cast<std::size_t>(mode)]; }
    // The drawn deal's tuning: the Mafia's share of the players.
    float mafiaPrecentage = 0.3f;
    // Each role's weight within its group (godfatherChance, doctorChance, ...) and each town
    // role's chance of being public (doctorPublicChance, ...), by role value; from the role
    // table.
    std::array<float, kRoleSlots> roleChance{};
    std::array<float, kRoleSlots> rolePublicChance{};

    // Player names.
    ListContainer* playerNamesList = nullptr;

    // The app record: the version of the app that last wrote it.
    struct Save {
        int32_t gameVersion = 0;
    };
    // The file of the app record in the data folder.
    static constexpr const char* kSaveFile = "/mafia.save";

    // The screen's first frame: the main menu (or, after Play again, the set-up of the game
    // before, filled in), the notice once per new version, and the stored volume levels on the
    // sliders and the mixer.
    void Start() override;
    // The pause between two sample lines of the voices slider runs on the loop's ticks.
    Ticks NextChange() const override {
        return LoopTicks() < sampleCooldownEnd_ ? sampleCooldownEnd_ - LoopTicks() : kNever;
    }

    static Save CreateSave(int32_t version);
    // Writes a record of this build's version over the old one; a folder that cannot be
    // written leaves the game playable, and the folder logs it.
    void saveGame();
    // Reads the record into `GameData.savedGameVersion`; a missing or unreadable one leaves it.
    void loadGame();
    // The record as stored: a tag, the format's number and the version, little-endian.
    static std::string SaveBytes(const Save& save);
    // The record in `bytes`, or nothing for a truncated, foreign or damaged one.
    static std::optional<Save> ReadSave(const std::string& bytes);

    void GameUpdatesMenuClose();
    // A game begins: its journal with it, on a main menu with nothing left over it. Under the
    // offer of a game cut off, the question before it is discarded comes first, and its Discard
    // goes on to the new game.
    void playButtonPressed();
    // Back to the main menu before a game was set up: the game is let go of.
    void GamemodeChooserMenuBack();
    void resumeGameButton();
    void discardGameButton();
    void discardGameConfirm();
    void discardGameCancel();
    void folderHeldQuit();
    void folderHeldPlay();
    // The mode chooser's button of `mode`: its set-up opens.
    void ChooseMode(content::GameMode mode);
    void privacyPolicyButton();
    // The settings panel plays the night music while it is open, so the music slider is heard.
    void settingsButton();
    void settingsMenuBack();
    void SetVoices(float position);
    void SetMusic(float position);
    // Back from the names to the set-up that made them; its entries are kept as they were.
    void playerNamesMenuBack();

    // A set-up's Next: its fields read and checked by its mode's row, then its roles dealt and
    // the names of its players asked for; or a pop-up says why not, and nothing changes.
    void SetUpNext(content::GameMode mode);
    // The refusals and deals the mode table points at. The chosen roles' are those switched on
    // with the Mafia count; the drawn roles' are the Mafia's share of the table and every
    // special role by weighted chance at the frequency chosen, so that nobody knows which
    // roles are in play.
    std::optional<std::string> ChosenRolesRefusal(const ModeSetUp& setUp,
                                                  const SetUpNumbers& numbers) const;
    bool DealChosenRoles(const ModeSetUp& setUp, const SetUpNumbers& numbers);
    std::optional<std::string> DrawnRolesRefusal(const ModeSetUp& setUp,
                                                 const SetUpNumbers& numbers) const;
    bool DealDrawnRoles(const ModeSetUp& setUp, const SetUpNumbers& numbers);
    // Gives `prole` to a random player who is still a Civilian. False, and nobody's role
    // changed, when none is left or none turned up in the draws one role may take.
    [[nodiscard]] bool PlayerSetRole(Role prole);
    // The same, and when `pub` the player's job becomes the role's name, for all to see.
    [[nodiscard]] bool PlayerSetRolePublic(Role prole, bool pub);
    // The number of Mafia slots of a drawn deal: the share of the players, rounded to the
    // nearest whole number, halves to the even one, in 32-bit floating point.
    static int32_t MafiaSlots(float share, int32_t players);
    void PlayerNamesDecided();
    // The names menu's Clear names: every entry's name emptied and a new face drawn, as on a
    // first run, and the group remembered no longer.
    void ClearNames();

    // A set-up's player count was typed: the Mafia count follows it with its suggestion until
    // the host types one of their own, which then stays.
    void PlayersEdited(content::GameMode mode);
    void MafiaEdited(content::GameMode mode);
    // What a game's menus were filled in with as it began, in `SetUpMemory::Text` form: the
    // set-up of every mode and the group's seats. A game's journal keeps it as a record of its
    // own, so that a replay opens the menus as they were then, whatever is remembered now; a
    // journal without one (of a build that remembered nothing) replays on blank menus.
    void FillInRecalled(std::string_view text);
    // The end screen's Play again: a fresh main screen opens on this game's set-up as it was
    // dealt, and its Next on this game's names and faces, seat by seat.
    void PlayAgain();

private:
    // Shows the offer of a game cut off, or says why the one found cannot be resumed and puts
    // it aside.
    void OfferCutOffGame();
    // Play's own work: the journal begun and the mode chooser opened.
    void BeginNewGame();
    // Play again begins the next game here, its journal with what the game is begun with, as
    // Play begins any other; then opens its set-up.
    void BeginRematch(const Rematch& game);
    struct RoleCounts {
        int64_t roles;
        int mafiaRoles;
    };
    // One names-list entry per player, in seat order; seats kept from the game before take
    // their name as typed.
    void BuildNamesList();
    // Shows the set-up of the game played on the screen before, filled in as it was dealt,
    // and keeps its seats for the names lists this screen makes.
    void OpenRematch(const Rematch& game);
    // The numbers of `mode`'s fields, or nothing after saying which is empty, which is no whole
    // number, or which is out of its limits: the first in the fields' order.
    std::optional<SetUpNumbers> ReadFields(const ModeInfo& mode, const ModeSetUp& setUp);
    // The Mafia count with every role switched on but the Mafia's own, and the Mafia's own.
    static RoleCounts CountRoles(const std::vector<RoleToggle>& toggles, int32_t mafia);
    // What a valid set-up of any mode writes for the game about to be named: its settings
    // (the town hall's only where the mode has one), and the mode's loop with its first and
    // end states.
    void SettleGame(const ModeInfo& mode, const ModeSetUp& setUp, const SetUpNumbers& numbers);
    // The roles a set-up of chosen roles deals: the plain Mafia members the Mafia's own
    // roles leave, and every role switched on.
    static int64_t RolesToDeal(const RoleCounts& counts, int32_t mafia);
    // A fresh roster of Civilians, each job emptied when `clearJobs`, and the seats kept from
    // the game before with their faces.
    void SeatPlayers(int32_t players, bool clearJobs);
    // Seats the players and runs `deal`, which hands out the roles by PlayerSetRole and
    // PlayerSetRolePublic and is false at the first that failed. A deal that fails leaves
    // the roster as it found it and says so: nothing of it reaches a game.
    bool SeatAndDeal(int32_t players, bool clearJobs, const std::function<bool()>& deal);
    // From a set-up menu whose deal is done to the names of its players.
    void OpenNames(Panel& setupMenu);
    // Deals `prole` to a random Civilian and says who; nothing when none was found.
    std::optional<int32_t> DealToCivilian(Role prole);
    // One draw of a role in `group` by the weights, over those nobody holds yet;
    // nothing when none is left with any weight.
    std::optional<Role> DrawFree(const std::vector<Role>& group);

    RandomSource& random_;
    DebugLog& log_;
    DataFolder& data_;
    UrlOpener& urls_;
    // The set-up of every mode as the layout made it, before any filling in.
    std::vector<Rematch::SetUp> blankSetUps_;
    // Each mode's remembered set-up and the last group, as read at the start.
    SetUpMemory memory_;
    // The game played again on this screen, whose set-up and seats stand over what is recalled.
    std::optional<Rematch> rematchOpened_;
    // By mode: the Mafia count follows the player count, as it does from the moment a set-up is
    // filled in with its suggestion until the host types a count of their own. Off in the replay
    // of a journal that filled nothing in, as the game it replays had no such thing.
    std::array<bool, content::kGameModes.size()> mafiaFollows_{};
    // Reads what the folder remembers; the first values where it holds nothing readable.
    void ReadMemory();
    // Keeps `memory_` in the folder, except while a journal is replayed: the run that wrote the
    // journal kept it then.
    void KeepMemory();
    // A game begins: every set-up and the names are filled in with what is remembered (or the
    // first values), and the journal keeps what they were filled in with.
    void RecallForNewGame();
    // What the set-ups and names of a new game are filled in with, in `SetUpMemory` form.
    SetUpMemory Recalled() const;

    // The set-up menu the names menu came from, and its entries as its accepted Next read them.
    Panel* setupMenu_ = nullptr;
    std::optional<Rematch::SetUp> dealtSetUp_;
    // The game started on this screen, for Play again.
    std::optional<Rematch> startedGame_;
    // The seats of the game before: whatever the player count, the first seats that are still
    // there get them, and the rest are new.
    std::vector<Rematch::Seat> keptSeats_;
    // The question on show was asked by Play, which its Discard goes on with.
    bool playAfterDiscard_ = false;
    // The tick of the frame loop the pause between two sample lines ends on.
    Ticks sampleCooldownEnd_ = 0;
    // Said when a set-up asks for more roles than there are players to hold them.
    static constexpr const char* kNoSeatForRole =
        "There are not enough players to deal every role to.";
};

}  // namespace mafia
