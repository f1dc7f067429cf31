// SPDX-License-Identifier: GPL-3.0-or-later
// For the record: the bare window with the game's text-bearing controls and
// menu bar, but no pictures, as Qt builds them by default. It is no floor of
// the game's start, which does that work in other ways.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tessarino"));
  window.setGeometry(6, 9, 1491, 768);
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
