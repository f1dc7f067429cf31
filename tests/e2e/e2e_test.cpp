// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a real X server, played like a child would: from a
// working folder of its own (not the program's folder) holding the default
// puzzle, push Start, move a piece with two clicks, choose an option in the
// menus, leave with Puzzle > Exit (or the close button) and answer the real
// save question. Every
// check reads the screen or the files the program wrote.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>

#include "board_colours.h"
#include "e2e_main.h"
#include "x_session.h"

namespace {

QString gProgram;
XSession* gX = nullptr;

using namespace e2e_board;

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    ASSERT_NE(QFileInfo(work_.path()).canonicalFilePath(),
              QFileInfo(QFileInfo(gProgram).absolutePath()).canonicalFilePath());
    WritePuzzle();
    QDir().mkpath(work_.path() + QStringLiteral("/home"));
  }

  void TearDown() override {
    if (HasFailure()) {
      const QString saved = QDir::current().absoluteFilePath(QStringLiteral("e2e-failure.png"));
      try {
        gX->Screenshot().save(saved);
        std::printf("screen at the failure: %s\n", qPrintable(saved));
      } catch (const std::exception&) {
      }
      std::printf("program output:\n%s\n", game_.readAllStandardError().constData());
    }
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished(5000);
    }
  }

  void WritePuzzle() { WritePuzzle(work_.path() + QStringLiteral("/puzzles/P016 - Merry Xmas")); }
  void WritePuzzle(const QString& folder) {
    QString whyNot;
    ASSERT_TRUE(WriteE2ePuzzle(folder, {}, whyNot)) << whyNot.toStdString();
  }

  void StartGame(const QStringList& args = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), gX->Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), work_.path() + QStringLiteral("/home"));
    env.remove(QStringLiteral("HOMEDRIVE"));
    env.remove(QStringLiteral("HOMEPATH"));
    game_.setProcessEnvironment(env);
    game_.setWorkingDirectory(work_.path());
    game_.start(gProgram, args);
    ASSERT_TRUE(game_.waitForStarted(kTimeoutMs)) << game_.errorString().toStdString();
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          const auto windows = gX->WindowsOf(ProgramName());
          if (windows.size() != 1) return false;
          mainId_ = windows.front().id;
          window_ = windows.front().geometry;
          return true;
        },
        kTimeoutMs))
        << "the main window never appeared";
  }

  static QString ProgramName() { return QFileInfo(gProgram).fileName(); }

  QPoint ClientPoint(int x, int y) const {
    return window_.topLeft() + QPoint(x, kMenuBarHeight + y);
  }
  QPoint CellCentre(Cell cell) const {
    return ClientPoint(16 + (cell.second - 1) * kPieceWidth + (kPieceWidth - 2) / 2,
                       64 + (cell.first - 1) * kPieceHeight + (kPieceHeight - 2) / 2);
  }
  // The marker is a 25-pixel circle 25 pixels right of and below the cell's corner.
  QPoint MarkerCentre(Cell cell) const {
    return ClientPoint(kPieceWidth * (cell.second - 1) + 41 + 12,
                       kPieceHeight * (cell.first - 1) + 89 + 12);
  }

  // What the board shows, or nothing while some cell shows no known piece.
  std::optional<Board> ShownBoard(const QImage& shot) const {
    return BoardIn(shot, [this](Cell cell) { return CellCentre(cell); });
  }

  bool BoardIs(const Board& expected) const { return ShownBoard(gX->Screenshot()) == expected; }

  std::vector<XSession::Window> OtherWindows() const {
    std::vector<XSession::Window> others;
    for (const auto& w : gX->WindowsOf(ProgramName())) {
      if (w.id != mainId_) others.push_back(w);
    }
    return others;
  }

  // Waits for a window besides the main one and those already open.
  QRect NewWindow(std::size_t alreadyOpen) const {
    QRect found;
    XSession::WaitFor(
        [&] {
          const auto others = OtherWindows();
          if (others.size() <= alreadyOpen) return false;
          found = others.back().geometry;
          return true;
        },
        kTimeoutMs);
    return found;
  }

  // Clicks the n-th title of the menu bar (0 = Puzzle) where it is drawn.
  QRect OpenMenu(std::size_t index) const {
    const QImage shot = gX->Screenshot();
    const auto titles = DarkColumnGroups(
        shot, QRect(window_.left(), window_.top() + 3, 600, kMenuBarHeight - 6), 8);
    if (titles.size() < 4) return {};
    gX->Click(QPoint((titles[index].first + titles[index].second) / 2,
                     window_.top() + kMenuBarHeight / 2));
    return NewWindow(0);
  }

  // Clicks item n (1-based) of an open menu of equal rows.
  static void ChooseItem(const QRect& menu, int itemCount, int item) {
    const int rowHeight = menu.height() / itemCount;
    gX->Click(QPoint(menu.left() + menu.width() / 3,
                     menu.top() + (item - 1) * rowHeight + rowHeight / 2));
  }

  // Start, then one exchange of two cells that does not finish the puzzle
  // (which would bring up the completion box instead); the board it leaves.
  Board ScrambleAndMovePiece() {
    // Start: the action button sits at 1386, 705 with size 94 x 31.
    gX->Click(ClientPoint(1386 + 47, 705 + 15));
    std::optional<Board> scrambled;
    EXPECT_TRUE(XSession::WaitFor(
        [&] {
          scrambled = ShownBoard(gX->Screenshot());
          return scrambled && *scrambled != HomeBoard();
        },
        kTimeoutMs))
        << "Start did not scramble the board";
    if (!scrambled) return {};

    const Cell first{1, 1};
    const Cell second = CellToSwapWith(*scrambled, first);
    EXPECT_NE(second.first, 0);

    gX->Click(CellCentre(first));
    EXPECT_TRUE(XSession::WaitFor(
        [&] {
          return ColourDistance(gX->Screenshot().pixel(MarkerCentre(first)), kMarkerColour) <=
                 kTolerance;
        },
        kTimeoutMs))
        << "the selection marker did not appear on the first cell";
    EXPECT_TRUE(BoardIs(*scrambled));

    gX->Click(CellCentre(second));
    Board swapped = *scrambled;
    std::swap(swapped[first], swapped[second]);
    EXPECT_TRUE(XSession::WaitFor([&] { return BoardIs(swapped); }, kTimeoutMs))
        << "the two cells did not exchange their pieces";
    const QImage afterMove = gX->Screenshot();
    EXPECT_LE(ColourDistance(afterMove.pixel(MarkerCentre(first)), PieceColour(swapped[first])),
              kTolerance)
        << "the marker is still shown";
    return swapped;
  }

  // The question about the unsaved game appears: No, with its button.
  void AnswerNoToTheSaveQuestion() const {
    ASSERT_TRUE(XSession::WaitFor([&] { return OtherWindows().size() == 1; }, kTimeoutMs))
        << "nothing asked about saving";
    const QRect box = OtherWindows().front().geometry;
    XSession::WaitFor([] { return false; }, 300);  // let the box paint itself
    const QImage question = gX->Screenshot();
    const QRect buttonBand(box.left() + box.width() / 2, box.bottom() - 40, box.width() / 2 - 4,
                           36);
    const auto buttons = DarkColumnGroups(question, buttonBand, 12);
    ASSERT_GE(buttons.size(), 2u) << "no Yes and No buttons in the box";
    gX->Click(QPoint((buttons.back().first + buttons.back().second) / 2, buttonBand.center().y()));
  }

  QByteArray SettingsBytes() const {
    QFile file(work_.path() + QStringLiteral("/tessarino.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir work_;
  QProcess game_;
  QString mainId_;
  QRect window_;
};

TEST_F(EndToEndTest, PlaysAMoveSetsAnOptionAndExits) {
  StartGame();
  ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(HomeBoard()); }, kTimeoutMs))
      << "the default puzzle never showed every piece at home";
  // The first start without a settings file writes the start-up marks.
  EXPECT_EQ(SettingsBytes(), QByteArray("1000101\r\n"));
  Board board;
  ASSERT_NO_FATAL_FAILURE(board = ScrambleAndMovePiece());

  // Options > State files override > Never override state files.
  const QRect options = OpenMenu(2);
  ASSERT_FALSE(options.isNull()) << "the Options menu did not open";
  ChooseItem(options, 3, 1);
  const QRect overrideMenu = NewWindow(1);
  ASSERT_FALSE(overrideMenu.isNull()) << "the State files override submenu did not open";
  ChooseItem(overrideMenu, 3, 3);
  ASSERT_TRUE(XSession::WaitFor([&] { return OtherWindows().empty(); }, kTimeoutMs))
      << "the menus did not close after the choice";

  // Puzzle > Exit asks to save the unsaved game: answer No with its button.
  const QRect puzzle = OpenMenu(0);
  ASSERT_FALSE(puzzle.isNull()) << "the Puzzle menu did not open";
  ChooseItem(puzzle, 4, 4);
  ASSERT_NO_FATAL_FAILURE(AnswerNoToTheSaveQuestion());

  ASSERT_TRUE(game_.waitForFinished(kTimeoutMs)) << "the program did not end after Exit";
  EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game_.exitCode(), 0) << game_.readAllStandardError().constData();
  EXPECT_EQ(SettingsBytes(), QByteArray("0010101\r\n"));
}

