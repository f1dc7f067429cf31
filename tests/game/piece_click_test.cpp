// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "game_fixture.h"

namespace {

using PieceClickTest = GameTest;

// The stages in which a click on a piece must do nothing. Ready is a window whose button has not
// been pushed, Viewing follows a second push during a game, and Completed is a solved board whose
// completion box has already come up.
enum class Stage { Ready, Viewing, Completed };

// Only while the game is played (the button reads Show and can be pushed)
// does a click on a piece count.
TEST_F(PieceClickTest, ClicksCountOnlyWhilePlaying) {
  for (Stage phase : {Stage::Ready, Stage::Viewing, Stage::Completed}) {
    SCOPED_TRACE(static_cast<int>(phase));
    AddDefaultPuzzle({});
    CreateWindow();
    toolkit.ClearRecords();
    if (phase != Stage::Ready) {
      // A game for Completed gets no exchanges, so it starts solved. The one for Viewing has (1,
      // 1) and (2, 2) exchanged, so the pictures on view differ from the ids.
      QueueScramble(
          3, 4, phase == Stage::Completed ? std::vector<Swap>{} : std::vector<Swap>{{1, 1, 2, 2}});
      PushAction();
    }
    switch (phase) {
      case Stage::Viewing: PushAction(); break;
      case Stage::Completed:
        // Selecting a cell and cancelling on it is enough to run the completion test on the solved
        // board, and that brings the one box.
        ClickCell(3, 1);
        ClickCell(3, 1);
        ASSERT_EQ(toolkit.boxes.size(), 1u);
        break;
      case Stage::Ready: break;
    }
    const std::vector<QString> arrangement = Arrangement();
    const bool noPieceSelected = NoPieceSelected();
    const int selRow = TfPuzzleProbe::SelRow(W());
    const int selCol = TfPuzzleProbe::SelCol(W());
    const std::size_t boxes = toolkit.boxes.size();

    // If these clicks counted, the first two would exchange two pieces and the third would leave a
    // marker, so an effect can't cancel itself out.
    ClickCell(1, 1);
    ClickCell(2, 2);
    ClickCell(1, 1);

    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_EQ(NoPieceSelected(), noPieceSelected);
    EXPECT_EQ(TfPuzzleProbe::SelRow(W()), selRow);
    EXPECT_EQ(TfPuzzleProbe::SelCol(W()), selCol);
    EXPECT_TRUE(StateSaved());
    EXPECT_EQ(toolkit.boxes.size(), boxes);
    ExpectBoardShows(/*homePieces=*/phase == Stage::Viewing);
  }
}

TEST_F(PieceClickTest, FirstClickPutsTheMarkerOnTheCellInTheSelectionColour) {
  // The low byte of selcolor is red, the next green, the third blue: 0x3C8020 shows as red 0x20,
  // green 0x80, blue 0x3C.
  const struct {
    std::int32_t selcolor;
    QColor seen;
  } kColours[] = {{0x0000FF, QColor(255, 0, 0)}, {0x3C8020, QColor(0x20, 0x80, 0x3C)}};
  for (const auto& colour : kColours) {
    SCOPED_TRACE(colour.selcolor);
    FixtureOptions options;
    options.pieceWidth = 100;
    options.pieceHeight = 80;
    options.selcolor = colour.selcolor;
    AddDefaultPuzzle(options);
    CreateWindow();
    QueueScramble(3, 4, {});  // comes out solved: still no completion test on a first click
    PushAction();

    ClickCell(2, 3);
    EXPECT_TRUE(MarkerShown());
    // The marker starts 25 pixels right of and below its cell's corner. Cell (2, 3) begins at x =
    // 16 + 2 * 100 = 216 and y = 64 + 80 = 144, which gives 241 and 169.
    EXPECT_EQ(W().shSelect->geometry(), QRect(241, 169, 25, 25));
    // The marker lies above the piece: its middle shows the selection colour.
    EXPECT_EQ(ColorAt({253, 181}), colour.seen);
    // Three pixels left of the marker's edge the piece itself must still show.
    EXPECT_EQ(ColorAt({238, 181}), PieceColor(2, 3));
    EXPECT_FALSE(NoPieceSelected());
    EXPECT_EQ(TfPuzzleProbe::SelRow(W()), 2);
    EXPECT_EQ(TfPuzzleProbe::SelCol(W()), 3);
    EXPECT_TRUE(StateSaved());
    EXPECT_TRUE(toolkit.boxes.empty());
    ExpectBoardShows(/*homePieces=*/true);
  }
}

TEST_F(PieceClickTest, SecondClickOnAnotherCellExchangesTheTwoPieces) {
  AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {});
  PushAction();

