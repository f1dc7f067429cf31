// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/menu_bar_fit.h"

#include <QAction>
#include <QMenuBar>

namespace {

// Below this a title is too small to read; no language needs it.
constexpr int kSmallestTitlePixels = 9;

bool TitlesFit(const QMenuBar& bar) {
  for (QAction* title : bar.actions()) {
    if (title->isVisible() && bar.actionGeometry(title).bottom() >= bar.height()) return false;
  }
  return true;
}

}  // namespace

void KeepTitlesOnTheBar(QMenuBar& bar) {
  QFont font = bar.font();
  while (!TitlesFit(bar) && font.pixelSize() > kSmallestTitlePixels) {
    font.setPixelSize(font.pixelSize() - 1);
    bar.setFont(font);
  }
}
