// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on small and large screens under a real window manager
// (openbox): the whole window is on the screen and drawn smaller where it
// does not fit, real clicks land where the player sees the controls, the
// stored layout stays pixel for pixel where the window fits, and a whole
// game is won with real key presses alone. Every check reads the screen.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "board_colours.h"
#include "e2e_main.h"
#include "x_session.h"

namespace {

// Absolute, because StartGame runs the program from the temporary work folder, where a relative
// path could point elsewhere.
QString gProgram;

using namespace e2e_board;

// Size of the unscaled window, menu bar included. StartGame divides the real width by kStoredWidth
// to get scale_.
constexpr int kStoredWidth = 1491;
constexpr int kStoredHeight = 768;

class ScreensTest : public ::testing::Test {
 protected:
  // The screenshot has to come before StopGame, while the game's window is still up. Screenshot
  // throws when it gets no image; catching that lets the game be stopped all the same. x_ is null
  // if no screen was ever started.
  void TearDown() override {
    if (HasFailure() && x_) {
      const QString saved = QDir::current().absoluteFilePath(QStringLiteral("screens-failure.png"));
      try {
        x_->Screenshot().save(saved);
        std::printf("screen at the failure: %s\n", qPrintable(saved));
      } catch (const std::exception&) {
      }
    }
    StopGame();
  }

  // A private X server with a screen of this size and openbox managing it.
  void StartScreen(const QString& size) {
    // The running game is a client of the old server, so it ends before the assignment below
    // destroys that server.
    StopGame();
    x_ = std::make_unique<XSession>();
    QString whyNot;
    // The window manager is tried only once the server is up. GTEST_SKIP leaves just this
    // function, so each test asks IsSkipped() after the call and returns by itself.
    if (!x_->Start(whyNot, size) || !x_->StartWindowManager(whyNot)) {
      GTEST_SKIP() << whyNot.toStdString();
    }
  }

  // The default puzzle, or another of the same board under its own name and
  // with a whole picture of its own colour.
  void WritePuzzle(const QString& folderName = QStringLiteral("P016 - Merry Xmas"),
                   const QString& name = QStringLiteral("Merry Xmas"),
                   QRgb picture = qRgb(250, 250, 250)) {
    ASSERT_TRUE(work_.isValid());
    const QString folder = work_.path() + QStringLiteral("/puzzles/") + folderName;
    if (QFileInfo::exists(folder)) return;
    ASSERT_TRUE(QDir().mkpath(work_.path() + QStringLiteral("/home")));
    E2ePuzzle puzzle;
    puzzle.name = name;
    puzzle.pictureColour = picture;
    QString whyNot;
    ASSERT_TRUE(WriteE2ePuzzle(folder, puzzle, whyNot)) << whyNot.toStdString();
  }

