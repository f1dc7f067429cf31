// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/display_puzzle.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

// Edits a text file in place and replaces each occurrence of the given bytes. The search text must
// be present; otherwise a changed fixture would leave the file as it was and the test would check
// the wrong thing. A failed ASSERT returns from this helper alone, so the calling test still runs
// on.
void ReplaceInFile(const QString& path, const QByteArray& from, const QByteArray& to) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  ASSERT_TRUE(text.contains(from));
  WriteTextFile(path, text.replace(from, to));
}

// Tests build puzzle folders on disk, open the window on the default one, then load another
// through the menu and compare the controls with computed positions. Rows and columns count from
// 1, as in the piece ids.
class DisplayTest : public WindowTest {
 protected:
  // Reads a puzzle folder the way the menu commands do and puts it on the board.
  void Display(const QString& folder) { DisplayFolder(Window(), folder); }

  // Puzzle > New with the folder chosen in the dialog; errors go to the report.
  void NewPuzzle(const QString& folder) {
    // The answer has to be queued before the trigger, because the menu command runs inside
    // trigger() and asks for the folder there.
    toolkit.dialogAnswers.push_back(folder);
    Window().mPuzzleNew->trigger();
  }

  ImageControl& Cell(int row, int col) { return *TfPuzzleProbe::PieceImages(Window())(row, col); }

  // Counts over the whole grid, not just the current puzzle, so cells left over from a larger
  // board are noticed. isHidden() reads the widget's own flag and does not depend on the window
  // being on screen.
  int VisibleCells() {
    int visible = 0;
    for (int row = 1; row <= kMaxRows; ++row) {
      for (int col = 1; col <= kMaxCols; ++col) visible += Cell(row, col).isHidden() ? 0 : 1;
    }
    return visible;
  }

  // Every cell of the puzzle is visible at its place and shows its home piece.
  void ExpectHomeBoard(int rows, int cols, int pieceWidth, int pieceHeight) {
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= cols; ++col) {
        SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
        const ImageControl& cell = Cell(row, col);
        EXPECT_FALSE(cell.isHidden());
        // The board starts at (16, 64) and cells step by the full piece size, while the control is
        // 2 pixels smaller each way. With 150 x 100 pieces, cell (3, 4) lies at 16 + 3 * 150 = 466
        // and 64 + 2 * 100 = 264 and measures 148 x 98. The clamp keeps pieces under 2 pixels from
        // giving a negative size.
        EXPECT_EQ(cell.geometry(),
                  QRect(16 + (col - 1) * pieceWidth, 64 + (row - 1) * pieceHeight,
                        std::max(pieceWidth - 2, 0), std::max(pieceHeight - 2, 0)));
        EXPECT_EQ(TfPuzzleProbe::PieceIds(Window())(row, col), PieceId(row, col));
        // At 2 pixels or less in either direction the control has no area, so there is no picture
        // to recognise.
        if (pieceWidth > 2 && pieceHeight > 2) {
          EXPECT_EQ(Shown(row, col), PieceId(row, col));
        }
      }
    }
    // Together with the loop above, an equal count proves that no cell outside the puzzle is
    // visible.
    EXPECT_EQ(VisibleCells(), rows * cols);
  }

  // The state after a puzzle has been shown completely: no marker, Start enabled and the opening
  // help text. The single text block shows that help from an earlier game was replaced, not added
  // to.
  void ExpectReadyControls() {
    TfPuzzle& w = Window();
    EXPECT_TRUE(w.shSelect->isHidden());
    EXPECT_EQ(w.btAction->text(), "Start");
    EXPECT_TRUE(w.btAction->isEnabled());
    EXPECT_EQ(w.edHelp->toPlainText(), "Push the START button to begin...");
    EXPECT_EQ(w.edHelp->document()->blockCount(), 1);
  }
};

TEST_F(DisplayTest, ThreeByFourBoardOf150By100IsLaidOutAtHome) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(toolkit.errors.empty());

  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (12 pieces).");
  EXPECT_EQ(w.stPuzzle->geometry(), QRect(16, 16, 600, 29));
  EXPECT_EQ(Cell(1, 1).geometry(), QRect(16, 64, 148, 98));
  EXPECT_EQ(Cell(3, 4).geometry(), QRect(466, 264, 148, 98));
  ExpectHomeBoard(3, 4, 150, 100);
  EXPECT_EQ(120 - VisibleCells(), 108);
  ExpectReadyControls();
}

