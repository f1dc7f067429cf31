// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "game/board_model.h"
#include "game/board_screen.h"
#include "game/settings.h"
#include "toolkit/puzzle_inbox.h"
#include "toolkit/toolkit.h"

class TfPuzzle;

// A puzzle folder handed over by the puzzle maker, taken as Puzzle > New takes
// a chosen one: an unfinished, unsaved game is first offered for saving when
// the option to ask at Exit is set (Escape, or a save cancelled or refused,
// keeps the game), then the folder is read as any puzzle folder and shown.
void TakeHandedPuzzle(BoardModel& board, BoardScreen& screen, const QString& folder,
                      QString& PuzzlesDir, const DialogSettings& saveDialog, QString& DocumentsDir,
                      const OptionItems& options);

// The window's inbox for puzzles the puzzle maker hands over. It goes on the
// session bus once the shown window has been painted: the player never waits
// for the bus.
std::unique_ptr<PuzzleInbox> ListenForHandedPuzzles(TfPuzzle& window);
