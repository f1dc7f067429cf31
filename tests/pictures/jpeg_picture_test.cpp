// SPDX-License-Identifier: GPL-3.0-or-later
// The game decodes the everyday JPEG itself, at its own size or scaled down
// to where it is shown, and leaves every other JPEG to Qt's reader. Either
// way, a picture loads exactly as Qt's reader gives it:
// the same pixels in the same format, the same resolution, text and colour
// profile, and a file Qt cannot read fails with Qt's own words.
#include "base/jpeg_picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>

#include "base/errors.h"
#include "base/picture_file.h"

namespace {

// Colour bands and a diagonal, so that every block and both chroma planes
// carry detail a wrong decode would show.
QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red climbs from 0 to 255 across and green from 0 to 255 down; blue steps 0, 36 up to 216
      // along the diagonals. In the one pixel case width - 1 is 0, so qMax keeps the divisor at 1.
      image.setPixel(x, y,
                     qRgb((x * 255) / qMax(1, width - 1), (y * 255) / qMax(1, height - 1),
                          ((x + y) % 7) * 36));
    }
  }
  return image;
}

QByteArray Encoded(const QImage& image, const std::function<void(QImageWriter&)>& options = {}) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(90);
  // Runs after the default quality is set and before the write, so a case can override anything.
  // The test for an empty function matters because calling one throws.
  if (options) options(writer);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes;
}

// One picture and what is expected of it. The bytes come from a function, so encoding happens
// inside the running test and a failed write is reported there. fitInto and mode go to
// LoadPicture, while shown goes to Decode and Qt's reader and must be the size those two work out
// to.
struct Case {
  const char* what;
  bool everyday;  // decoded by the game itself
  std::function<QByteArray()> bytes;
  // Where it is shown, and the size Qt's reader is then asked for.
  QSize fitInto = {};
  Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio;
  // A default QSize is invalid, which here means the picture's own size.
  QSize shown = {};
};

