#pragma once

#include <QString>

#include "platform/Services.h"

// Hands web pages and mailto links to the device's own handler. A URL without a scheme names a
// document that ships with the app (`qrc:/docs/NAME`): the device's viewer cannot read the
// app's resources, so the document is copied into the data folder and opened from there.
class QtUrlOpener : public mafia::UrlOpener {
public:
    QtUrlOpener(mafia::DebugLog& log, mafia::DataFolder& documents);
    void Open(const std::string& url) override;

private:
    // The copy of the shipped document `name`, written when absent or different from the one in
    // the app; empty, with a line in the log, when there is none to open.
    QString Publish(const QString& name);

    mafia::DebugLog& log_;
    mafia::DataFolder& documents_;
};
