// The three set-ups filled in as a host fills them, through the fields and switches on show,
// then Next: a set-up the rules refuse (as autoplay/SetUpRules reads them) shows the first
// refusal and changes nothing, one they accept deals exactly what was asked; then the names,
// and a bounded game played by the same hands, random play's checks (autoplay/PlayChecks)
// looking after every input.
//
// Input, front to back: the mode (a byte: modulo 3; with its top bit the app opens on the
// volume warning, and bits 5 and 6 add up to three more taps on its Continue), the random
// seed (4 bytes), then up to
// four fillings of the form, each ended by Next: one text per field (FieldText), one byte per
// switch in the form's order (bit 0: on), and after an accepted Next one byte whose bit 0
// goes back to the set-up for another filling. Then one name per player (a length byte and
// the bytes), and the moves of the game (Play) until the input ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "autoplay/PlayChecks.h"
#include "autoplay/SetUpNames.h"
#include "autoplay/SetUpRules.h"
#include "autoplay/Step.h"
#include "platform/SeededRandom.h"
#include "platform/TextFormat.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"
#include "setup/ModeTable.h"
#include "setup/PlayerNameButton.h"
#include "support/InMemoryServices.h"

namespace mafia::fuzz {
namespace {

using autoplay::Mode;

constexpr int kFillings = 4;
constexpr int kMoves = 400;
// The game's time one input may pass: a few rounds of one-minute days.
constexpr double kSeconds = 400.0;

// Mostly the numbers a table types, now and then what a slip of the finger or a pasted text
// puts in a field.
std::string FieldText(Bytes& in) {
    static const char* const kOdd[] = {
        "",    " 5",  "5 ",  "+5",         "-0",          "05",          "\t7\n",
        "+-3", "--1", "- 1", "2147483647", "-2147483648", "2147483648",  "99999999999",
        "1e1", "0x5", "5.0", " ",          "\xd9\xa5",    "\xef\xbc\x95"};
    const uint8_t kind = in.Byte();
    switch (kind % 8) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::to_string(static_cast<int>(in.Byte() % 20) - 2);
        case 4:
            return kOdd[in.Byte() % std::size(kOdd)];
        case 5:
            return std::to_string(static_cast<int32_t>(in.Word()));
        case 6:
            return in.Text(16);
        default:
            return "";
    }
}

// The app and the checks of random play watching it, which judge every input given.
struct Table {
    Table(App& app, const RecordingAudio& audio) : app(app), audio(audio) {
        checker.BeginGame(app);
    }

    // Gives `step` and looks at what it did: no control on show may refuse it, unless it cannot
    // be used now, and then it must.
    void Give(autoplay::Step step) {
        autoplay::Give(app, step);
        Require(checker.Look(app, step, audio));
    }

