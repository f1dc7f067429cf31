// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

void ExchangeCells(BoardModel& board, BoardScreen& screen, int row1, int col1, int row2, int col2) {
  screen.ExchangePictures(row1, col1, row2, col2);
  // Swapped rather than copied: a scramble makes 1200 exchanges, and no
  // shared counter changes at all.
  board.PieceIds(row1, col1).swap(board.PieceIds(row2, col2));
}
