#pragma once

#include "platform/Services.h"

// The game's progress lines, on Qt's own log.
class QtDebugLog : public mafia::DebugLog {
public:
    void Write(const std::string& line) override;
};
