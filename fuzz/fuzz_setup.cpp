// The three set-ups filled in as a host fills them, through the fields and switches on show,
// then Next: a set-up the rules refuse (as autoplay/SetUpRules reads them) shows the first
// refusal and changes nothing, one they accept deals exactly what was asked; then the names,
// and a bounded game played by the same hands with GameWatch looking after every move.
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
#include "autoplay/Observation.h"
#include "autoplay/SetUpNames.h"
#include "autoplay/SetUpRules.h"
#include "content/GameModes.h"
#include "platform/SeededRandom.h"
#include "platform/TextFormat.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"
#include "setup/PlayerNameButton.h"
#include "support/GameWatch.h"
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

bool IsOn(App& app, const std::string& name) {
    const auto* toggle = dynamic_cast<const Toggle*>(app.scene().Find(name));
    return toggle != nullptr && toggle->isOn;
}

void Fill(App& app, Mode mode, Bytes& in) {
    const content::ModeNames& names = content::NamesOf(mode);
    for (const char* field : autoplay::NumberFields(mode)) {
        Require(app.Type(field, FieldText(in)).ok(), "a shown field refused its text");
    }
    if (names.roleToggles != nullptr) {
        for (const autoplay::RoleSwitch& role : autoplay::RoleSwitches()) {
            const std::string name = content::RoleToggleName(mode, role.stem);
            Require(app.SetToggle(name, (in.Byte() & 1) != 0).ok(), "a shown role switch refused");
            if (mode != Mode::Modern || role.publicName.empty()) continue;
            // A Public switch works only while its role is on.
            const bool accepted =
                app.SetToggle(content::RoleToggleName(mode, role.stem, /*publicSwitch=*/true),
                              (in.Byte() & 1) != 0)
                    .ok();
            Require(accepted == IsOn(app, name), "a Public switch ignored whether its role is on");
        }
    }
    int frequencies = 0;
    if (mode == Mode::Randomizer) {
        for (const char* name : content::kFrequencyToggles) {
            Require(app.SetToggle(name, (in.Byte() & 1) != 0).ok(), "a frequency switch refused");
        }
        for (const char* name : content::kFrequencyToggles) frequencies += IsOn(app, name) ? 1 : 0;
    }
    Require(app.SetToggle(names.secretRoles, (in.Byte() & 1) != 0).ok(),
            "the secret-roles switch refused");
    Require(frequencies <= 1, "more than one frequency is on");
}

// Presses Next and holds what it did against the set-up rules (autoplay/SetUpRules): a refusal
// shows the first failing check's message and leaves the game as it was; an acceptance opens
// the names with the settings and the deal the set-up asked for. True when it was accepted.
bool PressNext(App& app, Mode mode) {
    autoplay::Observation before;
    autoplay::Observe(app, before);
    const autoplay::SetUpVerdict verdict = autoplay::JudgeSetUp(before.setUp);
    Require(app.Click(content::NamesOf(mode).next).ok(), "Next refused the press");
    autoplay::Observation now;
    autoplay::Observe(app, now);
    const std::optional<autoplay::Violation> broken =
        verdict.starts ? autoplay::DealBroken(before.setUp, verdict, now)
                       : autoplay::RefusalBroken(before, verdict, now);
    if (broken) Broken(broken->rule + ": " + broken->detail);
    return verdict.starts;
}

