// Whom each choice list of the game must offer, from what is on show: the night's lists by the
// line that woke their role, the vote's and the sheriff's by their titles.
#include <array>
#include <string_view>

#include "autoplay/CheckHelpers.h"
#include "autoplay/PlayChecks.h"

namespace mafia::autoplay {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSheriffTitle = "Sheriff, choose who you want to shoot:";
constexpr std::string_view kVoteTitleEnd = ", vote to put on trial:";

// Whether `clip` is the line that wakes `role`: "acMafiaOpenEyes", or on a night that calls
// every role "acIfMafiaOpenEyes". Read in place: it is asked after every step a list is on show.
bool Wakes(std::string_view clip, std::string_view role) {
    constexpr std::string_view kEnd = "OpenEyes";
    for (const std::string_view start : {"ac"sv, "acIf"sv}) {
        if (clip.size() == start.size() + role.size() + kEnd.size() && clip.starts_with(start) &&
            clip.substr(start.size(), role.size()) == role && clip.ends_with(kEnd)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ExpectedChoices(const Observation& now, int32_t lastSave, int32_t lastBlock,
                     ExpectedList& into) {
    // Each way the list may rightly read, made in the room the last step's lists left.
    const auto ways = [&](Chooser chooser,
                          std::size_t count) -> std::vector<std::vector<int32_t>>& {
        into.chooser = chooser;
        into.choices.resize(count);
        for (std::vector<int32_t>& ids : into.choices) ids.clear();
        return into.choices;
    };
    const auto offer = [&](std::vector<int32_t>& ids, bool none, auto leaveOut) {
        if (none) ids.push_back(-1);
        for (std::size_t i = 0; i < now.players.size(); ++i) {
            const auto id = static_cast<int32_t>(i);
            if (now.players[i].alive && !leaveOut(id, now.players[i].role)) ids.push_back(id);
        }
    };
    const std::string_view title = now.chooseTitle;
    if (title == kSheriffTitle) {
        into.whose = "the sheriff's shot";
        offer(ways(Chooser::Sheriff, 1).front(), false,
              [](int32_t, Role r) { return r == Role::Sheriff; });
        return true;
    }
    if (title.size() > kVoteTitleEnd.size() && title.ends_with(kVoteTitleEnd)) {
        // The voter is left out; names may repeat, so any living player of that name may be him.
        const std::string_view voter = title.substr(0, title.size() - kVoteTitleEnd.size());
        into.whose.assign("the vote of ").append(voter);
        std::size_t voters = 0;
        for (const SeenPlayer& p : now.players) voters += p.alive && p.name == voter ? 1 : 0;
        std::vector<std::vector<int32_t>>& choices = ways(Chooser::Voter, voters);
        std::size_t way = 0;
        for (std::size_t i = 0; i < now.players.size(); ++i) {
            if (!now.players[i].alive || now.players[i].name != voter) continue;
            const auto self = static_cast<int32_t>(i);
            offer(choices[way++], true, [self](int32_t id, Role) { return id == self; });
        }
        return true;
    }
    // Each night role's list by the line that woke it; a night calling every role says "acIf".
    struct Wake {
        std::string_view role;
        Chooser chooser;
        std::string_view whose;
        bool none;
    };
    static constexpr std::array<Wake, 9> kWakes = {{
        {"Mafia"sv, Chooser::Mafia, "the Mafia's kill"sv, true},
        {"Disabler"sv, Chooser::Disabler, "the disabler's block"sv, true},
        {"Framer"sv, Chooser::Framer, "the framer's frame"sv, true},
        {"SerialKiller"sv, Chooser::SerialKiller, "the serial killer's kill"sv, true},
        {"Doctor"sv, Chooser::Doctor, "the doctor's save"sv, true},
        {"Detective"sv, Chooser::Detective, "the detective's investigation"sv, false},
        {"Vigilante"sv, Chooser::Vigilante, "the vigilante's watch"sv, true},
        {"Lookout"sv, Chooser::Lookout, "the lookout's watch"sv, true},
        {"Lover"sv, Chooser::Lover, "the lover's choice"sv, false},
    }};
    const std::string_view clip = now.lastClip;
    for (const Wake& wake : kWakes) {
        if (!Wakes(clip, wake.role)) continue;
        const Chooser chooser = wake.chooser;
        const auto leftOut = [&](int32_t id, Role r) {
            switch (chooser) {
                case Chooser::Mafia:
                case Chooser::Framer:
                    return IsMafia(r);
                case Chooser::Disabler:
                    return IsMafia(r) || id == lastBlock;
                case Chooser::SerialKiller:
                    return r == Role::SerialKiller;
                case Chooser::Doctor:
                    return id == lastSave;
                case Chooser::Detective:
                    return r == Role::Detective;
                case Chooser::Lover:
                    return r == Role::Lover;
                default:
                    return false;
            }
        };
        into.whose = wake.whose;
        offer(ways(chooser, 1).front(), wake.none, leftOut);
        return true;
    }
    return false;
}
}  // namespace mafia::autoplay
