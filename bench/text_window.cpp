// SPDX-License-Identifier: GPL-3.0-or-later
// A second start-up baseline: the bare window with the game's text-bearing
// controls and menu bar, but no pictures. What the game costs beyond it is
// its own work: reading the puzzle, decoding its pictures, 120 cells.
// Built a second time with TEXT_WINDOW_AT_FLOOR: the same window with the
// costs that are not the controls' own taken out with the game's own pieces
// (fontconfig read on a thread from the top of main, the extension button's
// icon loaded only when drawn: asking for it loads every image-format plugin,
// and the paint buffer made ready while the controls are built), the floor
// of these controls.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#ifdef TEXT_WINDOW_AT_FLOOR
#include "toolkit/font_configuration.h"
#include "toolkit/game_style.h"
#include "toolkit/paint_buffer.h"
#endif

int main(int argc, char** argv) {
#ifdef TEXT_WINDOW_AT_FLOOR
  // The game's own pieces, so that this floor moves with the game's.
  const FontConfigurationReader fonts;
#endif
  QApplication app(argc, argv);
#ifdef TEXT_WINDOW_AT_FLOOR
  QApplication::setStyle(new GameStyle);
#endif
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tessarino"));
  window.setGeometry(6, 9, 1491, 768);
#ifdef TEXT_WINDOW_AT_FLOOR
  const PaintBufferWarmUp paintBuffer(window);
#endif
  QFont font = window.font();
  font.setPixelSize(17);
  window.setFont(font);
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  auto* title = new QLabel(QStringLiteral("Puzzle: Merry Xmas (16 pieces)."), client);
  title->setGeometry(16, 16, 1200, 29);
  QFont titleFont = title->font();
  titleFont.setPixelSize(20);
  titleFont.setBold(true);
  title->setFont(titleFont);
  auto* help = new QPlainTextEdit(client);
  help->setGeometry(16, 680, 1200, 56);
  help->setPlainText(QStringLiteral("Push the START button to begin..."));
  auto* action = new QPushButton(QStringLiteral("Start"), client);
  action->setGeometry(1386, 705, 94, 31);
  for (const char* name : {"Puzzle", "Update", "Options", "Help"}) {
    window.menuBar()->addMenu(QString::fromLatin1(name))->addAction(QStringLiteral("Item"));
  }
  window.show();
  return QApplication::exec();
}
