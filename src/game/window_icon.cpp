// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/window_icon.h"

#include <QPixmap>
#include <QString>

// Pixmaps, not files: QIcon::addFile asks every icon engine plugin whether it
// reads the file's kind, which loads them all at start-up.
QIcon GameIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    icon.addPixmap(QPixmap(QStringLiteral(":/icons/tessarino-%1.png").arg(size)));
  }
  return icon;
}
