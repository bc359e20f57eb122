// The app's services over Qt that touch the device's files: the levels an earlier version kept
// through QSettings are taken over once, and an odd file there stops nothing.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/MemoryServices.h"
#include "services/LegacySettings.h"

class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The file is named without asking QSettings, which would read it at once.
    void theOldFileIsWhereQSettingsKeptIt() {
        QCoreApplication::setOrganizationName(QStringLiteral("MafiaGM"));
        QCoreApplication::setApplicationName(QStringLiteral("Mafia GM"));
        QCOMPARE(LegacySettingsFile(), QSettings().fileName());
    }

    void theLevelsAnEarlierVersionKeptAreTakenOver() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("MafiaGM/Mafia GM.conf"));
        {
            // As the earlier versions stored them.
            QSettings earlier(file, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("VolVoices"), 0.5f);
            earlier.setValue(QStringLiteral("VolMusic"), 1.0f);
            earlier.setValue(QStringLiteral("Words"), QStringLiteral("not a level"));
        }
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        ImportLegacySettings(file, settings, log);
        QCOMPARE(settings.values,
                 (std::map<std::string, float>{{"VolVoices", 0.5f}, {"VolMusic", 1.0f}}));
        QVERIFY(log.lines.empty());
    }

    void aDeviceWithoutThemTakesNothingOverAndSaysNothing() {
        QTemporaryDir dir;
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        ImportLegacySettings(dir.filePath(QStringLiteral("MafiaGM/Mafia GM.conf")), settings, log);
        ImportLegacySettings(dir.filePath(QStringLiteral("Mafia GM.conf")), settings, log);
        QVERIFY(settings.values.empty());
        QVERIFY(log.lines.empty());
    }

    void aFifoInTheirPlaceIsNotWaitedOn() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Mafia GM.conf"));
        QCOMPARE(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        QElapsedTimer took;
        took.start();
        ImportLegacySettings(file, settings, log);
        QVERIFY(took.elapsed() < 2000);
        QVERIFY(settings.values.empty());
        QCOMPARE(log.lines.size(), std::size_t{1});
        QVERIFY2(log.lines[0].find("is not a regular file") != std::string::npos,
                 log.lines[0].c_str());
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "test_services.moc"
