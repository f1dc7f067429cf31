// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "files/board.h"

// A short text of at most 4 bytes behind a length byte.
struct ShortString4 {
  std::uint8_t length;
  char text[4];
};

// The byte image of a state file: the puzzle folder's path and the 8 x 15
// grid of piece ids, row after row. No header, no padding: 856 bytes.
inline constexpr int kStateDirCapacity = 255;

struct TPuzzleState {
  std::uint8_t dirLength;
  char dirText[kStateDirCapacity];
  ShortString4 PieceIds[kMaxRows][kMaxCols];

  // The folder path as stored (its first dirLength bytes, UTF-8).
  QString Dir() const;
  // Stores the path's UTF-8 bytes, cut after the 255th.
  void SetDir(const QString& path);
  // Cell (row, col), 1-based, cut to its first 4 bytes whatever its length byte says.
  QString Cell(int row, int col) const;
  void SetCell(int row, int col, const QString& id);
};

static_assert(sizeof(TPuzzleState) == 856, "a state file is exactly 856 bytes");

inline constexpr int kStateFileSize = 856;

// Reads the first 856 bytes of the file; throws InOutError "File not found"
// or "Read past end of file", and one naming the file when it is a pipe, a
// socket or a device, which is never opened.
void ReadState(const QString& fileName, TPuzzleState& state);
// Writes the 856 bytes, replacing the file only once it is complete; throws
// InOutError ("Access denied" where the file or folder cannot be written).
void WriteState(const QString& fileName, TPuzzleState state);
