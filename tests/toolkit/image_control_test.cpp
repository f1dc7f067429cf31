// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image_control.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "base/errors.h"
#include "base/picture_file.h"
#include "support/fixture_puzzle.h"
#include "support/qstring_print.h"

namespace {

// A 1 x 1 GIF of pure green: Qt reads GIF but cannot write it.
const QByteArray kGreenGif = QByteArray::fromHex(
    "47494638396101000100800000"
    "00ff00"
    "000000"
    "2c00000000010001000002024401003b");

// Checks how pictures are loaded by file extension and how the control stretches, fits, copies,
// swaps and reports clicks. Small pictures of known colours are built in memory, most of them
// saved to the test's temporary folder and loaded back, and single pixels are then compared. Those
// pixels come from the loaded image, from a fresh rendering or from the screen, depending on what
// the test has to prove.
QImage Halves(QColor left, QColor right) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.fill(left);
  // Columns 0 to 4 keep the left colour and 5 to 9 take the right one, so the edge lies at exactly
  // half the width, which the stretching test counts on.
  for (int y = 0; y < 10; ++y) {
    for (int x = 5; x < 10; ++x) image.setPixelColor(x, y, right);
  }
  return image;
}

QImage Solid(QColor color) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

class ImageControlTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.path() + u'/' + name; }
  // The format is given apart from the name, so a file can hold something other than its extension
  // says. A failed save is recorded without stopping the test, because ASSERT macros cannot be
  // used in a function that returns a value.
  QString Save(const QString& name, const QImage& image, const char* format) const {
    EXPECT_TRUE(image.save(Path(name), format)) << name.toStdString();
    return Path(name);
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(ImageControlTest, TheExtensionChoosesTheFormat) {
  const QImage red = Solid(Qt::red);
  Save(QStringLiteral("a.png"), red, "png");
  Save(QStringLiteral("b.jpg"), red, "jpeg");
  Save(QStringLiteral("c.jpeg"), red, "jpeg");
  Save(QStringLiteral("d.bmp"), red, "bmp");
  Save(QStringLiteral("e.tif"), red, "tiff");
  Save(QStringLiteral("f.tiff"), red, "tiff");
  // An upper-case extension has to be recognised as well.
  Save(QStringLiteral("g.PNG"), red, "png");
  WriteTextFile(Path(QStringLiteral("h.gif")), kGreenGif);
  for (const char* name :
       {"a.png", "b.jpg", "c.jpeg", "d.bmp", "e.tif", "f.tiff", "g.PNG", "h.gif"}) {
    SCOPED_TRACE(name);
    const QImage loaded = LoadPicture(Path(QString::fromLatin1(name)));
    ASSERT_FALSE(loaded.isNull());
    const QColor expected =
        QByteArray(name).endsWith(".gif") ? QColor(0, 255, 0) : QColor(255, 0, 0);
    const QColor got = loaded.pixelColor(0, 0);
    // JPEG is lossy, so the three channel differences may add up to 12: a red read back as (254,
    // 0, 0) differs by 1 and passes.
    EXPECT_LE(std::abs(got.red() - expected.red()) + std::abs(got.green() - expected.green()) +
                  std::abs(got.blue() - expected.blue()),
              12);
  }
}

TEST_F(ImageControlTest, PicturesThatCannotBeLoadedThrowNamingTheFile) {
  const QImage red = Solid(Qt::red);
  // Valid PNG data under a wrong, unknown or absent extension must be refused: the name decides,
  // not the contents. The other cases are a damaged file, a folder with a picture's name and a
  // file that is never made.
  Save(QStringLiteral("png-inside.jpg"), red, "png");
  Save(QStringLiteral("picture.txt"), red, "png");
  Save(QStringLiteral("noextension"), red, "png");
  WriteTextFile(Path(QStringLiteral("broken.png")), "not a picture");
  ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("folder.png"))));
  for (const char* name : {"png-inside.jpg", "picture.txt", "noextension", "broken.png",
                           "folder.png", "missing.png"}) {
    SCOPED_TRACE(name);
    try {
      LoadPicture(Path(QString::fromLatin1(name)));
      // Reached only when LoadPicture returns. An exception of another type passes the handler
      // below and fails the test through GoogleTest.
      ADD_FAILURE() << "loaded";
    } catch (const PictureError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(name))) << e.Message().toStdString();
    }
  }
}

