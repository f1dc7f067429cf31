// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/accessible_names.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "files/board.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

// Names the window's controls for assistive technology once, then keeps the picked-up piece's name
// in step with the board. Four board signals lead to the same Refresh, which ignores what the
// signal carried and asks the board afresh which piece is picked up. named_ remembers the cell
// that last got the picked-up wording, so a change renames two cells at most.
AccessibleNames::AccessibleNames(TfPuzzle& window) : QObject(&window), window_(window) {
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      if (window.PieceControl(row, col) != nullptr) NamePiece(row, col, false);
    }
  }
  window.ClientArea()->setAccessibleDescription(Text(kAccessibleBoardDescription));
  window.imP0000->setAccessibleName(Text(kAccessiblePreview));
  window.edHelp->setAccessibleName(Text(kAccessibleHelp));
  window.shSelect->setAccessibleName(Text(kAccessibleMarker));
  window.btAction->setAccessibleDescription(Text(kAccessibleActionDescription));
  const BoardModel& board = window.Board();
  connect(&board, &BoardModel::PiecePicked, this, &AccessibleNames::Refresh);
  connect(&board, &BoardModel::PiecePutDown, this, &AccessibleNames::Refresh);
  connect(&board, &BoardModel::PiecesExchanged, this, &AccessibleNames::Refresh);
  // Leaving play ends a pick-up without a put-down signal, since PickedUpPiece is empty outside
  // Phase::Playing.
  connect(&board, &BoardModel::PhaseChanged, this, &AccessibleNames::Refresh);
}

void AccessibleNames::NamePiece(int row, int col, bool pickedUp) {
  window_.PieceControl(row, col)->setAccessibleName(
      Text(pickedUp ? kAccessiblePiecePickedUp : kAccessiblePiece).arg(row).arg(col));
}

void AccessibleNames::Refresh() {
  const auto picked = window_.Board().PickedUpPiece();
  // Also covers both being empty, as when the phase changes with nothing picked up.
  if (picked == named_) return;
  if (named_) NamePiece(named_->first, named_->second, false);
  if (picked) NamePiece(picked->first, picked->second, true);
  named_ = picked;
}
