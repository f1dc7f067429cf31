// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPlainTextEdit>
#include <QPushButton>

#include "files/piece_id.h"
#include "game/board_pictures.h"
#include "game/game.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

// The memo shows about two lines, and Qt keeps an added entry scrolled to its
// end; the player must read the instructions from their first line.
void SetHelp(QPlainTextEdit& memo, const QString& text) {
  memo.clear();
  memo.appendPlainText(text);
  memo.moveCursor(QTextCursor::Start);
}

}  // namespace

void TfPuzzle::btActionClick(QObject*) {
  const Phase phase = CurrentPhase();
  const bool isStart = phase == Phase::Ready;
  const bool isShow = phase == Phase::Playing;
  if (isStart) {
    ShufflePieces(Puzzle, PieceImages, PieceIds);
    NoPieceSelected = true;
    shSelect->hide();
  } else if (isShow) {
    LoadPiecePictures(Puzzle, PieceImages, [](int row, int col) { return PieceId(row, col); });
  } else {
    LoadPiecePictures(Puzzle, PieceImages, [this](int row, int col) { return PieceIds(row, col); });
    NoPieceSelected = true;
    shSelect->hide();
  }
  if (isShow) {
    SetHelp(*edHelp, Text(kRestoreHint));
    SetPhase(Phase::Viewing);
  } else {
    SetHelp(*edHelp, Text(kPlayInstructions));
    SetPhase(Phase::Playing);
  }
}

void TfPuzzle::SetPhase(Phase phase) {
  phase_ = phase;
  switch (phase) {
    case Phase::Ready: btAction->setText(Text(kCaptionStart)); break;
    case Phase::Playing: btAction->setText(Text(kCaptionShow)); break;
    case Phase::Viewing: btAction->setText(Text(kCaptionRestore)); break;
    case Phase::Completed: break;  // the caption stays as it was
  }
  btAction->setEnabled(phase != Phase::Completed);
  emit PhaseChanged();
}
