/*
 * Puts UTF-8 text on the clipboard, replacing what it held.
 */
#include "services/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

void QtClipboard::Copy(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
