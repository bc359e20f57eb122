// The set-up rules as the rules state them, not as the game's code keeps them: when Next must
// start a game, with which message it refuses one, and what an accepted one sets and deals.
#include "autoplay/SetUpRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "autoplay/CheckHelpers.h"
#include "autoplay/PlayChecks.h"
#include "autoplay/SetUpNames.h"
#include "content/JobTitles.h"
#include "screens/SceneDump.h"

namespace mafia::autoplay {
namespace {

// The rule texts are shared by several checks, so that one broken rule is reported in the same
// words wherever it is found.
constexpr const char* kRefusalRule = "an invalid set-up starts no game and changes nothing";
constexpr const char* kMessageRule = "a refused set-up says the first thing wrong with it";
constexpr const char* kDealRule =
    "a valid set-up deals the roles it asks for and names the players";
constexpr const char* kSettingsRule = "a valid set-up sets the game's times, loop and secrecy";

// An unlisted toggle counts as off, so asking about a switch the mode lacks is harmless to the
// counts made from it.
bool IsOn(const SetUpView& setUp, const std::string& name) {
    for (const auto& [toggle, on] : setUp.toggles) {
        if (toggle == name) return on;
    }
    return false;
}

// Builds the toggle's name from the mode and the role's stem, as the same role has differently
// named toggles in different modes. `publicSwitch` asks for the toggle that makes the role public
// instead of the one that deals it.
bool IsOn(const SetUpView& setUp, const RoleSwitch& role, bool publicSwitch = false) {
    return IsOn(setUp, RoleToggleName(setUp.mode, role.stem, publicSwitch));
}

// Where the number a set-up's field gives goes in the verdict.
int64_t SetUpVerdict::*VerdictNumber(int32_t SetUpNumbers::*number) {
    // Pointers to members let a row of the mode table say which number its field gives. What
    // matches none of the three goes to the town hall, so a new kind of number needs a line of its
    // own here.
    if (number == &SetUpNumbers::players) return &SetUpVerdict::players;
    if (number == &SetUpNumbers::mafia) return &SetUpVerdict::mafia;
    if (number == &SetUpNumbers::dayMinutes) return &SetUpVerdict::day;
    return &SetUpVerdict::townHall;
}

// "set-up classic fields ["5" "1" "3"]", for a report.
std::string Described(const SetUpView& setUp) {
    std::string fields;
    for (const std::string& text : setUp.fields) {
        fields += (fields.empty() ? "\"" : " \"") + EscapedForDump(text) + "\"";
    }
    return "set-up " + std::string(ModeName(setUp.mode)) + " fields [" + fields + "]";
}

// A drawn deal's Mafia slots for a table of 4 to 15: about three in ten, halves to even.
int64_t MafiaSlots(int64_t players) {
    // Indexed by the player count itself, with zeros filling the places below 4, so `players` must
    // lie from 0 to 15. Five players give 1.5, rounded to 2; fifteen give 4.5, rounded to 4.
    static constexpr std::array<int64_t, 16> kSlots = {0, 0, 0, 0, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 4, 4, 4, 4};
    return kSlots[static_cast<std::size_t>(players)];
}

// The titles are fetched once and kept. The match is exact, so an empty job passes only if the
// list holds an empty title.
bool IsJobTitle(const std::string& job) {
    static const std::vector<std::string> kTitles = content::JobTitles();
    return std::find(kTitles.begin(), kTitles.end(), job) != kTitles.end();
}

// How many were dealt `role`.
std::ptrdiff_t Holders(const Observation& now, Role role) {
    return std::count_if(now.players.begin(), now.players.end(),
                         [role](const SeenPlayer& p) { return p.role == role; });
}

// Null for a role no toggle deals, which callers must test for. Otherwise it points into the list
// `RoleSwitches` keeps, so it stays valid.
const RoleSwitch* SwitchOf(Role role) {
    for (const RoleSwitch& s : RoleSwitches()) {
        if (s.role == role) return &s;
    }
    return nullptr;
}

// The verdict counts in minutes and the record in seconds: a day of 3 must be stored as 180. Whole
// minutes times 60 are exact in a double, so plain comparison is enough. The clock must stand at
// 30 whatever the fields say.
std::optional<Violation> CheckSettings(const SetUpView& setUp, const SetUpVerdict& verdict,
                                       const Observation& now) {
    const GameRecord& r = now.record;
    const std::string entries = Described(setUp);
    if (r.discussionTime != static_cast<double>(verdict.day) * 60.0 || r.cTime != 30.0) {
        return Broke(kSettingsRule, entries + ": a day of " + std::to_string(r.discussionTime) +
                                        " s, the clock at " + std::to_string(r.cTime));
    }
    const ModeInfo& mode = ModeOf(setUp.mode);
    // The town hall's time is compared only in a mode that has a field for it.
    if (mode.FieldFor(&SetUpNumbers::townHallMinutes) != nullptr &&
        r.townHallTime != static_cast<double>(verdict.townHall) * 60.0) {
        return Broke(kSettingsRule,
                     entries + ": a town hall of " + std::to_string(r.townHallTime) + " s");
    }
    // The toggle asks for secrecy and the record holds the opposite, so equal values are the
    // broken case: with secrecy on, full roles must not show at death.
    if (r.showFullRolesAtDeath == IsOn(setUp, mode.secretRoles)) {
        return Broke(kSettingsRule, entries + ": the dead's roles are not kept as switched");
    }
    if (r.gameLoop != mode.loop() || r.firstState != mode.firstState ||
        r.endState != mode.endState) {
        return Broke(kSettingsRule, entries + ": the game loop is not the mode's");
    }
    return std::nullopt;
}

// A deal of drawn roles: its share of Mafia slots, each filled by a Mafia role or an
// independent one, at least one of them the Mafia's; special and town roles never twice,
// none of them without a frequency; only the town's roles ever public.
std::optional<Violation> CheckDrawnDeal(const SetUpView& setUp, const SetUpVerdict& verdict,
                                        const Observation& now) {
    const std::string entries = Described(setUp);
    const auto holders = [&now](Role role) { return Holders(now, role); };
    const auto slots = std::count_if(now.players.begin(), now.players.end(),
                                     [](const SeenPlayer& p) { return !IsTown(p.role); });
    const auto mafia = std::count_if(now.players.begin(), now.players.end(),
                                     [](const SeenPlayer& p) { return IsMafia(p.role); });
    // Eight players make 2 slots. One may go to an independent role, but not both, since `mafia`
    // would then be 0.
    if (slots != MafiaSlots(verdict.players) || mafia == 0) {
        return Broke(kDealRule, entries + ": " + std::to_string(slots) +
                                    " players on the Mafia's side, " + std::to_string(mafia) +
                                    " of them Mafia");
    }
    if (holders(Role::Mafia) > 1) {
        return Broke(kDealRule, entries + ": plain Mafia dealt " +
                                    std::to_string(holders(Role::Mafia)) + " times");
    }
    const std::vector<FrequencyInfo>& frequencies = ModeOf(setUp.mode).frequencies;
    // One frequency switched on is enough to allow special roles; which frequency goes with which
    // role is not checked.
    const bool frequency = std::any_of(frequencies.begin(), frequencies.end(),
                                       [&](const FrequencyInfo& f) { return IsOn(setUp, f.name); });
    for (const SeenPlayer& p : now.players) {
        const std::string who = "\"" + EscapedForDump(p.name) + "\"";
        const RoleSwitch* s = SwitchOf(p.role);
        // Independent roles with a switch are left out, so they may repeat and may come up with no
        // frequency on.
        const bool special = s != nullptr && (s->mafiaRole || IsTown(p.role));
        if (special && holders(p.role) > 1) {
            return Broke(kDealRule, entries + ": " + std::string(s->stem) + " dealt twice");
        }
        if (special && !frequency) {
            return Broke(kDealRule,
                         entries + ": " + std::string(s->stem) + " came up with no frequency on");
        }
        // No toggle tells which drawn roles are public, so a town role may show either an ordinary
        // job title or its own public name.
        const bool shownPublic = s != nullptr && IsTown(p.role) && p.job == s->publicName;
        if (!IsJobTitle(p.job) && !shownPublic) {
            return Broke(kDealRule,
                         entries + ": " + who + "'s job reads \"" + EscapedForDump(p.job) + "\"");
        }
        const bool slotRole = p.role == Role::Mafia || p.role == Role::Lover ||
                              p.role == Role::Jester || p.role == Role::SerialKiller ||
                              (s != nullptr && s->mafiaRole);
        // Stops a role that is neither the town's nor among those a slot can hold. Civilians are
        // excused by name, whatever `IsTown` says of them.
        if (p.role != Role::Civilian && !IsTown(p.role) && !slotRole) {
            return Broke(kDealRule, entries + ": " + who + " was dealt a role no slot holds");
        }
    }
    return std::nullopt;
}

// A deal of chosen roles: every role switched on held once, the Mafia count less its own roles
// as plain Mafia, nobody else but Civilians; no jobs in a mode that empties them, and in one
// that keeps them a job title for everyone but a public role, who shows its name.
std::optional<Violation> CheckChosenDeal(const SetUpView& setUp, const SetUpVerdict& verdict,
                                         const Observation& now) {
    const std::string entries = Described(setUp);
    const auto holders = [&now](Role role) { return Holders(now, role); };
    int64_t mafiaRoles = 0;
    // Switched-off roles are checked too: they must have no holder at all. The Mafia roles found
    // on are counted for the plain Mafia test that follows.
    for (const RoleSwitch& s : RoleSwitches()) {
        const bool on = IsOn(setUp, s);
        mafiaRoles += on && s.mafiaRole ? 1 : 0;
        if (holders(s.role) != (on ? 1 : 0)) {
            return Broke(kDealRule, entries + ": " + std::string(s.stem) + " held by " +
                                        std::to_string(holders(s.role)) + " players");
        }
    }
    if (holders(Role::Mafia) != verdict.mafia - mafiaRoles) {
        return Broke(kDealRule, entries + ": " + std::to_string(holders(Role::Mafia)) +
                                    " plain Mafia members");
    }
    const auto switched = std::count_if(RoleSwitches().begin(), RoleSwitches().end(),
                                        [&](const RoleSwitch& s) { return IsOn(setUp, s); });
    // Each role switched on is known by now to have one holder, so these three groups must add up
    // to the whole table. With 7 players, 2 Mafia, one Mafia role and one town role on, that is 4
    // Civilians, 1 plain Mafia and 2 switched. A smaller sum means somebody holds a role from
    // outside the groups.
    if (holders(Role::Civilian) + holders(Role::Mafia) + switched !=
        static_cast<std::ptrdiff_t>(now.players.size())) {
        return Broke(kDealRule, entries + ": a role was dealt that no switch asked for");
    }
    for (const SeenPlayer& p : now.players) {
        const std::string who = "\"" + EscapedForDump(p.name) + "\"";
        if (ModeOf(setUp.mode).clearJobs) {
            if (!p.job.empty()) {
                return Broke(kDealRule,
                             entries + ": a " + ModeName(setUp.mode) + " player has a job");
            }
            continue;
        }
        const RoleSwitch* s = SwitchOf(p.role);
        // A role shows as public only if it has a public name and its public toggle is on as well;
        // otherwise its holder needs a job title like everyone else.
        const bool shownPublic = s != nullptr && !s->publicName.empty() && IsOn(setUp, *s, true);
        if (shownPublic ? p.job != s->publicName : !IsJobTitle(p.job)) {
            return Broke(kDealRule, entries + ": " + who + (shownPublic ? ", public," : "") +
                                        " has the job \"" + EscapedForDump(p.job) + "\"");
        }
    }
    return std::nullopt;
}

}  // namespace

// Reads a field as a signed 32-bit whole number, or gives nothing. Blanks round the number, one
// sign and leading zeros are accepted, so "\t-05 " is -5; a point, a letter, a second sign or a
// blank between digits is not.
std::optional<int64_t> WholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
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
        // Leaving as soon as the bound is passed keeps the next multiplication by ten within 64
        // bits. The bound is the size of the lowest 32-bit number, which only a minus sign makes
        // acceptable, hence the second test below.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return value;
}

