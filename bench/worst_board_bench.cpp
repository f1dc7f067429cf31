// SPDX-License-Identifier: GPL-3.0-or-later
// The most a board can make the window wait: 8 x 15 pieces of 4000 x 4000
// PNG, each within the limit of one picture. The board's decoding budget
// refuses the picture that would cross it; the time is from the start of
// DisplayPuzzle to that error, and, for a board just within the budget (two
// such pieces, the others ordinary), to its first cell on the screen.
// scripts/bench runs these on two cores.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "base/errors.h"
#include "bench_world.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/display_puzzle.h"
#include "game/read_puzzle.h"
#include "toolkit/image_control.h"

namespace {

// A picture that compresses like a photo: smooth areas, edges and grain.
QImage PhotoLike(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor(200, 90, 40));
  gradient.setColorAt(1, QColor(40, 80, 190));
  painter.fillRect(image.rect(), gradient);
  QRandomGenerator random(11);
  for (int i = 0; i < 3000; ++i) {
    painter.setPen(QPen(QColor::fromRgb(random.generate()), 1 + random.bounded(6)));
    painter.drawLine(random.bounded(width), random.bounded(height), random.bounded(width),
                     random.bounded(height));
  }
  painter.end();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; x += 2) line[x] ^= random.bounded(8) * 0x010101u;
  }
  return image;
}

struct WorstWorld {
  QTemporaryDir dir;
  QString everyPieceBig;  // puzzle folders
  QString withinBudget;
};

// Writes a puzzle folder of 8 x 15 pieces of 80 x 75; the first `big`
// pieces in row order are hard links to one 4000 x 4000 PNG.
QString MakeFolder(const QString& root, const QString& name, const QString& bigFile, int big) {
  const QString folder = root + u'/' + name;
  QDir().mkpath(folder);
  QFile ini(folder + QStringLiteral("/puzzle.ini"));
  ini.open(QIODevice::WriteOnly);
  ini.write(
      "[Puzzle]\r\nversion=4.0\r\nname=Worst\r\nfile_base=w\r\nfile_ext=png\r\n"
      "picture_display_width=240\r\npicture_display_height=120\r\npiece_rows=8\r\n"
      "piece_cols=15\r\npiece_width=80\r\npiece_height=75\r\nselcolor=$0000FF\r\n");
  ini.close();
  PhotoLike(1200, 600).save(folder + QStringLiteral("/w.png"));
  const QString small = folder + QStringLiteral("/small.png");
  PhotoLike(78, 73).save(small);
  int index = 0;
  for (int row = 1; row <= bench::kRows; ++row) {
    for (int col = 1; col <= bench::kCols; ++col, ++index) {
      const QString piece =
          folder + QStringLiteral("/w") + PieceId(row, col) + QStringLiteral(".png");
      const QString from = index < big ? bigFile : small;
      if (link(QFile::encodeName(from).constData(), QFile::encodeName(piece).constData()) != 0) {
        std::fprintf(stderr, "cannot link %s\n", qPrintable(piece));
        std::exit(1);
      }
    }
  }
  return folder;
}

WorstWorld& World() {
  static WorstWorld* world = [] {
    auto* w = new WorstWorld;
    const QString big = w->dir.path() + QStringLiteral("/big.png");
    PhotoLike(4000, 4000).save(big);
    w->everyPieceBig = MakeFolder(w->dir.path(), QStringLiteral("all"), big, 120);
    w->withinBudget = MakeFolder(w->dir.path(), QStringLiteral("two"), big, 2);
    return w;
  }();
  return *world;
}

// Reads the puzzle and shows it as New does; the error it ends with, if any.
QString Show(const QString& folder) {
  TfPuzzle& window = bench::Window();
  TPuzzle puzzle;
  QString errorText;
  ReadPuzzle(folder, puzzle, errorText);
  try {
    window.Board().Puzzle = puzzle;
    DisplayPuzzle(window.Board(), window);
  } catch (const PictureError& error) {
    return error.Message();
  }
  return {};
}

void BM_WorstBoardRefused(benchmark::State& state) {
  const QString folder = World().everyPieceBig;
  bench::TimeSteps(
      state, [] {},
      [&] {
        if (Show(folder).isEmpty()) {
          std::fprintf(stderr, "the board beyond the budget was not refused\n");
          std::exit(1);
        }
      });
}

void BM_HeaviestBoardShown(benchmark::State& state) {
  const QString folder = World().withinBudget;
  TfPuzzle& window = bench::Window();
  bench::TimeToScreen(
      state, [&] { Show(bench::PuzzleFolder()); },
      [&] {
        const QString error = Show(folder);
        if (!error.isEmpty()) {
          std::fprintf(stderr, "the board within the budget was refused: %s\n", qPrintable(error));
          std::exit(1);
        }
      },
      1, 1, [&] { return TfPuzzleProbe::PieceImages(window)(1, 1)->Picture().pixelColor(38, 36); });
  Show(bench::PuzzleFolder());
}

}  // namespace

BENCHMARK(BM_WorstBoardRefused)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeaviestBoardShown)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
