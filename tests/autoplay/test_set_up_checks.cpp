// The set-up checks of random play: when the rules say a set-up must start a game, and what a
// refused set-up and a valid one must leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/PlayChecks.h"
#include "autoplay/SetUpRules.h"
#include "content/GameLoops.h"
#include "content/JobTitles.h"

namespace mafia::autoplay {
namespace {

// A classic set-up menu with these fields and toggles switched on.
SetUpView Classic(std::vector<std::string> fields, std::vector<std::string> on = {}) {
    SetUpView view;
    view.mode = Mode::Classic;
    view.fields = std::move(fields);
    for (const char* stem :
         {"doctor", "detective", "sheriff", "mayor", "lookout", "vigilante", "godfather",
          "disabler", "framer", "lover", "jester", "serialKiller"}) {
        // `on` takes whole toggle names: the stem "doctor" is looked up as "doctorToggle". A name
        // in `on` that matches no stem switches nothing on.
        const std::string name = std::string(stem) + "Toggle";
        view.toggles.emplace_back(name, std::find(on.begin(), on.end(), name) != on.end());
    }
    // On in each classic set-up here, which is why Named expects the roles of the dead to stay
    // hidden. It is no role and does not count towards the number of roles.
    view.toggles.emplace_back("classicShowOnlyFactionInput", true);
    return view;
}

struct SetUpCase {
    // Also the last part of the test's name in gtest, so it must be unique among the cases and
    // made of letters, digits and underscores.
    const char* name;
    SetUpView setUp;
    // The refusal's message; none for a set-up that starts.
    const char* message = nullptr;
};

// gtest finds this through the type's namespace and prints the case by its name in place of its
// raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kNoNumber = "Please enter whole numbers only.";

class SetUpValidity : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUpValidity, IsJudgedByTheRulesAlone) {
    const SetUpVerdict verdict = JudgeSetUp(GetParam().setUp);
    // A null message in the case stands for a set-up that starts, and the verdict must then carry
    // an empty message as well.
    EXPECT_EQ(verdict.starts, GetParam().message == nullptr);
    EXPECT_EQ(verdict.message, GetParam().message == nullptr ? "" : GetParam().message);
}

// The four fields are players, Mafia, day and town hall, in that order. The doctor is off while
// its public switch is on, so a set-up made here asks for no doctor.
SetUpView Modern(std::vector<std::string> fields) {
    SetUpView view;
    view.mode = Mode::Modern;
    view.fields = std::move(fields);
    view.toggles = {{"modernDoctorToggle", false}, {"modernDoctorPublicToggle", true}};
    return view;
}

// The three fields are players, day and town hall: this menu asks for no number of Mafia, so the
// second field is already a time. The toggles stay empty unless the caller fills them in.
SetUpView Randomizer(std::vector<std::string> fields) {
    SetUpView view;
    view.mode = Mode::Randomizer;
    view.fields = std::move(fields);
    return view;
}

// The order of the checks shows in the cases. {"x", "1", ""} is refused for its empty field, not
// its letters, so blanks are looked for in all fields first. -2147483648 still reads as a number
// and fails later, as a time. With one Mafia member, three town roles make 1 + 3 = 4 and fit four
// seats, while a fourth makes 5 and does not. Mafia roles are held against the Mafia count: 3 of 3
// pass, 3 of 2 fail, and with -1 members even no role at all is too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetUpValidity,
    ::testing::Values(
        SetUpCase{"Plain", Classic({"5", "1", "3"})},
        SetUpCase{"BlanksSignAndZeros", Classic({" +05\t", "1", "3"})},
        SetUpCase{"EmptyField", Classic({"5", "", "3"}),
                  "Please enter the number of mafia members before pressing next."},
        SetUpCase{"EmptyBeforeLetters", Classic({"x", "1", ""}),
                  "Please enter the time for the discussion period before pressing next."},
        SetUpCase{"Letters", Classic({"5", "one", "3"}), kNoNumber},
        SetUpCase{"Decimal", Classic({"5.0", "1", "3"}), kNoNumber},
        SetUpCase{"PastThirtyTwoBits", Classic({"5", "1", "2147483648"}), kNoNumber},
        SetUpCase{"LowestThirtyTwoBits", Classic({"5", "1", "-2147483648"}),
                  "Please enter a time for the length of the discussion period."},
        SetUpCase{"LargestMinutes", Classic({"5", "1", "2147483647"})},
        SetUpCase{"ThreePlayers", Classic({"3", "1", "3"}), "The number of players is too low."},
        SetUpCase{"FifteenPlayers", Classic({"15", "1", "3"})},
        SetUpCase{"SixteenPlayers", Classic({"16", "1", "3"}),
                  "The number of players is too high."},
        SetUpCase{"NoMinutes", Classic({"5", "1", "0"}),
                  "Please enter a time for the length of the discussion period."},
        SetUpCase{"EveryoneMafia", Classic({"5", "5", "3"}),
                  "You cannot have every player be a member of the mafia."},
        SetUpCase{"MoreMafiaThanPlayers", Classic({"5", "6", "3"}),
                  "You cannot have more mafia members than there are players."},
        SetUpCase{"NoMafia", Classic({"5", "0", "3"})},
        SetUpCase{"NegativeMafia", Classic({"5", "-1", "3"}),
                  "You cannot have more mafia roles than there are mafia members"},
        SetUpCase{"RolesFillTheTable",
                  Classic({"4", "1", "3"}, {"doctorToggle", "detectiveToggle", "sheriffToggle"})},
        SetUpCase{"MoreRolesThanPlayers",
                  Classic({"4", "1", "3"},
                          {"doctorToggle", "detectiveToggle", "sheriffToggle", "mayorToggle"}),
                  "You cannot have more roles than there are players"},
        SetUpCase{"MafiaRolesWithinTheMafia",
                  Classic({"6", "3", "3"}, {"godfatherToggle", "disablerToggle", "framerToggle"})},
        SetUpCase{"MoreMafiaRolesThanMafia",
                  Classic({"6", "2", "3"}, {"godfatherToggle", "disablerToggle", "framerToggle"}),
                  "You cannot have more mafia roles than there are mafia members"},
        SetUpCase{"ModernAnyTownHall", Modern({"6", "1", "2", "-5"})},
        SetUpCase{"ModernEmptyTownHall", Modern({"6", "1", "2", ""}),
                  "Please enter the time for the townhall period before pressing next."},
        SetUpCase{"ModernEmptyDay", Modern({"6", "1", "", "2"}),
                  "Please enter the time for the day period before pressing next."},
        SetUpCase{"RandomizerNoMafiaCount", Randomizer({"4", "1", "0"})},
        SetUpCase{"RandomizerNoDay", Randomizer({"12", "0", "3"}),
                  "Please enter a time for the length of the discussion period."}),
    [](const ::testing::TestParamInfo<SetUpCase>& info) { return info.param.name; });

