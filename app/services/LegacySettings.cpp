#include "services/LegacySettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <string>

#include "platform/OsFiles.h"
#include "presentation/AudioManager.h"

namespace {

// The size cap of the data folder's own files: two levels take a few dozen bytes.
constexpr std::size_t kMostBytes = 64 * 1024;

}  // namespace

QString LegacySettingsFile() {
    // Named as QSettings names it, without asking a QSettings: making one reads the file at
    // once, before it could be looked at. On Linux and Android the native format is this file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

void ImportLegacySettings(const QString& legacyFile, mafia::SettingsStore& settings,
                          mafia::DebugLog& log) {
    const QFileInfo where(legacyFile);
    std::string why;
    const mafia::os::Folder folder =
        mafia::os::Folder::Open(where.absolutePath().toStdString(), why);
    // No folder, no file: a first start on this device, with nothing to take over.
    if (!folder.IsOpen()) return;
    const mafia::os::Folder::ReadResult read =
        folder.Read(where.fileName().toStdString(), kMostBytes);
    if (read.outcome == mafia::os::Folder::ReadResult::Outcome::kAbsent) return;
    if (read.outcome == mafia::os::Folder::ReadResult::Outcome::kRefused) {
        log.Write("the file where an earlier version kept its settings, " +
                  legacyFile.toStdString() + ", " + read.why + "; nothing is taken over from it");
        return;
    }
    const QSettings legacy(legacyFile, QSettings::IniFormat);
    using mafia::AudioManager;
    const QStringList known = {QString::fromLatin1(AudioManager::kVoicesLevel),
                               QString::fromLatin1(AudioManager::kMusicLevel)};
    // Only the two levels, each as a slider could have left it: whatever else the file holds
    // (a key with a line break in it, a word, a level out of range) would be copied as it
    // stands into a file read line by line.
    qsizetype ignored = 0;
    for (const QString& key : legacy.allKeys()) {
        bool isNumber = false;
        const float value = legacy.value(key).toFloat(&isNumber);
        const bool inRange = isNumber && value >= AudioManager::kLowestPosition &&
                             value <= AudioManager::kHighestPosition;
        if (known.contains(key) && inRange) {
            settings.SetFloat(key.toStdString(), value);
        } else {
            ++ignored;
        }
    }
    if (ignored > 0) {
        log.Write("the file where an earlier version kept its settings, " +
                  legacyFile.toStdString() + ", holds " + std::to_string(ignored) +
                  " entries that are not a volume level from 0 to 1; they are not taken over");
    }
}
