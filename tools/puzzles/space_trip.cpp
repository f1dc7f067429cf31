// SPDX-License-Identifier: GPL-3.0-or-later
// Sixty pieces of outer space: planets, a rocket, a flying saucer with its
// driver, a comet and a satellite, on clouds of colour that make every patch
// of sky look a little different.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

// Paints the space picture from back to front: an opaque gradient first, then soft colour patches
// and stars, then planets, and last the figures that fly in front. Each later shape covers what
// lies under it, so the order of calls in PaintSpaceTrip sets the depth. Sky and stars follow the
// size passed in, while everything else sits at fixed pixel positions that suit the 1200 by 600
// entry in the scene table. Random details come from dice with fixed seeds, one for each group of
// stars, craters or rocks.
void Nebulae(QPainter& p) {
  struct Cloud {
    QPointF at;
    double r;
    QColor colour;
  };
  // Alpha stays between 90 and 130, so overlapping patches blend and the gradient still shows
  // through. Some reach past the picture on purpose of filling its edges: the one at (1180, 560)
  // with radius 200 is simply cut off by the image.
  const Cloud clouds[] = {
      {{150, 120}, 260, QColor(150, 60, 200, 130)},  {{620, 80}, 240, QColor(40, 140, 200, 120)},
      {{1050, 250}, 300, QColor(220, 60, 140, 120)}, {{330, 500}, 280, QColor(30, 170, 150, 110)},
      {{820, 520}, 260, QColor(230, 120, 40, 110)},  {{560, 320}, 200, QColor(90, 90, 230, 110)},
      {{1180, 560}, 200, QColor(60, 200, 90, 100)},  {{40, 560}, 160, QColor(240, 200, 60, 90)},
      {{1000, 380}, 150, QColor(60, 220, 255, 90)},
  };
  for (const Cloud& c : clouds) Glow(p, c.at, c.r, c.colour);
}

// Dots and twinkles draw from one dice in turn. Changing the number of dots, or the calls made for
// each, therefore moves every twinkle as well.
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
  // Puts the caller's pen and brush back before the twinkles, since the kit draws with the painter
  // as it is handed over.
  p.restore();
  for (int i = 0; i < 28; ++i) {
    Twinkle(p, QPointF(dice.Between(0, size.width()), dice.Between(0, size.height())),
            dice.Between(4, 8), QColor(255, 250, 220));
  }
}