TEST_F(DisplayTest, PreviewStandsTwentyPixelsFromTheRightEdgeAndShowsTheCompletePicture) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  // The expected x below rests on this width: 1491 - 240 - 20 = 1231. ASSERT stops here if the
  // window has another size.
  ASSERT_EQ(w.ClientWidth(), 1491);
  EXPECT_EQ(w.imP0000->geometry(), QRect(1231, 64, 240, 160));
  EXPECT_EQ(ShownColor(*w.imP0000), CompletePictureColor());
}

TEST_F(DisplayTest, TitleShowsTheNameAsWrittenEvenWithPercentSigns) {
  FixtureOptions options;
  options.rows = 2;
  options.cols = 5;
  const QString folder = AddDefaultPuzzle(options);
  // The name holds %1 and %2, which QString::arg() would take for place markers if the name were
  // filled in before the piece count. The edit must come before CreateWindow(), which puts this
  // puzzle on view.
  ReplaceInFile(folder + QStringLiteral("/puzzle.ini"), "name=Test Puzzle", "name=100%1 fun %2");
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: 100%1 fun %2 (10 pieces).");
  // The title is as wide as the board: 5 columns * 150 = 750.
  EXPECT_EQ(w.stPuzzle->width(), 750);
}

TEST_F(DisplayTest, PieceFileIsBaseThenIdThenExtension) {
  FixtureOptions options;
  options.fileBase = QStringLiteral("xmas");
  options.fileExt = QStringLiteral("jpg");
  AddDefaultPuzzle(options);
  CreateWindow();
  EXPECT_TRUE(toolkit.errors.empty());
  ExpectHomeBoard(3, 4, 150, 100);
}

TEST_F(DisplayTest, MissingPieceFileIsReportedWithItsPath) {
  FixtureOptions options;
  options.fileBase = QStringLiteral("xmas");
  options.fileExt = QStringLiteral("jpg");
  const QString folder = AddPuzzle(QStringLiteral("Other"), options);
  AddDefaultPuzzle({});
  CreateWindow();
  // The default puzzle is a different folder and stays whole, so the single error below comes from
  // loading this one.
  QFile::remove(folder + QStringLiteral("/xmas0103.jpg"));
  NewPuzzle(folder);
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(folder + QStringLiteral("/xmas0103.jpg")))
      << toolkit.errors[0].toStdString();
}

TEST_F(DisplayTest, ButtonIsEnabledAgainAfterAFinishedGame) {
  FixtureOptions single;
  single.rows = 1;
  single.cols = 1;
  AddDefaultPuzzle(single);
  const QString next = AddPuzzle(QStringLiteral("Next"), {});
  TfPuzzle& w = CreateWindow();
  // With one piece the board is solved however it is scrambled, so selecting the cell and clicking
  // it again ends the game. That gives the message box and the disabled button from which the next
  // puzzle must recover.
  PushAction();
  ClickCell(1, 1);
  ClickCell(1, 1);
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  ASSERT_FALSE(w.btAction->isEnabled());

  NewPuzzle(next);
  EXPECT_TRUE(toolkit.errors.empty());
  ExpectHomeBoard(3, 4, 150, 100);
  ExpectReadyControls();
}

TEST_F(DisplayTest, MarkerIsHiddenButTheSelectionFlagIsLeftAlone) {
  AddDefaultPuzzle({});
  const QString next = AddPuzzle(QStringLiteral("Next"), {});
  TfPuzzle& w = CreateWindow();
  PushAction();
  ClickCell(2, 2);
  ASSERT_FALSE(w.shSelect->isHidden());

  NewPuzzle(next);
  ExpectReadyControls();
  // Loading hides the marker but keeps the selection made in the old game, so flag, row and column
  // still describe cell (2, 2).
  EXPECT_FALSE(TfPuzzleProbe::NoPieceSelected(w));
  EXPECT_EQ(TfPuzzleProbe::SelRow(w), 2);
  EXPECT_EQ(TfPuzzleProbe::SelCol(w), 2);
}

