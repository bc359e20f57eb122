// The app's services over Qt that touch the device's files: the levels an earlier version kept
// through QSettings are taken over once, and an odd file there stops nothing.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "platform/FileDataFolder.h"
#include "platform/FileSettings.h"
#include "platform/MemoryServices.h"
#include "services/LegacySettings.h"

// Runs ImportLegacySettings on files made in temporary folders and checks what reaches the new
// settings and the log. The table-driven test goes through the disk at both ends: QSettings writes
// the old file, and the new one is read back byte for byte. The missing-file and FIFO tests use
// in-memory settings and log instead, as only the import's handling of the path matters there.
// Each test builds its own folder, settings and log, so nothing imported carries over between
// them.
class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The file is named without asking QSettings, which would read it at once.
    void theOldFileIsWhereQSettingsKeptIt() {
        // A default-constructed QSettings takes its file from these two names, so both must be set
        // before the comparison.
        QCoreApplication::setOrganizationName(QStringLiteral("MafiaGM"));
        QCoreApplication::setApplicationName(QStringLiteral("Mafia GM"));
        QCOMPARE(LegacySettingsFile(), QSettings().fileName());
    }

    // Only the two levels reach settings.txt, each within the sliders' range; whatever else
    // the old file holds is left out, with one line in the log for all of it.
    void theLevelsAnEarlierVersionKeptAreTakenOver_data() {
        QTest::addColumn<QVariantMap>("earlier");
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<int>("logLines");
        // Two keys hide a line break, which written out raw would forge a line of its own in
        // settings.txt. The four refused entries share one log line.
        QTest::newRow("the two levels beside others")
            << QVariantMap{{QStringLiteral("VolVoices"), 0.5f},
                           {QStringLiteral("VolMusic"), 1.0f},
                           {QStringLiteral("Words"), QStringLiteral("not a level")},
                           {QStringLiteral("Vol\nMusic"), 0.3f},
                           {QStringLiteral("VolMusic 0.1\nVolVoices"), 0.2f},
                           {QStringLiteral("Audio/VolMusic"), 0.4f}}
            << QByteArray("VolMusic 1\nVolVoices 0.5\n") << 1;
        // VolMusic is a whole number here, not a float, and both bounds count as in range, so
        // nothing is logged.
        QTest::newRow("the sliders' two ends")
            << QVariantMap{{QStringLiteral("VolVoices"), 0.0f}, {QStringLiteral("VolMusic"), 1}}
            << QByteArray("VolMusic 1\nVolVoices 0\n") << 0;
        QTest::newRow("levels out of range") << QVariantMap{{QStringLiteral("VolVoices"), 1.5f},
                                                            {QStringLiteral("VolMusic"), -0.25f}}
                                             << QByteArray() << 1;
        // The second text starts with a valid 0.5, so reading only its leading number would
        // wrongly accept it.
        QTest::newRow("levels that are no numbers")
            << QVariantMap{{QStringLiteral("VolVoices"), QStringLiteral("loud")},
                           {QStringLiteral("VolMusic"), QStringLiteral("0.5\nVolVoices 0.1")}}
            << QByteArray() << 1;
        // Qt's text-to-number conversion accepts both words, and NaN compares false with either
        // bound, so a check for "below 0 or above 1" alone would let it through.
        QTest::newRow("levels that are no finite numbers")
            << QVariantMap{{QStringLiteral("VolVoices"), QStringLiteral("nan")},
                           {QStringLiteral("VolMusic"), QStringLiteral("inf")}}
            << QByteArray() << 1;
    }

    void theLevelsAnEarlierVersionKeptAreTakenOver() {
        QFETCH(QVariantMap, earlier);
        QFETCH(QByteArray, settingsFile);
        QFETCH(int, logLines);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("MafiaGM/Mafia GM.conf"));
        {
            // As the earlier versions stored them.
            QSettings old(file, QSettings::IniFormat);
            // The values are sure to be on disk only once `old` is destroyed at the end of this
            // block, which therefore has to close before the import reads the file.
            for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
                old.setValue(it.key(), it.value());
            }
        }
        const QString folder = dir.filePath(QStringLiteral("data"));
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.toStdString(), log);
        mafia::FileSettings settings(data, log, mafia::FileSettings::kFileName);
        ImportLegacySettings(file, settings, log);
        QFile written(folder + QStringLiteral("/settings.txt"));
        // Empty expected bytes mean that no file may be created at all, not that an empty one is
        // fine.
        if (settingsFile.isEmpty()) {
            QVERIFY(!written.exists());
        } else {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), settingsFile);
        }
        QCOMPARE(log.lines.size(), static_cast<std::size_t>(logLines));
        for (const std::string& line : log.lines) {
            QVERIFY2(line.find("not a volume level") != std::string::npos, line.c_str());
            QVERIFY2(line.find('\n') == std::string::npos, line.c_str());
        }
    }

    void aDeviceWithoutThemTakesNothingOverAndSaysNothing() {
        QTemporaryDir dir;
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        // First a path whose folder is missing too, then one whose folder exists without the file.
        ImportLegacySettings(dir.filePath(QStringLiteral("MafiaGM/Mafia GM.conf")), settings, log);
        ImportLegacySettings(dir.filePath(QStringLiteral("Mafia GM.conf")), settings, log);
        QVERIFY(settings.values.empty());
        QVERIFY(log.lines.empty());
    }

    void aFifoInTheirPlaceIsNotWaitedOn() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Mafia GM.conf"));
        // Opening a FIFO to read normally blocks until a writer appears, and none ever does here.
        QCOMPARE(mkfifo(file.toLocal8Bit().constData(), 0600), 0);
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        QElapsedTimer took;
        took.start();
        ImportLegacySettings(file, settings, log);
        QVERIFY(took.elapsed() < 2000);
        QVERIFY(settings.values.empty());
        // QCOMPARE leaves the test on a mismatch, so lines[0] exists below.
        QCOMPARE(log.lines.size(), std::size_t{1});
        QVERIFY2(log.lines[0].find("is not a regular file") != std::string::npos,
                 log.lines[0].c_str());
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "test_services.moc"
