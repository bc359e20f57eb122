#pragma once

#include <QSettings>

#include "platform/Services.h"

// Stored settings in the platform's own place for them, through QSettings.
class QtSettingsStore : public mafia::SettingsStore {
public:
    float GetFloat(const std::string& key, float fallback) override;
    void SetFloat(const std::string& key, float value) override;

private:
    QSettings settings_;
};
