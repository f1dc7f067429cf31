// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

// How the window meets the screen it opens on. Where the window with its
// frame fits the screen's free area, it keeps the stored size and place;
// elsewhere the whole window is drawn smaller by one factor and placed at
// the free area's corner.
struct ScreenFit {
  double scale = 1.0;
  QPoint place;  // the frame's outer corner; used only when scaled
};

// Room a desktop's window frame takes around the window, for as long as the
// real frame is not known: it is known only once the window is shown.
inline constexpr QMargins kFrameAllowance{8, 40, 8, 8};

// The fit of the stored window with this frame into the free area.
ScreenFit FitInto(const QRect& available, const QMargins& frame);

// The fit on the screen under the stored place. A platform without a screen
// a person sees (offscreen, minimal) always takes the stored layout.
ScreenFit FitToScreen();
