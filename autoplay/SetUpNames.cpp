#include "autoplay/SetUpNames.h"

namespace mafia::autoplay {

using namespace std::string_view_literals;

const std::array<RoleSwitch, 12> kRoleSwitches = {{
    {"doctor"sv, Role::Doctor, false, "Doctor"sv},
    {"detective"sv, Role::Detective, false, "Detective"sv},
    {"sheriff"sv, Role::Sheriff, false, "Sheriff"sv},
    {"mayor"sv, Role::Mayor, false, "Mayor"sv},
    {"lookout"sv, Role::Lookout, false, "Lookout"sv},
    {"vigilante"sv, Role::Vigilante, false, "Vigilante"sv},
    {"godfather"sv, Role::Godfather, true, ""sv},
    {"disabler"sv, Role::Disabler, true, ""sv},
    {"framer"sv, Role::Framer, true, ""sv},
    {"lover"sv, Role::Lover, false, ""sv},
    {"jester"sv, Role::Jester, false, ""sv},
    {"serialKiller"sv, Role::SerialKiller, false, ""sv},
}};

std::string ToggleName(Mode mode, std::string_view stem, bool publicSwitch) {
    std::string name(stem);
    if (mode == Mode::Modern) {
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
        name = "modern" + name;
    }
    return name + (publicSwitch ? "PublicToggle" : "Toggle");
}

const SetUpMenu& SetUpMenuOf(Mode mode) {
    static const SetUpMenu kClassic{
        {"playerNumberInput", "mafiaNumberInput", "timeNumberInput", nullptr},
        3,
        "StartGameClassicButton",
        "ClassicGameSetupMenuBack",
        "classicShowOnlyFactionInput"};
    static const SetUpMenu kModern{{"modernPlayerNumberInput", "modernMafiaNumberInput",
                                    "modernDayTimeInput", "modernTownHallInput"},
                                   4,
                                   "StartGameModernButton",
                                   "ModernGameSetupMenuBack",
                                   "modernShowOnlyFactionInput"};
    static const SetUpMenu kRandomizer{{"randomizerPlayerNumberInput", "randomizerDayTimeInput",
                                        "randomizerTownHallInput", nullptr},
                                       3,
                                       "StartGameRandomizerButton",
                                       "RandomizerGameSetupMenuBack",
                                       "randomizerShowOnlyFactionInput"};
    switch (mode) {
        case Mode::Modern:
            return kModern;
        case Mode::Randomizer:
            return kRandomizer;
        default:
            return kClassic;
    }
}

}  // namespace mafia::autoplay
