// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings.h"

#include <QAction>
#include <QFile>
#include <array>

#include "base/errors.h"
#include "base/file_replace.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "game/texts.h"

bool Marked(const OptionItems& items, OptionItem item) {
  return items[static_cast<std::size_t>(item)]->isChecked();
}

QString SettingsPath() {
  return ToPlatformPath(CurrentDir() + u'/' + QString::fromLatin1(kSettingsFileName));
}

void SaveSettings(const OptionItems& items) {
  QByteArray line;
  for (const QAction* item : items) line += item->isChecked() ? '1' : '0';
  line += "\r\n";
  // A failed write never leaves a damaged settings file behind.
  const QString path = SettingsPath();
  const ReplaceResult result = ReplaceFileContents(path, line);
  if (result.outcome != ReplaceOutcome::Replaced) {
    throw InOutError(Text(kCannotWriteSettings).arg(path, result.systemError));
  }
}

void LoadSettings(const OptionItems& items) {
  const QString path = SettingsPath();
  QFile file(path);
  const OpenResult opened = OpenRegularFile(path, file);
  if (opened.outcome == OpenOutcome::Missing || opened.outcome == OpenOutcome::Folder) {
    SaveSettings(items);
    return;
  }
  // A pipe, socket or device of that name is refused unopened.
  if (opened.outcome != OpenOutcome::Opened) {
    throw InOutError(Text(kCannotReadSettings).arg(path, opened.systemError));
  }
  // Only the first seven characters of the first line count; it ends at LF,
  // CR LF or CR, and nothing behind them is read.
  QByteArray line;
  char ch = 0;
  while (line.size() < 7 && file.getChar(&ch) && ch != '\n' && ch != '\r') line += ch;
  if (file.error() != QFileDevice::NoError) {
    throw InOutError(Text(kCannotReadSettings).arg(path, file.errorString()));
  }
  // A line shorter than seven characters leaves the missing items as they were.
  for (qsizetype p = 0; p < static_cast<qsizetype>(items.size()) && p < line.size(); ++p) {
    items[static_cast<std::size_t>(p)]->setChecked(line[p] != '0');
  }
}
