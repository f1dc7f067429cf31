#pragma once

#include <QString>

#include "puzzle/tpuzzle.h"

inline constexpr auto kApplicationVersion = "4.0";
inline constexpr auto kDefaultPuzzleFolder = "P016 - Merry Xmas";

// Reads and checks folder/puzzle.ini into puzzle (emptied first). On a fault
// the error text says what is wrong and the "Program error" box has already
// shown it; callers only test it for emptiness. A value that must be an
// integer and is not throws ConversionError instead.
void ReadPuzzle(const QString& folder, TPuzzle& puzzle, QString& errorText);
