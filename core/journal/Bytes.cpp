/*
 * Turns numbers and texts into bytes and back, lowest byte first whatever the machine's own order.
 * Each read asks Has first, and a failure sticks, so a caller can read a whole row of fields and
 * check `failed` once at the end.
 */
#include "journal/Bytes.h"

namespace mafia::journal {

void Put32(std::string& out, uint32_t value) {
    out.append(4, '\0');
    Set32(out, out.size() - 4, value);
}

void Set32(std::string& out, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    }
}

void PutText(std::string& out, std::string_view text) {
    Put32(out, static_cast<uint32_t>(text.size()));
    out += text;
}

uint32_t Cursor::Get32() {
    if (!Has(4)) return 0;
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    }
    at_ += 4;
    return value;
}

uint8_t Cursor::Get8() {
    if (!Has(1)) return 0;
    return static_cast<uint8_t>(bytes_[at_++]);
}

std::string Cursor::GetText() {
    const uint32_t size = Get32();
    if (!Has(size)) return {};
    std::string text(bytes_.substr(at_, size));
    at_ += size;
    return text;
}

bool Cursor::Has(std::size_t size) {
    // `at_` never passes the end, so the subtraction cannot wrap, while `at_ + size` could with a
    // damaged length.
    if (!failed_ && bytes_.size() - at_ >= size) return true;
    failed_ = true;
    return false;
}

}  // namespace mafia::journal
