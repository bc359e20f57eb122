#pragma once

#include <optional>
#include <string>

#include "model/Role.h"
#include "night/NightScript.h"

namespace mafia {

class GameData;

// One screen of the night, a row of the table in NightSteps.cpp, which holds the whole order of
// the night: whom each screen wakes, what it offers, what a press does and what follows.
struct NightStep {
    using Screen = NightScript::nightScreen;
    enum class Kind {
        Choice,   // a role wakes and chooses on the list
        Result,   // what the choice before it found stays on show until the next press
        Dawn,     // everybody wakes
        Morning,  // the night is resolved into the dead
    };
    // Whom a choice screen wakes: the holder of `role`, or every living member of the Mafia.
    enum class Wakes { Holder, WholeMafia };
    // What ends a role's screens for good although its holder lives.
    enum class Until { Always, VigilanteHasShot, FirstNightIsOver };
    // Whom the choice list leaves out besides the dead and the holders of `excludeRole`.
    enum class Excluded { Nobody, LastBlocked, LastSaved };
    // What tonight does with a screen: passes it over, calls its role with nobody to wake (the
    // line, a quiet wait, eyes closed), or wakes its holder.
    enum class Call { Passed, Unanswered, Woken };
    using Action = void (NightScript::*)(int32_t);
    using Finding = std::optional<std::string> (NightScript::*)(int32_t);

    Screen screen;
    Kind kind;
    // Whose screen it is: its wake-up line, the holder the block is tested on.
    Role role = Role::None;
    Wakes wakes = Wakes::Holder;
    Until until = Until::Always;
    bool blockable = false;
    Excluded excludePlayer = Excluded::Nobody;
    Role excludeRole = Role::None;
    bool optionNone = true;
    const char* title = "";
    const char* button = "";
    // A press records `act` on the chosen player, or shows what `find` learns about him.
    Action act = nullptr;
    Finding find = nullptr;
    const char* pressLog = nullptr;
    // Written when a night that runs every role's screen passes this one over, its role done.
    const char* doneLog = nullptr;
    // Putting the holder back to sleep: the text with or without its full stop; the title kept.
    bool fullStop = true;
    bool keepTitle = false;
    // The screen after a press; and where the night goes instead when nobody can act here (the
    // role is out of play, or its holder is blocked on a screen that shows a result).
    Screen next;
    Screen skipTo;
};

// The row of a screen.
const NightStep& NightStepOf(NightScript::nightScreen screen);

// A living player can act on the screen: its holder, or for the Mafia's screen any member.
bool RoleIsPresent(const NightStep& step, const GameData& gameData);
// The screen's role has had its last night (the vigilante's shot is spent, say).
bool RoleIsDone(const NightStep& step, const GameData& gameData);
// Some player was dealt the screen's role, alive or dead; for the Mafia's screen, any member.
bool RoleWasDealt(const NightStep& step, const GameData& gameData);
// How tonight treats the screen; `everyRole` for a night that calls every role, held or not.
// The one rule of which screens a night plays.
NightStep::Call CallTonight(const NightStep& step, const GameData& gameData, bool everyRole);
// Where the night goes when the screen's role has had its turn without choosing: the next
// screen, or the one after its result screen.
NightScript::nightScreen AfterTurn(const NightStep& step);

}  // namespace mafia