TEST_F(DisplayTest, SmallerPuzzleAfterALargerOneLeavesTheOldIdsBeyondIt) {
  FixtureOptions large;
  large.rows = 5;
  large.cols = 6;
  AddDefaultPuzzle(large);
  FixtureOptions small;
  small.rows = 2;
  small.cols = 3;
  small.pieceWidth = 120;
  small.pieceHeight = 90;
  const QString next = AddPuzzle(QStringLiteral("Small"), small);
  TfPuzzle& w = CreateWindow();
  // Start's first exchange swaps (5, 6) with (4, 5); the other 299 change nothing.
  toolkit.draws = {4, 5, 3, 4};
  // Four draws make one exchange, and draws count from 0, so 4, 5, 3, 4 mean (5, 6) and (4, 5).
  // The size is 5 * 10 * 6 = 300 exchanges, or 1200 draws; the zeros swap (1, 1) with itself.
  toolkit.draws.resize(5 * 10 * 6 * 4, 0);
  PushAction();
  ASSERT_EQ(TfPuzzleProbe::PieceIds(w)(5, 6), "0405");

  NewPuzzle(next);
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (6 pieces).");
  EXPECT_EQ(w.stPuzzle->width(), 360);
  ExpectHomeBoard(2, 3, 120, 90);
  ExpectReadyControls();
  const PieceIdGrid& ids = TfPuzzleProbe::PieceIds(w);
  // Loading rewrites the ids inside the new 2 x 3 area and nothing beyond it. The swapped pair, a
  // cell to the right and a cell below therefore keep their old values, while (6, 1) lay outside
  // both puzzles and is still empty.
  EXPECT_EQ(ids(5, 6), "0405");
  EXPECT_EQ(ids(4, 5), "0506");
  EXPECT_EQ(ids(1, 4), "0104");
  EXPECT_EQ(ids(3, 1), "0301");
  EXPECT_EQ(ids(6, 1), "");
}

TEST_F(DisplayTest, MissingPieceFileStopsTheBoardAtThatCell) {
  AddDefaultPuzzle({});
  FixtureOptions other;
  other.name = QStringLiteral("Other");
  other.pieceWidth = 100;
  other.pieceHeight = 80;
  other.previewWidth = 300;
  const QString next = AddPuzzle(QStringLiteral("Other"), other);
  const QString missing = next + QStringLiteral("/pic0201.png");
  ASSERT_TRUE(QFile::remove(missing));
  TfPuzzle& w = CreateWindow();
  // Swaps (1, 1) with (1, 2), so the first row proves below that ids and pictures were set anew.
  // The full scramble takes 3 * 10 * 4 = 120 exchanges, or 480 draws.
  toolkit.draws = {0, 0, 0, 1};
  toolkit.draws.resize(480, 0);
  PushAction();
  ClickCell(3, 4);
  // Kept for comparison, since the failed load must leave the marker where the running game put
  // it.
  const QRect markerBefore = w.shSelect->geometry();
  ASSERT_FALSE(w.shSelect->isHidden());

  NewPuzzle(next);
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(missing)) << toolkit.errors[0].toStdString();
  EXPECT_TRUE(toolkit.boxes.empty());

  // Title and preview are set before the pieces are read, so they already belong to the new
  // puzzle: 4 * 100 = 400 wide, and 1491 - 300 - 20 = 1171 for the preview.
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Other (12 pieces).");
  EXPECT_EQ(w.stPuzzle->width(), 400);
  EXPECT_EQ(w.imP0000->geometry(), QRect(1171, 64, 300, 160));
  for (int col = 1; col <= 4; ++col) {
    SCOPED_TRACE(col);
    EXPECT_FALSE(Cell(1, col).isHidden());
    EXPECT_EQ(Cell(1, col).geometry(), QRect(16 + (col - 1) * 100, 64, 98, 78));
    EXPECT_EQ(Shown(1, col), PieceId(1, col));  // (1, 1) and (1, 2) were swapped by Start
  }
  // The failing cell has already been moved to its new place, 64 + 80 = 144 down, but stays hidden
  // because its picture could not be loaded.
  EXPECT_TRUE(Cell(2, 1).isHidden());
  EXPECT_EQ(Cell(2, 1).geometry(), QRect(16, 144, 98, 78));
  EXPECT_EQ(TfPuzzleProbe::PieceIds(w)(2, 1), "0201");
  // Just the four cells of row 1 are visible. The old board's cells after (2, 1) are hidden too,
  // although loading stopped before reaching them.
  EXPECT_EQ(VisibleCells(), 4);

  // Button, marker and help are reset after the last piece, so a load that stops early leaves them
  // as in the running game.
  EXPECT_EQ(w.btAction->text(), "Show");
  EXPECT_TRUE(w.btAction->isEnabled());
  EXPECT_FALSE(w.shSelect->isHidden());
  EXPECT_EQ(w.shSelect->geometry(), markerBefore);
  EXPECT_EQ(w.edHelp->toPlainText().left(20), "Click a puzzle piece");

  // The program goes on: the next good puzzle is shown in full.
  QFile::copy(next + QStringLiteral("/pic0202.png"), missing);
  NewPuzzle(next);
  // The error list keeps its earlier entry, so a count of 1 means that the second load added none.
  EXPECT_EQ(toolkit.errors.size(), 1u);
  ExpectReadyControls();
}

