// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "game_fixture.h"

namespace {

// What assistive technology reads, through Qt's accessibility interfaces.
class AccessibilityTest : public GameTest {
 protected:
  // Qt's accessibility cache owns the interface, so callers use the reference while the widget
  // lives and never delete it.
  static QAccessibleInterface& Read(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr);
    return *face;
  }
  static QString Name(QWidget* widget) { return Read(widget).text(QAccessible::Name); }
};

TEST_F(AccessibilityTest, EveryControlHasANameAndARole) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  QWidget* frame = w.ClientArea()->findChild<QWidget*>(QStringLiteral("cursorFrame"));
  // Rows and columns in the names count from 1. The piece at (8, 15) lies beyond the default
  // puzzle's 3 x 4 board, so cells the puzzle does not use have to carry their names too.
  const struct {
    QWidget* control;
    QAccessible::Role role;
    const char* name;
  } kControls[] = {
      {&Cell(1, 1), QAccessible::Button, "Piece, row 1, column 1"},
      {&Cell(2, 3), QAccessible::Button, "Piece, row 2, column 3"},
      {TfPuzzleProbe::PieceImages(w)(8, 15), QAccessible::Button, "Piece, row 8, column 15"},
      {w.imP0000, QAccessible::Graphic, "Finished picture"},
      {w.shSelect, QAccessible::Graphic, "Marker of the picked-up piece"},
      {frame, QAccessible::Graphic, "Keyboard cursor"},
      {w.edHelp, QAccessible::EditableText, "Help"},
      {w.btAction, QAccessible::Button, "Start"},
  };
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(c.control).role(), c.role);
    EXPECT_EQ(Name(c.control), QString::fromUtf8(c.name));
  }
  EXPECT_EQ(Read(w.edHelp).text(QAccessible::Value), "Push the START button to begin...");
  EXPECT_EQ(Read(w.btAction).text(QAccessible::Description),
            "Start scrambles the pieces, Show shows the finished picture, Restore brings the game "
            "back");
  // Starting the game changes the button's caption from Start to Show, and the name has to follow
  // it instead of keeping what was read before.
  PushAction();
  EXPECT_EQ(Name(w.btAction), "Show") << "the button's name is its caption";
}

TEST_F(AccessibilityTest, ThePickedUpPieceSaysSo) {
  AddDefaultPuzzle({});
  CreateWindow();
  // Leaves pieces (1, 1) and (2, 2) exchanged. Exchanging (2, 3) with (1, 1) below therefore does
  // not finish the puzzle, and no completion box gets in the way.
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  PushAction();
  ClickCell(2, 3);
  // Lets whatever the click left in the event queue take effect before the names are read.
  QApplication::processEvents();
  EXPECT_EQ(Name(&Cell(2, 3)), "Piece, row 2, column 3, picked up");
  EXPECT_EQ(Name(&Cell(1, 1)), "Piece, row 1, column 1");
  ClickCell(1, 1);  // exchanged: nothing is picked up
  QApplication::processEvents();
  EXPECT_EQ(Name(&Cell(2, 3)), "Piece, row 2, column 3");
  EXPECT_EQ(Name(&Cell(1, 1)), "Piece, row 1, column 1");
}

// Presses a piece with no mouse event from the test, then checks the same state a click leaves:
// the marker and the selected row and column.
TEST_F(AccessibilityTest, APieceCanBePressedLikeAClick) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  PushAction();
  QAccessibleActionInterface* actions = Read(&Cell(3, 2)).actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_TRUE(MarkerShown());
  // Row and column differ on purpose of the check: with a piece such as (2, 2), a mix-up of the
  // two would go unnoticed.
  EXPECT_EQ(TfPuzzleProbe::SelRow(w), 3);
  EXPECT_EQ(TfPuzzleProbe::SelCol(w), 2);
  // The preview takes no clicks and offers no press.
  QAccessibleActionInterface* preview = Read(w.imP0000).actionInterface();
  // Either answer will do: no action interface at all, or one that does not list the press.
  EXPECT_TRUE(preview == nullptr ||
              !preview->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

}  // namespace

