// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QScrollBar>

#include "game_fixture.h"

namespace {

using ActionButtonTest = GameTest;

// Start makes 3 * 10 * 4 = 120 exchanges, and each takes four draws: row, column, row, column. The
// recorded limits are therefore 3, 4, 3, 4 over and over, 480 in all.
TEST_F(ActionButtonTest, StartMakesRowsTimesTenTimesColumnsExchangesFromDrawsInRowColumnOrder) {
  AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {{1, 1, 3, 4}, {2, 2, 2, 3}, {1, 1, 1, 2}});
  // A 121st exchange would swap (3, 1) and (1, 4); it must never be drawn.
  for (std::uint32_t extra : {2u, 0u, 0u, 3u}) toolkit.draws.push_back(extra);

  PushAction();

  std::vector<std::uint32_t> expectedLimits;
  for (int i = 0; i < 120; ++i) expectedLimits.insert(expectedLimits.end(), {3, 4, 3, 4});
  EXPECT_EQ(toolkit.drawLimits, expectedLimits);
  // The four extra draws are still queued, which shows that Start stopped after 480.
  EXPECT_EQ(toolkit.draws.size(), 4u);
  // Traced from the home board: (1, 1) with (3, 4) gives 0304 and 0101; (2, 2) with (2, 3) gives
  // 0203 and 0202; (1, 1) with (1, 2) then moves 0304 to (1, 2) and brings 0102 to (1, 1). The
  // remaining exchanges are (1, 1) with itself.
  const std::vector<QString> expected = {"0102", "0304", "0103", "0104", "0201", "0203",
                                         "0202", "0204", "0301", "0302", "0303", "0101"};
  EXPECT_EQ(Arrangement(), expected);
  ExpectBoardShows();
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_TRUE(W().btAction->isEnabled());
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());
  EXPECT_TRUE(StateSaved());
  EXPECT_EQ(HelpText(), kInstructions);
  // Comparing with kInstructions alone would not notice an edit to the constant itself; the length
  // catches an edit that alters its size.
  EXPECT_EQ(HelpText().size(), 295);
  EXPECT_EQ(HelpEntries(), 1);
  // The text is longer than the memo shows; the player sees its first line.
  QApplication::processEvents();
  // A maximum above 0 proves that there is something to scroll; without it a value of 0 would say
  // nothing.
  EXPECT_GT(W().edHelp->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(W().edHelp->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(toolkit.errors.empty());
  EXPECT_TRUE(toolkit.boxes.empty());
}

TEST_F(ActionButtonTest, ExchangeKeepsTheFirstCellsPictureInTheHoldingPlace) {
  AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {{2, 3, 1, 1}});
  PushAction();
  EXPECT_EQ(Ids()(2, 3), "0101");
  EXPECT_EQ(Ids()(1, 1), "0203");
  // Every later exchange was (1, 1) with itself, which last held 0203.
  EXPECT_EQ(W().imTemp->Picture().pixelColor(0, 0), PieceColor(2, 3));
  EXPECT_TRUE(W().imTemp->isHidden());
}

// 1 * 10 * 1 = 10 exchanges at four draws each make 40 draws, each with limit 1. The board is
// solved right after Start, yet the caption becomes Show as usual: Start itself does not finish a
// game.
TEST_F(ActionButtonTest, OneCellBoardStaysSolved) {
  FixtureOptions single;
  single.rows = 1;
  single.cols = 1;
  AddDefaultPuzzle(single);
  CreateWindow();
  PushAction();
  EXPECT_EQ(toolkit.drawLimits, std::vector<std::uint32_t>(40, 1));
  EXPECT_EQ(Arrangement(), std::vector<QString>{"0101"});
  ExpectBoardShows();
  EXPECT_EQ(W().btAction->text(), "Show");
}

