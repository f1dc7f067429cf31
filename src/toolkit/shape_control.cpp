// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape_control.h"

#include <QPainter>

// The cast to unsigned comes first so that a negative number is taken apart by its bits. The top
// byte is ignored: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
QColor ColorFromValue(std::int32_t colorValue) {
  const auto bits = static_cast<std::uint32_t>(colorValue);
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::SetFillColor(std::int32_t colorValue) {
  fill_ = ColorFromValue(colorValue);
  update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(fill_);
  // The half-unit inset keeps the outline, one unit wide, within the widget.
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
