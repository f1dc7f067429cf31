// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "base/picture_file.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/read_puzzle.h"
#include "maker_process.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

// Readable failures for the geometry checks.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

// Both values come from macros that must expand to string literals, since QStringLiteral builds
// its data at compile time.
const QString kShipped = QStringLiteral(TESSARINO_SHIPPED_PUZZLES);
const QString kPainter = QStringLiteral(TESSARINO_PAINT_SCENE);

// Sorted by name, so repeated calls walk the puzzles in the same order. A folder that does not
// exist gives an empty list rather than an error, so callers have to check for that themselves.
QStringList ShippedFolders() {
  return QDir(kShipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Copies only the files directly inside the folder, not subfolders. QFile::copy does not
// overwrite, so a file already present in the target fails the check. A failed ASSERT returns from
// this helper alone, which is also why it has to return void.
void CopyFolder(const QString& from, const QString& to) {
  ASSERT_TRUE(QDir().mkpath(to));
  for (const QString& name : QDir(from).entryList(QDir::Files)) {
    ASSERT_TRUE(QFile::copy(from + u'/' + name, to + u'/' + name)) << name.toStdString();
  }
}

// Mean difference of all channels of two pictures of one size, 0 to 255. Two
// plain patches of the same grass or sky come out near 0; a balloon of
// another colour or a piece of another animal lifts it well above 8.
double MeanDifference(const QImage& a, const QImage& b) {
  // RGB32 guarantees four bytes per pixel, which the cast of the scan lines to QRgb below relies
  // on. The loops take their bounds from the first picture, so the second must be the same size,
  // and neither may be empty.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
  }
  // Averaged over three channels: pictures that differ by 24 in red alone score 24 / 3 = 8.
  return sum / (3.0 * x.width() * x.height());
}

QColor MeanColour(const QImage& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
    }
  }
  // The product is formed in double, as the sums are, so large pictures cannot overflow it. The
  // casts below truncate, so a mean of 127.9 becomes 127.
  const double n = static_cast<double>(image.width()) * image.height();
  return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// Straight-line distance in RGB space, from 0 to about 441.7 between black and white.
double Distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Red sits in the lowest byte and blue in the third, the reverse of QRgb: 0xFF8040 gives red 64,
// green 128, blue 255.
QColor MarkerColour(std::int32_t selcolor) {
  return QColor(selcolor & 0xFF, (selcolor >> 8) & 0xFF, (selcolor >> 16) & 0xFF);
}

class ShippedPuzzlesTest : public WindowTest {
 protected:
  QString Install(const QString& folder) {
    const QString target = WorkDir() + QStringLiteral("/puzzles/") + folder;
    CopyFolder(kShipped + u'/' + folder, target);
    return target;
  }
};

TEST_F(ShippedPuzzlesTest, TheDefaultPuzzleOpensAtStart) {
  // Must come before CreateWindow, because the checks expect the puzzle to be open with no further
  // action.
  Install(QString::fromLatin1(kDefaultPuzzleFolder));
  TfPuzzle& window = CreateWindow();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(toolkit.errors.empty());
  EXPECT_EQ(window.stPuzzle->text(), QStringLiteral("Puzzle: Merry Xmas (16 pieces)."));
  EXPECT_EQ(window.btAction->text(), QStringLiteral("Start"));
  EXPECT_EQ(window.edHelp->toPlainText(), QStringLiteral("Push the START button to begin..."));
  EXPECT_FALSE(window.imP0000->Picture().isNull());
  // The preview stands at the right of the unresized window, clear of the board.
  const TPuzzle& puzzle = TfPuzzleProbe::Puzzle(window);
  // A preview 200 wide would start at 1491 - 200 - 20 = 1271 and so end 20 pixels short of the
  // window's width.
  EXPECT_EQ(window.imP0000->geometry(),
            QRect(1491 - puzzle.picture_display_width - 20, 64, puzzle.picture_display_width,
                  puzzle.picture_display_height));
  for (int row = 1; row <= 4; ++row) {
    for (int col = 1; col <= 4; ++col) {
      const ImageControl& cell = *TfPuzzleProbe::PieceImages(window)(row, col);
      EXPECT_TRUE(cell.isVisible());
      EXPECT_FALSE(cell.Picture().isNull());
    }
  }
}

