// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window of the game's size:
// the baseline of the start-up and memory benchmarks.
#include "empty_window.h"

int main(int argc, char** argv) { return ShowEmptyWindow(argc, argv); }
