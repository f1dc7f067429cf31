// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdlib>

namespace bench {

// Whether a pixel read back from the X server shows the colour painted:
// JPEG and the server's depth move each channel a little.
inline bool NearColour(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 24;
  return std::abs(a.red() - b.red()) <= kTolerance &&
         std::abs(a.green() - b.green()) <= kTolerance &&
         std::abs(a.blue() - b.blue()) <= kTolerance;
}

}  // namespace bench