  void StartGame() {
    WritePuzzle();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x_->Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), work_.path() + QStringLiteral("/home"));
    // An inherited factor would make Qt resize the window by itself, and scale_ would no longer
    // show what the program chose.
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    game_.setProcessEnvironment(env);
    game_.setWorkingDirectory(work_.path());
    game_.start(gProgram, {});
    ASSERT_TRUE(game_.waitForStarted(kTimeoutMs)) << game_.errorString().toStdString();
    const QString name = QFileInfo(gProgram).fileName();
    // Each poll reads the id, client area and frame afresh. The margins stay null until the window
    // manager has put its frame on, and the check that the whole window is on the screen needs
    // them.
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          const auto windows = x_->WindowsOf(name);
          if (windows.size() != 1) return false;
          id_ = windows.front().id;
          client_ = x_->ClientRect(id_);
          frame_ = x_->FrameExtents(id_);
          return !frame_.isNull();
        },
        kTimeoutMs))
        << "the main window never appeared with its frame";
    // A client area 994 pixels wide gives 994 / 1491, about 0.667. This must be set before the
    // wait below, since BoardIs finds its pixels through Seen, which multiplies by scale_.
    scale_ = client_.width() / static_cast<double>(kStoredWidth);
    // The board shows every piece at home once the window is drawn.
    ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(HomeBoard()); }, kTimeoutMs))
        << "the default puzzle never showed on the board";
  }

  // Plays the scrambled board to the end with the arrow keys and Enter: each
  // cell in turn fetches its own piece from where it lies. The frame starts
  // where the last game left it (the first cell in the first game).
  void SolveByKeys(Board board, std::optional<Cell> start = Cell{1, 1}) {
    Cell cursor{1, 1};
    x_->Key(QStringLiteral("Right"));  // the first arrow shows the frame where it stands
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          for (const auto& [cell, unused] : HomeBoard()) {
            if ((!start || cell == *start) && FrameOn(cell)) {
              cursor = cell;
              return true;
            }
          }
          return false;
        },
        kTimeoutMs))
        << "the keyboard cursor did not show";
    const auto moveTo = [&](Cell target) {
      while (cursor != target) {
        QString key;
        if (cursor.first < target.first) {
          key = QStringLiteral("Down"), ++cursor.first;
        } else if (cursor.first > target.first) {
          key = QStringLiteral("Up"), --cursor.first;
        } else if (cursor.second < target.second) {
          key = QStringLiteral("Right"), ++cursor.second;
        } else {
          key = QStringLiteral("Left"), --cursor.second;
        }
        x_->Key(key);
      }
      ASSERT_TRUE(XSession::WaitFor([&] { return FrameOn(target); }, kTimeoutMs))
          << "the frame is not on " << target.first << "," << target.second;
    };

    for (const auto& [home, unused] : HomeBoard()) {
      if (board[home] == home) continue;
      Cell holder{};
      for (const auto& [cell, piece] : board) {
        if (piece == home) holder = cell;
      }
      moveTo(holder);
      x_->Key(QStringLiteral("Return"));
      ASSERT_TRUE(XSession::WaitFor([&] { return MarkerOn(holder); }, kTimeoutMs))
          << "Return did not pick up the piece under the frame";
      moveTo(home);
      x_->Key(QStringLiteral("KP_Enter"));
      std::swap(board[holder], board[home]);
      if (board == HomeBoard()) break;
      ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(board); }, kTimeoutMs))
          << "Enter did not exchange the two pieces";
    }
  }

  // Killed and not closed politely, because a close request during an unsaved game brings up the
  // save question. The wait lets the same QProcess be started again afterwards.
  void StopGame() {
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished(5000);
    }
  }

  // Where the player sees a point of the stored client area.
  QPoint Seen(QPointF clientPos) const {
    // Client positions count from below the menu bar, so its height is added before scaling.
    // Rounding down picks the pixel that contains the point: at a scale of 2/3, x = 16 becomes
    // 10.67 and lands on column 10 of the window.
    const QPointF inWindow = (clientPos + QPointF(0, kMenuBarHeight)) * scale_;
    return client_.topLeft() + QPoint(static_cast<int>(std::floor(inWindow.x())),
                                      static_cast<int>(std::floor(inWindow.y())));
  }
  // Cells are {row, column} counted from 1, so {1, 1} gives (16, 64) and {2, 3} lies two piece
  // widths right of that and one piece height below.
  static QPointF CellCorner(Cell cell) {
    return QPointF(16 + (cell.second - 1) * kPieceWidth, 64 + (cell.first - 1) * kPieceHeight);
  }
  QPoint CellCentre(Cell cell) const {
    return Seen(CellCorner(cell) + QPointF((kPieceWidth - 2) / 2.0, (kPieceHeight - 2) / 2.0));
  }
  // The marker is a 25-pixel circle 25 pixels right of and below the cell's corner.
  QPoint MarkerCentre(Cell cell) const { return Seen(CellCorner(cell) + QPointF(37.5, 37.5)); }
  // The offsets are half of the button's 94 x 31 size.
  QPoint StartButtonCentre() const { return Seen(QPointF(1386 + 47, 705 + 15.5)); }

  // One cell without a known colour makes the whole result empty, so a board caught half drawn or
  // covered is never taken for a real position.
  std::optional<Board> ShownBoard(const QImage& shot) const {
    Board board;
    for (const auto& [cell, home] : HomeBoard()) {
      const QRgb shown = shot.pixel(CellCentre(cell));
      for (const auto& [piece, unused] : HomeBoard()) {
        if (ColourDistance(shown, PieceColour(piece)) <= kTolerance) board[cell] = piece;
      }
      if (board.count(cell) == 0) return std::nullopt;
    }
    return board;
  }
  // An empty optional never equals a board, so an unreadable screen counts as "not yet" and
  // WaitFor keeps polling.
  bool BoardIs(const Board& expected) const { return ShownBoard(x_->Screenshot()) == expected; }
  bool MarkerOn(Cell cell) const {
    return ColourDistance(x_->Screenshot().pixel(MarkerCentre(cell)), kMarkerColour) <= kTolerance;
  }

  // The keyboard cursor's frame: black on the cell's edge, white inside it.
  bool FrameOn(Cell cell) const {
    // All four samples come from one screenshot, so they describe the same moment.
    const QImage shot = x_->Screenshot();
    const QPointF corner = CellCorner(cell);
    // This corner is just past the piece, so stepping back by 0.5 lands in its last pixel. Two
    // opposite corners are sampled to show that the frame encloses this cell, and the limits of 60
    // and 200 leave room for blending when the window is drawn smaller.
    const QPointF far = corner + QPointF(kPieceWidth - 2, kPieceHeight - 2);
    return qGray(shot.pixel(Seen(corner + QPointF(0.5, 0.5)))) < 60 &&
           qGray(shot.pixel(Seen(corner + QPointF(5.5, 5.5)))) > 200 &&
           qGray(shot.pixel(Seen(far - QPointF(0.5, 0.5)))) < 60 &&
           qGray(shot.pixel(Seen(far - QPointF(5.5, 5.5)))) > 200;
  }

  // Members are destroyed in reverse order, so the server outlives the game's process object and
  // the work folder.
  std::unique_ptr<XSession> x_;
  QTemporaryDir work_;
  QProcess game_;
  QString id_;
  QRect client_;
  QMargins frame_;
  double scale_ = 1.0;
};