// Blanks around the number, one sign and leading zeros are accepted; the digits must be decimal
// and the value must fit 32 signed bits. The bounds are tried from both sides: 2147483647 is read
// and 2147483648 is not. The last case is too long even for the 64-bit result, so the reading has
// to stand an overflow of its own type.
TEST(WholeNumberTest, ReadsWhatANumberFieldPromises) {
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"7", 7},
        {" \t+007\r\n", 7},
        {"-0", 0},
        {"-2147483648", -2147483648LL},
        {"2147483647", 2147483647LL},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xd9\xa3", std::nullopt},
        {"99999999999999999999", std::nullopt}};
    for (const auto& [text, number] : cases) EXPECT_EQ(WholeNumber(text), number) << text;
}

// Pressing Next on a set-up: refused ones leave everything as it was and say why; valid ones
// name the players and deal what was asked.
class SetUpCheckTest : public ::testing::Test {
protected:
    // Judges one press of Next without an app: `now` starts as a copy of `before`, so the two
    // differ by nothing but what `after` writes. Returns the broken rule, or an empty string when
    // the checker is content. `before` lets a test start from a table that has already played.
    std::string Next(const SetUpView& setUp, const std::function<void(Observation&)>& after,
                     Observation before = {}) {
        checker.BeginGame();
        before.setUpShown = true;
        before.setUp = setUp;
        Observation now = before;
        after(now);
        const std::optional<Violation> v =
            checker.AfterStep(Step::Click("StartGameClassicButton"), before, now);
        return v ? v->rule : "";
    }

    // Shared by the calls to Next within one test, while gtest builds a new fixture, and so a new
    // checker, for each test.
    PlayChecker checker;
};

