// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "game/keyboard_cursor.h"
#include "game_fixture.h"

namespace {

// Play by keys, with the keys sent where the player's keys arrive: to the
// window's focus widget (the action button), or the window when none has it.
class KeyboardTest : public GameTest {
 protected:
  TfPuzzle& Open(const FixtureOptions& options = {}, const ScreenFit& fit = {}) {
    AddDefaultPuzzle(options);
    TfPuzzle& w = CreateWindow(fit);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  void Key(Qt::Key key) {
    QWidget* target = W().focusWidget();
    QTest::keyClick(target != nullptr ? target : &W(), key);
    QApplication::processEvents();
  }
  void Keys(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) Key(key);
  }
  // A held key: one press, then the presses (and releases) the keyboard
  // repeats while it stays down, then the release.
  QWidget* KeyTarget() {
    QWidget* target = W().focusWidget();
    return target != nullptr ? target : &W();
  }
  void KeyDown(Qt::Key key) {
    QTest::keyPress(KeyTarget(), key);
    QApplication::processEvents();
  }
  void KeyRepeats(Qt::Key key, int count) {
    for (int i = 0; i < count; ++i) {
      for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), /*autorep=*/true);
        QApplication::sendEvent(KeyTarget(), &event);
      }
      QApplication::processEvents();
    }
  }
  void KeyUp(Qt::Key key) {
    QTest::keyRelease(KeyTarget(), key);
    QApplication::processEvents();
  }
  KeyboardCursor& Cursor() { return *W().Cursor(); }
  QWidget& Frame() { return *W().ClientArea()->findChild<QWidget*>(QStringLiteral("cursorFrame")); }
  std::pair<int, int> CursorCell() { return {Cursor().Row(), Cursor().Col()}; }
  std::pair<int, int> Selected() {
    return {TfPuzzleProbe::SelRow(W()), TfPuzzleProbe::SelCol(W())};
  }
};

TEST_F(KeyboardTest, ArrowKeysMoveAFrameOverTheCellsDuringPlayOnly) {
  Open();
  Key(Qt::Key_Right);  // before Start nothing is played
  EXPECT_FALSE(Cursor().Shown());
  EXPECT_EQ(QApplication::focusWidget(), W().btAction);

  QueueScramble(3, 4, {{1, 1, 2, 2}});
  PushAction();
  EXPECT_FALSE(Cursor().Shown()) << "the frame shows only after an arrow key";
  Key(Qt::Key_Down);  // the first arrow shows the frame where it stands
  ASSERT_TRUE(Cursor().Shown());
  EXPECT_EQ(CursorCell(), std::make_pair(1, 1));

  const struct {
    std::initializer_list<Qt::Key> keys;
    std::pair<int, int> cell;
  } kMoves[] = {
      {{Qt::Key_Right}, {1, 2}},
      {{Qt::Key_Down, Qt::Key_Down}, {3, 2}},
      {{Qt::Key_Down}, {3, 2}},  // the board's edges hold it
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, {3, 4}},
      {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Left}, {1, 3}},
      {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, {1, 1}},
  };
  for (const auto& move : kMoves) {
    Keys(move.keys);
    EXPECT_EQ(CursorCell(), move.cell);
  }
  // Arrow keys never take the focus from the only Tab stop.
  EXPECT_EQ(QApplication::focusWidget(), W().btAction);

  // The frame is black outside and white inside, on the cell's edge; the
  // piece shows in the middle.
  Keys({Qt::Key_Right, Qt::Key_Down});
  const QRect cell = Cell(2, 2).geometry();
  EXPECT_EQ(ColorAt(cell.topLeft() + QPoint(1, 1)), QColor(Qt::black));
  EXPECT_EQ(ColorAt(cell.topLeft() + QPoint(5, 5)), QColor(Qt::white));
  EXPECT_EQ(ColorAt(cell.bottomRight() - QPoint(1, 1)), QColor(Qt::black));
  EXPECT_EQ(ColorAt(cell.center()), PieceColor(1, 1));  // (2, 2) holds (1, 1)
}

