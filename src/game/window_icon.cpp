// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "game/window_icon_pixels.h"

// Ready pixels, not files: a picture reader would first load every
// image-format plugin to ask whether it reads the picture.
QIcon GameIcon() {
  QIcon icon;
  for (int i = 0; i < kIconPixelsCount; ++i) {
    const IconPixels& size = kIconPixels[i];
    const QImage picture(reinterpret_cast<const uchar*>(size.pixels), size.width, size.height,
                         QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}
