// The story told at the end of a game: what the game records as it is played, and how it
// reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NamedCase.h"
#include "StoryTable.h"
#include "presentation/StoryTeller.h"

namespace mafia {
namespace {

using test::Plan;
using N = NightScript;
using enum Role;

// The paragraph of chapter `index` of the story, or "" past its end.
std::string Paragraph(const GameStory& story, std::size_t index) {
    // The text is one string with a blank line between paragraphs. Chapters come first, so night 1
    // is paragraph 0, day 1 is 1, night 2 is 2 and day 2 is 3. In a finished game the sentence
    // about the winner follows as one more paragraph.
    const std::string text = StoryText(story);
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = text.find("\n\n", start);
        // Too few separators means the story has no such paragraph. The empty result makes a
        // comparison with an expected sentence fail, where going on would search from a bogus
        // position.
        if (start == std::string::npos) return {};
        // Steps over both newlines, so the next search starts inside the following paragraph and
        // cannot find the same separator again.
        start += 2;
    }
    // For the last paragraph the search returns npos. The length is then still far larger than the
    // rest of the text, and substr cuts it off at the end.
    return text.substr(start, text.find("\n\n", start) - start);
}

// One fate per player in seat order, so entry 3 belongs to Dan. Survivors are included, which lets
// a test compare the whole table at once.
std::vector<std::string> Fates(const GameStory& story) {
    std::vector<std::string> fates;
    for (std::size_t i = 0; i < story.cast.size(); ++i) fates.push_back(StoryFate(story, i));
    return fates;
}

// ---------------------------------------------------------------------------------------------
// One night, played through the app: what its paragraph says and what became of each player.

constexpr const char* kAlive = "alive at the end";

// Filled by aggregate initialisation: the base's name in its own braces, then the members in this
// order, so reordering them breaks the cases below. Position in roles is the seat, and fates needs
// one entry per role because the whole vectors are compared.
struct NightCase : test::NamedCase {
    std::vector<Role> roles;
    test::Picks picks;
    std::string told;
    std::vector<std::string> fates;
};

// StoryTable is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class NightStory : public test::StoryTable, public ::testing::WithParamInterface<NightCase> {};

// Plays the case's roles and picks through one night, then compares the first paragraph and the
// fate of each seat. A case therefore needs data only, no code of its own.
TEST_P(NightStory, TellsWhatTheNightDid) {
    const NightCase& c = GetParam();
    Start(test::Mode::Classic, c.roles);
    Plan plan;
    // The key is the number of the night, counted from 1, while the seats inside the picks count
    // from 0.
    plan.nights[1] = c.picks;
    // Once the morning's report is over: the lovers go with it.
    ASSERT_TRUE(PlayUntil(plan, [&] {
        // A night can finish the game, for instance when the only Mafia member is shot, and then
        // there is no discussion to wait for. The second condition stops the play there.
        return game().currentState == RoundScripts::DiscussionState || story().Over();
    }));
    // If the night ended the game, the winner's sentence stands in a later paragraph and does not
    // disturb this comparison.
    EXPECT_EQ(Paragraph(story(), 0), c.told);
    EXPECT_EQ(Fates(story()), c.fates);
}

// Seats count from 0 in the order Ann, Bob, Cat, Dan, Eve, Fay, so a pick of 3 is Dan, and -1 on
// the Mafia's screen is told as sparing everyone. Sentences do not follow the seats: in the
// Lookout's case the Doctor in seat 2 is told before the Lookout in seat 1. The blocked Doctor has
// no pick in the plan, yet the story still gives him a sentence.
INSTANTIATE_TEST_SUITE_P(
    Situations, NightStory,
    ::testing::Values(
        NightCase{{"TheDoctorSavesTheMafiasTarget"},
                  {Mafia, Doctor, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::doctorScreen, 3}},
                  "Night 1: The Mafia sent Ann after Dan. The Doctor (Bob) saved Dan from the "
                  "Mafia. Nobody died.",
                  {kAlive, kAlive, kAlive, kAlive, kAlive}},
        NightCase{{"TheDoctorGuardsSomebodyNobodyAttacks"},
                  {Mafia, Doctor, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::doctorScreen, 2}},
                  "Night 1: The Mafia sent Ann after Dan. The Doctor (Bob) protected Cat from an "
                  "attack that never came. In the morning Dan was found dead.",
                  {kAlive, kAlive, kAlive, "killed by the Mafia on night 1", kAlive}},
        NightCase{{"ABlockedDoctorCannotSave"},
                  {Mafia, Disabler, Doctor, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::disablerScreen, 2}},
                  "Night 1: The Mafia sent Ann after Dan. The Disabler (Bob) blocked Cat. The "
                  "Doctor (Cat) was blocked and could do nothing. In the morning Dan was found "
                  "dead.",
                  {kAlive, kAlive, kAlive, "killed by the Mafia on night 1", kAlive, kAlive}},
        NightCase{{"TheDetectiveSeesAFrame"},
                  {Mafia, Framer, Detective, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, -1}, {N::framerScreen, 3}, {N::detectiveChoseScreen, 3}},
                  "Night 1: The Mafia spared everyone. The Framer (Bob) framed Dan. The "
                  "Detective (Cat) looked into Dan and was told: Member of the Mafia. Dan had "
                  "been framed. Nobody died.",
                  {kAlive, kAlive, kAlive, kAlive, kAlive, kAlive}},
        NightCase{{"TheGodfatherPassesForACivilian"},
                  {Godfather, Detective, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, -1}, {N::detectiveChoseScreen, 0}},
                  "Night 1: The Mafia spared everyone. The Detective (Bob) looked into Ann and "
                  "was told: Civilian. The Godfather's cover held. Nobody died.",
                  {kAlive, kAlive, kAlive, kAlive, kAlive}},
        NightCase{{"TheLookoutSeesEveryOtherVisitor"},
                  {Mafia, Lookout, Doctor, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::doctorScreen, 3}, {N::lookoutChoseScreen, 3}},
                  "Night 1: The Mafia sent Ann after Dan. The Doctor (Cat) saved Dan from the "
                  "Mafia. The Lookout (Bob) watched Dan and saw Ann and Cat come by. Nobody died.",
                  {kAlive, kAlive, kAlive, kAlive, kAlive, kAlive}},
        NightCase{{"TheLookoutWatchesAQuietDoor"},
                  {Mafia, Lookout, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::lookoutChoseScreen, 4}},
                  "Night 1: The Mafia sent Ann after Dan. The Lookout (Bob) watched Eve and saw "
                  "nobody come by. In the morning Dan was found dead.",
                  {kAlive, kAlive, kAlive, "killed by the Mafia on night 1", kAlive}},
        NightCase{{"TheVigilanteShootsTheKiller"},
                  {Mafia, Vigilante, Civilian, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::vigilanteScreen, 3}},
                  "Night 1: The Mafia sent Ann after Dan. The Vigilante (Bob) watched over Dan "
                  "and shot everyone who came: Ann. In the morning Dan and Ann were found dead.",
                  {"shot by the Vigilante on night 1", kAlive, kAlive,
                   "killed by the Mafia on night 1", kAlive, kAlive}},
        NightCase{{"TheLoversDieTogether"},
                  {Mafia, Lover, Civilian, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::loverScreen, 3}},
                  "Night 1: The Mafia sent Ann after Dan. The Lover (Bob) fell in love with Dan. "
                  "In the morning Dan was found dead. Bob, in love with Dan, died of a broken "
                  "heart.",
                  {kAlive, "died of a broken heart on night 1", kAlive,
                   "killed by the Mafia on night 1", kAlive, kAlive}},
        NightCase{
            {"TheSerialKillerKills"},
            {Mafia, SerialKiller, Civilian, Civilian, Civilian, Civilian},
            {{N::mafiaScreen, -1}, {N::serialKillerScreen, 3}},
            "Night 1: The Mafia spared everyone. The Serial Killer (Bob) went for Dan. In "
            "the morning Dan was found dead.",
            {kAlive, kAlive, kAlive, "killed by the Serial Killer on night 1", kAlive, kAlive}},
        NightCase{{"TwoKillersOneVictim"},
                  {Mafia, SerialKiller, Civilian, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, 3}, {N::serialKillerScreen, 3}},
                  "Night 1: The Mafia sent Ann after Dan. The Serial Killer (Bob) went for Dan. "
                  "In the morning Dan was found dead.",
                  {kAlive, kAlive, kAlive, "killed by the Mafia and the Serial Killer on night 1",
                   kAlive, kAlive}},
        NightCase{{"NobodyDied"},
                  {Mafia, Civilian, Civilian, Civilian, Civilian},
                  {{N::mafiaScreen, -1}},
                  "Night 1: The Mafia spared everyone. Nobody died.",
                  {kAlive, kAlive, kAlive, kAlive, kAlive}}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// The days: the votes as tallies, the trials and their sentences, the sheriff's shot.

