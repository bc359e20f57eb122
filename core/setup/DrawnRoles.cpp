// The deal of drawn roles: the Mafia's share of the table and every special role drawn by
// weighted chance, so that nobody knows which roles are in play.
#include <algorithm>
#include <cmath>

#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/RandomSource.h"
#include "presentation/UIManager.h"
#include "setup/ButtonManager.h"

namespace mafia {
namespace {

// The Mafia's special roles and the town's, in the role table's order.
std::vector<Role> Group(bool mafiaSide) {
    std::vector<Role> group;
    for (const RoleInfo& row : Roles()) {
        if (row.toggleStem == nullptr) continue;
        if (mafiaSide ? row.side == Side::Mafia : row.side == Side::Town) group.push_back(row.role);
    }
    return group;
}

}  // namespace

int32_t ButtonManager::MafiaSlots(float share, int32_t players) {
    const float product = share * static_cast<float>(players);
    // The default rounding mode sends halves to the even neighbour: 1.5 to 2, 4.5 to 4.
    return static_cast<int32_t>(std::nearbyint(product));
}

float ModeSetUp::SpecialRoleChance() const {
    for (std::size_t i = 0; i < frequencies.size() && i < row->frequencies.size(); ++i) {
        if (frequencies[i]->isOn) return row->frequencies[i].chance;
    }
    return 0.0f;
}

std::optional<Role> ButtonManager::DrawFree(const std::vector<Role>& group) {
    // Drawing over the roles nobody holds gives each the chance a draw repeated until a free
    // one comes up would, in one draw, and a group with none left cannot loop for ever.
    std::vector<Role> free;
    float total = 0.0f;
    for (Role role : group) {
        const float weight = roleChance[static_cast<std::size_t>(role)];
        if (gameData->PlayerWithRole(role) != -1 || !(weight > 0.0f)) continue;
        free.push_back(role);
        total += weight;
    }
    if (free.empty()) return std::nullopt;
    const float w = random_.RandomFloat(0.0f, total);
    float running = 0.0f;
    for (Role role : free) {
        running += roleChance[static_cast<std::size_t>(role)];
        if (w < running) return role;
    }
    return free.back();  // a draw of the whole total falls to the last
}

std::optional<std::string> ButtonManager::DrawnRolesRefusal(const ModeSetUp& /*setUp*/,
                                                            const SetUpNumbers& n) const {
    const int32_t slots = MafiaSlots(mafiaPrecentage, n.players);
    // Each Mafia slot deals one role; each town slot at most one, of the town roles nobody
    // holds yet. Only a share outside 0 to 1 can ask for more than there are players.
    const int64_t townSlots = std::max<int64_t>(int64_t{n.players} - slots, 0);
    const auto townRoles = static_cast<int64_t>(Group(/*mafiaSide=*/false).size());
    const int64_t mostDealt = std::max<int64_t>(slots, 0) + std::min(townSlots, townRoles);
    if (mostDealt > n.players) return kNoSeatForRole;
    return std::nullopt;
}

bool ButtonManager::DealDrawnRoles(const ModeSetUp& setUp, const SetUpNumbers& n) {
    const int32_t players = n.players;
    const int32_t slots = MafiaSlots(mafiaPrecentage, players);
    const float special = setUp.SpecialRoleChance();
    const std::vector<Role> specialMafia = Group(/*mafiaSide=*/true);
    for (int32_t slot = 1; slot <= slots; ++slot) {
        std::optional<Role> role;
        if (random_.RandomFloat(0.0f, 1.0f) < special) role = DrawFree(specialMafia);
        if (!role && slot == 1) role = Role::Mafia;
        if (!role) {
            // Independents may repeat: two Jesters, or two Lovers each in love.
            const auto chance = [this](Role r) { return roleChance[static_cast<std::size_t>(r)]; };
            const float lover = chance(Role::Lover);
            const float serialKiller = chance(Role::SerialKiller);
            const float w = random_.RandomFloat(0.0f, lover + serialKiller + chance(Role::Jester));
            role = w < lover                  ? Role::Lover
                   : w < lover + serialKiller ? Role::SerialKiller
                                              : Role::Jester;
        }
        if (!PlayerSetRolePublic(*role, false)) return false;
    }
    const std::vector<Role> town = Group(/*mafiaSide=*/false);
    for (int32_t slot = slots; slot < players; ++slot) {
        if (!(random_.RandomFloat(0.0f, 1.0f) < special)) continue;
        const std::optional<Role> role = DrawFree(town);
        // Every town role dealt, or none left with any weight: this player stays a Civilian.
        if (!role) continue;
        const float v = random_.RandomFloat(0.0f, 1.0f);
        if (!PlayerSetRolePublic(*role, v < rolePublicChance[static_cast<std::size_t>(*role)])) {
            return false;
        }
    }
    return true;
}

}  // namespace mafia
