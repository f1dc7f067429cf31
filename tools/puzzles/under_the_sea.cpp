// SPDX-License-Identifier: GPL-3.0-or-later
// Twenty-four pieces of sea: each holds its own animal or treasure, and the
// water darkens with depth so that even the open water tells up from down.

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

// Draws six slanted white beams over whatever water is already painted. Each is 60 wide at the top
// and 100 wide at the foot, and leans right as it falls. The horizontal spacing is fixed, with
// left edges from 90 to 1140, while the length follows the height of the picture.
void LightRays(QPainter& p, QSize size) {
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    const double x = 90 + i * 210;
    QPainterPath ray;
    ray.moveTo(x, 0);
    ray.lineTo(x + 60, 0);
    ray.lineTo(x + 190, size.height() * 0.8);
    ray.lineTo(x + 90, size.height() * 0.8);
    ray.closeSubpath();
    // The gradient runs in picture coordinates from the top edge to the foot of the beams, so all
    // six fade alike and end fully transparent, with no visible lower edge.
    QLinearGradient fade(QPointF(0, 0), QPointF(0, size.height() * 0.8));
    fade.setColorAt(0, QColor(255, 255, 255, 60));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(fade);
    p.drawPath(ray);
  }
  p.restore();
}

// Fills the strip between the top edge and a wavy waterline. It goes over the light rays, so the
// beams seem to start below the surface.
void Surface(QPainter& p, QSize size) {
  QPainterPath waves;
  waves.moveTo(0, 0);
  waves.lineTo(0, 14);
  // Each pass adds one 60-wide wave, a dip and then a crest. A quadratic curve goes only halfway
  // to its control point, so controls at 26 and 2 around the rest level of 14 give a line that
  // swings between 20 and 8. If the width is no multiple of 60, the last wave runs past the right
  // edge.
  for (int x = 0; x < size.width(); x += 60) {
    waves.quadTo(x + 15, 26, x + 30, 14);
    waves.quadTo(x + 45, 2, x + 60, 14);
  }
  waves.lineTo(size.width(), 0);
  waves.closeSubpath();
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 200), 3));
  p.setBrush(QColor(200, 245, 255));
  p.drawPath(waves);
  p.restore();
}

// The edge of the sand is two joined curves with fixed inner points up to x 1050. Only the right
// end and the bottom follow the size, so the picture has to be wider than that and taller than 535
// for the floor and its grains to come out right.
void SandFloor(QPainter& p, QSize size) {
  QPainterPath sand;
  sand.moveTo(0, 520);
  sand.cubicTo(250, 490, 450, 540, 700, 510);
  sand.cubicTo(900, 488, 1050, 530, size.width(), 505);
  sand.lineTo(size.width(), size.height());
  sand.lineTo(0, size.height());
  sand.closeSubpath();
  QLinearGradient grain(QPointF(0, 490), QPointF(0, size.height()));
  grain.setColorAt(0, QColor(245, 215, 140));
  grain.setColorAt(1, QColor(210, 170, 100));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(grain);
  p.drawPath(sand);
  Dice dice(24);
  p.setBrush(QColor(190, 150, 90));
  // Grains are asked for from y 535 down. The sand edge dips no lower than about 520, so the
  // specks stay on the sand and off the water.
  for (int i = 0; i < 70; ++i) {
    p.drawEllipse(QPointF(dice.Between(0, size.width()), dice.Between(535, size.height())), 2.2,
                  1.6);
  }
  p.restore();
}

