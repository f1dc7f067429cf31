// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as the Wayland client of a real compositor (weston, and
// mutter, GNOME's own) on outputs too small for the stored window: it starts
// on Qt's Wayland platform with no X server to fall back to, the whole
// window is on the output drawn smaller, real clicks start a game and
// exchange two pieces, and the title bar's close button asks the save
// question, whose No ends the program. The compositor tells a client nothing
// of where its window lies, so every check finds the window by the pieces'
// colours on the output.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include "board_colours.h"
#include "e2e_main.h"
#include "e2e_puzzle.h"
#include "wayland_session.h"

namespace {

QString gProgram;

using namespace e2e_board;
using Compositor = WaylandSession::Compositor;

constexpr int kStoredWidth = 1491;
constexpr int kStoredHeight = 768;
// Qt's own title bar on Wayland, in points: 30 high, with the close button's
// centre 14 in from the window's right edge and in the bar's middle; the
// window's other edges are 3 wide.
constexpr int kTitleBarHeight = 30;
constexpr int kCloseButtonFromRight = 14;
constexpr int kEdge = 3;
// A compositor and its client start more slowly than an X program.
constexpr int kStartTimeoutMs = 30000;

// The centre of a cell's picture in the stored window, menu bar included.
QPointF StoredCentre(Cell cell) {
  return QPointF(16 + (cell.second - 1) * kPieceWidth + (kPieceWidth - 2) / 2.0,
                 kMenuBarHeight + 64 + (cell.first - 1) * kPieceHeight + (kPieceHeight - 2) / 2.0);
}

// The smallest rectangle holding the runs of 20 pixels or more of about
// that colour: a piece's picture, and not a small icon of a like colour.
std::optional<QRect> ColourBox(const QImage& shot, QRgb colour) {
  constexpr int kShortestRun = 20;
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    int run = 0;
    for (int x = 0; x <= shot.width(); ++x) {
      if (x < shot.width() && ColourDistance(line[x], colour) <= kTolerance / 2) {
        ++run;
        continue;
      }
      if (run >= kShortestRun) box |= QRect(x - run, y, run, 1);
      run = 0;
    }
  }
  if (box.width() < kShortestRun || box.height() < 10) return std::nullopt;
  return box;
}

// A board as the player reads it, row by row: the home cell of each piece.
std::string Text(const std::optional<Board>& board) {
  if (!board) return "(no board)";
  std::string text;
  for (const auto& [cell, piece] : *board) {
    text += std::to_string(piece.first) + std::to_string(piece.second) +
            (cell.second == kCols ? " / " : " ");
  }
  return text;
}

// Where the output shows the stored window: its corner and its factors.
struct Placement {
  QPointF corner;
  double scaleX = 1.0;
  double scaleY = 1.0;

  QPoint Seen(QPointF stored) const {
    return QPoint(static_cast<int>(std::floor(corner.x() + stored.x() * scaleX)),
                  static_cast<int>(std::floor(corner.y() + stored.y() * scaleY)));
  }
  QRectF Window() const {
    return QRectF(corner, QSizeF(kStoredWidth * scaleX, kStoredHeight * scaleY));
  }
  bool operator==(const Placement&) const = default;
};

// Found from the board, whichever piece lies where: each piece's colour
// covers one cell's picture, and the centres of the pictures in the first
// and last rows and columns (blurred edges take nothing from a centre) lie
// a known distance apart.
std::optional<Placement> Locate(const QImage& shot) {
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& [cell, piece] : HomeBoard()) {
    const auto box = ColourBox(shot, PieceColour(piece));
    if (!box) return std::nullopt;
    const double x = box->left() + box->width() / 2.0;
    const double y = box->top() + box->height() / 2.0;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  const QPointF first = StoredCentre({1, 1});
  const QPointF last = StoredCentre({kRows, kCols});
  Placement placement;
  placement.scaleX = (right - left) / (last.x() - first.x());
  placement.scaleY = (bottom - top) / (last.y() - first.y());
  placement.corner =
      QPointF(left, top) - QPointF(first.x() * placement.scaleX, first.y() * placement.scaleY);
  return placement;
}

// The compositor, the output's size in pixels and its scale.
using Output = std::tuple<Compositor, const char*, int>;

std::string OutputName(const Output& output) {
  const auto [compositor, size, scale] = output;
  return std::string(WaylandSession::Name(compositor)) + '_' + size +
         (scale != 1 ? "_scale" + std::to_string(scale) : std::string());
}

