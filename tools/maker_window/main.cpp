// tessarino-puzzle-maker: turns a photo into a puzzle from the desktop.

#include <QApplication>
#include <QImageReader>

#include "console_toolkit.h"
#include "maker_services.h"
#include "maker_window.h"
#include "puzzle/read_puzzle.h"
#include "puzzle_maker.h"

namespace {

// Photos are large; the game's own limit is for its small pieces.
constexpr int kSourceAllocationLimitMb = 1024;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessarino-puzzle-maker"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tessarino Puzzle Maker"));
  QApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
  QApplication::setDesktopFileName(QStringLiteral("tessarino-puzzle-maker"));
  QImageReader::setAllocationLimit(kSourceAllocationLimitMb);
  // The game's reader checks each new puzzle on the maker's own thread; what
  // it finds comes back as the maker's error, so its own reports only go to
  // the log.
  ConsoleToolkit toolkit;
  SetToolkit(&toolkit);

  QtMakerServices services;
  MakerWindow window(services, DefaultOutputDir());
  window.resize(1100, 640);
  window.show();
  if (argc > 1) window.OpenPicture(QString::fromLocal8Bit(argv[1]));
  const int code = QApplication::exec();
  SetToolkit(nullptr);
  return code;
}
