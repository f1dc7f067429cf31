// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sounds as a person hears them: the real program in a real X
// server plays to a sound server of the test's own, whose every sample the
// test reads. A pick, a swap and the finish must each be heard after their
// click, on X11 and on Wayland; with Options > Sound switched off the same
// game is silent; with no sound server at all the game plays on and says
// nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "board_colours.h"
#include "e2e_main.h"
#include "e2e_puzzle.h"
#include "support/private_sound_server.h"
#include "wayland_session.h"
#include "x_session.h"

namespace {

using namespace e2e_board;
using namespace std::chrono_literals;
using Clock = PrivateSoundServer::Clock;

QString gProgram;
XSession* gX = nullptr;

// Loudness (RMS of full scale) a person hears in a quiet room, and the floor
// below which nothing was played at all (the server writes exact zeros).
constexpr double kAudible = 0.01;
constexpr double kSilent = 0.001;
// Every sound of the game is over by then.
constexpr auto kLongestSound = 2500ms;

class SoundEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    QString whyNot;
    ASSERT_TRUE(
        WriteE2ePuzzle(work_.path() + QStringLiteral("/puzzles/P016 - Merry Xmas"), {}, whyNot))
        << whyNot.toStdString();
    ASSERT_TRUE(QDir().mkpath(work_.path() + QStringLiteral("/home")));
    // Also the runtime folder where no sound server runs: private, as the
    // toolkit wants it.
    QFile::setPermissions(work_.path() + QStringLiteral("/home"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  void TearDown() override {
    if (HasFailure()) {
      std::printf("program output:\n%s\n", game_.readAllStandardError().constData());
    }
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished(5000);
    }
  }

  // The game in the working folder, its sounds going to `sound` (or, with
  // none, to a server address where nothing listens).
  void StartGame(const PrivateSoundServer* sound) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), gX->Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), work_.path() + QStringLiteral("/home"));
    // A session bus where none answers at once: D-Bus's own start of a bus
    // for the display, shared by every game of this X server, at times left
    // the next game waiting for it before its window was shown.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + work_.path() + QStringLiteral("/no-bus"));
    if (sound != nullptr) {
      sound->AddTo(env);
    } else {
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.path() + QStringLiteral("/home"));
      env.insert(QStringLiteral("PULSE_SERVER"),
                 QStringLiteral("unix:") + work_.path() + QStringLiteral("/no-server"));
    }
    game_.setProcessEnvironment(env);
    game_.setWorkingDirectory(work_.path());
    game_.start(gProgram, {});
    ASSERT_TRUE(game_.waitForStarted(kTimeoutMs)) << game_.errorString().toStdString();
    std::size_t seen = 0;
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          const auto windows = gX->WindowsOf(QFileInfo(gProgram).fileName());
          seen = windows.size();
          if (seen != 1) return false;
          mainId_ = windows.front().id;
          window_ = windows.front().geometry;
          return true;
        },
        kTimeoutMs))
        << "the main window never appeared (" << seen << " windows; the program "
        << (game_.state() == QProcess::Running ? "runs" : "has ended") << ")";
    ASSERT_TRUE(XSession::WaitFor([&] { return ShownBoard() == HomeBoard(); }, kTimeoutMs))
        << "the puzzle never showed every piece at home";
  }

  QPoint ClientPoint(int x, int y) const {
    return window_.topLeft() + QPoint(x, kMenuBarHeight + y);
  }
  QPoint CellCentre(Cell cell) const {
    return ClientPoint(16 + (cell.second - 1) * kPieceWidth + (kPieceWidth - 2) / 2,
                       64 + (cell.first - 1) * kPieceHeight + (kPieceHeight - 2) / 2);
  }
  QPoint MarkerCentre(Cell cell) const {
    return ClientPoint(kPieceWidth * (cell.second - 1) + 41 + 12,
                       kPieceHeight * (cell.first - 1) + 89 + 12);
  }
  void PushAction() const { gX->Click(ClientPoint(1386 + 47, 705 + 15)); }

  std::optional<Board> ShownBoard() const {
    return BoardIn(gX->Screenshot(), [this](Cell cell) { return CellCentre(cell); });
  }

  // Start, and the scrambled board once it shows.
  Board Scramble() {
    PushAction();
    std::optional<Board> board;
    EXPECT_TRUE(XSession::WaitFor(
        [&] {
          board = ShownBoard();
          return board && *board != HomeBoard();
        },
        kTimeoutMs))
        << "Start did not scramble the board";
    return board.value_or(HomeBoard());
  }

  // Picks up the piece at the cell; the marker shows it picked up.
  void Pick(Cell cell) {
    gX->Click(CellCentre(cell) - QPoint(10, 10));
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          return ColourDistance(gX->Screenshot().pixel(MarkerCentre(cell)), kMarkerColour) <=
                 kTolerance;
        },
        kTimeoutMs))
        << "the marker did not appear";
  }
  // Puts the picked-up piece on another cell: the two pieces change places.
  void Swap(Board& board, Cell from, Cell to) {
    gX->Click(CellCentre(to) + QPoint(10, 10));
    std::swap(board[from], board[to]);
    if (board != HomeBoard()) {
      ASSERT_TRUE(XSession::WaitFor([&] { return ShownBoard() == board; }, kTimeoutMs))
          << "the two pieces did not change places";
    }
  }
  // Where the piece whose home is `home` lies now.
  static Cell Holder(const Board& board, Cell home) {
    for (const auto& [cell, piece] : board) {
      if (piece == home) return cell;
    }
    return home;
  }

  QTemporaryDir work_;
  QProcess game_;
  QString mainId_;
  QRect window_;
};

