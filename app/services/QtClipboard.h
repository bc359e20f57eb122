#pragma once

#include "platform/Services.h"

// The system clipboard, through the application's own.
class QtClipboard : public mafia::Clipboard {
public:
    void Copy(const std::string& text) override;
};
