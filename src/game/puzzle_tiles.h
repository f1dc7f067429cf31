// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "toolkit/toolkit.h"

// A folder as Puzzle > New's chooser shows it: a puzzle that reads without a
// fault gets its name in the player's language, its number of pieces and its
// complete picture; any other folder, a faulty puzzle.ini included, nothing.
// Reads only the folder's puzzle.ini, shows no box and touches no widget, so
// it runs off the window's thread; a value that is no integer throws, as it
// does for the game.
std::optional<FolderTile> DescribePuzzleFolder(const QString& folder);