TEST_F(ScreensTest, OnSmallScreensTheWholeWindowIsShownSmallerAndClicksLandWhereSeen) {
  for (const char* size : {"1366x768", "1024x600"}) {
    SCOPED_TRACE(size);
    StartScreen(QString::fromLatin1(size));
    if (IsSkipped()) return;
    StartGame();
    if (HasFatalFailure()) return;
    const QRect screen(QPoint(0, 0), x_->Screenshot().size());
    EXPECT_TRUE(screen.contains(client_.marginsAdded(frame_))) << "the window sticks out";
    EXPECT_LT(scale_, 1.0);
    EXPECT_NEAR(client_.height(), kStoredHeight * scale_, 1.5) << "not scaled uniformly";

    x_->Click(StartButtonCentre());
    std::optional<Board> scrambled;
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          scrambled = ShownBoard(x_->Screenshot());
          return scrambled && *scrambled != HomeBoard();
        },
        kTimeoutMs))
        << "a click on the Start button's centre did not start the game";

    // Two cells whose exchange does not finish the puzzle.
    const Cell first{2, 3};
    const Cell second = CellToSwapWith(*scrambled, first);
    x_->Click(CellCentre(first));
    ASSERT_TRUE(XSession::WaitFor([&] { return MarkerOn(first); }, kTimeoutMs))
        << "the marker does not sit on the picked piece";
    x_->Click(CellCentre(second));
    Board swapped = *scrambled;
    std::swap(swapped[first], swapped[second]);
    EXPECT_TRUE(XSession::WaitFor([&] { return BoardIs(swapped); }, kTimeoutMs))
        << "the two cells did not exchange their pieces";
    StopGame();
  }
}

// The smallest screens too: the window is drawn as small as it must be, so
// Start is on the screen and a click on it starts the game.
TEST_F(ScreensTest, OnATinyScreenStartIsOnTheScreen) {
  StartScreen(QStringLiteral("320x240"));
  if (IsSkipped()) return;
  StartGame();
  if (HasFatalFailure()) return;
  const QRect screen(QPoint(0, 0), x_->Screenshot().size());
  EXPECT_TRUE(screen.contains(client_.marginsAdded(frame_))) << "the window sticks out";
  EXPECT_TRUE(screen.contains(StartButtonCentre())) << "Start is off the screen";
  x_->Click(StartButtonCentre());
  EXPECT_TRUE(XSession::WaitFor(
      [&] {
        const std::optional<Board> shown = ShownBoard(x_->Screenshot());
        return shown && *shown != HomeBoard();
      },
      kTimeoutMs))
      << "a click on the Start button's centre did not start the game";
  StopGame();
}

TEST_F(ScreensTest, WhereTheWindowFitsItIsTheStoredLayoutPixelForPixel) {
  std::map<QString, QImage> windows;
  for (const char* size : {"1600x900", "1920x1200"}) {
    SCOPED_TRACE(size);
    StartScreen(QString::fromLatin1(size));
    if (IsSkipped()) return;
    StartGame();
    if (HasFatalFailure()) return;
    EXPECT_EQ(client_.size(), QSize(kStoredWidth, kStoredHeight));
    // Exact comparison works here because 1491 / 1491 is exactly 1.0 in floating point.
    EXPECT_EQ(scale_, 1.0);
    // The game's own icon for the title bar and the task switcher.
    const QByteArray icon = x_->Property(id_, QStringLiteral("_NET_WM_ICON"));
    EXPECT_TRUE(icon.contains("Icon (16 x 16)") && icon.contains("Icon (128 x 128)"))
        << icon.left(200).constData();
    // Only the client area is kept, so the window's position and its frame cannot make the two
    // pictures differ.
    windows[QString::fromLatin1(size)] = x_->Screenshot().copy(client_);
    StopGame();
  }
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_TRUE(windows.begin()->second == windows.rbegin()->second)
      << "the window at 1600 x 900 differs from the one on a large screen";
}

