// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on the board model alone: no window, no widgets (this program
// links only the rules' library). What the rules show is read from a screen
// that writes down every call, and what the board says from its signals, in
// one log, so the order of the two is checked too.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "files/piece_id.h"
#include "game/display_puzzle.h"
#include "game/game.h"
#include "toolkit/randomness.h"
#include "toolkit/toolkit.h"

namespace {

using Log = std::vector<std::string>;

// Tests the game rules by calling PieceClick, btActionClick and DisplayPuzzle on a BoardModel and
// comparing the trace they leave. RecordingScreen, ScriptedServices and the fixture's signal
// handlers append text to the fixture's one Log, so a test can state the order of screen calls,
// message boxes and signals in a single list. Most tests set up an arrangement, clear the log,
// make one call, then check the log and the board's state. Random draws are queued beforehand,
// which makes scrambling repeatable.
std::string At(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Ready: return "Ready";
    case Phase::Playing: return "Playing";
    case Phase::Viewing: return "Viewing";
    case Phase::Completed: return "Completed";
  }
  // Reached only by a value outside the four phases. With no default case above, a compiler can
  // warn when a new phase is left out.
  return "?";
}

// Draws nothing: each call becomes one line of text. It keeps a reference to the log, which must
// outlive it.
class RecordingScreen : public BoardScreen {
 public:
  explicit RecordingScreen(Log& log) : log_(log) {}

  // The piece pictures that fail to load, by cell.
  std::vector<std::pair<int, int>> failingCells;

  void ShowCaption(const QString& text, int width) override {
    log_.push_back("caption " + text.toStdString() + " " + std::to_string(width));
  }
  // The helper returned here refers back to this screen for its log and failing cells, so it must
  // not outlive the screen.
  std::unique_ptr<BoardLayOut> LayOutBoard(const TPuzzle&) override {
    log_.push_back("lay out");
    return std::make_unique<LayOut>(*this);
  }
  // Asks pieceOf for each cell, row by row and counting from 1, and logs all the answers as one
  // entry. What is shown may therefore differ from the ids the board holds.
  void ShowPieces(const TPuzzle& puzzle,
                  const std::function<QString(int row, int col)>& pieceOf) override {
    std::string shown = "pieces";
    for (int row = 1; row <= RowsOf(puzzle); ++row) {
      for (int col = 1; col <= ColsOf(puzzle); ++col)
        shown += " " + pieceOf(row, col).toStdString();
    }
    log_.push_back(shown);
  }
  void ExchangePictures(int row1, int col1, int row2, int col2) override {
    log_.push_back("exchange " + At(row1, col1) + " " + At(row2, col2));
  }
  void ShowMarker(const TPuzzle& puzzle, int row, int col) override {
    // Logs the puzzle's own colour value, so a test also sees that the right puzzle was passed:
    // 255 gives "marker 2,3 colour 255".
    log_.push_back("marker " + At(row, col) + " colour " + std::to_string(puzzle.selcolor));
  }
  void HideMarker() override { log_.push_back("marker hidden"); }
  void ShowHelp(const QString& text, HelpPlace place) override {
    log_.push_back(std::string(place == HelpPlace::FromStart ? "help from start " : "help ") +
                   text.toStdString());
  }
  void ShowPhase(Phase phase) override {
    log_.push_back(std::string("button ") + PhaseName(phase));
  }

 private:
  class LayOut : public BoardLayOut {
   public:
    explicit LayOut(RecordingScreen& screen) : screen_(screen) {}
    void PlaceHomePiece(int row, int col) override {
      for (const auto& cell : screen_.failingCells) {
        // Throws before anything is logged, so a failing cell leaves no "home piece" entry and the
        // log ends at the cell before it.
        if (cell == std::make_pair(row, col)) throw std::runtime_error("no picture");
      }
      screen_.log_.push_back("home piece " + At(row, col));
    }

   private:
    RecordingScreen& screen_;
  };

  Log& log_;
};

// Answers every box with OK and writes it down; draws come from a queue.
class ScriptedServices : public Toolkit, public Randomness {
 public:
  explicit ScriptedServices(Log& log) : log_(log) {}

  std::deque<std::uint32_t> draws;

