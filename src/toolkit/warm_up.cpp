// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/warm_up.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

ToolkitWarmUp::ToolkitWarmUp(std::vector<QFont> fonts) {
  fonts_ = std::thread([fonts = std::move(fonts)] {
    QFontDatabase::families();
    for (const QFont& font : fonts) QFontMetrics(font).height();
  });
  // Only where Qt's accessibility bridge uses the bus anyway: elsewhere the
  // game never opens it.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    bus_ = std::thread([] { QDBusConnection::sessionBus(); });
  }
}

ToolkitWarmUp::~ToolkitWarmUp() {
  if (fonts_.joinable()) fonts_.join();
  if (bus_.joinable()) bus_.join();
}
