// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// Draws the building blocks the scenes are composed of, each sized from the radius, width, height
// or box it is given, with a minimum pen width where lines could get too thin. Every shape leaves
// the painter's pen, brush, clip and transform as it found them, so scenes can call them in any
// order and only overlap matters. Two angle systems meet here: Polar takes radians that turn
// clockwise on screen, because y grows downwards, while Qt's arcs take sixteenths of a degree that
// turn counter-clockwise. Dice supplies the number sequence that scenes use to scatter things.
constexpr double kPi = std::numbers::pi;

// Angle 0 points right and kPi / 2 points down, so callers subtract kPi / 2 to start at the top.
QPointF Polar(QPointF centre, double radius, double radians) {
  return {centre.x() + radius * std::cos(radians), centre.y() + radius * std::sin(radians)};
}

// Turns a centre and half-axes into the bounding box that Qt's arcs and pies ask for.
QRectF Around(QPointF centre, double rx, double ry) {
  return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry};
}

}  // namespace

// The state itself only moves on by an odd constant, wrapping at 64 bits, so it passes through all
// values before it repeats. The mixing works on a copy, and the same starting state gives the same
// sequence.
std::uint64_t Dice::Next() {
  // splitmix64: tiny, well mixed and the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Dice::Between(double low, double high) {
  // Dropping 11 bits leaves 53, which a double holds exactly, so unit runs from 0 to just below 1.
  // With unit 0.5, Between(13, 20) gives 16.5. Each call uses up one number.
  const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ull << 53);
  return low + (high - low) * unit;
}

// Gives 0 to n - 1, so it can index an array of n. n must be positive: 0 would divide by zero, and
// a negative n would turn into a huge unsigned number.
int Dice::Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

