#pragma once

#include <string>
#include <vector>

#include "setup/ButtonManager.h"

namespace mafia {
class App;
}

namespace mafia::fuzz {

enum class SetUpMode { Classic, Modern, Randomizer };

// One set-up menu as a host sees it: its fields in the order the rules check them, with the
// message each gives when left empty, its switches and its Next.
struct SetUpForm {
    SetUpMode mode;
    Panel* menu;
    std::vector<TextInput*> fields;
    std::vector<const char*> emptyMessages;
    std::vector<RoleToggle> roles;
    std::vector<Toggle*> frequency;
    Toggle* secret;
    std::string next;
};

const char* ModeButton(SetUpMode mode);
SetUpForm FormOf(ButtonManager& menus, SetUpMode mode);

// Presses Next and holds the outcome against the set-up rules, written here from the rules
// alone: a refusal shows the first failing check's message and leaves the game as it was; an
// acceptance opens the names with the settings and the deal the form asked for. Ends the run
// on any difference; true when the game was accepted.
bool PressNext(App& app, const SetUpForm& form);

}  // namespace mafia::fuzz
