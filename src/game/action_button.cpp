// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/piece_id.h"
#include "game/game.h"
#include "game/texts.h"

// Carries out the action button by phase: Ready scrambles and starts play, Playing shows every
// piece at home, and any other phase lays out the board's own ids again and resumes play.
void btActionClick(BoardModel& board, BoardScreen& screen) {
  const Phase phase = board.CurrentPhase();
  const bool isStart = phase == Phase::Ready;
  const bool isShow = phase == Phase::Playing;
  if (isStart) {
    ShufflePieces(board, screen);
    board.NoPieceSelected = true;
    screen.HideMarker();
  } else if (isShow) {
    screen.ShowPieces(board.Puzzle, [](int row, int col) { return PieceId(row, col); });
  } else {
    screen.ShowPieces(board.Puzzle,
                      [&board](int row, int col) { return board.PieceIds(row, col); });
    // Set before SetPhase emits PhaseChanged; a piece picked up before the viewing would otherwise
    // count as picked up again.
    board.NoPieceSelected = true;
    screen.HideMarker();
  }
  // The help text is read from its first line: it is longer than the two
  // lines the screen shows.
  if (isShow) {
    screen.ShowHelp(Text(kRestoreHint), BoardScreen::HelpPlace::FromStart);
    SetPhase(board, screen, Phase::Viewing);
  } else {
    screen.ShowHelp(Text(kPlayInstructions), BoardScreen::HelpPlace::FromStart);
    SetPhase(board, screen, Phase::Playing);
  }
  // Comes after SetPhase, so listeners already find the board in Phase::Playing.
  if (isStart) board.TellScrambled();
}

void SetPhase(BoardModel& board, BoardScreen& screen, Phase phase) {
  // The screen goes first because board.SetPhase emits PhaseChanged to the listeners.
  screen.ShowPhase(phase);
  board.SetPhase(phase);
}
