#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mafia {

// The shortest decimal text that reads back as the same float ("0.75", "1", "-2.49877").
std::string FormatFloat(float value);

// A whole number as typed into a number field: optional blanks around an optional sign and
// digits, fitting a 32-bit integer. Anything else (letters, a sign alone, inner blanks,
// 2147483648) gives nothing.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// The first `count` characters of UTF-8 `text`, cut between characters, never inside one.
std::string FirstCharacters(std::string_view text, std::size_t count);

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
