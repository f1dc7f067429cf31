// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/board.h"
#include "files/tpuzzle.h"
#include "game/piece_grids.h"

// Puts a freshly read puzzle on the board, every piece at home, and resets the
// action button and the help text for Start. A picture that cannot be loaded
// throws and leaves what was done before it.
void DisplayPuzzle(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds);
