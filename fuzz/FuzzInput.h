#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "autoplay/PlayChecks.h"

namespace mafia::fuzz {

// A broken rule ends the run the way a crash does, so that libFuzzer keeps the input that
// broke it and prints the line that says which rule.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds) Broken(what);
}

inline void Require(const std::optional<autoplay::Violation>& broken) {
    if (broken) Broken(broken->rule + ": " + broken->detail);
}

// A fuzzer's input read front to back, so that a seed can be written by hand; past the end
// every read gives zeros.
class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    uint8_t Byte() { return empty() ? 0 : data_[at_++]; }
    uint32_t Word() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return value;
    }
    // A length byte (up to `maxLength`), then that many bytes as they are.
    std::string Text(std::size_t maxLength) {
        std::string text;
        const std::size_t length = Byte() % (maxLength + 1);
        while (text.size() < length && !empty()) text += static_cast<char>(Byte());
        return text;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace mafia::fuzz
