// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks, then prints each one's ratio to the baseline measured
// in the same run, with the goal it is held to.
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench_world.h"

namespace {

// Gathers the times and counters of benchmark runs while Google Benchmark prints its usual report,
// then judges them against tables of ratios, bounds and records. main builds the shared world,
// runs the benchmarks through KeepingReporter and hands its map, keyed by function name, to
// PrintRatios. The tables meet that map by name alone, so a row whose benchmark did not run, for
// instance because of a filter, is skipped and does not count as a missed goal. A missed goal
// changes the closing text but not the exit code.
struct Measured {
  std::vector<double> seconds;          // per iteration, one entry per repetition
  std::optional<double> medianSeconds;  // when Google Benchmark reports only aggregates
  std::map<std::string, double> counters;
};

// The console report, keeping every run's time per iteration on the side.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A failed run or one without iterations has no time per iteration, and the division below
      // needs a count above zero.
      if (run.error_occurred || run.iterations == 0) continue;
      // The function name carries neither arguments nor suffixes such as /manual_time, so it
      // matches the plain names in the tables. Runs of one function with different arguments would
      // share this entry.
      Measured& m = measured[run.run_name.function_name];
      // The accumulated time covers the whole run: 0.5 s over 250 iterations gives 2 ms. For
      // benchmarks with UseManualTime() it is the sum of the times they set themselves.
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (run.run_type == Run::RT_Iteration) {
        m.seconds.push_back(seconds);
      } else if (run.aggregate_name == "median") {
        m.medianSeconds = seconds;
      } else {
        // Mean, standard deviation and the like are left out entirely; falling through would let
        // their counters replace those of real runs.
        continue;
      }
      // A later run overwrites an earlier one's counter of the same name, so repetitions leave one
      // value here, not a list as with the times.
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
    }
    // The base class does the printing; without this call the console report would vanish.
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Measured> measured;
};

