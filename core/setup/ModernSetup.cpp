// The modern set-up of ButtonManager: a day and a town hall, public jobs and public town roles.
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {

// The checks run before SeatAndDeal, because seating replaces the roster; a refusal on the way
// ends the press with the menu still open.
void ButtonManager::StartGameModernButton() {
    if (RefusedEmpty(
            {{modernPlayerNumberInput, "Please enter the number of players before pressing next."},
             {modernMafiaNumberInput,
              "Please enter the number of mafia members before pressing next."},
             {modernDayTimeInput, "Please enter the time for the day period before pressing next."},
             {modernTownHallInput,
              "Please enter the time for the townhall period before pressing next."}})) {
        return;
    }
    const std::optional<std::vector<int32_t>> numbers = WholeNumbers(
        {modernPlayerNumberInput, modernMafiaNumberInput, modernDayTimeInput, modernTownHallInput});
    if (!numbers) return;
    // The indexes follow the order of the inputs listed above, so the two must change together.
    const int32_t players = (*numbers)[0];
    const int32_t mafia = (*numbers)[1];
    const int32_t dayMinutes = (*numbers)[2];
    const int32_t townHallMinutes = (*numbers)[3];
    const RoleCounts counts = CountRoles(modernRoleToggles, mafia);
    // Any town-hall time is taken as entered, none and less than none included.
    if (auto refusal = SetUpRefusal(players, mafia, dayMinutes, counts)) {
        uiManager->PopUp(*refusal);
        return;
    }

    // With 3 mafia, one special Mafia role and two town roles switched on, counts holds 5 roles, 1
    // of them Mafia; RolesToDeal gives 2 plain + 1 + 2 = 5 to set against the players.
    if (RefusedDeal(RolesToDeal(counts, mafia), players)) return;

    const bool dealt = SeatAndDeal(players, /*clearJobs=*/false, [&] {
        // Special Mafia roles use up places in the Mafia count, so only the remainder is dealt as
        // plain Mafia, never public.
        for (int i = 0; i < mafia - counts.mafiaRoles; ++i) {
            if (!PlayerSetRolePublic(Role::Mafia, false)) return false;
        }
        for (const RoleToggle& t : modernRoleToggles) {
            if (!t.toggle->isOn) continue;
            // A role without a Public switch has a null publicToggle and is dealt hidden.
            const bool pub = t.publicToggle != nullptr && t.publicToggle->isOn;
            if (!PlayerSetRolePublic(t.role, pub)) return false;
        }
        return true;
    });
    // SeatAndDeal has already put the old roster back and told the user.
    if (!dealt) return;
    SettleGame({players, dayMinutes, townHallMinutes, modernShowOnlyFactionInput->isOn},
               gameData->gameModeModern, /*screens=*/1);
    OpenNames(*ModernGameSetupMenu);
}

}  // namespace mafia
