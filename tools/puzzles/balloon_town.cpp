// SPDX-License-Identifier: GPL-3.0-or-later
// The biggest puzzle, 120 small pieces: a balloon festival over a colourful
// little town. Every patch of sky holds a balloon of its own colour, and the
// light changes from morning pink at the left to evening gold at the right,
// so that no two pieces look alike.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

// Paints the scene back to front with one QPainter, so the call order in PaintBalloonTown decides
// what covers what: sky, sun, clouds, balloons, hills, houses, street, traffic. Sky, hills and
// street reach to the edges of the given size, while the other positions are fixed for 1200 by
// 600, which is 15 columns and 8 rows of 80 by 75. Balloons walks the upper six rows of that grid
// and asks Taken which cells to leave free. Those cells and the coordinates in PaintBalloonTown
// must change together.
constexpr int kPieceWidth = 80;
constexpr int kPieceHeight = 75;

void Sky(QPainter& p, QSize size) {
  FillVertical(p, QRectF(QPointF(0, 0), size), QColor(110, 185, 255), QColor(255, 225, 205));
  // The second coat is translucent, alpha 40 to 100, so the vertical sky still shows through the
  // tint from left to right.
  QLinearGradient light(QPointF(0, 0), QPointF(size.width(), 0));
  light.setColorAt(0, QColor(255, 120, 200, 90));
  light.setColorAt(0.5, QColor(120, 255, 220, 40));
  light.setColorAt(1, QColor(255, 200, 60, 100));
  p.fillRect(QRectF(QPointF(0, 0), size), light);
}