class DayStory : public test::StoryTable {
protected:
    // Two quiet nights of a five-player table: the first vote is on day 2.
    static Plan QuietNights() {
        // The Mafia picks nobody on both nights, so all five players are alive for the vote on day
        // 2 and the tallies can be worked out from the full table. Callers add their own votes to
        // the returned plan.
        Plan plan;
        plan.nights[1] = {{N::mafiaScreen, -1}};
        plan.nights[2] = {{N::mafiaScreen, -1}};
        return plan;
    }
};

// The ballots map a voter's seat to the seat named. Ann and Dan give Cat one vote each and Bob,
// the Mayor, gives two, which makes 4. Cat's own vote gives Ann 1, and Eve, who is missing from
// the map, counts as the 1 for nobody.
TEST_F(DayStory, TheClassicVoteIsToldAsItsTally) {
    Start(test::Mode::Classic, {Civilian, Mayor, Mafia, Civilian, Civilian});
    Plan plan = QuietNights();
    // The Mayor's vote counts twice.
    plan.votes[2] = {{0, 2}, {1, 2}, {2, 0}, {3, 2}};
    // Cat is the table's one Mafia member, so condemning her ends the game on day 2.
    PlayToTheEnd(plan);
    EXPECT_EQ(Paragraph(story(), 1), "Day 1: There was no vote on the first day.");
    EXPECT_EQ(Paragraph(story(), 3),
              "Day 2: The town's votes: Cat 4, Ann 1, nobody 1. Cat was named by more than half "
              "of the living and condemned.");
    // The fate is worked out per seat, apart from the paragraph, so the two are checked
    // separately.
    EXPECT_EQ(StoryFate(story(), 2), "condemned on day 2");
}

