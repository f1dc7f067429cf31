#include "bench_world.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/picture_file.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/read_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/randomness.h"

namespace bench {
namespace {

// The real toolkit, but a benchmark that meets a box or an error is void.
class BenchToolkit : public QtToolkit {
 public:
  MsgAnswer MessageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "benchmark stopped by a box: %s\n", qPrintable(request.text));
    std::exit(1);
  }
  void ReportError(const QString& message) override {
    std::fprintf(stderr, "benchmark stopped by an error: %s\n", qPrintable(message));
    std::exit(1);
  }
};

struct World {
  std::unique_ptr<QApplication> app;
  QTemporaryDir work;
  QTemporaryDir smallWork;
  BenchToolkit toolkit;
  Pcg32Randomness randomness;
  std::unique_ptr<TfPuzzle> window;
  QStringList pieceFiles;
};

World* gWorld = nullptr;

// A picture with some texture, so decoding costs what a photo's piece costs.
QImage Patterned(int width, int height, const QColor& base) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, base);
  gradient.setColorAt(1, base.darker(180));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(QPen(base.lighter(160), 3));
  for (int x = -height; x < width; x += 12) painter.drawLine(x, 0, x + height, height);
  painter.setPen(Qt::black);
  painter.drawEllipse(QPoint(width / 2, height / 2), width / 4, height / 4);
  return image;
}

void Save(const QImage& image, const QString& path) {
  if (!image.save(path, "jpeg", 90)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

struct PuzzleShape {
  int rows;
  int cols;
  int pieceWidth;
  int pieceHeight;
  int previewWidth;
  int previewHeight;
};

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
  Save(
      Patterned(shape.cols * shape.pieceWidth, shape.rows * shape.pieceHeight, QColor(30, 120, 60)),
      folder + QStringLiteral("/xmas.jpg"));
  QStringList pieces;
  for (int row = 1; row <= shape.rows; ++row) {
    for (int col = 1; col <= shape.cols; ++col) {
      const QString path =
          folder + QStringLiteral("/xmas") + PieceId(row, col) + QStringLiteral(".jpg");
      Save(Patterned(shape.pieceWidth - 2, shape.pieceHeight - 2,
                     QColor::fromHsv((row * kCols + col) * 3 % 360, 180, 220)),
           path);
      pieces << path;
    }
  }
  return pieces;
}

}  // namespace

void CreateWorld(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  gWorld = new World;  // lives until the process ends, but not its folder
  std::atexit([] {
    gWorld->work.remove();
    gWorld->smallWork.remove();
  });
  gWorld->app = std::make_unique<QApplication>(argc, argv);
  ApplyPictureAllocationLimit();
  if (!gWorld->work.isValid() || !gWorld->smallWork.isValid() ||
      !QDir::setCurrent(gWorld->work.path())) {
    std::exit(1);
  }
  gWorld->pieceFiles = MakeDefaultPuzzle(WorkDir(), {kRows, kCols, 80, 75, 240, 120});
  // The shape of the shipped default puzzle: 16 pieces on a 600 x 600 board.
  MakeDefaultPuzzle(SmallWorkDir(), {4, 4, 150, 150, 240, 240});
  SetToolkit(&gWorld->toolkit);
  SetRandomness(&gWorld->randomness);
  gWorld->window = std::make_unique<TfPuzzle>();
  gWorld->window->show();
  Settle();
}

TfPuzzle& Window() { return *gWorld->window; }
QString WorkDir() { return gWorld->work.path(); }
QString SmallWorkDir() { return gWorld->smallWork.path(); }
QString PuzzleFolder() {
  return WorkDir() + QStringLiteral("/puzzles/") + QString::fromLatin1(kDefaultPuzzleFolder);
}
QString PuzzleIniFile() { return PuzzleFolder() + QStringLiteral("/puzzle.ini"); }
QString CompletePictureFile() { return PuzzleFolder() + QStringLiteral("/xmas.jpg"); }
const QStringList& PieceFiles() { return gWorld->pieceFiles; }

void Settle() {
  QApplication::sendPostedEvents();
  QApplication::processEvents();
}

}  // namespace bench