// The shown sizes are worked out by hand: 300 x 600 fitted into 240 x 160 is limited by its
// height, and 300 * 160 / 600 = 80 gives 80 x 160.
const Case kCases[] = {
    {"a piece", true, [] { return Encoded(Pattern(78, 73)); }},
    {"odd sizes", true, [] { return Encoded(Pattern(37, 5)); }},
    {"one pixel", true, [] { return Encoded(Pattern(1, 1)); }},
    {"progressive", true,
     [] {
       return Encoded(Pattern(120, 90), [](QImageWriter& w) { w.setProgressiveScanWrite(true); });
     }},
    {"optimized", true,
     [] { return Encoded(Pattern(120, 90), [](QImageWriter& w) { w.setOptimizedWrite(true); }); }},
    {"a resolution in dots per inch", true,
     [] {
       QImage image = Pattern(40, 30);
       // About 100 dots per inch across and 200 down; two different values would reveal swapped
       // axes.
       image.setDotsPerMeterX(3937);
       image.setDotsPerMeterY(7874);
       return Encoded(image);
     }},
    {"grey", false,
     [] { return Encoded(Pattern(40, 30).convertToFormat(QImage::Format_Grayscale8)); }},
    {"a comment", false,
     [] {
       QImage image = Pattern(40, 30);
       image.setText(QStringLiteral("Description"), QStringLiteral("Balloons"));
       return Encoded(image);
     }},
    {"a colour profile", false,
     [] {
       QImage image = Pattern(40, 30);
       image.setColorSpace(QColorSpace::DisplayP3);
       return Encoded(image);
     }},
    {"cut off half way", false,
     [] {
       const QByteArray whole = Encoded(Pattern(64, 64));
       return whole.left(whole.size() / 2);
     }},
    {"a header only", false, [] { return Encoded(Pattern(64, 64)).left(200); }},
    {"not a JPEG at all", false,
     [] { return QByteArray("GIF89a and then nothing a decoder wants"); }},
    {"a photo as the preview",
     true,
     [] { return Encoded(Pattern(1200, 600)); },
     {240, 120},
     Qt::KeepAspectRatio,
     {240, 120}},
    {"a tall photo as the preview",
     true,
     [] { return Encoded(Pattern(300, 600)); },
     {240, 160},
     Qt::KeepAspectRatio,
     {80, 160}},
    {"a large piece in its cell",
     true,
     [] { return Encoded(Pattern(312, 146)); },
     {78, 73},
     Qt::IgnoreAspectRatio,
     {78, 73}},
    {"a piece a little larger than its cell",
     true,
     [] { return Encoded(Pattern(80, 75)); },
     {78, 73},
     Qt::IgnoreAspectRatio,
     {78, 73}},
    {"a progressive photo shown smaller",
     true,
     [] {
       return Encoded(Pattern(640, 480), [](QImageWriter& w) { w.setProgressiveScanWrite(true); });
     },
     {100, 100},
     Qt::KeepAspectRatio,
     {100, 75}},
    {"a photo with a comment shown smaller",
     false,
     [] {
       // Not everyday but scaled, so the route through Qt's reader has to scale as well: 640 x 480
       // into 100 x 100 gives 480 * 100 / 640 = 75 rows.
       QImage image = Pattern(640, 480);
       image.setText(QStringLiteral("Description"), QStringLiteral("Balloons"));
       return Encoded(image);
     },
     {100, 100},
     Qt::KeepAspectRatio,
     {100, 75}},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class JpegPictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(JpegPictureTest, LoadsExactlyAsQtsReaderDoes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("piece.jpg"));
  const QByteArray bytes = GetParam().bytes();
  {
    // The inner scope closes the file, which flushes it before anything reads the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  const Case& c = GetParam();
  // Checks which decoder takes the picture. The comparisons below cannot tell, since a picture
  // left to Qt's reader gives the same result.
  EXPECT_EQ(PlainJpeg(bytes).Decode(c.shown).has_value(), c.everyday);

  QImageReader reader(path, "jpeg");
  if (c.shown.isValid()) {
    // Has to be set before read(), which does the scaling.
    reader.setScaledSize(c.shown);
    reader.setQuality(100);
  }
  QImage expected;
  const bool readable = reader.read(&expected) && !expected.isNull();
  if (!readable) {
    // An unreadable file must fail in LoadPicture too, with this reader's own error text inside
    // the message. FAIL() records the failure and returns, so a picture that loads here cannot
    // pass.
    try {
      LoadPicture(path, c.fitInto, c.mode);
      FAIL() << "a picture Qt cannot read was loaded";
    } catch (const PictureError& error) {
      EXPECT_EQ(error.Message(),
                QStringLiteral("Cannot read the picture %1 (%2)").arg(path, reader.errorString()));
    }
    return;
  }
  const QImage loaded = LoadPicture(path, c.fitInto, c.mode);
  EXPECT_EQ(loaded.format(), expected.format());
  EXPECT_EQ(loaded.size(), expected.size());
  // QImage's == does not look at resolution or text, so those are compared separately below.
  EXPECT_TRUE(loaded == expected) << "the pixels differ";
  EXPECT_EQ(loaded.dotsPerMeterX(), expected.dotsPerMeterX());
  EXPECT_EQ(loaded.dotsPerMeterY(), expected.dotsPerMeterY());
  EXPECT_EQ(loaded.textKeys(), expected.textKeys());
  EXPECT_EQ(loaded.text(), expected.text());
  EXPECT_EQ(loaded.colorSpace(), expected.colorSpace());
}

INSTANTIATE_TEST_SUITE_P(Files, JpegPictureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, so "a piece" becomes a_piece, and two
                           // cases may not differ in punctuation alone. The cast is needed because
                           // isalnum is undefined for negative char values.
                           for (const char* c = info.param.what; *c != '\0'; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

}  // namespace
