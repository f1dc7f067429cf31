#include "app/image_control.h"
#include "game/game.h"

void ExchangeCells(const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int row1, int col1,
                   int row2, int col2) {
  ImageControl& temp = *fPuzzle->imTemp;
  ImageControl& first = *PieceImages(row1, col1);
  ImageControl& second = *PieceImages(row2, col2);
  temp.CopyFrom(first);
  const QString keptId = PieceIds(row1, col1);
  first.CopyFrom(second);
  PieceIds(row1, col1) = PieceIds(row2, col2);
  second.CopyFrom(temp);
  PieceIds(row2, col2) = keptId;
}