TEST_F(ScreensTest, AWholeGameIsWonWithRealKeyPressesAlone) {
  StartScreen(QStringLiteral("1024x600"));
  if (IsSkipped()) return;
  StartGame();
  if (HasFatalFailure()) return;
  x_->Activate(id_);
  x_->Key(QStringLiteral("space"));  // the Start button has the focus
  std::optional<Board> board;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        board = ShownBoard(x_->Screenshot());
        return board && *board != HomeBoard();
      },
      kTimeoutMs))
      << "Space did not start the game";

  SolveByKeys(*board);
  if (HasFatalFailure()) return;

  // The completion box comes up as a window of its own; Return answers it.
  const QString name = QFileInfo(gProgram).fileName();
  ASSERT_TRUE(XSession::WaitFor([&] { return x_->WindowsOf(name).size() == 2; }, kTimeoutMs))
      << "the completion box did not appear";
  XSession::WaitFor([] { return false; }, 300);
  x_->Key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::WaitFor([&] { return x_->WindowsOf(name).size() == 1; }, kTimeoutMs))
      << "Return did not close the completion box";
  // The finished picture, with the way on over its middle row.
  EXPECT_TRUE(XSession::WaitFor(
      [&] {
        const QImage shot = x_->Screenshot();
        for (const auto& [cell, piece] : HomeBoard()) {
          if (cell.first != 2 &&
              ColourDistance(shot.pixel(CellCentre(cell)), PieceColour(piece)) > kTolerance) {
            return false;
          }
        }
        return true;
      },
      kTimeoutMs));
}