// t 0 gives a and t 1 gives b, alpha included. Keep t between 0 and 1, or a channel can leave 0 to
// 255. From 255 to 150 at 0.35 the result is 218.25, rounded to 218.
QColor Mix(const QColor& a, const QColor& b, double t) {
  const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QColor Hue(double degrees, double saturation, double value) {
  // fmod keeps the sign, so a negative angle needs one turn added: -90 becomes 270. Callers can
  // therefore let a hue grow without limit, but saturation and value must already lie between 0
  // and 1.
  double h = std::fmod(degrees, 360.0);
  if (h < 0) h += 360.0;
  return QColor::fromHsvF(static_cast<float>(h / 360.0), static_cast<float>(saturation),
                          static_cast<float>(value));
}

// The gradient uses the painter's coordinates, so it is tied to the corners of the area. fillRect
// takes the brush directly and leaves the painter's own alone.
void FillVertical(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.fillRect(area, gradient);
}

void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  p.save();
  QRadialGradient gradient(centre, radius);
  gradient.setColorAt(0, colour);
  // The rim has the same colour with alpha 0, so only the opacity falls off outwards: 90 in the
  // centre is 45 halfway.
  QColor clear = colour;
  clear.setAlpha(0);
  gradient.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(gradient);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Star(QPainter& p, QPointF centre, double radius, const QColor& fill, int points,
          double rotation, double innerRatio) {
  QPainterPath path;
  // Even corners lie on the outer radius, odd ones on the inner, with kPi / points between them.
  // Five points give ten corners 36 degrees apart, the first straight up when rotation, in
  // radians, is 0.
  for (int i = 0; i < 2 * points; ++i) {
    const double r = (i % 2 == 0) ? radius : radius * innerRatio;
    const QPointF corner = Polar(centre, r, rotation - kPi / 2 + i * kPi / points);
    if (i == 0)
      path.moveTo(corner);
    else
      path.lineTo(corner);
  }
  path.closeSubpath();
  p.save();
  p.setPen(QPen(fill.darker(140), std::max(1.0, radius / 12), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// The glow always gets alpha 90, whatever alpha the colour has. The small inner ratio of 0.3 turns
// the four-pointed star into a thin sparkle.
void Twinkle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  Glow(p, centre, radius * 2.2, QColor(colour.red(), colour.green(), colour.blue(), 90));
  Star(p, centre, radius, colour, 4, 0, 0.3);
}

void Snowflake(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  p.save();
  p.setPen(QPen(colour, std::max(1.2, radius / 6), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    const QPointF tip = Polar(centre, radius, a);
    p.drawLine(centre, tip);
    // The side twigs leave each arm at 0.6 of its length, 45 degrees to either side. With radius
    // 10 they start at 6 and reach about 8.1 along the arm, short of its tip.
    const QPointF mid = Polar(centre, radius * 0.6, a);
    p.drawLine(mid, Polar(mid, radius * 0.3, a + kPi / 4));
    p.drawLine(mid, Polar(mid, radius * 0.3, a - kPi / 4));
  }
  p.restore();
}

void Face(QPainter& p, QPointF centre, double radius, const QColor& ink, const QColor& cheeks) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(cheeks);
  p.drawEllipse(QPointF(centre.x() - radius * 0.55, centre.y() + radius * 0.2), radius * 0.17,
                radius * 0.12);
  p.drawEllipse(QPointF(centre.x() + radius * 0.55, centre.y() + radius * 0.2), radius * 0.17,
                radius * 0.12);
  p.setBrush(ink);
  for (const double side : {-1.0, 1.0}) {
    const QPointF eye(centre.x() + side * radius * 0.32, centre.y() - radius * 0.18);
    p.drawEllipse(eye, radius * 0.11, radius * 0.15);
    p.setBrush(Qt::white);
    // The highlight sits up and to the right in both eyes, not mirrored, as if lit from one side.
    p.drawEllipse(QPointF(eye.x() + radius * 0.04, eye.y() - radius * 0.05), radius * 0.04,
                  radius * 0.05);
    // The highlight left the brush white, and the second eye needs ink again.
    p.setBrush(ink);
  }
  p.setPen(QPen(ink, std::max(1.5, radius * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF mouth =
      Around(QPointF(centre.x(), centre.y() + radius * 0.1), radius * 0.42, radius * 0.36);
  // The arc starts 20 degrees below the right-hand end and runs clockwise through the bottom to 20
  // below the left, which makes a smile.
  p.drawArc(mouth, -20 * 16, -140 * 16);
  p.restore();
}

void Sun(QPainter& p, QPointF centre, double radius) {
  p.save();
  Glow(p, centre, radius * 2.0, QColor(255, 240, 120, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 170, 20));
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    QPainterPath ray;
    // The rays start at 0.9 of the radius, so the disc painted later hides their feet. Each spans
    // 0.32 radians, about 18 of the 30 degrees it has, and long and short ones alternate. The
    // longest, at 1.65, stays within the glow of 2.0.
    ray.moveTo(Polar(centre, radius * 0.9, a - 0.16));
    ray.lineTo(Polar(centre, radius * (i % 2 == 0 ? 1.65 : 1.4), a));
    ray.lineTo(Polar(centre, radius * 0.9, a + 0.16));
    ray.closeSubpath();
    p.drawPath(ray);
  }
  QRadialGradient disc(QPointF(centre.x() - radius * 0.3, centre.y() - radius * 0.3), radius * 1.3);
  disc.setColorAt(0, QColor(255, 250, 150));
  disc.setColorAt(1, QColor(255, 200, 30));
  p.setBrush(disc);
  p.setPen(QPen(QColor(240, 150, 20), radius * 0.05));
  p.drawEllipse(centre, radius, radius);
  p.restore();
  // Face follows the disc, or it would be covered.
  Face(p, centre, radius * 0.8, QColor(150, 70, 20));
}

void Cloud(QPainter& p, QPointF centre, double width, const QColor& colour) {
  // All parts are measured in tenths of the width. The outer puffs and the rounded bar all end 2.4
  // u below the centre, which gives the cloud a level base.
  const double u = width / 10;
  QPainterPath path;
  path.addEllipse(Around(QPointF(centre.x() - 2.6 * u, centre.y() + 0.6 * u), 2.2 * u, 1.8 * u));
  path.addEllipse(Around(QPointF(centre.x() - 0.6 * u, centre.y() - 0.8 * u), 2.6 * u, 2.5 * u));
  path.addEllipse(Around(QPointF(centre.x() + 1.8 * u, centre.y() - 0.2 * u), 2.2 * u, 2.0 * u));
  path.addEllipse(Around(QPointF(centre.x() + 3.0 * u, centre.y() + 0.9 * u), 1.9 * u, 1.5 * u));
  path.addRoundedRect(QRectF(centre.x() - 4.2 * u, centre.y(), 8.6 * u, 2.4 * u), 1.2 * u, 1.2 * u);
  // The rule must be set before simplified(), which relies on it. With the default odd-even rule
  // the places where two puffs overlap would become holes. Merged into one outline, a translucent
  // colour also gets just one coat.
  path.setFillRule(Qt::WindingFill);
  p.save();
  QLinearGradient shade(QPointF(0, centre.y() - 3 * u), QPointF(0, centre.y() + 2.4 * u));
  shade.setColorAt(0, colour);
  shade.setColorAt(1, Mix(colour, QColor(150, 170, 210), 0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(path.simplified());
  p.restore();
}

void Rainbow(QPainter& p, QPointF centre, double outerRadius, double bandWidth) {
  static const QColor bands[] = {QColor(235, 40, 40), QColor(255, 140, 0),  QColor(255, 225, 0),
                                 QColor(60, 190, 60), QColor(40, 120, 230), QColor(140, 60, 200)};
  p.save();
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so the first arc lies half a band inside the outer radius. With
  // radius 300 and bands of 20 the arcs run at 290, 270 and so on to 190. The radius must exceed
  // 5.5 bands, or the innermost arc gets no size. The extra 0.5 of pen width closes the seams.
  double r = outerRadius - bandWidth / 2;
  for (const QColor& band : bands) {
    p.setPen(QPen(band, bandWidth + 0.5, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(Around(centre, r, r), 0, 180 * 16);
    r -= bandWidth;
  }
  p.restore();
}

void Tree(QPainter& p, QPointF groundCentre, double height, const QColor& leaves) {
  p.save();
  p.setPen(Qt::NoPen);
  const double trunkWidth = height * 0.14;
  QLinearGradient bark(QPointF(groundCentre.x() - trunkWidth / 2, 0),
                       QPointF(groundCentre.x() + trunkWidth / 2, 0));
  bark.setColorAt(0, QColor(150, 95, 50));
  bark.setColorAt(1, QColor(105, 60, 30));
  p.setBrush(bark);
  // The trunk is half the tree's height, while the leaves reach down to 0.36 of it, so the crown
  // painted later hides the trunk's top.
  p.drawRect(QRectF(groundCentre.x() - trunkWidth / 2, groundCentre.y() - height * 0.5, trunkWidth,
                    height * 0.5));
  const double r = height * 0.3;
  const QPointF crown(groundCentre.x(), groundCentre.y() - height * 0.66);
  // One gradient in painter coordinates serves all three ellipses, so they are shaded as a single
  // crown.
  QRadialGradient leafShade(QPointF(crown.x() - r * 0.5, crown.y() - r * 0.6), r * 2.2);
  leafShade.setColorAt(0, leaves.lighter(135));
  leafShade.setColorAt(1, leaves.darker(130));
  p.setBrush(leafShade);
  p.drawEllipse(QPointF(crown.x() - r * 0.7, crown.y() + r * 0.25), r * 0.8, r * 0.75);
  p.drawEllipse(QPointF(crown.x() + r * 0.7, crown.y() + r * 0.25), r * 0.8, r * 0.75);
  p.drawEllipse(crown, r, r * 0.95);
  p.restore();
}

void Flower(QPainter& p, QPointF centre, double radius, const QColor& petals,
            const QColor& middle) {
  p.save();
  p.setPen(QPen(QColor(40, 140, 50), std::max(2.0, radius * 0.18), Qt::SolidLine, Qt::RoundCap));
  // The stem starts in the centre and goes first, so that petals and middle cover its upper end.
  // It ends 2.6 radii lower, which a scene must leave room for.
  p.drawLine(centre, QPointF(centre.x(), centre.y() + radius * 2.6));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 170, 60));
  p.save();
  p.translate(centre.x() + radius * 0.35, centre.y() + radius * 1.9);
  p.rotate(-35);
  p.drawEllipse(QPointF(0, 0), radius * 0.55, radius * 0.22);
  p.restore();
  p.setBrush(petals);
  p.setPen(QPen(petals.darker(125), std::max(1.0, radius * 0.05)));
  for (int i = 0; i < 6; ++i) {
    // Saving for each petal keeps the turns from adding up: every petal starts again from the
    // unrotated painter. The petals reach from 0.1 to 1.06 of the radius, and the middle of 0.34
    // covers their inner ends.
    p.save();
    p.translate(centre);
    p.rotate(i * 60.0);
    p.drawEllipse(QPointF(radius * 0.58, 0), radius * 0.48, radius * 0.3);
    p.restore();
  }
  p.setPen(Qt::NoPen);
  p.setBrush(middle);
  p.drawEllipse(centre, radius * 0.34, radius * 0.34);
  p.restore();
}

// `walls` is the box without the roof, which rises 0.55 of the width above it and hangs over by
// 0.1 on both sides. Walls 160 wide need 88 more above and 16 left and right.
void House(QPainter& p, const QRectF& walls, const QColor& wall, const QColor& roof,
           const QColor& door, bool snowOnRoof, bool lit) {
  p.save();
  const QPen outline(wall.darker(160), std::max(1.0, walls.width() / 60));
  p.setPen(outline);
  p.setBrush(wall);
  p.drawRect(walls);

  const double overhang = walls.width() * 0.1;
  QPainterPath roofPath;
  roofPath.moveTo(walls.left() - overhang, walls.top());
  roofPath.lineTo(walls.center().x(), walls.top() - walls.width() * 0.55);
  roofPath.lineTo(walls.right() + overhang, walls.top());
  roofPath.closeSubpath();
  p.setPen(QPen(roof.darker(150), std::max(1.0, walls.width() / 50)));
  p.setBrush(roof);
  p.drawPath(roofPath);
  if (snowOnRoof) {
    QPainterPath snow;
    snow.moveTo(walls.left() - overhang, walls.top());
    snow.lineTo(walls.center().x(), walls.top() - walls.width() * 0.55);
    snow.lineTo(walls.right() + overhang, walls.top());
    snow.lineTo(walls.right() + overhang * 0.4, walls.top() - walls.width() * 0.08);
    // The lower ridge point leaves 0.13 of the width as snow at the peak, about 21 for walls 160
    // wide, with roof colour showing beneath.
    snow.lineTo(walls.center().x(), walls.top() - walls.width() * 0.42);
    snow.lineTo(walls.left() - overhang * 0.4, walls.top() - walls.width() * 0.08);
    snow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(snow);
  }

  const double unit = walls.width() / 10;
  // In tenths of the width the door ends 1.3 from the middle and each window spans 2.0 to 4.2, so
  // they stay apart at any width. The door's height follows the walls, the windows' size only
  // their width.
  const QRectF doorRect(walls.center().x() - unit * 1.3, walls.bottom() - walls.height() * 0.55,
                        unit * 2.6, walls.height() * 0.55);
  p.setPen(QPen(door.darker(150), std::max(1.0, unit * 0.2)));
  p.setBrush(door);
  p.drawRoundedRect(doorRect, unit * 0.5, unit * 0.5);
  p.setBrush(QColor(250, 210, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(doorRect.right() - unit * 0.6, doorRect.center().y()), unit * 0.25,
                unit * 0.25);

  const QColor glass = lit ? QColor(255, 220, 90) : QColor(170, 220, 255);
  for (const double side : {-1.0, 1.0}) {
    const QRectF window(walls.center().x() + side * unit * 3.1 - unit * 1.1,
                        walls.top() + walls.height() * 0.2, unit * 2.2, unit * 2.2);
    // The light goes under the pane, so the glass stays clear and only the wall around it seems
    // lit.
    if (lit) Glow(p, window.center(), unit * 2.6, QColor(255, 210, 90, 120));
    p.setPen(QPen(QColor(255, 255, 255), std::max(1.0, unit * 0.28)));
    p.setBrush(glass);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()),
               QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()),
               QPointF(window.right(), window.center().y()));
  }
  p.restore();
}

void Present(QPainter& p, const QRectF& box, const QColor& paper, const QColor& ribbon) {
  p.save();
  p.setPen(QPen(paper.darker(150), std::max(1.0, box.width() / 40)));
  p.setBrush(paper);
  p.drawRect(box);
  p.setPen(Qt::NoPen);
  p.setBrush(paper.lighter(125));
  // The upper dots sit at 1/4, 2/4 and 3/4 of the width, the lower ones at 1/8, 3/8 and 5/8, half
  // a step to the left, for a staggered pattern.
  for (int i = 1; i < 4; ++i) {
    p.drawEllipse(QPointF(box.left() + box.width() * i / 4, box.top() + box.height() * 0.3),
                  box.width() * 0.05, box.width() * 0.05);
    p.drawEllipse(
        QPointF(box.left() + box.width() * (i - 0.5) / 4, box.top() + box.height() * 0.75),
        box.width() * 0.05, box.width() * 0.05);
  }
  // The band's thickness comes from the width alone, so both ribbons match on a box that is not
  // square. The bow rises 1.15 bands above the box: about 13 for a box 80 wide.
  const double band = box.width() * 0.14;
  p.setBrush(ribbon);
  p.drawRect(QRectF(box.center().x() - band / 2, box.top(), band, box.height()));
  p.drawRect(QRectF(box.left(), box.center().y() - band / 2, box.width(), band));
  p.setPen(QPen(ribbon.darker(140), std::max(1.0, box.width() / 40)));
  p.drawEllipse(QPointF(box.center().x() - band * 1.1, box.top() - band * 0.55), band * 1.1,
                band * 0.6);
  p.drawEllipse(QPointF(box.center().x() + band * 1.1, box.top() - band * 0.55), band * 1.1,
                band * 0.6);
  p.drawEllipse(QPointF(box.center().x(), box.top() - band * 0.3), band * 0.4, band * 0.4);
  p.restore();
}

// `centre` is the middle of the body, which is 1.18 radii high each way. The string hangs from the
// knot at 1.2 radii, so radius 20 with a string of 34 ends 58 below the centre.
void Balloon(QPainter& p, QPointF centre, double radius, const QColor& colour,
             double stringLength) {
  p.save();
  const QPointF knot(centre.x(), centre.y() + radius * 1.2);
  QPainterPath string;
  string.moveTo(knot);
  string.cubicTo(QPointF(knot.x() - radius * 0.5, knot.y() + stringLength * 0.3),
                 QPointF(knot.x() + radius * 0.5, knot.y() + stringLength * 0.6),
                 QPointF(knot.x(), knot.y() + stringLength));
  p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, radius * 0.06)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(string);
  QRadialGradient shine(QPointF(centre.x() - radius * 0.35, centre.y() - radius * 0.45),
                        radius * 1.4);
  shine.setColorAt(0, colour.lighter(160));
  shine.setColorAt(0.5, colour);
  shine.setColorAt(1, colour.darker(135));
  p.setPen(QPen(colour.darker(160), std::max(1.0, radius * 0.04)));
  p.setBrush(shine);
  p.drawEllipse(centre, radius, radius * 1.18);
  QPainterPath tie;
  tie.moveTo(knot.x(), knot.y() - radius * 0.04);
  tie.lineTo(knot.x() - radius * 0.14, knot.y() + radius * 0.14);
  tie.lineTo(knot.x() + radius * 0.14, knot.y() + radius * 0.14);
  tie.closeSubpath();
  // The tie is painted over both body and string and so hides where they join.
  p.setBrush(colour.darker(130));
  p.drawPath(tie);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QPointF(centre.x() - radius * 0.4, centre.y() - radius * 0.5), radius * 0.16,
                radius * 0.26);
  p.restore();
}

void Fish(QPainter& p, QPointF centre, double length, const QColor& body, const QColor& stripes,
          bool facingLeft) {
  p.save();
  p.translate(centre);
  // The fish is built facing left around the origin. Mirroring after the move flips it about its
  // own centre; the other way round it would land elsewhere.
  if (!facingLeft) p.scale(-1, 1);
  const double h = length * 0.32;
  QPainterPath tail;
  // The tail starts at 0.38 of the length, inside the body's 0.45, and is painted first so the
  // body hides the joint. It ends at 0.62, so the whole fish is slightly longer than `length`.
  tail.moveTo(length * 0.38, 0);
  tail.lineTo(length * 0.62, -h * 0.9);
  tail.quadTo(length * 0.52, 0, length * 0.62, h * 0.9);
  tail.closeSubpath();
  p.setPen(QPen(body.darker(160), std::max(1.0, length / 60)));
  p.setBrush(body.darker(115));
  p.drawPath(tail);
  QPainterPath fin;
  fin.moveTo(-length * 0.05, -h * 0.9);
  fin.quadTo(length * 0.1, -h * 1.6, length * 0.28, -h * 0.7);
  fin.closeSubpath();
  p.drawPath(fin);

  QPainterPath shape;
  shape.addEllipse(QPointF(0, 0), length * 0.45, h);
  QLinearGradient belly(QPointF(0, -h), QPointF(0, h));
  belly.setColorAt(0, body.lighter(115));
  belly.setColorAt(1, body.lighter(150));
  p.setBrush(belly);
  p.drawPath(shape);
  // The stripes are plain upright bars of the full height; the clip trims them to the belly's
  // curve and must be off again before the later parts.
  p.setClipPath(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(stripes);
  for (const double x : {-0.05, 0.18}) {
    p.drawRect(QRectF(length * x, -h, length * 0.08, 2 * h));
  }
  p.setClipping(false);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(30, 30, 40), std::max(1.0, length / 70)));
  const QPointF eye(-length * 0.26, -h * 0.2);
  p.drawEllipse(eye, h * 0.28, h * 0.28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 40));
  p.drawEllipse(QPointF(eye.x() - h * 0.06, eye.y()), h * 0.14, h * 0.16);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(eye.x() - h * 0.1, eye.y() - h * 0.06), h * 0.05, h * 0.05);
  p.setPen(QPen(QColor(120, 30, 40), std::max(1.2, length / 45), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // From the left end the arc turns counter-clockwise through the bottom, which gives a smile.
  p.drawArc(QRectF(-length * 0.44, h * 0.05, length * 0.14, h * 0.4), 180 * 16, 120 * 16);
  p.restore();
}

void Bubble(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, 200), std::max(1.0, radius * 0.15)));
  // The low alpha of 70 lets the background show through, so a bubble belongs after the things
  // behind it.
  p.setBrush(QColor(200, 240, 255, 70));
  p.drawEllipse(centre, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(QPointF(centre.x() - radius * 0.35, centre.y() - radius * 0.35), radius * 0.25,
                radius * 0.25);
  p.restore();
}

