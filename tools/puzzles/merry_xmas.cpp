// SPDX-License-Identifier: GPL-3.0-or-later
// The default puzzle: a snowy Christmas night with a tree, a snowman, a warm
// little house, presents and Rudolph pulling the sleigh past the moon.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

// Paints back to front on one QPainter: night sky and stars, moon, reindeer and sleigh, snowy
// ground, then house, tree, snowman and presents, with snowflakes last over everything. The
// helpers take an anchor point or just an x and otherwise use fixed pixel heights, so the scene
// fits a canvas about 600 high and does not scale with it. PaintMerryXmas draws stars and flakes
// from one Dice, so a change in the number of draws for the stars also moves the flakes. Snow
// leaves its pen and brush set on the painter; the other helpers here restore what they change.
void Moon(QPainter& p, QPointF at, double r) {
  Glow(p, at, r * 2.4, QColor(255, 250, 200, 90));
  QPainterPath disc;
  disc.addEllipse(at, r, r);
  QPainterPath bite;
  // The bite is cut out of the disc, not painted over it, so glow and stars show through the gap.
  // With r 52 it has radius 44.2 and sits 28.6 right and 15.6 up, which leaves a crescent about 40
  // thick at its widest.
  bite.addEllipse(QPointF(at.x() + r * 0.55, at.y() - r * 0.3), r * 0.85, r * 0.85);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 160));
  p.drawPath(disc.subtracted(bite));
  p.restore();
}

// The curve's x positions follow the width, its heights are fixed between 412 and 460. The two
// pieces meet at 0.7 w.
void Snow(QPainter& p, QSize size) {
  const double w = size.width();
  QPainterPath ground;
  ground.moveTo(0, 445);
  ground.cubicTo(w * 0.2, 415, w * 0.45, 460, w * 0.7, 430);
  ground.cubicTo(w * 0.85, 412, w * 0.95, 425, w, 420);
  ground.lineTo(w, size.height());
  ground.lineTo(0, size.height());
  ground.closeSubpath();
  QLinearGradient shade(QPointF(0, 415), QPointF(0, size.height()));
  shade.setColorAt(0, QColor(250, 252, 255));
  shade.setColorAt(1, QColor(200, 220, 250));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(ground);
}

void ChristmasTree(QPainter& p, double x) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 70, 35));
  p.drawRect(QRectF(x - 22, 480, 44, 50));
  struct Tier {
    double top, bottom, halfWidth;
  };
  // The tiers overlap (the second starts at 150, the first ends at 220) and are painted from the
  // top down, so each lower one covers the edge above it. The last ends at 490 and hides the
  // trunk's top at 480.
  const Tier tiers[] = {{70, 220, 95}, {150, 340, 140}, {250, 490, 185}};
  for (const Tier& t : tiers) {
    QPainterPath tier;
    tier.moveTo(x, t.top);
    tier.lineTo(x + t.halfWidth, t.bottom);
    // The control point 22 below the edge makes it sag by half that, 11, in the middle.
    tier.quadTo(x, t.bottom + 22, x - t.halfWidth, t.bottom);
    tier.closeSubpath();
    QLinearGradient needles(QPointF(x - t.halfWidth, 0), QPointF(x + t.halfWidth, 0));
    needles.setColorAt(0, QColor(40, 150, 70));
    needles.setColorAt(1, QColor(15, 95, 45));
    p.setBrush(needles);
    p.drawPath(tier);
  }
  // Garlands of little lights, one loop per tier.
  const QColor lights[] = {QColor(255, 240, 120), QColor(255, 120, 160), QColor(140, 220, 255)};
  for (int loop = 0; loop < 3; ++loop) {
    const Tier& t = tiers[loop];
    for (int i = 0; i <= 12; ++i) {
      const double u = i / 12.0;
      const double ly = t.top + (t.bottom - t.top) * (0.45 + 0.35 * u);
      // This is half the tier's width at height ly. In the top tier the first light has ly 137.5
      // and half 42.75 and the last has 190 and 76; using 0.9 of it keeps the garland inside the
      // slopes. The sine lets the string hang up to 14 lower in the middle.
      const double half = t.halfWidth * (ly - t.top) / (t.bottom - t.top);
      const QPointF at(x - half * 0.9 + 1.8 * half * u, ly + 14 * std::sin(u * 3.14159));
      Glow(p, at, 8, QColor(255, 250, 200, 150));
      // Adding the loop number starts each garland with a different colour. The brush is set after
      // Glow, which restores the painter's earlier one.
      p.setBrush(lights[(i + loop) % 3]);
      p.drawEllipse(at, 4, 4);
    }
  }
  const QColor baubles[] = {QColor(230, 30, 50),  QColor(255, 200, 40),  QColor(60, 120, 255),
                            QColor(200, 60, 220), QColor(240, 240, 250), QColor(255, 120, 30)};
  const QPointF places[] = {{x - 30, 150},  {x + 45, 190},  {x - 70, 265}, {x + 15, 250},
                            {x + 95, 300},  {x - 105, 320}, {x - 30, 330}, {x + 60, 360},
                            {x - 140, 440}, {x - 60, 420},  {x + 25, 450}, {x + 120, 430},
                            {x + 150, 475}, {x - 165, 480}};
  int i = 0;
  for (const QPointF at : places) {
    // Fourteen places share six colours, so the seventh bauble has the colour of the first.
    const QColor c = baubles[i++ % 6];
    QRadialGradient shine(QPointF(at.x() - 4, at.y() - 4), 16);
    shine.setColorAt(0, c.lighter(170));
    shine.setColorAt(1, c.darker(120));
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(shine);
    p.drawEllipse(at, 12, 12);
    p.setBrush(QColor(230, 200, 90));
    // The cap spans 16 to 11 above the centre and so straddles the top of the ball, whose radius
    // is 12.
    p.drawRect(QRectF(at.x() - 4, at.y() - 16, 8, 5));
  }
  p.restore();
  Glow(p, QPointF(x, 52), 70, QColor(255, 240, 150, 150));
  // The star's lower points reach to about y 87 and cover the tree's tip at 70.
  Star(p, QPointF(x, 55), 40, QColor(255, 215, 40));
}

