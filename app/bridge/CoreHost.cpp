#include "bridge/CoreHost.h"

#include <QGuiApplication>

CoreHost::CoreHost(mafia::AppServices services, int firstScreen)
    : app(services, firstScreen),
      bridge(app),
      frames([this](mafia::Ticks ticks) { Advance(ticks); }, [this] { return app.Settled(); }) {
    QObject::connect(&bridge, &SceneBridge::inputGiven, &frames, &FrameDriver::Wake);
    QObject::connect(&bridge, &SceneBridge::inputGiven, &frames, [this] {
        if (app.quitAsked && quit) quit();
    });
    // The system may kill an app in the background without a word: what the journal holds
    // of the last seconds goes to the disk first.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, &frames,
                         [this](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive) app.FlushJournal();
                         });
    }
}

void CoreHost::Advance(mafia::Ticks ticks) {
    app.Run(ticks);
    bridge.Sync();
}