    App& app;
    const RecordingAudio& audio;
    // More steps than one input can give: a game cut short by its input's end is no game that
    // never ends.
    autoplay::PlayChecker checker{100000};
};

void Fill(Table& table, Mode mode, Bytes& in) {
    const ModeInfo& names = ModeOf(mode);
    for (const char* field : autoplay::NumberFields(mode)) {
        table.Give(autoplay::Step::Type(field, FieldText(in)));
    }
    const bool publicSwitches = names.switches == RoleSwitchKind::WithPublic;
    if (publicSwitches || names.switches == RoleSwitchKind::Plain) {
        for (const autoplay::RoleSwitch& role : autoplay::RoleSwitches()) {
            table.Give(
                autoplay::Step::Toggle(RoleToggleName(names, role.stem), (in.Byte() & 1) != 0));
            // A Public switch works only while its role is on.
            if (!publicSwitches || role.publicName.empty()) continue;
            table.Give(autoplay::Step::Toggle(
                RoleToggleName(names, role.stem, /*publicSwitch=*/true), (in.Byte() & 1) != 0));
        }
    }
    for (const FrequencyInfo& frequency : names.frequencies) {
        table.Give(autoplay::Step::Toggle(frequency.name, (in.Byte() & 1) != 0));
    }
    table.Give(autoplay::Step::Toggle(names.secretRoles, (in.Byte() & 1) != 0));
}

// Names typed for some players, the others left for the game to name.
void Name(Table& table, Bytes& in) {
    App& app = table.app;
    std::vector<std::string> typed;
    const std::size_t seats = app.main().gameData.players.size();
    for (std::size_t id = 0; id < seats; ++id) {
        typed.push_back(in.Text(12));
        table.Give(autoplay::Step::Type("playerNamesList[" + std::to_string(id) + "].playerName",
                                        typed.back()));
    }
    table.Give(autoplay::Step::Click("PlayerNamesDecided"));
    // Names the table cannot tell apart are refused, which the checks hold to its message.
    if (!autoplay::JudgeNames(typed).starts) return;
    const std::vector<PlayerClass>& players = app.main().gameData.players;
    for (std::size_t id = 0; id < seats; ++id) {
        // What a name keeps of what was typed has its own tests; here it only has to be that.
        const std::string kept = PlayerNameButton::KeptName(typed[id]);
        const std::string expected =
            kept.empty() ? "Player" + std::to_string(id) : IsolatedInSentence(kept);
        Require(players[id].name == expected, "a player is not named as typed");
    }
}

// What a person could touch now; with `onlyOnward`, only what moves the game on: its buttons
// and the choice list, without the pause and the quit that a table seldom presses.
std::vector<SceneObject*> Reachable(App& app, bool onlyOnward) {
    std::vector<SceneObject*> found;
    app.scene().Walk([&](SceneObject& o) {
        if (!o.IsShown()) return true;
        if (const auto* b = dynamic_cast<const Button*>(&o); b != nullptr && !b->interactable) {
            return true;
        }
        if (const auto* t = dynamic_cast<const Toggle*>(&o); t != nullptr && !t->interactable) {
            return true;
        }
        if (onlyOnward) {
            const bool interrupts = o.name == "PauseButton" || o.name == "pauseMenuQuit";
            if ((o.kind == ObjectKind::Button && !interrupts) ||
                dynamic_cast<const playerVoteButton*>(&o) != nullptr) {
                found.push_back(&o);
            }
        } else if (o.kind == ObjectKind::Button || o.kind == ObjectKind::Toggle ||
                   o.kind == ObjectKind::Input || o.kind == ObjectKind::Slider) {
            found.push_back(&o);
        }
        return true;
    });
    return found;
}

// One move for a byte or two: mostly a press of what moves the game on, now and then anything on
// show, or time passing (long enough for the night's pauses and a short day to run out).
void Play(Table& table, Bytes& in) {
    static constexpr std::array<double, 5> kWaits = {0.1, 0.6, 3.1, 10.0, 31.0};
    double left = kSeconds;
    for (int move = 0; move < kMoves && !in.empty(); ++move) {
        const uint8_t what = in.Byte();
        if (what % 8 == 0) {
            const double wait = std::min(kWaits[in.Byte() % kWaits.size()], left);
            left -= wait;
            table.Give(autoplay::Step::Ticks(wait));
            continue;
        }
        if (what % 8 == 1) {
            table.Give(autoplay::Step::Wait(1.0 / 60.0, 1));
            continue;
        }
        const std::vector<SceneObject*> reachable = Reachable(table.app, what % 8 >= 4);
        if (reachable.empty()) continue;
        SceneObject& o = *reachable[in.Byte() % reachable.size()];
        switch (o.kind) {
            case ObjectKind::Button:
                table.Give(autoplay::Step::Click(o.name));
                break;
            case ObjectKind::Toggle:
                // A choice list's entries are picked on; other switches either way.
                table.Give(autoplay::Step::Toggle(o.name, (what & 8) != 0 || what % 8 >= 4));
                break;
            case ObjectKind::Input:
                table.Give(autoplay::Step::Type(o.name, FieldText(in)));
                break;
            default:
                table.Give(
                    autoplay::Step::Slide(o.name, static_cast<float>(in.Byte()) / 200.0f - 0.1f));
                break;
        }
    }
}

// Continue on the volume warning, tapped `taps` times a frame apart while it is on show,
// leads to the main menu once it has shrunk away.
void PassTheWarning(App& app, int taps) {
    for (int tap = 0; tap < taps && !app.onMainScreen(); ++tap) {
        Require(app.Click("volumeWarningButton").ok(), "Continue on the volume warning refused");
        app.Tick();
    }
    for (int frame = 0; frame < 120 && !app.onMainScreen(); ++frame) app.Tick();
    Require(app.onMainScreen(), "the volume warning leads nowhere");
    Require(app.main().buttonManager.MainMenu->IsShown(), "the volume warning leads elsewhere");
}

}  // namespace
}  // namespace mafia::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace mafia;
    using namespace mafia::fuzz;
    Bytes in(data, size);
    const uint8_t opening = in.Byte();
    const Mode mode = content::kGameModes[static_cast<std::size_t>((opening & 0x7F) %
                                                                   content::kGameModes.size())];
    SeededRandom random(in.Word());
    InMemoryServices services;
    const bool warning = (opening & 0x80) != 0;
    App app(services.For(random), warning ? App::kVolumeWarningScreen : App::kMainScreen);
    if (warning) PassTheWarning(app, 1 + ((opening >> 5) & 3));

    Table table(app, services.audio);
    table.Give(autoplay::Step::Click("playButtonPressed"));
    table.Give(autoplay::Step::Click(ModeOf(mode).playButton));
    const SceneObject& menu = *app.scene().Find(ModeOf(mode).menu);
    const SceneObject& names = *app.main().buttonManager.playerNamesMenu;
    bool started = false;
    for (int filling = 0; filling < kFillings && !started; ++filling) {
        Fill(table, mode, in);
        // The checks hold what Next did against the set-up rules (autoplay/SetUpRules).
        table.Give(autoplay::Step::Click(ModeOf(mode).next));
        started = names.IsShown();
        if (!started) {
            table.Give(autoplay::Step::Click("popUpClose"));
            table.Give(autoplay::Step::Ticks(0.6));
            Require(!app.main().uiManager.panels().popUpMenu->IsShown(), "the pop-up stays up");
            continue;
        }
        if ((in.Byte() & 1) != 0 && filling + 1 < kFillings) {
            table.Give(autoplay::Step::Click("playerNamesMenuBack"));
            Require(menu.IsShown(), "Back from the names shows no set-up");
            started = false;
        }
    }
    if (!started) return 0;
    Name(table, in);
    Play(table, in);
    return 0;
}