// With a zero in rows * 10 * columns there are no exchanges and so no draws, but the captions
// still go from Show to Restore and back as on a normal board.
TEST_F(ActionButtonTest, BoardWithoutRowsOrColumnsChangesOnlyCaptionsAndTexts) {
  const struct {
    int rows;
    int cols;
  } kBoards[] = {{0, 4}, {3, 0}, {0, 0}};
  for (const auto& board : kBoards) {
    SCOPED_TRACE(testing::Message() << board.rows << " x " << board.cols);
    FixtureOptions options;
    options.rows = board.rows;
    options.cols = board.cols;
    AddDefaultPuzzle(options);
    CreateWindow();
    ASSERT_EQ(W().stPuzzle->text(), "Puzzle: Test Puzzle (0 pieces).");
    // Drops what was recorded before the pushes, so that the checks below see only what the pushes
    // cause.
    toolkit.ClearRecords();

    PushAction();
    EXPECT_TRUE(toolkit.drawLimits.empty());
    EXPECT_EQ(W().btAction->text(), "Show");
    EXPECT_EQ(HelpText(), kInstructions);
    PushAction();
    EXPECT_EQ(W().btAction->text(), "Restore");
    EXPECT_EQ(HelpText(), kRestoreText);
    PushAction();
    EXPECT_EQ(W().btAction->text(), "Show");
    EXPECT_EQ(HelpText(), kInstructions);
    EXPECT_EQ(HelpEntries(), 1);
    EXPECT_TRUE(toolkit.errors.empty());
    for (int row = 1; row <= kMaxRows; ++row) {
      for (int col = 1; col <= kMaxCols; ++col) EXPECT_TRUE(Cell(row, col).isHidden());
    }
  }
}

TEST_F(ActionButtonTest, ShowPutsTheCompletedPictureOnViewAndRestoreBringsBackTheArrangement) {
  AddDefaultPuzzle({});
  CreateWindow();
  PushAction();  // a real random scramble
  // Show changes the pictures but not the ids, and Restore needs those ids to load the scramble
  // again, so this copy must match after both pushes.
  const std::vector<QString> scrambled = Arrangement();
  ExpectBoardShows();

  PushAction();
  EXPECT_EQ(W().btAction->text(), "Restore");
  EXPECT_EQ(HelpText(), kRestoreText);
  EXPECT_EQ(HelpEntries(), 1);
  EXPECT_EQ(Arrangement(), scrambled);
  ExpectBoardShows(/*homePieces=*/true);

  PushAction();
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_EQ(HelpText(), kInstructions);
  EXPECT_EQ(HelpEntries(), 1);
  EXPECT_EQ(Arrangement(), scrambled);
  ExpectBoardShows();
  EXPECT_TRUE(StateSaved());
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(ActionButtonTest, RestoreLoadsByIdsEvenWhenTheyAreTheHomeArrangement) {
  const QString folder = AddDefaultPuzzle({});
  CreateWindow();
  // With no exchange listed the ids stay at home, so Show and Restore load the same files, and
  // only a changed file can tell the second load from the first.
  QueueScramble(3, 4, {});
  PushAction();
  PushAction();
  // Pictures are read from their files on every push, never kept.
  QImage changed(10, 10, QImage::Format_RGB32);
  // No piece of a 3 x 4 board has the colour of (8, 15), so 0815 on view can only come from the
  // changed file.
  changed.fill(PieceColor(8, 15));
  ASSERT_TRUE(changed.save(folder + QStringLiteral("/pic0202.png")));
  PushAction();
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_EQ(Shown(2, 2), "0815");
  EXPECT_EQ(Shown(2, 1), "0201");
}

// Show leaves the marker, the flag and the selected cell alone. Restore clears the marker and the
// flag, so a piece picked up before Show is not exchanged by the first click after Restore.
TEST_F(ActionButtonTest, SelectionSurvivesShowAndIsClearedByRestore) {
  AddDefaultPuzzle({});
  CreateWindow();
  PushAction();
  ClickCell(2, 3);
  ASSERT_TRUE(MarkerShown());
  const QRect marker = W().shSelect->geometry();

  PushAction();
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(W().shSelect->geometry(), marker);
  EXPECT_FALSE(NoPieceSelected());
  EXPECT_EQ(TfPuzzleProbe::SelRow(W()), 2);
  EXPECT_EQ(TfPuzzleProbe::SelCol(W()), 3);

  PushAction();
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());
  // The next click selects again rather than exchanging.
  const std::vector<QString> before = Arrangement();
  ClickCell(1, 1);
  EXPECT_EQ(Arrangement(), before);
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(TfPuzzleProbe::SelRow(W()), 1);
}