// From six big pieces for the smallest players to the largest board.
TEST_F(ShippedPuzzlesTest, TheSetRunsFromTwoByThreeToTheLargestBoard) {
  std::set<std::pair<int, int>> sizes;
  for (const QString& folder : ShippedFolders()) {
    TPuzzle puzzle;
    QString errorText;
    // Success is judged by errorText staying empty.
    ReadPuzzle(kShipped + u'/' + folder, puzzle, errorText);
    ASSERT_EQ(errorText, QString()) << folder.toStdString();
    // The second member is false when the size is already in the set, so two puzzles with the same
    // rows and columns fail here.
    EXPECT_TRUE(sizes.insert({puzzle.piece_rows, puzzle.piece_cols}).second)
        << folder.toStdString();
    if (puzzle.piece_rows == 8 && puzzle.piece_cols == 15) {
      EXPECT_EQ(puzzle.piece_width, 80);
      EXPECT_EQ(puzzle.piece_height, 75);
    }
  }
  EXPECT_TRUE(ShippedFolders().contains(QString::fromLatin1(kDefaultPuzzleFolder)));
  EXPECT_GE(sizes.size(), 4u);
  // Pairs sort by rows first and then columns, so the first entry has the fewest rows, and the
  // fewest columns among those.
  EXPECT_EQ(*sizes.begin(), std::make_pair(2, 3));
  EXPECT_TRUE(sizes.contains({8, 15}));
}

