// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/picture_file.h"
#include "files/piece_id.h"
#include "toolkit/image_control.h"

MsgAnswer QuietToolkit::MessageBox(const MessageBoxRequest& request) {
  boxes.push_back(request);
  return request.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

QuietToolkit& FuzzToolkit() {
  static QuietToolkit toolkit;
  SetToolkit(&toolkit);
  SetRandomness(&toolkit);
  return toolkit;
}

namespace {

// The widget objects of the process. They live until the process ends:
// libFuzzer leaves through exit(), when Qt's own globals are already going,
// and destroying the application then would crash inside Qt.
struct FuzzProcess {
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TfPuzzle> window;
  std::unique_ptr<QWidget> controls;
};

FuzzProcess& Process() {
  static FuzzProcess* const process = new FuzzProcess;
  return *process;
}

// Qt's warnings about odd file names and undecodable pictures are expected
// by the thousand here; only its critical and fatal messages are shown.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void EnsureApplication() {
  FuzzProcess& process = Process();
  if (process.app) return;
  qInstallMessageHandler(QuietMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tessarino-fuzz";
  static char* argv[] = {name, nullptr};
  process.app = std::make_unique<QApplication>(argc, argv);
  ApplyPictureAllocationLimit();
  FuzzToolkit();
}

TfPuzzle& FuzzWindow() {
  FuzzProcess& process = Process();
  if (!process.window) {
    // The window reads its puzzles and settings file in the current folder.
    if (!QDir::setCurrent(FuzzWorkDir())) FuzzFailure("cannot enter", FuzzWorkDir());
    EnsureApplication();
    process.window = std::make_unique<TfPuzzle>();
  }
  return *process.window;
}

QWidget& FuzzControlParent() {
  FuzzProcess& process = Process();
  EnsureApplication();
  if (!process.controls) process.controls = std::make_unique<QWidget>();
  return *process.controls;
}

void MakeTinyPuzzle(const QString& folderName) {
  const QString folder = FuzzWorkDir() + u'/' + folderName;
  QDir().mkpath(folder);
  WriteBytes(folder + QStringLiteral("/puzzle.ini"),
             "[Puzzle]\nversion=4.0\nname=Fuzz\nfile_base=pic\nfile_ext=bmp\n"
             "picture_display_width=40\npicture_display_height=20\npiece_rows=8\n"
             "piece_cols=15\npiece_width=80\npiece_height=75\nselcolor=$0000FF\n");
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  image.save(folder + QStringLiteral("/pic.bmp"), "bmp");
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      image.fill(QColor(row * 30, col * 16, 99));
      image.save(folder + QStringLiteral("/pic") + PieceId(row, col) + QStringLiteral(".bmp"),
                 "bmp");
    }
  }
}
