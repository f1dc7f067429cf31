#include "toolkit/tessarino_application.h"

#include "toolkit/error_guard.h"

TessarinoApplication::TessarinoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TessarinoApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