TEST_F(DisplayTest, UnreadablePreviewLeavesTheBoardUntouched) {
  AddDefaultPuzzle({});
  FixtureOptions other;
  other.rows = 2;
  other.previewWidth = 200;
  other.previewHeight = 100;
  const QString next = AddPuzzle(QStringLiteral("Other"), other);
  const QString complete = next + QStringLiteral("/pic.png");
  WriteTextFile(complete, QByteArray());
  TfPuzzle& w = CreateWindow();

  NewPuzzle(next);
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(complete)) << toolkit.errors[0].toStdString();
  // The title (2 * 4 = 8 pieces) and the preview's place (1491 - 200 - 20 = 1271) change before
  // the picture is read. The board, handled after it, still holds the 12 old pieces.
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (8 pieces).");
  EXPECT_EQ(w.imP0000->geometry(), QRect(1271, 64, 200, 100));
  ExpectHomeBoard(3, 4, 150, 100);
  ExpectReadyControls();
}

// What becomes of a puzzle whose piece file for cell (2, 1) is damaged.
struct BadPieceCase {
  const char* label;
  const char* fileExt;
  // Replaces or removes folder/pic0201.<ext>.
  void (*spoil)(const QString& path);
  // The file the report names; empty when the picture is drawn after all.
  const char* reportedFile;
};

// Returns an empty array if the file cannot be opened. ASSERT_TRUE is no choice here, as it needs
// a function returning void.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

const BadPieceCase kBadPieceCases[] = {
    {"missing", "png", [](const QString& path) { QFile::remove(path); }, "pic0201.png"},
    {"zero bytes", "png", [](const QString& path) { WriteTextFile(path, QByteArray()); },
     "pic0201.png"},
    {"truncated", "png",
     [](const QString& path) {
       // The bytes are read completely before the same path is overwritten. Half a file keeps a
       // valid PNG start, so the failure comes from the missing picture data.
       const QByteArray bytes = FileBytes(path);
       WriteTextFile(path, bytes.left(bytes.size() / 2));
     },
     "pic0201.png"},
    {"header only", "png",
     [](const QString& path) { WriteTextFile(path, FileBytes(path).left(40)); }, "pic0201.png"},
    {"png renamed jpg", "jpg",
     [](const QString& path) {
       // The format argument overrides the suffix, giving a sound PNG under a .jpg name. It must
       // be reported all the same, so the contents have to match the extension.
       QImage image(20, 20, QImage::Format_RGB32);
       image.fill(Qt::green);
       image.save(path, "png");
     },
     "pic0201.jpg"},
    {"text renamed bmp", "bmp",
     [](const QString& path) { WriteTextFile(path, "BM but not really a bitmap"); }, "pic0201.bmp"},
    // The complete picture has the same extension and fails first.
    {"unknown extension", "xyz", [](const QString&) {}, "pic.xyz"},
};

