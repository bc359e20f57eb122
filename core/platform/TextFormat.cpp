#include "platform/TextFormat.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "platform/PortableFloats.h"

namespace mafia {
namespace {

// The code point at `at`, and how many bytes it takes; nothing for bytes that are not
// UTF-8 (overlong forms and surrogates included), of which the first is then passed over.
struct Decoded {
    std::optional<char32_t> point;
    std::size_t length;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    // The sequence's length from its lead byte, and the least code point that needs it.
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0) return {std::nullopt, 1};
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    char32_t point = lead & (0x7F >> length);
    if (at + length > text.size()) return {std::nullopt, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {std::nullopt, 1};
        point = (point << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < least || point > 0x10FFFF || surrogate) return {std::nullopt, 1};
    return {point, length};
}

bool IsHidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) ||       // C0, DEL, C1
           c == 0x2028 || c == 0x2029 ||                 // line and paragraph separators
           c == 0x200E || c == 0x200F || c == 0x061C ||  // the marks
           (c >= 0x202A && c <= 0x202E) ||               // embeddings and overrides
           (c >= 0x2066 && c <= 0x2069);                 // isolates
}

// The blocks of the scripts written right to left: Hebrew to N'Ko and on to the Arabic
// extensions, their presentation forms, and the historic and Adlam blocks of the upper planes.
// Their digits read left to right, and turn nothing round.
bool IsRightToLeft(char32_t c) {
    const bool digit = (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
    return !digit && ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
                      (c >= 0xFE70 && c <= 0xFEFE) || (c >= 0x10800 && c <= 0x10FFF) ||
                      (c >= 0x1E800 && c <= 0x1EFFF));
}

// What an emoji is drawn from, roughly Unicode's Extended_Pictographic: the symbols and
// dingbats that have emoji forms, and the emoji planes (skin tones and flags' letters among
// them, which only ever stand beside other emoji).
bool IsPictographic(char32_t c) {
    return c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 ||
           (c >= 0x2194 && c <= 0x21AA) || (c >= 0x231A && c <= 0x23FA) || c == 0x24C2 ||
           (c >= 0x25AA && c <= 0x25FE) || (c >= 0x2600 && c <= 0x27BF) ||
           (c >= 0x2934 && c <= 0x2935) || (c >= 0x2B05 && c <= 0x2B55) || c == 0x3030 ||
           c == 0x303D || c == 0x3297 || c == 0x3299 || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x1FC00 && c <= 0x1FFFD);
}

// What is drawn onto the emoji before it rather than on its own: variation selectors, skin
// tones, the keycap and the tags of a subdivision's flag.
bool ModifiesEmoji(char32_t c) {
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool IsRegionalLetter(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The scripts whose letters the zero-width joiner and non-joiner shape (Arabic and its
// presentation forms, the Indic scripts): there the two change how a word is drawn.
bool IsJoiningLetter(char32_t c) {
    return (c >= 0x0600 && c <= 0x0DFF) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFE);
}

// Format characters drawn as nothing at all, wherever they stand: the soft hyphen, the
// grapheme joiner, the Mongolian vowel separator, the zero-width space, the word joiner and
// the invisible operators, the deprecated shaping controls and the byte order mark.
bool IsInvisible(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x180E || c == 0x200B ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0x206A && c <= 0x206F) || c == 0xFEFF;
}

bool IsSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

struct Point {
    char32_t code;
    std::string_view bytes;
};

// The code points of `text`, without the bytes that are not UTF-8.
std::vector<Point> Points(std::string_view text) {
    std::vector<Point> points;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (d.point) points.push_back({*d.point, text.substr(at, d.length)});
        at += d.length;
    }
    return points;
}

}  // namespace

// The standard library's floating-point to_chars and from_chars where it has them (the feature
// macro says so), else the portable forms, which give the same and are tested against them.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
namespace {

template <class T>
std::optional<T> Parsed(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parsed<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parsed<double>(text);
}
#else
std::string FormatFloat(float value) {
    return portable::FormatFloat(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return portable::ParseFloat(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return portable::ParseDouble(text);
}
#endif

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    // Where the emoji sequence under way began, and what it has had: a cut inside one would
    // leave a different emoji, or two, for the name.
    std::size_t sequenceStart = 0;
    std::optional<char32_t> previous;
    bool halfAFlag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (!startsCharacter) continue;
        const std::optional<char32_t> point = DecodeAt(text, i).point;
        const bool joined = point && previous == char32_t{0x200D} && IsPictographic(*point);
        const bool flagEnd = point && halfAFlag && IsRegionalLetter(*point);
        const bool afterEmoji = previous && (IsPictographic(*previous) || ModifiesEmoji(*previous));
        const bool joiner = point == char32_t{0x200D} && afterEmoji;
        const bool continues = point && (ModifiesEmoji(*point) || joiner || joined || flagEnd);
        halfAFlag = point && IsRegionalLetter(*point) && !flagEnd;
        if (!continues) sequenceStart = i;
        if (characters++ == count)
            return std::string(text.substr(0, continues ? sequenceStart : i));
        previous = point;
    }
    return std::string(text);
}

std::string WithoutInvisibles(std::string_view text) {
    const std::vector<Point> points = Points(text);
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i].code;
        if (IsInvisible(c)) continue;
        if (c == 0x200C || c == 0x200D) {
            const char32_t before = i > 0 ? points[i - 1].code : 0;
            const char32_t after = i + 1 < points.size() ? points[i + 1].code : 0;
            const bool inEmoji = c == 0x200D && (IsPictographic(before) || ModifiesEmoji(before)) &&
                                 IsPictographic(after);
            const bool inWord = IsJoiningLetter(before) && IsJoiningLetter(after);
            if (!inEmoji && !inWord) continue;
        }
        kept.append(points[i].bytes);
    }
    return kept;
}

std::string WithoutOuterSpaces(std::string_view text) {
    const std::vector<Point> points = Points(text);
    std::size_t first = 0;
    std::size_t last = points.size();
    while (first < last && IsSpace(points[first].code)) ++first;
    while (last > first && IsSpace(points[last - 1].code)) --last;
    if (first == last) return {};
    const char* begin = points[first].bytes.data();
    const char* end = points[last - 1].bytes.data() + points[last - 1].bytes.size();
    return std::string(begin, static_cast<std::size_t>(end - begin));
}

std::string WithoutControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (d.point && !IsHidden(*d.point)) kept.append(text.substr(at, d.length));
        at += d.length;
    }
    return kept;
}

std::string IsolatedInSentence(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (d.point && IsRightToLeft(*d.point)) {
            return "\u2068" + std::string(text) + "\u2069";
        }
        at += d.length;
    }
    return std::string(text);
}

}  // namespace mafia