void Snowman(QPainter& p, double x) {
  p.save();
  p.setPen(QPen(QColor(110, 70, 40), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x - 45, 395), QPointF(x - 105, 350));
  p.drawLine(QPointF(x - 92, 360), QPointF(x - 110, 368));
  p.drawLine(QPointF(x + 45, 395), QPointF(x + 100, 345));
  p.drawLine(QPointF(x + 88, 356), QPointF(x + 96, 332));
  // Each pair is a centre height and a radius, from the bottom ball up, so that each ball overlaps
  // the one below: the middle one ends at 456, the bottom one starts at 433. The arms are painted
  // earlier and vanish behind the body.
  for (const auto& [cy, r] :
       {std::pair{505.0, 72.0}, std::pair{402.0, 54.0}, std::pair{318.0, 40.0}}) {
    QRadialGradient snow(QPointF(x - r * 0.35, cy - r * 0.4), r * 1.5);
    snow.setColorAt(0, Qt::white);
    snow.setColorAt(1, QColor(195, 210, 240));
    p.setPen(QPen(QColor(170, 185, 220), 2));
    p.setBrush(snow);
    p.drawEllipse(QPointF(x, cy), r, r);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 50));
  for (const double by : {385.0, 410.0, 435.0, 480.0, 510.0}) p.drawEllipse(QPointF(x, by), 5, 5);
  // Scarf, hat and nose.
  p.setBrush(QColor(220, 40, 50));
  // The scarf covers 346 to 362, where head and middle ball overlap (348 to 358).
  p.drawRoundedRect(QRectF(x - 42, 346, 84, 16), 8, 8);
  p.drawRoundedRect(QRectF(x + 12, 352, 18, 48), 6, 6);
  p.setBrush(QColor(30, 30, 40));
  p.drawRect(QRectF(x - 44, 282, 88, 10));
  p.drawRect(QRectF(x - 28, 232, 56, 52));
  p.setBrush(QColor(40, 160, 70));
  p.drawRect(QRectF(x - 28, 270, 56, 10));
  QPainterPath nose;
  nose.moveTo(x - 3, 318);
  nose.lineTo(x + 36, 326);
  nose.lineTo(x - 3, 330);
  nose.closeSubpath();
  p.setBrush(QColor(255, 130, 30));
  p.drawPath(nose);
  p.setBrush(QColor(30, 30, 40));
  p.drawEllipse(QPointF(x - 14, 306), 5, 6);
  p.drawEllipse(QPointF(x + 12, 306), 5, 6);
  // The five dots form a smile: y grows downwards, so the middle one at 338 is lowest and the
  // outer ones sit at 334.
  for (int i = -2; i <= 2; ++i)
    p.drawEllipse(QPointF(x + i * 7, 338 + std::abs(i) * -2.0), 2.6, 2.6);
  p.restore();
}

