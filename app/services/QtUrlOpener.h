#pragma once

#include "platform/Services.h"

// Hands web pages and mailto links to the device's own handler.
class QtUrlOpener : public mafia::UrlOpener {
public:
    void Open(const std::string& url) override;
};
