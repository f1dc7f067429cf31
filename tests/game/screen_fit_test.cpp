// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screen_fit.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QGraphicsView>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <memory>

#include "game/layout.h"
#include "game/start_up.h"
#include "game_fixture.h"
#include "toolkit/paint_buffer.h"
#include "toolkit/scaled_window.h"

namespace {

TEST(ScreenFitTest, TheWindowIsScaledOnlyWhereItAndItsFrameDoNotFit) {
  const QMargins frame(8, 40, 8, 8);
  const struct {
    QRect available;
    double scale;
  } kCases[] = {
      {QRect(0, 0, 1600, 900), 1.0},   {QRect(0, 0, 1507, 816), 1.0},    // exactly room enough
      {QRect(0, 0, 1506, 900), 0.999},                                   // one pixel short
      {QRect(0, 0, 1366, 768), 0.905},                                   // limited by the width
      {QRect(0, 0, 1024, 600), 0.676}, {QRect(0, 0, 1600, 600), 0.718},  // limited by the height
      {QRect(0, 0, 320, 240), 0.203},  {QRect(0, 0, 200, 100), 0.067},   // tiny screens
      {QRect(0, 0, 16, 40), 0.01},                                       // no room at all
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
    EXPECT_DOUBLE_EQ(FitInto(c.available, frame).scale, c.scale);
  }
  // A scaled window goes to the free area's corner, beside a panel on the left or top.
  EXPECT_EQ(FitInto(QRect(64, 32, 1024, 568), frame).place, QPoint(64, 32));
}

TEST(ScreenFitTest, TheOffscreenPlatformKeepsTheStoredLayout) {
  EXPECT_EQ(FitToScreen().scale, 1.0);
}

class ScaledWindowTest : public GameTest {
 protected:
  QGraphicsView& View() { return *W().findChild<QGraphicsView*>(QStringLiteral("stageView")); }
  // A real click where the player sees a point of the stored client area.
  void ClickSeen(QPoint clientPos, double scale) {
    const QPointF seen = QPointF(clientPos + QPoint(0, kWindowHeight - kClientHeight)) * scale;
    QTest::mouseClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, seen.toPoint());
  }
};

TEST_F(ScaledWindowTest, EverythingIsDrawnSmallerAndClicksLandWhereTheyAreSeen) {
  for (const double scale : {0.5, 0.676, 0.905}) {
    SCOPED_TRACE(scale);
    AddDefaultPuzzle({});
    TfPuzzle& w = CreateWindow({scale, {0, 0}});
    EXPECT_EQ(w.size(), QSize(qRound(kWindowWidth * scale), qRound(kWindowHeight * scale)));
    // Inside, every geometry is still the stored one.
    EXPECT_EQ(w.ClientWidth(), kWindowWidth);
    EXPECT_EQ(w.ClientArea()->height(), kClientHeight);
    EXPECT_EQ(w.mMenu->height(), kWindowHeight - kClientHeight);
    EXPECT_EQ(Cell(2, 3).geometry(), QRect(16 + 2 * 150, 64 + 100, 148, 98));
    EXPECT_EQ(w.btAction->geometry(), QRect(1386, 705, 94, 31));
    // Pictures are decoded at the size they are drawn.
    EXPECT_EQ(Cell(2, 3).Picture().size(), QSize(qRound(148 * scale), qRound(98 * scale)));
    EXPECT_EQ(DrawnPixelRatio(Cell(2, 3)), scale);

    // The window shows cell (2, 3) where the stored layout, scaled, has it.
    const QImage shown = w.grab().toImage();
    const QPointF centre = QPointF(Cell(2, 3).geometry().center() + QPoint(0, 25)) * scale;
    EXPECT_EQ(shown.pixelColor(centre.toPoint()), PieceColor(2, 3));

    QueueScramble(3, 4, {{1, 1, 2, 2}});
    ClickSeen(w.btAction->geometry().center(), scale);
    ASSERT_EQ(w.CurrentPhase(), Phase::Playing) << "the Start button took no click";
    ClickSeen(Cell(2, 3).geometry().center(), scale);
    ASSERT_TRUE(MarkerShown());
    EXPECT_EQ(TfPuzzleProbe::SelRow(w), 2);
    EXPECT_EQ(TfPuzzleProbe::SelCol(w), 3);
    // A click on the marker means the piece under it.
    ClickSeen(w.shSelect->geometry().center(), scale);
    EXPECT_FALSE(MarkerShown());
    ClickSeen(Cell(1, 1).geometry().center(), scale);
    ClickSeen(Cell(3, 4).geometry().center(), scale);
    EXPECT_EQ(Ids()(1, 1), "0304");
    EXPECT_EQ(Ids()(3, 4), "0202");
    ExpectBoardShows();
  }
}

