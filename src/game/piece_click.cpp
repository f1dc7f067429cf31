// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

// Handles both clicks of a move, told apart by NoPieceSelected. The marker and the flag are
// settled before the listeners hear of the second click. An exchange is told before completion, an
// order the sounds rely on.
void PieceClick(BoardModel& board, BoardScreen& screen, int Row, int Col) {
  if (board.CurrentPhase() != Phase::Playing) return;
  const TPuzzle puzzle = board.Puzzle;

  if (board.NoPieceSelected) {
    board.SelRow = Row;
    board.SelCol = Col;
    screen.ShowMarker(puzzle, Row, Col);
    board.NoPieceSelected = false;
    board.TellPicked(Row, Col);
    return;
  }

  const bool exchanged = Row != board.SelRow || Col != board.SelCol;
  if (exchanged) {
    ExchangeCells(board, screen, Row, Col, board.SelRow, board.SelCol);
    board.StateSaved = false;
  }
  screen.HideMarker();
  board.NoPieceSelected = true;
  if (exchanged) {
    board.TellExchanged(Row, Col, board.SelRow, board.SelCol);
  } else {
    board.TellPutDown(Row, Col);
  }
  if (PuzzleDone(puzzle, board.PieceIds)) {
    board.TellCompleted();
    ShowMessage(Text(kCaptionGame), Text(kPuzzleCompleted).arg(ShownName(puzzle)),
                MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
    // Set after the message returns, so the phase is still Playing while the box is up.
    SetPhase(board, screen, Phase::Completed);
  }
}
