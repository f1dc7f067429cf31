// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_model.h"

#include "files/piece_id.h"

// Answers from the board's current fields and stores a new phase before announcing it, so
// listeners read the new state.
std::optional<std::pair<int, int>> BoardModel::PickedUpPiece() const {
  if (phase_ != Phase::Playing || NoPieceSelected) return std::nullopt;
  return std::make_pair(static_cast<int>(SelRow), static_cast<int>(SelCol));
}

void BoardModel::SetPhase(Phase phase) {
  phase_ = phase;
  emit PhaseChanged(phase);
}

void BoardModel::TellExchanged(int row1, int col1, int row2, int col2) {
  // Compares the cells as they stand, so the ids must be swapped before this call.
  const bool cameHome =
      PieceIds(row1, col1) == PieceId(row1, col1) || PieceIds(row2, col2) == PieceId(row2, col2);
  emit PiecesExchanged(row1, col1, row2, col2, cameHome);
}
