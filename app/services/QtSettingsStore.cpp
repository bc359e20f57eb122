/*
 * Keeps float settings in QSettings, by key.
 */
#include "services/QtSettingsStore.h"

float QtSettingsStore::GetFloat(const std::string& key, float fallback) {
    bool ok = false;
    const float value = settings_.value(QString::fromStdString(key)).toFloat(&ok);
    // A missing or non-numeric value gives the fallback.
    return ok ? value : fallback;
}

void QtSettingsStore::SetFloat(const std::string& key, float value) {
    settings_.setValue(QString::fromStdString(key), value);
}