void Seaweed(QPainter& p, QPointF root, double height, const QColor& colour, double sway) {
  p.save();
  QPainterPath stalk;
  stalk.moveTo(root);
  // The two control points pull to opposite sides and make an S. A negative sway mirrors it, and 0
  // gives a straight stalk.
  stalk.cubicTo(QPointF(root.x() + sway, root.y() - height * 0.33),
                QPointF(root.x() - sway, root.y() - height * 0.66),
                QPointF(root.x() + sway * 0.5, root.y() - height));
  p.setPen(QPen(colour, std::max(3.0, height * 0.07), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(stalk);
  p.setPen(Qt::NoPen);
  p.setBrush(colour.lighter(120));
  for (int i = 1; i < 5; ++i) {
    const QPointF at = stalk.pointAtPercent(i / 5.0);
    p.save();
    p.translate(at);
    // Even leaves point up to the right, odd ones up to the left. Their inner ends reach just past
    // the stalk, so they look attached.
    p.rotate(i % 2 == 0 ? -40 : 220);
    p.drawEllipse(QPointF(height * 0.07, 0), height * 0.08, height * 0.03);
    p.restore();
  }
  p.restore();
}

void Starfish(QPainter& p, QPointF centre, double radius, const QColor& colour, double rotation) {
  Star(p, centre, radius, colour, 5, rotation, 0.5);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour.lighter(140));
  for (int i = 0; i < 5; ++i) {
    // The angles match the outer corners that Star computes for five points, so each dot sits on
    // the middle line of an arm, also when rotated.
    p.drawEllipse(Polar(centre, radius * 0.5, rotation - kPi / 2 + i * 2 * kPi / 5), radius * 0.07,
                  radius * 0.07);
  }
  p.restore();
}

void Shell(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  p.save();
  const QRectF fan = Around(centre, radius, radius);
  p.setPen(QPen(colour.darker(150), std::max(1.0, radius / 12)));
  p.setBrush(colour);
  // The fan opens upwards from 20 to 160 degrees, with `centre` as its hinge at the bottom.
  p.drawPie(fan, 20 * 16, 140 * 16);
  for (int i = 1; i < 6; ++i) {
    // Five ribs split the 140 degrees into six parts of about 23.3, the middle one at 90. The
    // minus sign turns Qt's counter-clockwise degrees into Polar's clockwise angles.
    p.drawLine(centre, Polar(centre, radius, -(20 + i * 140.0 / 6) * kPi / 180));
  }
  p.restore();
}

void Planet(QPainter& p, QPointF centre, double radius, const QColor& light, const QColor& dark,
            bool ring, const QColor& ringColour) {
  p.save();
  const QRectF ringRect = Around(centre, radius * 1.8, radius * 0.5);
  const QPen ringPen(ringColour, radius * 0.16, Qt::SolidLine, Qt::FlatCap);
  if (ring) {
    p.setPen(ringPen);
    p.setBrush(Qt::NoBrush);
    p.drawArc(ringRect, 0, 180 * 16);  // the half behind the planet
  }
  QRadialGradient shade(QPointF(centre.x() - radius * 0.4, centre.y() - radius * 0.4),
                        radius * 1.6);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
  if (ring) {
    p.setPen(ringPen);
    p.setBrush(Qt::NoBrush);
    // The lower half of the ring comes after the disc and so passes in front of it. Both halves
    // share one box and pen and meet at the sides, 1.8 radii from the centre.
    p.drawArc(ringRect, 180 * 16, 180 * 16);
  }
  p.restore();
}

void Rocket(QPainter& p, QPointF base, double height, const QColor& body, const QColor& fins) {
  p.save();
  // For a height of 100 the body measure w is 28. The fins then reach 26.6 to each side and the
  // flame 36 below `base`, so the rocket needs more room than its height.
  const double w = height * 0.28;
  const double top = base.y() - height;
  // Flame first, so the body covers its root.
  QPainterPath flame;
  flame.moveTo(base.x() - w * 0.32, base.y() - height * 0.05);
  flame.quadTo(base.x() - w * 0.2, base.y() + height * 0.22, base.x(), base.y() + height * 0.36);
  flame.quadTo(base.x() + w * 0.2, base.y() + height * 0.22, base.x() + w * 0.32,
               base.y() - height * 0.05);
  flame.closeSubpath();
  QLinearGradient fire(QPointF(0, base.y()), QPointF(0, base.y() + height * 0.36));
  fire.setColorAt(0, QColor(255, 245, 140));
  fire.setColorAt(0.5, QColor(255, 160, 30));
  fire.setColorAt(1, QColor(255, 60, 20, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(fire);
  p.drawPath(flame);

  for (const double side : {-1.0, 1.0}) {
    QPainterPath fin;
    // The inner edge of each fin lies at 0.45 w, within the hull, which is painted next and hides
    // it.
    fin.moveTo(base.x() + side * w * 0.45, base.y() - height * 0.38);
    fin.lineTo(base.x() + side * w * 0.95, base.y() - height * 0.02);
    fin.lineTo(base.x() + side * w * 0.45, base.y() - height * 0.1);
    fin.closeSubpath();
    p.setPen(QPen(fins.darker(150), std::max(1.0, w / 20)));
    p.setBrush(fins);
    p.drawPath(fin);
  }
  QPainterPath hull;
  hull.moveTo(base.x() - w * 0.5, base.y() - height * 0.08);
  hull.cubicTo(QPointF(base.x() - w * 0.62, top + height * 0.45),
               QPointF(base.x() - w * 0.3, top + height * 0.12), QPointF(base.x(), top));
  hull.cubicTo(QPointF(base.x() + w * 0.3, top + height * 0.12),
               QPointF(base.x() + w * 0.62, top + height * 0.45),
               QPointF(base.x() + w * 0.5, base.y() - height * 0.08));
  hull.closeSubpath();
  QLinearGradient metal(QPointF(base.x() - w / 2, 0), QPointF(base.x() + w / 2, 0));
  metal.setColorAt(0, body.darker(120));
  metal.setColorAt(0.35, body.lighter(130));
  metal.setColorAt(1, body.darker(140));
  p.setPen(QPen(body.darker(170), std::max(1.0, w / 25)));
  p.setBrush(metal);
  p.drawPath(hull);
  p.setClipPath(hull);
  p.setPen(Qt::NoPen);
  p.setBrush(fins);
  // The nose colour is a plain box wider than the rocket; the clip shapes it into the tip.
  p.drawRect(QRectF(base.x() - w, top, 2 * w, height * 0.2));
  p.setClipping(false);
  const QPointF window(base.x(), top + height * 0.42);
  p.setPen(QPen(QColor(120, 120, 140), w * 0.08));
  p.setBrush(QColor(120, 200, 255));
  p.drawEllipse(window, w * 0.26, w * 0.26);
  p.restore();
  // Face comes last, on the window's glass, and its radius of 0.2 w stays inside the pane's 0.26
  // w.
  Face(p, window, w * 0.2, QColor(40, 40, 80));
}

void Comet(QPainter& p, QPointF head, double length, const QColor& colour) {
  p.save();
  QPainterPath tail;
  // The tail spreads from the head to the right and upwards, so the comet seems to fly down to the
  // left. With length 100 it is 12 wide at the head and ends between (90, -20) and (100, -35).
  tail.moveTo(head.x(), head.y() - length * 0.06);
  tail.lineTo(head.x() + length, head.y() - length * 0.35);
  tail.lineTo(head.x() + length * 0.9, head.y() - length * 0.2);
  tail.lineTo(head.x(), head.y() + length * 0.06);
  tail.closeSubpath();
  QLinearGradient fade(head, QPointF(head.x() + length, head.y() - length * 0.3));
  // `colour` tints only the tail and its own alpha is replaced, fading from 230 to 0.
  fade.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 230));
  fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(fade);
  p.drawPath(tail);
  p.restore();
  // The white glow, 0.15 of the length, covers the tail's blunt start, which reaches only 0.06 to
  // either side.
  Glow(p, head, length * 0.15, QColor(255, 255, 255, 200));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(head, length * 0.05, length * 0.05);
  p.restore();
}
