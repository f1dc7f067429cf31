// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/display_puzzle.h"

#include "files/piece_id.h"
#include "game/game.h"
#include "game/texts.h"

// Lays the board's puzzle out from nothing: caption, preview and hidden cells first, then each
// cell's id and picture, then the controls around them. The listeners are told last, so a picture
// that throws on the way leaves them unaware of a half-laid board.
void DisplayPuzzle(BoardModel& board, BoardScreen& screen) {
  const TPuzzle& puzzle = board.Puzzle;
  const std::uint32_t pieces =
      static_cast<std::uint32_t>(puzzle.piece_rows) * static_cast<std::uint32_t>(puzzle.piece_cols);
  screen.ShowCaption(PuzzleTitleText(ShownName(puzzle), pieces),
                     puzzle.piece_cols * puzzle.piece_width);

  const std::unique_ptr<BoardLayOut> layOut = screen.LayOutBoard(puzzle);
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      board.PieceIds(row, col) = PieceId(row, col);
      layOut->PlaceHomePiece(row, col);
    }
  }

  screen.HideMarker();
  SetPhase(board, screen, Phase::Ready);
  screen.ShowHelp(Text(kStartHint), BoardScreen::HelpPlace::AtEnd);
  board.TellPuzzleShown();
}
