#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mafia::journal {

// The journal's little-endian numbers and length-prefixed texts, written and read back; also
// for what a record carries inside its text.
void Put32(std::string& out, uint32_t value);
// Writes `value` over the four bytes of `out` from `at`, which must be there: a length or a
// check that is known only once what follows it is written.
void Set32(std::string& out, std::size_t at, uint32_t value);
void PutText(std::string& out, std::string_view text);

// Reads bytes field by field; any read past their end leaves it failed, and reads nothing more.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    uint32_t Get32();
    uint8_t Get8();
    std::string GetText();

private:
    bool Has(std::size_t size);

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace mafia::journal