// The window's close button, as a window manager passes it on: the
// WM_DELETE_WINDOW request. It asks like Exit and writes the settings file.
TEST_F(EndToEndTest, TheCloseButtonAsksLikeExitAndWritesTheSettings) {
  StartGame();
  ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(HomeBoard()); }, kTimeoutMs))
      << "the default puzzle never showed every piece at home";
  ASSERT_NO_FATAL_FAILURE(ScrambleAndMovePiece());
  ASSERT_TRUE(QFile::remove(work_.path() + QStringLiteral("/tessarino.conf")));

  gX->RequestClose(mainId_);
  ASSERT_NO_FATAL_FAILURE(AnswerNoToTheSaveQuestion());

  ASSERT_TRUE(game_.waitForFinished(kTimeoutMs)) << "the program did not end after the close";
  EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game_.exitCode(), 0) << game_.readAllStandardError().constData();
  EXPECT_EQ(SettingsBytes(), QByteArray("1000101\r\n"));
}

// The last piece home: a celebration plays over the board while the
// completion box is up, and then the board is the finished picture again.
TEST_F(EndToEndTest, TheFinishIsCelebratedOverTheBoard) {
  StartGame();
  ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(HomeBoard()); }, kTimeoutMs));
  gX->Click(ClientPoint(1386 + 47, 705 + 15));
  std::optional<Board> board;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        board = ShownBoard(gX->Screenshot());
        return board && *board != HomeBoard();
      },
      kTimeoutMs));

  // Each piece to its home, two clicks a piece; the celebration starts with
  // the last one, so only the moves before it are checked on the screen.
  for (const auto& [cell, home] : HomeBoard()) {
    if ((*board)[cell] == cell) continue;
    Cell holder;
    for (const auto& [other, piece] : *board) {
      if (piece == cell) holder = other;
    }
    // Never twice at one spot: xdotool's --sync waits for a pointer move.
    gX->Click(CellCentre(cell) - QPoint(10, 10));
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          return ColourDistance(gX->Screenshot().pixel(MarkerCentre(cell)), kMarkerColour) <=
                 kTolerance;
        },
        kTimeoutMs));
    gX->Click(CellCentre(holder) + QPoint(10, 10));
    std::swap((*board)[cell], (*board)[holder]);
    if (*board != HomeBoard()) {
      ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(*board); }, kTimeoutMs));
    }
  }
  ASSERT_TRUE(XSession::WaitFor([&] { return OtherWindows().size() == 1; }, kTimeoutMs))
      << "the completion box did not come up";
  const QRect box = OtherWindows().front().geometry;

  // Over the board, away from the box: many pixels are not the pieces'
  // colours, and they move from one moment to the next.
  const QRect boardArea(ClientPoint(16, 64), QSize(kCols * kPieceWidth, kRows * kPieceHeight));
  const auto differing = [&](const QImage& a, const std::function<QRgb(QPoint)>& expected) {
    int count = 0;
    for (int y = boardArea.top(); y <= boardArea.bottom(); y += 3) {
      for (int x = boardArea.left(); x <= boardArea.right(); x += 3) {
        const QPoint p(x, y);
        if (box.contains(p)) continue;
        if (ColourDistance(a.pixel(p), expected(p)) > kTolerance) ++count;
      }
    }
    return count;
  };
  // The finished picture: each cell its piece's colour; the 2-pixel gaps
  // between the cells as the shot shows them.
  const auto finished = [&](const QImage& shot) {
    return [&, shot](QPoint p) {
      const int x = p.x() - boardArea.left();
      const int y = p.y() - boardArea.top();
      const bool gap = x % kPieceWidth >= kPieceWidth - 3 || y % kPieceHeight >= kPieceHeight - 3;
      return gap ? shot.pixel(p) : PieceColour({y / kPieceHeight + 1, x / kPieceWidth + 1});
    };
  };
  // A shot with something drawn over the board, then a later one with
  // something drawn over it still, and drawn elsewhere: it moves.
  QImage first;
  const bool drawnOver = XSession::WaitFor(
      [&] {
        first = gX->Screenshot();
        return differing(first, finished(first)) > 100;
      },
      kTimeoutMs);
  EXPECT_TRUE(drawnOver) << "nothing is drawn over the board after the last move";
  if (drawnOver) {
    EXPECT_TRUE(XSession::WaitFor(
        [&] {
          const QImage second = gX->Screenshot();
          return differing(second, finished(second)) > 100 &&
                 differing(second, [&](QPoint p) { return first.pixel(p); }) > 100;
        },
        kTimeoutMs))
        << "the celebration does not move";
  }

  // About two seconds later it is over, exactly the finished picture again,
  // while the box is still up. The scraps fade out at the end, so the cells'
  // middles can match before the last faint scrap is gone: the whole board
  // is compared until it matches.
  int left = -1;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const QImage after = gX->Screenshot();
        left = differing(after, finished(after));
        return left == 0;
      },
      kTimeoutMs))
      << "the board did not show exactly the finished picture again; " << left
      << " sampled pixels still differ";
  EXPECT_EQ(OtherWindows().size(), 1u);
  gX->Key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::WaitFor([&] { return OtherWindows().empty(); }, kTimeoutMs));
}

