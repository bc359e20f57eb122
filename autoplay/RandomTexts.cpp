#include "autoplay/RandomTexts.h"

#include <string_view>
#include <vector>

namespace mafia::autoplay {
namespace {

using namespace std::string_view_literals;

// A number field keeps eleven characters: longer variants would be cut to another number.
constexpr std::size_t kFieldLength = 11;

const std::vector<std::string_view>& NameFragments() {
    static const std::vector<std::string_view> fragments = {
        "Alice"sv,
        "Bob"sv,
        "Bob"sv,
        "Zoë"sv,
        "José María"sv,
        "None"sv,
        "Player0"sv,
        "Player2"sv,
        " "sv,
        "  Eve  "sv,
        // Emoji, with skin tones, joiners and flags.
        "😀"sv,
        "👩‍👩‍👧‍👦"sv,
        "👍🏽"sv,
        "🏳️‍🌈"sv,
        "🇫🇷"sv,
        // Right-to-left script, and the controls that turn text round.
        "שרה"sv,
        "محمد"sv,
        "\u202Eevil\u202C"sv,
        "x\u2067y\u2069"sv,
        "\u200Fa\u200E"sv,
        "\u061Cب"sv,
        // Markup and format strings, which must reach every screen as plain text.
        "<b>Bob</b>"sv,
        "<img src=x onerror=alert(1)>"sv,
        "&amp;&lt;"sv,
        "%s%n%d"sv,
        "{0}"sv,
        "\\n"sv,
        "Robert'); DROP TABLE--"sv,
        // Control characters, which a name carries as typed.
        "a\rb"sv,
        "\x1b[31mred"sv,
        "nul\0x"sv,
        "tab\there"sv,
        "del\x7f"sv,
        "line\nbreak"sv,
        "\xc2\x85next"sv,
        "\xc2\x9b"sv,
        // Combining marks, zero-width characters and text that is not UTF-8 at all.
        "e\u0301\u0301\u0301"sv,
        "zero\u200Bwidth"sv,
        "\xff\xfe"sv,
        "\xe2\x82"sv,
        "\xed\xa0\x80"sv,
    };
    return fragments;
}

}  // namespace

std::string NumberText(Dice& dice, int64_t value) {
    std::string text = std::to_string(value);
    const std::size_t form = dice.Below(10);
    std::string varied = text;
    if (form == 0) {
        varied = " " + text;
    } else if (form == 1) {
        varied = text + "\t";
    } else if (form == 2 && value >= 0) {
        varied = "+" + text;
    } else if (form == 3 && value >= 0) {
        varied = "00" + text;
    }
    return varied.size() <= kFieldLength ? varied : text;
}

std::string JunkNumberText(Dice& dice) {
    static const std::vector<std::string_view> junk = {
        ""sv,
        " "sv,
        "abc"sv,
        "1.5"sv,
        "+"sv,
        "-"sv,
        "1 2"sv,
        "5a"sv,
        "0x10"sv,
        "1e3"sv,
        "+-1"sv,
        "--1"sv,
        "٣"sv,
        "七"sv,
        "½"sv,
        "😀"sv,
        "NaN"sv,
        "2147483648"sv,
        "-2147483649"sv,
        "99999999999"sv,
        "x1234567890123456"sv,
        "\r"sv,
        "3\n4"sv,
        "\0"sv,
    };
    return std::string(dice.Pick(junk));
}

std::string RandomName(Dice& dice) {
    const std::size_t kind = dice.Below(12);
    if (kind < 2) return {};
    if (kind == 2) {
        // Past the field's limit, in characters of more than one byte.
        std::string longName;
        const std::size_t length = 150 + dice.Below(200);
        for (std::size_t i = 0; i < length; ++i) longName += (i % 3 == 0) ? "é" : "x";
        return longName;
    }
    std::string name;
    const std::size_t pieces = 1 + dice.Below(3);
    for (std::size_t i = 0; i < pieces; ++i) name += dice.Pick(NameFragments());
    return name;
}

}  // namespace mafia::autoplay
