// What every set-up of ButtonManager does by its mode's row: Next, the refusals of empty,
// non-numeric and out-of-limit fields, the count of the roles switched on, the game's settings,
// the names list and the deal to a random Civilian.
#include <algorithm>

#include "flow/GameManager.h"
#include "journal/GameJournal.h"
#include "model/GameData.h"
#include "platform/RandomSource.h"
#include "platform/TextFormat.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {
namespace {

// The most seats one role's deal draws before it is given up. A seat drawn that is not a
// Civilian's is drawn again; with one Civilian left of fifteen a fair source misses him this
// many times running about once in 10^30 deals, so only a source that keeps giving the same
// seats gets this far, and the deal is refused rather than the app hung.
constexpr int kMostDrawsPerRole = 1000;

}  // namespace

void ButtonManager::SetUpNext(content::GameMode mode) {
    const ModeInfo& row = ModeOf(mode);
    const ModeSetUp& setUp = SetUpOf(mode);
    const std::optional<SetUpNumbers> numbers = ReadFields(row, setUp);
    if (!numbers) return;
    if (auto refusal = row.refusal ? row.refusal(*this, setUp, *numbers) : std::nullopt) {
        uiManager->PopUp(*refusal);
        return;
    }
    const bool dealt = SeatAndDeal(numbers->players, row.clearJobs,
                                   [&] { return row.deal(*this, setUp, *numbers); });
    if (!dealt) return;
    SettleGame(row, setUp, *numbers);
    OpenNames(*setUp.menu);
    // Remembered as this Next read it; a refused one never gets here.
    memory_.Remember(*dealtSetUp_);
    KeepMemory();
}

std::optional<SetUpNumbers> ButtonManager::ReadFields(const ModeInfo& mode,
                                                      const ModeSetUp& setUp) {
    for (std::size_t i = 0; i < mode.fields.size(); ++i) {
        if (!setUp.fields[i]->text.empty()) continue;
        uiManager->PopUp(mode.fields[i].emptyMessage);
        return std::nullopt;
    }
    SetUpNumbers numbers = mode.fixed;
    for (std::size_t i = 0; i < mode.fields.size(); ++i) {
        const std::optional<int32_t> number = ParseWholeNumber(setUp.fields[i]->text);
        if (!number) {
            uiManager->PopUp("Please enter whole numbers only.");
            return std::nullopt;
        }
        numbers.*(mode.fields[i].number) = *number;
    }
    for (const FieldInfo& field : mode.fields) {
        const int32_t number = numbers.*(field.number);
        const char* refusal = number < field.least  ? field.tooLow
                              : number > field.most ? field.tooHigh
                                                    : nullptr;
        if (refusal == nullptr) continue;
        uiManager->PopUp(refusal);
        return std::nullopt;
    }
    return numbers;
}

ButtonManager::RoleCounts ButtonManager::CountRoles(const std::vector<RoleToggle>& toggles,
                                                    int32_t mafia) {
    // The special Mafia roles are part of the Mafia count; every other role adds to it.
    // Counted in 64 bits: a Mafia count near the 32-bit limit must not wrap round.
    RoleCounts counts{mafia, 0};
    // With 3 Mafia, one special Mafia role and two town roles on, this ends with 5 roles, 1 of
    // them a special Mafia role.
    for (const RoleToggle& t : toggles) {
        if (!t.toggle->isOn) continue;
        if (GameData::rolesFaction(t.role) == Faction::Mafia) {
            ++counts.mafiaRoles;
        } else {
            ++counts.roles;
        }
    }
    return counts;
}

void ButtonManager::SettleGame(const ModeInfo& mode, const ModeSetUp& setUp,
                               const SetUpNumbers& n) {
    gameData->playerNumber = n.players;
    gameData->cTime = 30.0;
    gameData->DisscussionTime = static_cast<double>(n.dayMinutes) * 60.0;
    if (mode.FieldFor(&SetUpNumbers::townHallMinutes) != nullptr) {
        gameData->TownHallTime = static_cast<double>(n.townHallMinutes) * 60.0;
    }
    gameData->showFullRolesAtDeath = !setUp.secretRoles->isOn;
    gameManager->ChooseLoop(mode.loop(), mode.firstState, mode.endState);
}

int64_t ButtonManager::RolesToDeal(const RoleCounts& counts, int32_t mafia) {
    // The plain Mafia fill the places in the Mafia that its own roles leave.
    const int64_t plainMafia = std::max<int64_t>(int64_t{mafia} - counts.mafiaRoles, 0);
    return plainMafia + counts.mafiaRoles + (counts.roles - mafia);
}

void ButtonManager::SeatPlayers(int32_t players, bool clearJobs) {
    gameData->InitPlayers(players);
    for (std::size_t i = 0; i < gameData->players.size(); ++i) {
        if (clearJobs) gameData->players[i].job.clear();
        const Rematch::Seat* kept = i < keptSeats_.size() ? &keptSeats_[i] : nullptr;
        if (kept != nullptr && kept->face.FitsIn(*gameData)) {
            kept->face.ApplyTo(gameData->players[i]);
        }
    }
}

bool ButtonManager::SeatAndDeal(int32_t players, bool clearJobs,
                                const std::function<bool()>& deal) {
    std::vector<GameData::PlayerClass> before = gameData->players;
    SeatPlayers(players, clearJobs);
    if (deal()) return true;
    // Given up part way: the roster goes back to what it was, as after any other refusal.
    gameData->players = std::move(before);
    uiManager->PopUp(kNoSeatForRole);
    return false;
}

void ButtonManager::OpenNames(Panel& setupMenu) {
    journal->Dealt();
    setupMenu.SetActive(false);
    playerNamesMenu->SetActive(true);
    setupMenu_ = &setupMenu;
    dealtSetUp_ = Rematch::SetUp::Of(setupMenu);
    BuildNamesList();
}

std::optional<int32_t> ButtonManager::DealToCivilian(Role prole) {
    std::vector<GameData::PlayerClass>& players = gameData->players;
    const bool civilianLeft = std::any_of(players.begin(), players.end(),
                                          [](const auto& p) { return p.role == Role::Civilian; });
    if (!civilianLeft) return std::nullopt;
    const auto count = static_cast<int32_t>(players.size());
    for (int draw = 0; draw < kMostDrawsPerRole; ++draw) {
        const int32_t id = random_.RandomInt(0, count);
        GameData::PlayerClass& p = players[static_cast<std::size_t>(id)];
        const bool placed = p.role == Role::Civilian;
        if (placed) p.role = prole;
        if (p.role == Role::Lover) p.love = true;
        if (placed) return id;
    }
    return std::nullopt;
}

bool ButtonManager::PlayerSetRole(Role prole) {
    return DealToCivilian(prole).has_value();
}

bool ButtonManager::PlayerSetRolePublic(Role prole, bool pub) {
    const std::optional<int32_t> id = DealToCivilian(prole);
    if (!id) return false;
    if (pub) gameData->players[static_cast<std::size_t>(*id)].job = gameData->RoleName(*id);
    return true;
}

}  // namespace mafia
