// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The icon's pictures as the build writes them: premultiplied ARGB words,
// row by row, smallest first.
struct IconPixels {
  int width;
  int height;
  const unsigned int* pixels;
};

extern const IconPixels kIconPixels[];
extern const int kIconPixelsCount;
