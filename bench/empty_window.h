// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMainWindow>

// The least a Qt Widgets program does to show a window of the game's size,
// until it is ended.
inline int ShowEmptyWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Tessarino"));
  window.setGeometry(6, 9, 1491, 768);
  window.show();
  return QApplication::exec();
}
