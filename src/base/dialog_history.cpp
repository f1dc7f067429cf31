// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/dialog_history.h"

#include <QSettings>

void KeepDialogHistoryIn(const QString& folder) {
  // The dialog asks for the user's settings of the organisation "QtProject";
  // on Linux both formats are files below this folder.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder);
  }
}
