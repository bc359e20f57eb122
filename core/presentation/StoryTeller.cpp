// The sentences of the story. A player's gender is never known: the sentences name the players
// and use no pronoun for them but "themselves".
#include "presentation/StoryTeller.h"

#include <algorithm>
#include <numeric>

#include "model/RoleTable.h"

namespace mafia {
namespace {

// An id outside the cast, -1 included, becomes "someone", so the sentences can pass ids on
// unchecked. Where -1 means nobody, the caller must test for it first.
std::string Name(const GameStory& s, int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= s.cast.size()) return "someone";
    return s.cast[static_cast<std::size_t>(id)].name;
}

// A role without a table row gives an empty text.
std::string RoleName(Role role) {
    const RoleInfo* row = FindRole(role);
    return row != nullptr ? row->name : "";
}

// "A", "A and B", "A, B and C".
std::string Listed(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // With three parts, the second gets ", " before it and the third, being last, gets " and
        // ". With two, the second is already the last.
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

// Keeps the order of `ids`; a caller that wants seat order sorts them first.
std::string Names(const GameStory& s, const std::vector<int32_t>& ids) {
    std::vector<std::string> names;
    for (int32_t id : ids) names.push_back(Name(s, id));
    return Listed(names);
}

// "The Doctor (Ben)": who acted, named by the role he turned out to hold.
std::string Holder(const GameStory& s, Role role, int32_t id) {
    std::string text = "The " + RoleName(role);
    // With an id outside the cast the brackets are left out, giving "The Doctor" alone.
    if (id >= 0 && static_cast<std::size_t>(id) < s.cast.size()) text += " (" + Name(s, id) + ")";
    return text;
}

// Whom an action of `actor` on `target` reached.
std::string Whom(const GameStory& s, int32_t actor, int32_t target) {
    return target == actor ? "themselves" : Name(s, target);
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Who went for `player` in the night of `chapter`, in the order of the night.
std::vector<std::string> Attackers(const StoryChapter& chapter, int32_t player) {
    // Goes by what was chosen, not by how it ended, so a player who was saved still has attackers
    // here; the Doctor's sentence depends on that. The Vigilante counts only for the players in
    // `shot`, not for the one watched over. Two attacks on the same player give two entries.
    std::vector<std::string> who;
    for (const StoryFact& fact : chapter.facts) {
        if (const auto* f = std::get_if<story::MafiaChose>(&fact); f && f->target == player) {
            who.push_back("the Mafia");
        } else if (const auto* k = std::get_if<story::SerialKillerChose>(&fact);
                   k && k->target == player) {
            who.push_back("the Serial Killer");
        } else if (const auto* v = std::get_if<story::VigilanteWatched>(&fact);
                   v && Contains(v->shot, player)) {
            who.push_back("the Vigilante");
        }
    }
    return who;
}

// The chapter's own Saved fact decides, so a protection can be told as a rescue only when that
// fact stands in the same chapter.
bool WasSaved(const StoryChapter& chapter, int32_t player) {
    return std::any_of(chapter.facts.begin(), chapter.facts.end(), [player](const StoryFact& f) {
        const auto* saved = std::get_if<story::Saved>(&f);
        return saved != nullptr && saved->player == player;
    });
}

// "Eli 4, Dana 1, nobody 2": the most voted first, seats in order among equals.
std::string TallyText(const GameStory& s, const VoteTally& tally) {
    // Sorts seat numbers rather than the votes themselves, so that each count can still be matched
    // to its player. Votes of 0, 1, 0, 4 order the seats as 3, 1, 0, 2, and the two seats without
    // votes are then dropped.
    std::vector<int32_t> seats(tally.votes.size());
    std::iota(seats.begin(), seats.end(), 0);
    // The sort must be stable to keep equal counts in seat order.
    std::stable_sort(seats.begin(), seats.end(), [&tally](int32_t a, int32_t b) {
        return tally.votes[static_cast<std::size_t>(a)] > tally.votes[static_cast<std::size_t>(b)];
    });
    std::vector<std::string> parts;
    for (int32_t seat : seats) {
        const int32_t votes = tally.votes[static_cast<std::size_t>(seat)];
        if (votes > 0) parts.push_back(Name(s, seat) + " " + std::to_string(votes));
    }
    // The votes for nobody come last, however many they are.
    if (tally.none > 0) parts.push_back("nobody " + std::to_string(tally.none));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Votes for nobody do not count: a tally with only those is told as if no one got a vote.
bool AnyoneNamed(const VoteTally& tally) {
    return std::any_of(tally.votes.begin(), tally.votes.end(), [](int32_t v) { return v > 0; });
}

// One sentence for each fact of a chapter; an empty one for a fact another sentence tells.
struct Sentence {
    // Both are references, so a Sentence must not outlive the story and chapter it was made from.
    // std::visit picks the overload for the fact's type, so a type added to StoryFact needs one
    // here too. The chapter is held because some sentences look up its other facts.
    const GameStory& s;
    const StoryChapter& chapter;

    std::string operator()(const story::MafiaChose& f) const {
        // The target is tested first, so a killer named along with no target is not told.
        if (f.target == -1) return "The Mafia spared everyone.";
        // Without a known killer the attack is told of the Mafia as a whole.
        if (f.killer == -1) return "The Mafia went for " + Name(s, f.target) + ".";
        return "The Mafia sent " + Name(s, f.killer) + " after " + Name(s, f.target) + ".";
    }
    std::string operator()(const story::Blocked& f) const {
        // Tested here because Name would turn -1 into "someone".
        const std::string whom = f.target == -1 ? "nobody" : Name(s, f.target);
        return Holder(s, Role::Disabler, f.disabler) + " blocked " + whom + ".";
    }
    std::string operator()(const story::Framed& f) const {
        const std::string whom = f.target == -1 ? "nobody" : Name(s, f.target);
        return Holder(s, Role::Framer, f.framer) + " framed " + whom + ".";
    }
    std::string operator()(const story::SerialKillerChose& f) const {
        const std::string who = Holder(s, Role::SerialKiller, f.killer);
        if (f.target == -1) return who + " spared everyone.";
        return who + " went for " + Name(s, f.target) + ".";
    }
    std::string operator()(const story::DoctorChose& f) const {
        const std::string who = Holder(s, Role::Doctor, f.doctor);
        if (f.target == -1) return who + " protected nobody.";
        const std::string whom = Whom(s, f.doctor, f.target);
        // Needs the whole chapter: the Doctor's fact alone does not tell whether the protection
        // mattered.
        if (!WasSaved(chapter, f.target)) {
            return who + " protected " + whom + " from an attack that never came.";
        }
        // When no fact names an attacker, the sentence ends after the player: "The Doctor (Ben)
        // saved Eli."
        const std::vector<std::string> from = Attackers(chapter, f.target);
        return who + " saved " + whom + (from.empty() ? "" : " from " + Listed(from)) + ".";
    }
    std::string operator()(const story::Investigated& f) const {
        std::string text = Holder(s, Role::Detective, f.detective) + " looked into " +
                           Name(s, f.target) + " and was told: " + f.reading + ".";
        // The cast to an unsigned type turns a negative target into a huge number, so this one
        // comparison covers both ends of the range. Outside the cast the role is None and no
        // remark about a cover follows.
        const Role held = static_cast<std::size_t>(f.target) < s.cast.size()
                              ? s.cast[static_cast<std::size_t>(f.target)].role
                              : Role::None;
        // Framing is tested first, so a Godfather who was also framed gets only the sentence about
        // the framing.
        if (f.framed) {
            text += " " + Name(s, f.target) + " had been framed.";
        } else if (held == Role::Godfather) {
            text += " The Godfather's cover held.";
        }
        return text;
    }
    std::string operator()(const story::VigilanteWatched& f) const {
        const std::string who = Holder(s, Role::Vigilante, f.vigilante);
        if (f.target == -1) return who + " watched over nobody.";
        const std::string whom = Whom(s, f.vigilante, f.target);
        // An empty `shot` is told as no visitor at all.
        if (f.shot.empty()) return who + " watched over " + whom + ", but nobody came.";
        return who + " watched over " + whom + " and shot everyone who came: " + Names(s, f.shot) +
               ".";
    }
    std::string operator()(const story::LookoutWatched& f) const {
        const std::string who = Holder(s, Role::Lookout, f.lookout);
        if (f.target == -1) return who + " watched nobody.";
        // In seat order: the list's own order hid the night's, which the story tells anyway.
        std::vector<int32_t> others;
        // The lookout's own id is left out, so a list holding nothing else reads "nobody".
        for (int32_t id : f.seen) {
            if (id != f.lookout) others.push_back(id);
        }
        std::sort(others.begin(), others.end());
        const std::string came = others.empty() ? "nobody" : Names(s, others);
        return who + " watched " + Whom(s, f.lookout, f.target) + " and saw " + came + " come by.";
    }
    std::string operator()(const story::FellInLove& f) const {
        // Several lovers are listed by name. A single one is named like other role holders, and an
        // empty list passes -1, which makes Holder give "The Lover" without a name.
        const std::string who = f.lovers.size() > 1
                                    ? "The Lovers (" + Names(s, f.lovers) + ")"
                                    : Holder(s, Role::Lover, f.lovers.empty() ? -1 : f.lovers[0]);
        return who + " fell in love with " + Name(s, f.beloved) + ".";
    }
    std::string operator()(const story::TurnBlocked& f) const {
        // The role comes from the fact itself, so this one sentence serves whichever role was
        // blocked.
        return Holder(s, f.role, f.holder) + " was blocked and could do nothing.";
    }
    // The Doctor's sentence tells the rescue. Returning an empty text makes StoryText skip this
    // fact.
    std::string operator()(const story::Saved&) const { return {}; }
    std::string operator()(const story::Died& f) const {
        // Deaths by day are told by the vote, trial and Sheriff sentences. This test must stand
        // before the next one, or a day's fact with no players would say "Nobody died."
        if (f.cause != DeathCause::Night) return {};
        if (f.players.empty()) return "Nobody died.";
        return "In the morning " + Names(s, f.players) + (f.players.size() > 1 ? " were" : " was") +
               " found dead.";
    }
    std::string operator()(const story::DiedOfLove& f) const {
        return Names(s, f.players) + ", in love with " + Name(s, f.lovedOne) +
               ", died of a broken heart.";
    }
    std::string operator()(const story::NoVote&) const {
        return "There was no vote on the first day.";
    }
    std::string operator()(const story::VoteCounted& f) const {
        if (!AnyoneNamed(f.tally)) return "Nobody got a vote, so nobody was condemned.";
        // Ends with a space, as one of two further sentences always follows.
        std::string text = "The town's votes: " + TallyText(s, f.tally) + ". ";
        if (f.condemned == -1) {
            return text +
                   "Nobody was named by more than half of the living, so nobody was "
                   "condemned.";
        }
        return text + Name(s, f.condemned) +
               " was named by more than half of the living and "
               "condemned.";
    }
    std::string operator()(const story::TrialAccused& f) const {
        if (!AnyoneNamed(f.tally)) return "Nobody got a vote, so nobody was put on trial.";
        std::string text = "The town's votes for a trial: " + TallyText(s, f.tally) + ".";
        // Somebody got a vote if this line is reached, so a missing accused is told as a tie. With
        // an accused, the verdict is left to the TrialSentenced sentence.
        if (f.accused == -1) text += " It was a tie, so nobody was put on trial.";
        return text;
    }
    std::string operator()(const story::TrialSentenced& f) const {
        const std::string who = Name(s, f.accused) + " was put on trial and found ";
        // Guilty needs strictly more votes than innocent. The winning side's count stands first: 2
        // guilty against 5 innocent gives "innocent (5 to 2)", and 3 against 3 gives "innocent on
        // a tie (3 to 3)".
        if (f.guilty > f.innocent) {
            return who + "guilty (" + std::to_string(f.guilty) + " to " +
                   std::to_string(f.innocent) + ").";
        }
        return who + (f.guilty == f.innocent ? "innocent on a tie (" : "innocent (") +
               std::to_string(f.innocent) + " to " + std::to_string(f.guilty) + ").";
    }
    std::string operator()(const story::SheriffShot& f) const {
        return Holder(s, Role::Sheriff, f.sheriff) + " shot " + Name(s, f.target) + ".";
    }
};

// The first seat holding `role` whose fate `pick` accepts; -1 for none.
template <class Pick>
int32_t SeatWith(const GameStory& s, Role role, Pick pick) {
    // The result can go straight to Holder, which leaves the name out for -1.
    for (std::size_t i = 0; i < s.cast.size(); ++i) {
        if (s.cast[i].role == role && pick(s.cast[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

std::string Ending(const GameStory& s) {
    auto alive = [](const StoryPlayer& p) { return !p.fate.has_value(); };
    // Reads the winner without a test, so the caller must have checked that there is one, as
    // StoryText does.
    switch (*s.winner) {
        case Winner::Nobody:
            return "Nobody won: everybody died.";
        case Winner::Lovers: {
            // Whoever has no fate is alive, so the names come from the cast and not from a list of
            // winners.
            std::vector<int32_t> left;
            for (std::size_t i = 0; i < s.cast.size(); ++i) {
                if (alive(s.cast[i])) left.push_back(static_cast<int32_t>(i));
            }
            return "The lovers won: " + Names(s, left) + " were the last two alive.";
        }
        case Winner::Civilians:
            return "The town won: no member of the Mafia was left alive.";
        case Winner::Mafia:
            return "The Mafia won: nobody else was left alive.";
        case Winner::Jester: {
            // Looks first for a Jester who was condemned, since the cast may hold several. One who
            // died of a broken heart is passed over even if the cause reads Condemned.
            int32_t jester = SeatWith(s, Role::Jester, [](const StoryPlayer& p) {
                return p.fate && p.fate->cause == DeathCause::Condemned && !p.fate->brokenHeart;
            });
            // Without such a Jester, the first one in seat order is named.
            if (jester == -1)
                jester = SeatWith(s, Role::Jester, [](const StoryPlayer&) { return true; });
            return Holder(s, Role::Jester, jester) + " won by being condemned.";
        }
        case Winner::SerialKiller:
            return Holder(s, Role::SerialKiller, SeatWith(s, Role::SerialKiller, alive)) +
                   " won as the last one alive.";
    }
    return {};
}

}  // namespace

// `player` must be a seat of the cast; unlike Name, this does not check it. The same holds for
// StoryJob and StoryFate.
std::string StoryRole(const GameStory& story, std::size_t player) {
    return RoleName(story.cast[player].role) + StoryJob(story, player);
}

std::string StoryJob(const GameStory& story, std::size_t player) {
    const StoryPlayer& p = story.cast[player];
    // A public role wins over a job: a player with both is only ", known to all".
    if (p.publicRole) return ", known to all";
    return p.job.empty() ? "" : ", known as the " + p.job;
}

std::string StoryFate(const GameStory& story, std::size_t player, const std::string& beforeNumber) {
    const StoryPlayer& p = story.cast[player];
    if (!p.fate) return "alive at the end";
    // A chapter number past the end gives null, and the fate is then told without a date and
    // without attackers, as plain "killed" for a night death.
    const StoryChapter* chapter =
        p.fate->chapter < story.chapters.size() ? &story.chapters[p.fate->chapter] : nullptr;
    // Carries its own leading space, so the endings below can append it as it is: " on night 2",
    // or nothing.
    const std::string when = chapter == nullptr
                                 ? ""
                                 : std::string(chapter->night ? " on night" : " on day") +
                                       beforeNumber + std::to_string(chapter->number);
    // Must come before the switch, or a death of love would be told by its cause instead.
    if (p.fate->brokenHeart) return "died of a broken heart" + when;
    switch (p.fate->cause) {
        case DeathCause::Condemned:
            return "condemned" + when;
        case DeathCause::SheriffShot:
            return "shot by the Sheriff" + when;
        case DeathCause::Night:
            break;
    }
    // Only a night death gets here, as the other causes have returned. The killers are found again
    // from the facts of the chapter of death: Mafia and Serial Killer together give "killed by the
    // Mafia and the Serial Killer on night 2".
    const std::vector<std::string> by = chapter != nullptr
                                            ? Attackers(*chapter, static_cast<int32_t>(player))
                                            : std::vector<std::string>{};
    if (by.empty()) return "killed" + when;
    // "Shot" is used only when the Vigilante acted alone; with a second attacker the common
    // "killed by" covers both.
    if (by.size() == 1 && by[0] == "the Vigilante") return "shot by the Vigilante" + when;
    return "killed by " + Listed(by) + when;
}

std::string StoryText(const GameStory& story) {
    std::vector<std::string> paragraphs;
    for (const StoryChapter& chapter : story.chapters) {
        std::string text =
            (chapter.night ? "Night " : "Day ") + std::to_string(chapter.number) + ":";
        // Made anew for each chapter, because the Doctor's sentence searches the facts of the
        // chapter it was given.
        const Sentence sentence{story, chapter};
        for (const StoryFact& fact : chapter.facts) {
            const std::string said = std::visit(sentence, fact);
            // Empty sentences are skipped so that they leave no double space.
            if (!said.empty()) text += " " + said;
        }
        paragraphs.push_back(std::move(text));
    }
    // Without a winner the text stops after the last chapter.
    if (story.winner) paragraphs.push_back(Ending(story));
    std::string text;
    for (const std::string& p : paragraphs) text += (text.empty() ? "" : "\n\n") + p;
    return text;
}

std::string StoryToCopy(const GameStory& story, const std::string& title) {
    std::string text = title + "\n\n";
    for (std::size_t i = 0; i < story.cast.size(); ++i) {
        // Gives lines such as "Ben (Doctor, known as the Baker): alive at the end". StoryFate is
        // called with its default, so the copied text has plain spaces before the numbers.
        text +=
            story.cast[i].name + " (" + StoryRole(story, i) + "): " + StoryFate(story, i) + "\n";
    }
    return text + "\n" + StoryText(story) + "\n";
}

}  // namespace mafia