// Goes after the Planet call with the same centre and radius, or the planet would cover the marks.
// No clip is needed: a crater's centre lies within 0.7 r and its radius stays below 0.2 r, so its
// edge stays within 0.9 r. For r = 62 that is 43.4 + 12.4 = 55.8.
void Craters(QPainter& p, QPointF centre, double r, const QColor& colour, int count,
             std::uint64_t seed) {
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

// The glow reaches 1.4 r and comes first, so that the globe covers its middle and leaves a halo.
void Earth(QPainter& p, QPointF at, double r) {
  Glow(p, at, r * 1.4, QColor(120, 200, 255, 120));
  Planet(p, at, r, QColor(110, 190, 255), QColor(20, 60, 160), false);
  QPainterPath globe;
  globe.addEllipse(at, r, r);
  p.save();
  // The upper white cap needs this clip: it reaches 0.92 r + 0.16 r = 1.08 r above the centre,
  // about 78 pixels for r = 72. The restore at the end lifts the clip again, otherwise later
  // shapes would be cut to the globe.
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

// Works around its own origin, tilted 8 degrees anticlockwise. The layers run from driver to face,
// glass, hull and lamps; the hull comes after the head and hides its lower part, so the driver
// seems to sit inside.
void Saucer(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(-8);
  Glow(p, QPointF(0, 40), 60, QColor(180, 255, 160, 120));
  // The driver, then the glass over it.
  p.setPen(QPen(QColor(30, 120, 40), 2));
  p.setBrush(QColor(120, 220, 90));
  // The feelers start inside the head's outline, which is drawn over their lower ends and hides
  // the joints.
  p.drawLine(QPointF(-8, -42), QPointF(-16, -58));
  p.drawLine(QPointF(8, -42), QPointF(16, -58));
  p.drawEllipse(QPointF(-16, -58), 4, 4);
  p.drawEllipse(QPointF(16, -58), 4, 4);
  p.drawEllipse(QPointF(0, -26), 22, 20);
  // Drops the driver's pen and brush before Face is called. The same move and tilt are then set
  // again, and both blocks must keep the same values or the face slips off the head.
  p.restore();
  p.save();
  p.translate(at);
  p.rotate(-8);
  Face(p, QPointF(0, -25), 17, QColor(20, 60, 20));
  p.setPen(QPen(QColor(200, 230, 255), 2));
  p.setBrush(QColor(190, 230, 255, 90));
  // Qt counts these angles in sixteenths of a degree, anticlockwise from the right, so 180 * 16
  // gives the upper half of the circle. The low alpha of the brush keeps the driver visible behind
  // it.
  p.drawChord(QRectF(-38, -62, 76, 76), 0, 180 * 16);
  QLinearGradient metal(QPointF(0, -14), QPointF(0, 20));
  metal.setColorAt(0, QColor(230, 230, 240));
  metal.setColorAt(1, QColor(120, 120, 150));
  p.setPen(QPen(QColor(90, 90, 110), 2));
  p.setBrush(metal);
  p.drawEllipse(QPointF(0, 0), 80, 22);
  const QColor lamps[] = {QColor(255, 80, 80), QColor(255, 220, 60), QColor(80, 220, 255),
                          QColor(255, 120, 230), QColor(120, 255, 120)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(lamps[i]);
    // The lamps land at x = -52, -26, 0, 26 and 52, centred on the hull. The loop bound has to
    // match the length of the colour array.
    p.drawEllipse(QPointF(-52 + i * 26, 4), 6, 6);
  }
  p.restore();
}

void Satellite(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(25);
  p.setPen(QPen(QColor(60, 70, 90), 2));
  // One pass for each wing. The strut is mirrored by the sign, but the rectangle needs its left
  // edge, hence 30 on the right and -90 on the left; both panels then start 30 from the middle.
  for (const double side : {-1.0, 1.0}) {
    p.drawLine(QPointF(side * 18, 0), QPointF(side * 30, 0));
    const QRectF panel(side > 0 ? 30 : -90, -16, 60, 32);
    p.setBrush(QColor(40, 90, 200));
    p.drawRect(panel);
    // Lines at 15, 30 and 45 split the 60 wide panel into four columns, and the middle line below
    // makes eight cells.
    for (int i = 1; i < 4; ++i) {
      p.drawLine(QPointF(panel.left() + i * 15, panel.top()),
                 QPointF(panel.left() + i * 15, panel.bottom()));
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

// All rocks share one dice, so adding or moving an entry in the list changes the shape of those
// after it.
void Asteroids(QPainter& p) {
  Dice dice(7);
  p.save();
  for (const QPointF at : {QPointF(760, 150), QPointF(800, 190), QPointF(720, 200),
                           QPointF(1150, 380), QPointF(300, 330), QPointF(60, 300)}) {
    QPainterPath rock;
    const double r = dice.Between(9, 16);
    for (int i = 0; i < 8; ++i) {
      const double a = i * 3.14159 / 4;
      // The corners go round in steps of 45 degrees and only their distance varies, so the outline
      // is uneven but never crosses itself. With r = 10 they lie between 7.5 and 11.5 from the
      // centre.
      const double d = r * dice.Between(0.75, 1.15);
      const QPointF corner(at.x() + d * std::cos(a), at.y() + d * std::sin(a));
      if (i == 0)
        rock.moveTo(corner);
      else
        rock.lineTo(corner);
    }
    rock.closeSubpath();
    p.setPen(QPen(QColor(90, 70, 50), 1.5));
    p.setBrush(QColor(160, 130, 100));
    p.drawPath(rock);
  }
  p.restore();
}

// Relies on overlap to hide joints: the line starts under the backpack, and the arms and legs run
// a little way under the body, which is drawn after them.
void Astronaut(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(-18);
  const QColor suit(240, 240, 248);
  const QPen seam(QColor(150, 150, 170), 2);
  // The safety line drifts off to the left.
  p.setPen(QPen(QColor(255, 200, 60), 3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath line;
  line.moveTo(-22, 10);
  line.cubicTo(-70, 30, -60, -40, -110, -30);
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  p.setPen(seam);
  p.setBrush(QColor(200, 200, 215));
  p.drawRoundedRect(QRectF(-30, -28, 60, 56), 10, 10);  // backpack
  p.setBrush(suit);
  p.drawRoundedRect(QRectF(-42, 0, 22, 14), 7, 7);  // arms
  p.drawRoundedRect(QRectF(20, -18, 26, 14), 7, 7);
  p.drawRoundedRect(QRectF(-22, 28, 18, 38), 8, 8);  // legs
  p.drawRoundedRect(QRectF(4, 28, 18, 38), 8, 8);
  p.drawRoundedRect(QRectF(-24, -14, 48, 52), 14, 14);  // body
  p.setBrush(QColor(230, 60, 60));
  p.drawRoundedRect(QRectF(-10, 2, 20, 14), 3, 3);
  p.setBrush(suit);
  p.drawEllipse(QPointF(0, -36), 28, 28);  // helmet
  p.setBrush(QColor(60, 90, 170));
  p.drawEllipse(QPointF(0, -36), 20, 17);
  p.restore();
  // Sets the same move and tilt afresh, so Face gets the caller's pen and brush. Its centre
  // matches the helmet's, and radius 15 fits the 20 by 17 visor.
  p.save();
  p.translate(at);
  p.rotate(-18);
  Face(p, QPointF(0, -36), 15, QColor(255, 255, 255), QColor(255, 150, 180, 160));
  p.restore();
}

void SmilingStar(QPainter& p, QPointF at, double r, const QColor& colour) {
  // Takes only the red, green and blue of the colour and sets its own alpha, so the halo stays
  // faint even for an opaque star.
  Glow(p, at, r * 2, QColor(colour.red(), colour.green(), colour.blue(), 110));
  Star(p, at, r, colour, 5, 0.15, 0.5);
  Face(p, QPointF(at.x(), at.y() + r * 0.05), r * 0.45, QColor(120, 60, 20));
}

void Constellation(QPainter& p) {
  const QPointF stars[] = {{255, 30}, {300, 55}, {345, 40}, {390, 70},
                           {440, 50}, {455, 95}, {400, 110}};
  p.save();
  p.setPen(QPen(QColor(180, 200, 255, 160), 1.5, Qt::DashLine));
  // Six lines join the seven stars in order. The extra line from star 3 to star 6 closes the last
  // four into a bowl, leaving the first three as its handle.
  for (int i = 0; i + 1 < 7; ++i) p.drawLine(stars[i], stars[i + 1]);
  p.drawLine(stars[3], stars[6]);
  p.restore();
  for (const QPointF at : stars) Twinkle(p, at, 6, QColor(255, 255, 230));
}

}  // namespace

void PaintSpaceTrip(QPainter& p, QSize size) {
  FillVertical(p, QRectF(QPointF(0, 0), size), QColor(8, 10, 45), QColor(35, 12, 70));
  Nebulae(p);
  Stars(p, size);

  Planet(p, QPointF(210, 170), 78, QColor(255, 210, 120), QColor(200, 100, 40), true);
  Earth(p, QPointF(1000, 115), 72);
  Planet(p, QPointF(650, 470), 62, QColor(255, 130, 100), QColor(150, 40, 40), false);
  // Repeats the centre and radius of the planet just above; change both calls together.
  Craters(p, QPointF(650, 470), 62, QColor(170, 60, 50, 160), 7, 3);
  Planet(p, QPointF(1105, 480), 44, QColor(230, 230, 235), QColor(120, 120, 140), false);
  Craters(p, QPointF(1105, 480), 44, QColor(150, 150, 165), 6, 9);
  Planet(p, QPointF(1140, 300), 22, QColor(220, 160, 255), QColor(110, 50, 170), true,
         QColor(180, 240, 255));
  Planet(p, QPointF(70, 355), 20, QColor(150, 255, 200), QColor(30, 140, 100), false);
  Planet(p, QPointF(60, 560), 16, QColor(255, 240, 150), QColor(200, 140, 40), true,
         QColor(255, 160, 200));
  Planet(p, QPointF(665, 165), 15, QColor(160, 220, 255), QColor(40, 90, 200), false);
  Planet(p, QPointF(1030, 330), 26, QColor(210, 170, 255), QColor(90, 50, 160), false);
  Craters(p, QPointF(1030, 330), 26, QColor(120, 80, 180), 4, 12);
  Planet(p, QPointF(790, 55), 14, QColor(200, 255, 170), QColor(60, 150, 60), true,
         QColor(255, 255, 255));
  Comet(p, QPointF(150, 355), 90, QColor(255, 200, 230));
  Constellation(p);
  SmilingStar(p, QPointF(415, 150), 26, QColor(255, 220, 60));
  SmilingStar(p, QPointF(535, 560), 20, QColor(255, 170, 210));
  SmilingStar(p, QPointF(1170, 40), 18, QColor(180, 255, 160));
  Astronaut(p, QPointF(850, 490));
  Comet(p, QPointF(520, 95), 190, QColor(170, 230, 255));
  Asteroids(p);
  Saucer(p, QPointF(830, 300));
  Satellite(p, QPointF(190, 500));

  p.save();
  // The rocket turns clockwise about this point, not about its base. The base at (0, 120) ends up
  // near (374, 436) in the picture.
  p.translate(430, 330);
  p.rotate(28);
  Rocket(p, QPointF(0, 120), 250, QColor(235, 235, 245), QColor(230, 50, 60));
  p.restore();
}
