/*
 * Handles the puzzle menu: starting a puzzle from a folder, reopening a saved game, saving one and
 * leaving. New and Open read a puzzle into a local copy and replace the current one only if no
 * error text comes back. StateSaved carries from these handlers to Exit, which uses it to decide
 * whether to ask about saving, while SaveNotRefused tells Exit whether a save it started was
 * turned down.
 */
#include <QAction>
#include <QFile>
#include <QPushButton>

#include "app/paths.h"
#include "app/settings.h"
#include "app/toolkit.h"
#include "game/game.h"
#include "puzzle/display_puzzle.h"
#include "puzzle/read_puzzle.h"

namespace {

const QString kCaption = QStringLiteral("Tessarino");

MsgAnswer Ask(const QString& text, MsgKind kind, MsgAnswer defaultButton) {
  return ShowMessage(kCaption, text, kind, MsgButtons::YesNo, defaultButton);
}

}  // namespace

void TfPuzzle::mPuzzleNewClick(QObject*) {
  const auto chosen = TheToolkit().SelectFolder({dgPuzzleSelect, PuzzlesDir});
  if (!chosen) return;
  const QString folder = *chosen;
  TPuzzle read;
  QString errorText;
  ReadPuzzle(folder, read, errorText);
  // ReadPuzzle has already shown the fault, so returning quietly is enough, and the puzzle in play
  // stays.
  if (!errorText.isEmpty()) return;
  Puzzle = read;
  DisplayPuzzle(Puzzle, PieceImages, PieceIds);
  // A puzzle just opened has no progress to lose, so Exit will not ask about it.
  StateSaved = true;
  PuzzlesDir = FolderOf(folder);
}

void TfPuzzle::mPuzzleOpenClick(QObject*) {
  const auto chosen = TheToolkit().OpenFile({dlgPuzzleOpen, DocumentsDir});
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  // Throws on a missing, unreadable or short file, which ends the handler before Puzzle or the
  // board changes.
  ReadState(fileName, PuzzleState);

  TPuzzle read;
  QString errorText;
  ReadPuzzle(PuzzleState.Dir(), read, errorText);
  if (!errorText.isEmpty()) return;
  Puzzle = read;
  DisplayPuzzle(Puzzle, PieceImages, PieceIds);
  // Must follow DisplayPuzzle, which is handed the same PieceIds grid: the saved ids have to be
  // the last ones written.
  for (int row = 1; row <= RowsOf(Puzzle); ++row) {
    for (int col = 1; col <= ColsOf(Puzzle); ++col) PieceIds(row, col) = PuzzleState.Cell(row, col);
  }
  btAction->setText(QString::fromLatin1(kCaptionRestore));
  btAction->setEnabled(true);
  btActionClick(btAction);

  bool deleteFile = true;
  if (mOptionsDeleteNo->isChecked()) {
    deleteFile = false;
  } else if (mOptionsDeleteAsk->isChecked()) {
    deleteFile = Ask(QStringLiteral("Puzzle state file no more needed. Do you want to delete it?"),
                     MsgKind::Confirmation, MsgAnswer::Yes) == MsgAnswer::Yes;
  }
  if (deleteFile) {
    QFile::remove(ToPlatformPath(fileName));  // a failed delete is not reported
    // With its file gone the game exists only in memory, so Exit must ask again.
    StateSaved = false;
  } else {
    StateSaved = true;
  }
}

void TfPuzzle::mPuzzleSaveClick(QObject*) {
  const auto chosen = TheToolkit().SaveFile({dlgPuzzleSave, DocumentsDir});
  if (!chosen) return;
  const QString fileName = *chosen;
  DocumentsDir = FolderOf(fileName);
  SaveNotRefused = true;

  // A state file holds at most 255 bytes of folder path; a longer one could
  // never be opened again, so such a save is refused instead of written.
  if (Puzzle.dir.toUtf8().size() > 255) {
    ShowMessage(kCaption,
                QStringLiteral("The folder of this puzzle has a path longer than 255 bytes, "
                               "so its state cannot be saved. Please move the puzzle folder "
                               "to a shorter path."),
                MsgKind::Error, MsgButtons::Ok, MsgAnswer::Ok);
    SaveNotRefused = false;
    return;
  }

  bool write = true;
  const bool ask = mOptionsOverrideAsk->isChecked();
  const bool never = mOptionsOverrideNo->isChecked();
  // With neither option checked, the existence test is skipped and WriteState replaces the file.
  if ((ask || never) && FileExists(ToPlatformPath(fileName))) {
    if (ask) {
      write = Ask(QStringLiteral("File already exists. Do you want to override it?"),
                  MsgKind::Warning, MsgAnswer::No) == MsgAnswer::Yes;
    } else {
      ShowMessage(kCaption, QStringLiteral("File already exists. Please, choose another filename!"),
                  MsgKind::Error, MsgButtons::Ok, MsgAnswer::Ok);
      write = false;
    }
    if (!write) SaveNotRefused = false;
  }
  if (!write) return;

  PuzzleState.SetDir(Puzzle.dir);
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      const bool inside = row <= RowsOf(Puzzle) && col <= ColsOf(Puzzle);
      // The state covers the largest board, so unused cells get a filler: on a 3 by 4 puzzle, row
      // 4, column 1 becomes "0000".
      PuzzleState.SetCell(row, col, inside ? PieceIds(row, col).left(4) : QStringLiteral("0000"));
    }
  }
  WriteState(fileName, PuzzleState);
  StateSaved = true;
}

void TfPuzzle::mPuzzleExitClick(QObject*) {
  // Clears a refusal left by an earlier save, which would otherwise block Exit even when no save
  // is needed now.
  SaveNotRefused = true;
  if (mOptionsAskForSave->isChecked() && !PuzzleDone(Puzzle, PieceIds) && !StateSaved) {
    if (Ask(QStringLiteral("Puzzle state not saved. Do you want to save it before exiting?"),
            MsgKind::Warning, MsgAnswer::Yes) == MsgAnswer::Yes) {
      mPuzzleSaveClick(mPuzzleSave);  // its failure ends Exit too
    }
  }
  if (SaveNotRefused) {
    // An exception from the save skips this too, so the window stays open.
    SaveSettings();
    close();
  }
}
