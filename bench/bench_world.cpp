// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_world.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/picture_file.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/layout.h"
#include "game/read_puzzle.h"
#include "near_colour.h"
#include "toolkit/image_control.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/randomness.h"

// Builds the surroundings the benchmarks share and keeps them in one World: a private X server and
// session bus as child processes, two temporary folders with generated puzzles, the application
// and the game's window. CreateWorld must run before any accessor, and its order matters: the
// servers publish their addresses in environment variables that QApplication and later child
// programs pick up, and the window comes after its files, toolkit and randomness. Pictures and
// screen are tied by colour: each generated picture has a known colour in its middle, which
// ScreenProbes lists and WaitUntilOnScreen looks for.
extern char** environ;

namespace bench {
namespace {

// The real toolkit, but a benchmark that meets a box or an error is void.
class BenchToolkit : public QtToolkit {
 public:
  // Leaves through std::exit instead of returning an answer, so the handler CreateWorld registers
  // still removes the folders and stops the servers.
  MsgAnswer MessageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "benchmark stopped by a box: %s\n", qPrintable(request.text));
    std::exit(1);
  }
  void ReportError(const QString& message) override {
    std::fprintf(stderr, "benchmark stopped by an error: %s\n", qPrintable(message));
    std::exit(1);
  }
};

// An X server of the benchmark's own, on a display it picks itself: beside
// the test suites' servers and another benchmark, never on theirs.
struct XServer {
  // Zero means no child to stop. Stop must not pass it on, as kill with pid 0 signals the caller's
  // whole process group.
  pid_t pid = 0;