// Each moment is heard after its click, and only then: the room is quiet
// before it.
class Ears {
 public:
  explicit Ears(const PrivateSoundServer& server) : server_(server) {}

  // Waits until nothing has been heard for a while (the last sound is over).
  void WaitForQuiet() const {
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          const auto now = Clock::now();
          return server_.LoudestBetween(now - 300ms, now) < kSilent;
        },
        kTimeoutMs))
        << "the sound never ended";
  }
  // The first loud moment after `from`, if one comes within a few seconds.
  std::optional<Clock::time_point> HeardAfter(Clock::time_point from) const {
    const auto window = server_.WaitForLoudness(from, kAudible, 5s);
    if (!window) return std::nullopt;
    return window->at;
  }

 private:
  const PrivateSoundServer& server_;
};

TEST_F(SoundEndToEndTest, APickASwapAndTheFinishAreHeard) {
  PrivateSoundServer server;
  QString whyNot;
  ASSERT_TRUE(server.Start(whyNot)) << whyNot.toStdString();
  ASSERT_NO_FATAL_FAILURE(StartGame(&server));
  const Ears ears(server);

  auto clicked = Clock::now();
  Board board = Scramble();
  EXPECT_TRUE(ears.HeardAfter(clicked)) << "Start's scramble made no sound";
  ASSERT_NO_FATAL_FAILURE(ears.WaitForQuiet());

  const Cell first{1, 1};
  clicked = Clock::now();
  ASSERT_NO_FATAL_FAILURE(Pick(first));
  EXPECT_TRUE(ears.HeardAfter(clicked)) << "the pick made no sound";
  ASSERT_NO_FATAL_FAILURE(ears.WaitForQuiet());

  clicked = Clock::now();
  ASSERT_NO_FATAL_FAILURE(Swap(board, first, CellToSwapWith(board, first)));
  EXPECT_TRUE(ears.HeardAfter(clicked)) << "the swap made no sound";

  // Every piece home, two clicks a piece; the last click is listened to.
  for (const auto& [cell, home] : HomeBoard()) {
    if (board[cell] == cell) continue;
    ASSERT_NO_FATAL_FAILURE(Pick(cell));
    Board after = board;
    std::swap(after[cell], after[Holder(board, cell)]);
    if (after == HomeBoard()) {
      ASSERT_NO_FATAL_FAILURE(ears.WaitForQuiet());
      clicked = Clock::now();
    }
    ASSERT_NO_FATAL_FAILURE(Swap(board, cell, Holder(board, cell)));
  }
  ASSERT_EQ(board, HomeBoard());
  const auto heard = ears.HeardAfter(clicked);
  ASSERT_TRUE(heard) << "the finish made no sound";
  // A tune, not a single note: still playing well over a second later.
  EXPECT_GT(server.LoudestBetween(*heard + 1000ms, *heard + 1300ms), kAudible)
      << "the finish is over too soon for its tune";
}

TEST_F(SoundEndToEndTest, WithSoundSwitchedOffTheSameGameIsSilent) {
  PrivateSoundServer server;
  QString whyNot;
  ASSERT_TRUE(server.Start(whyNot)) << whyNot.toStdString();
  ASSERT_NO_FATAL_FAILURE(StartGame(&server));

  // Options > Sound, the last of its four rows.
  const QImage shot = gX->Screenshot();
  const auto titles =
      DarkColumnGroups(shot, QRect(window_.left(), window_.top() + 3, 600, kMenuBarHeight - 6), 8);
  ASSERT_GE(titles.size(), 4u);
  gX->Click(QPoint((titles[2].first + titles[2].second) / 2, window_.top() + kMenuBarHeight / 2));
  QRect menu;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        for (const auto& w : gX->WindowsOf(QFileInfo(gProgram).fileName())) {
          if (w.id != mainId_) menu = w.geometry;
        }
        return !menu.isNull();
      },
      kTimeoutMs))
      << "the Options menu did not open";
  gX->Click(QPoint(menu.left() + menu.width() / 3, menu.top() + menu.height() * 7 / 8));
  const QString file = work_.path() + QStringLiteral("/tessarino-sound.conf");
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "0\r\n";
      },
      kTimeoutMs))
      << "Sound was not switched off";

  const auto from = Clock::now();
  Board board = Scramble();
  for (const auto& [cell, home] : HomeBoard()) {
    if (board[cell] == cell) continue;
    ASSERT_NO_FATAL_FAILURE(Pick(cell));
    ASSERT_NO_FATAL_FAILURE(Swap(board, cell, Holder(board, cell)));
  }
  ASSERT_EQ(board, HomeBoard());
  const auto done = Clock::now();
  EXPECT_LT(server.LoudestBetween(from, done + kLongestSound), kSilent)
      << "something was heard with Sound off";
  EXPECT_FALSE(server.Windows().empty()) << "the server's output was never read";
}