// Prefers the library's own median. Otherwise it sorts a copy of the repetitions and takes the
// middle one, the upper of the two for an even count: 4, 1, 3, 2 gives 3.
double Median(const Measured& m) {
  if (m.medianSeconds) return *m.medianSeconds;
  std::vector<double> values = m.seconds;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A figure against the floor of the same work on the same resources, or
// against the empty window's start treated the same way. The floor is the
// sum of its parts' medians.
struct Ratio {
  const char* what;
  const char* subject;
  // The parts are added up, so they must be pieces of work that follow one another, such as
  // decoding and then repainting.
  std::vector<const char*> floor;
  double goal;                    // 0: no goal, the ratio is for the record
  // PrintRatios takes the counter to be in kB and prints it in MB. The subject and every part of
  // the floor must report it, since it is looked up with at(), which throws when the name is
  // absent.
  const char* counter = nullptr;  // compare this counter instead of the time
};

// Rows print in this order, and those whose text starts with two spaces lean on the row above for
// their meaning. Subject and floor must spell the benchmark functions' names exactly.
const Ratio kRatios[] = {
    {"Start's scramble on 8 x 15 vs the same 1200 exchanges on plain pictures and ids",
     "BM_ShufflePieces",
     {"BM_ScrambleFloor"},
     3.0},
    {"Show on 8 x 15, click to screen, vs the game's decode on its threads + a board repaint",
     "BM_ShowPush",
     {"BM_Decode120OnWorkers", "BM_BoardRepaint"},
     2.0},
    {"Restore on 8 x 15, the same",
     "BM_RestorePush",
     {"BM_Decode120OnWorkers", "BM_BoardRepaint"},
     2.0},
    {"DisplayPuzzle of 8 x 15 to screen vs its 121 decodes on the threads + a board repaint",
     "BM_DisplayPuzzle",
     {"BM_Decode121OnWorkers", "BM_BoardRepaint"},
     0},
    {"The game's own decoder vs Qt's reader on the 120 files, one after another",
     "BM_Decode120Game",
     {"BM_Decode120"},
     0},
    {"ReadPuzzle of a typical puzzle.ini vs reading its bytes",
     "BM_ReadPuzzle",
     {"BM_ReadIniBytes"},
     0},
    {"Start-up to every picture on the screen, 4 x 4, vs the empty window",
     "BM_StartupGame",
     {"BM_StartupBareWindow"},
     1.25},
    {"  the same, 8 x 15", "BM_StartupGame8x15", {"BM_StartupBareWindow"}, 1.3},
    {"  4 x 4 on two cores, vs the empty window on them",
     "BM_StartupGame_TwoCores",
     {"BM_StartupBareWindow_TwoCores"},
     1.25},
    {"  8 x 15 on two cores",
     "BM_StartupGame8x15_TwoCores",
     {"BM_StartupBareWindow_TwoCores"},
     1.3},
    {"  4 x 4 on two cores, own files evicted, vs the empty window so",
     "BM_StartupGame_TwoCoresCold",
     {"BM_StartupBareWindow_TwoCoresCold"},
     1.35},
    {"  8 x 15 on two cores, own files evicted",
     "BM_StartupGame8x15_TwoCoresCold",
     {"BM_StartupBareWindow_TwoCoresCold"},
     1.35},
    {"Peak RSS with the 4 x 4 puzzle on the screen vs the empty window's",
     "BM_StartupGame",
     {"BM_StartupBareWindow"},
     1.25,
     "peak_rss_kB"},
    {"Peak RSS with the 8 x 15 puzzle on the screen vs the empty window's",
     "BM_StartupGame8x15",
     {"BM_StartupBareWindow"},
     1.25,
     "peak_rss_kB"},
    {"The window with the game's text and menus, no pictures (no floor: for the record)",
     "BM_StartupTextWindow",
     {"BM_StartupBareWindow"},
     0},
    {"  the same on two cores",
     "BM_StartupTextWindow_TwoCores",
     {"BM_StartupBareWindow_TwoCores"},
     0},
    {"  its peak RSS", "BM_StartupTextWindow", {"BM_StartupBareWindow"}, 0, "peak_rss_kB"},
    {"The empty window with one busy thread of its own (no floor: for the record)",
     "BM_StartupBusyWindow",
     {"BM_StartupBareWindow"},
     0},
    {"  the same on two cores",
     "BM_StartupBusyWindow_TwoCores",
     {"BM_StartupBareWindow_TwoCores"},
     0},
    {"Puzzle maker, 8000 x 6000 JPEG into 8 x 15, vs decoding it at the pieces' size",
     "BM_MakerPhoto8x15",
     {"BM_DecodePhotoReduced"},
     1.3},
    {"Peak RSS of that puzzle maker run vs that decode's",
     "BM_MakerPhoto8x15",
     {"BM_DecodePhotoReduced"},
     2.0,
     "peak_rss_kB"},
};

// The start-up warm-ups (src/game/start_up.h): the 4 x 4 start with one
// switched off against all of them on, in the same setting.
const char* const kWarmUps[] = {"font-configuration", "early-pictures", "paint-buffer", "all"};

// Times held to a bound of their own, with no floor to measure.
struct Bound {
  const char* what;
  const char* subject;
  // Must be above zero in kBounds to be reachable; in kRecords it is 0 and PrintRatios does not
  // read it.
  double goalSeconds;
};

const Bound kBounds[] = {
    {"Start push on 8 x 15 (scramble, help text, caption), absolute", "BM_StartRoutine", 2e-3},
    {"8 x 15 board of 4000 x 4000 PNG pieces: until the budget refuses one", "BM_WorstBoardRefused",
     2.0},
    {"8 x 15 board just within the budget (two 4000 x 4000 PNG): to the screen",
     "BM_HeaviestBoardShown", 2.0},
};

// Rows with no floor: the figure alone.
const Bound kRecords[] = {
    {"Start push on 8 x 15, click to the scrambled board on the screen (no floor)", "BM_StartPush",
     0},
};

// Switches unit at one millisecond: 0.002 becomes "2.00 ms" and 0.0005 becomes "500.0 us".
std::string Amount(double seconds) {
  char text[32];
  if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  }
  return text;
}

// A plus sign means the warm-up saves time: 0.250 s without it and 0.200 s with it gives +50.0 ms
// (1.25x).
std::string Gain(double offSeconds, double onSeconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%+6.1f ms (%.2fx)", (offSeconds - onSeconds) * 1e3,
                offSeconds / onSeconds);
  return text;
}

