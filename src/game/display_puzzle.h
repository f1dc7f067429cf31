// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/board_model.h"
#include "game/board_screen.h"

// Puts the board's puzzle on the screen, every piece at home, and resets the
// action button and the help text for Start. A picture that cannot be loaded
// throws and leaves what was done before it.
void DisplayPuzzle(BoardModel& board, BoardScreen& screen);