// The origin moves to the middle of the body, so all parts use small local coordinates. The animal
// faces left, with its head at x -38, and must stand to the left of the sleigh to pull it.
void Reindeer(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.setPen(QPen(QColor(100, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
  // Legs in a leap.
  p.drawLine(QPointF(-22, 8), QPointF(-38, 26));
  p.drawLine(QPointF(-12, 10), QPointF(-20, 30));
  p.drawLine(QPointF(18, 8), QPointF(34, 24));
  p.drawLine(QPointF(24, 6), QPointF(44, 16));
  p.setPen(QPen(QColor(90, 55, 25), 2));
  p.setBrush(QColor(170, 110, 60));
  p.drawEllipse(QPointF(0, 0), 32, 15);
  p.drawEllipse(QPointF(-38, -20), 14, 12);
  p.setPen(QPen(QColor(120, 80, 40), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-36, -30), QPointF(-30, -50));
  p.drawLine(QPointF(-32, -42), QPointF(-22, -48));
  p.drawLine(QPointF(-44, -30), QPointF(-54, -48));
  p.drawLine(QPointF(-50, -42), QPointF(-60, -44));
  p.setPen(Qt::NoPen);
  // Glow works under the moved origin too. It comes before the nose, so the red stays solid in the
  // middle.
  Glow(p, QPointF(-51, -18), 14, QColor(255, 60, 60, 160));
  p.setBrush(QColor(240, 30, 30));
  p.drawEllipse(QPointF(-51, -18), 6, 6);
  p.setBrush(QColor(30, 20, 20));
  p.drawEllipse(QPointF(-38, -24), 2.5, 3);
  p.restore();
}

void Sleigh(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.setPen(QPen(QColor(230, 190, 60), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath runner;
  runner.moveTo(-55, 30);
  runner.lineTo(40, 30);
  runner.quadTo(58, 30, 56, 14);
  p.drawPath(runner);
  p.drawLine(QPointF(-30, 20), QPointF(-30, 30));
  p.drawLine(QPointF(20, 20), QPointF(20, 30));
  // Santa behind the sleigh's side.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 40));
  p.drawEllipse(QPointF(5, -12), 20, 20);
  p.setBrush(QColor(255, 210, 180));
  p.drawEllipse(QPointF(3, -38), 12, 12);
  p.setBrush(QColor(40, 30, 30));
  p.drawEllipse(QPointF(-1, -41), 1.8, 2.2);
  p.drawEllipse(QPointF(7, -41), 1.8, 2.2);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(3, -30), 11, 8);
  p.setBrush(QColor(220, 30, 40));
  QPainterPath hat;
  hat.moveTo(-10, -44);
  hat.quadTo(4, -70, 22, -56);
  hat.lineTo(14, -44);
  hat.closeSubpath();
  p.drawPath(hat);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(23, -56), 5, 5);
  p.drawRoundedRect(QRectF(-12, -48, 28, 7), 3, 3);
  // The side of the sleigh is painted after Santa and hides him below y -8; his round coat reaches
  // down to 8.
  QPainterPath body;
  body.moveTo(-58, -8);
  body.lineTo(38, -8);
  body.quadTo(50, 20, 30, 22);
  body.lineTo(-45, 22);
  body.quadTo(-62, 10, -58, -8);
  body.closeSubpath();
  p.setPen(QPen(QColor(140, 20, 30), 2));
  p.setBrush(QColor(200, 30, 40));
  p.drawPath(body);
  p.setPen(QPen(QColor(240, 200, 70), 3));
  p.drawLine(QPointF(-50, 0), QPointF(36, 0));
  // A sack of presents peeking out.
  p.setPen(QPen(QColor(120, 80, 40), 2));
  p.setBrush(QColor(170, 120, 70));
  p.drawEllipse(QPointF(-35, -16), 18, 16);
  p.restore();
}

void CandyCane(QPainter& p, QPointF bottom) {
  QPainterPath cane;
  cane.moveTo(bottom);
  cane.lineTo(bottom.x(), bottom.y() - 70);
  // The arc's box starts it at its left end, exactly where the shaft stops; a mismatch would add a
  // joining line. The negative sweep runs clockwise over the top.
  cane.arcTo(QRectF(bottom.x(), bottom.y() - 92, 36, 44), 180, -180);
  cane.lineTo(bottom.x() + 36, bottom.y() - 60);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(cane);
  QPen stripes(QColor(225, 30, 45), 12, Qt::CustomDashLine, Qt::FlatCap);
  // Dashes are measured in pen widths, so 0.6 of 12 gives 7.2 red and 7.2 white. The flat cap
  // matters: round caps would add 6 at each end and close the gaps.
  stripes.setDashPattern({0.6, 0.6});
  p.setPen(stripes);
  p.drawPath(cane);
  p.restore();
}

void SnowyFir(QPainter& p, QPointF ground, double height) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    // With height 110 on ground 585 the tiers start at 475, 502.5 and 530 and end at 524.5, 552
    // and 579.5. Each is painted with its snow before the next, whose tip then lies over it.
    const double top = ground.y() - height + i * height * 0.25;
    const double bottom = top + height * 0.45;
    const double half = height * (0.2 + i * 0.08);
    QPainterPath tier;
    tier.moveTo(ground.x(), top);
    tier.lineTo(ground.x() + half, bottom);
    tier.lineTo(ground.x() - half, bottom);
    tier.closeSubpath();
    p.setBrush(QColor(30, 120, 80));
    p.drawPath(tier);
    p.setBrush(QColor(245, 250, 255));
    p.drawEllipse(QPointF(ground.x(), bottom - 3), half * 0.9, 5);
  }
  p.restore();
}

}  // namespace

