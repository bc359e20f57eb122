#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "setup/Rematch.h"

namespace mafia {

// What the set-ups remember of the table from one launch to the next: each mode's set-up as
// its last accepted Next read it, and the last group's names and faces, seat by seat. It is
// kept in the data folder as a few lines of plain text, the first saying the format:
//
//   mafia-gm set-ups 1
//   setup ClassicGameSetupMenu
//   field playerNumberInput 7
//   switch doctorToggle on
//   seat 3 1 0 2 5 1 4 2 0 Ann Lee
//
// A seat's nine numbers are its face's looks in `Rematch::Face`'s order, and the rest of the
// line after one space is its name, which may be empty. Names are the players' own words: they
// are kept as `PlayerNameButton::KeptName` leaves them, with no control character that could
// break a line, and are only ever read back as text.
struct SetUpMemory {
    static constexpr const char* kFileName = "last-setups.txt";
    // The most seats any mode has; a file naming more was not written by this app.
    static constexpr std::size_t kMostSeats = 15;

    // One a mode at most, by its menu's name.
    std::vector<Rematch::SetUp> setUps;
    std::vector<Rematch::Seat> seats;

    // The set-up remembered for the menu called `menu`; null when there is none.
    const Rematch::SetUp* SetUpOf(std::string_view menu) const;
    // Keeps `setUp` in place of the one its menu had.
    void Remember(Rematch::SetUp setUp);
    // Keeps the group's seats, each name as a name field keeps it.
    void RememberSeats(const std::vector<Rematch::Seat>& group);

    std::string Text() const;
    // The memory in `text`; nothing for a file of another format, a damaged or a cut one, so
    // that a set-up falls back to its first values rather than to half of what was kept.
    static std::optional<SetUpMemory> FromText(std::string_view text);
};

}  // namespace mafia
