// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/accessible_names.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "files/board.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

// Labels the window's controls once at construction, then follows the selection. Showing or hiding
// the marker, or a change of phase, leads to Refresh, which compares the window's picked-up piece
// with the one last named so and renames just the cells that differ. The window is the QObject
// parent and so deletes this object with itself.
AccessibleNames::AccessibleNames(TfPuzzle& window) : QObject(&window), window_(window) {
  // Cells made later are named as they are made.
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
  window.shSelect->installEventFilter(this);
  connect(&window, &TfPuzzle::PhaseChanged, this, &AccessibleNames::Refresh);
}

void AccessibleNames::NamePiece(int row, int col, bool pickedUp) {
  window_.PieceControl(row, col)->setAccessibleName(
      Text(pickedUp ? kAccessiblePiecePickedUp : kAccessiblePiece).arg(row).arg(col));
}

// The marker is shown before the routine that shows it has finished its
// bookkeeping, so the names follow once it has returned.
bool AccessibleNames::eventFilter(QObject*, QEvent* event) {
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && !refreshDue_) {
    // A hide and a show in quick succession queue one Refresh, not two; Refresh clears the flag
    // first, so a later event can queue another.
    refreshDue_ = true;
    QMetaObject::invokeMethod(this, &AccessibleNames::Refresh, Qt::QueuedConnection);
  }
  // The event is only watched here; false lets the marker handle it as usual.
  return false;
}

void AccessibleNames::Refresh() {
  refreshDue_ = false;
  const auto picked = window_.PickedUpPiece();
  if (picked == named_) return;
  // When the selection moves from (2, 3) to (4, 1), cell (2, 3) gets its plain name back before
  // (4, 1) is marked.
  if (named_) NamePiece(named_->first, named_->second, false);
  if (picked) NamePiece(picked->first, picked->second, true);
  named_ = picked;
}
