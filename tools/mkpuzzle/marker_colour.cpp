// SPDX-License-Identifier: GPL-3.0-or-later
#include "marker_colour.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kMarkerOffset = 25;
constexpr int kMarkerSize = 25;

// Red first: it wins every tie, and a child knows it best.
constexpr std::array<QRgb, 8> kCandidates{0xFF0000, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                                          0x00FF00, 0x0000FF, 0xFFFFFF, 0xFF8000};

// Straight-line distance in RGB, from 0 to about 442 between black and white; alpha plays no part.
// Red to yellow is 255.
double Distance(QRgb a, QRgb b) {
  const double dr = qRed(a) - qRed(b);
  const double dg = qGreen(a) - qGreen(b);
  const double db = qBlue(a) - qBlue(b);
  return std::sqrt(dr * dr + dg * dg + db * db);
}

// Mean distance of the colour from the pixels under the marker on one piece.
double Contrast(const QImage& board, QRect area, QRgb colour) {
  double sum = 0;
  // Only these formats store a pixel as a QRgb, so only then is the scan line read directly;
  // others go through pixel(), which converts.
  const bool direct =
      board.format() == QImage::Format_RGB32 || board.format() == QImage::Format_ARGB32;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(board.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      sum += Distance(direct ? line[x] : board.pixel(x, y), colour);
    }
  }
  // The area must not be empty, or this divides by zero.
  return sum / (static_cast<double>(area.width()) * area.height());
}

}  // namespace

// Scores each candidate by its weakest piece: contrasts of 300 and 40 score 40 and lose to 120 and
// 110.
std::int32_t MarkerColourFor(const QImage& board, const BoardPlan& plan) {
  QRgb best = kCandidates.front();
  double bestWorst = -1;
  for (const QRgb candidate : kCandidates) {
    double worst = std::numeric_limits<double>::max();
    for (int row = 0; row < plan.rows; ++row) {
      for (int col = 0; col < plan.cols; ++col) {
        // The same rectangle WriteRow cuts: a pitch of 100 gives pieces 98 wide.
        const QRect piece(col * plan.pieceWidth, row * plan.pieceHeight, plan.pieceWidth - 2,
                          plan.pieceHeight - 2);
        const QRect marker = QRect(piece.left() + kMarkerOffset, piece.top() + kMarkerOffset,
                                   kMarkerSize, kMarkerSize)
                                 .intersected(piece);
        // A piece too small to hold the marker is judged by its whole self.
        worst = std::min(worst, Contrast(board, marker.isEmpty() ? piece : marker, candidate));
      }
    }
    // Strictly greater, so the earlier candidate keeps a tie.
    if (worst > bestWorst) {
      bestWorst = worst;
      best = candidate;
    }
  }
  // QRgb holds red highest, so the ends swap: 0xFF8000 becomes 0x0080FF.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(qBlue(best)) << 16) |
                                   (static_cast<std::uint32_t>(qGreen(best)) << 8) |
                                   static_cast<std::uint32_t>(qRed(best)));
}
