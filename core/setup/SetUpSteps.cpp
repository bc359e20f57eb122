// What the three set-ups of ButtonManager share: the refusals of empty and non-numeric fields,
// the count of the roles switched on, the names list and the deal to a random Civilian.
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/RandomSource.h"
#include "platform/TextFormat.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {

// Reports only the first empty field in the order listed, and true tells the caller to stop. A
// field holding just spaces is not empty and goes on to WholeNumbers.
bool ButtonManager::RefusedEmpty(
    std::initializer_list<std::pair<const TextInput*, const char*>> fields) {
    for (const auto& [field, message] : fields) {
        if (!field->text.empty()) continue;
        uiManager->PopUp(message);
        return true;
    }
    return false;
}

// The numbers come back in the order of the fields, which is how the callers index them. On
// nothing the message has already been shown, so the caller just returns.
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

// Accepts 4 to 15 players, both included, and at least one minute.
std::optional<std::string> ButtonManager::TableRefusal(int64_t players, int64_t minutes) {
    if (players < 4) return "The number of players is too low.";
    if (players > 15) return "The number of players is too high.";
    if (minutes < 1) return "Please enter a time for the length of the discussion period.";
    return std::nullopt;
}

// Passing these checks means the deal finds a Civilian for each role. `counts.roles` already
// includes the Mafia: 10 players with 3 Mafia and 8 other roles make 11 and are refused.
std::optional<std::string> ButtonManager::SetUpRefusal(int64_t players, int64_t mafia,
                                                       int64_t minutes, const RoleCounts& counts) {
    if (auto refusal = TableRefusal(players, minutes)) return refusal;
    if (mafia == players) return "You cannot have every player be a member of the mafia.";
    if (mafia > players) return "You cannot have more mafia members than there are players.";
    if (counts.roles > players) return "You cannot have more roles than there are players";
    // A negative Mafia count is stopped here at the latest, since even 0 special roles exceed -1.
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

void ButtonManager::SettleGame(const GameSettings& s, const std::vector<RoundScripts>& loop,
                               std::size_t screens) {
    gameData->playerNumber = s.players;
    gameData->cTime = 30.0;
    // Minutes become seconds, so 5 gives 300.0; converting to double first keeps a large entry
    // from overflowing.
    gameData->DisscussionTime = static_cast<double>(s.dayMinutes) * 60.0;
    // The classic set-up passes no town-hall time, and the stored one is then left untouched.
    if (s.townHallMinutes) gameData->TownHallTime = static_cast<double>(*s.townHallMinutes) * 60.0;
    gameData->showFullRolesAtDeath = !s.showOnlyFaction;
    gameManager->ChooseLoop(loop, gameData->gameModeStartScreens[screens],
                            gameData->gameModeEndScreens[screens]);
}

void ButtonManager::OpenNames(Panel& setupMenu, int32_t players, bool clearJobs) {
    setupMenu.SetActive(false);
    playerNamesMenu->SetActive(true);
    setupMenu_ = &setupMenu;
    dealtSetUp_ = Rematch::SetUp::Of(setupMenu);
    // The players must be set up before the list is built, because a PlayerNameButton shows its
    // player's face as soon as it is constructed.
    gameData->InitPlayers(players);
    BuildNamesList(clearJobs);
}

// Draws seats until one is a Civilian, which gives each remaining Civilian the same chance. At
// least one must be left, or the loop would not end.
int32_t ButtonManager::DealToCivilian(Role prole) {
    const auto count = static_cast<int32_t>(gameData->players.size());
    for (;;) {
        const int32_t id = random_.RandomInt(0, count);
        GameData::PlayerClass& p = gameData->players[static_cast<std::size_t>(id)];
        const bool placed = p.role == Role::Civilian;
        if (placed) p.role = prole;
        // Meant for a seat just dealt Lover, but it also runs for a Lover drawn and passed over,
        // whose flag is simply set again.
        if (p.role == Role::Lover) p.love = true;
        if (placed) return id;
    }
}

void ButtonManager::PlayerSetRole(Role prole) {
    DealToCivilian(prole);
}

void ButtonManager::PlayerSetRolePublic(Role prole, bool pub) {
    const int32_t id = DealToCivilian(prole);
    // RoleName is given the player and not the role, so it is asked only after the deal. Without
    // `pub` the job stays as it was.
    if (pub) gameData->players[static_cast<std::size_t>(id)].job = gameData->RoleName(id);
}

}  // namespace mafia
