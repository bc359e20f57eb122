// The names' rule as the rules state it: two seats the table could not tell apart by their
// names start no game. What a name keeps of its text is the game's own reading
// (PlayerNameButton::KeptName), which has its own tests; here the seats are held against it.
#include <algorithm>

#include "autoplay/CheckHelpers.h"
#include "autoplay/SetUpRules.h"
#include "platform/TextFormat.h"
#include "screens/SceneDump.h"
#include "setup/PlayerNameButton.h"

namespace mafia::autoplay {
namespace {

constexpr const char* kSameNameRule =
    "names that cannot be told apart start no game and change nothing";

}  // namespace

NamesVerdict JudgeNames(const std::vector<std::string>& typed) {
    std::vector<std::string> names;
    for (std::size_t seat = 0; seat < typed.size(); ++seat) {
        const std::string kept = PlayerNameButton::KeptName(typed[seat]);
        names.push_back(kept.empty() ? "Player" + std::to_string(seat) : kept);
        if (std::find(names.begin(), names.end() - 1, names.back()) == names.end() - 1) continue;
        return {false, "Two players are called " + IsolatedInSentence(names.back()) +
                           ". Give each player a name of their own."};
    }
    return {true, {}};
}

std::optional<Violation> NamesRefusalBroken(const Observation& before, const NamesVerdict& verdict,
                                            const Observation& now) {
    if (now.gameMenu || !now.namesMenu) return Broke(kSameNameRule, "the game started");
    if (!(now.players == before.players) || now.typedNames != before.typedNames) {
        return Broke(kSameNameRule, "the roster or the names typed changed");
    }
    if (!now.popUp || now.popUpText != verdict.message) {
        return Broke(kSameNameRule, "refused with \"" + EscapedForDump(now.popUpText) +
                                        "\", not \"" + EscapedForDump(verdict.message) + "\"");
    }
    return std::nullopt;
}

}  // namespace mafia::autoplay
