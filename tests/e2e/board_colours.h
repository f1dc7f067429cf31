// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <map>
#include <optional>
#include <utility>

#include "e2e_puzzle.h"
#include "x_session.h"

// The puzzle the end-to-end tests play: 3 x 4 pieces of solid colours, so a
// pixel read off the screen tells which piece a cell shows.
namespace e2e_board {

inline constexpr int kRows = 3;
inline constexpr int kCols = 4;
inline constexpr int kPieceWidth = 150;
inline constexpr int kPieceHeight = 100;
inline constexpr int kMenuBarHeight = 768 - 743;  // window height less client height
inline constexpr int kTimeoutMs = 60000;
inline const QRgb kMarkerColour = qRgb(255, 255, 0);  // selcolor $00FFFF
inline constexpr int kTolerance = 40;                 // JPEG and scaling blur colours a little

using Cell = std::pair<int, int>;
using Board = std::map<Cell, Cell>;  // cell -> the piece (its home cell) it shows

// Twelve colours 30 degrees of hue apart, none near the marker's yellow,
// black or white: those e2e_puzzle.h writes.
inline QRgb PieceColour(Cell piece) { return E2ePieceColour(piece.first, piece.second, kCols); }

inline Board HomeBoard() {
  Board board;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) board[{row, col}] = {row, col};
  }
  return board;
}

// The board a screenshot shows, centreOf(cell) giving where each cell's
// middle is on it: which piece's colour is there, or nothing while some cell
// shows none of them.
template <typename CentreOf>
std::optional<Board> BoardIn(const QImage& shot, CentreOf centreOf) {
  Board board;
  for (const auto& [cell, home] : HomeBoard()) {
    const QPoint at = centreOf(cell);
    if (!shot.valid(at)) return std::nullopt;
    for (const auto& [piece, unused] : HomeBoard()) {
      if (ColourDistance(shot.pixel(at), PieceColour(piece)) <= kTolerance) board[cell] = piece;
    }
    if (!board.contains(cell)) return std::nullopt;
  }
  return board;
}

// A cell whose piece, exchanged with first's, does not finish the puzzle
// (a player's swap in play); {0, 0} when there is none.
inline Cell CellToSwapWith(const Board& scrambled, Cell first) {
  for (const auto& [cell, piece] : scrambled) {
    if (cell == first) continue;
    Board swapped = scrambled;
    std::swap(swapped[first], swapped[cell]);
    if (swapped != HomeBoard()) return cell;
  }
  return {0, 0};
}

}  // namespace e2e_board
