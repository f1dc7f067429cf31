// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/texts.h"

QString PuzzleTitleText(const QString& name, qint64 pieces) {
  return CountedText("Tessarino", kPuzzleTitle, 2, pieces).arg(name);
}