// A window made larger than it was fitted (maximised by the compositor, or
// dragged by its edge) draws the whole layout to fit the new size, and the
// room left over is the window's own background, not a blank strip; made its
// fitted size again, it is drawn at exactly the fitted factor.
TEST_F(ScaledWindowTest, AWindowMadeLargerShowsTheWholeGameDrawnToFit) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow({0.676, {0, 0}});
  const QSize fitted = w.size();
  w.resize(1200, 740);
  QApplication::processEvents();
  const double factor = 1200.0 / kWindowWidth;  // the narrower way
  EXPECT_DOUBLE_EQ(DrawnScale(Cell(2, 3)), factor);
  const QImage shown = w.grab().toImage();
  ASSERT_EQ(shown.size(), QSize(1200, 740));
  const QPointF centre = QPointF(Cell(2, 3).geometry().center() + QPoint(0, 25)) * factor;
  EXPECT_EQ(shown.pixelColor(centre.toPoint()), PieceColor(2, 3));
  // Below the stored layout the client area goes on, in its own colour.
  const QColor background = w.ClientArea()->palette().color(QPalette::Window);
  EXPECT_EQ(shown.pixelColor(600, 738), background);
  EXPECT_EQ(shown.pixelColor(1198, 738), background);
  EXPECT_EQ(w.ClientWidth(), kWindowWidth);
  QueueScramble(3, 4, {{1, 1, 2, 2}});
  ClickSeen(w.btAction->geometry().center(), factor);
  EXPECT_EQ(w.CurrentPhase(), Phase::Playing) << "the Start button took no click";

  w.resize(fitted);
  QApplication::processEvents();
  EXPECT_EQ(DrawnScale(Cell(2, 3)), 0.676);
  EXPECT_EQ(w.ClientArea()->height(), kClientHeight);
}

// Assistive technology finds the pieces from the window down, and the window
// from a piece up, at the places where they are seen.
TEST_F(ScaledWindowTest, AssistiveTechnologyReachesTheControlsOnTheStage) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow({0.5, {0, 0}});
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&Cell(2, 3));
  ASSERT_NE(cell, nullptr);
  QAccessibleInterface* ancestor = cell;
  while (ancestor != nullptr && ancestor->object() != &w) ancestor = ancestor->parent();
  EXPECT_NE(ancestor, nullptr) << "the window is not among the piece's ancestors";

  std::function<bool(QAccessibleInterface*)> holdsCell = [&](QAccessibleInterface* face) {
    if (face->object() == &Cell(2, 3)) return true;
    for (int i = 0; i < face->childCount(); ++i) {
      if (face->child(i) != nullptr && holdsCell(face->child(i))) return true;
    }
    return false;
  };
  EXPECT_TRUE(holdsCell(QAccessible::queryAccessibleInterface(&w)));

  const QRect seen = cell->rect();
  const QPoint corner = w.mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(seen.topLeft(), corner + QPoint(158, 95));  // (316, 164 + 25) halved
  EXPECT_EQ(seen.size(), QSize(74, 49));
}

// The window's paint buffer is made while the window is built, at the size it
// is shown at (stored or scaled), and its first paint draws into that buffer.
TEST_F(GameTest, TheFirstPaintUsesThePaintBufferMadeWhileTheWindowWasBuilt) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "the buffer is made ahead on X11 only";
  }
  if (!start_up::On(start_up::Part::PaintBuffer)) GTEST_SKIP() << "that warm-up is switched off";
  for (const double scale : {1.0, 0.676}) {
    SCOPED_TRACE(scale);
    AddDefaultPuzzle({});
    auto w = std::make_unique<TfPuzzle>(ScreenFit{scale, {0, 0}});
    const QImage* buffer = PaintBufferPicture(*w);
    ASSERT_NE(buffer, nullptr) << "no buffer before the window is shown";
    EXPECT_EQ(buffer->size(), QSize(qRound(kWindowWidth * scale), qRound(kWindowHeight * scale)));
    const uchar* prepared = buffer->constBits();
    const QBackingStore* store = w->backingStore();

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ImageControl& cell = *TfPuzzleProbe::PieceImages(*w)(2, 3);
    const QPointF centre = QPointF(cell.geometry().center() + QPoint(0, 25)) * scale;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const QImage* painted = PaintBufferPicture(*w);
          return painted != nullptr && painted->pixelColor(centre.toPoint()) == PieceColor(2, 3);
        },
        30000))
        << "the cell was never painted";
    ASSERT_EQ(w->backingStore(), store);
    buffer = PaintBufferPicture(*w);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->constBits(), prepared) << "the first paint made a buffer of its own";
  }
}

TEST_F(ScaledWindowTest, MenusStayWindowsOfTheirOwn) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow({0.676, {0, 0}});
  for (QMenu* menu : {w.mPuzzle, w.mUpdate, w.mOptions, w.mOptionsOverride, w.mHelp}) {
    EXPECT_TRUE(menu->windowFlags() & Qt::BypassGraphicsProxyWidget)
        << menu->objectName().toStdString();
  }
  EXPECT_EQ(w.mMenu->actions().size(), 4);
  EXPECT_EQ(w.mPuzzle->actions().size(), 4);
}

}  // namespace
