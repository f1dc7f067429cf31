// Sixty pieces of outer space: planets, a rocket, a flying saucer with its
// driver, a comet and a satellite, on clouds of colour that make every patch
// of sky look a little different.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

void Nebulae(QPainter& p) {
  struct Cloud { QPointF at; double r; QColor colour; };
  const Cloud clouds[] = {
      {{150, 120}, 260, QColor(150, 60, 200, 110)}, {{620, 80}, 240, QColor(40, 140, 200, 100)},
      {{1050, 250}, 300, QColor(220, 60, 140, 100)}, {{330, 500}, 280, QColor(30, 170, 150, 90)},
      {{820, 520}, 260, QColor(230, 120, 40, 80)},   {{560, 320}, 200, QColor(90, 90, 230, 90)},
      {{1180, 560}, 200, QColor(60, 200, 90, 80)},
  };
  for (const Cloud& c : clouds) Glow(p, c.at, c.r, c.colour);
}

void Stars(QPainter& p, QSize size) {
  Dice dice(60);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 420; ++i) {
    const QPointF at(dice.Between(0, size.width()), dice.Between(0, size.height()));
    const QColor colours[] = {QColor(255, 255, 255), QColor(255, 240, 180), QColor(180, 210, 255),
                              QColor(255, 190, 220)};
    p.setBrush(colours[dice.Below(4)]);
    const double r = dice.Between(0.6, 2.0);
    p.drawEllipse(at, r, r);
  }
  p.restore();
  for (int i = 0; i < 28; ++i) {
    Twinkle(p, QPointF(dice.Between(0, size.width()), dice.Between(0, size.height())), dice.Between(4, 8),
            QColor(255, 250, 220));
  }
}

void Craters(QPainter& p, QPointF centre, double r, const QColor& colour, int count, std::uint64_t seed) {
  Dice dice(seed);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    const double a = dice.Between(0, 6.283);
    const double d = dice.Between(0, r * 0.7);
    const double cr = dice.Between(r * 0.08, r * 0.2);
    p.drawEllipse(QPointF(centre.x() + d * std::cos(a), centre.y() + d * std::sin(a)), cr, cr);
  }
  p.restore();
}

void Earth(QPainter& p, QPointF at, double r) {
  Glow(p, at, r * 1.4, QColor(120, 200, 255, 120));
  Planet(p, at, r, QColor(110, 190, 255), QColor(20, 60, 160), false);
  QPainterPath globe;
  globe.addEllipse(at, r, r);
  p.save();
  p.setClipPath(globe);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 180, 80));
  p.drawEllipse(QPointF(at.x() - r * 0.35, at.y() - r * 0.2), r * 0.42, r * 0.3);
  p.drawEllipse(QPointF(at.x() - r * 0.15, at.y() + r * 0.15), r * 0.2, r * 0.35);
  p.drawEllipse(QPointF(at.x() + r * 0.45, at.y() + r * 0.05), r * 0.3, r * 0.45);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawEllipse(QPointF(at.x(), at.y() - r * 0.92), r * 0.5, r * 0.16);
  p.drawEllipse(QPointF(at.x() + r * 0.1, at.y() - r * 0.55), r * 0.35, r * 0.07);
  p.restore();
}

void Saucer(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(-8);
  Glow(p, QPointF(0, 40), 60, QColor(180, 255, 160, 120));
  // The driver, then the glass over it.
  p.setPen(QPen(QColor(30, 120, 40), 2));
  p.setBrush(QColor(120, 220, 90));
  p.drawLine(QPointF(-8, -42), QPointF(-16, -58));
  p.drawLine(QPointF(8, -42), QPointF(16, -58));
  p.drawEllipse(QPointF(-16, -58), 4, 4);
  p.drawEllipse(QPointF(16, -58), 4, 4);
  p.drawEllipse(QPointF(0, -26), 22, 20);
  p.restore();
  p.save();
  p.translate(at);
  p.rotate(-8);
  Face(p, QPointF(0, -25), 17, QColor(20, 60, 20));
  p.setPen(QPen(QColor(200, 230, 255), 2));
  p.setBrush(QColor(190, 230, 255, 90));
  p.drawChord(QRectF(-38, -62, 76, 76), 0, 180 * 16);
  QLinearGradient metal(QPointF(0, -14), QPointF(0, 20));
  metal.setColorAt(0, QColor(230, 230, 240));
  metal.setColorAt(1, QColor(120, 120, 150));
  p.setPen(QPen(QColor(90, 90, 110), 2));
  p.setBrush(metal);
  p.drawEllipse(QPointF(0, 0), 80, 22);
  const QColor lamps[] = {QColor(255, 80, 80), QColor(255, 220, 60), QColor(80, 220, 255), QColor(255, 120, 230),
                          QColor(120, 255, 120)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(lamps[i]);
    p.drawEllipse(QPointF(-52 + i * 26, 4), 6, 6);
  }
  p.restore();
}

