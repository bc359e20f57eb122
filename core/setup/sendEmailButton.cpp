/*
 * Turns a fixed subject and body into a mailto link, percent-encoding both, and hands the link to
 * the UrlOpener.
 */
#include "setup/sendEmailButton.h"

#include <string_view>

#include "platform/Services.h"

namespace mafia {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

// A space is not caught here, so MyEscapeURL handles it itself. "%" is reserved, so escaping text
// twice changes it again.
bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c >= 0x7F || kReserved.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

sendEmailButton::sendEmailButton(UrlOpener& urls, std::string supportAddress)
    : urls_(urls), supportAddress_(std::move(supportAddress)) {}

std::string sendEmailButton::MyEscapeURL(const std::string& URL) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char ch : URL) {
        // Where char is signed, a byte from 0x80 up would be negative and index kHex out of
        // bounds.
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            // A form value writes a space as "+", which a mail link reads literally.
            escaped += "%20";
        } else if (NeedsEscape(c)) {
            escaped += '%';
            // High half first: "&" is 0x26 and becomes "%26".
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

void sendEmailButton::SendEmail() {
    const std::string subject = MyEscapeURL("Bug Report");
    const std::string body =
        MyEscapeURL("enter bug report here. Please be as descriptive as possible. Thanks!");
    urls_.Open("mailto:" + supportAddress_ + "?subject=" + subject + "&body=" + body);
}

}  // namespace mafia
