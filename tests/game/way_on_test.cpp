// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/way_on.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>

#include "game_fixture.h"
#include "support/qstring_print.h"

namespace {

// The finished picture's offer, used with the keys a child has.
class WayOnTest : public GameTest {
 protected:
  // Plays the shortest possible game: the scramble exchanges (1,1) with (2,2), Space starts it,
  // and clicking the same two cells puts both pieces home. The scramble has to be queued before
  // Space, because it is used at the start.
  TfPuzzle& OpenAndFinish() {
    AddDefaultPuzzle({});
    TfPuzzle& w = CreateWindow();
    w.activateWindow();
    // Without an active window the application has no focus widget, and the focus checks of the
    // tests would have nothing to look at.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QueueScramble(3, 4, {{1, 1, 2, 2}});
    Key(Qt::Key_Space);
    EXPECT_EQ(w.CurrentPhase(), Phase::Playing);
    // The hook looks at the offer while the completion box is still up. It is taken off again
    // after the last click, so later boxes cannot change the recorded value.
    toolkit.whileBoxShown = [this](const MessageBoxRequest&) { offeredDuringBox_ = Offer(); };
    ClickCell(1, 1);
    ClickCell(2, 2);
    toolkit.whileBoxShown = nullptr;
    EXPECT_EQ(w.CurrentPhase(), Phase::Completed);
    return w;
  }
  WayOn& Way() { return *W().findChild<WayOn*>(); }
  bool Offer() { return W().findChild<WayOn*>()->Offered(); }
  // Keys go to whichever widget has the focus, as they would from a keyboard, and to the window if
  // none has it. Pending events are handled before returning, so callers can check the result at
  // once.
  void Key(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &W(), key);
    QApplication::processEvents();
  }
  QWidget* Focus() { return QApplication::focusWidget(); }

  // Starts as true so that a check for false also proves that the hook ran.
  bool offeredDuringBox_ = true;
};

TEST_F(WayOnTest, OnceTheBoxIsClosedTheFinishedPictureOffersAWayOnAndTakesTheFocus) {
  TfPuzzle& w = OpenAndFinish();
  EXPECT_EQ(toolkit.BoxTexts(),
            std::vector<QString>({"Puzzle \"Test Puzzle\" successfully completed!"}));
  EXPECT_FALSE(offeredDuringBox_) << "not while the box is up";
  ASSERT_TRUE(Offer());
  EXPECT_EQ(Way().PlayAgain()->text(), "Play again");
  EXPECT_EQ(Way().AnotherPuzzle()->text(), "Another puzzle");
  EXPECT_EQ(Focus(), Way().PlayAgain());
  // Over the board, large enough for a small hand.
  const QRect board(16, 64, 4 * 150, 3 * 100);
  const QRect panel = Way().Panel()->geometry();
  // Only the centre of the panel must lie on the board, which is 600 by 300 with its corner at
  // (16, 64).
  EXPECT_TRUE(board.contains(panel.center())) << panel.x() << "," << panel.y();
  for (QPushButton* button : {Way().PlayAgain(), Way().AnotherPuzzle()}) {
    EXPECT_GE(button->width(), 200);
    EXPECT_GE(button->height(), 60);
    // Assistive tools know the button through this interface, so its role, name and visibility are
    // checked apart from what is painted.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), button->text());
    EXPECT_FALSE(face->state().invisible);
  }
  // The game's own controls keep the finished game's look.
  EXPECT_FALSE(w.btAction->isEnabled());
  EXPECT_EQ(w.btAction->text(), "Show");
  EXPECT_EQ(HelpText(), kInstructions);
  ExpectBoardShows(true);
}

TEST_F(WayOnTest, PlayAgainPutsTheSamePuzzleReadyToStartAndSpaceStartsIt) {
  TfPuzzle& w = OpenAndFinish();
  ASSERT_EQ(Focus(), Way().PlayAgain());
  Key(Qt::Key_Return);
  EXPECT_FALSE(Offer());
  EXPECT_EQ(w.CurrentPhase(), Phase::Ready);
  EXPECT_TRUE(w.btAction->isEnabled());
  EXPECT_EQ(w.btAction->text(), "Start");
  EXPECT_EQ(HelpText(), "Push the START button to begin...");
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (12 pieces).");
  ExpectBoardShows(true);
  EXPECT_TRUE(StateSaved());
  EXPECT_TRUE(toolkit.dialogs.empty());
  // Space pushes Start below only because the focus has moved here from the button that went away
  // with the offer.
  EXPECT_EQ(Focus(), w.btAction) << "the keys work at once";
  QueueScramble(3, 4, {{1, 1, 3, 4}});
  Key(Qt::Key_Space);
  EXPECT_EQ(w.CurrentPhase(), Phase::Playing);
  // The queued scramble exchanged (1,1) with (3,4), so the first cell shows the piece whose home
  // is row 3, column 4.
  EXPECT_EQ(Shown(1, 1), "0304");
}

