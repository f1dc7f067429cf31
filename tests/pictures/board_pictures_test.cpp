// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a board are decoded side by side, but the player sees what a
// one-by-one load shows: the first picture that fails, in the game's order, is
// the one reported, every control before it shows its new picture, and the
// ones after it keep theirs. One board may decode only so much, and a photo is
// held to what is decoded of it, not to what it claims.
#include "game/board_pictures.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QThread>
#include <cstdlib>

#include "base/errors.h"
#include "base/picture_batch.h"
#include "base/picture_file.h"
#include "files/piece_id.h"
#include "pictures/picture_files.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"

namespace {

constexpr int kRows = 3;
constexpr int kCols = 4;

// What LoadPicture says of the file, the text the player must read.
QString LoadError(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode) {
  try {
    LoadPicture(path, fitInto, mode);
  } catch (const PictureError& error) {
    return error.Message();
  }
  return {};
}

class BoardPicturesTest : public WindowTest {
 protected:
  void TearDown() override {
    EndDefaultPuzzlePictures();
    WindowTest::TearDown();
  }

  QString Folder() const { return WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"); }
  QString PiecePath(int row, int col, const QString& extension = QStringLiteral("png")) const {
    return Folder() + QStringLiteral("/pic") + PieceId(row, col) + u'.' + extension;
  }

  // The ids the cells show, row by row.
  std::vector<std::optional<QString>> ShownIds() {
    std::vector<std::optional<QString>> ids;
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kCols; ++col) ids.push_back(Shown(row, col));
    }
    return ids;
  }

  TfPuzzle& ScrambledWindow() {
    AddDefaultPuzzle({});
    TfPuzzle& w = CreateWindow();
    PushAction();  // Start
    EXPECT_EQ(w.btAction->text(), "Show");
    return w;
  }
};

enum class Fault { Missing, Damaged };

struct FailingPlace {
  const char* what;
  int index;  // in row order: 0 is cell 1,1; kRows * kCols - 1 the last
  Fault fault;
};

const FailingPlace kPlaces[] = {
    {"first_missing", 0, Fault::Missing},
    {"first_damaged", 0, Fault::Damaged},
    {"middle_damaged", 5, Fault::Damaged},
    {"middle_missing", 6, Fault::Missing},
    {"last_damaged", kRows* kCols - 1, Fault::Damaged},
};

class FailingShowTest : public BoardPicturesTest,
                        public ::testing::WithParamInterface<FailingPlace> {
 protected:
  void Spoil(const QString& path, Fault fault) {
    if (fault == Fault::Missing) {
      ASSERT_TRUE(QFile::remove(path));
    } else {
      WriteTextFile(path, "\x89PNG\r\n\x1a\n but nothing that decodes");
    }
  }
};

// Show loads cell by cell the piece whose home it is.
TEST_P(FailingShowTest, ShowStopsAtTheFirstFailingPieceInRowOrder) {
  const FailingPlace& place = GetParam();
  TfPuzzle& w = ScrambledWindow();
  const auto before = ShownIds();
  const int row = place.index / kCols + 1;
  const int col = place.index % kCols + 1;
  const QString failing = PiecePath(row, col);
  Spoil(failing, place.fault);
  // A later piece spoilt too is never the one reported.
  if (place.index + 1 < kRows * kCols) {
    Spoil(PiecePath(kRows, kCols), place.fault == Fault::Missing ? Fault::Damaged : Fault::Missing);
  }
  const ImageControl& cell = *TfPuzzleProbe::PieceImages(w)(row, col);
  const QString expected = LoadError(failing, cell.size(), Qt::IgnoreAspectRatio);
  ASSERT_FALSE(expected.isEmpty());

  PushAction();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0], expected);
  const auto after = ShownIds();
  for (int i = 0; i < kRows * kCols; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    if (i < place.index) {
      EXPECT_EQ(after[i], PieceId(i / kCols + 1, i % kCols + 1));
    } else {
      EXPECT_EQ(after[i], before[i]);
    }
  }
  // The push ended at the failure: caption and phase as they were.
  EXPECT_EQ(w.btAction->text(), "Show");
}

// Restore loads the arrangement of the game; the order is the cells' again.
TEST_P(FailingShowTest, RestoreStopsAtTheFirstFailingPieceInRowOrder) {
  const FailingPlace& place = GetParam();
  TfPuzzle& w = ScrambledWindow();
  const auto scrambled = ShownIds();
  PushAction();  // Show
  ASSERT_TRUE(toolkit.errors.empty());
  const auto home = ShownIds();
  const int row = place.index / kCols + 1;
  const int col = place.index % kCols + 1;
  const QString id = TfPuzzleProbe::PieceIds(w)(row, col);
  const QString failing = Folder() + QStringLiteral("/pic") + id + QStringLiteral(".png");
  Spoil(failing, place.fault);
  const ImageControl& cell = *TfPuzzleProbe::PieceImages(w)(row, col);
  const QString expected = LoadError(failing, cell.size(), Qt::IgnoreAspectRatio);

  PushAction();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0], expected);
  const auto after = ShownIds();
  for (int i = 0; i < kRows * kCols; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    EXPECT_EQ(after[i], i < place.index ? scrambled[i] : home[i]);
  }
  EXPECT_EQ(w.btAction->text(), "Restore");
}

