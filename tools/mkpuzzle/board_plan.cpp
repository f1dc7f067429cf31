// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_plan.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out the board, its grid and its preview in pixels from the picture's size, without keeping
// any state. BoardArea() limits the picture's shape and fits it to the board's bounds, the grid
// functions look for nearly square pieces, and PlanFor() cuts the area into equal whole-pixel
// pieces. CropRect() then carries the resulting board's shape back to the picture.
constexpr double kMinAspect = 2.0 / 3.0;
constexpr double kMaxAspect = 3.0;

constexpr int kWindowClientWidth = 1491;
constexpr int kBoardLeft = 16;
constexpr int kPreviewRightGap = 20;
constexpr int kPreviewBoardGap = 15;
constexpr int kPreviewMaxWidth = 320;
constexpr int kPreviewMaxHeight = 240;

// 0 for a square piece and about 0.69 for both 2:1 and 1:2. Sides are cut to whole pixels as in
// PlanFor(), and neither may reach zero.
double PieceShape(QSize area, int rows, int cols) {
  const double width = static_cast<double>(area.width() / cols);
  const double height = static_cast<double>(area.height() / rows);
  return std::abs(std::log(width / height));
}

}  // namespace

// A 4000 by 1000 picture counts as 3:1, not 4:1. The height must not be zero.
QSize BoardArea(QSize picture) {
  const double aspect =
      std::clamp(static_cast<double>(picture.width()) / picture.height(), kMinAspect, kMaxAspect);
  if (aspect >= static_cast<double>(kBoardWidth) / kBoardHeight) {
    return {kBoardWidth, static_cast<int>(std::lround(kBoardWidth / aspect))};
  }
  return {static_cast<int>(std::lround(kBoardHeight * aspect)), kBoardHeight};
}

GridSize GridForPieces(QSize area, int pieces) {
  GridSize best;
  double bestScore = 0;
  bool bestLandscape = false;
  for (int rows = 1; rows <= kMaxPieceRows; ++rows) {
    for (int cols = 1; cols <= kMaxPieceCols; ++cols) {
      // Missing the count costs twice as much as the same factor of stretch.
      const double score = 2 * std::abs(std::log(static_cast<double>(rows * cols) / pieces)) +
                           PieceShape(area, rows, cols);
      // Two pieces on a square area score the same as 1 by 2 and 2 by 1; the latter, with its wide
      // pieces, wins.
      const bool landscape = area.width() / cols >= area.height() / rows;
      // On a tie, pieces wider than high suit the wide window better.
      const bool better = best.rows == 0 || score < bestScore - 1e-9 ||
                          (std::abs(score - bestScore) <= 1e-9 && landscape && !bestLandscape);
      if (better) {
        best = {rows, cols};
        bestScore = score;
        bestLandscape = landscape;
      }
    }
  }
  return best;
}

int ColsForRows(QSize area, int rows) {
  int best = 1;
  for (int cols = 2; cols <= kMaxPieceCols; ++cols) {
    // The strict comparison keeps the smaller count on a tie. An area of 900 by 600 with 2 rows
    // gives 3 columns.
    if (PieceShape(area, rows, cols) < PieceShape(area, rows, best)) best = cols;
  }
  return best;
}

int RowsForCols(QSize area, int cols) {
  int best = 1;
  for (int rows = 2; rows <= kMaxPieceRows; ++rows) {
    if (PieceShape(area, rows, cols) < PieceShape(area, best, cols)) best = rows;
  }
  return best;
}

BoardPlan PlanFor(QSize area, GridSize grid) {
  // Remainders are dropped: 1000 pixels in 3 columns make pieces of 333 and a board of 999.
  return {grid.rows, grid.cols, area.width() / grid.cols, area.height() / grid.rows};
}

QRect CropRect(QSize picture, QSize board) {
  const double pictureAspect = static_cast<double>(picture.width()) / picture.height();
  const double boardAspect = static_cast<double>(board.width()) / board.height();
  if (pictureAspect > boardAspect) {
    // A 4000 by 3000 picture on a square board keeps the middle 3000 columns, starting at 500.
    const int width = std::clamp(static_cast<int>(std::lround(picture.height() * boardAspect)), 1,
                                 picture.width());
    return {(picture.width() - width) / 2, 0, width, picture.height()};
  }
  const int height =
      std::clamp(static_cast<int>(std::lround(picture.width() / boardAspect)), 1, picture.height());
  return {0, (picture.height() - height) / 2, picture.width(), height};
}

QSize PreviewSize(QSize board) {
  const int room =
      kWindowClientWidth - kPreviewRightGap - (kBoardLeft + board.width()) - kPreviewBoardGap;
  // The room is 1440 less the board's width, so a board of 1200 by 800 gets a preview of 240 by
  // 160.
  const QSize limit(std::min(kPreviewMaxWidth, room), kPreviewMaxHeight);
  return board.scaled(limit, Qt::KeepAspectRatio);
}
