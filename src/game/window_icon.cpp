#include "game/window_icon.h"

#include <QString>

QIcon GameIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/icons/tessarino-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}
