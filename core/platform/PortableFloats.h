#pragma once

#include <optional>
#include <string>
#include <string_view>

// Floating-point text for a standard library without the floating-point std::to_chars and
// std::from_chars (emscripten's libc++ has only the integer ones). These give what the standard
// functions give, built on the C library's correctly rounded snprintf and strtod, and never on
// the locale's decimal point: FormatFloat and the parsers in TextFormat.h stand on them there,
// and a test holds them to the standard functions where those exist.
namespace mafia::portable {

// What std::to_chars(first, last, value) writes: the fewest characters, fixed or scientific
// (fixed on a tie), that read back as `value`; of several, the nearest to it.
std::string FormatFloat(float value);

// What std::from_chars reads in its general format, when it takes the whole of `text`: an
// optional minus, then digits with an optional point and exponent, or inf, infinity, nan or
// nan(...) in any case. Nothing for anything else, nor for a value out of the type's range
// (too large, or so small that it would read as zero).
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace mafia::portable
