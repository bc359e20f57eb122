#pragma once

#include "platform/Services.h"

// No advert network is linked into this build; the requests are logged so they can be seen.
class LoggedAdvertService : public mafia::AdvertService {
public:
    explicit LoggedAdvertService(mafia::DebugLog& log) : log_(log) {}
    void Initialize(const std::string& gameId, bool testMode) override;
    void ShowAdvert() override;

private:
    mafia::DebugLog& log_;
};