void PaintMerryXmas(QPainter& p, QSize size) {
  FillVertical(p, QRectF(0, 0, size.width(), 440), QColor(12, 22, 75), QColor(85, 60, 150));
  Dice dice(16);
  for (int i = 0; i < 90; ++i) {
    // Stopping at 410 keeps the star centres above the snow, whose curve never rises past 412.
    const QPointF at(dice.Between(0, size.width()), dice.Between(0, 410));
    const double r = dice.Between(1.5, 5.5);
    const QColor colours[] = {QColor(255, 255, 255), QColor(255, 240, 170), QColor(190, 220, 255)};
    Twinkle(p, at, r, colours[dice.Below(3)]);
  }
  Moon(p, QPointF(115, 82), 52);
  Glow(p, QPointF(880, 80), 110, QColor(140, 160, 255, 60));
  Reindeer(p, QPointF(800, 82));
  p.save();
  p.setPen(QPen(QColor(230, 190, 60), 2));
  // The rein runs from the reindeer's rump at about 832 to just inside the sleigh, which is
  // painted next and hides the end.
  p.drawLine(QPointF(830, 82), QPointF(865, 95));
  p.restore();
  Sleigh(p, QPointF(920, 95));
  Snow(p, size);

  // The chimney stands behind the roof, its smoke above both.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 60, 50));
  // The foot at 310 lies lower than the roof's slope, which passes from about 275 to 298 here, so
  // House must follow to hide it.
  p.drawRect(QRectF(910, 250, 26, 60));
  p.setBrush(QColor(220, 225, 240, 170));
  // Each puff is 20 higher, 9 further right and a little larger than the last.
  for (int i = 0; i < 4; ++i)
    p.drawEllipse(QPointF(925 + i * 9, 232 - i * 20), 10 + i * 3, 8 + i * 2);
  p.restore();
  House(p, QRectF(800, 335, 160, 120), QColor(200, 90, 70), QColor(110, 50, 60), QColor(90, 60, 40),
        /*snowOnRoof=*/true, /*lit=*/true);
  ChristmasTree(p, 565);
  Snowman(p, 150);
  // The presents come after the tree, so they stand in front of its trunk.
  Present(p, QRectF(395, 505, 80, 60), QColor(220, 40, 60), QColor(255, 215, 60));
  Present(p, QRectF(490, 525, 60, 48), QColor(60, 130, 230), QColor(250, 250, 255));
  Present(p, QRectF(600, 515, 70, 55), QColor(150, 70, 210), QColor(120, 230, 120));
  Present(p, QRectF(690, 535, 50, 40), QColor(40, 170, 90), QColor(240, 60, 60));
  CandyCane(p, QPointF(820, 575));
  SnowyFir(p, QPointF(925, 585), 110);
  for (int i = 0; i < 55; ++i) {
    const QPointF at(dice.Between(0, size.width()), dice.Between(0, size.height()));
    Snowflake(p, at, dice.Between(4, 9), QColor(255, 255, 255, 220));
  }
}