  MsgAnswer MessageBox(const MessageBoxRequest& request) override {
    log_.push_back("box " + request.caption.toStdString() + ": " + request.text.toStdString());
    return MsgAnswer::Ok;
  }
  // The dialogs answer with no choice at all, and they leave no trace in the log.
  std::optional<QString> SelectFolder(const DialogRequest&) override { return std::nullopt; }
  std::optional<QString> OpenFile(const DialogRequest&) override { return std::nullopt; }
  std::optional<QString> SaveFile(const DialogRequest&) override { return std::nullopt; }
  void OpenDocument(const QString&, std::function<void()>) override {}
  bool ShowPage(const QString&) override { return false; }
  void ReportError(const QString&) override {}
  void SeedRandom(std::uint64_t) override {}
  // Takes the next queued draw, reduced modulo n to stay below n. An empty queue gives 0, so a
  // test need only queue the draws that matter. With a draw queued, n must not be 0.
  std::uint32_t Random(std::uint32_t n) override {
    if (draws.empty()) return 0;
    const std::uint32_t draw = draws.front();
    draws.pop_front();
    return draw % n;
  }
  std::uint64_t TickCount() override { return 0; }

 private:
  Log& log_;
};

// GoogleTest builds a new fixture for each test, so no log, board or queue carries over. The log
// is declared first because the screen and services take a reference to it; it is also destroyed
// last.
class RulesTest : public ::testing::Test {
 protected:
  // Installs the services, describes a puzzle of 2 rows by 3 columns, and only then connects the
  // signals. The handlers have no receiver object, so Qt calls them directly during the emit,
  // which is what makes their place in the log meaningful.
  void SetUp() override {
    SetToolkit(&services);
    SetRandomness(&services);
    board.Puzzle.name = QStringLiteral("Easter");
    board.Puzzle.piece_rows = 2;
    board.Puzzle.piece_cols = 3;
    board.Puzzle.piece_width = 100;
    board.Puzzle.piece_height = 80;
    board.Puzzle.selcolor = 255;
    PutEveryPieceHome();
    // What the board says, in the same log as what the screen shows.
    QObject::connect(&board, &BoardModel::PhaseChanged, [this](Phase phase) {
      log.push_back(std::string("phase ") + PhaseName(phase));
    });
    QObject::connect(&board, &BoardModel::PiecePicked,
                     [this](int row, int col) { log.push_back("picked " + At(row, col)); });
    QObject::connect(&board, &BoardModel::PiecePutDown,
                     [this](int row, int col) { log.push_back("put down " + At(row, col)); });
    QObject::connect(&board, &BoardModel::PiecesExchanged,
                     [this](int row1, int col1, int row2, int col2, bool cameHome) {
                       // The flag becomes a suffix: "exchanged 2,2 2,3 home" when it is set,
                       // "exchanged 2,1 2,3" when it is not.
                       log.push_back("exchanged " + At(row1, col1) + " " + At(row2, col2) +
                                     (cameHome ? " home" : ""));
                     });
    QObject::connect(&board, &BoardModel::Completed, [this] { log.push_back("completed"); });
    QObject::connect(&board, &BoardModel::PuzzleShown, [this] { log.push_back("shown"); });
    QObject::connect(&board, &BoardModel::Scrambled, [this] { log.push_back("scrambled"); });
  }
  // The services are a member of the fixture and are destroyed after this runs, so the global
  // pointers to them are cleared first.
  void TearDown() override {
    SetRandomness(nullptr);
    SetToolkit(nullptr);
  }

  // Gives each cell the id of its own position, for example "0203" at (2, 3). The bounds repeat
  // the size set in SetUp and must change with it.
  void PutEveryPieceHome() {
    for (int row = 1; row <= 2; ++row) {
      for (int col = 1; col <= 3; ++col) board.PieceIds(row, col) = PieceId(row, col);
    }
  }

  // Play on a board where (1, 1) and (1, 2) have changed places.
  void PlayWithTwoOutOfPlace() {
    // Swaps whatever the two cells hold, so the pieces must be home beforehand; a second call
    // without that would undo the first.
    board.PieceIds(1, 1).swap(board.PieceIds(1, 2));
    board.NoPieceSelected = true;
    // Starts as saved, so a test can tell whether a click marked the state as changed.
    board.StateSaved = true;
    board.SetPhase(Phase::Playing);
    // Drops what SetPhase has just signalled, so the log begins with the test's own action.
    log.clear();
  }

  // Lists the ids row by row: cell (row, col) is at index (row - 1) * 3 + col - 1, so (2, 1) is at
  // index 3.
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (int row = 1; row <= 2; ++row) {
      for (int col = 1; col <= 3; ++col) ids.push_back(board.PieceIds(row, col).toStdString());
    }
    return ids;
  }

  Log log;
  BoardModel board;
  RecordingScreen screen{log};
  ScriptedServices services{log};
};