class WaylandTest : public ::testing::TestWithParam<Output> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    QString whyNot;
    ASSERT_TRUE(
        WriteE2ePuzzle(work_.filePath(QStringLiteral("puzzles/P016 - Merry Xmas")), {}, whyNot))
        << whyNot.toStdString();
    ASSERT_TRUE(QDir().mkpath(work_.filePath(QStringLiteral("home"))));
  }

  void TearDown() override {
    if (HasFailure() && session_) {
      const QString saved = QDir::current().absoluteFilePath(
          QStringLiteral("wayland-%1-failure.png")
              .arg(QString::fromStdString(OutputName(GetParam()))));
      try {
        session_->Screenshot().save(saved);
        std::printf("output at the failure: %s\n", qPrintable(saved));
      } catch (const std::exception&) {
      }
      std::printf("program output (last part):\n%s\n", GameLog().right(3000).constData());
    }
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished(5000);
    }
    session_.reset();
  }

  void StartGame() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), work_.filePath(QStringLiteral("home")));
    env.remove(QStringLiteral("HOMEDRIVE"));
    env.remove(QStringLiteral("HOMEPATH"));
    // The messages the program sends the compositor, among them its app id,
    // go with its output to a file.
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    game_.setProcessEnvironment(session_->ClientEnvironment(env));
    game_.setWorkingDirectory(work_.path());
    game_.setProcessChannelMode(QProcess::MergedChannels);
    game_.setStandardOutputFile(work_.filePath(QStringLiteral("game.log")));
    game_.start(gProgram, {});
    ASSERT_TRUE(game_.waitForStarted(kTimeoutMs)) << game_.errorString().toStdString();
    // At rest: the same place on two screenshots running, and on mutter,
    // which maximises a window this large of itself as it maps, maximised.
    std::optional<Placement> last;
    ASSERT_TRUE(XSession::WaitFor(
        [&] {
          if (game_.state() == QProcess::NotRunning) return true;
          const QImage shot = session_->Screenshot();
          const auto found = Locate(shot);
          const bool still = found && last && *found == *last;
          last = found;
          if (!still) return false;
          placement_ = *found;
          return ShownBoard(shot) == HomeBoard() && (!Maximised() || FillsTheOutput(shot));
        },
        kStartTimeoutMs))
        << "the board never showed every piece at home"
        << (Maximised() ? " in a maximised window" : "") << "; last seen at "
        << placement_.Window().left() << "," << placement_.Window().top() << " to "
        << placement_.Window().right() << "," << placement_.Window().bottom() << ", showing "
        << Text(ShownBoard(session_->Screenshot()));
    ASSERT_EQ(game_.state(), QProcess::Running)
        << "the program ended: " << GameLog().right(3000).constData();
  }

  QPoint CellCentre(Cell cell) const { return placement_.Seen(StoredCentre(cell)); }
  QPoint MarkerCentre(Cell cell) const {
    return placement_.Seen(QPointF(16 + (cell.second - 1) * kPieceWidth + 37.5,
                                   kMenuBarHeight + 64 + (cell.first - 1) * kPieceHeight + 37.5));
  }
  QPoint StartButtonCentre() const {
    return placement_.Seen(QPointF(1386 + 47, kMenuBarHeight + 705 + 15.5));
  }
  // Pixels per point.
  static int Scale() { return std::get<2>(GetParam()); }
  // Whether the compositor maximises the window as it maps.
  static bool Maximised() { return std::get<0>(GetParam()) == Compositor::Mutter; }
  // The drawing spans the output from Qt's 3-point edge on the left to the
  // one on the right, or from under the title bar to the bottom edge (to a
  // pixel or two: the place is measured).
  bool FillsTheOutput(const QImage& shot) const {
    const QRectF window = placement_.Window();
    const int edge = kEdge * Scale();
    const bool wide = std::abs(window.left() - edge) <= 3 &&
                      std::abs(window.right() - (shot.width() - edge)) <= 3;
    const bool tall = std::abs(window.top() - kTitleBarHeight * Scale()) <= 3 &&
                      std::abs(window.bottom() - (shot.height() - edge)) <= 3;
    return wide || tall;
  }
  QPoint CloseButtonCentre() const {
    const QRectF window = placement_.Window();
    const int right =
        Maximised() ? session_->Screenshot().width() - kEdge * Scale() : qRound(window.right());
    return QPoint(right - kCloseButtonFromRight * Scale(),
                  qRound(window.top()) - kTitleBarHeight * Scale() / 2);
  }

  std::optional<Board> ShownBoard(const QImage& shot) const {
    Board board;
    for (const auto& [cell, home] : HomeBoard()) {
      const QPoint at = CellCentre(cell);
      if (!shot.rect().contains(at)) return std::nullopt;
      for (const auto& [piece, unused] : HomeBoard()) {
        if (ColourDistance(shot.pixel(at), PieceColour(piece)) <= kTolerance) board[cell] = piece;
      }
      if (board.count(cell) == 0) return std::nullopt;
    }
    return board;
  }
  bool BoardIs(const Board& expected) const {
    return ShownBoard(session_->Screenshot()) == expected;
  }

  // A window that was not there in `before`: the box of the pixels that
  // changed, but for the main window's title bar, which goes inactive.
  std::optional<QRect> NewBox(const QImage& before) const {
    const QImage now = session_->Screenshot();
    const QRectF window = placement_.Window();
    const int bar = kTitleBarHeight * Scale();
    const QRect titleBar = QRectF(window.left() - 4 * Scale(), window.top() - bar - 1,
                                  window.width() + 8 * Scale(), bar + 1)
                               .toAlignedRect();
    QRect box;
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (titleBar.contains(x, y)) continue;
        if (ColourDistance(now.pixel(x, y), before.pixel(x, y)) > 60) box |= QRect(x, y, 1, 1);
      }
    }
    if (box.width() < 150 || box.height() < 80) return std::nullopt;
    return box;
  }

  QByteArray GameLog() const {
    QFile file(work_.filePath(QStringLiteral("game.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QByteArray SettingsBytes() const {
    QFile file(work_.filePath(QStringLiteral("tessarino.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  std::unique_ptr<WaylandSession> session_;
  QTemporaryDir work_;
  QProcess game_;
  Placement placement_;
};

TEST_P(WaylandTest, StartsFitsPlaysAndTheCloseButtonAsks) {
  const auto [compositor, size, scale] = GetParam();
  session_ = std::make_unique<WaylandSession>();
  QString whyNot;
  if (!session_->Start(compositor, QString::fromLatin1(size), scale, whyNot)) {
    GTEST_SKIP() << whyNot.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(StartGame());

  // The whole window, title bar included, is on the output, drawn smaller
  // by one factor: no part cut off and no blank strip inside it.
  const QImage shot = session_->Screenshot();
  const QRectF output(QPointF(0, 0), QSizeF(shot.size()));
  const QRectF window = placement_.Window();
  // (To a pixel: the place is measured.)
  EXPECT_TRUE(
      output.adjusted(-1, -1, 1, 1).contains(window.adjusted(0, -kTitleBarHeight * Scale(), 0, 0)))
      << "the window sticks out: " << window.x() << "," << window.y() << " " << window.width()
      << "x" << window.height();
  EXPECT_LT(placement_.scaleX, 1.0);
  EXPECT_NEAR(placement_.scaleX, placement_.scaleY, 0.01) << "not drawn by one factor";
  // The help line's box reaches the bottom of the stored layout: the
  // drawing is the whole layout.
  EXPECT_LE(ColourDistance(shot.pixel(placement_.Seen(QPointF(600, kMenuBarHeight + 725))),
                           qRgb(255, 251, 240)),
            8)
      << "no help line where the layout has it";
  if (Maximised()) {
    // What the maximised window has beyond the layout is the game's own
    // background, up to the window's edge: no blank strip.
    const QRgb background = shot.pixel(placement_.Seen(QPointF(1000, kMenuBarHeight + 500)));
    for (const QPoint at : {QPoint(shot.width() - 5, shot.height() - 5),
                            QPoint(shot.width() / 2, shot.height() - 5)}) {
      EXPECT_LE(ColourDistance(shot.pixel(at), background), 8)
          << "not the game's background at " << at.x() << "," << at.y();
    }
  }

  session_->Click(StartButtonCentre());
  std::optional<Board> scrambled;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        scrambled = ShownBoard(session_->Screenshot());
        return scrambled && *scrambled != HomeBoard();
      },
      kTimeoutMs))
      << "a click on the Start button did not start the game";

  // Two cells whose exchange does not finish the puzzle.
  const Cell first{2, 3};
  const Cell second = CellToSwapWith(*scrambled, first);
  session_->Click(CellCentre(first));
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        return ColourDistance(session_->Screenshot().pixel(MarkerCentre(first)), kMarkerColour) <=
               kTolerance;
      },
      kTimeoutMs))
      << "the marker does not sit on the picked piece";
  session_->Click(CellCentre(second));
  Board swapped = *scrambled;
  std::swap(swapped[first], swapped[second]);
  ASSERT_TRUE(XSession::WaitFor([&] { return BoardIs(swapped); }, kTimeoutMs))
      << "the two cells did not exchange their pieces: " << Text(*scrambled) << "became "
      << Text(ShownBoard(session_->Screenshot()));

  // The title bar's close button asks about the unsaved game; No ends the
  // program, which writes its settings file.
  ASSERT_TRUE(QFile::remove(work_.filePath(QStringLiteral("tessarino.conf"))));
  const QImage before = session_->Screenshot();
  session_->Click(CloseButtonCentre());
  std::optional<QRect> box;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const auto seen = NewBox(before);
        const bool settled = seen && box && *seen == *box;
        box = seen;
        return settled;
      },
      kTimeoutMs))
      << "nothing asked about saving";
  const QRect buttonBand(box->left() + box->width() / 2, box->bottom() - 40 * Scale(),
                         box->width() / 2 - 4 * Scale(), 36 * Scale());
  const auto buttons = DarkColumnGroups(session_->Screenshot(), buttonBand, 12 * Scale());
  ASSERT_GE(buttons.size(), 2u) << "no buttons in the box";
  session_->Click(
      QPoint((buttons.back().first + buttons.back().second) / 2, buttonBand.center().y()));

  ASSERT_TRUE(game_.waitForFinished(kTimeoutMs)) << "the program did not end after No";
  EXPECT_EQ(game_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game_.exitCode(), 0) << GameLog().right(3000).constData();
  EXPECT_EQ(SettingsBytes(), QByteArray("1000101\r\n"));
  // The compositor knew the window by the desktop entry's name, and its title.
  const QByteArray log = GameLog();
  EXPECT_TRUE(log.contains(".set_app_id(\"" TESSARINO_APP_ID "\")")) << "no app id was given";
  EXPECT_TRUE(log.contains(".set_title(\"Tessarino\")")) << "no title was given";
}

