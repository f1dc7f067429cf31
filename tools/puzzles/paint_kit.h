// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <cstdint>

// The shapes the shipped pictures are made of. Every function draws with the
// painter as it is handed over and leaves its state as it found it.

// A dice with a fixed seed: the same pictures on every machine and every
// build (the standard library's distributions may differ between vendors, so
// the numbers are made here).
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Between(double low, double high);  // low <= x < high
  int Below(int n);                         // 0 .. n - 1

 private:
  std::uint64_t state_;
};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Hue(double degrees, double saturation = 0.8, double value = 1.0);

void FillVertical(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom);
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);

void Star(QPainter& p, QPointF centre, double radius, const QColor& fill, int points = 5,
          double rotation = 0, double innerRatio = 0.45);
void Twinkle(QPainter& p, QPointF centre, double radius, const QColor& colour);
void Snowflake(QPainter& p, QPointF centre, double radius, const QColor& colour);

// A friendly face in a circle of the given radius; the colours are for the
// eyes and mouth and the cheeks.
void Face(QPainter& p, QPointF centre, double radius, const QColor& ink = QColor(60, 40, 30),
          const QColor& cheeks = QColor(255, 120, 140, 160));
void Sun(QPainter& p, QPointF centre, double radius);
void Cloud(QPainter& p, QPointF centre, double width, const QColor& colour = Qt::white);
void Rainbow(QPainter& p, QPointF centre, double outerRadius, double bandWidth);

void Tree(QPainter& p, QPointF groundCentre, double height, const QColor& leaves);
void Flower(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& middle);
void House(QPainter& p, const QRectF& walls, const QColor& wall, const QColor& roof,
           const QColor& door, bool snowOnRoof = false, bool lit = false);
void Present(QPainter& p, const QRectF& box, const QColor& paper, const QColor& ribbon);
void Balloon(QPainter& p, QPointF centre, double radius, const QColor& colour, double stringLength);

void Fish(QPainter& p, QPointF centre, double length, const QColor& body, const QColor& stripes,
          bool facingLeft);
void Bubble(QPainter& p, QPointF centre, double radius);
void Seaweed(QPainter& p, QPointF root, double height, const QColor& colour, double sway);
void Starfish(QPainter& p, QPointF centre, double radius, const QColor& colour, double rotation);
void Shell(QPainter& p, QPointF centre, double radius, const QColor& colour);

void Planet(QPainter& p, QPointF centre, double radius, const QColor& light, const QColor& dark,
            bool ring, const QColor& ringColour = QColor(240, 220, 160));
void Rocket(QPainter& p, QPointF base, double height, const QColor& body, const QColor& fins);
void Comet(QPainter& p, QPointF head, double length, const QColor& colour);