// Picking up shows the marker before the board signals, and it does not count as a change to the
// saved state.
TEST_F(RulesTest, AFirstClickPicksAPieceUp) {
  PlayWithTwoOutOfPlace();
  PieceClick(board, screen, 2, 3);
  EXPECT_EQ(log, (Log{"marker 2,3 colour 255", "picked 2,3"}));
  EXPECT_FALSE(board.NoPieceSelected);
  EXPECT_EQ(board.SelRow, 2);
  EXPECT_EQ(board.SelCol, 3);
  EXPECT_EQ(board.PickedUpPiece(), std::make_pair(2, 3));
  EXPECT_TRUE(board.StateSaved);
}

TEST_F(RulesTest, ASecondClickOnTheSamePiecePutsItDown) {
  PlayWithTwoOutOfPlace();
  PieceClick(board, screen, 2, 3);
  log.clear();
  PieceClick(board, screen, 2, 3);
  EXPECT_EQ(log, (Log{"marker hidden", "put down 2,3"}));
  EXPECT_TRUE(board.NoPieceSelected);
  EXPECT_EQ(board.PickedUpPiece(), std::nullopt);
  EXPECT_TRUE(board.StateSaved) << "nothing moved";
}

TEST_F(RulesTest, ASecondClickElsewhereExchangesAndSaysWhetherAPieceCameHome) {
  // (2, 2) and (2, 3) have changed places too; the piece 0202 at (2, 3) is
  // picked up and put down at (row, col).
  const struct {
    int row, col;
    const char* said;  // what the board says
  } kCases[] = {
      {2, 2, "exchanged 2,2 2,3 home"},  // both come home; the puzzle is not done
      {2, 1, "exchanged 2,1 2,3"},
      {1, 1, "exchanged 1,1 2,3"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    // Each case needs the same start. Without this, the swaps left by the previous case would
    // remain and the next ones would act on them.
    PutEveryPieceHome();
    board.PieceIds(2, 2).swap(board.PieceIds(2, 3));
    PlayWithTwoOutOfPlace();
    PieceClick(board, screen, 2, 3);
    log.clear();
    // A copy taken before the click, since the exchange moves this id to (2, 3).
    const QString there = board.PieceIds(c.row, c.col);
    PieceClick(board, screen, c.row, c.col);
    // The cell clicked second comes first in both entries, and the picked-up cell (2, 3) follows.
    // The signal comes after the screen has been updated.
    EXPECT_EQ(log, (Log{"exchange " + At(c.row, c.col) + " 2,3", "marker hidden", c.said}));
    EXPECT_EQ(board.PieceIds(c.row, c.col), "0202");
    EXPECT_EQ(board.PieceIds(2, 3), there);
    EXPECT_FALSE(board.StateSaved);
    EXPECT_TRUE(board.NoPieceSelected);
    EXPECT_EQ(board.CurrentPhase(), Phase::Playing);
  }
}

TEST_F(RulesTest, AnExchangeThatFinishesThePuzzleIsCelebratedBeforeTheBoxAndCompletesAfterIt) {
  PlayWithTwoOutOfPlace();
  // Cell (1, 2) holds 0101, so putting it down at (1, 1) sends 0102 back to (1, 2) and the last
  // two pieces come home together.
  PieceClick(board, screen, 1, 2);
  log.clear();
  PieceClick(board, screen, 1, 1);
  // The completed signal precedes the message box, while the button and phase change only once the
  // box has been answered.
  EXPECT_EQ(log, (Log{"exchange 1,1 1,2", "marker hidden", "exchanged 1,1 1,2 home", "completed",
                      "box Tessarino: Puzzle \"Easter\" successfully completed!",
                      "button Completed", "phase Completed"}));
  EXPECT_EQ(board.CurrentPhase(), Phase::Completed);
  EXPECT_TRUE(PuzzleDone(board.Puzzle, board.PieceIds));
}

TEST_F(RulesTest, ClicksOutsidePlayDoNothing) {
  for (const Phase phase : {Phase::Ready, Phase::Viewing, Phase::Completed}) {
    SCOPED_TRACE(PhaseName(phase));
    board.NoPieceSelected = true;
    board.SetPhase(phase);
    // SetPhase may log a phase change of its own, which must not be mistaken for an effect of the
    // click.
    log.clear();
    PieceClick(board, screen, 1, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(board.NoPieceSelected);
  }
}

TEST_F(RulesTest, StartScramblesWithTheDrawsInOrderThenPlayBegins) {
  board.SetPhase(Phase::Ready);
  log.clear();
  // Row, column, row, column per exchange, 2 x 10 x 3 exchanges: the first
  // two swap (1, 1) with (2, 3) and then (1, 2) with (1, 1); the rest draw 0.
  services.draws = {0, 0, 1, 2, 0, 1, 0, 0};
  btActionClick(board, screen);
  // An assertion rather than an expectation, because the entries are indexed below: 60 exchanges,
  // then 5 closing entries.
  ASSERT_EQ(log.size(), 60u + 5u);
  EXPECT_EQ(log[0], "exchange 1,1 2,3");
  EXPECT_EQ(log[1], "exchange 1,2 1,1");
  EXPECT_EQ(log[2], "exchange 1,1 1,1");
  EXPECT_EQ(Log(log.begin() + 60, log.end()),
            (Log{"marker hidden",
                 "help from start Click a puzzle piece to select it for moving (to unselect it, "
                 "click it again). Then click at the position, where you think, it fits correctly "
                 "(the piece, that was there, being placed at its old position). You may view the "
                 "completed puzzle with the SHOW button and restore it as it is now, later.",
                 "button Playing", "phase Playing", "scrambled"}));
  // After the first swap (1, 1) holds 0203 and (2, 3) holds 0101. The second moves 0203 to (1, 2)
  // and 0102 to (1, 1). The other 58 exchange (1, 1) with itself and change nothing.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"0102", "0203", "0103", "0201", "0202", "0101"}));
  EXPECT_TRUE(board.NoPieceSelected);
  EXPECT_EQ(board.CurrentPhase(), Phase::Playing);
}

TEST_F(RulesTest, ShowPutsEveryPieceHomeOnTheScreenAndRestoreBringsTheGameBack) {
  PlayWithTwoOutOfPlace();
  PieceClick(board, screen, 1, 1);
  log.clear();
  btActionClick(board, screen);
  // The screen is given the home ids although the board still has 0102 at (1, 1); Show changes the
  // picture, not the arrangement.
  EXPECT_EQ(log, (Log{"pieces 0101 0102 0103 0201 0202 0203",
                      "help from start Push RESTORE to restore the puzzle at where you left...",
                      "button Viewing", "phase Viewing"}));
  EXPECT_EQ(board.PieceIds(1, 1), "0102") << "the arrangement is kept";
  log.clear();
  btActionClick(board, screen);
  ASSERT_EQ(log.size(), 5u);
  // Restore draws from the board's kept ids, so the two swapped pieces are back in the first two
  // places.
  EXPECT_EQ(log[0], "pieces 0102 0101 0103 0201 0202 0203");
  EXPECT_EQ(log[1], "marker hidden");
  EXPECT_EQ(Log(log.begin() + 3, log.end()), (Log{"button Playing", "phase Playing"}));
  EXPECT_TRUE(board.NoPieceSelected) << "the piece picked up before Show is put down";
}

TEST_F(RulesTest, DisplayPuzzlePutsEveryPieceHomeAndReadiesStart) {
  PlayWithTwoOutOfPlace();
  DisplayPuzzle(board, screen);
  // The caption's 6 pieces are 2 x 3, and its width of 300 equals 3 columns of 100. The shown
  // signal comes last, when the phase is already Ready.
  EXPECT_EQ(log, (Log{"caption Puzzle: Easter (6 pieces). 300", "lay out", "home piece 1,1",
                      "home piece 1,2", "home piece 1,3", "home piece 2,1", "home piece 2,2",
                      "home piece 2,3", "marker hidden", "button Ready", "phase Ready",
                      "help Push the START button to begin...", "shown"}));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"0101", "0102", "0103", "0201", "0202", "0203"}));
}

TEST_F(RulesTest, APiecePictureThatFailsStopsDisplayPuzzleThere) {
  PlayWithTwoOutOfPlace();
  // Makes the untouched cell visible: (2, 3) now holds 0202, whereas a home id there would look
  // the same whether or not it had been rewritten.
  board.PieceIds(2, 2).swap(board.PieceIds(2, 3));
  screen.failingCells = {{2, 2}};
  EXPECT_THROW(DisplayPuzzle(board, screen), std::runtime_error);
  EXPECT_EQ(log.back(), "home piece 2,1") << "no phase, help or signal after the failure";
  // The cells up to the failing one hold their home ids; those after it are
  // as they were.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"0101", "0102", "0103", "0201", "0202", "0202"}));
  // The exception leaves before the phase is set, so the board stays in the phase it had.
  EXPECT_EQ(board.CurrentPhase(), Phase::Playing);
}

}  // namespace
