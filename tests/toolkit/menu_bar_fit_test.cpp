// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/menu_bar_fit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The game's bar: 25 pixels high under a window font of 17 pixels.
struct Case {
  const char* language;
  QStringList titles;
  bool shrinks;  // the window's font is too tall for the bar
};

TEST(MenuBarFitTest, EveryTitleStaysOnTheBar) {
  const Case cases[] = {
      {"en", {"Puzzle", "Update", "Options", "Help"}, false},
      {"ru", {"Пазл", "Ещё", "Настройки", "Помощь"}, false},
      {"el", {"Παζλ", "Περισσότερα", "Ρυθμίσεις", "Βοήθεια"}, false},
      {"ja", {"パズル", "もっと", "せってい", "ヘルプ"}, false},
      {"zh_CN", {"拼图", "更多", "设置", "帮助"}, true},
      {"ko", {"퍼즐", "더 보기", "설정", "도움말"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    QMainWindow window;
    QFont font = window.font();
    font.setPixelSize(17);
    window.setFont(font);
    auto* bar = new QMenuBar(&window);
    bar->setFixedHeight(25);
    bar->setNativeMenuBar(false);
    window.setMenuBar(bar);
    for (const QString& title : c.titles) bar->addMenu(title);
    QMenu* menu = bar->actions().front()->menu();
    const QFont menuFont = menu->font();

    KeepTitlesOnTheBar(*bar);

    for (QAction* title : bar->actions()) {
      const QRect place = bar->actionGeometry(title);
      EXPECT_FALSE(place.isEmpty()) << title->text().toStdString();
      EXPECT_LE(place.bottom(), bar->height() - 1) << title->text().toStdString();
    }
    EXPECT_EQ(bar->font().pixelSize() < 17, c.shrinks) << bar->font().pixelSize();
    EXPECT_GE(bar->font().pixelSize(), 12);
    // The menus that open from the bar keep their letters.
    EXPECT_EQ(menu->font(), menuFont);
  }
}

}  // namespace
