// The set-up rules of random play's checks: when a set-up must start a game, and what a
// refused one and a valid one must leave behind.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "autoplay/CheckHelpers.h"
#include "autoplay/PlayChecks.h"
#include "autoplay/SetUpNames.h"
#include "screens/SceneDump.h"

namespace mafia::autoplay {
namespace {

// Toggles are matched by their whole name and the first match decides. A name the set-up does not
// list reads as off, so a role the mode has no toggle for counts as not asked for.
bool IsOn(const SetUpView& setUp, const std::string& name) {
    for (const auto& [toggle, on] : setUp.toggles) {
        if (toggle == name) return on;
    }
    return false;
}

// Drops blanks at both ends, takes at most one sign, then accepts digits alone: " +007\t" gives 7,
// while "1 2", "+-1" and a lone "-" give nothing. A result fits a signed 32-bit integer.
std::optional<int64_t> ReadWhole(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps `value` far from overflowing 64 bits, however long the
        // text. The bound is one past the largest 32-bit number so that "-2147483648" gets
        // through; the positive 2147483648 is turned away after the loop.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return value;
}

// `mafia` stays 0 for a randomizer set-up, which has no field for it.
struct ReadSetUp {
    int64_t players = 0;
    int64_t mafia = 0;
    int64_t minutes = 0;
};

// Takes the fields by position, so it relies on the order they are laid out in. One unreadable
// field, or a wrong number of them, voids the whole reading.
std::optional<ReadSetUp> Numbers(const SetUpView& setUp) {
    std::vector<int64_t> numbers;
    for (const std::string& field : setUp.fields) {
        const std::optional<int64_t> number = ReadWhole(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    // The last field of a modern or randomizer set-up must still read as a whole number, though
    // its value is not kept.
    const std::size_t wanted = setUp.mode == Mode::Modern ? 4 : 3;
    if (numbers.size() != wanted) return std::nullopt;
    if (setUp.mode == Mode::Randomizer) return ReadSetUp{numbers[0], 0, numbers[1]};
    return ReadSetUp{numbers[0], numbers[1], numbers[2]};
}

// "set-up classic fields ["5" "1" "3"]", for a report.
std::string Described(const SetUpView& setUp) {
    std::string fields;
    for (const std::string& text : setUp.fields) {
        fields += (fields.empty() ? "\"" : " \"") + EscapedForDump(text) + "\"";
    }
    return "set-up " + std::string(ModeName(setUp.mode)) + " fields [" + fields + "]";
}

// With the default rounding mode halves go to the even number: 5 players give 1.5 and so 2 slots,
// 15 give 4.5 and so 4.
int32_t MafiaSlots(int64_t players) {
    return static_cast<int32_t>(std::nearbyint(0.3f * static_cast<float>(players)));
}

}  // namespace

// Goes from the text to the numbers to the role counts, since each step needs the one before.
// `CheckSetUp` relies on a true result meaning that `Numbers` succeeds.
bool SetUpIsValid(const SetUpView& setUp) {
    for (const std::string& field : setUp.fields) {
        if (field.empty()) return false;
    }
    const std::optional<ReadSetUp> n = Numbers(setUp);
    if (!n) return false;
    if (n->players < 4 || n->players > 15 || n->minutes < 1) return false;
    if (setUp.mode == Mode::Randomizer) return true;
    // Starts from the Mafia count because the Mafia's own roles are played by those members, while
    // every other role needs a seat of its own. With 5 players and 2 Mafia, three other roles make
    // 5 and fit; a fourth makes 6 and does not.
    int64_t roles = n->mafia;
    int64_t mafiaRoles = 0;
    for (const RoleSwitch& s : RoleSwitches()) {
        if (!IsOn(setUp, content::RoleToggleName(setUp.mode, s.stem))) continue;
        ++(s.mafiaRole ? mafiaRoles : roles);
    }
    return n->mafia < n->players && roles <= n->players && mafiaRoles <= n->mafia;
}

// Judges the entries as they stood in `before`, because a click that works takes the set-up off
// the screen, and looks for the effects in `now`. Steps other than confirming the names or
// pressing a mode's Next pass unchecked.
std::optional<Violation> PlayChecker::CheckSetUp(const Step& step, const Observation& before,
                                                 const Observation& now) {
    const bool next =
        step.kind == Step::Kind::Click &&
        std::any_of(content::kModeNames.begin(), content::kModeNames.end(),
                    [&](const content::ModeNames& names) { return step.name == names.next; });
    if (step.kind == Step::Kind::Click && step.name == "PlayerNamesDecided") {
        if (!now.gameMenu) return Broke("confirming the names starts the game", "no game screen");
        started_ = true;
        framesIntoGame_ = 0;
        return std::nullopt;
    }
    if (!next || !before.setUpShown) return std::nullopt;
    const SetUpView& setUp = before.setUp;
    const std::string entries = Described(setUp);
    if (!SetUpIsValid(setUp)) {
        ++refused_;
        const char* rule = "an invalid set-up starts no game and changes nothing";
        if (now.namesMenu || !now.setUpShown) return Broke(rule, entries + ": it went on");
        if (!(now.setUp == setUp)) return Broke(rule, entries + ": its fields or toggles changed");
        if (!(now.record == before.record) || !(now.players == before.players)) {
            return Broke(rule, entries + ": the game's settings or roster changed");
        }
        if (!now.popUp) return Broke(rule, entries + ": no message says why");
        return std::nullopt;
    }
    // Holds a value here, as `SetUpIsValid` has just read the same fields, so it is used below
    // without a test.
    const std::optional<ReadSetUp> n = Numbers(setUp);
    const char* rule = "a valid set-up deals the roles it asks for and names the players";
    if (!now.namesMenu || now.setUpShown) return Broke(rule, entries + ": it was refused");
    if (now.players.size() != static_cast<std::size_t>(n->players) ||
        now.nameEntries != now.players.size()) {
        return Broke(rule, entries + ": " + std::to_string(now.players.size()) + " players and " +
                               std::to_string(now.nameEntries) + " names to type");
    }
    mode_ = setUp.mode;
    auto holders = [&](Role role) {
        return std::count_if(now.players.begin(), now.players.end(),
                             [role](const SeenPlayer& p) { return p.role == role; });
    };
    for (const SeenPlayer& p : now.players) {
        // Comparing the two flags catches both errors at once: a mark on someone else and a Lover
        // without one.
        if (p.love != (p.role == Role::Lover)) {
            return Broke(rule, entries + ": the love mark is on \"" + EscapedForDump(p.name) +
                                   "\", who is not the Lover, or off the Lover");
        }
    }
    // Drawn roles cannot be foretold from the toggles, so only the shape of the deal is checked:
    // how many are not town, that one of them is Mafia, and which roles may not repeat.
    if (setUp.mode == Mode::Randomizer) {
        const auto mafiaSide = std::count_if(now.players.begin(), now.players.end(),
                                             [](const SeenPlayer& p) { return !IsTown(p.role); });
        const auto mafia = std::count_if(now.players.begin(), now.players.end(),
                                         [](const SeenPlayer& p) { return IsMafia(p.role); });
        if (mafiaSide != MafiaSlots(n->players) || mafia == 0) {
            return Broke(rule, entries + ": " + std::to_string(mafiaSide) +
                                   " players on the Mafia's side, " + std::to_string(mafia) +
                                   " of them Mafia");
        }
        for (const RoleSwitch& s : RoleSwitches()) {
            // A switched role that is neither the Mafia's own nor the town's may be dealt more
            // than once.
            const bool unique = s.mafiaRole || IsTown(s.role);
            if (unique && holders(s.role) > 1) {
                return Broke(rule, entries + ": " + std::string(s.stem) + " dealt twice");
            }
        }
        return std::nullopt;
    }
    int64_t mafiaRoles = 0;
    for (const RoleSwitch& s : RoleSwitches()) {
        const bool on = IsOn(setUp, content::RoleToggleName(setUp.mode, s.stem));
        mafiaRoles += on && s.mafiaRole ? 1 : 0;
        if (holders(s.role) != (on ? 1 : 0)) {
            return Broke(rule, entries + ": " + std::string(s.stem) + " held by " +
                                   std::to_string(holders(s.role)) + " players");
        }
        if (!on) continue;
        // Always finds someone, since the test above has shown that a role switched on has exactly
        // one holder.
        const auto holder = std::find_if(now.players.begin(), now.players.end(),
                                         [&](const SeenPlayer& p) { return p.role == s.role; });
        const bool shownPublic =
            setUp.mode == Mode::Modern && !s.publicName.empty() &&
            IsOn(setUp, content::RoleToggleName(setUp.mode, s.stem, /*publicSwitch=*/true));
        if (shownPublic && holder->job != s.publicName) {
            return Broke(rule, entries + ": the public " + std::string(s.stem) + "'s job reads \"" +
                                   EscapedForDump(holder->job) + "\"");
        }
    }
    // Members with a Mafia role of their own come out of the Mafia count: 3 Mafia with one such
    // role on leaves 2 plain members.
    if (holders(Role::Mafia) != n->mafia - mafiaRoles) {
        return Broke(
            rule, entries + ": " + std::to_string(holders(Role::Mafia)) + " plain Mafia members");
    }
    if (setUp.mode == Mode::Classic) {
        for (const SeenPlayer& p : now.players) {
            if (!p.job.empty()) return Broke(rule, entries + ": a classic player has a job");
        }
    }
    return std::nullopt;
}
}  // namespace mafia::autoplay