// The keyboard on Wayland: F10 opens the first menu and Escape closes it
// again, and Space pushes Start at once.
TEST_P(WaylandTest, F10OpensTheMenusAndSpaceStarts) {
  const auto [compositor, size, scale] = GetParam();
  session_ = std::make_unique<WaylandSession>();
  QString whyNot;
  if (!session_->Start(compositor, QString::fromLatin1(size), scale, whyNot)) {
    GTEST_SKIP() << whyNot.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const QImage before = session_->Screenshot();
  // The Puzzle menu, a window of the desktop's size under the menu bar's
  // left end: its four items change that corner of the output.
  const QPoint corner = placement_.Seen(QPointF(16, kMenuBarHeight + 4));
  const QRect under(corner, QSize(100, 80) * Scale());
  const auto changed = [&] {
    const QImage now = session_->Screenshot();
    int count = 0;
    for (int y = under.top(); y <= under.bottom(); ++y) {
      for (int x = under.left(); x <= under.right(); ++x) {
        if (ColourDistance(now.pixel(x, y), before.pixel(x, y)) > 60) ++count;
      }
    }
    return count;
  };
  session_->Key(QStringLiteral("F10"));
  ASSERT_TRUE(XSession::WaitFor([&] { return changed() > 200 * Scale() * Scale(); }, kTimeoutMs))
      << "F10 opened no menu";
  session_->Key(QStringLiteral("Escape"));
  session_->Key(QStringLiteral("Escape"));
  ASSERT_TRUE(XSession::WaitFor([&] { return changed() < 20; }, kTimeoutMs))
      << "Escape did not close the menu";
  session_->Key(QStringLiteral("space"));
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const auto board = ShownBoard(session_->Screenshot());
        return board && *board != HomeBoard();
      },
      kTimeoutMs))
      << "Space did not push Start";
}

// The small outputs of laptops and netbooks, and a laptop's at scale 2.
INSTANTIATE_TEST_SUITE_P(SmallOutputs, WaylandTest,
                         ::testing::Values(Output{Compositor::Weston, "1366x768", 1},
                                           Output{Compositor::Weston, "1024x600", 1},
                                           Output{Compositor::Weston, "1366x768", 2},
                                           Output{Compositor::Mutter, "1366x768", 1},
                                           Output{Compositor::Mutter, "1024x600", 1},
                                           Output{Compositor::Mutter, "1366x768", 2}),
                         [](const auto& info) { return OutputName(info.param); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (!TakeArguments(argc, argv, "<path of the tessarino program>", {&gProgram})) return 2;
  return RUN_ALL_TESTS();
}
