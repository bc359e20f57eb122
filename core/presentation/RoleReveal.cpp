/*
 * Turns a role and its side into panel text that carries the reveal both as plain words and as
 * parts, writes it to a label, and reads the parts back from one.
 */
#include "presentation/RoleReveal.h"

namespace mafia {
namespace {

// Names for the front end's colours, not words anyone reads.
const char* SideTone(Side side) {
    switch (side) {
        case Side::Town:
            return "town";
        case Side::Mafia:
            return "mafia";
        case Side::Independent:
            return "independent";
    }
    // A value outside the three sides gets the town's tone.
    return "town";
}

}  // namespace

PanelText RevealedRole(const std::string& lead, const std::string& role, Side side,
                       const std::string& rest) {
    PanelText text = PlainText(lead + role + rest);
    text.revealed = Label::Revealed{lead, role, rest, SideTone(side)};
    return text;
}

void ShowRevealedRole(Label& label, const std::string& lead, const std::string& role, Side side,
                      const std::string& rest) {
    Put(label, RevealedRole(lead, role, side, rest));
}

std::optional<RevealedRoleParts> RevealedRoleOn(const Label& label) {
    // An empty role name counts as no reveal, even when lead or rest hold words.
    if (!label.revealed || label.revealed->words.empty()) return std::nullopt;
    const Label::Revealed& r = *label.revealed;
    return RevealedRoleParts{r.lead, r.words, r.rest, r.side};
}

}  // namespace mafia
