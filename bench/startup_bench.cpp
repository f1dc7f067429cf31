// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program, from process start to its window on the
// screen with every picture of the default puzzle on it (the shipped 4 x 4
// shape, and the full 8 x 15 board), against a bare Qt program showing an
// empty main window; all on the benchmark's own X server, all ended by the
// quitwhenshown plugin, which reads the pixels back from the server and
// reports the moment of the paint that shows them all, and the peak resident
// memory.
//
// Every row runs three ways, the empty window the same way as the game:
//  - on every core the benchmark may use;
//  - on two of them ("TwoCores"), as on a small laptop: the program, the X
//    server and the session bus all pinned to the same two cores;
//  - on those two cores with the program's own files evicted from the page
//    cache before each start ("TwoCoresCold"): its executable, and for the
//    game its puzzle folder and translations; the system's libraries stay
//    cached for both, as on a desktop that has run other Qt programs.
// And the 4 x 4 start once more with each start-up warm-up switched off
// (TESSARINO_WARM_UPS_OFF), and with all of them off, each of the three
// ways: each part's gain.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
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

bool Inherited(const std::string& entry) {
  for (const char* name : {"QT_PLUGIN_PATH=", "QT_QPA_GENERIC_PLUGINS=", "QUIT_WHEN_SHOWN_PROBES=",
                           "TESSARINO_WARM_UPS_OFF="}) {
    if (entry.rfind(name, 0) == 0) return false;
  }
  return true;
}

std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (Inherited(*entry)) env.emplace_back(*entry);
  }
  env.emplace_back(std::string("QT_PLUGIN_PATH=") + BENCH_PLUGIN_PATH);
  env.emplace_back("QT_QPA_GENERIC_PLUGINS=quitwhenshown");
  return env;
}

// The cores the benchmark may use, and the first two of them.
const cpu_set_t& AllCores() {
  static const cpu_set_t all = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return set;
  }();
  return all;
}

const cpu_set_t& TwoCores() {
  static const cpu_set_t two = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
      if (CPU_ISSET(cpu, &AllCores())) {
        CPU_SET(cpu, &set);
        ++taken;
      }
    }
    return set;
  }();
  return two;
}

// Every thread of the process onto those cores.
void PinProcess(pid_t pid, const cpu_set_t& cores) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const int tid = std::atoi(entry->d_name);
    if (tid > 0) sched_setaffinity(tid, sizeof cores, &cores);
  }
  closedir(dir);
}

// Drops the file's pages from the page cache (a folder: every file in it).
void Evict(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        Evict(path + "/" + entry->d_name);
    }
    closedir(dir);
    return;
  }
  if (!S_ISREG(info.st_mode)) return;
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  fdatasync(fd);  // written pages are dropped only once they are on disk
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// How many of the file's pages are in the page cache, of how many.
std::pair<long, long> CachedPages(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return {-1, 0};
  struct stat info {};
  fstat(fd, &info);
  const long page = sysconf(_SC_PAGESIZE);
  const long pages = (info.st_size + page - 1) / page;
  void* map = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
  close(fd);
  if (map == MAP_FAILED) return {-1, pages};
  std::vector<unsigned char> marks(static_cast<std::size_t>(pages));
  long cached = 0;
  if (mincore(map, static_cast<std::size_t>(info.st_size), marks.data()) == 0) {
    for (const unsigned char mark : marks) cached += mark & 1;
  }
  munmap(map, static_cast<std::size_t>(info.st_size));
  return {cached, pages};
}

struct Row {
  const char* program;
  bool game;
  bool small;  // the 4 x 4 puzzle, else 8 x 15
  bool twoCores;
  bool cold;
  std::string off;  // TESSARINO_WARM_UPS_OFF
};

