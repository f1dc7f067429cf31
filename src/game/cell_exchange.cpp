// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"

void ExchangeCells(const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int row1, int col1,
                   int row2, int col2) {
  ImageControl& first = *PieceImages(row1, col1);
  ImageControl& second = *PieceImages(row2, col2);
  // Through imTemp, which keeps the first cell's picture: copying the first
  // cell there and then swapping the two leaves every control holding what
  // the three copies would leave, and a scramble makes 1200 exchanges. The
  // ids swap for the same reason: no shared counter changes at all.
  fPuzzle->imTemp->CopyFrom(first);
  first.SwapWith(second);
  PieceIds(row1, col1).swap(PieceIds(row2, col2));
}
