/*
 * Makes the advert front on demand and holds at most one rematch, a later one replacing an
 * earlier.
 */
#include "setup/AppManager.h"

#include <utility>

#include "content/AppSettings.h"

namespace mafia {

AppManager::AppManager(AdvertService& adverts) : adverts_(adverts) {}

AppManager::~AppManager() = default;

AdsManager& AppManager::Instance() {
    if (!ads_) {
        ads_ = std::make_unique<AdsManager>(adverts_, content::kAdvertGameId,
                                            content::kAdvertTestMode);
    }
    return *ads_;
}

void AppManager::KeepForRematch(Rematch game) {
    rematch_ = std::move(game);
}

std::optional<Rematch> AppManager::TakeRematch() {
    // The exchange empties the slot, so a second take returns nothing.
    return std::exchange(rematch_, std::nullopt);
}

}  // namespace mafia