TEST_F(DayStory, AVoteWithoutAMajorityCondemnsNobody) {
    Start(test::Mode::Classic, {Mafia, Civilian, Civilian, Civilian, Civilian});
    Plan plan = QuietNights();
    // Two votes each for Cat and Ann, with Eve left out. Two is not more than half of the five
    // living players, so the vote must fail even though ballots were cast.
    plan.votes[2] = {{0, 2}, {1, 2}, {2, 0}, {3, 0}};
    // Nobody is condemned here, so the game does not end with this vote. Four chapters, two nights
    // and two days, are enough for paragraph 3 to exist.
    ASSERT_TRUE(PlayUntil(plan, [&] { return story().chapters.size() == 4; }));
    // The tally runs from most votes to fewest. Equal counts stand in seat order, which puts Ann
    // before Cat, and the count for nobody comes last.
    EXPECT_EQ(Paragraph(story(), 3),
              "Day 2: The town's votes: Ann 2, Cat 2, nobody 1. Nobody was named by more than "
              "half of the living, so nobody was condemned.");
}

// Two tables that vote the same tally by different ballots are told the same story: no
// sentence knows who voted for whom.
TEST_F(DayStory, NoBallotIsTold) {
    // Both games go through the same steps with the same roles, so the ballots are the one thing
    // that can make the texts differ.
    auto play = [](test::StoryTable& table, std::map<int32_t, int32_t> votes) {
        table.Start(test::Mode::Classic, {Civilian, Mayor, Mafia, Civilian, Civilian});
        Plan plan = QuietNights();
        plan.votes[2] = std::move(votes);
        table.PlayToTheEnd(plan);
        return StoryText(table.story());
    };
    // The running test is itself one table, and the second game needs another. TestBody is pure
    // virtual in gtest, so an empty override is needed before a table can be created by hand. The
    // framework does not run this object, so it calls neither SetUp nor TearDown on it.
    struct Table : test::StoryTable {
        void TestBody() override {}
    };
    Table other;
    // Both ballots count to Cat 4, Ann 1, nobody 1. In the first, Cat votes for Ann and Eve does
    // not vote; in the second, Cat votes for nobody and Eve votes for Ann.
    const std::string one = play(*this, {{0, 2}, {1, 2}, {2, 0}, {3, 2}});
    const std::string two = play(other, {{0, 2}, {1, 2}, {2, -1}, {3, 2}, {4, 0}});
    EXPECT_EQ(one, two);
    // Equality alone would miss a sentence about Ann, Bob or Dan, whose ballots are the same in
    // both games. This check covers them.
    EXPECT_EQ(one.find(" voted "), std::string::npos) << "a sentence tells whose vote it was";
}

