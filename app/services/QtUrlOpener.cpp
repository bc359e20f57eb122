#include "services/QtUrlOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

QtUrlOpener::QtUrlOpener(mafia::DebugLog& log, QString documentFolder)
    : log_(log), folder_(std::move(documentFolder)) {}

void QtUrlOpener::Open(const std::string& url) {
    const QString text = QString::fromStdString(url);
    QUrl target(text);
    if (target.scheme().isEmpty()) {
        const QString copy = Publish(text);
        if (copy.isEmpty()) return;
        target = QUrl::fromLocalFile(copy);
    }
    if (!QDesktopServices::openUrl(target)) {
        log_.Write("nothing on this device opens " + target.toString().toStdString());
    }
}

QString QtUrlOpener::Publish(const QString& name) {
    // Only a name the resources hold opens, so a name that climbs out ("../x") finds nothing.
    QFile shipped(QStringLiteral(":/docs/") + name);
    if (!shipped.open(QIODevice::ReadOnly)) {
        log_.Write("the app ships no document named " + name.toStdString());
        return {};
    }
    const QByteArray bytes = shipped.readAll();
    const QString path = QDir(folder_).filePath(name);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return path;
    existing.close();
    QSaveFile copy(path);
    if (!QDir().mkpath(folder_) || !copy.open(QIODevice::WriteOnly) ||
        copy.write(bytes) != bytes.size() || !copy.commit()) {
        log_.Write("could not copy " + name.toStdString() + " into " + folder_.toStdString());
        return {};
    }
    return path;
}
