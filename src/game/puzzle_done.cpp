// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/piece_id.h"
#include "game/game.h"

// True when each cell within the puzzle's rows and columns holds its own piece; cells beyond them
// do not count.
bool PuzzleDone(TPuzzle puzzle, const PieceIdGrid& PieceIds) {
  bool done = true;
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      if (PieceIds(row, col) != PieceId(row, col)) done = false;
    }
  }
  return done;
}
