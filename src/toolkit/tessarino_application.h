// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The safety net behind the handlers' guard: an exception that still reaches
// Qt's event delivery is reported, never allowed to cross the event loop.
class TessarinoApplication : public QApplication {
 public:
  TessarinoApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