TEST_F(DisplayTest, DamagedPieceFilesAreReportedByNameAndPlayGoesOn) {
  for (const BadPieceCase& c : kBadPieceCases) {
    SCOPED_TRACE(c.label);
    // Errors pile up over the loop; clearing them lets the count of 1 below stand for the current
    // case.
    toolkit.ClearRecords();
    const QString name = QStringLiteral("Bad %1").arg(QString::fromLatin1(c.label));
    const QString ext = QString::fromLatin1(c.fileExt);
    QString folder;
    if (ext == u"xyz") {
      FixtureOptions png;
      folder = AddPuzzle(name, png);
      // Renaming the complete picture is enough, because loading fails on it before a piece file
      // is opened. The ini must name the same extension, or the picture would be looked for as
      // pic.png.
      QFile::rename(folder + QStringLiteral("/pic.png"), folder + QStringLiteral("/pic.xyz"));
      ReplaceInFile(folder + QStringLiteral("/puzzle.ini"), "file_ext=png", "file_ext=xyz");
    } else {
      FixtureOptions options;
      options.fileExt = ext;
      folder = AddPuzzle(name, options);
      c.spoil(folder + QStringLiteral("/pic0201.") + ext);
    }
    // The window is made in the first round and kept, so one window has to survive the whole
    // series of failures. The default puzzle must exist before it opens.
    if (!HasWindow()) {
      AddDefaultPuzzle({});
      CreateWindow();
    }
    TfPuzzle& w = Window();

    NewPuzzle(folder);
    ASSERT_EQ(toolkit.errors.size(), 1u);
    EXPECT_TRUE(toolkit.errors[0].contains(folder + u'/' + QString::fromLatin1(c.reportedFile)))
        << toolkit.errors[0].toStdString();
    EXPECT_TRUE(toolkit.boxes.empty());

    // A good puzzle afterwards is shown in full.
    NewPuzzle(WorkDir() + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder));
    EXPECT_EQ(toolkit.errors.size(), 1u);
    ExpectHomeBoard(3, 4, 150, 100);
    ExpectReadyControls();
    PushAction();
    EXPECT_EQ(w.btAction->text(), "Show");
  }
}

TEST_F(DisplayTest, TinyPiecesAreLaidOutWithoutFault) {
  const struct {
    int width;
    int height;
  } kSizes[] = {{0, 0}, {1, 1}, {2, 2}, {0, 100}, {150, 1}, {3, 3}};
  // The default folder is written again for each size and reloaded into the same window. From the
  // second round on, loading interrupts the game started at the end of the round before.
  for (const auto& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    FixtureOptions options;
    options.pieceWidth = size.width;
    options.pieceHeight = size.height;
    AddDefaultPuzzle(options);
    if (!HasWindow()) CreateWindow();
    TfPuzzle& w = Window();
    NewPuzzle(WorkDir() + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder));
    EXPECT_TRUE(toolkit.errors.empty());
    // The title follows the board's width down to nothing: pieces 0 wide give 0, pieces 3 wide
    // give 12.
    EXPECT_EQ(w.stPuzzle->width(), 4 * size.width);
    ExpectHomeBoard(3, 4, size.width, size.height);
    ExpectReadyControls();
    PushAction();
    EXPECT_TRUE(toolkit.errors.empty());
    EXPECT_EQ(w.btAction->text(), "Show");
  }
}

TEST_F(DisplayTest, PreviewOfNoOrNegativeSizeIsPlacedWithoutFault) {
  const struct {
    int width;
    int height;
  } kSizes[] = {{0, 0}, {0, 160}, {240, 0}, {-10, 50}, {50, -10}, {-2147483647 - 1, -1}};
  for (const auto& size : kSizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    FixtureOptions options;
    options.previewWidth = size.width;
    options.previewHeight = size.height;
    AddDefaultPuzzle(options);
    if (!HasWindow()) CreateWindow();
    TfPuzzle& w = Window();
    NewPuzzle(WorkDir() + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder));
    EXPECT_TRUE(toolkit.errors.empty());
    // Negative sizes count as 0 before the position is worked out, so a width of -10 puts the
    // preview at 1491 - 0 - 20 = 1471. Subtracting the smallest int unclamped would overflow.
    const int shownWidth = std::max(size.width, 0);
    EXPECT_EQ(w.imP0000->geometry(),
              QRect(1491 - shownWidth - 20, 64, shownWidth, std::max(size.height, 0)));
    ExpectHomeBoard(3, 4, 150, 100);
    ExpectReadyControls();
    // Painting a preview of no size must not fault either.
    w.ClientArea()->grab();
  }
}

// The row comes first, and padding to two digits keeps ids unambiguous: without it, (1, 11) and
// (11, 1) would both read 111.
TEST(PieceIdTest, RowAndColumnInTwoDigitsEach) {
  EXPECT_EQ(PieceId(1, 3), "0103");
  EXPECT_EQ(PieceId(2, 11), "0211");
  EXPECT_EQ(PieceId(8, 9), "0809");
  EXPECT_EQ(PieceId(8, 15), "0815");
}

}  // namespace
