// SPDX-License-Identifier: GPL-3.0-or-later
// The action button on the full 8 x 15 board, against the bare work it
// cannot avoid: Start's scramble against the picture assignments of its
// 1200 exchanges, Show and Restore against decoding their 120 files. The
// pushes are timed from the click until the X server shows the new picture
// of the last cell, the one loaded last.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <random>
#include <vector>

#include "base/picture_file.h"
#include "bench_world.h"
#include "game/game.h"
#include "game/phase.h"
#include "toolkit/image_control.h"

namespace {

QColor ColorOfPiece(const QString& id) {
  return bench::PieceColor(id.left(2).toInt(), id.mid(2).toInt());
}

QColor LastCellAfterTheStep() {
  return ColorOfPiece(TfPuzzleProbe::PieceIds(bench::Window())(bench::kRows, bench::kCols));
}

// One push in the phase given, timed to the screen; before it, a push in the
// phase that shows other pictures, so the timed one has something to change.
void PushInPhase(benchmark::State& state, Phase before, Phase timed, bool showsHome) {
  TfPuzzle& window = bench::Window();
  bench::TimeToScreen(
      state,
      [&] {
        window.SetPhase(before);
        window.btAction->click();
        bench::Settle();
        window.SetPhase(timed);
      },
      [&] { window.btAction->click(); }, bench::kRows, bench::kCols,
      [&] {
        return showsHome ? bench::PieceColor(bench::kRows, bench::kCols) : LastCellAfterTheStep();
      });
}

// The routine of the push alone: the scramble, the help text and the caption.
void BM_StartRoutine(benchmark::State& state) {
  TfPuzzle& window = bench::Window();
  bench::TimeSteps(
      state, [&] { window.SetPhase(Phase::Ready); }, [&] { window.btAction->click(); });
}

// The whole push, to the scrambled board on the screen.
void BM_StartPush(benchmark::State& state) {
  PushInPhase(state, Phase::Viewing, Phase::Ready, false);
}

// The scramble alone: 1200 exchanges between the real cells through imTemp.
void BM_ShufflePieces(benchmark::State& state) {
  TfPuzzle& window = bench::Window();
  bench::TimeSteps(
      state, [] {}, [&] { ShufflePieces(window.Board(), window); });
}

// Show puts every piece home; Restore brings back the arrangement in
// PieceIds, so each is timed after the other.
void BM_ShowPush(benchmark::State& state) {
  PushInPhase(state, Phase::Viewing, Phase::Playing, true);
}
void BM_RestorePush(benchmark::State& state) {
  PushInPhase(state, Phase::Playing, Phase::Viewing, false);
}

// 1200 exchanges of three assignments each between the cells' pictures.
void BM_ImageAssignments3600(benchmark::State& state) {
  std::vector<QImage> cells;
  const auto& images = TfPuzzleProbe::PieceImages(bench::Window());
  for (int row = 1; row <= bench::kRows; ++row) {
    for (int col = 1; col <= bench::kCols; ++col) cells.push_back(images(row, col)->Picture());
  }
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> cell(0, cells.size() - 1);
  std::vector<std::pair<std::size_t, std::size_t>> exchanges(1200);
  for (auto& exchange : exchanges) exchange = {cell(random), cell(random)};
  QImage temp;
  for (auto _ : state) {
    for (const auto& [a, b] : exchanges) {
      temp = cells[a];
      cells[a] = cells[b];
      cells[b] = temp;
    }
    benchmark::DoNotOptimize(cells.data());
    benchmark::ClobberMemory();
  }
}

void BM_Decode120(benchmark::State& state) {
  for (auto _ : state) {
    for (const QString& file : bench::PieceFiles()) {
      QImageReader reader(file, "jpeg");
      QImage image;
      reader.read(&image);
      benchmark::DoNotOptimize(image);
    }
  }
}

// The same files through the game's own decoder, one after another.
void BM_Decode120Game(benchmark::State& state) {
  for (auto _ : state) {
    for (const QString& file : bench::PieceFiles()) {
      benchmark::DoNotOptimize(LoadPicture(file));
    }
  }
}

}  // namespace

BENCHMARK(BM_ImageAssignments3600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShufflePieces)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartRoutine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode120Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestorePush)->UseManualTime()->Unit(benchmark::kMicrosecond);
