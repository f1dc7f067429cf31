// Reading a typical puzzle.ini against reading its bytes, and setting up
// the 8 x 15 board against decoding its 121 pictures.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "bench_world.h"
#include "game/display_puzzle.h"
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

void BM_DisplayPuzzle(benchmark::State& state) {
  TfPuzzle& window = bench::Window();
  bench::TimeSteps(
      state, [] {},
      [&] {
        DisplayPuzzle(TfPuzzleProbe::Puzzle(window), TfPuzzleProbe::PieceImages(window),
                      TfPuzzleProbe::PieceIds(window));
      });
}

void BM_Decode121(benchmark::State& state) {
  QStringList files = bench::PieceFiles();
  files.prepend(bench::CompletePictureFile());
  for (auto _ : state) {
    for (const QString& file : files) {
      QImageReader reader(file, "jpeg");
      QImage image;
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
