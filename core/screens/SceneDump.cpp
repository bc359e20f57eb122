/*
 * Walks a screen's object tree depth first and turns what is active into lines of text, all
 * appended to one shared vector. DumpShown starts the walk, DumpObject recurses and Describe words
 * a line by the object's kind. Label, input and entry texts pass through EscapedForDump, which
 * decodes one UTF-8 character at a time. An inactive object hides its whole subtree.
 */
#include "screens/SceneDump.h"

#include "platform/TextFormat.h"
#include "platform/Widgets.h"
#include "presentation/playerVoteButton.h"

namespace mafia {
namespace {

// The length of the well-formed UTF-8 character at the start of `text` and its code point,
// or a length of 0 for a byte that starts none (a stray continuation byte, an overlong form,
// a surrogate, a value past U+10FFFF, a character cut short).
std::size_t DecodeOne(std::string_view text, char32_t& code) {
    // Read as unsigned, since a plain char may be signed and bytes from 0x80 up would then compare
    // as negative. `text` must not be empty, as byte 0 is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // The lead byte says how many bytes follow and the least value that needs that many.
    std::size_t length = 4;
    char32_t min = 0x10000;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        min = 0x800;
    } else if ((lead & 0xF8) != 0xF0) {
        return 0;
    }
    // Keeps the lead byte's payload bits: five for length 2, four for 3, three for 4. For C3 A9
    // that is 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
    code = lead & (0x7F >> length);
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Only the finished value shows an overlong form: C0 80 decodes to 0, below the 0x80 that two
    // bytes require.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool TurnsTextRound(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Digits come out lowest first, so each goes in at the front; zeros pad up to `minDigits`, as 0x85
// with 4 gives 0085.
std::string Hex(unsigned value, int minDigits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0 || static_cast<int>(digits.size()) < minDigits);
    return digits;
}

// An empty label's "NAME: " ends up as "NAME:". Tabs inside escaped text are already written as \t
// and survive.
void Emit(std::vector<std::string>& lines, std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    lines.push_back(std::move(line));
}

// The casts are unchecked, so an object's `kind` must match its real type.
std::string Describe(const SceneObject& o) {
    switch (o.kind) {
        case ObjectKind::Label:
            return o.name + ": " + EscapedForDump(static_cast<const Label&>(o).text);
        case ObjectKind::Input:
            return o.name + ": " + EscapedForDump(static_cast<const TextInput&>(o).text);
        case ObjectKind::Toggle:
            return o.name + (static_cast<const Toggle&>(o).isOn ? ": on" : ": off");
        case ObjectKind::Slider:
            return o.name + ": " + FormatFloat(static_cast<const Slider&>(o).value);
        default:
            return o.name;
    }
}

void DumpObject(const SceneObject& o, std::vector<std::string>& lines) {
    if (!o.active) return;
    Emit(lines, Describe(o));
    int index = 0;
    for (const auto& child : o.children) {
        if (const auto* entry = dynamic_cast<const playerVoteButton*>(child.get())) {
            if (entry->active) {
                std::string line =
                    "entry " + std::to_string(index) + ": " + EscapedForDump(entry->pName) + " |";
                if (!entry->job.empty()) line += " " + EscapedForDump(entry->job);
                if (entry->isOn) line += " *";
                Emit(lines, std::move(line));
            }
            // Hidden entries count too: with the first of three hidden, the others still read as
            // entry 1 and entry 2.
            ++index;
            continue;
        }
        DumpObject(*child, lines);
    }
}

}  // namespace

std::string EscapedForDump(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = DecodeOne(text, code);
        if (length == 0) {
            out += "\\x" + Hex(static_cast<unsigned char>(text.front()), 2);
            // Skips just the one bad byte and decodes afresh from the next, so E2 82 41 becomes
            // \xE2\x82A and the valid letter is kept.
            text.remove_prefix(1);
            continue;
        }
        if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            out += "\\r";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code == 0x1B) {
            out += "\\e";
        } else if (code == '\\') {
            // Doubled so that a backslash typed before an n can be told from an escaped line
            // break.
            out += "\\\\";
        } else if (code < 0x20 || code == 0x7F) {
            out += "\\x" + Hex(static_cast<unsigned>(code), 2);
        } else if ((code >= 0x80 && code <= 0x9F) || TurnsTextRound(code)) {
            out += "\\u{" + Hex(static_cast<unsigned>(code), 4) + "}";
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

std::vector<std::string> DumpShown(SceneObject& root) {
    std::vector<std::string> lines;
    if (!root.IsShown()) return lines;
    for (const auto& child : root.children) DumpObject(*child, lines);
    return lines;
}

}  // namespace mafia
