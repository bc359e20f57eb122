/*
 * Writes a role into a label as text together with its position, and splits the text again only
 * while the role still stands at that position.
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
    return "town";
}

}  // namespace

void ShowRevealedRole(Label& label, const std::string& lead, const std::string& role, Side side,
                      const std::string& rest) {
    label.text = lead + role + rest;
    // The position is counted in bytes: a lead of 8 bytes puts "Doctor" at 8, up to byte 13.
    label.revealed = Label::Revealed{lead.size(), role, SideTone(side)};
}

std::optional<RevealedRoleParts> RevealedRoleOn(const Label& label) {
    if (!label.revealed || label.revealed->words.empty()) return std::nullopt;
    const Label::Revealed& r = *label.revealed;
    // The length test must come first, because compare throws when its start lies past the end of
    // the text.
    if (r.at + r.words.size() > label.text.size() ||
        label.text.compare(r.at, r.words.size(), r.words) != 0) {
        return std::nullopt;
    }
    return RevealedRoleParts{label.text.substr(0, r.at), r.words,
                             label.text.substr(r.at + r.words.size()), r.side};
}

}  // namespace mafia