// The point given is the middle of the lower rim, not the centre of the animal: the dome rises
// about r above it and the tentacles hang 1.5 r below. With r 45 at y 85, that spans roughly 41 to
// 152.
void Jellyfish(QPainter& p, QPointF at, double r, const QColor& colour) {
  p.save();
  p.setPen(QPen(colour.darker(120), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Tentacles go first so that the dome covers their upper ends. Their roots run from -0.7 r to
  // +0.7 r in steps of 0.35 r. The sideways sway is a fixed 10 units and does not scale with r.
  for (int i = 0; i < 5; ++i) {
    const double x = at.x() - r * 0.7 + i * r * 0.35;
    QPainterPath t;
    t.moveTo(x, at.y());
    t.cubicTo(x - 10, at.y() + r * 0.6, x + 10, at.y() + r * 1.0, x - 4, at.y() + r * 1.5);
    p.drawPath(t);
  }
  QPainterPath dome;
  dome.moveTo(at.x() - r, at.y());
  dome.cubicTo(at.x() - r, at.y() - r * 1.3, at.x() + r, at.y() - r * 1.3, at.x() + r, at.y());
  dome.quadTo(at.x(), at.y() + r * 0.25, at.x() - r, at.y());
  QRadialGradient glow(QPointF(at.x() - r * 0.3, at.y() - r * 0.6), r * 1.4);
  glow.setColorAt(0, colour.lighter(150));
  glow.setColorAt(1, colour);
  p.setPen(QPen(colour.darker(140), 2));
  p.setBrush(glow);
  p.drawPath(dome);
  p.restore();
  Face(p, QPointF(at.x(), at.y() - r * 0.4), r * 0.55);
}

// All parts are fractions of size around the shell's centre, with the head on the left. The turn
// of -10 degrees is anticlockwise on screen, so the head dips a little.
void Turtle(QPainter& p, QPointF at, double size) {
  p.save();
  p.translate(at);
  p.rotate(-10);
  p.setPen(QPen(QColor(40, 110, 60), 2));
  p.setBrush(QColor(120, 200, 110));
  // Flippers and head come before the shell, which hides their inner ends.
  for (const QPointF flipper :
       {QPointF(-0.45, -0.35), QPointF(0.4, -0.38), QPointF(-0.45, 0.35), QPointF(0.4, 0.38)}) {
    p.drawEllipse(QPointF(flipper.x() * size, flipper.y() * size), size * 0.2, size * 0.1);
  }
  p.drawEllipse(QPointF(-size * 0.62, 0), size * 0.16, size * 0.13);
  QRadialGradient shell(QPointF(-size * 0.1, -size * 0.15), size * 0.6);
  shell.setColorAt(0, QColor(140, 190, 70));
  shell.setColorAt(1, QColor(70, 130, 40));
  p.setBrush(shell);
  p.drawEllipse(QPointF(0, 0), size * 0.45, size * 0.33);
  p.setPen(QPen(QColor(60, 100, 30), 2));
  p.setBrush(QColor(170, 210, 90));
  for (const QPointF plate : {QPointF(0, 0), QPointF(-0.22, -0.1), QPointF(0.22, -0.1),
                              QPointF(-0.2, 0.14), QPointF(0.2, 0.14)}) {
    p.drawEllipse(QPointF(plate.x() * size, plate.y() * size), size * 0.08, size * 0.07);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 20));
  p.drawEllipse(QPointF(-size * 0.68, -size * 0.04), size * 0.025, size * 0.03);
  p.restore();
}

// The submarine has one fixed size, with the hull reaching 75 to each side of the given point. The
// tower is drawn before the hull because its foot at -22 lies below the hull's top at -30, and the
// hull covers the join.
void Submarine(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.setPen(QPen(QColor(170, 130, 0), 2));
  p.setBrush(QColor(255, 210, 30));
  p.drawRoundedRect(QRectF(-20, -48, 40, 26), 6, 6);
  p.drawLine(QPointF(8, -48), QPointF(8, -62));
  p.drawLine(QPointF(8, -62), QPointF(18, -62));
  p.drawEllipse(QPointF(0, 0), 75, 30);
  p.setBrush(QColor(250, 120, 40));
  p.drawEllipse(QPointF(82, 0), 8, 20);
  p.setBrush(QColor(140, 210, 255));
  p.setPen(QPen(QColor(120, 120, 120), 3));
  for (const double x : {-40.0, -8.0, 24.0}) p.drawEllipse(QPointF(x, 0), 11, 11);
  p.restore();
  // The painter is back in picture coordinates after the restore, so the bubbles must add the
  // position themselves. They trail off to the right, behind the propeller.
  Bubble(p, QPointF(at.x() + 100, at.y() - 15), 6);
  Bubble(p, QPointF(at.x() + 108, at.y() - 35), 4);
}

void Pufferfish(QPainter& p, QPointF at, double r) {
  p.save();
  p.setPen(QPen(QColor(150, 90, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  // Sixteen spines stand an eighth of pi apart, which closes the full circle. Each starts at 0.9
  // r, inside the body drawn afterwards, so only the part from r to 1.22 r shows.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159 / 8;
    p.drawLine(QPointF(at.x() + r * 0.9 * std::cos(a), at.y() + r * 0.9 * std::sin(a)),
               QPointF(at.x() + r * 1.22 * std::cos(a), at.y() + r * 1.22 * std::sin(a)));
  }
  QRadialGradient body(QPointF(at.x() - r * 0.3, at.y() - r * 0.4), r * 1.5);
  body.setColorAt(0, QColor(255, 240, 140));
  body.setColorAt(1, QColor(240, 170, 40));
  p.setBrush(body);
  p.drawEllipse(at, r, r);
  p.setBrush(QColor(250, 150, 40));
  p.drawEllipse(QPointF(at.x() + r * 1.05, at.y()), r * 0.2, r * 0.35);
  p.restore();
  Face(p, at, r * 0.8, QColor(60, 40, 20));
}

void Octopus(QPainter& p, QPointF at, double r) {
  p.save();
  const QColor skin(235, 80, 110);
  p.setPen(QPen(skin.darker(120), r * 0.22, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Even arms swing one way and odd arms the other, so neighbours curl apart or cross. With r 55
  // the swing is 22, and an arm ends 33 to the side of its root and 110 below the head's centre.
  // The roots lie inside the head, which is painted over them.
  for (int i = 0; i < 6; ++i) {
    const double x = at.x() - r * 0.8 + i * r * 0.32;
    QPainterPath arm;
    arm.moveTo(x, at.y() + r * 0.5);
    const double swing = (i % 2 == 0 ? 1 : -1) * r * 0.4;
    arm.cubicTo(x + swing, at.y() + r * 1.2, x - swing, at.y() + r * 1.6, x + swing * 1.5,
                at.y() + r * 2.0);
    p.drawPath(arm);
  }
  QRadialGradient head(QPointF(at.x() - r * 0.3, at.y() - r * 0.5), r * 1.5);
  head.setColorAt(0, skin.lighter(140));
  head.setColorAt(1, skin);
  p.setPen(QPen(skin.darker(140), 2));
  p.setBrush(head);
  p.drawEllipse(QPointF(at.x(), at.y()), r, r * 0.95);
  p.setPen(Qt::NoPen);
  p.setBrush(skin.lighter(125));
  p.drawEllipse(QPointF(at.x() + r * 0.45, at.y() - r * 0.55), r * 0.12, r * 0.1);
  p.drawEllipse(QPointF(at.x() - r * 0.5, at.y() - r * 0.45), r * 0.09, r * 0.08);
  p.restore();
  Face(p, QPointF(at.x(), at.y() + r * 0.1), r * 0.75, QColor(70, 20, 40),
       QColor(255, 180, 200, 200));
}

void Crab(QPainter& p, QPointF at, double r) {
  p.save();
  const QColor shell(230, 60, 40);
  p.setPen(QPen(shell.darker(130), r * 0.1, Qt::SolidLine, Qt::RoundCap));
  // One pass draws one half of the crab; multiplying every x offset by side mirrors it. The eye
  // changes the brush, so the shell colour has to be set again before each claw.
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      p.drawLine(QPointF(at.x() + side * r * 0.6, at.y() + r * 0.1 + i * r * 0.18),
                 QPointF(at.x() + side * r * 1.25, at.y() + r * 0.45 + i * r * 0.22));
    }
    p.drawLine(QPointF(at.x() + side * r * 0.7, at.y() - r * 0.2),
               QPointF(at.x() + side * r * 1.05, at.y() - r * 0.8));
    p.setBrush(shell);
    QPainterPath claw;
    const QPointF c(at.x() + side * r * 1.1, at.y() - r * 0.95);
    claw.addEllipse(c, r * 0.3, r * 0.24);
    // The wedge starts at the claw's centre and reaches 0.4 r outwards, beyond the claw's radius
    // of 0.3 r, so subtracting it cuts right through the rim and leaves open pincers.
    QPainterPath notch;
    notch.moveTo(c);
    notch.lineTo(c.x() + side * r * 0.4, c.y() - r * 0.15);
    notch.lineTo(c.x() + side * r * 0.4, c.y() + r * 0.05);
    notch.closeSubpath();
    p.drawPath(claw.subtracted(notch));
    p.drawLine(QPointF(at.x() + side * r * 0.2, at.y() - r * 0.45),
               QPointF(at.x() + side * r * 0.28, at.y() - r * 0.8));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(at.x() + side * r * 0.28, at.y() - r * 0.85), r * 0.12, r * 0.12);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(at.x() + side * r * 0.28, at.y() - r * 0.85), r * 0.06, r * 0.06);
  }
  // The body follows the limbs and hides the lower ends of the eye stalks, which start inside it.
  p.setBrush(shell);
  p.drawEllipse(at, r * 0.75, r * 0.5);
  p.setPen(QPen(QColor(80, 20, 20), r * 0.07, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree from three o'clock, with negative values going
  // clockwise. Starting at -20 and sweeping -140 therefore follows the lower side of the box,
  // which makes a smile.
  p.drawArc(QRectF(at.x() - r * 0.25, at.y() - r * 0.2, r * 0.5, r * 0.35), -20 * 16, -140 * 16);
  p.restore();
}

void TreasureChest(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  // The open lid stands behind the gold.
  QPainterPath lid;
  lid.moveTo(-50, -25);
  lid.lineTo(-44, -70);
  lid.cubicTo(-30, -95, 30, -95, 44, -70);
  lid.lineTo(50, -25);
  lid.closeSubpath();
  p.setPen(QPen(QColor(90, 50, 20), 2));
  p.setBrush(QColor(120, 65, 30));
  p.drawPath(lid);
  Glow(p, QPointF(0, -30), 70, QColor(255, 230, 100, 150));
  p.setPen(QPen(QColor(180, 130, 20), 1.5));
  p.setBrush(QColor(255, 210, 40));
  // Coins and gems must come before the box: its front starts at y -20 and cuts off the lower
  // coins, so the treasure seems to lie inside. The coin at y -20 is half hidden this way.
  for (const QPointF coin :
       {QPointF(-32, -28), QPointF(-12, -34), QPointF(10, -33), QPointF(30, -27), QPointF(-20, -22),
        QPointF(2, -24), QPointF(22, -20)}) {
    p.drawEllipse(coin, 10, 7);
  }
  p.setBrush(QColor(220, 40, 180));
  p.drawEllipse(QPointF(20, -40), 7, 7);
  p.setBrush(QColor(60, 200, 255));
  p.drawEllipse(QPointF(-22, -42), 6, 6);
  p.setPen(QPen(QColor(90, 50, 20), 2));
  p.setBrush(QColor(160, 90, 40));
  p.drawRect(QRectF(-50, -20, 100, 45));
  p.setBrush(QColor(230, 180, 50));
  p.drawRect(QRectF(-50, -20, 100, 8));
  p.drawRect(QRectF(-8, -14, 16, 22));
  p.restore();
}

void Coral(QPainter& p, QPointF root, double height, const QColor& colour) {
  p.save();
  p.setPen(QPen(colour, height * 0.09, Qt::SolidLine, Qt::RoundCap));
  // A lambda held in an auto variable cannot name itself in its own initialiser, so it receives
  // itself as the last argument. Angle 0 points straight up, because the cosine is subtracted from
  // y.
  const auto branch = [&](QPointF from, double angle, double length, int depth,
                          auto&& self) -> void {
    const QPointF to(from.x() + length * std::sin(angle), from.y() - length * std::cos(angle));
    p.drawLine(from, to);
    if (depth == 0) return;
    self(to, angle - 0.45, length * 0.7, depth - 1, self);
    self(to, angle + 0.45, length * 0.7, depth - 1, self);
  };
  // Depth 3 gives 1 + 2 + 4 + 8 = 15 strokes, and each further level doubles the tips. For height
  // 150 the strokes measure 52.5, 36.75, about 25.7 and 18, and the coral rises about 128, a
  // little under its nominal height. Depth must not start negative, or the recursion would miss
  // its stop at 0.
  branch(root, 0, height * 0.35, 3, branch);
  p.restore();
}

}  // namespace

// Paints from back to front, so the order of calls decides what covers what. The backdrop adapts
// to the size, but plants and animals sit at fixed coordinates as far out as x 1170 and y 580, and
// a smaller picture would cut them off. The helpers defined above restore the painter's state, so
// they can be reordered without leaking pens or transforms.
void PaintUnderTheSea(QPainter& p, QSize size) {
  FillVertical(p, QRectF(QPointF(0, 0), size), QColor(110, 225, 250), QColor(15, 55, 150));
  LightRays(p, size);
  Surface(p, size);
  SandFloor(p, size);

  // Plants are rooted below the edge of the sand and painted after it, so their feet stay visible;
  // the animals come later and swim in front.
  Seaweed(p, QPointF(215, 560), 260, QColor(40, 170, 80), 30);
  Seaweed(p, QPointF(250, 565), 190, QColor(80, 200, 90), -25);
  Seaweed(p, QPointF(840, 545), 300, QColor(30, 150, 90), 35);
  Seaweed(p, QPointF(1170, 540), 230, QColor(70, 190, 70), -30);
  Coral(p, QPointF(745, 560), 150, QColor(255, 120, 160));
  Coral(p, QPointF(1010, 555), 120, QColor(255, 170, 60));

  Jellyfish(p, QPointF(100, 85), 45, QColor(255, 150, 210));
  Fish(p, QPointF(300, 60), 70, QColor(255, 230, 60), QColor(255, 170, 30), true);
  Fish(p, QPointF(350, 110), 55, QColor(255, 230, 60), QColor(255, 170, 30), true);
  Turtle(p, QPointF(510, 90), 130);
  Fish(p, QPointF(710, 85), 120, QColor(255, 140, 40), QColor(255, 240, 240), true);
  Submarine(p, QPointF(930, 85));
  Fish(p, QPointF(1110, 95), 90, QColor(240, 90, 170), QColor(255, 200, 240), false);

  Fish(p, QPointF(110, 225), 110, QColor(255, 120, 20), QColor(255, 255, 255), false);
  Pufferfish(p, QPointF(305, 225), 48);
  Fish(p, QPointF(500, 235), 115, QColor(50, 110, 230), QColor(255, 220, 40), true);
  Octopus(p, QPointF(700, 255), 55);
  Fish(p, QPointF(900, 215), 80, QColor(90, 200, 90), QColor(30, 120, 50), false);
  Jellyfish(p, QPointF(1100, 230), 42, QColor(170, 120, 255));

  // This row has no fish near x 700, because the octopus above reaches down to about y 365 with
  // its arms.
  Fish(p, QPointF(105, 375), 95, QColor(170, 80, 220), QColor(255, 220, 90), true);
  Fish(p, QPointF(490, 390), 100, QColor(255, 80, 70), QColor(255, 200, 200), false);
  Fish(p, QPointF(1000, 385), 105, QColor(40, 200, 210), QColor(20, 110, 160), true);

  TreasureChest(p, QPointF(100, 540));
  Crab(p, QPointF(330, 545), 45);
  Starfish(p, QPointF(520, 545), 32, QColor(255, 130, 40), 0.2);
  Shell(p, QPointF(590, 575), 22, QColor(255, 200, 210));
  Starfish(p, QPointF(930, 560), 28, QColor(200, 80, 220), -0.3);
  Shell(p, QPointF(1100, 580), 20, QColor(250, 230, 180));

  Dice dice(240);
  // Bubbles come last and float in front of everything. The range 30 to 480 keeps their positions
  // below the waterline, which dips to 20, and above the sand, which starts no higher than 488.
  for (int i = 0; i < 40; ++i) {
    Bubble(p, QPointF(dice.Between(0, size.width()), dice.Between(30, 480)), dice.Between(3, 9));
  }
}
