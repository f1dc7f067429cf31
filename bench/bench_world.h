// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QColor>
#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "game/tf_puzzle.h"

// Reaches the window's board state, as the game's routines get it.
struct TfPuzzleProbe {
  static TPuzzle& Puzzle(TfPuzzle& w) { return w.board_.Puzzle; }
  static PieceImageGrid& PieceImages(TfPuzzle& w) { return w.PieceImages; }
  static PieceIdGrid& PieceIds(TfPuzzle& w) { return w.board_.PieceIds; }
};

// What every benchmark works on: an offscreen application, a temporary
// working folder holding the default puzzle (8 x 15 patterned JPEG pieces of
// 80 x 75 pixels, made here) and the game's window showing it. A second
// working folder holds a default puzzle shaped like the shipped one: 4 x 4
// pieces of 250 x 150 pixels.
namespace bench {

inline constexpr int kRows = 8;
inline constexpr int kCols = 15;

struct PuzzleShape {
  int rows;
  int cols;
  int pieceWidth;
  int pieceHeight;
  int previewWidth;
  int previewHeight;
};
inline constexpr PuzzleShape kBoardShape{kRows, kCols, 80, 75, 240, 120};
// The shape of the shipped default puzzle: 16 pieces on a 1000 x 600 board,
// its preview 320 x 192.
inline constexpr PuzzleShape kSmallShape{4, 4, 250, 150, 320, 192};

// The colour in the middle of each piece's picture and of the complete one.
QColor PieceColor(int row, int col);
QColor CompleteColor();
// "x,y,rrggbb;..." in window coordinates: the middle of the preview and of
// every cell with the colour it shows with every piece at home, for the
// quitwhenshown plugin.
QString ScreenProbes(const PuzzleShape& shape);
// Runs the event loop until the X server shows the colour in the middle of
// the cell (the picture painted and flushed to the screen).
void WaitUntilOnScreen(int row, int col, const QColor& color);

// Once, before any benchmark; the working folder becomes the current folder.
void CreateWorld(int& argc, char** argv);

TfPuzzle& Window();
// The benchmark's X server and session bus, which the programs it starts use.
std::vector<pid_t> ServerPids();
QString WorkDir();
QString SmallWorkDir();
QString PuzzleFolder();
QString PuzzleIniFile();
QString CompletePictureFile();
// The 120 piece files, row by row.
const QStringList& PieceFiles();
// Lets the window paint what the last step changed, outside the timing.
void Settle();

// Times only the step itself, with the steady clock, after letting the window
// paint what the previous step changed: pausing Google Benchmark's timers
// costs more than a scramble's differences (use with UseManualTime()).
template <typename State, typename Prepare, typename Step>
void TimeSteps(State& state, Prepare prepare, Step step) {
  for (auto _ : state) {
    prepare();
    Settle();
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  Settle();
}

// Times the step from its start until the cell shows the colour expected()
// gives once the step is done: from the click to the new pictures on the
// screen (use with UseManualTime()).
template <typename State, typename Prepare, typename Step, typename Expected>
void TimeToScreen(State& state, Prepare prepare, Step step, int row, int col, Expected expected) {
  for (auto _ : state) {
    prepare();
    Settle();
    const auto start = std::chrono::steady_clock::now();
    step();
    WaitUntilOnScreen(row, col, expected());
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  Settle();
}

}  // namespace bench
