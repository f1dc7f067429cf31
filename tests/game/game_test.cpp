// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "files/piece_id.h"
#include "game_fixture.h"
#include "toolkit/randomness.h"

namespace {

// Notes whether the action button was still enabled when each box came up.
class ButtonWatchingToolkit : public ScriptedToolkit {
 public:
  MsgAnswer MessageBox(const MessageBoxRequest& request) override {
    buttonEnabledAtBox.push_back(window->btAction->isEnabled());
    return ScriptedToolkit::MessageBox(request);
  }
  std::vector<bool> buttonEnabledAtBox;
  const TfPuzzle* window = nullptr;  // the window whose boxes these are
};

class WholeGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetToolkit(&watcher);
    SetRandomness(&watcher);
  }
  ButtonWatchingToolkit watcher;
};

TEST_F(WholeGameTest, PlayedToCompletionByClicks) {
  FixtureOptions options;
  options.rows = 2;
  options.cols = 2;
  options.name = QStringLiteral("Snow & Ice");
  AddDefaultPuzzle(options);
  watcher.window = &CreateWindow();
  EXPECT_TRUE(watcher.boxes.empty());
  // Start swaps (1, 1) with (2, 2) and (1, 2) with (2, 1); the other 38 exchanges change nothing.
  watcher.draws = {0, 0, 1, 1, 0, 1, 1, 0};
  watcher.draws.resize(2 * 10 * 2 * 4, 0);
  PushAction();
  ASSERT_EQ(Arrangement(), (std::vector<QString>{"0202", "0201", "0102", "0101"}));
  ExpectBoardShows();

  ClickCell(1, 1);
  ClickCell(2, 2);
  EXPECT_EQ(Arrangement(), (std::vector<QString>{"0101", "0201", "0102", "0202"}));
  ExpectBoardShows();
  EXPECT_TRUE(watcher.boxes.empty());  // two pieces still out of place

  ClickCell(2, 1);
  EXPECT_TRUE(MarkerShown());
  ClickCell(1, 2);
  EXPECT_EQ(Arrangement(), (std::vector<QString>{"0101", "0102", "0201", "0202"}));
  ExpectBoardShows();

  ASSERT_EQ(watcher.boxes.size(), 1u);
  const MessageBoxRequest& box = watcher.boxes[0];
  EXPECT_EQ(box.caption, "Tessarino");
  EXPECT_EQ(box.text, "Puzzle \"Snow & Ice\" successfully completed!");
  EXPECT_EQ(box.kind, MsgKind::Information);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_EQ(watcher.buttonEnabledAtBox, std::vector<bool>{true});
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_FALSE(W().btAction->isEnabled());
  EXPECT_FALSE(MarkerShown());
  EXPECT_FALSE(StateSaved());
  EXPECT_EQ(HelpText(), kInstructions);

  // Play has ended: neither clicks nor the button change anything.
  ClickCell(1, 1);
  ClickCell(2, 2);
  PushAction();
  EXPECT_FALSE(MarkerShown());
  EXPECT_EQ(Arrangement(), (std::vector<QString>{"0101", "0102", "0201", "0202"}));
  EXPECT_EQ(watcher.boxes.size(), 1u);
  EXPECT_EQ(W().btAction->text(), "Show");
  EXPECT_TRUE(watcher.errors.empty());
}

TEST_F(WholeGameTest, AlreadySolvedBoardIsAnnouncedAtTheFirstSecondClick) {
  const struct {
    const char* label;
    int rows;
    int cols;
  } kBoards[] = {{"one piece", 1, 1}, {"scramble came out solved", 3, 4}};
  for (const auto& board : kBoards) {
    SCOPED_TRACE(board.label);
    FixtureOptions options;
    options.rows = board.rows;
    options.cols = board.cols;
    AddDefaultPuzzle(options);
    watcher.window = &CreateWindow();
    watcher.ClearRecords();
    watcher.draws.assign(static_cast<std::size_t>(board.rows) * 10 * board.cols * 4, 0);
    PushAction();

    ClickCell(board.rows, board.cols);
    EXPECT_TRUE(watcher.boxes.empty());  // a first click runs no test
    ClickCell(board.rows, board.cols);
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes[0].text, "Puzzle \"Test Puzzle\" successfully completed!");
    EXPECT_FALSE(W().btAction->isEnabled());
    EXPECT_TRUE(StateSaved());  // nothing was exchanged
  }
}

// Every cell of the puzzle counts, the last row and the last column too: a
// board with any one cell wrong is not done, and cells outside the puzzle
// never count.
TEST(PuzzleDoneTest, EveryCellInUseMustHoldItsHomePiece) {
  const struct {
    int rows;
    int cols;
  } kBoards[] = {{1, 1}, {2, 3}, {3, 4}, {8, 1}, {1, 15}, {8, 15}};
  for (const auto& board : kBoards) {
    TPuzzle puzzle;
    puzzle.piece_rows = board.rows;
    puzzle.piece_cols = board.cols;
    PieceIdGrid home;
    for (int row = 1; row <= kMaxRows; ++row) {
      for (int col = 1; col <= kMaxCols; ++col) {
        const bool inside = row <= board.rows && col <= board.cols;
        home(row, col) = inside ? PieceId(row, col) : QStringLiteral("9999");
      }
    }
    EXPECT_TRUE(PuzzleDone(puzzle, home)) << board.rows << " x " << board.cols;
    for (int row = 1; row <= board.rows; ++row) {
      for (int col = 1; col <= board.cols; ++col) {
        PieceIdGrid ids = home;
        ids(row, col) = row == 1 && col == 1 ? PieceId(board.rows, board.cols) : PieceId(1, 1);
        if (board.rows == 1 && board.cols == 1) ids(row, col) = QStringLiteral("0000");
        EXPECT_FALSE(PuzzleDone(puzzle, ids))
            << board.rows << " x " << board.cols << ", cell " << row << ", " << col << " wrong";
      }
    }
  }
}

// The real generator, seeded from the clock at start as the game does: games
// begun at different moments scramble differently, and the same moment gives
// the same scramble.
class FixedClockRandomness : public Pcg32Randomness {
 public:
  explicit FixedClockRandomness(std::uint64_t tick) : tick_(tick) {}
  std::uint64_t TickCount() override { return tick_; }

 private:
  std::uint64_t tick_;
};

TEST_F(GameTest, TwoSeedsGiveTwoDifferentScrambles) {
  AddDefaultPuzzle({});
  const auto scrambleAt = [this](std::uint64_t tick) {
    FixedClockRandomness randomness(tick);
    SetRandomness(&randomness);
    CreateWindow();
    PushAction();
    std::vector<QString> arrangement = Arrangement();
    SetRandomness(&toolkit);
    return arrangement;
  };
  const std::vector<QString> first = scrambleAt(1000);
  EXPECT_EQ(scrambleAt(1000), first);
  EXPECT_NE(scrambleAt(1001), first);
  EXPECT_NE(scrambleAt(987654321), first);
}

}  // namespace
