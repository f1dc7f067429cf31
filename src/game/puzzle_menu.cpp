// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QFile>
#include <QPushButton>

#include "base/paths.h"
#include "files/puzzle_state.h"
#include "game/display_puzzle.h"
#include "game/game.h"
#include "game/read_puzzle.h"
#include "game/settings.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/toolkit.h"

namespace {

MsgAnswer Ask(const char* text, MsgKind kind, MsgAnswer defaultButton) {
  return ShowMessage(Text(kCaptionGame), Text(text), kind, MsgButtons::YesNo, defaultButton);
}

void Tell(const char* text) {
  ShowMessage(Text(kCaptionGame), Text(text), MsgKind::Error, MsgButtons::Ok, MsgAnswer::Ok);
}

}  // namespace

void TfPuzzle::mPuzzleNewClick(QObject*) {
  const auto chosen = TheToolkit().SelectFolder({dgPuzzleSelect, PuzzlesDir});
  if (!chosen) return;
  const QString folder = *chosen;
  TPuzzle read;
  QString errorText;
  ReadPuzzle(folder, read, errorText);
  if (!errorText.isEmpty()) return;
  board_.Puzzle = read;
  DisplayPuzzle(board_, *this);
  board_.StateSaved = true;
  PuzzlesDir = FolderOf(folder);
}

void TfPuzzle::mPuzzleOpenClick(QObject*) {
  const auto chosen = TheToolkit().OpenFile({dlgPuzzleOpen, DocumentsDir});
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  ReadState(fileName, board_.PuzzleState);

  TPuzzle read;
  QString errorText;
  ReadPuzzle(board_.PuzzleState.Dir(), read, errorText);
  if (!errorText.isEmpty()) return;
  board_.Puzzle = read;
  DisplayPuzzle(board_, *this);
  for (int row = 1; row <= RowsOf(board_.Puzzle); ++row) {
    for (int col = 1; col <= ColsOf(board_.Puzzle); ++col)
      board_.PieceIds(row, col) = board_.PuzzleState.Cell(row, col);
  }
  SetPhase(Phase::Viewing);
  btActionClick(btAction);

  bool deleteFile = true;
  if (mOptionsDeleteNo->isChecked()) {
    deleteFile = false;
  } else if (mOptionsDeleteAsk->isChecked()) {
    deleteFile = Ask(kAskDeleteState, MsgKind::Confirmation, MsgAnswer::Yes) == MsgAnswer::Yes;
  }
  if (deleteFile) {
    QFile::remove(ToPlatformPath(fileName));  // a failed delete is not reported
    board_.StateSaved = false;
  } else {
    board_.StateSaved = true;
  }
}

void TfPuzzle::mPuzzleSaveClick(QObject*) {
  const auto chosen = TheToolkit().SaveFile({dlgPuzzleSave, DocumentsDir});
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  board_.SaveNotRefused = true;

  // A state file holds at most 255 bytes of folder path; a longer one could
  // never be opened again, so such a save is refused instead of written.
  if (board_.Puzzle.dir.toUtf8().size() > kStateDirCapacity) {
    Tell(kPathTooLong);
    board_.SaveNotRefused = false;
    return;
  }

  bool write = true;
  const bool ask = mOptionsOverrideAsk->isChecked();
  const bool never = mOptionsOverrideNo->isChecked();
  if ((ask || never) && FileExists(ToPlatformPath(fileName))) {
    if (ask) {
      write = Ask(kAskOverride, MsgKind::Warning, MsgAnswer::No) == MsgAnswer::Yes;
    } else {
      Tell(kNeverOverride);
      write = false;
    }
    if (!write) board_.SaveNotRefused = false;
  }
  if (!write) return;

  board_.PuzzleState.SetDir(board_.Puzzle.dir);
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      const bool inside = row <= RowsOf(board_.Puzzle) && col <= ColsOf(board_.Puzzle);
      board_.PuzzleState.SetCell(
          row, col, inside ? board_.PieceIds(row, col).left(4) : QStringLiteral("0000"));
    }
  }
  WriteState(fileName, board_.PuzzleState);
  board_.StateSaved = true;
}

void TfPuzzle::mPuzzleExitClick(QObject*) {
  if (PrepareExit()) {
    exitPrepared_ = true;  // the close event this sends asks nothing again
    close();
    exitPrepared_ = false;
  }
}

bool TfPuzzle::PrepareExit() {
  board_.SaveNotRefused = true;
  if (mOptionsAskForSave->isChecked() && !PuzzleDone(board_.Puzzle, board_.PieceIds) &&
      !board_.StateSaved) {
    if (Ask(kAskSaveOnExit, MsgKind::Warning, MsgAnswer::Yes) == MsgAnswer::Yes) {
      mPuzzleSaveClick(mPuzzleSave);  // its failure ends Exit too
    }
  }
  if (!board_.SaveNotRefused) return false;
  SaveSettings(Options());
  return true;
}