// Runs the program in the working folder until it reports its window shown.
bool LaunchUntilShown(const Row& row, const std::string& workDir, const std::string& probes,
                      Launch& launch) {
  static const std::vector<std::string> env = ChildEnvironment();
  const std::string probeEntry = "QUIT_WHEN_SHOWN_PROBES=" + probes;
  const std::string offEntry = "TESSARINO_WARM_UPS_OFF=" + row.off;
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(const_cast<char*>(probeEntry.c_str()));
  if (!row.off.empty()) envp.push_back(const_cast<char*>(offEntry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(row.program), nullptr};

  // The servers on the same cores as the program; the program inherits this
  // thread's cores.
  const cpu_set_t& cores = row.twoCores ? TwoCores() : AllCores();
  for (const pid_t server : bench::ServerPids()) PinProcess(server, cores);
  if (row.cold) {
    Evict(row.program);
    if (row.game) {
      Evict(workDir);
      Evict(BENCH_TRANSLATIONS_FOLDER);
    }
  }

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
  sched_setaffinity(0, sizeof cores, &cores);
  const long long started = MonotonicNs();
  const int spawned = posix_spawn(&pid, row.program, &actions, nullptr, argv, envp.data());
  sched_setaffinity(0, sizeof AllCores(), &AllCores());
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

void Measure(benchmark::State& state, const Row& row) {
  const bench::PuzzleShape& shape = row.small ? bench::kSmallShape : bench::kBoardShape;
  const std::string folder = (row.small ? bench::SmallWorkDir() : bench::WorkDir()).toStdString();
  const std::string probes = row.game ? bench::ScreenProbes(shape).toStdString() : std::string();
  double peakKbSum = 0;
  double cachedShare = 0;
  for (auto _ : state) {
    Launch launch;
    if (!LaunchUntilShown(row, folder, probes, launch)) {
      state.SkipWithError(
          "the program did not report its window shown (run it by hand with "
          "QT_QPA_GENERIC_PLUGINS=quitwhenshown to see why)");
      return;
    }
    state.SetIterationTime(launch.seconds);
    peakKbSum += static_cast<double>(launch.peakKb);
    if (row.cold) {
      // What the eviction left of the program in the cache, after its start
      // read it back: evicting it again must bring this to nothing.
      Evict(row.program);
      const auto [cached, pages] = CachedPages(row.program);
      cachedShare += pages > 0 ? static_cast<double>(cached) / static_cast<double>(pages) : 0;
    }
  }
  state.counters["peak_rss_kB"] = benchmark::Counter(peakKbSum, benchmark::Counter::kAvgIterations);
  if (row.cold) {
    state.counters["still_cached"] =
        benchmark::Counter(cachedShare, benchmark::Counter::kAvgIterations);
  }
}

void Register(const std::string& name, const Row& row) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [row](benchmark::State& state) { Measure(state, row); })
      ->UseManualTime()
      ->Iterations(4)
      ->Unit(benchmark::kMillisecond);
}

// The start-up warm-ups, by their switches' names (src/game/start_up.h).
const char* const kWarmUps[] = {"font-configuration", "early-pictures", "paint-buffer", "all"};

const bool kRegistered = [] {
  struct Program {
    const char* name;
    const char* path;
    bool game;
    bool small;
  };
  const Program programs[] = {{"BM_StartupBareWindow", BARE_WINDOW_PROGRAM, false, true},
                              {"BM_StartupGame", TESSARINO_PROGRAM, true, true},
                              {"BM_StartupGame8x15", TESSARINO_PROGRAM, true, false}};
  for (const Program& p : programs) {
    Register(p.name, {p.path, p.game, p.small, false, false, {}});
    Register(std::string(p.name) + "_TwoCores", {p.path, p.game, p.small, true, false, {}});
    Register(std::string(p.name) + "_TwoCoresCold", {p.path, p.game, p.small, true, true, {}});
  }
  for (const std::string part : kWarmUps) {
    Register("BM_StartupGame_Off_" + part, {TESSARINO_PROGRAM, true, true, false, false, part});
    Register("BM_StartupGame_Off_" + part + "_TwoCores",
             {TESSARINO_PROGRAM, true, true, true, false, part});
    Register("BM_StartupGame_Off_" + part + "_TwoCoresCold",
             {TESSARINO_PROGRAM, true, true, true, true, part});
  }
  Register("BM_StartupTextWindow", {TEXT_WINDOW_PROGRAM, false, true, false, false, {}});
  Register("BM_StartupTextWindow_TwoCores", {TEXT_WINDOW_PROGRAM, false, true, true, false, {}});
  Register("BM_StartupBusyWindow", {BUSY_WINDOW_PROGRAM, false, true, false, false, {}});
  Register("BM_StartupBusyWindow_TwoCores", {BUSY_WINDOW_PROGRAM, false, true, true, false, {}});
  return true;
}();

}  // namespace