// These three are compared with the checker's own text, so a rule reworded there has to be
// reworded here too.
const char* const kRefusal = "an invalid set-up starts no game and changes nothing";
const char* const kDeal = "a valid set-up deals the roles it asks for and names the players";
const char* const kSettings = "a valid set-up sets the game's times, loop and secrecy";

// The refusal of a table of three.
void Refused(Observation& now) {
    now.popUp = true;
    now.popUpText = "The number of players is too low.";
}

std::string Title(std::size_t i) {
    // The index is not checked; the deals below use 0 to 3, so the list needs at least four
    // titles.
    return content::JobTitles()[i];
}

// The names of a game of `roles` (each with `jobs[i]`), with the times, loop and secrecy a set-up
// of `day` and `townHall` minutes in `mode` makes; the dead's roles kept secret.
void Named(Observation& now, Mode mode, std::vector<Role> roles, std::vector<std::string> jobs,
           double day, double townHall) {
    // Writes all that a valid press changes: the menus, the roster and the record of the game.
    // `jobs` must be at least as long as `roles`, since both are read by the same index.
    now.setUpShown = false;
    now.namesMenu = true;
    now.nameEntries = roles.size();
    // A rematch comes with the last game's players, and the new ones must replace them, not follow
    // them.
    now.players.clear();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // At the deal the Lover alone is in love; the fourth value sets that from the role.
        now.players.push_back({"Name", roles[i], true, roles[i] == Role::Lover, jobs[i]});
    }
    GameRecord& r = now.record;
    r.playerNumber = static_cast<int32_t>(roles.size());
    // The menu asks for minutes and the record keeps seconds: a day of 3 becomes 180.
    r.discussionTime = day * 60;
    r.townHallTime = townHall * 60;
    r.cTime = 30;
    r.showFullRolesAtDeath = false;
    // Classic has its own start and end screens at 0; modern and randomizer share those at 1.
    const std::size_t ends = mode == Mode::Classic ? 0 : 1;
    r.gameLoop = mode == Mode::Classic  ? content::ClassicLoop()
                 : mode == Mode::Modern ? content::ModernLoop()
                                        : content::RandomizerLoop();
    r.firstState = content::StartScreens()[ends];
    r.endState = content::EndScreens()[ends];
}

// Five names for the classic set-up {5, 1, 3} with the doctor on.
void Dealt(Observation& now) {
    // One Mafia member and one doctor leave three of the five seats to Civilians. Classic deals no
    // job titles, so the jobs are empty, and its menu has no town hall field, so that time is 0.
    Named(now, Mode::Classic,
          {Role::Mafia, Role::Doctor, Role::Civilian, Role::Civilian, Role::Civilian},
          {"", "", "", "", ""}, 3, 0);
}

TEST_F(SetUpCheckTest, ARefusalChangesNothingAndSaysWhy) {
    // Three players are one below the lowest table of four, and nothing else is wrong, so a single
    // message is right.
    const SetUpView bad = Classic({"3", "1", "3"});
    EXPECT_EQ(Next(bad, Refused), "");
    EXPECT_EQ(checker.refusedSetUps(), 1);
    EXPECT_EQ(Next(bad, [](Observation&) {}), kRefusal) << "no message";
    EXPECT_EQ(Next(bad, Dealt), kRefusal) << "went on";
    EXPECT_EQ(Next(bad,
                   [](Observation& now) {
                       // The refusal itself is done properly first, so that the one extra change
                       // is all the checker can object to. The same holds for the lambdas below.
                       Refused(now);
                       now.record.playerNumber = 3;
                   }),
              kRefusal);
    EXPECT_EQ(Next(bad,
                   [](Observation& now) {
                       Refused(now);
                       // The first toggle is the doctor's, which is off in this set-up: a refusal
                       // must leave the menu's switches alone too.
                       now.setUp.toggles.front().second = true;
                   }),
              kRefusal);
    // The names of a game before, as a rematch keeps them.
    Observation seated;
    // Dealt leaves the names menu open, so the two flags are turned back to put this table in
    // front of the set-up menu again.
    Dealt(seated);
    seated.setUpShown = true;
    seated.namesMenu = false;
    EXPECT_EQ(Next(bad, Refused, seated), "");
    EXPECT_EQ(Next(
                  bad,
                  [](Observation& now) {
                      Refused(now);
                      // Name, role and job stay the same and one look moves on, so comparing the
                      // roster by its roles would miss it.
                      ++now.players[2].hair;
                  },
                  seated),
              kRefusal)
        << "a new face drawn";
    EXPECT_EQ(Next(bad,
                   [](Observation& now) {
                       Refused(now);
                       // A message is there and nothing has changed, but it gives the wrong
                       // reason, which falls under a rule of its own.
                       now.popUpText = "The number of players is too high.";
                   }),
              "a refused set-up says the first thing wrong with it");
}

