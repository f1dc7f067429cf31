// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "files/tpuzzle.h"

// Reads and checks folder/puzzle.ini into puzzle (emptied first). On a fault
// the error text says what is wrong and the "Program error" box has already
// shown it; callers only test it for emptiness. A value that must be an
// integer and is not throws ConversionError instead, without the box.
void ReadPuzzle(const QString& folder, TPuzzle& puzzle, QString& errorText);
