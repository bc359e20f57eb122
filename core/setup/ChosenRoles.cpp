// The deal of the roles a set-up switches on, with the Mafia count it is given: each role
// switched on once, made public where its Public switch is on, and plain Mafia members for the
// places in the Mafia its own roles leave.
#include "model/GameData.h"
#include "setup/ButtonManager.h"

namespace mafia {

std::optional<std::string> ButtonManager::ChosenRolesRefusal(const ModeSetUp& setUp,
                                                             const SetUpNumbers& n) const {
    const RoleCounts counts = CountRoles(setUp.roleToggles, n.mafia);
    if (n.mafia == n.players) return "You cannot have every player be a member of the mafia.";
    if (n.mafia > n.players) return "You cannot have more mafia members than there are players.";
    if (counts.roles > n.players) return "You cannot have more roles than there are players";
    if (counts.mafiaRoles > n.mafia) {
        return "You cannot have more mafia roles than there are mafia members";
    }
    if (RolesToDeal(counts, n.mafia) > n.players) return kNoSeatForRole;
    return std::nullopt;
}

bool ButtonManager::DealChosenRoles(const ModeSetUp& setUp, const SetUpNumbers& n) {
    const RoleCounts counts = CountRoles(setUp.roleToggles, n.mafia);
    for (int i = 0; i < n.mafia - counts.mafiaRoles; ++i) {
        if (!PlayerSetRolePublic(Role::Mafia, false)) return false;
    }
    for (const RoleToggle& t : setUp.roleToggles) {
        if (!t.toggle->isOn) continue;
        const bool pub = t.publicToggle != nullptr && t.publicToggle->isOn;
        if (!PlayerSetRolePublic(t.role, pub)) return false;
    }
    return true;
}

}  // namespace mafia
