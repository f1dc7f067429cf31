// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/start_folder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <memory>

#include "files/piece_id.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"

namespace {

// What a person sees and is told when the game starts on a folder, set
// against what Puzzle > New shows for the same folder.
struct Seen {
  QImage look;  // the whole client area
  QString title;
  std::vector<QString> boxTexts;
  std::vector<QString> errors;
};

// Compares a start on a folder with Puzzle > New on the same folder. Each helper builds its own
// short-lived window and returns a Seen that outlives it. All helpers share the toolkit's records,
// so each clears them around its own run; otherwise one window's boxes would be counted for the
// next.
class StartFolderTest : public WindowTest {
 protected:
  Seen SeenIn(TfPuzzle& window) {
    // Pending events are handled first, so that the picture taken below shows the finished layout
    // and late messages are already recorded.
    QApplication::processEvents();
    Seen seen{window.ClientArea()->grab().toImage(), window.stPuzzle->text(), toolkit.BoxTexts(),
              toolkit.errors};
    // Seen holds copies by now, so clearing the records does not touch it.
    toolkit.ClearRecords();
    return seen;
  }
  // The game started with the folder as its argument.
  Seen Started(const QString& folder) {
    toolkit.ClearRecords();
    auto window = std::make_unique<TfPuzzle>(ScreenFit{}, folder);
    window->show();
    return SeenIn(*window);
  }
  // The game started without one, then Puzzle > New on the folder.
  Seen ChosenWithNew(const QString& folder) {
    auto window = std::make_unique<TfPuzzle>();
    window->show();
    // Start-up must be over before the records are cleared, or its own messages would be mixed
    // with those of New.
    QApplication::processEvents();
    toolkit.ClearRecords();
    // The folder is queued before the trigger, because New takes its answer while the trigger
    // runs.
    toolkit.dialogAnswers = {folder};
    window->mPuzzleNew->trigger();
    return SeenIn(*window);
  }
  // The stored look: the game started where no puzzle can be read.
  QImage StoredLook() {
    const QString elsewhere = WorkDir() + QStringLiteral("/empty");
    QDir().mkpath(elsewhere);
    // The current folder belongs to the whole process. The window is created and destroyed while
    // it points to the empty folder, and it is set back afterwards so that later windows of the
    // test find the default puzzle again.
    QDir::setCurrent(elsewhere);
    auto window = std::make_unique<TfPuzzle>();
    window->show();
    const QImage look = SeenIn(*window).look;
    window.reset();
    QDir::setCurrent(WorkDir());
    return look;
  }
};

TEST_F(StartFolderTest, ShowsThePuzzleItWasStartedWithAsNewWould) {
  // The default puzzle is there as well, so a start that ignored its argument would show 12 pieces
  // and not the 2 x 3 = 6 of Garden.
  AddDefaultPuzzle(FixtureOptions{});
  FixtureOptions garden;
  garden.rows = 2;
  garden.cols = 3;
  garden.pieceWidth = 200;
  garden.pieceHeight = 160;
  garden.name = QStringLiteral("Garden");
  garden.dirKey = QStringLiteral("P006 - Garden");
  // The folder lies outside the game's puzzles folder, which lets the last check show that the
  // argument does not move that folder.
  const QString folder = WorkDir() + QStringLiteral("/my puzzles/P006 - Garden");
  MakeFixturePuzzle(folder, garden);

  const Seen started = Started(folder);
  EXPECT_TRUE(started.boxTexts.empty());
  EXPECT_TRUE(started.errors.empty());
  EXPECT_EQ(started.title, QStringLiteral("Puzzle: Garden (6 pieces)."));
  const Seen chosen = ChosenWithNew(folder);
  EXPECT_EQ(chosen.title, started.title);
  EXPECT_TRUE(started.look == chosen.look) << "the board differs from the one New shows";

  // Every piece at home, in the real window.
  TfPuzzle& window = CreateWindowStartedWith(folder);
  for (int row = 1; row <= 2; ++row) {
    for (int col = 1; col <= 3; ++col) EXPECT_EQ(Shown(row, col), PieceId(row, col));
  }
  // The puzzles folder is the game's own as always.
  EXPECT_EQ(TfPuzzleProbe::PuzzlesDir(window), WorkDir() + QStringLiteral("/puzzles"));
}

// A folder that cannot be read gets the boxes New shows for it, and the
// window keeps its stored look: the default puzzle is not read instead.
TEST_F(StartFolderTest, AFolderThatCannotBeReadLeavesTheStoredLook) {
  AddDefaultPuzzle(FixtureOptions{});
  // Taken once as the reference picture. The default puzzle exists in the work folder, so falling
  // back to it would change both the picture and the caption.
  const QImage stored = StoredLook();
  WriteTextFile(WorkDir() + QStringLiteral("/bad/P009 - Rows/puzzle.ini"),
                "[Puzzle]\r\nversion=4.0\r\npiece_rows=9\r\npiece_cols=3\r\n");
  WriteTextFile(WorkDir() + QStringLiteral("/bad/P009 - Word/puzzle.ini"),
                "[Puzzle]\r\nversion=4.0\r\npiece_rows= three \r\n");
  FixtureOptions noPieces;
  // Here puzzle.ini is readable and only the piece pictures are missing, so loading gets further
  // than in the other cases.
  noPieces.writePieces = false;
  MakeFixturePuzzle(WorkDir() + QStringLiteral("/bad/P012 - No Pieces"), noPieces);
  struct Case {
    const char* label;
    QString folder;
  };
  const Case cases[] = {
      {"no such folder", WorkDir() + QStringLiteral("/nowhere/P006 - Gone")},
      {"a folder without puzzle.ini", WorkDir() + QStringLiteral("/bad")},
      {"too many rows", WorkDir() + QStringLiteral("/bad/P009 - Rows")},
      {"a word for a number", WorkDir() + QStringLiteral("/bad/P009 - Word")},
      {"pictures missing", WorkDir() + QStringLiteral("/bad/P012 - No Pieces")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Seen started = Started(c.folder);
    const Seen chosen = ChosenWithNew(c.folder);
    // Two empty lists would also be equal, so this makes sure that the comparison with New has
    // something to compare.
    EXPECT_FALSE(started.boxTexts.empty() && started.errors.empty()) << "nothing was said";
    EXPECT_EQ(started.boxTexts, chosen.boxTexts);
    EXPECT_EQ(started.errors, chosen.errors);
    // The folder with missing pictures is left out, because its puzzle.ini can be read and the
    // window need not keep its stored look. The string_view makes this a comparison of text and
    // not of pointers.
    if (std::string_view(c.label) != "pictures missing") {
      EXPECT_EQ(started.title, QStringLiteral("Puzzle: Easter (12 pieces)."));
      EXPECT_TRUE(started.look == stored) << "the window lost its stored look";
    }
  }
}

TEST_F(StartFolderTest, WithoutAnArgumentTheDefaultPuzzleOpens) {
  AddDefaultPuzzle(FixtureOptions{});
  // An empty folder argument selects the default puzzle below the given puzzles folder.
  EXPECT_EQ(StartPuzzleFolder(QStringLiteral("/games/puzzles"), QString()),
            QStringLiteral("/games/puzzles/P016 - Merry Xmas"));
  // The list holds just the program name, so the argument comes out empty and the window takes the
  // default path.
  TfPuzzle& window = CreateWindowStartedWith(PuzzleFolderArgument({QStringLiteral("tessarino")}));
  EXPECT_EQ(window.stPuzzle->text(), QStringLiteral("Puzzle: Test Puzzle (12 pieces)."));
  EXPECT_TRUE(toolkit.boxes.empty());
}

TEST(PuzzleFolderArgument, IsTheFirstArgumentMadeAbsolute) {
  const QString here = QDir::currentPath();
  struct Case {
    QStringList arguments;
    QString folder;
  };
  // The first entry is the program name and is skipped. An empty argument counts as none, a
  // trailing slash and a leading "./" are removed, a relative path is resolved against the current
  // folder, and arguments after the first are ignored.
  const Case cases[] = {
      {{"tessarino"}, {}},
      {{"tessarino", ""}, {}},
      {{"tessarino", "/home/anna/puzzles/P006 - Cat"}, "/home/anna/puzzles/P006 - Cat"},
      {{"tessarino", "/home/anna/puzzles/P006 - Cat/"}, "/home/anna/puzzles/P006 - Cat"},
      {{"tessarino", "puzzles/P006 - Cat"}, here + "/puzzles/P006 - Cat"},
      {{"tessarino", "./P006 - Cat", "more"}, here + "/P006 - Cat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u'|').toStdString());
    EXPECT_EQ(PuzzleFolderArgument(c.arguments), c.folder);
  }
}

}  // namespace
