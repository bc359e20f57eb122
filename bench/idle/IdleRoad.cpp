#include "idle/IdleRoad.h"

#include <QCoreApplication>
#include <cstdio>
#include <iterator>

#include "bridge/CoreHost.h"
#include "bridge/SceneItem.h"
#include "start/RunMeasure.h"

namespace {

constexpr const char* kRoad[] = {"volumeWarningButton", "playButtonPressed", "ClassicPlayButton"};
constexpr const char* kArrival = "StartGameClassicButton";
// No quicker than a person, and long enough for each screen's grow-in to be under way.
constexpr qint64 kPaceMs = 500;
// Far more than the road takes: a button that never shows is a fault, not a slow machine.
constexpr int kGiveUpMs = 30000;

}  // namespace

IdleRoad::IdleRoad(CoreHost& host, RunMeasure& measure) : host_(host), measure_(measure) {
    if (!measure_.idleAsked()) return;
    measure_.AwaitIdleScreen();
    sinceLastPress_.start();
    QObject::connect(&look_, &QTimer::timeout, &look_, [this] { Look(); });
    look_.start(50);
    QTimer::singleShot(kGiveUpMs, &look_, [this] {
        if (!look_.isActive()) return;
        std::fprintf(stderr, "the classic set-up was not reached (next: %s)\n",
                     next_ < std::size(kRoad) ? kRoad[next_] : kArrival);
        QCoreApplication::exit(1);
    });
}

void IdleRoad::Look() {
    if (sinceLastPress_.elapsed() < kPaceMs) return;
    // The notice shows over the main menu on the first run of a version only.
    if (!noticeClosed_ && Shown("GameUpdatesMenuClose")) {
        noticeClosed_ = true;
        Press("GameUpdatesMenuClose");
        return;
    }
    if (Shown("gameUpdatesMenu")) return;  // still shrinking away
    if (next_ < std::size(kRoad)) {
        if (Shown(kRoad[next_])) Press(kRoad[next_++]);
        return;
    }
    if (Shown(kArrival)) {
        look_.stop();
        measure_.IdleScreenReached();
    }
}

bool IdleRoad::Shown(const char* name) const {
    const auto* item = qobject_cast<SceneItem*>(host_.bridge.get(QString::fromLatin1(name)));
    return item != nullptr && item->shown();
}

void IdleRoad::Press(const char* name) {
    host_.bridge.Click(QString::fromLatin1(name));
    sinceLastPress_.start();
}
