// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "files/board.h"

// One puzzle's description as read from its puzzle.ini. A plain value: copying
// it copies the texts.
struct TPuzzle {
  QString version;
  QString update;
  QString name;
  QString dir;
  QString file_base;
  QString file_ext;
  std::int32_t picture_display_width = 0;
  std::int32_t picture_display_height = 0;
  std::int32_t piece_rows = 0;
  std::int32_t piece_cols = 0;
  std::int32_t piece_width = 0;
  std::int32_t piece_height = 0;
  std::int32_t selcolor = 0;
  QString local_name;  // name[<language>] for the language the game speaks, if given
};

// The name the player reads: in the game's language when the puzzle has one.
inline const QString& ShownName(const TPuzzle& puzzle) {
  return puzzle.local_name.isEmpty() ? puzzle.name : puzzle.local_name;
}

// The part of the board in use; ReadPuzzle guarantees at most 8 and 15.
inline int RowsOf(const TPuzzle& puzzle) {
  return static_cast<int>(static_cast<std::uint32_t>(puzzle.piece_rows));
}
inline int ColsOf(const TPuzzle& puzzle) {
  return static_cast<int>(static_cast<std::uint32_t>(puzzle.piece_cols));
}

// The size of a piece's picture: its cell less the 2 pixel gap. ReadPuzzle
// checks the sizes only against the pieces in use, so a puzzle of no pieces
// may carry any size at all; worked out in 64 bits, never below zero and
// never beyond the board, they are safe to compute with on any thread.
inline QSize PiecePictureSize(const TPuzzle& puzzle) {
  const auto extent = [](std::int32_t cell, int board) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{cell} - 2, 0, board));
  };
  return {extent(puzzle.piece_width, kMaxBoardWidth), extent(puzzle.piece_height, kMaxBoardHeight)};
}
