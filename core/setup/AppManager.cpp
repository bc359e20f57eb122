#include "setup/AppManager.h"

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

}  // namespace mafia
