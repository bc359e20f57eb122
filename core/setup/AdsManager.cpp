/*
 * Forwards to the advert service, which the constructor initialises before it asks for the first
 * advert.
 */
#include "setup/AdsManager.h"

#include "platform/Services.h"

namespace mafia {

AdsManager::AdsManager(AdvertService& service, std::string id, bool test)
    : gameID(std::move(id)), testMode(test), service_(service) {
    service_.Initialize(gameID, testMode);
    ShowRegularAd();
}

void AdsManager::ShowRegularAd() {
    service_.ShowAdvert();
}

}  // namespace mafia