void HotAirBalloon(QPainter& p, QPointF at, double r) {
  p.save();
  p.setPen(QPen(QColor(110, 70, 40), 2));
  p.drawLine(QPointF(at.x() - r * 0.55, at.y() + r * 0.85),
             QPointF(at.x() - r * 0.22, at.y() + r * 1.45));
  p.drawLine(QPointF(at.x() + r * 0.55, at.y() + r * 0.85),
             QPointF(at.x() + r * 0.22, at.y() + r * 1.45));
  p.setBrush(QColor(170, 110, 60));
  p.drawRoundedRect(QRectF(at.x() - r * 0.25, at.y() + r * 1.42, r * 0.5, r * 0.32), 4, 4);
  QPainterPath envelope;
  envelope.moveTo(at.x(), at.y() + r * 1.05);
  envelope.cubicTo(at.x() - r * 1.5, at.y() + r * 0.2, at.x() - r * 1.1, at.y() - r * 1.2, at.x(),
                   at.y() - r * 1.1);
  envelope.cubicTo(at.x() + r * 1.1, at.y() - r * 1.2, at.x() + r * 1.5, at.y() + r * 0.2, at.x(),
                   at.y() + r * 1.05);
  // The envelope reaches about 0.98 r to each side and the stripes 1.3 r, so the clip gives them
  // their round edge. With r 58 a stripe is about 25 wide; the extra 1 makes neighbours overlap
  // and hides the seam.
  p.setClipPath(envelope);
  const QColor stripes[] = {QColor(240, 50, 60),   QColor(255, 200, 40), QColor(60, 170, 240),
                            QColor(255, 255, 255), QColor(120, 200, 80), QColor(200, 80, 220)};
  const double stripe = r * 2.6 / 6;
  for (int i = 0; i < 6; ++i) {
    p.fillRect(QRectF(at.x() - r * 1.3 + i * stripe, at.y() - r * 1.3, stripe + 1, r * 2.5),
               stripes[i]);
  }
  // With the clip still on, the outer half of the outline would be cut away.
  p.setClipping(false);
  p.setPen(QPen(QColor(120, 60, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(envelope);
  p.restore();
  Face(p, at, r * 0.55, QColor(60, 30, 30));
}

struct Spot {
  int row;
  int col;
};

// Rows and columns count from 1. The left balloon at (320, 95) with r 58 reaches from about y 31
// to its basket's foot at 196, inside rows 1 to 3 (0 to 225) and columns 4 and 5 (240 to 400).
bool Taken(const Spot& spot) {
  // Cells covered by the sun and the big balloons get no small balloon.
  const bool sun = spot.row <= 2 && spot.col >= 14;
  const bool bigLeft = spot.row >= 1 && spot.row <= 3 && (spot.col == 4 || spot.col == 5);
  const bool bigRight = spot.row >= 2 && spot.row <= 4 && (spot.col == 10 || spot.col == 11);
  return sun || bigLeft || bigRight;
}

void Balloons(QPainter& p) {
  Dice dice(120);
  for (int row = 1; row <= 6; ++row) {
    for (int col = 1; col <= 15; ++col) {
      const Spot spot{row, col};
      // Skipped cells draw no numbers, so a change in Taken also alters the balloons that come
      // after it.
      if (Taken(spot)) continue;
      const double left = (col - 1) * kPieceWidth;
      const double top = (row - 1) * kPieceHeight;
      const double r = dice.Between(13, 20);
      // x lies 24 to 56 into the cell, so even a radius of 20 stays between 4 and 76. The string
      // may hang into the cell below.
      const QPointF at(left + dice.Between(24, kPieceWidth - 24),
                       top + dice.Between(22, kPieceHeight - 36));
      // Fifteen steps of 24 degrees make one full turn per row and 67 shifts the next row, so no
      // two cells share a hue. Row 6, column 15 gives 762, which Hue wraps to 42.
      const double hue = col * 24.0 + row * 67.0;
      Balloon(p, at, r, Hue(hue, 0.75, 1.0), 34);
      // A second, smaller balloon in some cells, so neighbours differ in shape too.
      if ((row * 7 + col * 3) % 4 == 0) {
        // It moves 22 towards the roomier side: from 50 to 28, from 30 to 52.
        Balloon(p, QPointF(at.x() + (at.x() - left > 40 ? -22 : 22), at.y() + 18), r * 0.6,
                Hue(hue + 150, 0.7, 1.0), 20);
      }
    }
  }
}

void Hills(QPainter& p, QSize size) {
  QPainterPath hills;
  hills.moveTo(0, 455);
  hills.cubicTo(200, 420, 380, 470, 600, 440);
  hills.cubicTo(820, 415, 1000, 460, size.width(), 432);
  hills.lineTo(size.width(), size.height());
  hills.lineTo(0, size.height());
  hills.closeSubpath();
  QLinearGradient grass(QPointF(0, 420), QPointF(0, 520));
  grass.setColorAt(0, QColor(140, 210, 100));
  grass.setColorAt(1, QColor(80, 170, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(grass);
  p.drawPath(hills);
}

// The walls stand on this height and the green strip starts here. Trees stand 4 lower, and Street,
// painted later, covers their feet.
constexpr double kStreet = 566;

void Town(QPainter& p) {
  Dice dice(15);
  double x = 6;
  int n = 0;
  // Each plot advances x by 74 to 120, and the last one may run past the right edge. Plots 3, 7,
  // 11 and so on become trees.
  while (x < 1180) {
    const double width = dice.Between(64, 98);
    const double height = dice.Between(80, 125);
    const double hue = n * 47.0;
    const QRectF walls(x, kStreet - height, width, height);
    if (n % 4 == 3) {
      Tree(p, QPointF(x + width / 2, kStreet + 4), height * 1.1, Hue(85 + n * 5, 0.65, 0.75));
    } else {
      House(p, walls, Hue(hue, 0.45, 1.0), Hue(hue + 180, 0.7, 0.8), Hue(hue + 90, 0.6, 0.7));
    }
    x += width + dice.Between(10, 22);
    ++n;
  }
}

// A strip of flowers and a street along the bottom, with cars and a bus.
void Street(QPainter& p, QSize size) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 175, 70));
  p.drawRect(QRectF(0, kStreet, size.width(), size.height() - kStreet));
  p.setBrush(QColor(125, 125, 135));
  p.drawRect(QRectF(0, 580, size.width(), 20));
  p.setBrush(QColor(255, 250, 220));
  for (double x = 8; x < size.width(); x += 26) p.drawRect(QRectF(x, 589, 12, 3));
  p.restore();
  for (int i = 0; i < 60; ++i) {
    Flower(p, QPointF(6 + i * 20, 571), 3.8, Hue(i * 37.0, 0.75, 1.0), QColor(255, 240, 120));
  }
}

// `at` lies midway between the wheel centres, on the lower edge of the body. A car of length 46
// has a body 13.8 high, a bus of length 70 one of 29.4.
void Vehicle(QPainter& p, QPointF at, double length, const QColor& colour, bool bus) {
  p.save();
  p.setPen(QPen(colour.darker(150), 1.5));
  p.setBrush(colour);
  const double h = bus ? length * 0.42 : length * 0.3;
  p.drawRoundedRect(QRectF(at.x() - length / 2, at.y() - h, length, h), 5, 5);
  if (!bus)
    p.drawRoundedRect(QRectF(at.x() - length * 0.28, at.y() - h * 1.7, length * 0.56, h * 0.9), 6,
                      6);
  p.setBrush(QColor(190, 230, 255));
  const int windows = bus ? 4 : 2;
  const double top = bus ? at.y() - h * 0.85 : at.y() - h * 1.55;
  const double span = bus ? length * 0.85 : length * 0.48;
  for (int i = 0; i < windows; ++i) {
    // The gap of 3 is taken off each window: a bus of 70 has a span of 59.5, so four windows of
    // about 11.9.
    const double w = span / windows - 3;
    p.drawRect(QRectF(at.x() - span / 2 + i * (w + 3), top, w, h * 0.45));
  }
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(at.x() - length * 0.3, at.y()), h * 0.3, h * 0.3);
  p.drawEllipse(QPointF(at.x() + length * 0.3, at.y()), h * 0.3, h * 0.3);
  p.restore();
}

}  // namespace

void PaintBalloonTown(QPainter& p, QSize size) {
  Sky(p, size);
  Sun(p, QPointF(1120, 75), 42);
  Cloud(p, QPointF(140, 330), 120);
  Cloud(p, QPointF(700, 320), 140);
  Cloud(p, QPointF(1040, 210), 110, QColor(255, 245, 250));
  Balloons(p);
  HotAirBalloon(p, QPointF(320, 95), 58);
  HotAirBalloon(p, QPointF(800, 190), 52);
  Hills(p, size);
  Town(p);
  Street(p, size);
  const struct {
    double x;
    QColor colour;
    bool bus;
  } traffic[] = {{70, QColor(60, 190, 90), false},   {270, QColor(240, 60, 60), false},
                 {520, QColor(255, 200, 30), true},  {760, QColor(60, 120, 240), false},
                 {980, QColor(190, 80, 220), false}, {1150, QColor(255, 140, 40), false}};
  for (const auto& v : traffic) Vehicle(p, QPointF(v.x, 593), v.bus ? 70 : 46, v.colour, v.bus);
}