TEST_F(SoundEndToEndTest, WithoutASoundServerTheGamePlaysAndSaysNothing) {
  ASSERT_NO_FATAL_FAILURE(StartGame(nullptr));
  Board board = Scramble();
  const Cell first{1, 1};
  ASSERT_NO_FATAL_FAILURE(Pick(first));
  ASSERT_NO_FATAL_FAILURE(Swap(board, first, CellToSwapWith(board, first)));
  std::size_t windows = 0;
  for (const auto& w : gX->WindowsOf(QFileInfo(gProgram).fileName())) {
    if (w.id != mainId_) ++windows;
  }
  EXPECT_EQ(windows, 0u) << "a box came up";
  game_.kill();
  game_.waitForFinished(kTimeoutMs);
  const QString said = QString::fromLocal8Bit(game_.readAllStandardError());
  for (const char* word : {"Pulse", "pulse", "audio", "Audio"}) {
    EXPECT_FALSE(said.contains(QLatin1String(word))) << said.toStdString();
  }
}

// On Wayland the sounds are made ready after the first paint as on X11: on
// weston, Start's scramble and a pick are heard.
TEST_F(SoundEndToEndTest, OnWaylandStartAndAPickAreHeard) {
  PrivateSoundServer server;
  QString whyNot;
  ASSERT_TRUE(server.Start(whyNot)) << whyNot.toStdString();
  WaylandSession wayland;
  if (!wayland.Start(WaylandSession::Compositor::Weston, QStringLiteral("1600x1000"), 1, whyNot)) {
    GTEST_SKIP() << "weston cannot run here: " << whyNot.toStdString();
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), work_.path() + QStringLiteral("/home"));
  server.AddTo(
      env);  // the compositor's runtime folder replaces the server's: PULSE_SERVER names it
  game_.setProcessEnvironment(wayland.ClientEnvironment(env));
  game_.setWorkingDirectory(work_.path());
  game_.start(gProgram, {});
  ASSERT_TRUE(game_.waitForStarted(kTimeoutMs)) << game_.errorString().toStdString();
  // The first cell's piece, where the compositor put the window.
  const auto firstCell = [&]() -> std::optional<QPoint> {
    const QImage shot = wayland.Screenshot();
    QRect found;
    for (int y = 0; y < shot.height(); y += 2) {
      for (int x = 0; x < shot.width(); x += 2) {
        if (ColourDistance(shot.pixel(x, y), PieceColour({1, 1})) <= kTolerance) {
          found |= QRect(x, y, 1, 1);
        }
      }
    }
    if (found.width() < kPieceWidth / 2 || found.height() < kPieceHeight / 2) return std::nullopt;
    return found.center();
  };
  std::optional<QPoint> cell;
  ASSERT_TRUE(XSession::WaitFor([&] { return (cell = firstCell()).has_value(); }, kTimeoutMs))
      << "the board never showed on weston";
  // The action button's middle lies that far from the first cell's.
  const QPoint start = *cell + QPoint((1386 + 47) - (16 + (kPieceWidth - 2) / 2),
                                      (705 + 15) - (64 + (kPieceHeight - 2) / 2));
  const Ears ears(server);
  auto clicked = Clock::now();
  wayland.Click(start);
  EXPECT_TRUE(ears.HeardAfter(clicked)) << "Start's scramble made no sound";
  // The board where the compositor put it; the scramble may leave the first
  // piece at home, never every piece.
  const auto shownBoard = [&] {
    return BoardIn(wayland.Screenshot(), [&](Cell c) {
      return *cell + QPoint((c.second - 1) * kPieceWidth, (c.first - 1) * kPieceHeight);
    });
  };
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const auto board = shownBoard();
        return board && *board != HomeBoard();
      },
      kTimeoutMs))
      << "Start did not scramble the board";
  ASSERT_NO_FATAL_FAILURE(ears.WaitForQuiet());
  clicked = Clock::now();
  wayland.Click(*cell);
  EXPECT_TRUE(ears.HeardAfter(clicked)) << "the pick made no sound";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (!TakeArguments(argc, argv, "<path of the tessarino program>", {&gProgram})) return 2;
  return RunAllTestsOnAnXServer(gX, "the sound test");
}
