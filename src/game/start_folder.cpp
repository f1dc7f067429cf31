// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/start_folder.h"

#include <QDir>

#include "base/paths.h"
#include "files/puzzle_file.h"

// Turns the start argument into a clean absolute path: "../cats/" seen from "/games/puzzles"
// becomes "/games/cats".
QString PuzzleFolderArgument(const QStringList& arguments) {
  if (arguments.size() < 2 || arguments.at(1).isEmpty()) return {};
  return QDir::cleanPath(QDir(CurrentDir()).absoluteFilePath(arguments.at(1)));
}

// A given folder wins even if it cannot be read later; nothing is checked here.
QString StartPuzzleFolder(const QString& puzzlesDir, const QString& startedWith) {
  if (!startedWith.isEmpty()) return startedWith;
  return ToPlatformPath(puzzlesDir + u'/' + QString::fromLatin1(kDefaultPuzzleFolder));
}
