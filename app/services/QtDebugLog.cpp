/*
 * Sends lines to Qt's log under one category, without added quotes.
 */
#include "services/QtDebugLog.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(gameLog, "mafia.game")

void QtDebugLog::Write(const std::string& line) {
    qCInfo(gameLog).noquote() << QString::fromStdString(line);
}
