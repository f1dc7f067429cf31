/*
 * Delivers every Qt event inside Guarded, the boundary for handler errors; a delivery cut short by
 * one counts as not handled.
 */
#include "app/tessarino_application.h"

#include "app/error_guard.h"

TessarinoApplication::TessarinoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TessarinoApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
