// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_picture.h"

#include <algorithm>
#include <cstdlib>

#include "files/piece_id.h"
#include "support/fixture_puzzle.h"

QImage BlockPicture(QSize size, int rows, int cols, QRect blocks) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
    // Rounding down shares the lines out evenly. With 2 rows over 600 lines, offset 299 gives 598
    // / 600 = 0, row 1, and offset 300 gives row 2. The last offset, 599, still gives row 2, so
    // the result stays within the rows.
    const int row = (y - blocks.top()) * rows / blocks.height() + 1;
    for (int x = blocks.left(); x <= blocks.right(); ++x) {
      const int col = (x - blocks.left()) * cols / blocks.width() + 1;
      image.setPixelColor(x, y, PieceColor(row, col));
    }
  }
  return image;
}

int Difference(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

Nearest NearestBlock(const QColor& colour, int rows, int cols) {
  Nearest best;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const int d = Difference(colour, PieceColor(row, col));
      // The starting difference of 1000 is above the possible 255, so the first block is taken; on
      // a tie the earlier block stays.
      if (d < best.difference) best = {PieceId(row, col), d};
    }
  }
  return best;
}
