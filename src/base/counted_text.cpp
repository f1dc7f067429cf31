// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/counted_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

QString CountedText(const char* context, const char* source, int countMarker, qint64 count) {
  // Qt's plural forms take an int; no count the game shows comes near its end.
  const int n = static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
  QString text = QCoreApplication::translate(context, source, nullptr, n);
  return text.replace(QStringLiteral("%%1").arg(countMarker), QString::number(count));
}
