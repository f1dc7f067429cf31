// SPDX-License-Identifier: GPL-3.0-or-later
// Six big pieces for the smallest players: every piece holds one thing to
// name (the sun, the rainbow, the cloud, the house, the apple tree, the
// flowers).

#include <QPainterPath>

#include "paint_kit.h"
#include "scenes.h"

namespace {

// Paints the sunny picture from back to front: sky, rainbow, sun and clouds, then the hills, then
// what stands on them. The hills scale with the size passed in, but the other things sit at fixed
// pixel positions chosen to agree with each other and with the 900 by 600 entry in the scene
// table. Moving one of them, or changing that size, means checking its neighbours too.
void Hills(QPainter& p, QSize size) {
  const double w = size.width();
  const double h = size.height();
  QPainterPath back;
  back.moveTo(0, h * 0.56);
  back.cubicTo(w * 0.25, h * 0.44, w * 0.5, h * 0.62, w * 0.75, h * 0.5);
  // Both curves meet at three quarters of the width with nearly the same slope, so the ridge shows
  // no clear corner.
  back.cubicTo(w * 0.88, h * 0.45, w * 0.95, h * 0.5, w, h * 0.52);
  back.lineTo(w, h);
  back.lineTo(0, h);
  back.closeSubpath();
  QLinearGradient far(QPointF(0, h * 0.45), QPointF(0, h));
  far.setColorAt(0, QColor(150, 220, 110));
  far.setColorAt(1, QColor(90, 180, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(far);
  p.drawPath(back);

  QPainterPath front;
  front.moveTo(0, h * 0.7);
  front.cubicTo(w * 0.3, h * 0.62, w * 0.6, h * 0.76, w, h * 0.66);
  front.lineTo(w, h);
  front.lineTo(0, h);
  front.closeSubpath();
  QLinearGradient near(QPointF(0, h * 0.62), QPointF(0, h));
  // Starts near the crest, at y = 372 for a height of 600, so the colour change is spent on the
  // visible slope. Above its start a gradient keeps its first colour.
  near.setColorAt(0, QColor(110, 200, 80));
  near.setColorAt(1, QColor(60, 150, 50));
  p.setBrush(near);
  p.drawPath(front);
}

// Begins at y = 545, the bottom of the house walls (395 + 150), and runs off the picture at y =
// 600. It widens from 25 to 65 pixels on the way, which makes it seem to come nearer.
void Path(QPainter& p) {
  QPainterPath path;
  path.moveTo(125, 545);
  path.cubicTo(120, 570, 200, 575, 215, 600);
  path.lineTo(150, 600);
  path.cubicTo(130, 580, 95, 570, 100, 545);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 200, 140));
  p.drawPath(path);
}

void Birds(QPainter& p) {
  p.save();
  p.setPen(QPen(QColor(60, 60, 90), 3, Qt::SolidLine, Qt::RoundCap));
  // Without this the open curves would be filled as well as outlined.
  p.setBrush(Qt::NoBrush);
  for (const QPointF at : {QPointF(330, 70), QPointF(380, 100), QPointF(430, 60)}) {
    QPainterPath bird;
    bird.moveTo(at.x() - 16, at.y());
    bird.quadTo(at.x() - 8, at.y() - 10, at.x(), at.y());
    bird.quadTo(at.x() + 8, at.y() - 10, at.x() + 16, at.y());
    p.drawPath(bird);
  }
  p.restore();
}

// The positions belong to the tree at (450, 560) and must move with it. This runs after Tree so
// the apples lie on top.
void Apples(QPainter& p) {
  p.save();
  p.setPen(QPen(QColor(150, 20, 20), 1.5));
  p.setBrush(QColor(230, 30, 40));
  for (const QPointF at : {QPointF(410, 380), QPointF(470, 360), QPointF(505, 410),
                           QPointF(440, 430), QPointF(385, 425), QPointF(480, 455)}) {
    p.drawEllipse(at, 11, 10);
  }
  p.restore();
}

// Drawn around the origin so that one rotation tilts all parts together. The body comes after the
// wings and covers the seam where they meet.
void Butterfly(QPainter& p, QPointF at) {
  p.save();
  p.translate(at);
  p.rotate(-15);
  p.setPen(QPen(QColor(120, 40, 120), 1.5));
  p.setBrush(QColor(250, 120, 220));
  p.drawEllipse(QPointF(-16, -10), 16, 13);
  p.drawEllipse(QPointF(16, -10), 16, 13);
  p.setBrush(QColor(170, 110, 250));
  p.drawEllipse(QPointF(-12, 10), 11, 9);
  p.drawEllipse(QPointF(12, 10), 11, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 60));
  p.drawRoundedRect(QRectF(-3, -16, 6, 34), 3, 3);
  p.setPen(QPen(QColor(60, 40, 60), 1.5));
  p.drawLine(QPointF(0, -15), QPointF(-7, -26));
  p.drawLine(QPointF(0, -15), QPointF(7, -26));
  p.restore();
}

void Ladybird(QPainter& p, QPointF at) {
  p.save();
  p.setPen(QPen(QColor(30, 30, 30), 1.5));
  p.setBrush(QColor(30, 30, 30));
  // The head comes before the red shell, which hides its right side and leaves about 9 pixels
  // showing.
  p.drawEllipse(QPointF(at.x() - 17, at.y()), 8, 8);
  p.setBrush(QColor(230, 30, 30));
  p.drawEllipse(at, 16, 13);
  p.drawLine(QPointF(at.x() - 16, at.y()), QPointF(at.x() + 16, at.y()));
  p.setBrush(QColor(30, 30, 30));
  for (const QPointF spot : {QPointF(-6, -6), QPointF(7, -5), QPointF(-4, 6), QPointF(8, 6)}) {
    p.drawEllipse(at + spot, 3, 3);
  }
  p.restore();
}

}  // namespace

void PaintSunnyDay(QPainter& p, QSize size) {
  FillVertical(p, QRectF(QPointF(0, 0), size), QColor(90, 180, 255), QColor(205, 238, 255));
  // Comes before the hills, so they cover whatever part of it reaches below the ridge.
  Rainbow(p, QPointF(610, 330), 230, 20);
  Sun(p, QPointF(145, 140), 68);
  Cloud(p, QPointF(790, 120), 190);
  Cloud(p, QPointF(560, 250), 120);
  Birds(p);
  Hills(p, size);
  Path(p);
  House(p, QRectF(55, 395, 170, 150), QColor(255, 215, 90), QColor(220, 60, 50),
        QColor(70, 110, 210));
  Tree(p, QPointF(450, 560), 270, QColor(60, 170, 60));
  Apples(p);
  const QColor petals[] = {QColor(255, 90, 120), QColor(255, 200, 40), QColor(160, 100, 255),
                           QColor(255, 140, 40), QColor(80, 170, 255)};
  const QPointF places[] = {QPointF(650, 470), QPointF(720, 500), QPointF(790, 460),
                            QPointF(860, 505), QPointF(690, 555)};
  // Petals and places are paired by index, so both arrays need five entries. Every centre lies at
  // y = 460 or lower down, on the front hill.
  for (int i = 0; i < 5; ++i) Flower(p, places[i], 20, petals[i], QColor(255, 230, 80));
  Butterfly(p, QPointF(800, 370));
  Ladybird(p, QPointF(600, 575));
}
