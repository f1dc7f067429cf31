// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/board_model.h"
#include "game/board_screen.h"
#include "game/settings.h"
#include "toolkit/toolkit.h"

// The Puzzle menu's commands. Each asks through the dialog given, which
// starts in the folder given and leaves it where the player went, reads the
// Options menu's marks, and shows what it changes of the board on the screen.

// New: a puzzle folder is chosen and shown, ready for Start.
void NewPuzzle(BoardModel& board, BoardScreen& screen, const DialogSettings& dialog,
               QString& PuzzlesDir);
// New's work once a folder is chosen: the folder is read as any puzzle folder
// and, when it is one, shown ready for Start; the next New starts beside it.
void ShowPuzzleFolder(BoardModel& board, BoardScreen& screen, const QString& folder,
                      QString& PuzzlesDir);
// Open: a saved game is read, shown as it was left and played on; the state
// file is deleted, or kept, as the Delete option says.
void OpenGame(BoardModel& board, BoardScreen& screen, const DialogSettings& dialog,
              QString& DocumentsDir, const OptionItems& options);
// Save As: the game is written to a state file; SaveNotRefused says whether
// it was (or whether the player turned it down).
void SaveGame(BoardModel& board, const DialogSettings& dialog, QString& DocumentsDir,
              const OptionItems& options);
// Exit's work before the window closes: asks to save an unfinished, unsaved
// game when the option says so, then writes the settings file. False when
// that save was refused or failed; a failed settings write throws.
bool PrepareExit(BoardModel& board, const DialogSettings& saveDialog, QString& DocumentsDir,
                 const OptionItems& options);
