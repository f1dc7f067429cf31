// SPDX-License-Identifier: GPL-3.0-or-later
// From a click on a piece to the first audible sample of its sound at the
// sound server: the game's own window and sound player, playing to a
// PulseAudio of the benchmark's own whose output is a pipe timed by the
// system clock, as a sound card would be. A pick (played at once) and a swap
// (played once the click has been handled) are timed; the goal is 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "bench_world.h"
#include "support/private_sound_server.h"
#include "toolkit/image_control.h"
#include "toolkit/sound_player.h"

namespace {

using namespace std::chrono_literals;
using Clock = PrivateSoundServer::Clock;

constexpr double kAudible = 0.01;  // RMS of full scale
constexpr double kSilent = 0.001;

// One sound server and one player for the whole run: Qt Multimedia keeps its
// first connection to a sound server for the life of the process. Both are
// ended at the exit, before the objects Qt Multimedia made as they were
// first needed (ended in the reverse order of their making): so the ending
// is arranged only once a sound has been heard, when they have all been
// made.
struct SoundWorld {
  PrivateSoundServer server;
  std::unique_ptr<ModuleSoundPlayer> player;
  QString whyNot;
  bool endArranged = false;
};

SoundWorld* gSounds = nullptr;

SoundWorld& Sounds() {
  if (gSounds != nullptr) return *gSounds;
  gSounds = new SoundWorld;
  if (!gSounds->server.Start(gSounds->whyNot)) return *gSounds;
  qputenv("PULSE_SERVER", gSounds->server.Address().toLocal8Bit());
  gSounds->player = std::make_unique<ModuleSoundPlayer>(QStringLiteral(TESSARINO_SOUND_MODULE),
                                                        QStringLiteral(TESSARINO_SOUNDS_DIR));
  SetSoundPlayer(gSounds->player.get());
  gSounds->player->Prepare();
  while (!gSounds->player->Prepared()) QThread::msleep(1);
  if (!gSounds->player->CanPlay()) gSounds->whyNot = QStringLiteral("the player found no output");
  return *gSounds;
}

// Turns the event loop until the server has been silent for a while.
void WaitForQuiet(const PrivateSoundServer& server) {
  for (;;) {
    QCoreApplication::processEvents();
    const auto now = Clock::now();
    if (server.LoudestBetween(now - 300ms, now) < kSilent) return;
  }
}

// Turns the event loop until the server plays something loud after `from`.
std::optional<Clock::time_point> HeardAfter(const PrivateSoundServer& server,
                                            Clock::time_point from) {
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline) {
    QCoreApplication::processEvents();
    if (const auto window = server.WaitForLoudness(from, kAudible, 0ms)) return window->at;
  }
  return std::nullopt;
}

// Times each click of `clicks` (cells, in turn) to its sound at the server.
void TimeClicksToSound(benchmark::State& state, const std::vector<std::pair<int, int>>& clicks) {
  SoundWorld& sounds = Sounds();
  if (!sounds.whyNot.isEmpty()) {
    state.SkipWithError(qPrintable(sounds.whyNot));
    return;
  }
  TfPuzzle& window = bench::Window();
  // A fresh scramble: a board another benchmark left at home would be
  // finished by the second swap of the same two pieces.
  window.SetPhase(Phase::Ready);
  window.btActionClick(nullptr);
  std::size_t next = 0;
  double slowest = 0;
  for (auto _ : state) {
    WaitForQuiet(sounds.server);
    const auto [row, col] = clicks[next++ % clicks.size()];
    const auto start = Clock::now();
    QTest::mouseClick(window.PieceControl(row, col), Qt::LeftButton);
    const auto heard = HeardAfter(sounds.server, start);
    if (!heard) {
      state.SkipWithError(("a click made no sound: click " + std::to_string(next) +
                           " of the run, on " + std::to_string(row) + "," + std::to_string(col))
                              .c_str());
      return;
    }
    if (!sounds.endArranged) {
      sounds.endArranged = true;
      std::atexit([] {
        SetSoundPlayer(nullptr);
        delete gSounds;
      });
    }
    const double seconds = std::chrono::duration<double>(*heard - start).count();
    slowest = std::max(slowest, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["slowest_ms"] = slowest * 1000;
}

// Pick up and put down the same piece, in turn: both play at once.
void BM_SoundOfAPick(benchmark::State& state) { TimeClicksToSound(state, {{1, 1}}); }
// Pick up one piece, then exchange it with another: the second click's sound.
void BM_SoundOfASwap(benchmark::State& state) { TimeClicksToSound(state, {{1, 1}, {1, 2}}); }

}  // namespace

// Enough clicks that each sound plays some dozens of times: a sound that
// falls silent after many plays stops the row with an error.
BENCHMARK(BM_SoundOfAPick)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundOfASwap)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
