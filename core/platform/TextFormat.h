#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mafia {

// The shortest decimal text that reads back as the same float ("0.75", "1", "-2.49877"), as
// std::to_chars writes it, in every build.
std::string FormatFloat(float value);

// A number as std::from_chars reads one in its general format, taking the whole of `text`
// ("-2.5", "1e-3", "inf"); nothing for anything else or for a value out of the type's range.
// The same in every build, with or without the standard library's floating-point from_chars.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A whole number as typed into a number field: optional blanks around an optional sign and
// digits, fitting a 32-bit integer. Anything else (letters, a sign alone, inner blanks,
// 2147483648) gives nothing.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// The first `count` characters of UTF-8 `text`, cut between characters, never inside one,
// nor inside an emoji sequence (with its skin tone, variation selector, keycap or tags, its
// parts joined by U+200D, a flag's two letters): one that the cut would split is left out whole.
std::string FirstCharacters(std::string_view text, std::size_t count);

// `text` without the format characters that are drawn as nothing (U+00AD, U+034F, U+180E,
// U+200B, U+2060 to U+2064, U+206A to U+206F, U+FEFF), nor the zero-width joiner and
// non-joiner where they join nothing: U+200D stays only between two parts of an emoji, and
// either stays between two letters of the scripts they shape (Arabic, the Indic scripts).
// Bytes that are not UTF-8 are dropped.
std::string WithoutInvisibles(std::string_view text);

// `text` without the spaces (Unicode's white space, of any width) at its start and end.
std::string WithoutOuterSpaces(std::string_view text);

// `text` without what would let it pass for other text once shown: the control characters
// (C0, DEL, C1), the line and paragraph separators, the bidirectional marks, embeddings,
// overrides and isolates, and any bytes that are not UTF-8. Right-to-left letters stay.
std::string WithoutControls(std::string_view text);

// `text` as one unit of the sentence it is put in: when it holds a right-to-left letter it is
// wrapped in a first-strong isolate (U+2068 ... U+2069), so that it neither turns the sentence
// round it right to left nor takes the words next to it into its own order. Any other text
// is given back as it is. `text` must hold no bidirectional controls of its own.
std::string IsolatedInSentence(std::string_view text);

}  // namespace mafia
