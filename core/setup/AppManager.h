#pragma once

#include <memory>

#include "setup/AdsManager.h"

namespace mafia {

class AdvertService;

// What lives for the whole run of the app, across every screen load: the one advert front.
class AppManager {
public:
    explicit AppManager(AdvertService& adverts);
    ~AppManager();

    // The advert front, made on first use; no screen of the game asks for one yet.
    AdsManager& Instance();

private:
    AdvertService& adverts_;
    std::unique_ptr<AdsManager> ads_;
};

}  // namespace mafia
