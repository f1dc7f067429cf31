// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_listeners.h"

#include "game/celebration.h"
#include "game/game_sounds.h"
#include "game/keyboard_reach.h"
#include "game/tf_puzzle.h"
#include "game/way_on.h"

// Sets up the reactions to play for one board and window; a second call would create the three
// listener objects again.
void AttachBoardListeners(BoardModel& board, TfPuzzle& window) {
  CelebrateCompletions(board, window.ClientArea());
  new KeyboardReach(board, window);
  new WayOn(board, window);
  new GameSounds(board, window);
}