// Names typed for some players, the others left for the game to name.
void Name(App& app, Bytes& in) {
    std::vector<std::string> typed;
    const std::size_t seats = app.main().gameData.players.size();
    for (std::size_t id = 0; id < seats; ++id) {
        typed.push_back(in.Text(12));
        const std::string field = "playerNamesList[" + std::to_string(id) + "].playerName";
        Require(app.Type(field, typed.back()).ok(), "a name field refused its text");
    }
    Require(app.Click("PlayerNamesDecided").ok(), "Start refused");
    const std::vector<PlayerClass>& players = app.main().gameData.players;
    for (std::size_t id = 0; id < seats; ++id) {
        // What a name keeps of what was typed has its own tests; here it only has to be that.
        const std::string kept =
            FirstCharacters(WithoutControls(typed[id]), PlayerNameButton::kMaxNameLength);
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
void Play(App& app, Bytes& in, GameWatch& watch) {
    static constexpr std::array<double, 5> kWaits = {0.1, 0.6, 3.1, 10.0, 31.0};
    double left = kSeconds;
    for (int move = 0; move < kMoves && !in.empty(); ++move) {
        const uint8_t what = in.Byte();
        if (what % 8 == 0) {
            const double wait = std::min(kWaits[in.Byte() % kWaits.size()], left);
            left -= wait;
            app.Advance(wait);
        } else if (what % 8 == 1) {
            app.Frame(1.0f / 60.0f);
        } else {
            const std::vector<SceneObject*> reachable = Reachable(app, what % 8 >= 4);
            if (reachable.empty()) continue;
            SceneObject& o = *reachable[in.Byte() % reachable.size()];
            const std::string name = o.name;
            Status s = Status::Ok();
            switch (o.kind) {
                case ObjectKind::Button:
                    s = app.Click(name);
                    break;
                case ObjectKind::Toggle:
                    // A choice list's entries are picked on; other switches either way.
                    s = app.SetToggle(name, (what & 8) != 0 || what % 8 >= 4);
                    break;
                case ObjectKind::Input:
                    s = app.Type(name, FieldText(in));
                    break;
                default:
                    s = app.Slide(name, static_cast<float>(in.Byte()) / 200.0f - 0.1f);
                    break;
            }
            Require(s.ok(), "what was on show refused the input");
        }
        Require(watch.Look(app));
    }
}

// Continue on the volume warning, tapped `taps` times a frame apart while it is on show,
// leads to the main menu once it has shrunk away.
void PassTheWarning(App& app, int taps) {
    for (int tap = 0; tap < taps && !app.onMainScreen(); ++tap) {
        Require(app.Click("volumeWarningButton").ok(), "Continue on the volume warning refused");
        app.Frame(1.0f / 60.0f);
    }
    for (int frame = 0; frame < 120 && !app.onMainScreen(); ++frame) app.Frame(1.0f / 60.0f);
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
    const Mode mode = content::kGameModes[static_cast<std::size_t>((opening & 0x7F) % 3)];
    SeededRandom random(in.Word());
    InMemoryServices services;
    const bool warning = (opening & 0x80) != 0;
    App app(services.For(random), warning ? App::kVolumeWarningScreen : App::kMainScreen);
    GameWatch watch;
    if (warning) PassTheWarning(app, 1 + ((opening >> 5) & 3));

    Require(app.Click("playButtonPressed").ok(), "Play refused");
    Require(app.Click(content::NamesOf(mode).playButton).ok(), "the mode's button refused");
    const SceneObject& menu = *app.scene().Find(content::NamesOf(mode).menu);
    bool started = false;
    for (int filling = 0; filling < kFillings && !started; ++filling) {
        Fill(app, mode, in);
        started = PressNext(app, mode);
        if (!started) {
            Require(app.Click("popUpClose").ok(), "the pop-up cannot be closed");
            app.Advance(0.6);
            Require(!app.main().uiManager.popUpMenu->IsShown(), "the pop-up stays up");
            continue;
        }
        if ((in.Byte() & 1) != 0 && filling + 1 < kFillings) {
            Require(app.Click("playerNamesMenuBack").ok(), "Back from the names refused");
            Require(menu.IsShown(), "Back from the names shows no set-up");
            started = false;
        }
    }
    Require(watch.Look(app));
    if (!started) return 0;
    Name(app, in);
    Require(watch.Look(app));
    Play(app, in, watch);
    return 0;
}
