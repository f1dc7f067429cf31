// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <stdexcept>

// The largest board: 8 rows of 15 pieces, within 1200 x 600 pixels.
inline constexpr int kMaxRows = 8;
inline constexpr int kMaxCols = 15;
inline constexpr int kMaxBoardWidth = 1200;
inline constexpr int kMaxBoardHeight = 600;

// The board's 8 x 15 grids, indexed from 1 the way the game counts rows and
// columns; indexing is only possible through (row, col).
template <typename T>
class Grid {
 public:
  T& operator()(int row, int col) { return cells_[Index(row, col)]; }
  const T& operator()(int row, int col) const { return cells_[Index(row, col)]; }

 private:
  static std::size_t Index(int row, int col) {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols) {
      throw std::out_of_range("board cell outside 8 x 15");
    }
    return static_cast<std::size_t>((row - 1) * kMaxCols + (col - 1));
  }
  std::array<T, kMaxRows * kMaxCols> cells_{};
};

// Which piece lies in each cell, by id.
using PieceIdGrid = Grid<QString>;
