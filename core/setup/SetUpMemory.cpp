/*
 * Turns the remembered set-ups and seats into lines of text and back. Reading is all or nothing: a
 * line that does not fit the format discards the whole memory, so the caller never fills a menu
 * from half a file. Names pass through PlayerNameButton::KeptName on the way in and are checked
 * against it on the way back, which keeps writer and reader in agreement.
 */
#include "setup/SetUpMemory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/TextFormat.h"
#include "setup/PlayerNameButton.h"

namespace mafia {
namespace {

// Compared whole when read, so changing this text makes files written before it unreadable.
constexpr std::string_view kFormatLine = "mafia-gm set-ups 1";

// Both the writer and ReadSeat walk this order, so moving an entry would swap looks in files
// already saved. The pointers lead into `f`, which must outlive the array.
std::array<int32_t*, 9> FaceLooks(Rematch::Face& f) {
    return {&f.eyes,      &f.nose,      &f.mouth,     &f.brows,          &f.hair,
            &f.skinColor, &f.hairColor, &f.bodyColor, &f.backgroundColor};
}

// An object's name as the layout gives them: no spaces, nothing unprintable.
bool IsObjectName(std::string_view name) {
    // Bytes above 0x7F fail whether char is signed or not: they are either negative or too large.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// Splits "word rest" at its first space; nothing when there is none.
std::optional<std::pair<std::string_view, std::string_view>> Split(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    // The rest may be empty or hold further spaces; only the first space divides.
    return std::pair{line.substr(0, space), line.substr(space + 1)};
}

// "3 1 0 2 5 1 4 2 0 Ann Lee": the nine looks, then the name.
std::optional<Rematch::Seat> ReadSeat(std::string_view rest) {
    Rematch::Seat seat;
    for (int32_t* look : FaceLooks(seat.face)) {
        const std::size_t space = rest.find(' ');
        // A space is required after the ninth look too, even before an empty name; a doubled space
        // counts as an empty number and is refused.
        if (space == std::string_view::npos || space == 0) return std::nullopt;
        const std::string_view digits = rest.substr(0, space);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), *look);
        // Rejects a number that overflows int32_t and one with trailing characters, such as "3x".
        // Whether a look can be drawn is not checked here; SeatPlayers asks Face::FitsIn before
        // applying it.
        if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        rest.remove_prefix(space + 1);
    }
    // Read as a name field would keep it, whatever the file holds.
    seat.typedName = PlayerNameButton::KeptName(rest);
    // A name that KeptName would alter, for example one with a space at its end, was not written
    // by Text, so the seat is refused instead of repaired.
    if (seat.typedName != rest) return std::nullopt;
    return seat;
}

}  // namespace

const Rematch::SetUp* SetUpMemory::SetUpOf(std::string_view menu) const {
    const auto found = std::find_if(setUps.begin(), setUps.end(),
                                    [menu](const Rematch::SetUp& s) { return s.menu == menu; });
    // The pointer leads into `setUps` and holds only until that vector changes.
    return found == setUps.end() ? nullptr : &*found;
}

void SetUpMemory::Remember(Rematch::SetUp setUp) {
    // Erasing first keeps one set-up a menu, which FromText insists on; the newest ends up last.
    std::erase_if(setUps, [&setUp](const Rematch::SetUp& s) { return s.menu == setUp.menu; });
    setUps.push_back(std::move(setUp));
}

void SetUpMemory::RememberSeats(const std::vector<Rematch::Seat>& group) {
    // Cleared before `group` is read, so `group` must not be this object's own `seats`.
    seats.clear();
    for (const Rematch::Seat& seat : group) {
        seats.push_back({PlayerNameButton::KeptName(seat.typedName), seat.face});
    }
}

std::string SetUpMemory::Text() const {
    std::string out(kFormatLine);
    out += '\n';
    for (const Rematch::SetUp& setUp : setUps) {
        out += "setup " + setUp.menu + '\n';
        for (const auto& [name, text] : setUp.fields) out += "field " + name + ' ' + text + '\n';
        for (const auto& [name, on] : setUp.switches) {
            out += "switch " + name + (on ? " on\n" : " off\n");
        }
    }
    for (const Rematch::Seat& seat : seats) {
        out += "seat";
        // Copied because FaceLooks needs a face it may write to, and this method is const.
        Rematch::Face face = seat.face;
        for (const int32_t* look : FaceLooks(face)) out += ' ' + std::to_string(*look);
        // The space is written even when the name is empty, as ReadSeat looks for it after the
        // last look.
        out += ' ' + seat.typedName + '\n';
    }
    return out;
}

std::optional<SetUpMemory> SetUpMemory::FromText(std::string_view text) {
    // Every line ends in a newline, the last included: a file cut short misses it.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    // Without the final newline the loop below does not meet an empty line after the last real
    // one.
    text.remove_suffix(1);
    SetUpMemory memory;
    bool first = true;
    // `start` may equal the size so that a blank last line is still read, and refused for having
    // no space; after the last line `start` is one past the size and the loop ends.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (std::exchange(first, false)) {
            if (line != kFormatLine) return std::nullopt;
            continue;
        }
        const auto parts = Split(line);
        if (!parts) return std::nullopt;
        const auto [word, rest] = *parts;
        if (word == "seat") {
            std::optional<Rematch::Seat> seat = ReadSeat(rest);
            // Tested before adding, so 15 seats are accepted and a sixteenth refuses the file.
            if (!seat || memory.seats.size() == kMostSeats) return std::nullopt;
            memory.seats.push_back(std::move(*seat));
            continue;
        }
        if (word == "setup") {
            if (!IsObjectName(rest) || memory.SetUpOf(rest) != nullptr) return std::nullopt;
            memory.setUps.emplace_back().menu = std::string(rest);
            continue;
        }
        // A field or a switch belongs to the set-up above it.
        const auto entry = Split(rest);
        if (memory.setUps.empty() || !entry || !IsObjectName(entry->first)) return std::nullopt;
        // Entries go to the latest "setup" line, even when seat lines stand in between.
        Rematch::SetUp& setUp = memory.setUps.back();
        const std::string name(entry->first);
        const std::string_view value = entry->second;
        // The number is parsed only as a check; the text itself is kept, since that is what the
        // field will show.
        if (word == "field" && ParseWholeNumber(value)) {
            setUp.fields.emplace_back(name, std::string(value));
        } else if (word == "switch" && (value == "on" || value == "off")) {
            setUp.switches.emplace_back(name, value == "on");
        } else {
            // Reached by an unknown word as well as by a bad value.
            return std::nullopt;
        }
    }
    return memory;
}

}  // namespace mafia