// The order of the tests is part of the rules, because the first one that fails picks the message:
// empty fields, then text that is not a number, then each field's limits, then the counts against
// each other. `starts` is set only once all have passed.
SetUpVerdict JudgeSetUp(const SetUpView& setUp) {
    SetUpVerdict verdict;
    const ModeInfo& mode = ModeOf(setUp.mode);
    const std::vector<FieldInfo>& fields = mode.fields;
    // Leaves without a message, and `RefusalBroken` then compares none.
    if (setUp.fields.size() != fields.size()) return verdict;
    // What the mode gives without asking, under what its fields give.
    verdict.players = mode.fixed.players;
    // These must be set before the fields are read, so that a typed number replaces the mode's own
    // and a number without a field keeps it.
    verdict.mafia = mode.fixed.mafia;
    verdict.day = mode.fixed.dayMinutes;
    verdict.townHall = mode.fixed.townHallMinutes;
    // All fields are searched for an empty one before any is read: "abc" followed by an empty
    // field is refused for the empty one, not for the letters.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!setUp.fields[i].empty()) continue;
        verdict.message = fields[i].emptyMessage;
        return verdict;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int64_t> number = WholeNumber(setUp.fields[i]);
        if (!number) {
            verdict.message = "Please enter whole numbers only.";
            return verdict;
        }
        verdict.*VerdictNumber(fields[i].number) = *number;
    }
    const auto refuse = [&](const char* message) {
        verdict.message = message;
        return verdict;
    };
    // Each field's limits, as its mode's row states them, in the fields' order.
    for (const FieldInfo& field : fields) {
        // Both limits are themselves allowed. With several fields out of range, the first in the
        // layout gives the message.
        const int64_t number = verdict.*VerdictNumber(field.number);
        if (number < field.least) return refuse(field.tooLow);
        if (number > field.most) return refuse(field.tooHigh);
    }
    // A mode with no Mafia field skips the role counts altogether.
    if (mode.FieldFor(&SetUpNumbers::mafia) != nullptr) {
        // The Mafia's own roles are played by Mafia members; every other role takes a seat.
        int64_t roles = verdict.mafia;
        // Six players with 2 Mafia have room for four other roles, which makes `roles` 6; a fifth
        // makes 7 and is refused. A Mafia role adds to `mafiaRoles` instead and is held against
        // the 2.
        int64_t mafiaRoles = 0;
        for (const RoleSwitch& s : RoleSwitches()) {
            if (IsOn(setUp, s)) ++(s.mafiaRole ? mafiaRoles : roles);
        }
        // Comes before the role total because `roles` starts at the Mafia count: with more Mafia
        // than players that total is too high as well, and its message would hide the real cause.
        if (verdict.mafia == verdict.players) {
            return refuse("You cannot have every player be a member of the mafia.");
        }
        if (verdict.mafia > verdict.players) {
            return refuse("You cannot have more mafia members than there are players.");
        }
        if (roles > verdict.players) {
            return refuse("You cannot have more roles than there are players");
        }
        if (mafiaRoles > verdict.mafia) {
            return refuse("You cannot have more mafia roles than there are mafia members");
        }
    }
    verdict.starts = true;
    return verdict;
}

