// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sound_setting.h"

#include <QFile>

#include "base/errors.h"
#include "base/file_replace.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "game/texts.h"

// Keeps the sound switch in a file in the working folder. Loading falls back to sound on without
// an error, while a failed save throws.
QString SoundSettingPath() {
  return ToPlatformPath(CurrentDir() + u'/' + QString::fromLatin1(kSoundSettingFileName));
}

bool LoadSoundSetting() {
  const QString path = SoundSettingPath();
  QFile file(path);
  // Only a regular file is read: a pipe of that name would wait for ever.
  if (OpenRegularFile(path, file).outcome != OpenOutcome::Opened) return true;
  char mark = 0;
  // On an empty file getChar fails and the mark is not compared. Only the first character counts:
  // "0" gives false, "1" true.
  return !(file.getChar(&mark) && mark == '0');
}

void SaveSoundSetting(bool on) {
  const QString path = SoundSettingPath();
  const ReplaceResult result = ReplaceFileContents(path, on ? QByteArray("1\r\n") : "0\r\n");
  if (result.outcome != ReplaceOutcome::Replaced) {
    throw InOutError(Text(kCannotWriteSoundSetting).arg(path, result.systemError));
  }
}