// New puts another puzzle on the board: the preview comes first, then the
// cells; a failing cell leaves the cells after it hidden with their old
// pictures.
TEST_P(FailingShowTest, NewStopsAtTheFirstFailingPicture) {
  const FailingPlace& place = GetParam();
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  FixtureOptions other;
  other.name = QStringLiteral("Other");
  other.fileBase = QStringLiteral("other");
  other.pieceWidth = 120;
  const QString folder = AddPuzzle(QStringLiteral("Other"), other);
  const int row = place.index / kCols + 1;
  const int col = place.index % kCols + 1;
  const QString failing = folder + QStringLiteral("/other") + PieceId(row, col) + ".png";
  Spoil(failing, place.fault);
  const QString expected = LoadError(failing, QSize(118, 98), Qt::IgnoreAspectRatio);
  const QImage oldPicture = TfPuzzleProbe::PieceImages(w)(row, col)->Picture();

  toolkit.dialogAnswers.push_back(folder);
  w.mPuzzleNew->trigger();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0], expected);
  for (int i = 0; i < kRows * kCols; ++i) {
    SCOPED_TRACE(testing::Message() << "cell " << i);
    const ImageControl& c = *TfPuzzleProbe::PieceImages(w)(i / kCols + 1, i % kCols + 1);
    EXPECT_EQ(c.isVisible(), i < place.index);
    if (i < place.index) {
      EXPECT_EQ(Shown(i / kCols + 1, i % kCols + 1), PieceId(i / kCols + 1, i % kCols + 1));
    }
  }
  EXPECT_EQ(TfPuzzleProbe::PieceImages(w)(row, col)->Picture(), oldPicture);
}

INSTANTIATE_TEST_SUITE_P(Places, FailingShowTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BoardPicturesTest, AFailingPreviewStopsNewBeforeAnyCell) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  FixtureOptions other;
  other.fileBase = QStringLiteral("other");
  const QString folder = AddPuzzle(QStringLiteral("Other"), other);
  const QString preview = folder + QStringLiteral("/other.png");
  WriteTextFile(preview, "\x89PNG\r\n\x1a\n but nothing that decodes");
  const QString expected = LoadError(preview, QSize(240, 160), Qt::KeepAspectRatio);
  ASSERT_FALSE(expected.isEmpty());
  // Every piece is missing as well: the preview is still the one reported.
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      QFile::remove(folder + QStringLiteral("/other") + PieceId(row, col) + ".png");
    }
  }
  const auto before = ShownIds();

  toolkit.dialogAnswers.push_back(folder);
  w.mPuzzleNew->trigger();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0], expected);
  EXPECT_EQ(ShownIds(), before);
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      EXPECT_TRUE(TfPuzzleProbe::PieceImages(w)(row, col)->isVisible());
    }
  }
}

// Three pieces of 4000 x 4000 PNG (16 million pixels each, every one within
// the limit of one picture) are more than one board may decode: the third is
// refused before it is decoded, naming it, and the two before it are shown.
TEST_F(BoardPicturesTest, ABoardBeyondItsBudgetIsRefusedAtThePictureThatCrossesIt) {
  FixtureOptions options;
  options.rows = 2;
  options.cols = 3;
  options.pieceWidth = 100;
  options.pieceHeight = 100;
  const QString folder = AddDefaultPuzzle(options);
  QImage big(4000, 4000, QImage::Format_RGB32);
  big.fill(Qt::darkGreen);
  ASSERT_TRUE(big.save(folder + QStringLiteral("/pic0101.png")));
  for (int i = 1; i < 3; ++i) {
    const QString id = PieceId(i / 3 + 1, i % 3 + 1);
    const QString to = folder + QStringLiteral("/pic") + id + QStringLiteral(".png");
    ASSERT_TRUE(QFile::remove(to));
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/pic0101.png"), to));
  }
  ASSERT_GT(3 * qint64{4000 * 4000} + 240 * 160, kBoardDecodeBudget);
  ASSERT_LE(2 * qint64{4000 * 4000} + 240 * 160 + 3 * 98 * 98, kBoardDecodeBudget);

  TfPuzzle& w = CreateWindow();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0],
            QStringLiteral("The picture %1 would bring this puzzle's pictures beyond 48 megapixels "
                           "to decode, more than a puzzle may use")
                .arg(folder + QStringLiteral("/pic0103.png")));
  const auto& cells = TfPuzzleProbe::PieceImages(w);
  for (int col = 1; col <= 2; ++col) {
    EXPECT_TRUE(cells(1, col)->isVisible());
    EXPECT_EQ(cells(1, col)->Picture().size(), QSize(98, 98));
  }
  for (int col = 1; col <= 3; ++col) EXPECT_FALSE(cells(2, col)->isVisible());
  EXPECT_FALSE(cells(1, 3)->isVisible());
}

