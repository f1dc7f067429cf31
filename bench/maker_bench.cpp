// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker on a large phone photo (8000 x 6000 JPEG, cut into 8 x 15)
// against a program that only decodes that photo at the size the pieces
// need: both as whole processes, timed from spawn to exit, with their peak
// resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_world.h"

extern char** environ;

namespace {

constexpr int kPhotoWidth = 8000;
constexpr int kPhotoHeight = 6000;
// The board for a 4:3 photo is 800 x 600 (cut at 8 x 15 to 795 x 600), so
// the pieces need the photo at 800 x 600.
constexpr int kNeededWidth = 800;
constexpr int kNeededHeight = 600;

// A photo-like picture: broad gradients with fine grain, which JPEG packs
// about as tightly as a camera's (some 11 MB here).
QString Photo() {
  static const QString path = [] {
    const QString file = bench::WorkDir() + QStringLiteral("/photo-8000x6000.jpg");
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kPhotoWidth; ++x) {
        unsigned grain =
            (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
        grain ^= grain >> 13;
        grain = (grain * 0x5bd1e995u) >> 28;
        const int n = static_cast<int>(grain);
        line[x] = qRgb(static_cast<int>(127 + 100 * std::sin(x / 300.0)) + n,
                       static_cast<int>(127 + 100 * std::sin(y / 200.0 + x / 900.0)) + n,
                       (x ^ y) / 64 % 128 + n);
      }
    }
    image.save(file, "jpeg", 90);
    return file;
  }();
  return path;
}

struct Run {
  double seconds = 0;
  long peakKb = 0;
  bool ok = false;
};

// Runs the program through peak_rss, timed from spawn to exit.
Run RunToExit(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(PEAK_RSS_PROGRAM)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int out[2];
  Run run;
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  const auto started = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string output;
  char buffer[128];
  ssize_t got = 0;
  while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0) {
    output.append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(output.c_str(), "peak_kB %ld", &run.peakKb) == 1;
  return run;
}

template <typename Prepare>
void Measure(benchmark::State& state, const std::vector<std::string>& args, Prepare prepare) {
  double peakKbSum = 0;
  for (auto _ : state) {
    prepare();
    const Run run = RunToExit(args);
    if (!run.ok) {
      state.SkipWithError("the program failed; run it by hand to see why");
      return;
    }
    state.SetIterationTime(run.seconds);
    peakKbSum += static_cast<double>(run.peakKb);
  }
  state.counters["peak_rss_kB"] = benchmark::Counter(peakKbSum, benchmark::Counter::kAvgIterations);
}

void BM_MakerPhoto8x15(benchmark::State& state) {
  const QString output = bench::WorkDir() + QStringLiteral("/made");
  Measure(state,
          {MKPUZZLE_PROGRAM, "--quiet", "--rows", "8", "--cols", "15", "--name", "Photo",
           "--output", output.toStdString(), Photo().toStdString()},
          [&output] { QDir(output).removeRecursively(); });
}

void BM_DecodePhotoReduced(benchmark::State& state) {
  Measure(state,
          {DECODE_REDUCED_PROGRAM, Photo().toStdString(), std::to_string(kNeededWidth),
           std::to_string(kNeededHeight)},
          [] {});
}

}  // namespace

BENCHMARK(BM_MakerPhoto8x15)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePhotoReduced)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
