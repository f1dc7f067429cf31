// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "game/layout.h"

namespace {

// However small the screen, the window is drawn at the scale that fits it, so
// that Start and the board are on it; only a free area with no room at all
// (a panel as large as the screen) gets this floor, to keep the scale above
// zero.
constexpr double kSmallestScale = 0.01;

}  // namespace

ScreenFit FitInto(const QRect& available, const QMargins& frame) {
  const int roomWidth = available.width() - frame.left() - frame.right();
  const int roomHeight = available.height() - frame.top() - frame.bottom();
  if (roomWidth >= kWindowWidth && roomHeight >= kWindowHeight) return {};
  // Three decimals keep the drawn size a whole number of pixels close to it.
  const double scale =
      std::floor(1000.0 * std::min(static_cast<double>(roomWidth) / kWindowWidth,
                                   static_cast<double>(roomHeight) / kWindowHeight)) /
      1000.0;
  return {std::max(scale, kSmallestScale), available.topLeft()};
}

ScreenFit FitToScreen() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
  QScreen* screen = QGuiApplication::screenAt(QPoint(kWindowLeft, kWindowTop));
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return FitInto(screen->availableGeometry(), kFrameAllowance);
}
