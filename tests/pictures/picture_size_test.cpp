// SPDX-License-Identifier: GPL-3.0-or-later
// A control keeps a picture larger than itself at the size it draws it, and
// the player sees the same picture as from the full-size one.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "base/errors.h"
#include "support/fixture_puzzle.h"
#include "toolkit/image_control.h"

namespace {

// Left half red, right half blue.
QImage Halves(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, Qt::blue);
  }
  return image;
}

struct Case {
  const char* what;
  ImageControl::Fit fit;
  QSize control;
  QSize picture;
  QSize kept;
};

const Case kCases[] = {
    {"preview of a large picture",
     ImageControl::Fit::Proportional,
     {240, 120},
     {1200, 600},
     {240, 120}},
    {"preview of a tall picture",
     ImageControl::Fit::Proportional,
     {240, 160},
     {300, 600},
     {80, 160}},
    {"preview of a one-pixel line",
     ImageControl::Fit::Proportional,
     {240, 160},
     {600, 1},
     {240, 1}},
    {"cell of a large piece", ImageControl::Fit::Stretch, {78, 73}, {312, 146}, {78, 73}},
    {"cell of a piece wider but lower", ImageControl::Fit::Stretch, {78, 73}, {156, 40}, {156, 40}},
    {"cell of a small piece", ImageControl::Fit::Stretch, {78, 73}, {39, 30}, {39, 30}},
    {"preview of a small picture",
     ImageControl::Fit::Proportional,
     {240, 120},
     {100, 50},
     {100, 50}},
};

TEST(PictureSizeTest, ALargerPictureIsKeptAtTheSizeItIsDrawn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.path() + QStringLiteral("/picture.png");
    ASSERT_TRUE(Halves(c.picture.width(), c.picture.height()).save(path, "png"));
    ImageControl control(nullptr, c.fit);
    control.resize(c.control);
    control.LoadFromFile(path);
    EXPECT_EQ(control.Picture().size(), c.kept);

    // What the control shows: red on the left, blue on the right.
    const QImage shown = control.grab().toImage();
    const QSize drawn = c.fit == ImageControl::Fit::Stretch
                            ? c.control
                            : c.picture.scaled(c.control, Qt::KeepAspectRatio);
    if (drawn.height() < 2) continue;  // a line too thin to judge
    const QPoint corner((c.control.width() - drawn.width()) / 2,
                        (c.control.height() - drawn.height()) / 2);
    const int y = corner.y() + drawn.height() / 2;
    EXPECT_EQ(shown.pixelColor(corner.x() + drawn.width() / 4, y), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(corner.x() + drawn.width() * 3 / 4, y), QColor(Qt::blue));
  }
}

TEST(PictureSizeTest, ATinyControlStillRefusesAPictureClaimingTooMuch) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A real 5000 x 4000 picture: 80 MB decoded, even if only 10 x 10 is shown.
  const QString path = dir.path() + QStringLiteral("/huge.png");
  QImage huge(5000, 4000, QImage::Format_Mono);
  huge.fill(0);
  ASSERT_TRUE(huge.save(path, "png"));
  ImageControl control(nullptr, ImageControl::Fit::Proportional);
  control.resize(10, 10);
  try {
    control.LoadFromFile(path);
    ADD_FAILURE() << "loaded";
  } catch (const PictureError& error) {
    EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
  }
  EXPECT_TRUE(control.Picture().isNull());
}

}  // namespace
