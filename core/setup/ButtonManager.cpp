#include "setup/ButtonManager.h"

#include <algorithm>

#include "content/AppSettings.h"
#include "content/MenuTexts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/PopOutTween.h"
#include "presentation/UIManager.h"
#include "setup/AppManager.h"
#include "setup/PlayerNameButton.h"

namespace mafia {

namespace {

// Long enough for most of the sample line to be heard before it starts again.
constexpr float kSamplePause = 2.5f;

}  // namespace

ButtonManager::ButtonManager(RandomSource& random, DebugLog& log, DataFolder& data, UrlOpener& urls)
    : random_(random), log_(log), data_(data), urls_(urls) {
    for (const RoleInfo& row : Roles()) {
        roleChance[static_cast<std::size_t>(row.role)] = row.weight;
        rolePublicChance[static_cast<std::size_t>(row.role)] = row.publicChance;
    }
    for (const ModeInfo& row : Modes()) SetUpOf(row.mode).row = &row;
}

void ButtonManager::Start() {
    ReadMemory();
    if (std::optional<Rematch> rematch = appManager->TakeRematch()) {
        BeginRematch(*rematch);
    } else {
        MainMenu->SetActive(true);
        OfferCutOffGame();
    }
    // The record is the other copy's: this run reads none and tells of no new version.
    if (data_.HeldElsewhere()) {
        folderHeldOffer->SetActive(!appManager->keepingNothingChosen);
    } else if (loadGame(); gameData->savedGameVersion < gameData->currentGameVersion) {
        gameUpdatesMenu->SetActive(true);
        // At once: the notice shows once per version even if the app is closed under it.
        saveGame();
    }
    // Set as stored, not moved: nothing is written back or played.
    voicesSlider->value = audioManager->StoredPosition(AudioManager::kVoicesLevel);
    musicSlider->value = audioManager->StoredPosition(AudioManager::kMusicLevel);
    audioManager->ApplyStoredLevels();
}

void ButtonManager::GameUpdatesMenuClose() {
    gameUpdatesMenuTween->hideObject();
    saveGame();
}

void ButtonManager::ChooseMode(content::GameMode mode) {
    GamemodeChooserMenu->SetActive(false);
    SetUpOf(mode).menu->SetActive(true);
}

void ButtonManager::privacyPolicyButton() {
    urls_.Open(content::kPrivacyPolicyPage);
}

void ButtonManager::settingsButton() {
    settingsMenu->SetActive(true);
    audioManager->StartMusic();
}

void ButtonManager::settingsMenuBack() {
    settingsMenuTween->hideObject();
    audioManager->StopMusic();
}

void ButtonManager::SetVoices(float position) {
    audioManager->SetVoiceLevel(position);
    // A line to hear the level by, started again only once most of it has been heard.
    if (LoopTicks() < sampleCooldownEnd_) return;
    audioManager->PlayAudioClip(audioManager->acTurningNightTime);
    sampleCooldownEnd_ = LoopTicks() + WaitTicks(kSamplePause);
}

void ButtonManager::SetMusic(float position) {
    audioManager->SetMusicLevel(position);
}

// The loop relies on Destroy taking the entry out of `children` at once. `setupMenu_` must already
// name the menu to return to.
void ButtonManager::playerNamesMenuBack() {
    while (!playerNamesList->children.empty()) playerNamesList->children.front()->Destroy();
    playerNamesMenu->SetActive(false);
    setupMenu_->SetActive(true);
}

void ButtonManager::BuildNamesList() {
    for (std::size_t i = 0; i < gameData->players.size(); ++i) {
        const Rematch::Seat* kept = i < keptSeats_.size() ? &keptSeats_[i] : nullptr;
        auto& entry = playerNamesList->Add<PlayerNameButton>(playerNamesList->NextEntryName(),
                                                             *gameData, static_cast<int32_t>(i));
        if (kept != nullptr) entry.playerName->text = kept->typedName;
    }
}

void ButtonManager::PlayerNamesDecided() {
    std::vector<Rematch::Seat> seats(gameData->players.size());
    std::vector<std::optional<std::string>> names(gameData->players.size());
    for (SceneObject* found : playerNamesMenu->root()->FindWithTag("PlayerName")) {
        auto* entry = dynamic_cast<PlayerNameButton*>(found);
        if (entry == nullptr) continue;
        const auto id = static_cast<std::size_t>(entry->playerID);
        names[id] = entry->DecidedName();
        seats[id] = {entry->playerName->text, Rematch::Face::Of(gameData->players[id])};
    }
    // Players the table cannot tell apart in a list or a sentence cannot be chosen apart.
    for (std::size_t id = 0; id < names.size(); ++id) {
        if (!names[id]) continue;
        const auto here = names.begin() + static_cast<std::ptrdiff_t>(id);
        if (std::find(names.begin(), here, names[id]) == here) continue;
        uiManager->PopUp(content::kSameNameStart + *names[id] + content::kSameNameEnd);
        return;
    }
    for (std::size_t id = 0; id < names.size(); ++id) {
        if (names[id]) gameData->players[id].name = std::move(*names[id]);
    }
    memory_.RememberSeats(seats);
    KeepMemory();
    if (dealtSetUp_) startedGame_ = Rematch{*dealtSetUp_, std::move(seats)};
    playerNamesMenu->SetActive(false);
    GameMenu->SetActive(true);
    gameManager->StartGame();
    log_.Write("player names decided. Starting game.");
}

void ButtonManager::PlayAgain() {
    // Handed over before the reload, since this screen's own copy does not outlive it.
    if (startedGame_) appManager->KeepForRematch(*startedGame_);
    screenLoader->ReloadCurrentScreen();
}

void ButtonManager::OpenRematch(const Rematch& game) {
    for (ModeSetUp& setUp : setUps) {
        Panel* menu = setUp.menu;
        if (menu->name != game.setUp.menu) continue;
        game.setUp.FillIn(*menu);
        menu->SetActive(true);
        keptSeats_ = game.seats;
        rematchOpened_ = game;
        return;
    }
    MainMenu->SetActive(true);  // a set-up this layout does not have
}

}  // namespace mafia
