// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "base/version.h"

// Where a running game listens on the desktop's session bus, one game per
// user session: the puzzle maker hands it a new puzzle there instead of
// starting a second game window.
inline QString GameBusService() { return QString::fromLatin1(kApplicationId); }
inline QString GameBusPath() { return QStringLiteral("/Game"); }
inline QString GameBusInterface() { return GameBusService() + QStringLiteral(".Game"); }
// OpenPuzzle(folder) -> accepted: shows the puzzle folder as Puzzle > New
// would. PuzzleFolder() -> folder: the puzzle on the board, empty for none.
inline constexpr char kOpenPuzzleMethod[] = "OpenPuzzle";
inline constexpr char kPuzzleFolderMethod[] = "PuzzleFolder";