TEST_F(DayStory, TheTrialIsToldWithItsVotesAndItsSentence) {
    Start(test::Mode::Modern, {Civilian, Civilian, Civilian, Mafia, Civilian});
    Plan plan = QuietNights();
    // This vote chooses whom to try, not whom to condemn: three for Dan, Dan's own for Ann, and
    // Eve's missing ballot counts for nobody.
    plan.votes[2] = {{0, 3}, {1, 3}, {2, 3}, {3, 0}};
    // The second vote, keyed by the voter's seat. Dan, the accused, has no entry, so the four
    // others decide it 3 to 1.
    plan.guilty[2] = {{0, true}, {1, true}, {2, true}, {4, false}};
    PlayToTheEnd(plan);
    EXPECT_EQ(Paragraph(story(), 3),
              "Day 2: The town's votes for a trial: Dan 3, Ann 1, nobody 1. Dan was put on trial "
              "and found guilty (3 to 1).");
    EXPECT_EQ(StoryFate(story(), 3), "condemned on day 2");
}

TEST_F(DayStory, TheSheriffsShotIsToldOnItsDay) {
    Start(test::Mode::Modern, {Mafia, Sheriff, Civilian, Civilian, Civilian}, false, {1});
    Plan plan;
    plan.nights[1] = {{N::mafiaScreen, -1}};
    // The key is the day and the value is the seat that is shot, here Ann.
    plan.sheriff[1] = 0;
    PlayToTheEnd(plan);
    // Ann was the one Mafia member, so the shot ends the game. The paragraph stops there, without
    // the sentence about the missing first-day vote that follows when the game goes on, as in the
    // whole Modern game below.
    EXPECT_EQ(Paragraph(story(), 1), "Day 1: The Sheriff (Bob) shot Ann.");
    EXPECT_EQ(StoryFate(story(), 0), "shot by the Sheriff on day 1");
    EXPECT_EQ(StoryRole(story(), 1), "Sheriff, known to all");
}

// The sentences of the vote and trial that a played table rarely reaches, from the facts.
struct DayCase : test::NamedCase {
    // Writes the facts of the day straight into a story that already has its first night, with no
    // table being played.
    std::function<void(GameStory&)> facts;
    std::string told;
};

class DaySentence : public ::testing::TestWithParam<DayCase> {};