TEST_F(KeyboardTest, EnterDoesWhatAClickDoesAndEscapePutsThePieceDown) {
  Open();
  QueueScramble(3, 4, {{1, 1, 2, 2}, {1, 2, 3, 4}});
  PushAction();
  Key(Qt::Key_Enter);  // the first Enter only shows the frame
  EXPECT_TRUE(Cursor().Shown());
  EXPECT_FALSE(MarkerShown());

  Keys({Qt::Key_Right, Qt::Key_Return});
  ASSERT_TRUE(MarkerShown());
  EXPECT_EQ(Selected(), std::make_pair(1, 2));
  EXPECT_EQ(W().shSelect->geometry().topLeft(), Cell(1, 2).geometry().topLeft() + QPoint(25, 25));

  Key(Qt::Key_Escape);
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());
  EXPECT_TRUE(StateSaved());
  Key(Qt::Key_Escape);  // nothing picked up: nothing happens
  EXPECT_FALSE(MarkerShown());

  // Enter on (1, 2), then on (3, 4): the two pieces change places.
  const std::vector<QString> before = Arrangement();
  Keys({Qt::Key_Enter, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter});
  std::vector<QString> expected = before;
  std::swap(expected[1], expected[11]);
  EXPECT_EQ(Arrangement(), expected);
  EXPECT_FALSE(MarkerShown());
  EXPECT_FALSE(StateSaved());
  ExpectBoardShows();
  EXPECT_EQ(QApplication::focusWidget(), W().btAction);
}

// A key held down sends a stream of repeated presses: Enter or Escape held
// does what one press does.
TEST_F(KeyboardTest, HoldingEnterOrEscapeDoesWhatOnePressDoes) {
  Open();
  QueueScramble(3, 4, {{1, 1, 2, 2}, {1, 2, 3, 4}});
  PushAction();
  Keys({Qt::Key_Right, Qt::Key_Right});  // the frame shows on (1, 2)
  const std::vector<QString> before = Arrangement();

  // Held Enter picks the piece up once, and it stays picked up.
  KeyDown(Qt::Key_Enter);
  for (int i = 0; i < 5; ++i) {
    KeyRepeats(Qt::Key_Enter, 1);
    EXPECT_TRUE(MarkerShown()) << "repeat " << i;
    EXPECT_EQ(Selected(), std::make_pair(1, 2)) << "repeat " << i;
  }
  KeyUp(Qt::Key_Enter);

  // Held Enter on (3, 4) changes the two pieces' places once and picks
  // nothing up afterwards.
  Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right});
  KeyDown(Qt::Key_Return);
  KeyRepeats(Qt::Key_Return, 5);
  KeyUp(Qt::Key_Return);
  std::vector<QString> expected = before;
  std::swap(expected[1], expected[11]);
  EXPECT_EQ(Arrangement(), expected);
  EXPECT_FALSE(MarkerShown());
  EXPECT_TRUE(NoPieceSelected());

  // Held Escape puts the piece down once; a piece picked up with the mouse
  // while Escape is still down stays picked up.
  Key(Qt::Key_Enter);
  ASSERT_TRUE(MarkerShown());
  KeyDown(Qt::Key_Escape);
  EXPECT_FALSE(MarkerShown());
  KeyRepeats(Qt::Key_Escape, 3);
  EXPECT_FALSE(MarkerShown());
  ClickCell(2, 3);
  ASSERT_TRUE(MarkerShown());
  KeyRepeats(Qt::Key_Escape, 3);
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(Selected(), std::make_pair(2, 3));
  KeyUp(Qt::Key_Escape);
  EXPECT_EQ(Arrangement(), expected);
}

TEST_F(KeyboardTest, AMouseClickOrAChangeOfPhaseHidesTheFrame) {
  Open();
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  PushAction();
  Key(Qt::Key_Right);
  ASSERT_TRUE(Cursor().Shown());
  ClickCell(3, 3);
  EXPECT_FALSE(Cursor().Shown());
  EXPECT_TRUE(MarkerShown()) << "the click itself counts as always";

  Key(Qt::Key_Left);
  ASSERT_TRUE(Cursor().Shown());
  Key(Qt::Key_Space);  // the button keeps its key: Show
  EXPECT_EQ(W().CurrentPhase(), Phase::Viewing);
  EXPECT_FALSE(Cursor().Shown());
  Key(Qt::Key_Right);
  EXPECT_FALSE(Cursor().Shown());
  EXPECT_FALSE(Frame().isVisible());
}

TEST_F(KeyboardTest, AWholeGameIsWonWithKeysAlone) {
  for (const double scale : {1.0, 0.676}) {
    SCOPED_TRACE(scale);
    FixtureOptions options;
    options.rows = 2;
    options.cols = 2;
    Open(options, {scale, {0, 0}});
    // Start swaps (1, 1) with (2, 2) and (1, 2) with (2, 1).
    toolkit.draws = {0, 0, 1, 1, 0, 1, 1, 0};
    toolkit.draws.resize(2 * 10 * 2 * 4, 0);
    toolkit.ClearRecords();
    Key(Qt::Key_Tab);  // the button stays the only Tab stop
    Key(Qt::Key_Space);
    ASSERT_EQ(Arrangement(), (std::vector<QString>{"0202", "0201", "0102", "0101"}));

    Keys({Qt::Key_Right, Qt::Key_Enter, Qt::Key_Down, Qt::Key_Right, Qt::Key_Enter});
    Keys({Qt::Key_Left, Qt::Key_Enter, Qt::Key_Up, Qt::Key_Right, Qt::Key_Enter});

    EXPECT_EQ(Arrangement(), (std::vector<QString>{"0101", "0102", "0201", "0202"}));
    ExpectBoardShows();
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].text, "Puzzle \"Test Puzzle\" successfully completed!");
    EXPECT_EQ(W().CurrentPhase(), Phase::Completed);
    EXPECT_FALSE(Cursor().Shown());
  }
}

