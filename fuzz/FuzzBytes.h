#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace mafia::fuzz {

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
    std::string Text(std::size_t maxLength) { return Raw(Byte() % (maxLength + 1)); }
    // `length` bytes as they are, or as many as are left.
    std::string Raw(std::size_t length) {
        std::string text;
        while (text.size() < length && !empty()) text += static_cast<char>(Byte());
        return text;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace mafia::fuzz
