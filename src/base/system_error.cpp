// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/system_error.h"

#include <QCoreApplication>
#include <cerrno>

// Turns an errno value into text for the player: the switch picks an English source text, which is
// then looked up in the "SystemError" translation context. Codes that come to the same thing for a
// player share a text, so EDQUOT reads like ENOSPC.
QString SystemErrorText(int error) {
  const char* text = nullptr;
  switch (error) {
    case ENOENT: text = QT_TRANSLATE_NOOP("SystemError", "No such file or directory"); break;
    case EACCES:
    case EPERM: text = QT_TRANSLATE_NOOP("SystemError", "Permission denied"); break;
    case ENOSPC:
    case EDQUOT: text = QT_TRANSLATE_NOOP("SystemError", "No space left on device"); break;
    case EROFS: text = QT_TRANSLATE_NOOP("SystemError", "Read-only file system"); break;
    case EISDIR: text = QT_TRANSLATE_NOOP("SystemError", "Is a directory"); break;
    case ENOTDIR: text = QT_TRANSLATE_NOOP("SystemError", "Not a directory"); break;
    case ENAMETOOLONG: text = QT_TRANSLATE_NOOP("SystemError", "File name too long"); break;
    case ELOOP: text = QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links"); break;
    case EIO: text = QT_TRANSLATE_NOOP("SystemError", "Input/output error"); break;
    // Returns at once, so text is never null at the translate call below.
    default: return qt_error_string(error);
  }
  return QCoreApplication::translate("SystemError", text);
}