  ClickCell(2, 3);
  ClickCell(1, 1);
  EXPECT_EQ(Ids()(1, 1), "0203");
  EXPECT_EQ(Ids()(2, 3), "0101");
  ExpectBoardShows();
  // The clicked cell goes first: its picture is the one that passed through imTemp.
  EXPECT_EQ(W().imTemp->Picture().pixelColor(0, 0), PieceColor(1, 1));
  EXPECT_FALSE(StateSaved());
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());
  // An exchange leaves the old selection in place; only the no-piece-selected flag says that it no
  // longer counts.
  EXPECT_EQ(TfPuzzleProbe::SelRow(W()), 2);
  EXPECT_EQ(TfPuzzleProbe::SelCol(W()), 3);
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_TRUE(W().btAction->isEnabled());
}

TEST_F(PieceClickTest, SecondClickOnTheSelectedCellCancelsWithoutExchange) {
  AddDefaultPuzzle({});
  CreateWindow();
  // One exchange keeps the board unsolved, so cancelling brings no completion box.
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  const std::vector<QString> before = Arrangement();

  ClickCell(3, 3);
  ClickCell(3, 3);
  EXPECT_EQ(Arrangement(), before);
  ExpectBoardShows();
  EXPECT_TRUE(StateSaved());
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(W().btAction->isEnabled());

  // Then a first click again.
  ClickCell(1, 2);
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(Arrangement(), before);
}

TEST_F(PieceClickTest, MarkerLetsTheClickThroughToThePieceBeneathIt) {
  FixtureOptions options;
  // With pieces this small the marker reaches past its own cell into the diagonal neighbour.
  options.pieceWidth = 30;
  options.pieceHeight = 30;
  AddDefaultPuzzle(options);
  CreateWindow();
  QueueScramble(3, 4, {});
  PushAction();
  EXPECT_TRUE(W().shSelect->testAttribute(Qt::WA_TransparentForMouseEvents));

  ClickCell(1, 1);
  // The marker (41..65, 89..113) covers part of cell (2, 2) (46..73, 94..121).
  const QPoint onMarker(53, 101);
  ASSERT_EQ(ColorAt(onMarker), QColor(255, 0, 0));
  ClickAt(onMarker);
  EXPECT_EQ(Ids()(2, 2), "0101");
  EXPECT_EQ(Ids()(1, 1), "0202");
  EXPECT_FALSE(MarkerShown());

  // The same through the window system, as a player's mouse delivers it.
  // Marker of (3, 1): 41..65, 149..173; cell (3, 2): 46..73, 124..151.
  ClickCell(3, 1);
  // The click goes to the native window, so the point must be in window coordinates, not those of
  // the client area. Only y from 149 to 151 lies in both marker and cell.
  const QPoint inWindow = W().ClientArea()->mapTo(&W(), QPoint(53, 150));
  ASSERT_TRUE(MarkerShown());
  // Clicking the QWindow leaves it to Qt to find the widget under the point, which is where the
  // transparency attribute matters.
  QTest::mouseClick(W().windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  EXPECT_FALSE(MarkerShown());
  EXPECT_EQ(Ids()(3, 1), "0302");
  EXPECT_EQ(Ids()(3, 2), "0301");
  ExpectBoardShows();
}

TEST_F(PieceClickTest, ClickDeliveredToTheMarkerItselfDoesNothing) {
  AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  ClickCell(2, 2);
  const std::vector<QString> before = Arrangement();
  // This addresses the marker widget directly. Taken as a click on the selected cell (2, 2), it
  // would cancel the selection and hide the marker.
  QTest::mouseClick(W().shSelect, Qt::LeftButton);
  EXPECT_EQ(Arrangement(), before);
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(NoPieceSelected());
}

}  // namespace
