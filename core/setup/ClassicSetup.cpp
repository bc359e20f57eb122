// The classic set-up of ButtonManager: validation, settings and the deal.
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {

// Takes the classic set-up from its typed fields to a named table, giving up at the first step
// that fails. Empty fields, unreadable numbers, a refused set-up and too many roles are ruled out
// before anyone is seated. The game's settings are written and the names menu opened after the
// deal succeeds, so a failed one leaves both untouched.
void ButtonManager::StartGameClassicButton() {
    if (RefusedEmpty(
            {{playerNumberInput, "Please enter the number of players before pressing next."},
             {mafiaNumberInput, "Please enter the number of mafia members before pressing next."},
             {timeNumberInput,
              "Please enter the time for the discussion period before pressing next."}})) {
        return;
    }
    const std::optional<std::vector<int32_t>> numbers =
        WholeNumbers({playerNumberInput, mafiaNumberInput, timeNumberInput});
    if (!numbers) return;
    const int32_t players = (*numbers)[0];
    const int32_t mafia = (*numbers)[1];
    const int32_t minutes = (*numbers)[2];
    const RoleCounts counts = CountRoles(classicRoleToggles, mafia);
    if (auto refusal = SetUpRefusal(players, mafia, minutes, counts)) {
        uiManager->PopUp(*refusal);
        return;
    }

    if (RefusedDeal(RolesToDeal(counts, mafia), players)) return;

    const bool dealt = SeatAndDeal(players, /*clearJobs=*/true, [&] {
        // The Mafia's own switched-on roles already take places in its count, so plain members
        // fill what is left: 3 Mafia with one such role gives two.
        for (int i = 0; i < mafia - counts.mafiaRoles; ++i) {
            if (!PlayerSetRole(Role::Mafia)) return false;
        }
        for (const RoleToggle& t : classicRoleToggles) {
            if (t.toggle->isOn && !PlayerSetRole(t.role)) return false;
        }
        return true;
    });
    if (!dealt) return;
    SettleGame({players, minutes, std::nullopt, classicShowOnlyFactionInput->isOn},
               gameData->gameModeClassic, /*screens=*/0);
    OpenNames(*ClassicGameSetupMenu);
}

}  // namespace mafia
