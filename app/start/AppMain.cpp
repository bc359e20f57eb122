#include "start/AppMain.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <random>

#include "bridge/CoreHost.h"
#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/SeededRandom.h"
#include "services/LegacySettings.h"
#include "services/LoggedAdvertService.h"
#include "services/QtAudioOutput.h"
#include "services/QtClipboard.h"
#include "services/QtDebugLog.h"
#include "services/QtUrlOpener.h"
#include "start/RunMeasure.h"

Q_IMPORT_QML_PLUGIN(MafiaGMPlugin)
Q_LOGGING_CATEGORY(startLog, "mafia.start")

int RunApp(int argc, char** argv, const StartExtra& extra) {
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    // The FFmpeg backend plays Ogg Vorbis without further system plugins.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("MafiaGM"));
    QGuiApplication::setApplicationName(QStringLiteral("Mafia GM"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    RunMeasure measure(QCoreApplication::arguments());
    if (measure.idleAsked() && !extra) {
        std::fprintf(stderr,
                     "--measure-idle is measured by the benchmarks' build, mafia-gm-idle\n");
        return 2;
    }

    mafia::SeededRandom random(std::random_device{}());
    QtDebugLog log;
    // An empty location (no writable place on this device) is refused by the folder, never
    // read as the current folder; the game then keeps nothing between runs.
    mafia::FileDataFolder data(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(), log);
    const bool settingsKept = data.Exists(mafia::FileSettings::kFileName);
    mafia::FileSettings settings(data, log, mafia::FileSettings::kFileName);
    if (!settingsKept) ImportLegacySettings(LegacySettingsFile(), settings, log);
    QtUrlOpener urls(log, data);
    QtAudioOutput audio(log);
    LoggedAdvertService adverts(log);
    QtClipboard clipboard;
    CoreHost host(mafia::AppServices{random, log, settings, data, urls, audio, adverts, clipboard},
                  mafia::App::kVolumeWarningScreen);

    host.quit = [] { QCoreApplication::quit(); };
    QQmlApplicationEngine engine;
    host.bridge.ServeTo(engine);
    engine.load(QUrl(QStringLiteral("qrc:/MafiaGM/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    bool firstFrameSeen = false;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first())) {
        measure.Watch(*window);
        // Under the threaded render loop more than one swap can be queued before the first
        // reaches us, so the flag, not the disconnect, keeps this to one line. The sound opens
        // only then: loading Qt Multimedia's backend takes longer than the first screen.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&sinceLaunch, &firstFrameSeen, &audio, window] {
                if (firstFrameSeen) return;
                firstFrameSeen = true;
                qCInfo(startLog) << "first frame after" << sinceLaunch.elapsed() << "ms";
                QObject::disconnect(window, &QQuickWindow::frameSwapped, window, nullptr);
                audio.Open();
            });
    }
    const std::unique_ptr<QObject> extraRun = extra ? extra(host, measure) : nullptr;
    host.frames.Start();
    return QGuiApplication::exec();
}
