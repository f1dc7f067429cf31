// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialog_file_types.h"

#include <QCoreApplication>
#include <QFileInfo>

QString DialogFileTypes::type(const QFileInfo& info) const {
  if (info.isFile() && info.suffix().compare(u"tqs", Qt::CaseInsensitive) == 0) {
    //: The Type column of the Open and Save As dialogs, for a saved game's file.
    return QCoreApplication::translate("Tessarino", "Saved game");
  }
  return QFileIconProvider::type(info);
}
