#pragma once

#include <memory>
#include <optional>

#include "setup/AdsManager.h"
#include "setup/Rematch.h"

namespace mafia {

class AdvertService;

// What lives for the whole run of the app, across every screen load: the one advert front,
// and the game a table has asked to play again while the screen it ended on is rebuilt.
class AppManager {
public:
    explicit AppManager(AdvertService& adverts);
    ~AppManager();

    // The advert front, made on first use; no screen of the game asks for one yet.
    AdsManager& Instance();

    // Keeps `game` for the next main screen, which takes it once with TakeRematch.
    void KeepForRematch(Rematch game);
    std::optional<Rematch> TakeRematch();

    // The table chose to play on a data folder another copy holds, keeping nothing: the
    // menus of this run ask no more.
    bool keepingNothingChosen = false;

private:
    AdvertService& adverts_;
    std::unique_ptr<AdsManager> ads_;
    std::optional<Rematch> rematch_;
};

}  // namespace mafia
