// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/tpuzzle.h"
#include "game/board_model.h"
#include "game/board_screen.h"

// The rules of play. Each changes the board, shows the change through the
// screen, and then lets the board say what it did.

// Swaps the pictures and ids of two cells.
void ExchangeCells(BoardModel& board, BoardScreen& screen, int row1, int col1, int row2, int col2);

// rows x 10 x cols random exchanges, four draws each: row, column, row, column.
void ShufflePieces(BoardModel& board, BoardScreen& screen);

// One click on a cell during play: the first selects, the second exchanges.
void PieceClick(BoardModel& board, BoardScreen& screen, int Row, int Col);

// True when every cell in use holds its home id.
bool PuzzleDone(TPuzzle puzzle, const PieceIdGrid& PieceIds);

// The action button's cycle: Start scrambles, Show puts every piece home,
// Restore brings the game back as it was.
void btActionClick(BoardModel& board, BoardScreen& screen);

// The phase, shown on the action button and then told to the board's
// listeners.
void SetPhase(BoardModel& board, BoardScreen& screen, Phase phase);