TEST_F(WayOnTest, AnotherPuzzleOpensTheChooserAndACancelledOneKeepsTheOffer) {
  FixtureOptions other;
  other.name = QStringLiteral("Other");
  other.rows = 2;
  other.cols = 2;
  const QString folder = AddPuzzle(QStringLiteral("other"), other);
  TfPuzzle& w = OpenAndFinish();
  Key(Qt::Key_Right);
  ASSERT_EQ(Focus(), Way().AnotherPuzzle());
  Key(Qt::Key_Left);
  EXPECT_EQ(Focus(), Way().PlayAgain());
  Key(Qt::Key_Down);
  ASSERT_EQ(Focus(), Way().AnotherPuzzle());

  // An empty answer stands for a cancelled dialog. The offer and its focus must survive it, since
  // the next key press relies on both.
  toolkit.dialogAnswers.push_back(std::nullopt);
  Key(Qt::Key_Space);
  ASSERT_EQ(toolkit.dialogs.size(), 1u);
  EXPECT_EQ(toolkit.dialogs[0].kind, ScriptedToolkit::DialogKind::Folder);
  EXPECT_EQ(toolkit.dialogs[0].request.settings.title, "Select puzzle directory");
  EXPECT_TRUE(toolkit.dialogs[0].request.describe) << "the chooser with pictures";
  EXPECT_TRUE(Offer());
  EXPECT_EQ(Focus(), Way().AnotherPuzzle());

  toolkit.dialogAnswers.push_back(folder);
  // This press uses the keypad's Enter where the one before used Space, so both keys are shown to
  // work the button.
  Key(Qt::Key_Enter);
  EXPECT_FALSE(Offer());
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Other (4 pieces).");
  EXPECT_EQ(w.CurrentPhase(), Phase::Ready);
  EXPECT_EQ(Focus(), w.btAction);
  Key(Qt::Key_Space);
  EXPECT_EQ(w.CurrentPhase(), Phase::Playing);
}

// The arrow keys of a dialog over the offer (the chooser) stay the dialog's.
TEST_F(WayOnTest, ADialogOverTheOfferKeepsItsArrowKeys) {
  OpenAndFinish();
  QDialog dialog(&W());
  QListWidget list(&dialog);
  list.addItems({QStringLiteral("one"), QStringLiteral("two")});
  list.setCurrentRow(0);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  list.setFocus();
  // The key is sent straight to the list, so it shows whether the offer beneath takes arrow keys
  // away from another window.
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(list.currentRow(), 1);
  // The window remembers its own focus widget while the dialog is active; the application-wide
  // focus would not tell what the offer kept.
  EXPECT_EQ(W().focusWidget(), Way().PlayAgain()) << "the offer kept its own focus";
}

// However a puzzle comes on the board, the offer goes and the keys work at
// once: Puzzle > New from the menu, and a saved game opened.
TEST_F(WayOnTest, AnyPuzzleShownTakesTheOfferAway) {
  TfPuzzle& w = OpenAndFinish();
  toolkit.dialogAnswers.push_back(WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"));
  w.mPuzzleNew->trigger();
  EXPECT_FALSE(Offer());
  EXPECT_EQ(Focus(), w.btAction);
  ASSERT_FALSE(Way().Panel()->isVisible());

  // A game saved in play, finished, then opened again.
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  Key(Qt::Key_Space);
  const QString saved = WorkDir() + QStringLiteral("/saved.tqs");
  toolkit.dialogAnswers.push_back(saved);
  // The save happens before the two pieces are put home, so the file holds the scrambled board and
  // not the finished one.
  w.mPuzzleSave->trigger();
  ClickCell(1, 1);
  ClickCell(2, 2);
  ASSERT_TRUE(Offer());
  toolkit.dialogAnswers.push_back(saved);
  w.mPuzzleOpen->trigger();
  EXPECT_FALSE(Offer());
  EXPECT_EQ(w.CurrentPhase(), Phase::Playing);
  EXPECT_EQ(Focus(), w.btAction);
  // Piece 0202 is back in the first cell, as it was when the game was saved, although the board
  // had been finished since.
  EXPECT_EQ(Shown(1, 1), "0202");
  Key(Qt::Key_Space);
  EXPECT_EQ(w.CurrentPhase(), Phase::Viewing) << "Space pushes Show at once";
}

}  // namespace
