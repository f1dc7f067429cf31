// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// The board the game offers: at most 8 rows of 15 pieces inside 1200 x 600.
inline constexpr int kBoardWidth = 1200;
inline constexpr int kBoardHeight = 600;
inline constexpr int kMaxPieceRows = 8;
inline constexpr int kMaxPieceCols = 15;
inline constexpr int kMaxPieces = kMaxPieceRows * kMaxPieceCols;

// How a picture becomes a board: the grid and the pitch of its cells. The
// board is cols x pieceWidth by rows x pieceHeight and always fits 1200 x 600.
struct BoardPlan {
  int rows = 0;
  int cols = 0;
  int pieceWidth = 0;
  int pieceHeight = 0;
  QSize Board() const { return {cols * pieceWidth, rows * pieceHeight}; }
};

// The largest area of the board's shape that a picture of this size fills:
// the picture's own proportions, kept between 2:3 and 3:1 so that even a
// panorama leaves pieces big enough to tell apart.
QSize BoardArea(QSize picture);

// Rows and columns for about `pieces` pieces that come out nearly square.
struct GridSize {
  int rows = 0;
  int cols = 0;
};
GridSize GridForPieces(QSize area, int pieces);
// The other count when only one is given, again for nearly square pieces.
int ColsForRows(QSize area, int rows);
int RowsForCols(QSize area, int cols);

BoardPlan PlanFor(QSize area, GridSize grid);

// The centred part of the picture that has the board's proportions; the rest
// is cut away so the picture is never distorted.
QRect CropRect(QSize picture, QSize board);

// The preview's size: the board's proportions, no larger than 320 x 240 and
// narrow enough to stand right of the board in the game's window, where it is
// placed 20 pixels from the right edge of the 1491 pixel wide client area.
QSize PreviewSize(QSize board);