// Prints the ratios; true when every goal is met.
bool PrintRatios(const std::map<std::string, Measured>& measured) {
  // Only a measured row can turn this false, so a run that matches no row at all counts as having
  // met its goals.
  bool allMet = true;
  std::printf("\nRatios to the floors of this run (median of repetitions):\n");
  for (const Ratio& r : kRatios) {
    const auto subject = measured.find(r.subject);
    if (subject == measured.end()) continue;
    double a = 0;
    double b = 0;
    bool complete = true;
    for (const char* part : r.floor) {
      const auto floor = measured.find(part);
      // A floor with one part absent would be too low and the ratio too high, so the whole row is
      // dropped.
      if (floor == measured.end()) {
        complete = false;
        break;
      }
      b += r.counter != nullptr ? floor->second.counters.at(r.counter) : Median(floor->second);
    }
    if (!complete) continue;
    std::string shown;
    if (r.counter != nullptr) {
      a = subject->second.counters.at(r.counter);
      char text[64];
      std::snprintf(text, sizeof text, "%.1f MB vs %.1f MB", a / 1024, b / 1024);
      shown = text;
    } else {
      a = Median(subject->second);
      shown = Amount(a) + " vs " + Amount(b);
    }
    const double ratio = a / b;
    std::string verdict = "(no goal)";
    if (r.goal > 0) {
      // The goal itself still passes. With a goal of 2, a subject of 6 ms over parts of 2 ms and
      // 0.5 ms gives 2.40x and is missed.
      const bool met = ratio <= r.goal;
      allMet = allMet && met;
      char text[48];
      std::snprintf(text, sizeof text, "goal <= %.2fx: %s", r.goal, met ? "met" : "MISSED");
      verdict = text;
    }
    std::printf("  %-88s %6.2fx  (%s)  %s\n", r.what, ratio, shown.c_str(), verdict.c_str());
  }
  for (const Bound& b : kBounds) {
    const auto subject = measured.find(b.subject);
    if (subject == measured.end()) continue;
    const double seconds = Median(subject->second);
    const bool met = seconds <= b.goalSeconds;
    allMet = allMet && met;
    std::printf("  %-88s %s  (goal <= %s: %s)\n", b.what, Amount(seconds).c_str(),
                Amount(b.goalSeconds).c_str(), met ? "met" : "MISSED");
  }
  for (const Bound& b : kRecords) {
    const auto subject = measured.find(b.subject);
    if (subject == measured.end()) continue;
    std::printf("  %-88s %s\n", b.what, Amount(Median(subject->second)).c_str());
  }
  bool anyGain = false;
  for (const char* part : kWarmUps) {
    std::string line;
    for (const char* setting : {"", "_TwoCores", "_TwoCoresCold"}) {
      // The setting is a suffix on both names: BM_StartupGame_TwoCores is paired with
      // BM_StartupGame_Off_paint-buffer_TwoCores, so a warm-up is compared only within one
      // setting.
      const auto on = measured.find(std::string("BM_StartupGame") + setting);
      const auto off = measured.find(std::string("BM_StartupGame_Off_") + part + setting);
      char cell[40];
      // Pads to the width of the heading's columns. The string from Gain lives until this
      // statement ends, so its c_str() is still valid while snprintf reads it.
      std::snprintf(cell, sizeof cell, "%-24s",
                    on == measured.end() || off == measured.end()
                        ? "-"
                        : Gain(Median(off->second), Median(on->second)).c_str());
      line += cell;
    }
    // Without a single measured pair the line holds only dashes and spaces. A filled cell has
    // digits, so it gets past this test.
    if (line.find_first_not_of("- ") == std::string::npos) continue;
    // The heading waits for the first line with figures, so a run without warm-up benchmarks
    // prints no empty table.
    if (!anyGain) {
      std::printf(
          "\nStart-up warm-ups, 4 x 4: what switching one off costs (median off - median on):\n"
          "  %-20s%-24s%-24s%s\n",
          "warm-up", "all cores", "two cores", "two cores, cold");
      anyGain = true;
    }
    std::printf("  %-20s%s\n", part, line.c_str());
  }
  return allMet;
}

}  // namespace

int main(int argc, char** argv) {
  // Initialize takes the library's own flags out of argv; anything left over ends the program
  // below, before a server or window exists.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::CreateWorld(argc, argv);
  // Restore rebuilds the arrangement in PieceIds: scramble the board once.
  bench::Window().btAction->click();
  // Paints the click's changes now, so they do not fall into the first benchmark's time.
  bench::Settle();
  std::printf("Cores available: %d\n", QThread::idealThreadCount());

  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool allMet = PrintRatios(reporter.measured);
  benchmark::Shutdown();
  // Of the rows this run printed: scripts/bench runs the two-core boards on
  // their own, after the rest.
  std::printf("%s\n", allMet ? "Every goal of the rows above met."
                             : "Some goals of the rows above missed.");
  return 0;
}