// Every shipped puzzle opens through Puzzle > New and shows every piece, in
// its place, with the preview beside the board; the pieces differ enough for
// a child to tell them apart, and the selection marker shows on every one.
TEST_F(ShippedPuzzlesTest, EveryPuzzleShowsEveryPieceInTheWindow) {
  for (const QString& folder : ShippedFolders()) Install(folder);
  TfPuzzle& window = CreateWindow();
  // Without this an empty folder list would skip the loop and the test would pass having checked
  // nothing.
  ASSERT_FALSE(ShippedFolders().isEmpty());
  for (const QString& folder : ShippedFolders()) {
    SCOPED_TRACE(folder.toStdString());
    // Clears what the previous puzzle left behind, so the checks after the trigger speak for this
    // one. The dialog answer has to be queued before the action runs.
    toolkit.ClearRecords();
    toolkit.dialogAnswers.push_back(WorkDir() + QStringLiteral("/puzzles/") + folder);
    window.mPuzzleNew->trigger();
    ASSERT_TRUE(toolkit.boxes.empty());
    ASSERT_TRUE(toolkit.errors.empty());
    const TPuzzle& puzzle = TfPuzzleProbe::Puzzle(window);
    EXPECT_EQ(puzzle.version, QStringLiteral("4.0"));
    // The puzzle's name is the folder name without its first seven characters.
    EXPECT_EQ(puzzle.name, folder.mid(7));
    EXPECT_EQ(puzzle.file_ext, QStringLiteral("jpg"));
    const int rows = puzzle.piece_rows;
    const int cols = puzzle.piece_cols;
    const int w = puzzle.piece_width;
    const int h = puzzle.piece_height;
    EXPECT_EQ(window.stPuzzle->text(),
              QStringLiteral("Puzzle: %1 (%2 pieces).").arg(puzzle.name).arg(rows * cols));

    const QRect board(16, 64, cols * w, rows * h);
    const QRect preview = window.imP0000->geometry();
    // QRect::right() is the last column inside the rectangle: a board 400 wide ends at 415, so the
    // preview may start at 425 at the earliest.
    EXPECT_GE(preview.left(), board.right() + 10);
    EXPECT_LE(preview.right(), window.ClientWidth() - 20);
    EXPECT_GE(preview.height(), 100);
    EXPECT_LE(preview.height(), 240);
    EXPECT_LT(preview.bottom(), window.edHelp->geometry().top());

    const QImage complete = LoadPicture(CompletePicturePath(puzzle));
    // The crops below are cut on the piece grid, so the complete picture must match the board
    // pixel for pixel.
    ASSERT_EQ(complete.size(), board.size());
    std::vector<QImage> pieces;
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= cols; ++col) {
        ImageControl& cell = *TfPuzzleProbe::PieceImages(window)(row, col);
        EXPECT_TRUE(cell.isVisible());
        // Cells repeat every w by h but are drawn two pixels smaller, leaving a gap. With w = 80,
        // column 3 starts at 16 + 160 = 176 and is 78 wide.
        EXPECT_EQ(cell.geometry(), QRect(16 + (col - 1) * w, 64 + (row - 1) * h, w - 2, h - 2));
        // Grabbing the widget tests what is really drawn, including any scaling, and not just the
        // picture it holds.
        const QImage shown = cell.grab().toImage();
        EXPECT_LE(MeanDifference(shown, complete.copy((col - 1) * w, (row - 1) * h, w - 2, h - 2)),
                  6.0)
            << "cell " << PieceId(row, col).toStdString();
        pieces.push_back(shown);
      }
    }

    // No two pieces look nearly alike.
    double closest = 255;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a piece with itself; six pieces make
      // 15 pairs.
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        closest = std::min(closest, MeanDifference(pieces[i], pieces[j]));
      }
    }
    EXPECT_GE(closest, 8.0);

    // In play, select every cell in turn: the marker shows in the puzzle's
    // colour over whatever piece the cell holds, and stands out from it.
    PushAction();
    const QColor marker = MarkerColour(puzzle.selcolor);
    // Above the largest possible distance, so the first cell always replaces it.
    double weakest = 1000;
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= cols; ++col) {
        ClickCell(row, col);
        ASSERT_TRUE(window.shSelect->isVisible());
        const QRect disc = window.shSelect->geometry();
        // Grabbed from the parent area, so the marker is seen as it lies over the cell. The centre
        // pixel is the one compared, as the corners of the rectangle can fall outside the drawn
        // shape.
        const QImage seen = window.ClientArea()->grab(disc).toImage();
        EXPECT_LE(Distance(seen.pixelColor(disc.width() / 2, disc.height() / 2), marker), 3.0);
        ImageControl& cell = *TfPuzzleProbe::PieceImages(window)(row, col);
        // Grabbing the cell alone leaves the marker out. The marker's rectangle is moved into the
        // cell's own coordinates and clipped to it: one at (40, 90) over a cell at (16, 64)
        // becomes (24, 26).
        const QImage under =
            cell.grab(disc.translated(-cell.pos()).intersected(cell.rect())).toImage();
        weakest = std::min(weakest, Distance(MeanColour(under), marker));
        // A second click on the same cell drops the selection, so the next cell starts with
        // nothing selected.
        ClickCell(row, col);
        ASSERT_FALSE(window.shSelect->isVisible());
      }
    }
    EXPECT_GE(weakest, 120.0);
  }
}

// No clock and no unseeded randomness: the same pictures on every build.
TEST(ShippedPicturesTest, PaintTheSameEveryTime) {
  const ProcessRun list = RunProgram(kPainter, {QStringLiteral("--list")});
  ASSERT_EQ(list.exitCode, 0);
  // Skipping empty parts drops the blank entry that a trailing newline would leave.
  const QStringList scenes = list.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_GE(scenes.size(), 4);
  QTemporaryDir scratch;
  for (const QString& scene : scenes) {
    SCOPED_TRACE(scene.toStdString());
    // Two files from two separate runs, so a picture is never compared with itself and anything
    // that varies between processes would show.
    const QString first = scratch.filePath(scene + QStringLiteral("-1.png"));
    const QString second = scratch.filePath(scene + QStringLiteral("-2.png"));
    ASSERT_EQ(RunProgram(kPainter, {scene, first}).exitCode, 0);
    ASSERT_EQ(RunProgram(kPainter, {scene, second}).exitCode, 0);
    const QImage a(first);
    // Two unreadable files would load as null images, which compare equal, so this must be checked
    // first.
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, QImage(second));
  }
}

}  // namespace
