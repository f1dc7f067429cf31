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

// Joins the results of a Google Benchmark run, by benchmark name, to two fixed tables: kRatios
// sets one benchmark against another, kBounds sets one against a time in seconds. main() sets up
// the library and the shared world first, then runs the benchmarks through KeepingReporter, whose
// map PrintRatios() reads afterwards. A row whose benchmarks did not run, say because of a filter,
// is skipped and cannot miss its goal. Missed goals change the printed text, not the exit code.
struct Measured {
  std::vector<double> seconds;          // per iteration, one entry per repetition
  // Set whenever a median arrives, also beside single repetitions; Median() then prefers it.
  std::optional<double> medianSeconds;  // when Google Benchmark reports only aggregates
  std::map<std::string, double> counters;
};

// The console report, keeping every run's time per iteration on the side.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A failed run has no time worth keeping, and zero iterations would divide by zero below.
      if (run.error_occurred || run.iterations == 0) continue;
      // Keyed by the bare function name: the full run name carries suffixes such as
      // /iterations:10/manual_time and would not match the names in the tables.
      Measured& m = measured[run.run_name.function_name];
      // The accumulated time covers the whole run: 0.5 s over 10 iterations is kept as 0.05 s.
      // With UseManualTime() it is the sum of what the benchmark passed to SetIterationTime().
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (run.run_type == Run::RT_Iteration) {
        m.seconds.push_back(seconds);
      } else if (run.aggregate_name == "median") {
        m.medianSeconds = seconds;
      } else {
        // Mean, standard deviation and the like stop here, before their counters could overwrite
        // the ones kept.
        continue;
      }
      // The last writer wins, so a median's counters replace those of the repetitions reported
      // before it.
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Measured> measured;
};

