#include <QPushButton>

#include "app/shape_control.h"
#include "game/game.h"
#include "puzzle/piece_id.h"

void PieceClick(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int Row,
                int Col, bool& NoPieceSelected, std::int32_t& SelRow, std::int32_t& SelCol,
                bool& StateSaved) {
  TfPuzzle& window = *fPuzzle;
  if (!window.btAction->isEnabled()) return;
  if (window.btAction->text() != QLatin1String(kCaptionShow)) return;

  if (NoPieceSelected) {
    SelRow = Row;
    SelCol = Col;
    window.shSelect->move(puzzle.piece_width * (Col - 1) + 41, puzzle.piece_height * (Row - 1) + 89);
    window.shSelect->SetFillColor(puzzle.selcolor);
    window.shSelect->show();
    NoPieceSelected = false;
    return;
  }

  if (Row != SelRow || Col != SelCol) {
    ExchangeCells(PieceImages, PieceIds, Row, Col, SelRow, SelCol);
    StateSaved = false;
  }
  window.shSelect->hide();
  NoPieceSelected = true;
  if (PuzzleDone(puzzle, PieceIds)) {
    ShowMessage(QStringLiteral("Tessarino"),
                QStringLiteral("Puzzle \"%1\" successfully completed!").arg(puzzle.name),
                MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
    window.btAction->setEnabled(false);
  }
}

bool PuzzleDone(TPuzzle puzzle, const PieceIdGrid& PieceIds) {
  bool done = true;
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      if (PieceIds(row, col) != PieceId(row, col)) done = false;
    }
  }
  return done;
}
