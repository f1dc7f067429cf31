// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"
#include "toolkit/randomness.h"

// Mixes the board by exchanging randomly drawn pairs of cells, ten exchanges for each piece: 3
// rows by 4 columns make 120.
void ShufflePieces(BoardModel& board, BoardScreen& screen) {
  const TPuzzle& puzzle = board.Puzzle;
  const auto rows = static_cast<std::uint32_t>(puzzle.piece_rows);
  const auto cols = static_cast<std::uint32_t>(puzzle.piece_cols);
  const std::uint32_t exchanges = rows * 10u * cols;
  Randomness& randomness = TheRandomness();
  for (std::uint32_t i = 0; i < exchanges; ++i) {
    // The + 1 fits the draws to cells counted from 1. Both draws may hit the same cell.
    const int row1 = static_cast<int>(randomness.Random(rows)) + 1;
    const int col1 = static_cast<int>(randomness.Random(cols)) + 1;
    const int row2 = static_cast<int>(randomness.Random(rows)) + 1;
    const int col2 = static_cast<int>(randomness.Random(cols)) + 1;
    ExchangeCells(board, screen, row1, col1, row2, col2);
  }
}
