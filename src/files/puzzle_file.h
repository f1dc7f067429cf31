// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "files/tpuzzle.h"

inline constexpr auto kDefaultPuzzleFolder = "P016 - Merry Xmas";

// Reads and checks folder/puzzle.ini into puzzle (emptied first) and returns
// what is wrong with it, or empty text when nothing is. The checks run in the
// game's order, so a later fault's text replaces an earlier one's. A value
// that must be an integer and is not throws ConversionError instead. A
// puzzle.ini that is not a regular file reads as missing; one larger than
// kMaxIniFileBytes is refused unread, with a text naming it.
QString ReadPuzzleFile(const QString& folder, TPuzzle& puzzle);
