#pragma once

// What each mode's set-up is called on screen: the chooser's button that opens it, its title,
// its Next and Back, and the first and last things of its form.
struct SetUpNames {
    const char* mode;
    const char* button;
    const char* title;
    const char* next;
    const char* back;
    const char* first;
    const char* last;
};

inline constexpr SetUpNames kSetUps[] = {
    {"classic", "ClassicPlayButton", "classicTitle", "StartGameClassicButton",
     "ClassicGameSetupMenuBack", "playerNumberInput", "classicShowOnlyFactionInput"},
    {"modern", "ModernPlayButton", "modernTitle", "StartGameModernButton",
     "ModernGameSetupMenuBack", "modernPlayerNumberInput", "modernShowOnlyFactionInput"},
    {"randomizer", "RandomizerPlayButton", "randomizerTitle", "StartGameRandomizerButton",
     "RandomizerGameSetupMenuBack", "randomizerPlayerNumberInput",
     "randomizerShowOnlyFactionInput"}};