// A whole session without the mouse, on the stored window and on one drawn
// smaller: a game won by keys, the way on to another puzzle, and the menus
// walked from F10 to save it.
TEST_F(KeyboardTest, F10WalksTheMenusAndTheKeysWorkAfterEveryFinishedGameAndDialog) {
  for (const double scale : {1.0, 0.676}) {
    SCOPED_TRACE(scale);
    FixtureOptions other;
    other.rows = 2;
    other.cols = 2;
    other.name = QStringLiteral("Other");
    const QString otherFolder = AddPuzzle(QStringLiteral("other"), other);
    FixtureOptions options;
    options.rows = 1;
    options.cols = 2;
    Open(options, {scale, {0, 0}});
    toolkit.ClearRecords();

    // F10 lights the first item of the first menu; Escape closes it again,
    // and F10 in an open menu too.
    const auto popupKey = [](Qt::Key key) {
      QTest::keyClick(QApplication::activePopupWidget(), key);
      QApplication::processEvents();
    };
    Key(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), W().mPuzzle);
    EXPECT_EQ(W().mPuzzle->activeAction(), W().mPuzzleNew);
    popupKey(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_F10);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    popupKey(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A game won by keys; the box closed, the offer has the focus.
    toolkit.draws = {0, 0, 0, 1};
    toolkit.draws.resize(1 * 10 * 2 * 4, 0);
    if (QApplication::focusWidget() != W().btAction) W().btAction->setFocus();
    Key(Qt::Key_Space);
    ASSERT_EQ(Arrangement(), (std::vector<QString>{"0102", "0101"}));
    Keys({Qt::Key_Right, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Enter});
    ASSERT_EQ(W().CurrentPhase(), Phase::Completed);
    auto* playAgain = W().ClientArea()->findChild<QPushButton*>(QStringLiteral("btPlayAgain"));
    ASSERT_NE(playAgain, nullptr);
    EXPECT_TRUE(playAgain->hasFocus());
    // F10 from the offer too, and the arrows walk the menu, not the offer.
    Key(Qt::Key_F10);
    ASSERT_EQ(QApplication::activePopupWidget(), W().mPuzzle);
    popupKey(Qt::Key_Down);
    EXPECT_EQ(W().mPuzzle->activeAction(), W().mPuzzleOpen);
    popupKey(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(playAgain->hasFocus());

    // "Another puzzle", and a puzzle from the chooser: the keys work at once.
    toolkit.dialogAnswers.push_back(otherFolder);
    Keys({Qt::Key_Right, Qt::Key_Return});
    ASSERT_EQ(W().stPuzzle->text(), "Puzzle: Other (4 pieces).");
    EXPECT_TRUE(W().btAction->hasFocus());
    toolkit.draws = {0, 0, 1, 1};
    toolkit.draws.resize(2 * 10 * 2 * 4, 0);
    Key(Qt::Key_Space);
    EXPECT_EQ(W().CurrentPhase(), Phase::Playing);

    // Puzzle > Save As ... from F10: down twice, Enter.
    const QString saved = WorkDir() + QStringLiteral("/keys.tqs");
    QFile::remove(saved);
    toolkit.dialogAnswers.push_back(saved);
    Key(Qt::Key_F10);
    popupKey(Qt::Key_Down);
    popupKey(Qt::Key_Down);
    EXPECT_EQ(W().mPuzzle->activeAction(), W().mPuzzleSave);
    popupKey(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(toolkit.dialogs.size(), 2u);
    EXPECT_EQ(toolkit.dialogs[1].kind, ScriptedToolkit::DialogKind::Save);
    EXPECT_EQ(QFileInfo(saved).size(), 856);
    EXPECT_TRUE(W().btAction->hasFocus()) << "back where it was";
    // No menu item has a key of its own.
    for (QAction* item : W().findChildren<QAction*>()) EXPECT_TRUE(item->shortcut().isEmpty());
  }
}

}  // namespace