TEST_P(DaySentence, ReadsAsTheCountWent) {
    GameStory story;
    std::vector<PlayerClass> players;
    // Four living players. The vote lists in the cases hold one count per seat in this order, and
    // with the votes for nobody they add up to four.
    for (const char* name : {"Ann", "Bob", "Cat", "Dan"}) {
        players.emplace_back(name, Civilian, true, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
    }
    // The order matters: the cast is dealt first, then a night falls and closes with an empty list
    // of dead. What the case adds then reads as day 1, which is paragraph 1.
    story.Dealt(players);
    story.NightFell();
    story.Died(DeathCause::Night, {});
    GetParam().facts(story);
    EXPECT_EQ(Paragraph(story, 1), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DaySentence,
    ::testing::Values(
        DayCase{{"ATiedAccusation"},
                [](GameStory& s) {
                    // The counts are per seat, followed by the votes for nobody, and -1 says that
                    // no one is accused. Ann and Cat tie at 1. The 2 for nobody does not win the
                    // vote and still comes last in the sentence.
                    s.TrialAccused({{1, 0, 1, 0}, 2}, -1);
                },
                "Day 1: The town's votes for a trial: Ann 1, Cat 1, nobody 2. It was a tie, so "
                "nobody was put on trial."},
        DayCase{{"EverybodyForNobody"},
                [](GameStory& s) {
                    // With no votes for any player the tally is left out altogether, so the text
                    // does not read "nobody 4".
                    s.TrialAccused({{0, 0, 0, 0}, 4}, -1);
                },
                "Day 1: Nobody got a vote, so nobody was put on trial."},
        DayCase{{"FoundInnocent"},
                [](GameStory& s) {
                    s.TrialAccused({{0, 3, 0, 0}, 1}, 1);
                    // The arguments are the seat, the votes for guilty and the votes for innocent.
                    // The sentence puts the winning side first, so 1 and 2 read as "2 to 1".
                    s.TrialSentenced(1, 1, 2);
                },
                "Day 1: The town's votes for a trial: Bob 3, nobody 1. Bob was put on trial and "
                "found innocent (2 to 1)."},
        DayCase{{"ATiedSentenceAcquits"},
                [](GameStory& s) {
                    s.TrialAccused({{0, 3, 0, 0}, 1}, 1);
                    // Equal votes acquit, and the sentence says that it was a tie.
                    s.TrialSentenced(1, 2, 2);
                },
                "Day 1: The town's votes for a trial: Bob 3, nobody 1. Bob was put on trial and "
                "found innocent on a tie (2 to 2)."},
        DayCase{{"AClassicVoteOfNobody"},
                [](GameStory& s) {
                    s.VoteCounted({{0, 0, 0, 0}, 4}, -1);
                },
                "Day 1: Nobody got a vote, so nobody was condemned."},
        DayCase{{"TheCondemnedLoverTakesHisLoveAlong"},
                [](GameStory& s) {
                    s.VoteCounted({{0, 0, 3, 0}, 1}, 2);
                    // Condemned deaths add no sentence of their own, since the vote's sentence has
                    // already told it. The broken heart is a separate fact, with the seats that
                    // died first and the loved one's seat second.
                    s.Died(DeathCause::Condemned, {2});
                    s.DiedOfLove({3}, 2);
                },
                "Day 1: The town's votes: Cat 3, nobody 1. Cat was named by more than half of the "
                "living and condemned. Dan, in love with Cat, died of a broken heart."}),
    test::CaseName());

// ---------------------------------------------------------------------------------------------
// Whole games of each mode: the story is complete and reads as the game went.

class WholeGame : public test::StoryTable {
protected:
    // Every night and the day after it, in order; a fate for exactly the dead; a winner.
    void ExpectComplete() {
        const GameStory& s = story();
        // A failed ASSERT leaves this helper but not the test that called it, so later
        // expectations there still run.
        ASSERT_TRUE(s.Over());
        int32_t night = 0;
        for (const StoryChapter& c : s.chapters) {
            // A night raises the count before the check and the day after it keeps the same
            // number, giving night 1, day 1, night 2, day 2.
            if (c.night) ++night;
            EXPECT_EQ(c.number, night) << "chapters out of order";
            EXPECT_FALSE(c.facts.empty());
            if (c.night) {
                // A night needs its record of deaths even when nobody died, because that is where
                // "Nobody died." comes from.
                EXPECT_TRUE(std::any_of(
                    c.facts.begin(), c.facts.end(),
                    [](const StoryFact& f) { return std::holds_alternative<story::Died>(f); }))
                    << "night " << c.number << " has no morning";
            }
        }
        // The loop below indexes both lists with the same number, so a difference in size must
        // stop here.
        ASSERT_EQ(s.cast.size(), data().players.size());
        for (std::size_t i = 0; i < s.cast.size(); ++i) {
            // A fate must be set for a dead player and absent for a living one. "alive at the end"
            // is the wording for an absent fate, not a stored one.
            EXPECT_EQ(s.cast[i].fate.has_value(), !data().players[i].alive) << s.cast[i].name;
            EXPECT_EQ(s.cast[i].role, data().players[i].role) << s.cast[i].name;
        }
    }

    // The classic game told below: a save, a vigilante's shot, a lover who follows and a vote.
    static Plan ClassicPlan() {
        Plan plan;
        // The Mafia goes for Fay and the Doctor guards the same seat. The Lover picks Eve, which
        // has no effect until she dies on the second night.
        plan.nights[1] = {{N::mafiaScreen, 5},
                          {N::doctorScreen, 5},
                          {N::detectiveChoseScreen, 6},
                          {N::vigilanteScreen, 2},
                          {N::loverScreen, 4}};
        // Eve watches over herself, so Ann, sent to kill her, is shot while Eve still dies. Dan
        // then follows Eve, and the Doctor's guard on himself meets no attack.
        plan.nights[2] = {{N::mafiaScreen, 4},
                          {N::doctorScreen, 1},
                          {N::detectiveChoseScreen, 0},
                          {N::vigilanteScreen, 4}};
        // Bob, Cat, Fay and Gus are left to vote. Three of the four name Gus, the last of the
        // Mafia, and the game ends there.
        plan.votes[2] = {{1, 6}, {2, 6}, {5, 6}, {6, 1}};
        return plan;
    }
    // The seats in the plan above refer to this order, with the Mafia in seats 0 and 6. Changing
    // either one changes the expected story below.
    static inline const std::vector<Role> kClassicTable = {Mafia,     Doctor,   Detective, Lover,
                                                           Vigilante, Civilian, Mafia};
};

// The full copied text: the title, a line for each player, the chapters and the winner, ending in
// a newline. Three tests compare against it exactly, so a change of wording or spacing shows up in
// each of them.
const char* const kClassicStory =
    "Mafia GM: Civilians Win\n"
    "\n"
    "Ann (Member of the Mafia): shot by the Vigilante on night 2\n"
    "Bob (Doctor): alive at the end\n"
    "Cat (Detective): alive at the end\n"
    "Dan (Lover): died of a broken heart on night 2\n"
    "Eve (Vigilante): killed by the Mafia on night 2\n"
    "Fay (Civilian): alive at the end\n"
    "Gus (Member of the Mafia): condemned on day 2\n"
    "\n"
    "Night 1: The Mafia sent Ann after Fay. The Doctor (Bob) saved Fay from the Mafia. The "
    "Detective (Cat) looked into Gus and was told: Member of the Mafia. The Vigilante (Eve) "
    "watched over Cat, but nobody came. The Lover (Dan) fell in love with Eve. Nobody died.\n"
    "\n"
    "Day 1: There was no vote on the first day.\n"
    "\n"
    "Night 2: The Mafia sent Ann after Eve. The Doctor (Bob) protected themselves from an attack "
    "that never came. The Detective (Cat) looked into Ann and was told: Member of the Mafia. The "
    "Vigilante (Eve) watched over themselves and shot everyone who came: Ann. In the morning Eve "
    "and Ann were found dead. Dan, in love with Eve, died of a broken heart.\n"
    "\n"
    "Day 2: The town's votes: Gus 3, Bob 1. Gus was named by more than half of the living and "
    "condemned.\n"
    "\n"
    "The town won: no member of the Mafia was left alive.\n";

TEST_F(WholeGame, Classic) {
    Start(test::Mode::Classic, kClassicTable);
    PlayToTheEnd(ClassicPlan());
    ExpectComplete();
    // The heading is built from the title on the end screen, so this also checks that the screen
    // names the right winner.
    EXPECT_EQ(StoryToCopy(story(), "Mafia GM: " + ui().panels().roleTitle->text), kClassicStory);
}

TEST_F(WholeGame, Modern) {
    Start(test::Mode::Modern, {Mafia, Sheriff, Doctor, Jester, Civilian, Civilian}, false, {1});
    Plan plan;
    plan.nights[1] = {{N::mafiaScreen, 4}, {N::doctorScreen, 5}};
    plan.sheriff[1] = 5;
    plan.nights[2] = {{N::mafiaScreen, 2}, {N::doctorScreen, 2}};
    // Eve and Fay are dead by now. The four left all vote, so the tally has no entry for nobody.
    // Dan, the Jester, is put on trial with 3 votes and wins by being found guilty 2 to 1.
    plan.votes[2] = {{0, 3}, {1, 3}, {2, 3}, {3, 0}};
    plan.guilty[2] = {{0, true}, {1, true}, {2, false}};
    PlayToTheEnd(plan);
    ExpectComplete();
    // The jobs are the set-up's draws of this seed.
    EXPECT_EQ(StoryToCopy(story(), "Mafia GM: " + ui().panels().roleTitle->text),
              "Mafia GM: Jester Wins\n"
              "\n"
              "Ann (Member of the Mafia, known as the Milkman): alive at the end\n"
              "Bob (Sheriff, known to all): alive at the end\n"
              "Cat (Doctor, known as the Painter): alive at the end\n"
              "Dan (Jester, known as the Barber): condemned on day 2\n"
              "Eve (Civilian, known as the Baker): killed by the Mafia on night 1\n"
              "Fay (Civilian, known as the Carpenter): shot by the Sheriff on day 1\n"
              "\n"
              "Night 1: The Mafia sent Ann after Eve. The Doctor (Cat) protected Fay from an "
              "attack that never came. In the morning Eve was found dead.\n"
              "\n"
              "Day 1: The Sheriff (Bob) shot Fay. There was no vote on the first day.\n"
              "\n"
              "Night 2: The Mafia sent Ann after Cat. The Doctor (Cat) saved themselves from the "
              "Mafia. Nobody died.\n"
              "\n"
              "Day 2: The town's votes for a trial: Dan 3, Ann 1. Dan was put on trial and found "
              "guilty (2 to 1).\n"
              "\n"
              "The Jester (Dan) won by being condemned.\n");
}

TEST_F(WholeGame, Randomizer) {
    Start(test::Mode::Randomizer, {Mafia, Framer, SerialKiller, Detective, Civilian, Civilian});
    Plan plan;
    // Dan is killed on the same night as he investigates, yet his result is told, and the frame on
    // Fay makes her look like Mafia.
    plan.nights[1] = {{N::mafiaScreen, 4},
                      {N::framerScreen, 5},
                      {N::serialKillerScreen, 3},
                      {N::detectiveChoseScreen, 5}};
    // The randomizer's first day has its trial.
    plan.votes[1] = {{0, 5}, {1, 5}, {2, 5}, {5, 0}};
    plan.guilty[1] = {{0, true}, {1, true}, {2, true}};
    // The Framer has no pick here, which is told as framing nobody. Ann and Cat are sent after
    // each other and both die, leaving Bob, who counts as Mafia, as the last one alive.
    plan.nights[2] = {{N::mafiaScreen, 2}, {N::serialKillerScreen, 0}};
    PlayToTheEnd(plan);
    ExpectComplete();
    // This is the story without title or cast, and unlike the copied text it has no newline at the
    // end.
    EXPECT_EQ(StoryText(story()),
              "Night 1: The Mafia sent Ann after Eve. The Framer (Bob) framed Fay. The Serial "
              "Killer (Cat) went for Dan. The Detective (Dan) looked into Fay and was told: Member "
              "of the Mafia. Fay had been framed. In the morning Eve and Dan were found dead.\n"
              "\n"
              "Day 1: The town's votes for a trial: Fay 3, Ann 1. Fay was put on trial and found "
              "guilty (3 to 0).\n"
              "\n"
              "Night 2: The Mafia sent Ann after Cat. The Framer (Bob) framed nobody. The Serial "
              "Killer (Cat) went for Ann. In the morning Cat and Ann were found dead.\n"
              "\n"
              "The Mafia won: nobody else was left alive.");
    EXPECT_EQ(Fates(story()),
              (std::vector<std::string>{"killed by the Serial Killer on night 2", kAlive,
                                        "killed by the Mafia on night 2",
                                        "killed by the Serial Killer on night 1",
                                        "killed by the Mafia on night 1", "condemned on day 1"}));
}

// A set-up that keeps the dead's roles secret keeps them so until the end, and no longer.
TEST_F(WholeGame, SecretRolesAreToldOnceTheGameIsOver) {
    Start(test::Mode::Classic, kClassicTable, /*secret=*/true);
    PlayToTheEnd(ClassicPlan());
    // Without any death texts the loop below would pass without checking anything.
    ASSERT_FALSE(deathTexts.empty());
    for (const std::string& text : deathTexts) {
        EXPECT_EQ(text.find(" was a "), std::string::npos) << text;
    }
    // The same roles and plan as the open game must give the same text, with the dead's roles
    // included now that it is over.
    EXPECT_EQ(StoryToCopy(story(), "Mafia GM: " + ui().panels().roleTitle->text), kClassicStory);
}

// ---------------------------------------------------------------------------------------------
// The story panel of the end screen.

TEST_F(WholeGame, NothingOfTheStoryShowsBeforeTheEnd) {
    Start(test::Mode::Classic, kClassicTable);
    Plan plan = ClassicPlan();
    // The first day of a classic game has no vote, so by now there are chapters recorded that
    // could leak.
    ASSERT_TRUE(PlayUntil(plan, [&] { return game().currentState == RoundScripts::VotingState; }));
    EXPECT_FALSE(Shown("whatHappenedButton"));
    EXPECT_FALSE(app.Click("whatHappenedButton").ok());
    // Even asked directly, the panel stays shut and empty while the game is on.
    app.main().storyPanel.Open();
    // Nothing may reach the clipboard either, so copying is tried as well as opening.
    app.main().storyPanel.Copy();
    EXPECT_FALSE(Shown("storyObject"));
    EXPECT_EQ(app.main().storyPanel.storyText->text, "");
    EXPECT_TRUE(app.main().storyPanel.storyPlayers->children.empty());
    EXPECT_TRUE(services.clipboard.copied.empty());
}

TEST_F(WholeGame, TheEndScreenOpensTheStoryCopiesItAndGoesBack) {
    Start(test::Mode::Classic, kClassicTable);
    PlayToTheEnd(ClassicPlan());
    app.Tick();
    ASSERT_TRUE(Shown("roleBottomButton"));
    ASSERT_TRUE(app.Click("whatHappenedButton").ok());
    EXPECT_FALSE(Shown("roleObject"));
    EXPECT_TRUE(Shown("storyObject"));
    EXPECT_EQ(app.main().storyPanel.storyText->text, StoryText(story()));
    // A label that is missing, hidden or of another type gives a marker text, so the comparison
    // fails with a readable message and no null pointer is followed.
    const auto label = [&](const std::string& name) {
        auto* found = dynamic_cast<Label*>(app.scene().Find(name));
        return found != nullptr && found->IsShown() ? found->text : "<not shown>";
    };
    EXPECT_EQ(label("storyPlayers[6].name"), "Gus");
    EXPECT_EQ(label("storyPlayers[6].role"), "Member of the Mafia");
    // The day and its number held together on the narrow column.
    EXPECT_EQ(label("storyPlayers[6].fate"), "condemned on day\u00a02");
    // The list follows the seats: Bob in seat 1 survived and Ann in seat 0 was shot, so one face
    // of each kind is checked.
    auto* face = dynamic_cast<playerPortrait*>(app.scene().Find("storyPlayers[1].face"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->playerName, "Bob");
    EXPECT_FALSE(face->dead);
    EXPECT_TRUE(dynamic_cast<playerPortrait*>(app.scene().Find("storyPlayers[0].face"))->dead);

    ASSERT_TRUE(app.Click("copyStoryButton").ok());
    ASSERT_EQ(services.clipboard.copied.size(), 1u);
    // The panel shows just the story's text, while the copy carries the title and the cast's fates
    // too.
    EXPECT_EQ(services.clipboard.copied[0], kClassicStory);

    ASSERT_TRUE(app.Click("storyBackButton").ok());
    EXPECT_FALSE(Shown("storyObject"));
    EXPECT_TRUE(Shown("roleBottomButton"));
    EXPECT_EQ(ui().panels().roleTitle->text, "Civilians Win");
    // Opened again, it lists each player once.
    ASSERT_TRUE(app.Click("whatHappenedButton").ok());
    // Opening must rebuild the list, not add to it. Seven entries would become fourteen if the old
    // ones stayed.
    EXPECT_EQ(app.main().storyPanel.storyPlayers->children.size(), kClassicTable.size());
}

}  // namespace
}  // namespace mafia