  // Starts Xvfb; returns once it accepts clients.
  void Start() {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    // A descriptor from pipe() stays open across exec under the same number, so the child can be
    // told that number on its command line.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen",  "0",
                          "1600x900x24", "-nolisten",  "tcp",      "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go: read() reports end of file only once every
    // write end is closed, so the loop below would hang if Xvfb died early.
    close(fds[1]);
    if (spawned != 0) {
      std::fprintf(stderr, "cannot start Xvfb\n");
      std::exit(1);
    }
    // Xvfb writes the number of the display it took once it is ready.
    std::string reply;
    char buffer[16];
    ssize_t got = 0;
    // The number may arrive in pieces, so reading goes on to the newline; end of file or an error
    // ends the loop too.
    while (reply.find('\n') == std::string::npos &&
           (got = read(fds[0], buffer, sizeof buffer)) > 0) {
      reply.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (reply.find('\n') == std::string::npos) {
      std::fprintf(stderr, "Xvfb did not start a display\n");
      waitpid(pid, nullptr, 0);
      // The child has just been reaped, so a later Stop must not signal its number, which the
      // system may have given to another process.
      pid = 0;
      std::exit(1);
    }
    // atoi stops at the newline: a reply of "99" and a newline becomes ":99".
    const std::string name = ":" + std::to_string(std::atoi(reply.c_str()));
    setenv("DISPLAY", name.c_str(), 1);
    // Names the platform plugin outright, so a different choice in the caller's environment cannot
    // take the windows away from this server.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  }

  void Stop() {
    if (pid == 0) return;
    // waitpid after the signal reaps the child, so the server is gone when Stop returns.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
};

// A session bus of its own, as every desktop has: without one, each Qt
// program would start a helper to look for it.
struct SessionBus {
  pid_t pid = 0;

  void Start() {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const std::string print = "--print-address=" + std::to_string(fds[1]);
    // With --nofork the daemon stays the direct child, so pid is the process that Stop signals and
    // waits for.
    const char* argv[] = {"dbus-daemon", "--session",   "--nofork",
                          "--nopidfile", print.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid, "dbus-daemon", &actions, nullptr,
                                     const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    char address[512] = {};
    // Blocks until the daemon has printed its address. The -1 for a failed spawn lets one test
    // below cover that case, a read error and end of file.
    const ssize_t got = spawned == 0 ? read(fds[0], address, sizeof address - 1) : -1;
    close(fds[0]);
    if (got <= 0) {
      std::fprintf(stderr, "cannot start a session bus\n");
      std::exit(1);
    }
    // The line end that follows the address is not part of it and would spoil the variable's
    // value, so it is trimmed.
    std::string text(address, static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    setenv("DBUS_SESSION_BUS_ADDRESS", text.c_str(), 1);
  }

  void Stop() {
    if (pid == 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
};

// app and window are pointers because they cannot be built along with the rest: QApplication needs
// the running X server, and the window needs QApplication and the puzzle files.
struct World {
  XServer x;
  SessionBus bus;
  std::unique_ptr<QApplication> app;
  QTemporaryDir work;
  QTemporaryDir smallWork;
  BenchToolkit toolkit;
  Pcg32Randomness randomness;
  std::unique_ptr<TfPuzzle> window;
  QStringList pieceFiles;
};

// Set once by CreateWorld; the accessors dereference it without a check.
World* gWorld = nullptr;

// A picture with some texture, so decoding costs what a photo's piece costs.
QImage Patterned(int width, int height, const QColor& base) {
  // QImage leaves new pixels uninitialised, so the gradient has to cover the whole picture before
  // anything is drawn on it.
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, base);
  gradient.setColorAt(1, base.darker(180));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(QPen(base.lighter(160), 3));
  // The stripes run down to the right at 45 degrees. Starting at -height lets those that begin
  // left of the picture reach its lower left corner: at height 73 the first one ends at (0, 73).
  for (int x = -height; x < width; x += 12) painter.drawLine(x, 0, x + height, height);
  painter.setPen(Qt::black);
  painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
  // The middle is the base colour alone: what the benchmarks look for on the screen.
  painter.fillRect(QRect(width / 2 - 8, height / 2 - 8, 16, 16), base);
  return image;
}

void Save(const QImage& image, const QString& path) {
  if (!image.save(path, "jpeg", 90)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

// Writes <work>/puzzles/P016 - Merry Xmas; returns its piece files, row by row.
QStringList MakeDefaultPuzzle(const QString& work, const PuzzleShape& shape) {
  const QString folder =
      work + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder);
  QDir().mkpath(folder);
  QFile ini(folder + QStringLiteral("/puzzle.ini"));
  ini.open(QIODevice::WriteOnly);
  ini.write(
      QStringLiteral("[Puzzle]\r\nversion=4.0\r\nupdate=2026-12-20\r\ndir=P016 - Merry Xmas\r\n"
                     "file_base=xmas\r\nfile_ext=jpg\r\nname=Merry Xmas\r\n"
                     "picture_display_width=%1\r\npicture_display_height=%2\r\n"
                     "piece_rows=%3\r\npiece_cols=%4\r\npiece_width=%5\r\npiece_height=%6\r\n"
                     "selcolor=$0000FF\r\n")
          .arg(shape.previewWidth)
          .arg(shape.previewHeight)
          .arg(shape.rows)
          .arg(shape.cols)
          .arg(shape.pieceWidth)
          .arg(shape.pieceHeight)
          .toUtf8());
  ini.close();
  // The complete picture has the size of the whole board: 15 x 80 by 8 x 75 gives 1200 x 600 for
  // kBoardShape.
  Save(Patterned(shape.cols * shape.pieceWidth, shape.rows * shape.pieceHeight, CompleteColor()),
       folder + QStringLiteral("/xmas.jpg"));
  QStringList pieces;
  for (int row = 1; row <= shape.rows; ++row) {
    for (int col = 1; col <= shape.cols; ++col) {
      const QString path =
          folder + QStringLiteral("/xmas") + PieceId(row, col) + QStringLiteral(".jpg");
      // Two pixels less than the cell's pitch each way, 78 x 73 for 80 x 75; ScreenProbes uses the
      // same size to find the middle.
      Save(Patterned(shape.pieceWidth - 2, shape.pieceHeight - 2, PieceColor(row, col)), path);
      pieces << path;
    }
  }
  return pieces;
}

}  // namespace

void CreateWorld(int& argc, char** argv) {
  gWorld = new World;  // lives until the process ends, but not its folder
  gWorld->x.Start();
  gWorld->bus.Start();
  // Also runs when a later step or a benchmark calls std::exit. World is never deleted, so the
  // temporary folders' destructors do not run and the folders are removed by hand.
  std::atexit([] {
    gWorld->work.remove();
    gWorld->smallWork.remove();
    gWorld->bus.Stop();
    gWorld->x.Stop();
  });
  // QApplication keeps a reference to argc, which is why CreateWorld takes it by reference: main's
  // variable outlives the application, a local copy would not.
  gWorld->app = std::make_unique<QApplication>(argc, argv);
  ApplyPictureAllocationLimit();
  if (!gWorld->work.isValid() || !gWorld->smallWork.isValid() ||
      !QDir::setCurrent(gWorld->work.path())) {
    std::exit(1);
  }
  // Only this puzzle's file list is kept; its order, row by row, is what callers index by.
  gWorld->pieceFiles = MakeDefaultPuzzle(WorkDir(), kBoardShape);
  MakeDefaultPuzzle(SmallWorkDir(), kSmallShape);
  // The toolkit and the randomness are handed over by address, which stays valid as World is never
  // deleted.
  SetToolkit(&gWorld->toolkit);
  SetRandomness(&gWorld->randomness);
  gWorld->window = std::make_unique<TfPuzzle>();
  gWorld->window->show();
  Settle();
}

TfPuzzle& Window() { return *gWorld->window; }
std::vector<pid_t> ServerPids() { return {gWorld->x.pid, gWorld->bus.pid}; }
QString WorkDir() { return gWorld->work.path(); }
QString SmallWorkDir() { return gWorld->smallWork.path(); }
QString PuzzleFolder() {
  return WorkDir() + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder);
}
QString PuzzleIniFile() { return PuzzleFolder() + QStringLiteral("/puzzle.ini"); }
QString CompletePictureFile() { return PuzzleFolder() + QStringLiteral("/xmas.jpg"); }
const QStringList& PieceFiles() { return gWorld->pieceFiles; }

QColor PieceColor(int row, int col) {
  // Counts along 15 columns whatever the puzzle's shape, so a piece has the same colour in both
  // puzzles. Row 2, column 1 is index 15: hue 15 * 47 % 360 = 345 and, being odd, the darker value
  // 150. As 47 and 360 share no factor, no two of the 120 pieces get the same hue.
  const int index = (row - 1) * kCols + (col - 1);
  return QColor::fromHsv(index * 47 % 360, 200, index % 2 == 0 ? 230 : 150);
}

QColor CompleteColor() { return QColor(30, 120, 60); }

QString ScreenProbes(const PuzzleShape& shape) {
  // Layout positions count from the client area, while the probes count from the window's top, so
  // the difference is added to each y.
  const int menuBar = kWindowHeight - kClientHeight;
  const auto probe = [](int x, int y, const QColor& color) {
    // The mask drops the alpha byte, and the padding keeps six digits: (30, 120, 60) becomes
    // 1e783c.
    return QStringLiteral("%1,%2,%3;")
        .arg(x)
        .arg(y)
        .arg(color.rgb() & 0xFFFFFF, 6, 16, QChar(u'0'));
  };
  QString probes = probe(kWindowWidth - kPreviewRightGap - shape.previewWidth / 2,
                         menuBar + kBoardTop + shape.previewHeight / 2, CompleteColor());
  for (int row = 1; row <= shape.rows; ++row) {
    for (int col = 1; col <= shape.cols; ++col) {
      // On the 80 x 75 board the probe lies 39 right and 36 below the cell's corner, inside the 16
      // x 16 patch of plain colour.
      probes +=
          probe(kBoardLeft + (col - 1) * shape.pieceWidth + (shape.pieceWidth - 2) / 2,
                menuBar + kBoardTop + (row - 1) * shape.pieceHeight + (shape.pieceHeight - 2) / 2,
                PieceColor(row, col));
    }
  }
  return probes;
}

void WaitUntilOnScreen(int row, int col, const QColor& color) {
  TfPuzzle& window = Window();
  const QWidget* cell = TfPuzzleProbe::PieceImages(window)(row, col);
  const QPoint at = cell->mapTo(&window, cell->rect().center());
  QScreen* screen = window.windowHandle()->screen();
  // A picture that never appears ends the run after five seconds instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    // The loop does not sleep between looks, since a pause would be added to the time TimeToScreen
    // measures.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    // Read back from the X server: what it shows has been flushed to it.
    const QImage shown = screen->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage();
    // JPEG is lossy, so the shown colour need not equal the one painted. A grab that failed counts
    // as not shown yet and is tried again.
    if (!shown.isNull() && bench::NearColour(shown.pixelColor(0, 0), color)) return;
  }
  std::fprintf(stderr, "cell %d,%d never showed its picture\n", row, col);
  std::exit(1);
}

// Handles what is pending now and returns; it does not wait for events that arrive later.
void Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

}  // namespace bench
