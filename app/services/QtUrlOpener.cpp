#include "services/QtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

void QtUrlOpener::Open(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
