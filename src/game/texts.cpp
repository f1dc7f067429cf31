// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts.h"

// Builds the texts that carry a piece count through CountedText, except a single piece's tile,
// which has its own text.
QString PuzzleTitleText(const QString& name, qint64 pieces) {
  return CountedText("Tessarino", kPuzzleTitle, 2, pieces).arg(name);
}

QString TilePiecesText(qint64 pieces) {
  return pieces == 1 ? Text(kTileOnePiece) : CountedText("Tessarino", kTilePieces, 1, pieces);
}
