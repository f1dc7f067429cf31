// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show a window of the game's size:
// the baseline of the start-up and memory benchmarks.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tessarino"));
  window.setGeometry(6, 9, 1491, 768);
  window.show();
  return QApplication::exec();
}