// Looks at the screen first, then at what must not have changed, and last at the message. `before`
// supplies both the refused entries and the state that `now` must still match.
std::optional<Violation> RefusalBroken(const Observation& before, const SetUpVerdict& verdict,
                                       const Observation& now) {
    const std::string entries = Described(before.setUp);
    if (now.namesMenu || !now.setUpShown) return Broke(kRefusalRule, entries + ": it went on");
    if (!(now.setUp == before.setUp)) {
        return Broke(kRefusalRule, entries + ": its fields or toggles changed");
    }
    if (!(now.record == before.record) || !(now.players == before.players)) {
        return Broke(kRefusalRule, entries + ": the game's settings or roster changed");
    }
    if (!now.popUp || now.popUpText.empty()) {
        return Broke(kRefusalRule, entries + ": no message says why");
    }
    // Wording is compared only when the verdict has a message; without one, any text that is not
    // empty will do.
    if (!verdict.message.empty() && now.popUpText != verdict.message) {
        return Broke(kMessageRule, entries + ": refused with \"" + EscapedForDump(now.popUpText) +
                                       "\", not \"" + verdict.message + "\"");
    }
    return std::nullopt;
}

// Expects a verdict that starts, as its numbers are taken for what the game must show. The
// roster's size and the marks on each player come first, then the settings, and last the roles, by
// the way the mode deals them.
std::optional<Violation> DealBroken(const SetUpView& setUp, const SetUpVerdict& verdict,
                                    const Observation& now) {
    const std::string entries = Described(setUp);
    if (!now.namesMenu || now.setUpShown) return Broke(kDealRule, entries + ": it was refused");
    // Every seat needs a player and a name entry, so both counts are held against the number asked
    // for.
    const auto seats = static_cast<std::size_t>(verdict.players);
    if (now.players.size() != seats || now.nameEntries != seats) {
        return Broke(kDealRule, entries + ": " + std::to_string(now.players.size()) +
                                    " players and " + std::to_string(now.nameEntries) +
                                    " names to type");
    }
    for (const SeenPlayer& p : now.players) {
        const std::string who = "\"" + EscapedForDump(p.name) + "\"";
        if (!p.alive) return Broke(kDealRule, entries + ": " + who + " is dead before the game");
        if (p.love != (p.role == Role::Lover)) {
            return Broke(kDealRule, entries + ": the love mark is on " + who +
                                        ", who is not the Lover, or off the Lover");
        }
    }
    if (auto broken = CheckSettings(setUp, verdict, now)) return broken;
    // The kind of switches the mode has tells whether its roles were drawn or chosen, and so which
    // of the two deal checks applies.
    switch (ModeOf(setUp.mode).switches) {
        case RoleSwitchKind::Frequency:
            return CheckDrawnDeal(setUp, verdict, now);
        case RoleSwitchKind::Plain:
        case RoleSwitchKind::WithPublic:
            return CheckChosenDeal(setUp, verdict, now);
        case RoleSwitchKind::None:
            break;
    }
    // A fixed deal is the mode's own: the roster, the names and the settings are checked.
    return std::nullopt;
}

