// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "game/game.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"

void ExchangeCells(const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int row1, int col1,
                   int row2, int col2) {
  ImageControl& temp = *fPuzzle->imTemp;
  ImageControl& first = *PieceImages(row1, col1);
  ImageControl& second = *PieceImages(row2, col2);
  temp.CopyFrom(first);
  // The ids move rather than copy: a scramble makes 1200 exchanges, and a
  // copy of a text costs two atomic counter changes where a move costs none.
  QString keptId = std::move(PieceIds(row1, col1));
  first.CopyFrom(second);
  PieceIds(row1, col1) = std::move(PieceIds(row2, col2));
  second.CopyFrom(temp);
  PieceIds(row2, col2) = std::move(keptId);
}
