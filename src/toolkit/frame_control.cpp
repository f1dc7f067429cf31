// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/frame_control.h"

#include <QPainter>

// Paints two nested rings along the widget's edge, black outside white, and leaves the middle
// unpainted so that what lies beneath shows.
FrameControl::FrameControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect outer = rect();
  const QRect inner = outer.adjusted(kBandWidth, kBandWidth, -kBandWidth, -kBandWidth);
  // With bands of 4, a 100 by 80 widget has an inner area of 92 by 72 and a hole of 84 by 64.
  const QRect hole = inner.adjusted(kBandWidth, kBandWidth, -kBandWidth, -kBandWidth);
  QRegion dark(outer);
  dark -= QRegion(inner);
  QRegion light(inner);
  light -= QRegion(hole);
  painter.setClipRegion(dark);
  painter.fillRect(outer, Qt::black);
  painter.setClipRegion(light);
  painter.fillRect(inner, Qt::white);
}
