// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_icon.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The icon is the packaged one, rendered at every size a desktop asks for:
// each size is a picture of its own, mostly opaque in the middle, with
// transparent corners.
TEST(WindowIconTest, TheGamesIconAtEverySize) {
  const QIcon icon = GameIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage picture = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(picture.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