// A deal broken one way, and the rule that catches it.
struct BrokenDeal {
    const char* name;
    SetUpView setUp;
    // `deal` writes the correct outcome of `setUp`, and `breakIt` then spoils it in one respect.
    // `rule` is the text the checker must answer with.
    std::function<void(Observation&)> deal;
    std::function<void(Observation&)> breakIt;
    const char* rule;
};

void PrintTo(const BrokenDeal& c, std::ostream* os) {
    *os << c.name;
}

// A modern set-up {5, 1, 2, 2} with a public doctor, dealt as it asks.
SetUpView PublicDoctor() {
    SetUpView view = Modern({"5", "1", "2", "2"});
    // Replaces the toggles Modern put in, where the doctor was off.
    view.toggles = {{"modernDoctorToggle", true},
                    {"modernDoctorPublicToggle", true},
                    {"modernShowOnlyFactionInput", true}};
    return view;
}
void PublicDoctorDealt(Observation& now) {
    // A modern deal gives each player a job title, and titles may repeat, as Title(0) does here. A
    // role made public shows as the job itself, so the doctor's job is "Doctor". Both times are 2
    // minutes, 120 seconds in the record.
    Named(now, Mode::Modern,
          {Role::Mafia, Role::Doctor, Role::Civilian, Role::Civilian, Role::Civilian},
          {Title(0), "Doctor", Title(1), Title(2), Title(0)}, 2, 2);
}

// A randomizer set-up of seven on the high frequency: two Mafia slots.
SetUpView HighSeven(bool frequency = true) {
    // Seven players with a day and a town hall of one minute each. With `frequency` false all
    // three frequency toggles are off, which is the set-up PlainSevenDealt answers.
    SetUpView view = Randomizer({"7", "1", "1"});
    view.toggles = {{"randomizerLowToggle", false},
                    {"randomizerMediumToggle", false},
                    {"randomizerHighToggle", frequency},
                    {"randomizerShowOnlyFactionInput", true}};
    return view;
}
void HighSevenDealt(Observation& now) {
    // The Godfather and the Jester fill the two slots. The Sheriff is a role of the town, takes no
    // slot and shows as a job, while the Godfather's job is an ordinary title that gives nothing
    // away.
    Named(now, Mode::Randomizer,
          {Role::Godfather, Role::Civilian, Role::Sheriff, Role::Jester, Role::Civilian,
           Role::Civilian, Role::Civilian},
          {Title(0), Title(1), "Sheriff", Title(2), Title(3), Title(0), Title(1)}, 1, 1);
}

// The same table with no frequency on: no special role, none of the town's.
void PlainSevenDealt(Observation& now) {
    // Starts from the deal above and takes back what the frequency brought: the Godfather becomes
    // plain Mafia and the Sheriff a Civilian. His job has to change along with the role, as
    // "Sheriff" is no title from the list. The Jester stays.
    HighSevenDealt(now);
    now.players[0].role = Role::Mafia;
    now.players[2].role = Role::Civilian;
    now.players[2].job = Title(2);
}

// The fixture is a plain one, so the parameter comes in through gtest's separate interface class.
class DealCheck : public SetUpCheckTest, public ::testing::WithParamInterface<BrokenDeal> {};

TEST_P(DealCheck, FindsTheDealBroken) {
    const BrokenDeal& c = GetParam();
    // The deal has to pass unbroken first; otherwise the rule found below could come from a
    // mistake in the deal and not from the break.
    ASSERT_EQ(Next(c.setUp, c.deal), "") << "as dealt";
    EXPECT_EQ(Next(c.setUp,
                   [&](Observation& now) {
                       // The order matters: the deal builds the roster anew, so a break made
                       // before it would be wiped out, and the breaks index players that exist
                       // only once it has run.
                       c.deal(now);
                       c.breakIt(now);
                   }),
              c.rule);
}

const SetUpView kClassicDoctor = Classic({"5", "1", "3"}, {"doctorToggle"});

