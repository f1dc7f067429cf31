// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/warm_up.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>

ToolkitWarmUp::ToolkitWarmUp() {
  fonts_ = std::jthread([] { QFontDatabase::families(); });
  // Only where Qt's accessibility bridge uses the bus anyway: elsewhere the
  // game never opens it.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    bus_ = std::jthread([] { QDBusConnection::sessionBus(); });
  }
}
