// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

inline constexpr auto kSettingsFileName = "tessarino.conf";

// The settings file in the working folder.
QString SettingsPath();
// Writes the seven option marks of the window as one line of "0"/"1".
void SaveSettings();
// Sets the seven marks from the settings file, or writes it when there is none.
void LoadSettings();
