// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tessarino_application.h"

#include "toolkit/error_guard.h"
#include "toolkit/game_style.h"

TessarinoApplication::TessarinoApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new GameStyle);
}

bool TessarinoApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when the delivery throws before the assignment, so an event cut short that way
  // counts as not handled.
  bool handled = false;
  Guarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