TEST_F(ImageControlTest, ACellStretchesAndThePreviewKeepsItsProportions) {
  const QString halves = Save(QStringLiteral("halves.png"), Halves(Qt::red, Qt::blue), "png");
  ImageControl cell(nullptr);
  cell.setGeometry(0, 0, 100, 40);
  cell.LoadFromFile(halves);
  const QImage stretched = cell.grab().toImage();
  // Each source pixel becomes 10 wide and 4 high, so the colours meet at x = 50. The samples at 35
  // and 65 stay 15 pixels away from that edge, clear of any smoothing. A proportional fit would be
  // 40 x 40 and could not reach both x = 2 and x = 97.
  EXPECT_EQ(stretched.pixelColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(stretched.pixelColor(97, 37), QColor(Qt::blue));
  EXPECT_EQ(stretched.pixelColor(35, 20), QColor(Qt::red));
  EXPECT_EQ(stretched.pixelColor(65, 20), QColor(Qt::blue));

  ImageControl preview(nullptr, ImageControl::Fit::Proportional);
  preview.setGeometry(0, 0, 240, 120);
  preview.LoadFromFile(halves);
  const QImage fitted = preview.grab().toImage();
  // The square picture becomes 120 x 120, centred: columns 60 to 179.
  EXPECT_NE(fitted.pixelColor(30, 60), QColor(Qt::red));
  // Columns 30 and 210 lie in the empty strips beside the picture. Their colour depends on the
  // background, so the test only rules out the picture's own.
  EXPECT_NE(fitted.pixelColor(210, 60), QColor(Qt::blue));
  // Two pixels inside opposite corners of the fitted square, which shows that it fills the full
  // height.
  EXPECT_EQ(fitted.pixelColor(62, 2), QColor(Qt::red));
  EXPECT_EQ(fitted.pixelColor(177, 117), QColor(Qt::blue));
}

TEST_F(ImageControlTest, ACopyStaysApartFromItsSource) {
  const QImage green = Solid(Qt::green);
  const QImage blue = Solid(Qt::blue);
  ImageControl source(nullptr);
  ImageControl copy(nullptr);
  source.resize(20, 20);
  copy.resize(20, 20);
  source.LoadFromFile(Save(QStringLiteral("green.png"), green, "png"));
  // Copied while the source is still green: the blue picture loaded into the source next must not
  // show through in the copy.
  copy.CopyFrom(source);
  source.LoadFromFile(Save(QStringLiteral("blue.png"), blue, "png"));
  EXPECT_EQ(ShownColor(copy), QColor(Qt::green));
  EXPECT_EQ(ShownColor(source), QColor(Qt::blue));
  // Copying a control onto itself must not lose its picture.
  copy.CopyFrom(copy);
  EXPECT_EQ(ShownColor(copy), QColor(Qt::green));
}

// What the window holds after its repaints, not a fresh rendering as grab()
// would make: a control that misses its repaint still shows its old picture.
QColor OnScreen(QWidget& window, QPoint at) {
  return window.screen()->grabWindow(window.winId()).toImage().pixelColor(at);
}

TEST_F(ImageControlTest, ASwapRepaintsBothControls) {
  QWidget window;
  window.resize(200, 40);
  // Declared after the window so that both controls are destroyed first and leave their parent;
  // otherwise the window would try to delete objects that live on the stack.
  ImageControl left(&window);
  ImageControl right(&window);
  left.setGeometry(0, 0, 20, 20);
  right.setGeometry(160, 0, 20, 20);
  left.SetPicture(Solid(Qt::green));
  right.SetPicture(Solid(Qt::blue));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Green must have reached the screen before the swap, so that the blue seen afterwards can only
  // come from a repaint.
  ASSERT_TRUE(QTest::qWaitFor([&] { return OnScreen(window, {10, 10}) == QColor(Qt::green); }));

  left.SwapWith(right);
  // The window repaints at its next frame.
  EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(window, {10, 10}) == QColor(Qt::blue); }));
  // (170, 10) is the middle of the right control, which covers columns 160 to 179. Checking both
  // places catches a swap that repaints only one side.
  EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(window, {170, 10}) == QColor(Qt::green); }));
  EXPECT_EQ(left.Picture().pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(right.Picture().pixelColor(0, 0), QColor(Qt::green));

  // With itself: the picture stays.
  left.SwapWith(left);
  window.repaint();  // whatever the swap asked for is painted now
  EXPECT_EQ(OnScreen(window, {10, 10}), QColor(Qt::blue));
  EXPECT_EQ(left.Picture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ImageControlTest, AClickIsAPressAndReleaseInside) {
  ImageControl cell(nullptr);
  cell.resize(50, 50);
  cell.show();
  int clicks = 0;
  QObject::connect(&cell, &ImageControl::clicked, [&clicks] { ++clicks; });
  QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(&cell, Qt::RightButton, Qt::NoModifier, QPoint(25, 25));
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
  // The control is 50 wide, so x = 80 is outside it. The count stays at 1 from the first click:
  // neither the right button nor this release may add to it.
  QTest::mouseRelease(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(80, 25));
  EXPECT_EQ(clicks, 1) << "released outside the control";
}

}  // namespace