// Needs a reported median or at least one repetition. It sorts a copy and takes the upper middle:
// of four repetitions the third smallest, not the mean of the middle two.
double Median(const Measured& m) {
  if (m.medianSeconds) return *m.medianSeconds;
  std::vector<double> values = m.seconds;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Ratio {
  const char* what;
  const char* subject;
  const char* baseline;
  double goal;                    // 0: no goal, the ratio is for the record
  // Both benchmarks must report it, as PrintRatios() looks it up with at(), which throws on a
  // missing name.
  const char* counter = nullptr;  // compare this counter instead of the time
};

// A goal is the largest ratio allowed: 1.2 lets the subject take 20% longer than its baseline.
// Rows print in this order, and a benchmark may stand in several.
const Ratio kRatios[] = {
    {"Start's scramble on 8 x 15 (1200 exchanges) vs 3600 image assignments", "BM_ShufflePieces",
     "BM_ImageAssignments3600", 3.0},
    {"Start, click to the scrambled board on the screen, vs 3600 image assignments", "BM_StartPush",
     "BM_ImageAssignments3600", 0},
    {"Show on 8 x 15, click to the pictures on the screen, vs decoding the 120 files",
     "BM_ShowPush", "BM_Decode120", 1.2},
    {"Restore on 8 x 15, click to the pictures on the screen, vs decoding the 120 files",
     "BM_RestorePush", "BM_Decode120", 1.2},
    {"Show on 8 x 15 vs decoding the 120 files with the game's own decoder", "BM_ShowPush",
     "BM_Decode120Game", 0},
    {"The game's own decoder vs Qt's reader on the 120 files", "BM_Decode120Game", "BM_Decode120",
     0},
    {"ReadPuzzle of a typical puzzle.ini vs reading its bytes", "BM_ReadPuzzle", "BM_ReadIniBytes",
     0},
    {"DisplayPuzzle of 8 x 15 to the screen vs its 121 pictures decoded at their drawn size",
     "BM_DisplayPuzzle", "BM_Decode121", 0},
    {"Start-up to every picture on the screen (4 x 4 default puzzle) vs an empty window",
     "BM_StartupGame", "BM_StartupBareWindow", 1.4},
    {"Start-up to every picture on the screen (8 x 15 default puzzle) vs an empty window",
     "BM_StartupGame8x15", "BM_StartupBareWindow", 1.6},
    {"Start-up (4 x 4) vs the window with the game's text and menus but no pictures",
     "BM_StartupGame", "BM_StartupTextWindow", 0},
    {"Start-up of the window with the game's text and menus vs the empty window",
     "BM_StartupTextWindow", "BM_StartupBareWindow", 0},
    {"That window at its floor (fonts read on a thread, no extension icon, paint buffer ready) "
     "vs the empty window",
     "BM_StartupTextFloorWindow", "BM_StartupBareWindow", 0},
    {"Start-up (4 x 4) vs that window at its floor", "BM_StartupGame", "BM_StartupTextFloorWindow",
     0},
    {"Peak RSS with the 4 x 4 puzzle on the screen vs the empty window's", "BM_StartupGame",
     "BM_StartupBareWindow", 1.4, "peak_rss_kB"},
    {"Peak RSS with the 8 x 15 puzzle on the screen vs the empty window's", "BM_StartupGame8x15",
     "BM_StartupBareWindow", 1.4, "peak_rss_kB"},
    {"Puzzle maker, 8000 x 6000 JPEG into 8 x 15, vs decoding it at the pieces' size",
     "BM_MakerPhoto8x15", "BM_DecodePhotoReduced", 1.3},
    {"Peak RSS of that puzzle maker run vs that decode's", "BM_MakerPhoto8x15",
     "BM_DecodePhotoReduced", 2.0, "peak_rss_kB"},
};

// Times held to a bound of their own.
struct Bound {
  const char* what;
  const char* subject;
  double goalSeconds;
};

const Bound kBounds[] = {
    {"Start push on 8 x 15 (scramble, help text, caption), absolute", "BM_StartRoutine", 2e-3},
    {"8 x 15 board of 4000 x 4000 PNG pieces: until the budget refuses one", "BM_WorstBoardRefused",
     2.0},
    {"8 x 15 board just within the budget (two 4000 x 4000 PNG): to the screen",
     "BM_HeaviestBoardShown", 2.0},
};

// Switches units at one millisecond: 0.0025 gives "2.50 ms", 0.0005 gives "500.0 us", and two
// seconds still print as "2000.00 ms".
std::string Amount(double seconds) {
  char text[32];
  if (seconds >= 1e-3) {
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
  }
  return text;
}

// Prints the ratios; true when every goal is met.
bool PrintRatios(const std::map<std::string, Measured>& measured) {
  bool allMet = true;
  std::printf("\nRatios to the baselines of this run (median of repetitions):\n");
  for (const Ratio& r : kRatios) {
    const auto subject = measured.find(r.subject);
    const auto baseline = measured.find(r.baseline);
    if (subject == measured.end() || baseline == measured.end()) continue;
    double a = 0;
    double b = 0;
    std::string shown;
    if (r.counter != nullptr) {
      a = subject->second.counters.at(r.counter);
      b = baseline->second.counters.at(r.counter);
      // The counter is in kB, so 153600 shows as "150 MB". The cut to whole megabytes is for
      // display; the ratio uses the full values.
      shown = std::to_string(static_cast<long>(a / 1024)) + " MB vs " +
              std::to_string(static_cast<long>(b / 1024)) + " MB";
    } else {
      a = Median(subject->second);
      b = Median(baseline->second);
      shown = Amount(a) + " vs " + Amount(b);
    }
    const double ratio = a / b;
    std::string verdict = "(no goal)";
    if (r.goal > 0) {
      // Compares the unrounded ratio: 1.204 prints as 1.20x and still misses a goal of 1.2.
      const bool met = ratio <= r.goal;
      allMet = allMet && met;
      char text[48];
      std::snprintf(text, sizeof text, "goal <= %.1fx: %s", r.goal, met ? "met" : "MISSED");
      verdict = text;
    }
    std::printf("  %-72s %6.2fx  (%s)  %s\n", r.what, ratio, shown.c_str(), verdict.c_str());
  }
  for (const Bound& b : kBounds) {
    const auto subject = measured.find(b.subject);
    if (subject == measured.end()) continue;
    const double seconds = Median(subject->second);
    const bool met = seconds <= b.goalSeconds;
    allMet = allMet && met;
    std::printf("  %-72s %s  (goal <= %s: %s)\n", b.what, Amount(seconds).c_str(),
                Amount(b.goalSeconds).c_str(), met ? "met" : "MISSED");
  }
  return allMet;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize() has taken out the flags it knows. A mistyped one ends the run here, before any
  // server is started or folder made.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::CreateWorld(argc, argv);
  // Restore rebuilds the arrangement in PieceIds: scramble the board once.
  bench::Window().btAction->click();
  // Paints the scrambled board now, so that this work does not fall into the first benchmark.
  bench::Settle();
  std::printf("Cores available: %d\n", QThread::idealThreadCount());

  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool allMet = PrintRatios(reporter.measured);
  benchmark::Shutdown();
  std::printf("%s\n", allMet ? "Every goal met." : "Some goals missed.");
  return 0;
}
