#pragma once

#include <string>

namespace mafia {

class UrlOpener;

// The bug-report button: a mail to the support address with a fixed subject and a prompt as
// its body, opened in the device's mail app.
class sendEmailButton {
public:
    sendEmailButton(UrlOpener& urls, std::string supportAddress);

    void SendEmail();
    // `URL` made safe for a link: reserved, control and non-ASCII bytes as %XX, spaces as %20.
    static std::string MyEscapeURL(const std::string& URL);

private:
    UrlOpener& urls_;
    std::string supportAddress_;
};

}  // namespace mafia
