// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The puzzle folder the game was started with: the first argument after the
// program's name, made absolute against the working folder and without a
// trailing separator (the puzzle's "dir" is checked against the folder's
// last name). Empty when there is none.
QString PuzzleFolderArgument(const QStringList& arguments);

// The puzzle the game opens at start: the folder it was started with, else
// the default puzzle in the puzzles folder.
QString StartPuzzleFolder(const QString& puzzlesDir, const QString& startedWith);
