// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the game plays its sounds, kept in a small file of its own beside
// the settings file (whose seven marks stay as they are): "1" or "0" and a
// line end. Sound is on until a parent switches it off.
inline constexpr auto kSoundSettingFileName = "tessarino-sound.conf";

// The sound setting's file in the working folder.
QString SoundSettingPath();
// True unless the file says "0"; a file that is missing, empty or cannot be
// read leaves the sound on.
bool LoadSoundSetting();
// Writes the file; a failed write throws, and leaves no damaged file behind.
void SaveSoundSetting(bool on);
