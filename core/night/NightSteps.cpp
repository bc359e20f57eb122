// The order of the night: one row a screen, in the order the night wakes them.
#include "night/NightSteps.h"

#include <array>

#include "model/GameData.h"

namespace mafia {
namespace {

using S = NightScript;
using K = NightStep::Kind;
using E = NightStep::Excluded;

// Rows sit at the index of their screen's value, and a field left out takes its default from
// NightStep, so the doctor's row, which names no excludeRole, bars no role from the list. A row's
// next leads on after a press, while skipTo is used when nobody can act: the detective's choice
// goes on to detectiveShowRoleScreen but skips to vigilanteScreen, since there is then no finding
// to show. The morning row names itself in both, which ends the chain.
constexpr std::array<NightStep, 13> kNight = {{
    {
        .screen = S::mafiaScreen,
        .kind = K::Choice,
        .role = Role::Mafia,
        .wakes = NightStep::Wakes::WholeMafia,
        .excludeRole = Role::ALLMAFIA,
        .title = "Mafia, choose who to attempt to kill:",
        .button = "Kill",
        .act = &S::MafiaKill,
        .next = S::disablerScreen,
        // The disabler and the framer are Mafia members: with none alive, neither is.
        .skipTo = S::serialKillerScreen,
    },
    {
        .screen = S::disablerScreen,
        .kind = K::Choice,
        .role = Role::Disabler,
        .excludePlayer = E::LastBlocked,
        .excludeRole = Role::ALLMAFIA,
        .title = "Disabler, chose who to role block:",
        .button = "Block",
        .act = &S::Block,
        .next = S::framerScreen,
        .skipTo = S::framerScreen,
    },
    {
        .screen = S::framerScreen,
        .kind = K::Choice,
        .role = Role::Framer,
        .excludeRole = Role::ALLMAFIA,
        .title = "Framer, chose who to frame:",
        .button = "Frame",
        .act = &S::Frame,
        .next = S::serialKillerScreen,
        .skipTo = S::serialKillerScreen,
    },
    {
        .screen = S::serialKillerScreen,
        .kind = K::Choice,
        .role = Role::SerialKiller,
        .blockable = true,
        .excludeRole = Role::SerialKiller,
        .title = "Serial Killer, choose who to attempt to kill:",
        .button = "Kill",
        .act = &S::SerialKillerKill,
        .next = S::doctorScreen,
        .skipTo = S::doctorScreen,
    },
    {
        .screen = S::doctorScreen,
        .kind = K::Choice,
        .role = Role::Doctor,
        .blockable = true,
        .excludePlayer = E::LastSaved,
        .title = "Doctor chose someone to save:",
        .button = "Save",
        .act = &S::Save,
        .next = S::detectiveChoseScreen,
        .skipTo = S::detectiveChoseScreen,
    },
    {
        .screen = S::detectiveChoseScreen,
        .kind = K::Choice,
        .role = Role::Detective,
        .blockable = true,
        .excludeRole = Role::Detective,
        .optionNone = false,
        .title = "Detective chose someone to investigate:",
        .button = "Investigate",
        .find = &S::Investigate,
        .next = S::detectiveShowRoleScreen,
        .skipTo = S::vigilanteScreen,
    },
    {
        .screen = S::detectiveShowRoleScreen,
        .kind = K::Result,
        .role = Role::Detective,
        .blockable = true,
        .fullStop = false,
        .next = S::vigilanteScreen,
        .skipTo = S::vigilanteScreen,
    },
    {
        .screen = S::vigilanteScreen,
        .kind = K::Choice,
        .role = Role::Vigilante,
        .until = NightStep::Until::VigilanteHasShot,
        .blockable = true,
        .title = "Vigilante chose someone to watch over:",
        .button = "Watch",
        .act = &S::VigilanteWatch,
        .doneLog = "trying to skip vig",
        .keepTitle = true,
        .next = S::lookoutChoseScreen,
        .skipTo = S::lookoutChoseScreen,
    },
    {
        .screen = S::lookoutChoseScreen,
        .kind = K::Choice,
        .role = Role::Lookout,
        .blockable = true,
        .title = "Lookout chose someone to watch:",
        .button = "Watch",
        .find = &S::LookoutWatch,
        .next = S::lookoutShowPeopleScreen,
        .skipTo = S::loverScreen,
    },
    {
        .screen = S::lookoutShowPeopleScreen,
        .kind = K::Result,
        .role = Role::Lookout,
        .fullStop = false,
        .next = S::loverScreen,
        .skipTo = S::loverScreen,
    },
    {
        .screen = S::loverScreen,
        .kind = K::Choice,
        .role = Role::Lover,
        .until = NightStep::Until::FirstNightIsOver,
        .excludeRole = Role::Lover,
        .optionNone = false,
        .title = "Lover, choose who you want to be in love with:",
        .button = "Become Lovers",
        .act = &S::LoversBond,
        .pressLog = "ran lover set code",
        .doneLog = "trying to skip lover",
        .fullStop = false,
        .next = S::openEyesScreen,
        .skipTo = S::openEyesScreen,
    },
    {
        .screen = S::openEyesScreen,
        .kind = K::Dawn,
        .next = S::morningScreen,
        .skipTo = S::morningScreen,
    },
    {
        .screen = S::morningScreen,
        .kind = K::Morning,
        .next = S::morningScreen,
        .skipTo = S::morningScreen,
    },
}};

// NightStepOf uses the screen's value as an index without searching, so a row out of place would
// give one role another's screen. The check runs while compiling. It also catches a row missing at
// the end: the array would fill the gap with a row whose screen is 0, which differs from its
// index.
constexpr bool RowsInScreenOrder() {
    for (std::size_t i = 0; i < kNight.size(); ++i) {
        if (static_cast<std::size_t>(kNight[i].screen) != i) return false;
    }
    return true;
}
static_assert(RowsInScreenOrder(), "row i of the night is screen i");

// Only the vigilante's and the lover's rows have an until other than Always, and both carry a
// doneLog. A new row that can be done but has no log line stops the build here.
constexpr bool DoneRolesSayWhenPassedOver() {
    for (const NightStep& step : kNight) {
        if (step.until != NightStep::Until::Always && step.doneLog == nullptr) return false;
    }
    return true;
}
static_assert(DoneRolesSayWhenPassedOver(), "a role that can be done has its log line");

}  // namespace

// The index is not range-checked, so the screen must be one of the table's thirteen. The reference
// points into a constant table that lasts for the whole run, so callers may keep it.
const NightStep& NightStepOf(NightScript::nightScreen screen) {
    return kNight[static_cast<std::size_t>(screen)];
}

// Result, Dawn and Morning screens have no role to look for and count as present. A result screen
// is therefore not left out here when its role is dead; the choice row before it jumps over it
// through skipTo.
bool RoleIsPresent(const NightStep& step, const GameData& gameData) {
    if (step.kind != NightStep::Kind::Choice) return true;
    // Any living member is enough, so the kill is still offered when the holder of Role::Mafia
    // itself is dead but the framer lives.
    if (step.wakes == NightStep::Wakes::WholeMafia) return gameData.MafiaAlive() != 0;
    // -1 stands for no living holder.
    return gameData.PlayerWithRoleAlive(step.role) != -1;
}

// Looks only at what has happened in the game, not at whether the holder lives, so CallTonight has
// to ask about presence separately.
bool RoleIsDone(const NightStep& step, const GameData& gameData) {
    switch (step.until) {
        case NightStep::Until::Always:
            return false;
        case NightStep::Until::VigilanteHasShot:
            return gameData.vigilanteHasShot;
        case NightStep::Until::FirstNightIsOver:
            // The first night is round 0: there 0 > 0 is false and the lover is called, and from
            // round 1 on the role is done.
            return gameData.roundNumber > 0;
    }
    // The switch has no default, so a compiler can warn when a new Until value is not handled;
    // this return covers a value outside the enum.
    return false;
}

// Goes through every player without asking who is alive, which is what sets it apart from
// RoleIsPresent. Screens other than choices belong to nobody's deal and count as dealt.
bool RoleWasDealt(const NightStep& step, const GameData& gameData) {
    if (step.kind != NightStep::Kind::Choice) return true;
    for (const PlayerClass& p : gameData.players) {
        // The Mafia's screen compares factions, so a game with a framer but no plain Mafia player
        // still counts as having it dealt; other screens need the exact role.
        const bool holds = step.wakes == NightStep::Wakes::WholeMafia
                               ? GameData::rolesFaction(p.role) == Faction::Mafia
                               : p.role == step.role;
        if (holds) return true;
    }
    return false;
}

// The order of the tests matters. A vigilante who has shot may still be alive, so testing presence
// first would wake him again. Being done also outranks everyRole: on round 1 the lover's screen is
// passed even on a night that calls every role.
NightStep::Call CallTonight(const NightStep& step, const GameData& gameData, bool everyRole) {
    using Call = NightStep::Call;
    // A role's last night is known to the table (the lover's first, the vigilante's shot).
    if (RoleIsDone(step, gameData)) return Call::Passed;
    if (RoleIsPresent(step, gameData)) return Call::Woken;
    // With the dead's roles kept secret, a dealt role is called after its holders die, or the
    // missing call would tell the table who they were. A role nobody was dealt is known from
    // the set-up and stays out.
    if (everyRole || (!gameData.showFullRolesAtDeath && RoleWasDealt(step, gameData))) {
        // For example, a dead doctor is still called when showFullRolesAtDeath is false; when it
        // is true and everyRole is false, his screen is passed.
        return Call::Unanswered;
    }
    return Call::Passed;
}

// Steps over at most one result screen, which is enough because no result row leads to another.
// From detectiveChoseScreen the next row is a result, so the answer is vigilanteScreen; from
// doctorScreen it is simply detectiveChoseScreen. This is not the same as skipTo: after the
// Mafia's turn the night goes to disablerScreen, whereas that row's skipTo goes to
// serialKillerScreen.
NightScript::nightScreen AfterTurn(const NightStep& step) {
    const NightStep& after = NightStepOf(step.next);
    return after.kind == NightStep::Kind::Result ? after.next : step.next;
}

}  // namespace mafia
