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

}  // namespace mafia