// Handles two clicks, confirming the names and a mode's Next, and lets every other step pass. Each
// is judged from what `before` showed, then compared with `now`.
std::optional<Violation> PlayChecker::CheckSetUp(const Step& step, const Observation& before,
                                                 const Observation& now) {
    if (step.kind == Step::Kind::Click && step.name == "PlayerNamesDecided") {
        // Names that may not start a game take their own path, and the game is not marked as
        // started.
        if (const NamesVerdict names = JudgeNames(before.typedNames); !names.starts) {
            return NamesRefusalBroken(before, names, now);
        }
        if (!now.gameMenu) return Broke("confirming the names starts the game", "no game screen");
        started_ = true;
        framesIntoGame_ = 0;
        return std::nullopt;
    }
    // Any mode's Next counts; the set-up shown before the click, not the button's name, decides
    // whose rules apply.
    const bool next = step.kind == Step::Kind::Click &&
                      std::any_of(Modes().begin(), Modes().end(),
                                  [&](const ModeInfo& mode) { return step.name == mode.next; });
    // Without a set-up on show there are no entries to judge.
    if (!next || !before.setUpShown) return std::nullopt;
    const SetUpVerdict verdict = JudgeSetUp(before.setUp);
    if (!verdict.starts) {
        // Counted before the refusal is checked, so one handled wrongly counts too.
        ++refused_;
        return RefusalBroken(before, verdict, now);
    }
    // Set before the deal is checked, so it holds the new mode even if a violation is returned; a
    // refused set-up leaves it as it was.
    mode_ = before.setUp.mode;
    return DealBroken(before.setUp, verdict, now);
}

}  // namespace mafia::autoplay
