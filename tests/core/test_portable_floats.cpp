// The float text that builds without floating-point std::to_chars and std::from_chars use
// (emscripten's), held to the standard functions that this build has: the same text for every
// float tried, the same value or refusal for every text.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/PortableFloats.h"

namespace mafia {
namespace {

static_assert(__cpp_lib_to_chars >= 201611L, "the native build compares against the standard");

std::string StandardText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> StandardRead(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

float OfBits(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

// Every float given, and the first few that differ with their standard text.
class FormatCheck {
public:
    void Check(float value) {
        ++checked_;
        const std::string expected = StandardText(value);
        const std::string got = portable::FormatFloat(value);
        if (got != expected && misses_.size() < 10) {
            misses_.push_back(expected + " (bits " +
                              std::to_string(std::bit_cast<uint32_t>(value)) + ") came out as " +
                              got);
        }
    }
    void CheckAround(float value) {
        Check(value);
        Check(std::nextafter(value, std::numeric_limits<float>::infinity()));
        Check(std::nextafter(value, -std::numeric_limits<float>::infinity()));
        Check(-value);
    }
    void Expect() const {
        EXPECT_GT(checked_, 0u);
        for (const std::string& miss : misses_) ADD_FAILURE() << miss;
    }

private:
    std::size_t checked_ = 0;
    std::vector<std::string> misses_;
};

TEST(PortableFloats, FormatsTheEdgeCasesAsToCharsDoes) {
    FormatCheck check;
    const float inf = std::numeric_limits<float>::infinity();
    for (const float value : {0.0f,
                              -0.0f,
                              0.5f,
                              -0.5f,
                              1.5f,
                              2.5f,
                              -2.5f,
                              0.25f,
                              0.125f,
                              1.0f,
                              -1.0f,
                              0.1f,
                              0.2f,
                              0.3f,
                              0.7f,
                              1e-5f,
                              1e-4f,
                              0.001f,
                              0.01f,
                              9.5f,
                              10.0f,
                              99.5f,
                              100.0f,
                              123456792.0f,
                              1e10f,
                              16777216.0f,
                              16777218.0f,
                              8388607.5f,
                              999999872.0f,
                              1e15f,
                              3e9f,
                              1.5e9f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              1e-45f,
                              1e-40f,
                              1e-38f,
                              -2.4987748f,
                              0.75f,
                              0.6f,
                              1.0f / 3.0f,
                              2.0f / 3.0f,
                              inf,
                              -inf}) {
        check.CheckAround(value);
    }
    check.Expect();
    EXPECT_EQ(portable::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(portable::FormatFloat(-std::numeric_limits<float>::quiet_NaN()), "-nan");
}

// Beside a power of two the gap below is half the gap above, and beside a power of ten the
// shortest form changes its length: the two places a search for the shortest goes wrong.
TEST(PortableFloats, FormatsAroundEveryPowerOfTwoAndOfTenAsToCharsDoes) {
    FormatCheck check;
    for (int exponent = -149; exponent <= 127; ++exponent) {
        check.CheckAround(std::ldexp(1.0f, exponent));
    }
    for (int exponent = -45; exponent <= 38; ++exponent) {
        const float power = std::strtof(("1e" + std::to_string(exponent)).c_str(), nullptr);
        float near = power;
        for (int i = 0; i < 64; ++i) near = std::nextafter(near, 0.0f);
        for (int i = 0; i < 128; ++i) {
            check.Check(near);
            near = std::nextafter(near, std::numeric_limits<float>::infinity());
        }
    }
    check.Expect();
}

// Runs of neighbouring floats where the game's numbers live (slider positions, levels in
// decibels, seconds) and at the ends of the range, and a spread over all the others.
TEST(PortableFloats, FormatsRunsOfFloatsAndASpreadOfAllAsToCharsDoes) {
    FormatCheck check;
    for (const float start : {0.0f, 0.001f, 0.1f, 0.5f, 0.99f, 1.0f, 3.0f, 59.9f, 1e6f, 1e-30f,
                              std::numeric_limits<float>::max() / 2}) {
        const uint32_t first = std::bit_cast<uint32_t>(start);
        for (uint32_t bits = first; bits < first + 2'000; ++bits) check.Check(OfBits(bits));
    }
    // Every 262147th bit pattern: all exponents, both signs, subnormals and NaNs among them.
    for (uint64_t bits = 0; bits <= 0xFFFF'FFFFu; bits += 262147) {
        check.Check(OfBits(static_cast<uint32_t>(bits)));
    }
    std::mt19937 random(20270104);
    for (int i = 0; i < 10'000; ++i) check.Check(OfBits(static_cast<uint32_t>(random())));
    check.Expect();
}

// The portable reading against the standard one: both refuse, or both give the same bits
// (any NaN, of the same sign, for a NaN).
template <class T>
void ExpectSameRead(const std::string& text, std::optional<T> got) {
    const std::optional<T> expected = StandardRead<T>(text);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "'" << text << "'";
    if (!expected) return;
    if (std::isnan(*expected)) {
        EXPECT_TRUE(std::isnan(*got)) << "'" << text << "'";
        EXPECT_EQ(std::signbit(*got), std::signbit(*expected)) << "'" << text << "'";
        return;
    }
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    EXPECT_EQ(std::bit_cast<Bits>(*got), std::bit_cast<Bits>(*expected))
        << "'" << text << "' read as " << *got << ", not " << *expected;
}

void ExpectBothSameRead(const std::string& text) {
    ExpectSameRead<float>(text, portable::ParseFloat(text));
    ExpectSameRead<double>(text, portable::ParseDouble(text));
}

TEST(PortableFloats, ReadsAndRefusesTextAsFromCharsDoes) {
    const std::vector<std::string> texts = {
        // plain numbers, the forms FormatFloat writes and the forms people type
        "0", "-0", "1", "-1", "0.5", "-2.5", "2.4987748", "1e-05", "1E5", "1e+10", "0.001",
        "3.4028235e+38", "1.1754944e-38", "1e-45", "123456792", "000001.2500", "0.", ".5", "-.5",
        "1.e3", "12345678901234567890123456789", "0.000000000000000000000000000000000000000001",
        // the ends of the ranges: the largest, just past it, the least, and under it
        "3.4028236e38", "3.4028237e38", "3.5e38", "1e39", "1.7976931348623157e308", "1.8e308",
        "1e400", "7e-46", "1e-46", "1.4e-45", "4.9e-324", "2e-324", "1e-400", "0e99999999999",
        "1e99999999999999999999", "1e-99999999999999999999", "-1e400", "-1e-400",
        // exponents past 64 bits, which must not wrap round to small ones
        "1e18446744073709551617", "1e-18446744073709551615", "1e9223372036854775809",
        // infinities and NaNs in their spellings
        "inf", "-inf", "INF", "Infinity", "-infinity", "nan", "-nan", "NaN", "nan(123_abc)",
        "nan()",
        // what from_chars stops before, so that the whole text is not a number
        "", "-", "+1", " 1", "1 ", "1e", "1e+", "1e-", "e5", ".", "-.", "1..2", "1.2.3", "0x10",
        "1,5", "infin", "infinityy", "nan(", "nan(a-b)", "--1", "1e5.5", "١"};
    for (const std::string& text : texts) ExpectBothSameRead(text);
    ExpectBothSameRead("1." + std::string(500, '0') + "1");
    ExpectBothSameRead("0." + std::string(60, '0') + "1e30");
    ExpectBothSameRead(std::string(400, '9') + "e-400");
}

// What FormatFloat writes reads back the same both ways, and so do digits strung at random.
TEST(PortableFloats, ReadsWrittenAndRandomNumbersAsFromCharsDoes) {
    std::mt19937 random(7);
    for (int i = 0; i < 20'000; ++i) {
        const float value = OfBits(static_cast<uint32_t>(random()));
        ExpectBothSameRead(StandardText(value));
    }
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> exponent(-340, 340);
    for (int i = 0; i < 20'000; ++i) {
        std::string text = i % 2 == 0 ? "-" : "";
        const int digits = length(random);
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        if (i % 3 != 0) text += "e" + std::to_string(exponent(random));
        ExpectBothSameRead(text);
    }
}

}  // namespace
}  // namespace mafia
