// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "files/piece_id.h"
#include "game/celebration.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/shape_control.h"
#include "toolkit/toolkit.h"

// Handles a click on a cell in two steps, with NoPieceSelected telling which one is due. The first
// click stores the cell in SelRow and SelCol and shows the marker on it; the second exchanges the
// two cells, hides the marker and checks for completion. Outside Playing a click changes nothing.
void PieceClick(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int Row,
                int Col, bool& NoPieceSelected, std::int32_t& SelRow, std::int32_t& SelCol,
                bool& StateSaved) {
  TfPuzzle& window = *fPuzzle;
  if (window.CurrentPhase() != Phase::Playing) return;

  if (NoPieceSelected) {
    SelRow = Row;
    SelCol = Col;
    // With pieces 120 wide, column 3 puts the marker at 120 * 2 + 41 = 281.
    window.shSelect->move(puzzle.piece_width * (Col - 1) + kMarkerLeft,
                          puzzle.piece_height * (Row - 1) + kMarkerTop);
    window.shSelect->SetFillColor(puzzle.selcolor);
    window.shSelect->show();
    NoPieceSelected = false;
    return;
  }

  // A second click on the same cell only puts the piece down, so StateSaved keeps its value.
  if (Row != SelRow || Col != SelCol) {
    ExchangeCells(PieceImages, PieceIds, Row, Col, SelRow, SelCol);
    StateSaved = false;
  }
  window.shSelect->hide();
  NoPieceSelected = true;
  if (PuzzleDone(puzzle, PieceIds)) {
    CelebrateCompletion(puzzle);
    ShowMessage(Text(kCaptionGame), Text(kPuzzleCompleted).arg(ShownName(puzzle)),
                MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
    window.SetPhase(Phase::Completed);
  }
}
