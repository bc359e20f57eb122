#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/DeathReport.h"
#include "model/PlayerClass.h"
#include "model/Role.h"

namespace mafia {

// The side the win check found had won.
enum class Winner : int32_t { Nobody, Lovers, Civilians, Mafia, Jester, SerialKiller };

// A vote as the town counted it: what each seat got and the votes for nobody, the mayor's
// counted as the count took them. Who gave which vote is never kept: the votes are secret.
struct VoteTally {
    std::vector<int32_t> votes;
    int32_t none = 0;
};

// The facts of a game, one type each; player ids are seats, -1 where a choice was "None".
namespace story {

struct MafiaChose {
    // The member who went, the killer of record whom a lookout or a vigilante sees.
    int32_t killer;
    int32_t target;
};
struct Blocked {
    int32_t disabler;
    int32_t target;
};
struct Framed {
    int32_t framer;
    int32_t target;
};
struct SerialKillerChose {
    int32_t killer;
    int32_t target;
};
struct DoctorChose {
    int32_t doctor;
    int32_t target;
};
struct Investigated {
    int32_t detective;
    int32_t target;
    // What the detective was shown, the role table's reading or the Mafia's for the framed.
    std::string reading;
    bool framed;
};
struct VigilanteWatched {
    int32_t vigilante;
    int32_t target;
    std::vector<int32_t> shot;
};
struct LookoutWatched {
    int32_t lookout;
    int32_t target;
    // The visitors in the order the lookout's list showed them, the lookout among them.
    std::vector<int32_t> seen;
};
struct FellInLove {
    std::vector<int32_t> lovers;
    int32_t beloved;
};
// A blocked holder's turn passed without a choice.
struct TurnBlocked {
    Role role;
    int32_t holder;
};
// A player the doctor kept off the morning's list.
struct Saved {
    int32_t player;
};
struct Died {
    DeathCause cause;
    std::vector<int32_t> players;
};
// Those in love who died with `lovedOne`, a player on the list of the same report.
struct DiedOfLove {
    std::vector<int32_t> players;
    int32_t lovedOne;
};
struct NoVote {};
struct VoteCounted {
    VoteTally tally;
    int32_t condemned;
};
struct TrialAccused {
    VoteTally tally;
    int32_t accused;
};
struct TrialSentenced {
    int32_t accused;
    int32_t guilty;
    int32_t innocent;
};
struct SheriffShot {
    int32_t sheriff;
    int32_t target;
};

}  // namespace story

using StoryFact =
    std::variant<story::MafiaChose, story::Blocked, story::Framed, story::SerialKillerChose,
                 story::DoctorChose, story::Investigated, story::VigilanteWatched,
                 story::LookoutWatched, story::FellInLove, story::TurnBlocked, story::Saved,
                 story::Died, story::DiedOfLove, story::NoVote, story::VoteCounted,
                 story::TrialAccused, story::TrialSentenced, story::SheriffShot>;

// One night, or the day after the night of the same number, and its facts in the order they
// happened.
struct StoryChapter {
    bool night;
    int32_t number;
    std::vector<StoryFact> facts;
};

// How a player's game ended: in which chapter, why, and whether of a broken heart.
struct StoryFate {
    std::size_t chapter;
    DeathCause cause;
    bool brokenHeart;
};

// A seat as it was dealt, and its fate; a player without one is alive at the end.
struct StoryPlayer {
    std::string name;
    Role role;
    // The public job, empty where the mode has none.
    std::string job;
    // The job reads the role's name, for everybody to see.
    bool publicRole;
    std::optional<StoryFate> fate;
};

// What happened in a game, kept as it happens for the telling at its end. The fields are
// written only through the operations below, each called where the game settles its fact; a
// fact that comes without its chapter (a night's before any nightfall) opens one.
class GameStory {
public:
    std::vector<StoryPlayer> cast;
    std::vector<StoryChapter> chapters;
    std::optional<Winner> winner;

    // The game is over: only then may any of it be shown.
    bool Over() const { return winner.has_value(); }

    // The roster as revealed, names decided; starts the story afresh.
    void Dealt(const std::vector<PlayerClass>& players);
    void NightFell();

    void MafiaChose(int32_t killer, int32_t target);
    void Blocked(int32_t disabler, int32_t target);
    void Framed(int32_t framer, int32_t target);
    void SerialKillerChose(int32_t killer, int32_t target);
    void DoctorChose(int32_t doctor, int32_t target);
    void Investigated(int32_t detective, int32_t target, const std::string& reading, bool framed);
    void VigilanteWatched(int32_t vigilante, int32_t target, const std::vector<int32_t>& shot);
    void LookoutWatched(int32_t lookout, int32_t target, const std::vector<int32_t>& seen);
    void FellInLove(const std::vector<int32_t>& lovers, int32_t beloved);
    void TurnBlocked(Role role, int32_t holder);
    void Saved(int32_t player);

    // A death report handed over: the night's, even with nobody on it, is the night's last
    // fact; a verdict's or a shot's belongs to the day, and one with nobody on it is no fact.
    void Died(DeathCause cause, const std::vector<int32_t>& players);
    void DiedOfLove(const std::vector<int32_t>& players, int32_t lovedOne);

    // The day's vote was not held: a classic or modern game has none on its first day.
    void NoVote();
    void VoteCounted(const VoteTally& tally, int32_t condemned);
    void TrialAccused(const VoteTally& tally, int32_t accused);
    void TrialSentenced(int32_t accused, int32_t guilty, int32_t innocent);
    void SheriffShot(int32_t sheriff, int32_t target);

    void Won(Winner who);

private:
    StoryChapter& Night();
    StoryChapter& Day();
    StoryChapter& Current();
    // The first death of a player is his fate.
    void Fate(int32_t player, DeathCause cause, bool brokenHeart);
};

// A vote count kept by seat with one slot more for nobody, as the phone vote keeps it.
VoteTally TallyOf(const std::vector<int32_t>& votesWithNone);

}  // namespace mafia
