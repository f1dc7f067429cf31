// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program, from process start to its window on the
// screen with every picture of the default puzzle on it (one shaped like the
// shipped 4 x 4 one, and the full 8 x 15 board), against a bare Qt program
// showing an empty main window and that window with the game's text and
// menus; all on the benchmark's own X server, all ended by the quitwhenshown
// plugin, which reads the pixels back from the server and reports the moment
// of the paint that shows them all, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench_world.h"

extern char** environ;

namespace {

struct Launch {
  double seconds = 0;
  long peakKb = 0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("QT_PLUGIN_PATH=", 0) == 0 || text.rfind("QT_QPA_GENERIC_PLUGINS=", 0) == 0 ||
        text.rfind("QUIT_WHEN_SHOWN_PROBES=", 0) == 0) {
      continue;
    }
    env.push_back(text);
  }
  env.emplace_back(std::string("QT_PLUGIN_PATH=") + BENCH_PLUGIN_PATH);
  env.emplace_back("QT_QPA_GENERIC_PLUGINS=quitwhenshown");
  return env;
}

// Runs the program in the working folder until it reports its window shown.
bool LaunchUntilShown(const char* program, const std::string& workDir, const std::string& probes,
                      Launch& launch) {
  static const std::vector<std::string> env = ChildEnvironment();
  const std::string probeEntry = "QUIT_WHEN_SHOWN_PROBES=" + probes;
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(const_cast<char*>(probeEntry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program), nullptr};

  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  // Qt's notes are of no interest here.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const long long started = MonotonicNs();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string output;
  char buffer[256];
  ssize_t got = 0;
  while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(got));
  close(out[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);

  const std::size_t at = output.find("shown ");
  long long shownNs = 0;
  if (at == std::string::npos ||
      std::sscanf(output.c_str() + at, "shown %lld %ld", &shownNs, &launch.peakKb) != 2) {
    return false;
  }
  launch.seconds = static_cast<double>(shownNs - started) / 1e9;
  return true;
}

void Measure(benchmark::State& state, const char* program, const QString& workDir,
             const QString& probes = {}) {
  const std::string folder = workDir.toStdString();
  const std::string probeText = probes.toStdString();
  double peakKbSum = 0;
  for (auto _ : state) {
    Launch launch;
    if (!LaunchUntilShown(program, folder, probeText, launch)) {
      state.SkipWithError(
          "the program did not report its window shown (run it by hand with "
          "QT_QPA_GENERIC_PLUGINS=quitwhenshown to see why)");
      return;
    }
    state.SetIterationTime(launch.seconds);
    peakKbSum += static_cast<double>(launch.peakKb);
  }
  state.counters["peak_rss_kB"] = benchmark::Counter(peakKbSum, benchmark::Counter::kAvgIterations);
}

void BM_StartupBareWindow(benchmark::State& state) {
  Measure(state, BARE_WINDOW_PROGRAM, bench::SmallWorkDir());
}
void BM_StartupTextWindow(benchmark::State& state) {
  Measure(state, TEXT_WINDOW_PROGRAM, bench::SmallWorkDir());
}
void BM_StartupTextFloorWindow(benchmark::State& state) {
  Measure(state, TEXT_FLOOR_WINDOW_PROGRAM, bench::SmallWorkDir());
}
void BM_StartupGame(benchmark::State& state) {
  Measure(state, TESSARINO_PROGRAM, bench::SmallWorkDir(), bench::ScreenProbes(bench::kSmallShape));
}
void BM_StartupGame8x15(benchmark::State& state) {
  Measure(state, TESSARINO_PROGRAM, bench::WorkDir(), bench::ScreenProbes(bench::kBoardShape));
}

}  // namespace

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTextWindow)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupTextFloorWindow)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupGame)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupGame8x15)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);
