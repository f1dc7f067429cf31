// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/celebration.h"

#include <QElapsedTimer>
#include <QTest>

#include "game/texts.h"
#include "game_fixture.h"
#include "support/qstring_print.h"

namespace {

using CelebrationTest = GameTest;

// The fixture's 3 x 4 board of 150 x 100 pieces, in client-area coordinates.
const QRect kBoard(16, 64, 4 * 150, 3 * 100);

// The scramble exchanges a single pair, so the second click finishes the puzzle. The completion
// box comes up within that click, and whileBoxShown runs while it is up: it only collects what it
// sees, and the checks follow once the click has returned.
TEST_F(CelebrationTest, PlaysOverTheBoardWhileTheCompletionBoxIsUp) {
  AddDefaultPuzzle({});
  CreateWindow();
  QWidget* client = W().ClientArea();
  // Taken before the scramble, so it is the finished picture that the board must show again at the
  // end.
  const QImage home = client->grab(kBoard).toImage();
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  // Counted after the scramble has drawn its numbers; any later growth would come from the
  // celebration.
  const std::size_t drawsBefore = toolkit.drawLimits.size();

  struct Moment {
    bool visible = false;
    bool playing = false;
    QRect geometry;
    QImage board;
  };
  std::vector<Moment> moments;
  QWidget* underTheCell = nullptr;
  toolkit.whileBoxShown = [&](const MessageBoxRequest&) {
    auto* celebration = client->findChild<Celebration*>();
    ASSERT_NE(celebration, nullptr);
    const auto moment = [&] {
      return Moment{celebration->isVisible(), celebration->Playing(), celebration->geometry(),
                    client->grab(kBoard).toImage()};
    };
    // Its first frame, then the next that differs (or the end, should it
    // never move).
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(client->grab(kBoard).toImage() == home); }, 30000));
    moments.push_back(moment());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // Also ends when the playing stops, so a celebration that stands still fails the
          // comparison below instead of using up the whole timeout.
          return !celebration->Playing() || !(client->grab(kBoard).toImage() == moments[0].board);
        },
        30000));
    moments.push_back(moment());
    // The middle of the first 150 x 100 piece. childAt passes over widgets that are transparent
    // for the mouse, so it finds the cell although the celebration covers it.
    underTheCell = client->childAt(kBoard.topLeft() + QPoint(75, 50));
  };
  ClickCell(1, 1);
  QElapsedTimer played;
  // Started before the finishing click, so the time measured is never shorter than the
  // celebration's own.
  played.start();
  ClickCell(1, 2);
  // The callback holds references to this test's local variables and must not outlive them.
  toolkit.whileBoxShown = nullptr;

  // The completion box as ever, and only it.
  EXPECT_EQ(toolkit.BoxTexts(),
            std::vector<QString>{QStringLiteral("Puzzle \"Test Puzzle\" successfully completed!")});
  EXPECT_FALSE(W().btAction->isEnabled());
  // An ASSERT inside the callback leaves only the callback, so moments may be short; this keeps
  // moments[1] from being read then.
  ASSERT_EQ(moments.size(), 2u);
  for (const Moment& m : moments) {
    EXPECT_TRUE(m.visible);
    EXPECT_TRUE(m.playing);
    EXPECT_TRUE(m.geometry.contains(kBoard)) << "it does not cover the board";
    EXPECT_FALSE(m.board == home) << "nothing is drawn over the board";
  }
  EXPECT_FALSE(moments[0].board == moments[1].board) << "it does not move";
  // Clicks reach the cells beneath it.
  EXPECT_EQ(underTheCell, &Cell(1, 1));
  EXPECT_TRUE(client->findChild<Celebration*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The game's random numbers are the scramble's alone.
  EXPECT_EQ(toolkit.drawLimits.size(), drawsBefore);

  // About two seconds, then the finished picture, pixel for pixel around
  // the offer of a way on that stands over it.
  auto* celebration = client->findChild<Celebration*>();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !celebration->Playing(); }, 60000));
  EXPECT_GE(played.elapsed(), Celebration::kDurationMs);
  EXPECT_FALSE(celebration->isVisible());
  EXPECT_FALSE(celebration->Playing());
  const QWidget* offer = client->findChild<QWidget*>(QStringLiteral("wayOn"));
  ASSERT_NE(offer, nullptr);
  // From client-area to grab coordinates: an offer at (116, 164) lies at (100, 100) in the board's
  // image, whose corner is (16, 64).
  const QRect offered = offer->geometry().translated(-kBoard.topLeft());
  const QImage shown = client->grab(kBoard).toImage();
  int differing = 0;
  for (int y = 0; y < home.height(); ++y) {
    for (int x = 0; x < home.width(); ++x) {
      if (!offered.contains(x, y) && shown.pixel(x, y) != home.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  ExpectBoardShows(true);
}

// Picks up and exchanges two pieces other than the scrambled pair, so the puzzle stays unfinished.
TEST_F(CelebrationTest, NothingIsMadeBeforeAPuzzleIsDone) {
  AddDefaultPuzzle({});
  CreateWindow();
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  ClickCell(2, 2);
  ClickCell(3, 3);
  EXPECT_EQ(W().ClientArea()->findChild<Celebration*>(), nullptr);
}

// Each finish plays it again, over the board of the puzzle just done.
TEST_F(CelebrationTest, PlaysAgainOverTheNextBoard) {
  AddDefaultPuzzle({});
  FixtureOptions small;
  small.rows = 2;
  small.cols = 2;
  small.pieceWidth = 300;
  small.pieceHeight = 200;
  const QString other = AddPuzzle(QStringLiteral("P004 - Small"), small);
  CreateWindow();
  for (const auto& [rows, cols, width, height] :
       {std::tuple{3, 4, 150, 100}, std::tuple{2, 2, 300, 200}}) {
    if (rows == 2) {
      // The answer has to be in place before the menu item is triggered, because the dialog takes
      // it from there.
      toolkit.dialogAnswers = {other};
      W().mPuzzleNew->trigger();
    }
    QueueScramble(rows, cols, {{1, 1, 1, 2}});
    PushAction();
    ClickCell(1, 1);
    ClickCell(1, 2);
    auto* celebration = W().ClientArea()->findChild<Celebration*>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(celebration->Playing());
    // Both boards are 600 wide, but the first is 3 x 100 = 300 high and the second 2 x 200 = 400:
    // a celebration left at the first board's size would not contain the second.
    EXPECT_TRUE(celebration->geometry().contains(QRect(16, 64, cols * width, rows * height)));
    // Finishing again must not pile up a second celebration beside the first.
    EXPECT_EQ(W().ClientArea()->findChildren<Celebration*>().size(), 1);
  }
}

}  // namespace
