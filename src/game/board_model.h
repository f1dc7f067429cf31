// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>
#include <optional>
#include <utility>

#include "files/board.h"
#include "files/puzzle_state.h"
#include "files/tpuzzle.h"
#include "game/phase.h"

// The board of one game: the puzzle shown, which piece each cell holds, the
// picked-up piece, whether the game is saved, and the phase. The rules change
// it and then say what they did, through the signals below; whatever reacts
// to play (the celebration, the names assistive technology reads, the
// keyboard cursor, sounds) connects to them and is never called from inside
// a rule. A signal comes once the rule's bookkeeping is done, so a listener
// reads the board as it now stands.
//
// A QObject rather than an interface of our own: the listeners are QObjects
// already, a connection ends by itself with its listener, and the window
// already told its own parts of a new phase by a signal.
class BoardModel : public QObject {
  Q_OBJECT

 public:
  // The board state, named as the game names it; all zero until the window
  // has been created.
  std::int32_t SelRow = 0;
  std::int32_t SelCol = 0;
  bool StateSaved = false;
  bool SaveNotRefused = false;
  bool NoPieceSelected = false;
  TPuzzle Puzzle;
  TPuzzleState PuzzleState{};
  PieceIdGrid PieceIds;

  Phase CurrentPhase() const { return phase_; }
  // The cell of the picked-up piece while one is picked up during play.
  std::optional<std::pair<int, int>> PickedUpPiece() const;

  // What the rules say they did; each emits the signal of the same meaning.
  void SetPhase(Phase phase);
  void TellPicked(int row, int col) { emit PiecePicked(row, col); }
  void TellPutDown(int row, int col) { emit PiecePutDown(row, col); }
  void TellExchanged(int row1, int col1, int row2, int col2);
  void TellCompleted() { emit Completed(); }
  void TellPuzzleShown() { emit PuzzleShown(); }
  void TellScrambled() { emit Scrambled(); }

 signals:
  // The phase is now phase (also when it was set to the one it was).
  void PhaseChanged(Phase phase);
  // A piece was picked up at (row, col) during play.
  void PiecePicked(int row, int col);
  // The picked-up piece was put down where it was picked up: nothing moved.
  void PiecePutDown(int row, int col);
  // The picked-up piece, from (row2, col2), and the one at (row1, col1)
  // changed places; cameHome when either now lies in its own cell.
  void PiecesExchanged(int row1, int col1, int row2, int col2, bool cameHome);
  // The last exchange finished the puzzle. It comes before the completion
  // box; PhaseChanged(Phase::Completed) follows once the box is closed.
  void Completed();
  // A puzzle was laid out, every piece at home, ready for Start.
  void PuzzleShown();
  // Start scrambled the board; play begins.
  void Scrambled();

 private:
  Phase phase_ = Phase::Ready;
};