// A whole session with the keyboard alone, as a child plays on a laptop and
// on a larger screen: a puzzle to the end, "Another puzzle", the next one
// picked by its picture in the chooser and played to the end, Save As
// through the menu bar, and Exit. Where the window fits, it is the stored
// layout pixel for pixel until the last piece is home.
TEST_F(ScreensTest, AWholeSessionByKeyboardAlone) {
  const QRgb kBlue = qRgb(30, 90, 220);
  const QRgb kCream = qRgb(255, 251, 240);
  for (const char* size : {"1366x768", "1600x900"}) {
    SCOPED_TRACE(size);
    StartScreen(QString::fromLatin1(size));
    if (IsSkipped()) return;
    WritePuzzle(QStringLiteral("P020 - Blue Sky"), QStringLiteral("Blue Sky"), kBlue);
    StartGame();
    if (HasFatalFailure()) return;
    const bool stored = std::string(size) == "1600x900";
    const QString name = QFileInfo(gProgram).fileName();
    const auto windows = [&] { return x_->WindowsOf(name).size(); };
    const auto activeIsNot = [&](const QString& id) {
      const QString active = x_->ActiveWindow();
      return !active.isEmpty() && active != id;
    };
    x_->Activate(id_);
    const QImage atStart = x_->Screenshot().copy(client_);
    // A box or dialog closed, the keys reach the window again only once the
    // window manager has given it the keyboard.
    const auto backOnTheWindow = [&] { return windows() == 1 && x_->ActiveWindow() == id_; };

    // Plays the board on the screen from Start to the closed completion box.
    const auto playToTheEnd = [&] {
      x_->Key(QStringLiteral("space"));
      std::optional<Board> board;
      ASSERT_TRUE(XSession::WaitFor(
          [&] {
            board = ShownBoard(x_->Screenshot());
            return board && *board != HomeBoard();
          },
          kTimeoutMs))
          << "Space did not start the game";
      if (stored) {
        // In play the window is the stored layout: nothing of the new
        // offer or of the chooser is on it.
        EXPECT_GT(ColourDistance(x_->Screenshot().pixel(Seen(QPointF(316, 214))), kCream), 40);
      }
      SolveByKeys(*board, std::nullopt);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(XSession::WaitFor([&] { return windows() == 2 && activeIsNot(id_); }, kTimeoutMs))
          << "the completion box did not come up";
      x_->Key(QStringLiteral("Return"));
      ASSERT_TRUE(XSession::WaitFor(backOnTheWindow, kTimeoutMs))
          << "Return did not close the completion box";
      // The offer stands over the middle of the board.
      ASSERT_TRUE(XSession::WaitFor(
          [&] {
            return ColourDistance(x_->Screenshot().pixel(Seen(QPointF(316, 214))), kCream) < 40;
          },
          kTimeoutMs))
          << "the finished picture offers no way on";
    };

    playToTheEnd();
    if (HasFatalFailure()) return;

    // "Another puzzle" (the offer's second button), and in the chooser the
    // tile with the blue picture.
    x_->Key(QStringLiteral("Right"));
    x_->Key(QStringLiteral("Return"));
    QRect blue;
    QImage previous;
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          if (windows() != 2 || !activeIsNot(id_)) return false;
          // The tiles come in as their folders are read: the chooser is
          // judged once it stands still.
          const QImage shot = x_->Screenshot();
          const bool still = shot == previous;
          previous = shot;
          if (!still) return false;
          blue = QRect();
          for (int y = 0; y < shot.height(); y += 2) {
            for (int x = 0; x < shot.width(); x += 2) {
              if (ColourDistance(shot.pixel(x, y), kBlue) < 30) {
                blue |= QRect(x, y, 1, 1);
              }
            }
          }
          return blue.width() > 100;
        },
        kTimeoutMs))
        << "the chooser shows no tile with the blue picture";
    // The first tile is current; the blue one, second by its folder's name,
    // stands on the selection's colour after one step to the right.
    const auto chosen = [&] {
      const QRgb beside = x_->Screenshot().pixel(blue.left() - 5, blue.center().y());
      return ColourDistance(beside, qRgb(255, 255, 255)) > 30;
    };
    ASSERT_FALSE(chosen()) << "the blue tile is current before any key";
    x_->Key(QStringLiteral("Right"));
    ASSERT_TRUE(XSession::WaitFor(chosen, kTimeoutMs)) << "the blue tile never became current";
    x_->Key(QStringLiteral("Return"));
    ASSERT_TRUE(XSession::WaitFor(backOnTheWindow, kTimeoutMs)) << "Enter did not choose the tile";
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          const QImage shot = x_->Screenshot();
          return BoardIs(HomeBoard()) &&
                 ColourDistance(shot.pixel(Seen(QPointF(1231 + 120, 64 + 80))), kBlue) < 40;
        },
        kTimeoutMs))
        << "the blue puzzle is not on the board";
    if (stored) {
      // Ready again: the stored layout, the same as at the start but for
      // the title and the finished picture of the other puzzle.
      const QImage now = x_->Screenshot().copy(client_);
      const QRect title = QRect(16, 16 + kMenuBarHeight, 1200, 29);
      const QRect preview = QRect(1231, 64 + kMenuBarHeight, 240, 160);
      int differing = 0;
      for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
          if (!title.contains(x, y) && !preview.contains(x, y) &&
              now.pixel(x, y) != atStart.pixel(x, y)) {
            ++differing;
          }
        }
      }
      EXPECT_EQ(differing, 0) << "the window is not the one it was at the start";
    }

    playToTheEnd();
    if (HasFatalFailure()) return;

    // Puzzle > Save As ... through the menu bar: F10, down twice, Enter,
    // and the file's name typed into the save dialog.
    const QString saved = work_.path() + QStringLiteral("/home/session.tqs");
    x_->Key(QStringLiteral("F10"));
    ASSERT_TRUE(XSession::WaitFor([&] { return windows() == 2; }, kTimeoutMs))
        << "F10 opened no menu";
    x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Return"));
    ASSERT_TRUE(XSession::WaitFor([&] { return windows() == 2 && activeIsNot(id_); }, kTimeoutMs))
        << "the save dialog did not come up";
    x_->Type(saved);
    x_->Key(QStringLiteral("Return"));
    ASSERT_TRUE(XSession::WaitFor(
        [&] { return backOnTheWindow() && QFileInfo(saved).size() == 856; }, kTimeoutMs))
        << "the game was not saved";

    // Puzzle > Exit: a finished game asks nothing.
    x_->Key(QStringLiteral("F10"));
    ASSERT_TRUE(XSession::WaitFor([&] { return windows() == 2; }, kTimeoutMs))
        << "F10 opened no menu";
    for (int i = 0; i < 3; ++i) x_->Key(QStringLiteral("Down"));
    x_->Key(QStringLiteral("Return"));
    ASSERT_TRUE(game_.waitForFinished(kTimeoutMs)) << "Exit did not end the game";
    EXPECT_EQ(game_.exitCode(), 0);
    QFile settings(work_.path() + QStringLiteral("/tessarino.conf"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), QByteArray("1000101\r\n"));
    QFile::remove(saved);
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (!TakeArguments(argc, argv, "<path of the tessarino program>", {&gProgram})) return 2;
  return RUN_ALL_TESTS();
}
