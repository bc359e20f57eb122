// What the three set-ups of ButtonManager share: the refusals of empty and non-numeric fields,
// the count of the roles switched on, the names list and the deal to a random Civilian.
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

// Said when a set-up asks for more roles than there are players to hold them.
constexpr const char* kNoSeatForRole = "There are not enough players to deal every role to.";

// The most seats one role's deal draws before it is given up. A seat drawn that is not a
// Civilian's is drawn again; with one Civilian left of fifteen a fair source misses him this
// many times running about once in 10^30 deals, so only a source that keeps giving the same
// seats gets this far, and the deal is refused rather than the app hung.
constexpr int kMostDrawsPerRole = 1000;

}  // namespace

bool ButtonManager::RefusedEmpty(
    std::initializer_list<std::pair<const TextInput*, const char*>> fields) {
    for (const auto& [field, message] : fields) {
        if (!field->text.empty()) continue;
        uiManager->PopUp(message);
        return true;
    }
    return false;
}

std::optional<std::vector<int32_t>> ButtonManager::WholeNumbers(
    std::initializer_list<const TextInput*> fields) {
    std::vector<int32_t> numbers;
    for (const TextInput* field : fields) {
        const std::optional<int32_t> number = ParseWholeNumber(field->text);
        if (!number) {
            uiManager->PopUp("Please enter whole numbers only.");
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::string> ButtonManager::TableRefusal(int64_t players, int64_t minutes) {
    if (players < 4) return "The number of players is too low.";
    if (players > 15) return "The number of players is too high.";
    if (minutes < 1) return "Please enter a time for the length of the discussion period.";
    return std::nullopt;
}

std::optional<std::string> ButtonManager::SetUpRefusal(int64_t players, int64_t mafia,
                                                       int64_t minutes, const RoleCounts& counts) {
    if (auto refusal = TableRefusal(players, minutes)) return refusal;
    if (mafia == players) return "You cannot have every player be a member of the mafia.";
    if (mafia > players) return "You cannot have more mafia members than there are players.";
    if (counts.roles > players) return "You cannot have more roles than there are players";
    if (counts.mafiaRoles > mafia) {
        return "You cannot have more mafia roles than there are mafia members";
    }
    return std::nullopt;
}

ButtonManager::RoleCounts ButtonManager::CountRoles(const std::vector<RoleToggle>& toggles,
                                                    int32_t mafia) {
    // The special Mafia roles are part of the Mafia count; every other role adds to it.
    // Counted in 64 bits: a Mafia count near the 32-bit limit must not wrap round.
    RoleCounts counts{mafia, 0};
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

void ButtonManager::SettleGame(const GameSettings& s, const std::vector<RoundScripts>& loop,
                               std::size_t screens) {
    gameData->playerNumber = s.players;
    gameData->cTime = 30.0;
    gameData->DisscussionTime = static_cast<double>(s.dayMinutes) * 60.0;
    if (s.townHallMinutes) gameData->TownHallTime = static_cast<double>(*s.townHallMinutes) * 60.0;
    gameData->showFullRolesAtDeath = !s.showOnlyFaction;
    gameManager->ChooseLoop(loop, gameData->gameModeStartScreens[screens],
                            gameData->gameModeEndScreens[screens]);
}

int64_t ButtonManager::RolesToDeal(const RoleCounts& counts, int32_t mafia) {
    // The plain Mafia fill the places in the Mafia that its own roles leave.
    const int64_t plainMafia = std::max<int64_t>(int64_t{mafia} - counts.mafiaRoles, 0);
    return plainMafia + counts.mafiaRoles + (counts.roles - mafia);
}

bool ButtonManager::RefusedDeal(int64_t roles, int32_t players) {
    if (roles <= players) return false;
    uiManager->PopUp(kNoSeatForRole);
    return true;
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