void Satellite(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(25);
  p.setPen(QPen(QColor(60, 70, 90), 2));
  for (const double side : {-1.0, 1.0}) {
    p.drawLine(QPointF(side * 18, 0), QPointF(side * 30, 0));
    const QRectF panel(side > 0 ? 30 : -90, -16, 60, 32);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(panel);
    for (int i = 1; i < 4; ++i) {
      p.drawLine(QPointF(panel.left() + i * 15, panel.top()), QPointF(panel.left() + i * 15, panel.bottom()));
    }
    p.drawLine(QPointF(panel.left(), 0), QPointF(panel.right(), 0));
  }
  p.setBrush(QColor(230, 190, 60));
  p.drawRect(QRectF(-18, -22, 36, 44));
  p.setBrush(QColor(220, 220, 230));
  p.drawEllipse(QPointF(0, -30), 10, 6);
  p.drawLine(QPointF(0, -30), QPointF(0, -44));
  p.setBrush(QColor(255, 60, 60));
  p.drawEllipse(QPointF(0, -46), 3, 3);
  p.restore();
}

void Asteroids(QPainter& p) {
  Dice dice(7);
  p.save();
  for (const QPointF at : {QPointF(760, 150), QPointF(800, 190), QPointF(720, 200), QPointF(1150, 380),
                           QPointF(300, 330), QPointF(60, 300)}) {
    QPainterPath rock;
    const double r = dice.Between(9, 16);
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159 / 4;
      const double d = r * dice.Between(0.75, 1.15);
      const QPointF corner(at.x() + d * std::cos(a), at.y() + d * std::sin(a));
      if (i == 0) rock.moveTo(corner); else rock.lineTo(corner);
    }
    rock.closeSubpath();
    p.setPen(QPen(QColor(90, 70, 50), 1.5));
    p.setBrush(QColor(160, 130, 100));
    p.drawPath(rock);
  }
  p.restore();
}

}  // namespace

void PaintSpaceTrip(QPainter& p, QSize size) {
  FillVertical(p, QRectF(QPointF(0, 0), size), QColor(8, 10, 45), QColor(35, 12, 70));
  Nebulae(p);
  Stars(p, size);

  Planet(p, QPointF(210, 170), 78, QColor(255, 210, 120), QColor(200, 100, 40), true);
  Earth(p, QPointF(1000, 115), 72);
  Planet(p, QPointF(650, 470), 62, QColor(255, 130, 100), QColor(150, 40, 40), false);
  Craters(p, QPointF(650, 470), 62, QColor(170, 60, 50, 160), 7, 3);
  Planet(p, QPointF(1105, 480), 44, QColor(230, 230, 235), QColor(120, 120, 140), false);
  Craters(p, QPointF(1105, 480), 44, QColor(150, 150, 165), 6, 9);
  Planet(p, QPointF(1140, 300), 22, QColor(220, 160, 255), QColor(110, 50, 170), true, QColor(180, 240, 255));
  Planet(p, QPointF(90, 420), 18, QColor(150, 255, 200), QColor(30, 140, 100), false);
  Comet(p, QPointF(520, 95), 190, QColor(170, 230, 255));
  Asteroids(p);
  Saucer(p, QPointF(830, 300));
  Satellite(p, QPointF(190, 500));

  p.save();
  p.translate(430, 330);
  p.rotate(28);
  Rocket(p, QPointF(0, 120), 250, QColor(235, 235, 245), QColor(230, 50, 60));
  p.restore();
}