struct PhotoCase {
  const char* what;
  PictureKind kind;
  int width;
  int height;
  bool preview;  // the complete picture, or piece 0102
  bool accepted;
};

// Photos big enough to matter are written once per kind and size.
const PhotoCase kPhotos[] = {
    {"jpeg_5000x4000_preview", PictureKind::Jpeg, 5000, 4000, true, true},
    {"jpeg_50mp_preview", PictureKind::Jpeg, 8165, 6124, true, true},
    {"jpeg_50mp_piece", PictureKind::Jpeg, 8165, 6124, false, true},
    {"png_5000x4000_preview", PictureKind::Png, 5000, 4000, true, false},
    {"jpeg_150mp_preview", PictureKind::Jpeg, 15000, 10000, true, false},
};

class PhotoTest : public BoardPicturesTest, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(PhotoTest, APhotoIsHeldToWhatIsDecodedOfIt) {
  const PhotoCase& c = GetParam();
  FixtureOptions options;
  options.fileExt = ExtensionOf(c.kind);
  options.previewWidth = 240;
  options.previewHeight = 120;
  const QString folder = AddDefaultPuzzle(options);
  const QString path = folder +
                       (c.preview ? QStringLiteral("/pic.") : QStringLiteral("/pic0102.")) +
                       options.fileExt;
  if (c.accepted) {
    // A real photo: every pixel there, as a camera writes it.
    QImage photo(c.width, c.height, QImage::Format_Grayscale8);
    for (int y = 0; y < c.height; ++y) {
      uchar* line = photo.scanLine(y);
      for (int x = 0; x < c.width; ++x) line[x] = static_cast<uchar>((x / 7 + y / 5) * 3);
    }
    ASSERT_TRUE(photo.save(path, "jpeg", 85));
  } else {
    WriteTextFile(path, ClaimedSizePicture(c.kind, c.width, c.height));
  }

  TfPuzzle& w = CreateWindow();

  const ImageControl& control = c.preview ? *w.imP0000 : *TfPuzzleProbe::PieceImages(w)(1, 2);
  if (c.accepted) {
    EXPECT_TRUE(toolkit.errors.empty()) << toolkit.errors[0].toStdString();
    const QSize drawn =
        c.preview ? QSize(c.width, c.height).scaled(240, 120, Qt::KeepAspectRatio) : QSize(148, 98);
    EXPECT_EQ(control.Picture().size(), drawn);
  } else {
    ASSERT_EQ(toolkit.errors.size(), 1u);
    EXPECT_EQ(toolkit.errors[0],
              QStringLiteral("The picture %1 claims %2 x %3 pixels, more than a puzzle may use")
                  .arg(path)
                  .arg(c.width)
                  .arg(c.height));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhotoTest, ::testing::ValuesIn(kPhotos),
                         [](const auto& info) { return std::string(info.param.what); });

// The default puzzle's pictures decoded before the window exists are taken
// over only while their files are unchanged. JPEGs are decoded ahead and
// taken over; PNGs are left to the window, which shows them all the same.
class DecodedAheadTest : public BoardPicturesTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(DecodedAheadTest, PicturesDecodedAheadAreTakenOverOnlyFromUnchangedFiles) {
  const QString extension = QString::fromLatin1(GetParam());
  FixtureOptions options;
  options.fileExt = extension;
  AddDefaultPuzzle(options);
  StartDefaultPuzzlePictures();
  // Give the decoders time to finish, so the change comes after them.
  QThread::msleep(300);
  QImage replaced(148, 98, QImage::Format_RGB32);
  replaced.fill(PieceColor(3, 4));
  ASSERT_TRUE(replaced.save(PiecePath(1, 1, extension)));
  ASSERT_TRUE(QFile::remove(PiecePath(2, 2, extension)));

  TfPuzzle& w = CreateWindow();

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0],
            QStringLiteral("Picture file not found: %1").arg(PiecePath(2, 2, extension)));
  EXPECT_EQ(Shown(1, 1), PieceId(3, 4));
  EXPECT_EQ(Shown(1, 2), PieceId(1, 2));
  EXPECT_EQ(Shown(2, 1), PieceId(2, 1));
  // A JPEG keeps a flat colour within a step or two of each channel.
  const QColor preview = ShownColor(*w.imP0000);
  const QColor complete = CompletePictureColor();
  EXPECT_LE(std::abs(preview.red() - complete.red()), 3);
  EXPECT_LE(std::abs(preview.green() - complete.green()), 3);
  EXPECT_LE(std::abs(preview.blue() - complete.blue()), 3);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodedAheadTest, ::testing::Values("jpg", "png"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