// Each break leaves the rest of its deal right. The day goes from 180 seconds to 120, the town
// hall from 120 to 60. In the table of seven, a Lover in seat 1 makes three slot roles where two
// are allowed, and a Serial Killer in place of the Godfather keeps two but leaves no Mafia among
// them.
INSTANTIATE_TEST_SUITE_P(
    Deals, DealCheck,
    ::testing::Values(
        BrokenDeal{"Refused", kClassicDoctor, Dealt,
                   [](Observation& now) {
                       // Takes the menus back to where they were before the press, so that a valid
                       // set-up looks turned away with a message.
                       now.namesMenu = false;
                       now.setUpShown = true;
                       Refused(now);
                   },
                   kDeal},
        BrokenDeal{"TwoDoctors", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[2].role = Role::Doctor; }, kDeal},
        BrokenDeal{"NoMafia", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[0].role = Role::Civilian; }, kDeal},
        BrokenDeal{"LoveWithoutALover", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[3].love = true; }, kDeal},
        BrokenDeal{"DeadBeforeTheGame", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[4].alive = false; }, kDeal},
        BrokenDeal{"ARoleNoSwitchDeals", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[4].role = Role::None; }, kDeal},
        BrokenDeal{"AGameOfAnotherSize", kClassicDoctor, Dealt,
                   [](Observation& now) { now.record.playerNumber = 6; },
                   "a roster seats the table its set-up asked for, of 4 to 15"},
        BrokenDeal{"AClassicJob", kClassicDoctor, Dealt,
                   [](Observation& now) { now.players[2].job = Title(0); }, kDeal},
        BrokenDeal{"DayOfAnotherLength", kClassicDoctor, Dealt,
                   [](Observation& now) { now.record.discussionTime = 120; }, kSettings},
        BrokenDeal{"ClockNotSet", kClassicDoctor, Dealt,
                   [](Observation& now) { now.record.cTime = 0; }, kSettings},
        BrokenDeal{"RolesOfTheDeadShown", kClassicDoctor, Dealt,
                   [](Observation& now) { now.record.showFullRolesAtDeath = true; }, kSettings},
        BrokenDeal{"AnotherModesLoop", kClassicDoctor, Dealt,
                   [](Observation& now) { now.record.gameLoop = content::ModernLoop(); },
                   kSettings},
        BrokenDeal{"TownHallOfAnotherLength", PublicDoctor(), PublicDoctorDealt,
                   [](Observation& now) { now.record.townHallTime = 60; }, kSettings},
        BrokenDeal{"PublicDoctorHidden", PublicDoctor(), PublicDoctorDealt,
                   [](Observation& now) { now.players[1].job = Title(3); }, kDeal},
        BrokenDeal{"JobThatIsNoTitle", PublicDoctor(), PublicDoctorDealt,
                   [](Observation& now) { now.players[2].job = "Mafia"; }, kDeal},
        BrokenDeal{"ThreeSlotsOfSeven", HighSeven(), HighSevenDealt,
                   [](Observation& now) { now.players[1].role = Role::Lover; }, kDeal},
        BrokenDeal{"NoMafiaInTheSlots", HighSeven(), HighSevenDealt,
                   [](Observation& now) { now.players[0].role = Role::SerialKiller; }, kDeal},
        BrokenDeal{"PlainMafiaTwice", HighSeven(), HighSevenDealt,
                   [](Observation& now) {
                       // Both slots are changed, so their number stays at two and the repeated
                       // plain Mafia is what is left to find.
                       now.players[0].role = Role::Mafia;
                       now.players[3].role = Role::Mafia;
                   },
                   kDeal},
        BrokenDeal{"TownRoleTwice", HighSeven(), HighSevenDealt,
                   [](Observation& now) { now.players[1].role = Role::Sheriff; }, kDeal},
        BrokenDeal{"PublicMafiaRole", HighSeven(), HighSevenDealt,
                   [](Observation& now) { now.players[0].job = "Godfather"; }, kDeal},
        BrokenDeal{"SpecialRoleWithNoFrequency", HighSeven(false), PlainSevenDealt,
                   [](Observation& now) { now.players[0].role = Role::Godfather; }, kDeal}),
    [](const ::testing::TestParamInfo<BrokenDeal>& info) { return info.param.name; });

}  // namespace
}  // namespace mafia::autoplay
