// SPDX-License-Identifier: GPL-3.0-or-later
// The game starts decoding the default puzzle's pictures before it makes its
// application. Qt takes the first thread that uses it for its main thread;
// were that the thread reading the puzzle, the application would be made on
// a thread Qt does not take for the main one, and the window would never get
// its events. Qt says so while the application is made: "WARNING:
// QApplication was not created in the main() thread."
//
// Which thread comes first is a race, so this program runs it many times:
// each child process starts the decoding as the game does, waits a little
// longer than the one before (the reading thread is well into Qt by the
// later ones), makes its application and reports Qt's warnings. Nothing of
// Qt runs in the parent, which writes the puzzle with the C++ library.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/puzzle_file.h"
#include "game/board_pictures.h"

namespace {

bool gWarned = false;

int Child(int argc, char** argv, int delayMicroseconds) {
  StartDefaultPuzzlePictures();
  usleep(static_cast<useconds_t>(delayMicroseconds));
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("main() thread"))) gWarned = true;
  });
  const QCoreApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  EndDefaultPuzzlePictures();
  return gWarned ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  char folder[] = "/tmp/tessarino-early-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return 2;
  const std::filesystem::path puzzle =
      std::filesystem::path(folder) / "puzzles" / kDefaultPuzzleFolder;
  std::filesystem::create_directories(puzzle);
  std::ofstream(puzzle / "puzzle.ini")
      << "[Puzzle]\nversion=4.0\nfile_base=pic\nfile_ext=jpg\nname=\"Early\"\n"
         "picture_display_width=240\npicture_display_height=160\n"
         "piece_rows=8\npiece_cols=15\npiece_width=80\npiece_height=75\n";

  int failures = 0;
  constexpr int kRuns = 40;
  for (int run = 0; run < kRuns; ++run) {
    const int delay = run * 50;
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) _exit(Child(argc, argv, delay));
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::printf("application made %d us after the decoding started: not on the main thread\n",
                  delay);
      ++failures;
    }
  }
  std::filesystem::remove_all(folder);
  std::printf("%d of %d applications on the main thread\n", kRuns - failures, kRuns);
  return failures == 0 ? 0 : 1;
}
