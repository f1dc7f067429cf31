// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

class QAction;

inline constexpr auto kSettingsFileName = "tessarino.conf";

// The seven option items of the Options menu in the order of the settings
// line: Override Ask, Auto, No; Delete Ask, Auto, No; Ask for save.
using OptionItems = std::array<QAction*, 7>;
enum OptionItem {
  kOverrideAsk,
  kOverrideAuto,
  kOverrideNo,
  kDeleteAsk,
  kDeleteAuto,
  kDeleteNo,
  kAskForSave
};
// Whether the item's mark is set.
bool Marked(const OptionItems& items, OptionItem item);

// The settings file in the working folder.
QString SettingsPath();
// Writes the seven option marks as one line of "0"/"1".
void SaveSettings(const OptionItems& items);
// Sets the seven marks from the settings file, or writes it when there is none.
void LoadSettings(const OptionItems& items);
