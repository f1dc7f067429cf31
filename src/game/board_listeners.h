// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class BoardModel;
class TfPuzzle;

// Connects what reacts to play in the window to the board. The window's own
// parts that read the board (the keyboard cursor, the names assistive
// technology reads) are made with the window; every other reaction has a
// file of its own and one line here.
void AttachBoardListeners(BoardModel& board, TfPuzzle& window);
