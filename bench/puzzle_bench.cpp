// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typical puzzle.ini against reading its bytes, and setting up
// the 8 x 15 board against decoding its 121 pictures.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>

#include "bench_world.h"
#include "game/display_puzzle.h"
#include "game/phase.h"
#include "game/read_puzzle.h"

namespace {

void BM_ReadPuzzle(benchmark::State& state) {
  const QString folder = bench::PuzzleFolder();
  for (auto _ : state) {
    TPuzzle puzzle;
    QString errorText;
    ReadPuzzle(folder, puzzle, errorText);
    benchmark::DoNotOptimize(puzzle);
  }
}

// The file's bytes and the one existence test ReadPuzzle must make.
void BM_ReadIniBytes(benchmark::State& state) {
  for (auto _ : state) {
    QFile file(bench::PuzzleIniFile());
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(QFileInfo::exists(bench::CompletePictureFile()));
  }
}

// From the call until the last cell is on the screen; the board is
// scrambled before, so the screen has something to change.
void BM_DisplayPuzzle(benchmark::State& state) {
  TfPuzzle& window = bench::Window();
  bench::TimeToScreen(
      state,
      [&] {
        window.SetPhase(Phase::Ready);
        window.btAction->click();
      },
      [&] { DisplayPuzzle(window.Board(), window); }, bench::kRows, bench::kCols,
      [] { return bench::PieceColor(bench::kRows, bench::kCols); });
  // The puzzle is shown at home now; the board's benchmarks, in any order
  // after this one, need a scrambled arrangement (a Restore to a finished one
  // would bring up the completion box).
  window.SetPhase(Phase::Ready);
  window.btAction->click();
  bench::Settle();
}

// The floor of that work: each picture decoded at the size it is drawn, the
// complete picture (1200 x 600) scaled into the 240 x 120 preview.
void BM_Decode121(benchmark::State& state) {
  for (auto _ : state) {
    QImageReader preview(bench::CompletePictureFile(), "jpeg");
    preview.setScaledSize(QSize(240, 120));
    preview.setQuality(100);
    QImage image;
    preview.read(&image);
    benchmark::DoNotOptimize(image);
    for (const QString& file : bench::PieceFiles()) {
      QImageReader reader(file, "jpeg");
      reader.read(&image);
      benchmark::DoNotOptimize(image);
    }
  }
}

}  // namespace

BENCHMARK(BM_ReadIniBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPuzzle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode121)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DisplayPuzzle)->UseManualTime()->Unit(benchmark::kMicrosecond);