TEST_F(ActionButtonTest, PictureMissingDuringShowEndsThePushAtThatCell) {
  const QString folder = AddDefaultPuzzle({});
  CreateWindow();
  // Afterwards (1, 1) and (1, 2) hold 0102 and 0101, (2, 1) and (3, 4) hold 0304 and 0201, (2, 2)
  // and (3, 3) hold 0303 and 0202. In these cells the picture on view tells whether Show got that
  // far.
  QueueScramble(3, 4, {{1, 1, 1, 2}, {2, 1, 3, 4}, {2, 2, 3, 3}});
  PushAction();
  ClickCell(1, 4);
  const std::vector<QString> scrambled = Arrangement();
  const QString missing = folder + QStringLiteral("/pic0201.png");
  ASSERT_TRUE(QFile::remove(missing));

  PushAction();
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(missing)) << toolkit.errors[0].toStdString();
  // Row 1 shows its home pieces; from (2, 1) on the cells keep the scramble.
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(Shown(1, col), PieceId(1, col));
  EXPECT_EQ(Shown(2, 1), "0304");
  EXPECT_EQ(Shown(2, 2), "0303");
  // 0201 can still be seen here because its picture was loaded before the file was removed.
  EXPECT_EQ(Shown(3, 4), "0201");
  EXPECT_EQ(Arrangement(), scrambled);
  // The caption and the text change only once the last picture is loaded, so a push that fails
  // leaves Show in place and can be repeated.
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_EQ(HelpText(), kInstructions);
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(NoPieceSelected());

  // With the file back, the same push goes through.
  QImage home(10, 10, QImage::Format_RGB32);
  home.fill(PieceColor(2, 1));
  ASSERT_TRUE(home.save(missing));
  PushAction();
  EXPECT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(W().btAction->text(), "Restore");
  ExpectBoardShows(/*homePieces=*/true);
}

TEST_F(ActionButtonTest, PictureMissingDuringRestoreEndsThePushAtThatCell) {
  const QString folder = AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {{1, 1, 1, 2}, {2, 1, 3, 4}});
  PushAction();
  ClickCell(3, 3);
  PushAction();
  ASSERT_TRUE(MarkerShown());
  const QString missing = folder + QStringLiteral("/pic0304.png");  // what (2, 1) holds
  ASSERT_EQ(Ids()(2, 1), "0304");
  // Must come after the second push, as Show itself reads pic0304 for its home cell (3, 4).
  ASSERT_TRUE(QFile::remove(missing));

  PushAction();
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(missing)) << toolkit.errors[0].toStdString();
  EXPECT_EQ(Shown(1, 1), "0102");
  EXPECT_EQ(Shown(1, 2), "0101");
  EXPECT_EQ(Shown(2, 1), "0201");  // still the completed picture from here on
  // The id of (3, 4) is 0201, but Restore stopped before this cell and the home picture from Show
  // remains.
  EXPECT_EQ(Shown(3, 4), "0304");
  EXPECT_EQ(W().btAction->text(), "Restore");
  EXPECT_EQ(HelpText(), kRestoreText);
  // The selection is cleared only by a Restore that gets through, so the piece picked up at (3, 3)
  // still counts as selected.
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(NoPieceSelected());
  EXPECT_EQ(Ids()(2, 1), "0304");
}

}  // namespace