// Started with a puzzle folder, as the puzzle maker's "Play it now" starts
// it, the game shows that puzzle; the default one is gone here, so the board
// can only come from the folder given.
TEST_F(EndToEndTest, StartsOnThePuzzleFolderItIsGiven) {
  const QString folder = work_.path() + QStringLiteral("/made by the maker/P012 - Ours");
  WritePuzzle(folder);
  ASSERT_TRUE(QDir(work_.path() + QStringLiteral("/puzzles")).removeRecursively());
  StartGame({folder});
  EXPECT_TRUE(XSession::WaitFor([&] { return BoardIs(HomeBoard()); }, kTimeoutMs))
      << "the puzzle given never showed every piece at home";
  EXPECT_TRUE(OtherWindows().empty()) << "a box came up";
}

// A folder that cannot be read brings up the error box, and the window
// keeps its stored look rather than the default puzzle.
TEST_F(EndToEndTest, AFolderThatCannotBeReadBringsUpTheErrorBox) {
  // The box comes up while the window is being made, before it is shown.
  StartGame({work_.path() + QStringLiteral("/nowhere/P012 - Gone")});
  EXPECT_LT(window_.width(), 800) << "the first window is not a box";
  gX->Key(QStringLiteral("Return"));
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const auto windows = gX->WindowsOf(ProgramName());
        if (windows.size() != 1 || windows.front().geometry.width() < 1400) return false;
        window_ = windows.front().geometry;
        return true;
      },
      kTimeoutMs))
      << "the game's window did not follow the box";
  XSession::WaitFor([] { return false; }, 500);  // the default puzzle would show by now
  EXPECT_FALSE(ShownBoard(gX->Screenshot()).has_value()) << "the board shows pieces";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (!TakeArguments(argc, argv, "<path of the tessarino program>", {&gProgram})) return 2;
  return RunAllTestsOnAnXServer(gX, "the end-to-end test");
}
