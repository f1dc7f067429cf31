// SPDX-License-Identifier: GPL-3.0-or-later
// The action button on the full 8 x 15 board, against the bare work it
// cannot avoid: Start's scramble against the same 1200 exchanges made on
// plain pictures and ids, Show and Restore against decoding their 120 files
// the way the game decodes them (its own decoder, at the size drawn, on as
// many threads) plus one repaint of the board with pictures ready, the
// toolkit's part. The pushes are timed from the click until the X server
// shows the new picture of the last cell, the one loaded last.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "base/picture_batch.h"
#include "base/picture_file.h"
#include "bench_world.h"
#include "game/game.h"
#include "game/phase.h"
#include "toolkit/image_control.h"
#include "toolkit/randomness.h"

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

// The floor of the scramble: the exchanges it makes, on plain data. The same
// 1200 times four draws from the game's generator, and for each exchange the
// copy of the first picture that imTemp keeps, the swap of the two pictures
// and the swap of the two ids; no control is told to repaint.
void BM_ScrambleFloor(benchmark::State& state) {
  std::vector<QImage> cells;
  std::vector<QString> ids;
  const auto& images = TfPuzzleProbe::PieceImages(bench::Window());
  const auto& pieceIds = TfPuzzleProbe::PieceIds(bench::Window());
  for (int row = 1; row <= bench::kRows; ++row) {
    for (int col = 1; col <= bench::kCols; ++col) {
      cells.push_back(images(row, col)->Picture());
      ids.push_back(pieceIds(row, col));
    }
  }
  const auto rows = static_cast<std::uint32_t>(bench::kRows);
  const auto cols = static_cast<std::uint32_t>(bench::kCols);
  QImage temp;
  Randomness& randomness = TheRandomness();
  for (auto _ : state) {
    for (std::uint32_t i = 0; i < rows * 10u * cols; ++i) {
      const std::uint32_t row1 = randomness.Random(rows);
      const std::uint32_t col1 = randomness.Random(cols);
      const std::uint32_t row2 = randomness.Random(rows);
      const std::uint32_t col2 = randomness.Random(cols);
      const std::size_t a = row1 * cols + col1;
      const std::size_t b = row2 * cols + col2;
      temp = cells[a];
      cells[a].swap(cells[b]);
      ids[a].swap(ids[b]);
    }
    benchmark::DoNotOptimize(cells.data());
    benchmark::DoNotOptimize(ids.data());
    benchmark::ClobberMemory();
  }
}

// What each cell asks its picture decoder for, row by row: the file of the
// piece that belongs there, at the size the cell draws it.
std::vector<PictureRequest> HomeRequests() {
  const auto& images = TfPuzzleProbe::PieceImages(bench::Window());
  std::vector<PictureRequest> requests;
  int index = 0;
  for (int row = 1; row <= bench::kRows; ++row) {
    for (int col = 1; col <= bench::kCols; ++col) {
      const ImageControl& cell = *images(row, col);
      requests.push_back(cell.RequestFor(bench::PieceFiles()[index++], cell.size()));
    }
  }
  return requests;
}

// Decodes the requests with the game's own decoder on as many threads as the
// game's board uses (one a core, two to four), kept ready as the game keeps
// its workers.
void DecodeOnWorkers(const std::vector<PictureRequest>& requests, std::vector<QImage>& out) {
  static QThreadPool pool;
  static const int workers = [] {
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 4));
    pool.setExpiryTimeout(-1);
    return pool.maxThreadCount();
  }();
  out.assign(requests.size(), QImage());
  std::atomic<std::size_t> next{0};
  for (int n = 0; n < workers; ++n) {
    pool.start([&] {
      for (std::size_t i = next++; i < requests.size(); i = next++) {
        out[i] = LoadPicture(requests[i].path, requests[i].fitInto, requests[i].mode);
      }
    });
  }
  pool.waitForDone();
}

void BM_Decode120OnWorkers(benchmark::State& state) {
  const std::vector<PictureRequest> requests = HomeRequests();
  std::vector<QImage> pictures;
  for (auto _ : state) {
    DecodeOnWorkers(requests, pictures);
    benchmark::DoNotOptimize(pictures.data());
  }
}

// The same and the preview's picture: DisplayPuzzle's 121.
void BM_Decode121OnWorkers(benchmark::State& state) {
  std::vector<PictureRequest> requests = HomeRequests();
  const ImageControl& preview = *bench::Window().imP0000;
  requests.push_back(preview.RequestFor(bench::CompletePictureFile(), preview.size()));
  std::vector<QImage> pictures;
  for (auto _ : state) {
    DecodeOnWorkers(requests, pictures);
    benchmark::DoNotOptimize(pictures.data());
  }
}

// The toolkit's part of a push: every cell given a picture already decoded,
// from the call until the X server shows the last cell's. The board shows
// the home pictures and the same ones shifted by one cell in turn.
void BM_BoardRepaint(benchmark::State& state) {
  std::vector<QImage> home;
  DecodeOnWorkers(HomeRequests(), home);
  const auto& images = TfPuzzleProbe::PieceImages(bench::Window());
  const std::size_t count = home.size();
  std::size_t shift = 0;
  bench::TimeToScreen(
      state, [&] { shift = shift == 0 ? 1 : 0; },
      [&] {
        std::size_t i = 0;
        for (int row = 1; row <= bench::kRows; ++row) {
          for (int col = 1; col <= bench::kCols; ++col, ++i) {
            images(row, col)->SetPicture(home[(i + shift) % count]);
          }
        }
      },
      bench::kRows, bench::kCols,
      [&] {
        const std::size_t last = (count - 1 + shift) % count;
        return bench::PieceColor(static_cast<int>(last / bench::kCols) + 1,
                                 static_cast<int>(last % bench::kCols) + 1);
      });
  // Back to the pictures the pieces' ids say.
  std::size_t i = 0;
  const auto& ids = TfPuzzleProbe::PieceIds(bench::Window());
  for (int row = 1; row <= bench::kRows; ++row) {
    for (int col = 1; col <= bench::kCols; ++col, ++i) {
      const QString& id = ids(row, col);
      images(row, col)->SetPicture(home[static_cast<std::size_t>(
          (id.left(2).toInt() - 1) * bench::kCols + id.mid(2).toInt() - 1)]);
    }
  }
  bench::Settle();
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

BENCHMARK(BM_ScrambleFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShufflePieces)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartRoutine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode120Game)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode120OnWorkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode121OnWorkers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestorePush)->UseManualTime()->Unit(benchmark::kMicrosecond);
