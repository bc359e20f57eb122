#include "services/QtUrlOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

QtUrlOpener::QtUrlOpener(mafia::DebugLog& log, mafia::DataFolder& documents)
    : log_(log), documents_(documents) {}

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
    const QByteArray shippedBytes = shipped.readAll();
    const std::string bytes(shippedBytes.constData(),
                            static_cast<std::size_t>(shippedBytes.size()));
    const std::string file = name.toStdString();
    // Written through the folder, like every file of the app: whole, or not at all and logged
    // there.
    if (documents_.Read(file) != bytes && !documents_.Write(file, bytes)) return {};
    return QDir(QString::fromStdString(documents_.Path())).filePath(name);
}
