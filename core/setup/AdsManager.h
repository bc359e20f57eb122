#pragma once

#include <string>

namespace mafia {

class AdvertService;

// The front of the advert service: made once per run of the app, it initialises the service
// with the app's identifier and asks for one advert at once.
class AdsManager {
public:
    AdsManager(AdvertService& service, std::string gameID, bool testMode);

    std::string gameID;
    bool testMode;

    void ShowRegularAd();

private:
    AdvertService& service_;
};

}  // namespace mafia
