#pragma once

#include <QString>

#include "platform/Services.h"

// Earlier builds kept the volume levels through QSettings, in the platform's own settings file;
// this one keeps them in its data folder. A start that finds no settings of its own takes over
// the two levels the old file holds, each within the sliders' range, so that an update leaves
// nobody's levels changed; anything else in it is left out, with one line in the log. The old
// file is read only when it is a small regular file, never a link, a FIFO or a device, and it
// is left in place.
void ImportLegacySettings(const QString& legacyFile, mafia::SettingsStore& settings,
                          mafia::DebugLog& log);

// Where QSettings kept those levels, for the application's organisation and name.
QString LegacySettingsFile();
