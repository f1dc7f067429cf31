// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Room a desktop's window frame takes around a window, for as long as the
// real frame is not known: it is known only once the window is shown.
inline constexpr QMargins kWindowFrameAllowance{8, 40, 8, 8};

// Where a window of the wanted size goes in a screen's free area (the
// desktop's panels left out) with its frame around it: at that size where it
// fits, else as large as the area allows; centred either way.
inline QRect PlaceInside(const QRect& available, const QMargins& frame, const QSize& wanted) {
  const QRect inside = available.marginsRemoved(frame);
  const QSize size = wanted.boundedTo(inside.size());
  return {inside.left() + (inside.width() - size.width()) / 2,
          inside.top() + (inside.height() - size.height()) / 2, size.width(), size.height()};
}