namespace {

// A window drawn smaller, as on a 1366 x 768 screen: assistive technology
// finds every control where and as large as the player sees it, and can
// still press a piece.
TEST_F(AccessibilityTest, OnAWindowDrawnSmallerEveryControlIsReadAtItsDrawnPlaceAndSize) {
  constexpr double kScale = 0.9;
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow(ScreenFit{kScale, {0, 0}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QApplication::processEvents();
  // Where the window's stored layout is drawn, as the first cell is read;
  // every other control is read at its stored place scaled from there.
  const QPoint origin =
      Read(&Cell(1, 1)).rect().topLeft() - (QPointF(16, 64 + w.mMenu->height()) * kScale).toPoint();
  // Every place below is measured from origin, which itself comes from a reading. Without this
  // check against the real window, a shift common to all controls would pass.
  EXPECT_LE((origin - w.centralWidget()->mapToGlobal(QPoint(0, 0))).manhattanLength(), 6);
  // The stored layout counts from below the menu bar, the window from above it, so the bar's
  // height is added before scaling. With a bar 20 high, a 150 x 100 piece at (16, 64) is expected
  // at (14, 76) from origin, 135 x 90 large.
  const auto drawn = [&](QWidget* control) {
    const QPoint corner = control->mapTo(w.ClientArea(), QPoint(0, 0));
    const QPointF inWindow = (QPointF(corner) + QPointF(0, w.mMenu->height())) * kScale;
    return QRect(origin + inWindow.toPoint(), (QSizeF(control->size()) * kScale).toSize());
  };
  const struct {
    QWidget* control;
    QAccessible::Role role;
  } kControls[] = {
      {&Cell(1, 1), QAccessible::Button},    {&Cell(3, 4), QAccessible::Button},
      {w.imP0000, QAccessible::Graphic},     {w.btAction, QAccessible::Button},
      {w.stPuzzle, QAccessible::StaticText}, {w.edHelp, QAccessible::EditableText},
  };
  for (const auto& c : kControls) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    QAccessibleInterface& face = Read(c.control);
    EXPECT_EQ(face.role(), c.role);
    const QRect expected = drawn(c.control);
    const QRect read = face.rect();
    // Origin, expected place and reported place are each whole pixels, so rounding alone can set
    // them slightly apart; the sizes get one pixel for the same reason.
    EXPECT_LE((read.topLeft() - expected.topLeft()).manhattanLength(), 2)
        << read.x() << "," << read.y() << " for " << expected.x() << "," << expected.y();
    EXPECT_LE(std::abs(read.width() - expected.width()), 1);
    EXPECT_LE(std::abs(read.height() - expected.height()), 1);
  }
  EXPECT_EQ(Name(w.btAction), "Start");

  // The menus' titles on the bar, each where it is drawn.
  QAccessibleInterface& bar = Read(w.mMenu);
  // Stops the test on another count, since the loop pairs child i with the bar's action i.
  ASSERT_EQ(bar.childCount(), 4);
  for (int i = 0; i < bar.childCount(); ++i) {
    QAccessibleInterface* title = bar.child(i);
    ASSERT_NE(title, nullptr);
    SCOPED_TRACE(title->text(QAccessible::Name).toStdString());
    const QRect stored = w.mMenu->actionGeometry(w.mMenu->actions().at(i));
    const QRect read = title->rect();
    // No bar height is added here: the titles' stored places already count from the bar's own
    // corner, at the top of the window.
    const QPoint expected = origin + (QPointF(stored.topLeft()) * kScale).toPoint();
    EXPECT_LE((read.topLeft() - expected).manhattanLength(), 2);
    // Compared with the unrounded product, hence a tolerance with a fraction.
    EXPECT_LE(std::abs(read.width() - stored.width() * kScale), 1.5);
    EXPECT_EQ(bar.indexOfChild(title), i);
    EXPECT_EQ(bar.child(i), title) << "the same interface every time";
  }

  // Every shown piece is on the tree below the window, once.
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(app, nullptr);
  QStringList pieces;
  // A std::function, because the lambda has to call itself by name to go down the tree.
  std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      if (child == nullptr) continue;
      const QString name = child->text(QAccessible::Name);
      // Invisible pieces are passed over but still walked into, so only the pieces the player sees
      // are counted.
      if (name.startsWith(QStringLiteral("Piece")) && !child->state().invisible) pieces << name;
      walk(child);
    }
  };
  walk(app);
  // 3 rows of 4. Together with the count of one name below, this catches a piece that is listed
  // twice, for instance under two parents.
  EXPECT_EQ(pieces.size(), 12) << pieces.join(u'|').toStdString();
  EXPECT_EQ(pieces.count(QStringLiteral("Piece, row 2, column 3")), 1);

  // Scrambled only now, after the reading is done; the press must pick up the right piece on the
  // scaled window as well.
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  PushAction();
  QAccessibleActionInterface* actions = Read(&Cell(2, 3)).actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(TfPuzzleProbe::SelRow(w), 2);
  EXPECT_EQ(TfPuzzleProbe::SelCol(w), 3);
}

}  // namespace
