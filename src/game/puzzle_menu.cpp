// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/puzzle_menu.h"

#include <QFile>

#include "base/paths.h"
#include "files/puzzle_state.h"
#include "game/display_puzzle.h"
#include "game/game.h"
#include "game/puzzle_tiles.h"
#include "game/read_puzzle.h"
#include "game/settings.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

namespace {

// Carries out the Puzzle menu's commands on one shared BoardModel: showing a chosen folder,
// reading a state file back, writing one, and the questions before leaving. Both ways of loading
// read into a local TPuzzle and replace board.Puzzle only when the error text is empty. StateSaved
// and SaveNotRefused carry a save's result from SaveGame to PrepareExit, which reads them to
// decide whether the window may close.
MsgAnswer Ask(const char* text, MsgKind kind, MsgAnswer defaultButton) {
  return ShowMessage(Text(kCaptionGame), Text(text), kind, MsgButtons::YesNo, defaultButton);
}

void Tell(const char* text) {
  ShowMessage(Text(kCaptionGame), Text(text), MsgKind::Error, MsgButtons::Ok, MsgAnswer::Ok);
}

}  // namespace

void NewPuzzle(BoardModel& board, BoardScreen& screen, const DialogSettings& dialog,
               QString& PuzzlesDir) {
  const auto chosen = TheToolkit().SelectFolder({dialog, PuzzlesDir, DescribePuzzleFolder});
  if (!chosen) return;
  ShowPuzzleFolder(board, screen, *chosen, PuzzlesDir);
}

void ShowPuzzleFolder(BoardModel& board, BoardScreen& screen, const QString& folder,
                      QString& PuzzlesDir) {
  TPuzzle read;
  QString errorText;
  ReadPuzzle(folder, read, errorText);
  if (!errorText.isEmpty()) return;
  board.Puzzle = read;
  DisplayPuzzle(board, screen);
  // Nothing has been played yet, so PrepareExit has no game to offer for saving.
  board.StateSaved = true;
  // Reached only after a good read, so a faulty folder leaves the chooser's starting place alone.
  PuzzlesDir = FolderOf(folder);
}

void OpenGame(BoardModel& board, BoardScreen& screen, const DialogSettings& dialog,
              QString& DocumentsDir, const OptionItems& options) {
  const auto chosen = TheToolkit().OpenFile({dialog, DocumentsDir});
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  ReadState(fileName, board.PuzzleState);

  TPuzzle read;
  QString errorText;
  ReadPuzzle(board.PuzzleState.Dir(), read, errorText);
  if (!errorText.isEmpty()) return;
  board.Puzzle = read;
  DisplayPuzzle(board, screen);
  // Cells count from 1, and only those inside the puzzle are taken: SaveGame fills the rest of the
  // state's grid with "0000".
  for (int row = 1; row <= RowsOf(board.Puzzle); ++row) {
    for (int col = 1; col <= ColsOf(board.Puzzle); ++col)
      board.PieceIds(row, col) = board.PuzzleState.Cell(row, col);
  }
  // The phase must be set before the click: the action button is pressed here in code, as if the
  // player were viewing the finished picture.
  SetPhase(board, screen, Phase::Viewing);
  btActionClick(board, screen);

  // Stays true when neither No nor Ask is marked, so the file then goes without a question.
  bool deleteFile = true;
  if (Marked(options, kDeleteNo)) {
    deleteFile = false;
  } else if (Marked(options, kDeleteAsk)) {
    deleteFile = Ask(kAskDeleteState, MsgKind::Confirmation, MsgAnswer::Yes) == MsgAnswer::Yes;
  }
  if (deleteFile) {
    QFile::remove(ToPlatformPath(fileName));  // a failed delete is not reported
    // Without its file the game counts as unsaved again, so PrepareExit can offer to save it.
    board.StateSaved = false;
  } else {
    board.StateSaved = true;
  }
}

void SaveGame(BoardModel& board, const DialogSettings& dialog, QString& DocumentsDir,
              const OptionItems& options) {
  const auto chosen = TheToolkit().SaveFile({dialog, DocumentsDir});
  // Cancelling leaves SaveNotRefused untouched, which is why PrepareExit also looks at StateSaved.
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  board.SaveNotRefused = true;

  // A state file holds at most 255 bytes of folder path; a longer one could
  // never be opened again, so such a save is refused instead of written.
  if (board.Puzzle.dir.toUtf8().size() > kStateDirCapacity) {
    Tell(kPathTooLong);
    board.SaveNotRefused = false;
    return;
  }

  bool write = true;
  // With neither mark set, an existing file is replaced without a question.
  const bool ask = Marked(options, kOverrideAsk);
  const bool never = Marked(options, kOverrideNo);
  if ((ask || never) && FileExists(ToPlatformPath(fileName))) {
    if (ask) {
      write = Ask(kAskOverride, MsgKind::Warning, MsgAnswer::No) == MsgAnswer::Yes;
    } else {
      Tell(kNeverOverride);
      write = false;
    }
    if (!write) board.SaveNotRefused = false;
  }
  if (!write) return;

  board.PuzzleState.SetDir(board.Puzzle.dir);
  // Goes over the whole grid, not just the puzzle, so that no ids of a larger game held earlier in
  // PuzzleState are written out. For 3 rows by 4 columns, cell (2, 3) is copied and whatever lies
  // beyond column 4 becomes "0000".
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      const bool inside = row <= RowsOf(board.Puzzle) && col <= ColsOf(board.Puzzle);
      board.PuzzleState.SetCell(row, col,
                                inside ? board.PieceIds(row, col).left(4) : QStringLiteral("0000"));
    }
  }
  WriteState(fileName, board.PuzzleState);
  board.StateSaved = true;
}

bool PrepareExit(BoardModel& board, const DialogSettings& saveDialog, QString& DocumentsDir,
                 const OptionItems& options) {
  // Clears a refusal left by an earlier Save As, which would otherwise stop Exit below.
  board.SaveNotRefused = true;
  if (Marked(options, kAskForSave) && !PuzzleDone(board.Puzzle, board.PieceIds) &&
      !board.StateSaved) {
    if (Ask(kAskSaveOnExit, MsgKind::Warning, MsgAnswer::Yes) == MsgAnswer::Yes) {
      SaveGame(board, saveDialog, DocumentsDir, options);  // its failure ends Exit too
      // The player asked to keep the game: a save dialog cancelled (or a
      // file refused) leaves it unsaved, and the game stays open with it.
      if (!board.StateSaved) return false;
    }
  }
  if (!board.SaveNotRefused) return false;
  // Comes last, so an Exit that is called off writes no settings.
  SaveSettings(options);
  return true;
}
