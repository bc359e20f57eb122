#include "platform/PortableFloats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace mafia::portable {
namespace {

// A decimal as digits and a power of ten: `digits` × 10^`scale`, `digits` without leading
// zeros ("0" for zero). Kept as text so that no step rounds.
struct Decimal {
    std::string digits;
    int scale = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Written with no decimal point at all ("12345e-4"), so that strtod reads it the same in
// every locale.
std::string PointFree(const Decimal& d) {
    return d.digits + "e" + std::to_string(d.scale);
}

float Read(const Decimal& d) {
    return std::strtof(PointFree(d).c_str(), nullptr);
}

// The digits of what snprintf wrote, read past whatever the locale uses for the point, and the
// exponent after an 'e' if there is one: `fraction` is how many digits followed the point.
Decimal FromPrintf(const char* text, int fraction) {
    Decimal d;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (IsDigit(*p)) d.digits += *p;
    }
    int exponent = 0;
    if (*p == 'e') exponent = std::atoi(p + 1);
    d.scale = exponent - fraction;
    const std::size_t first = d.digits.find_first_not_of('0');
    d.digits = first == std::string::npos ? "0" : d.digits.substr(first);
    return d;
}

// One unit more or less in the last digit; the digits of 10 000 - 1 lose one place.
Decimal Stepped(Decimal d, bool up) {
    std::string& s = d.digits;
    if (up) {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] == '9') s[--i] = '0';
        if (i == 0) {
            s.insert(s.begin(), '1');
        } else {
            ++s[i - 1];
        }
        return d;
    }
    if (s == "0") return d;
    std::size_t i = s.size();
    while (s[i - 1] == '0') s[--i] = '9';
    --s[i - 1];
    if (s.size() > 1 && s.front() == '0') s.erase(s.begin());
    return d;
}

// Of the decimal nearest `value` and its neighbour on the far side of `value`, the first that
// reads back as `value`: when the nearest misses, as beside a power of two where the gap below
// is half the gap above, the neighbour may still hit.
std::optional<Decimal> NearestHit(float value, const Decimal& nearest) {
    const float read = Read(nearest);
    if (read == value) return nearest;
    const Decimal other = Stepped(nearest, read < value);
    if (Read(other) == value) return other;
    return std::nullopt;
}

std::string Scientific(Decimal d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.scale;
    }
    const int exponent = d.scale + static_cast<int>(d.digits.size()) - 1;
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

std::string Fixed(const Decimal& d) {
    if (d.scale >= 0) return d.digits + std::string(static_cast<std::size_t>(d.scale), '0');
    const std::size_t fraction = static_cast<std::size_t>(-d.scale);
    if (d.digits.size() > fraction) {
        const std::size_t whole = d.digits.size() - fraction;
        return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
    return "0." + std::string(fraction - d.digits.size(), '0') + d.digits;
}

// The shortest scientific form: the fewest significant digits that read back, at most the
// nine that every float needs.
std::string ShortestScientific(float value) {
    char text[64];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (const auto hit = NearestHit(value, FromPrintf(text, digits - 1))) {
            return Scientific(*hit);
        }
    }
    std::snprintf(text, sizeof text, "%.8e", static_cast<double>(value));
    return Scientific(FromPrintf(text, 8));
}

// The shortest fixed form no longer than `limit` characters, or nothing. The form grows with its
// places, so the first that reads back is the shortest: two of one length at different places
// would lie either side of a power of ten, which would read back too and be shorter.
std::optional<std::string> ShortestFixed(float value, std::size_t limit) {
    std::vector<char> text(64);
    for (int places = 0;; ++places) {
        const int needed =
            std::snprintf(text.data(), text.size(), "%.*f", places, static_cast<double>(value));
        if (needed < 0 || static_cast<std::size_t>(needed) > limit) return std::nullopt;
        if (static_cast<std::size_t>(needed) >= text.size()) {
            text.resize(static_cast<std::size_t>(needed) + 1);
            std::snprintf(text.data(), text.size(), "%.*f", places, static_cast<double>(value));
        }
        if (const auto hit = NearestHit(value, FromPrintf(text.data(), places))) {
            const std::string fixed = Fixed(*hit);
            if (fixed.size() > limit) return std::nullopt;
            return fixed;
        }
    }
}

bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

bool IsNan(std::string_view text) {
    if (SameLetters(text, "nan")) return true;
    if (text.size() < 5 || !SameLetters(text.substr(0, 4), "nan(") || text.back() != ')') {
        return false;
    }
    for (const char c : text.substr(4, text.size() - 5)) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !IsDigit(c) && c != '_') return false;
    }
    return true;
}

// `text` as a decimal in point-free form with its sign, or nothing when it is not one; `zero`
// when all its digits are zeros; `magnitude` is the power of ten just above its first digit.
struct Scanned {
    std::string pointFree;
    bool zero = false;
    long long magnitude = 0;
};

std::optional<Scanned> Scan(std::string_view text, bool negative) {
    std::size_t i = 0;
    std::string digits;
    long long wholeDigits = 0;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    wholeDigits = static_cast<long long>(digits.size());
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    }
    if (digits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool below = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) below = text[i++] == '-';
        if (i == text.size()) return std::nullopt;
        // Past a million the value is out of any range already; the count stops growing there.
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (below) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    Scanned scanned;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        scanned.zero = true;
        scanned.pointFree = negative ? "-0" : "0";
        return scanned;
    }
    const std::size_t last = digits.find_last_not_of('0');
    const std::string significant = digits.substr(first, last + 1 - first);
    scanned.magnitude = exponent + wholeDigits - static_cast<long long>(first);
    if (scanned.magnitude > 400 || scanned.magnitude < -400) {
        scanned.pointFree = negative ? "-1e99999" : "1e99999";
        if (scanned.magnitude < 0) scanned.pointFree = negative ? "-1e-99999" : "1e-99999";
        return scanned;
    }
    const long long scale = scanned.magnitude - static_cast<long long>(significant.size());
    scanned.pointFree = (negative ? "-" : "") + significant + "e" + std::to_string(scale);
    return scanned;
}

template <class T>
std::optional<T> Parse(std::string_view text, T (*convert)(const char*, char**)) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const T sign = negative ? T(-1) : T(1);
    if (SameLetters(text, "inf") || SameLetters(text, "infinity")) {
        return sign * std::numeric_limits<T>::infinity();
    }
    if (IsNan(text)) return std::copysign(std::numeric_limits<T>::quiet_NaN(), sign);
    const std::optional<Scanned> scanned = Scan(text, negative);
    if (!scanned) return std::nullopt;
    const T value = convert(scanned->pointFree.c_str(), nullptr);
    if (scanned->zero) return value;
    if (std::isinf(value) || value == T(0)) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    const std::string sign = value < 0 ? "-" : "";
    const float magnitude = std::fabs(value);
    const std::string scientific = ShortestScientific(magnitude);
    const std::optional<std::string> fixed = ShortestFixed(magnitude, scientific.size());
    return sign + (fixed ? *fixed : scientific);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text, std::strtof);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text, std::strtod);
}

}  // namespace mafia::portable
