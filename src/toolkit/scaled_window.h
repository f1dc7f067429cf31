// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QMainWindow;

// Draws a main window smaller than its layout, for a screen too small for it.
// The menu bar and the central widget move onto a stage of their own size,
// which a graphics view inside the window draws scaled by the factor; every
// control keeps its geometry, so whatever computes places works unchanged,
// and mouse positions are mapped back to the stage's units. The window's
// popups and boxes stay real windows of the desktop's own size.
void DrawScaled(QMainWindow& window, qreal factor);

// The factor the widget is drawn at: the factor a stage is drawn at, or 1.
qreal DrawnScale(const QWidget& widget);

// Device pixels per unit of the widget's geometry, the stage's factor
// included: a picture decoded at size * this ratio is drawn pixel for pixel.
inline qreal DrawnPixelRatio(const QWidget& widget) {
  return widget.devicePixelRatioF() * DrawnScale(widget);
}
