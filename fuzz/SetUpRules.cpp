/*
 * Predicts what pressing Next on a set-up menu must do, then presses it and compares. FormOf
 * gathers one mode's widgets into a form, whose field order the other functions index by.
 * PressNext has Judge work out the outcome from the typed text and takes a Game snapshot, both
 * before the click. A predicted start goes to CheckStart, which checks the settings and then the
 * deal, chosen or drawn; a predicted refusal is checked against the pop-up and the snapshot. A
 * failed check aborts through Require or Broken, so the checkers return nothing.
 */
#include "SetUpRules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "FuzzInput.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "presentation/UIManager.h"
#include "screens/App.h"

namespace mafia::fuzz {
namespace {

bool OfTheMafia(Role role) {
    return role == Role::Mafia || role == Role::Godfather || role == Role::Disabler ||
           role == Role::Framer;
}

bool SpecialMafia(Role role) {
    // Defined by exclusion, so a role added to OfTheMafia counts as special here as well.
    return OfTheMafia(role) && role != Role::Mafia;
}

// The town roles a modern or randomizer game may make public, with the job they then show.
const std::map<Role, std::string>& PublicNames() {
    static const std::map<Role, std::string> names = {
        {Role::Doctor, "Doctor"}, {Role::Detective, "Detective"}, {Role::Sheriff, "Sheriff"},
        {Role::Mayor, "Mayor"},   {Role::Lookout, "Lookout"},     {Role::Vigilante, "Vigilante"}};
    return names;
}

bool TownRole(Role role) {
    // The map's keys are the list of town roles, so a role that passes here can be looked up with
    // PublicNames().at() without throwing.
    return PublicNames().count(role) != 0;
}

// The whole number a field holds: blanks around an optional sign and decimal digits, within
// 32 bits. Anything else is no number, and a set-up with it must not start.
std::optional<int64_t> WholeNumber(const std::string& text) {
    const char* const kBlanks = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blanks alone are no number. Judge treats this apart from an empty field, which has a message
    // of its own.
    if (first == std::string::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(kBlanks);
    std::size_t at = first;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    // A sign with no digits after it, such as "-", ends here.
    if (at > last) return std::nullopt;
    int64_t value = 0;
    // For " -7 " first is 1 and last is 2, so the loop reads only the "7". A blank between digits,
    // as in "1 2", is refused as a non-digit.
    for (; at <= last; ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        value = value * 10 + (text[at] - '0');
        // The bound is one above INT32_MAX so that the digits of -2147483648 get through before
        // the sign is applied. Checking after each digit also keeps value from overflowing,
        // however long the text is.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    value = negative ? -value : value;
    // Drops the one value the loop lets through too high, 2147483648 without a minus sign.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

// What Next must do: start, or refuse with `message` (empty: any message).
struct Expected {
    bool starts = false;
    std::string message;
    // One value for each field, in form order, once all have parsed. It stays empty when a field
    // is empty or is no number, so only later outcomes may be indexed.
    std::vector<int64_t> numbers;
};

Expected Judge(const SetUpForm& form) {
    // All fields are tested for emptiness before any is parsed: with "abc" in the first and
    // nothing in the second, the second field's message is the one expected.
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        if (form.fields[i]->text.empty()) return {false, form.emptyMessages[i], {}};
    }
    Expected e;
    for (const TextInput* field : form.fields) {
        const std::optional<int64_t> n = WholeNumber(field->text);
        // No particular text is expected for a field that is not a number; PressNext then accepts
        // any pop-up that is not blank.
        if (!n) return {false, "", {}};
        e.numbers.push_back(*n);
    }
    const int64_t players = e.numbers[0];
    // The randomizer has no Mafia field, so its day length sits one place earlier. The town hall
    // length, where there is one, only has to be a number; no range is checked.
    const int64_t minutes = e.numbers[form.mode == SetUpMode::Randomizer ? 1 : 2];
    auto refuse = [&](const char* message) { return Expected{false, message, e.numbers}; };
    if (players < 4) return refuse("The number of players is too low.");
    if (players > 15) return refuse("The number of players is too high.");
    if (minutes < 1) return refuse("Please enter a time for the length of the discussion period.");
    if (form.mode != SetUpMode::Randomizer) {
        const int64_t mafia = e.numbers[1];
        // Special Mafia roles sit inside the Mafia count, so only the other switched-on roles add
        // to the seats needed. With 6 players, 2 Mafia and Godfather, Doctor and Sheriff on, roles
        // is 4 and mafiaRoles is 1, and the game starts.
        int64_t roles = mafia;
        int64_t mafiaRoles = 0;
        for (const RoleToggle& t : form.roles) {
            if (!t.toggle->isOn) continue;
            ++(SpecialMafia(t.role) ? mafiaRoles : roles);
        }
        // These two tests must come before the one on roles: roles starts at the Mafia count, so
        // too many Mafia would otherwise be reported as too many roles.
        if (mafia == players) {
            return refuse("You cannot have every player be a member of the mafia.");
        }
        if (mafia > players) {
            return refuse("You cannot have more mafia members than there are players.");
        }
        if (roles > players) return refuse("You cannot have more roles than there are players");
        // A negative Mafia count is stopped here at the latest, since even no special roles, 0, is
        // more than -1. A count of 0 passes if no special Mafia role is on.
        if (mafiaRoles > mafia) {
            return refuse("You cannot have more mafia roles than there are mafia members");
        }
    }
    e.starts = true;
    return e;
}

// What a refusal must leave as it was.
struct Game {
    std::vector<PlayerClass> players;
    int32_t playerNumber;
    double discussion;
    double townHall;
    bool fullRoles;
    std::vector<RoundScripts> loop;

    // Copies the values out of the app, so the snapshot keeps the old state whatever the click
    // does to the live data.
    static Game Of(App& app) {
        const GameData& d = app.main().gameData;
        return {d.players,      d.playerNumber,         d.DisscussionTime,
                d.TownHallTime, d.showFullRolesAtDeath, app.main().gameManager.gameLoop};
    }
    bool operator==(const Game& o) const {
        auto same = [](const PlayerClass& a, const PlayerClass& b) {
            return a.name == b.name && a.role == b.role && a.alive == b.alive && a.love == b.love &&
                   a.job == b.job && a.eyes == b.eyes && a.hair == b.hair;
        };
        // Both ends are passed, so rosters of different lengths compare as unequal instead of
        // being read past the end. Order counts too: the same players reseated are a change.
        return std::equal(players.begin(), players.end(), o.players.begin(), o.players.end(),
                          same) &&
               playerNumber == o.playerNumber && discussion == o.discussion &&
               townHall == o.townHall && fullRoles == o.fullRoles && loop == o.loop;
    }
};

bool IsJobTitle(const GameData& d, const std::string& job) {
    return std::find(d.jobtitles.begin(), d.jobtitles.end(), job) != d.jobtitles.end();
}

int Holding(const std::vector<PlayerClass>& players, Role role) {
    return static_cast<int>(std::count_if(players.begin(), players.end(),
                                          [role](const PlayerClass& p) { return p.role == role; }));
}

// The deal of a classic or modern game: the Mafia count less its special roles as plain
// Mafia, each role switched on once, nobody else but Civilians; public roles show their name.
void CheckChosenDeal(const GameData& d, const SetUpForm& form, int64_t mafia) {
    const std::vector<PlayerClass>& players = d.players;
    int64_t specials = 0;
    for (const RoleToggle& t : form.roles) {
        const int held = Holding(players, t.role);
        // Works both ways: a role switched on is held by exactly one player, and one switched off
        // by nobody.
        Require(held == (t.toggle->isOn ? 1 : 0), "a role is dealt other than it was switched");
        if (t.toggle->isOn && SpecialMafia(t.role)) ++specials;
    }
    // With 3 Mafia and only the Godfather special, one player is the Godfather and 2 are plain
    // Mafia.
    Require(Holding(players, Role::Mafia) == mafia - specials,
            "the plain Mafia are not the Mafia count less its special roles");
    for (const PlayerClass& p : players) {
        if (form.mode == SetUpMode::Classic) {
            Require(p.job.empty(), "a classic game gave a player a job");
            continue;
        }
        const auto toggle = std::find_if(form.roles.begin(), form.roles.end(),
                                         [&](const RoleToggle& t) { return t.role == p.role; });
        // A role with no toggle in the form, or one without a public switch, is never public, so
        // its holder must show an ordinary job title.
        const bool isPublic = toggle != form.roles.end() && toggle->publicToggle != nullptr &&
                              toggle->publicToggle->isOn;
        if (isPublic) {
            // Each role given a public switch needs an entry in PublicNames, or at() throws here.
            Require(p.job == PublicNames().at(p.role), "a public role does not show its name");
        } else {
            Require(IsJobTitle(d, p.job), "a player's job is neither a job title nor public");
        }
    }
}

// The randomizer's deal: its share of Mafia slots, each filled by a Mafia role or an
// independent one, special and town roles never twice, nothing special without a frequency.
void CheckDrawnDeal(const GameData& d, const SetUpForm& form) {
    // Keyed by the number of players. Judge lets only 4 to 15 through, and CheckStart has already
    // matched the roster to that number, so the lookup below finds an entry.
    static const std::map<std::size_t, int> kSlots = {{4, 1},  {5, 2},  {6, 2},  {7, 2},
                                                      {8, 2},  {9, 3},  {10, 3}, {11, 3},
                                                      {12, 4}, {13, 4}, {14, 4}, {15, 4}};
    const std::vector<PlayerClass>& players = d.players;
    int slotsFilled = 0;
    int specials = 0;
    int town = 0;
    for (const PlayerClass& p : players) {
        if (p.role == Role::Civilian) {
            Require(IsJobTitle(d, p.job), "a Civilian's job is no job title");
            continue;
        }
        if (TownRole(p.role)) {
            ++town;
            Require(Holding(players, p.role) == 1, "a town role was drawn twice");
            // Both jobs are allowed because the form has no switch that says which town roles are
            // public.
            Require(IsJobTitle(d, p.job) || p.job == PublicNames().at(p.role),
                    "a town role shows a job that is neither a title nor its name");
            continue;
        }
        // Whoever is neither a Civilian nor of the town fills a Mafia slot, independents included;
        // the last check in the loop limits which roles those may be.
        ++slotsFilled;
        Require(IsJobTitle(d, p.job), "a Mafia or independent role was made public");
        if (SpecialMafia(p.role)) {
            ++specials;
            Require(Holding(players, p.role) == 1, "a special Mafia role was drawn twice");
        }
        Require(p.role == Role::Mafia || SpecialMafia(p.role) || p.role == Role::Lover ||
                    p.role == Role::Jester || p.role == Role::SerialKiller,
                "the randomizer dealt a role that is no role");
    }
    Require(slotsFilled == kSlots.at(players.size()), "the Mafia slots are not the table's share");
    const int plain = Holding(players, Role::Mafia);
    Require(plain <= 1, "plain Mafia was dealt more than once");
    // Independents may not take all the slots. With 4 players there is a single slot, so it must
    // hold a Mafia role.
    Require(plain + specials >= 1, "the first Mafia slot went to no Mafia role");
    const bool frequency = std::any_of(form.frequency.begin(), form.frequency.end(),
                                       [](const Toggle* t) { return t->isOn; });
    // With the checks above, this leaves exactly one plain Mafia and independents in the other
    // slots: at 9 players, one Mafia and two independents. With a frequency on, nothing is
    // required to appear, since the draw may bring none.
    if (!frequency) {
        Require(specials == 0 && town == 0, "special roles came up with no frequency on");
    }
}

// Call this only with an outcome that starts: it indexes e.numbers, which is complete only then.
void CheckStart(App& app, const SetUpForm& form, const Expected& e) {
    const GameData& d = app.main().gameData;
    const GameManager& g = app.main().gameManager;
    const ButtonManager& b = app.main().buttonManager;
    Require(b.playerNamesMenu->IsShown() && !form.menu->IsShown(), "Next did not open the names");
    const int64_t seats = e.numbers[0];
    Require(static_cast<int64_t>(d.players.size()) == seats && d.playerNumber == seats,
            "the roster is not the table asked for");
    Require(static_cast<int64_t>(b.playerNamesList->children.size()) == seats,
            "the names list has not one entry a player");
    const bool randomizer = form.mode == SetUpMode::Randomizer;
    // Minutes are entered and seconds stored, so 5 must give 300.0. Comparing with == is exact
    // here, because a 32-bit whole number times 60 fits a double without rounding.
    const double day = static_cast<double>(e.numbers[randomizer ? 1 : 2]) * 60.0;
    Require(d.DisscussionTime == day && d.cTime == 30.0, "the day's length is not as entered");
    // The classic form has no town hall field, so there is no entered value to compare.
    if (form.mode != SetUpMode::Classic) {
        const double townHall = static_cast<double>(e.numbers[randomizer ? 2 : 3]) * 60.0;
        Require(d.TownHallTime == townHall, "the town hall's length is not as entered");
    }
    Require(d.showFullRolesAtDeath == !form.secret->isOn, "the dead's roles are not as switched");
    const std::vector<RoundScripts>& loop = form.mode == SetUpMode::Classic  ? d.gameModeClassic
                                            : form.mode == SetUpMode::Modern ? d.gameModeModern
                                                                             : d.gameModeRandomizer;
    // Modern and randomizer games share the second pair of start and end screens, though each has
    // its own loop.
    const std::size_t screens = form.mode == SetUpMode::Classic ? 0 : 1;
    Require(g.gameLoop == loop && g.firstState == d.gameModeStartScreens[screens] &&
                g.endState == d.gameModeEndScreens[screens],
            "the game loop is not the mode's");
    for (const PlayerClass& p : d.players) {
        Require(p.alive, "a player is dead before the game");
        // Tested in both directions: a Lover without the flag fails just as another role with it
        // does.
        Require(p.love == (p.role == Role::Lover), "love is not the Lover's alone");
    }
    if (randomizer) {
        CheckDrawnDeal(d, form);
    } else {
        CheckChosenDeal(d, form, e.numbers[1]);
    }
}

}  // namespace

const char* ModeButton(SetUpMode mode) {
    switch (mode) {
        case SetUpMode::Classic:
            return "ClassicPlayButton";
        case SetUpMode::Modern:
            return "ModernPlayButton";
        case SetUpMode::Randomizer:
            // Leaves the switch for the return below it, so that every path returns a name.
            break;
    }
    return "RandomizerPlayButton";
}

// The order of fields is a contract with Judge and CheckStart, which index by position: players,
// then Mafia except in the randomizer, then the day and, where there is one, the town hall. Each
// empty message must stand at the same index as its field.
SetUpForm FormOf(ButtonManager& b, SetUpMode mode) {
    const char* const kPlayers = "Please enter the number of players before pressing next.";
    const char* const kMafia = "Please enter the number of mafia members before pressing next.";
    const char* const kDay = "Please enter the time for the day period before pressing next.";
    const char* const kTownHall =
        "Please enter the time for the townhall period before pressing next.";
    switch (mode) {
        case SetUpMode::Classic:
            return {mode,
                    b.ClassicGameSetupMenu,
                    {b.playerNumberInput, b.mafiaNumberInput, b.timeNumberInput},
                    {kPlayers, kMafia,
                     "Please enter the time for the discussion period before pressing next."},
                    b.classicRoleToggles,
                    {},
                    b.classicShowOnlyFactionInput,
                    "StartGameClassicButton"};
        case SetUpMode::Modern:
            return {mode,
                    b.ModernGameSetupMenu,
                    {b.modernPlayerNumberInput, b.modernMafiaNumberInput, b.modernDayTimeInput,
                     b.modernTownHallInput},
                    {kPlayers, kMafia, kDay, kTownHall},
                    b.modernRoleToggles,
                    {},
                    b.modernShowOnlyFactionInput,
                    "StartGameModernButton"};
        case SetUpMode::Randomizer:
            break;
    }
    // No roles are listed because the randomizer draws them; the three frequency switches take
    // their place.
    return {mode,
            b.RandomizerGameSetupMenu,
            {b.randomizerPlayerNumberInput, b.randomizerDayTimeInput, b.randomizerTownHallInput},
            {kPlayers, kDay, kTownHall},
            {},
            {b.randomizerLowToggle, b.randomizerMediumToggle, b.randomizerHighToggle},
            b.randomizerShowOnlyFactionInput,
            "StartGameRandomizerButton"};
}

bool PressNext(App& app, const SetUpForm& form) {
    // Must run before the click, so that the prediction rests on what was typed and not on
    // anything the app does with it.
    const Expected e = Judge(form);
    const Game before = Game::Of(app);
    std::vector<std::string> texts;
    for (const TextInput* field : form.fields) texts.push_back(field->text);
    // The press itself must succeed even when a refusal is expected; a refusal is told by the
    // pop-up, not by this result.
    Require(app.Click(form.next).ok(), "Next refused the press");
    if (e.starts) {
        CheckStart(app, form, e);
        return true;
    }
    const UIManager& ui = app.main().uiManager;
    Require(ui.popUpMenu->IsShown() && !ui.popUpText->text.empty(), "a refusal shows no pop-up");
    if (!e.message.empty() && ui.popUpText->text != e.message) {
        // Calls Broken directly so that the report can quote both texts, the one shown and the one
        // expected.
        Broken("refused with '" + ui.popUpText->text + "', not '" + e.message + "'");
    }
    Require(form.menu->IsShown() && !app.main().buttonManager.playerNamesMenu->IsShown(),
            "a refused set-up left its menu");
    // Catches a refusal that comes too late, after some of the settings, the roster or the game
    // loop have already been replaced.
    Require(Game::Of(app) == before, "a refused set-up changed the game");
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
        Require(form.fields[i]->text == texts[i], "a refused set-up changed what was typed");
    }
    return false;
}

}  // namespace mafia::fuzz
