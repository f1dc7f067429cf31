// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/paths.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

QString ToPlatformPath(const QString& path) {
  QString result = path;
  const QChar sep = QDir::separator();
  for (QChar& ch : result) {
    if (ch == u'/' || ch == u'\\') ch = sep;
  }
  return result;
}

QString CurrentDir() { return QDir::currentPath(); }

bool FileExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isDir();
}

QString FolderOf(const QString& path) {
  const auto isDelimiter = [](QChar ch) { return ch == u'\\' || ch == u'/' || ch == u':'; };
  qsizetype last = path.size() - 1;
  while (last >= 0 && !isDelimiter(path[last])) --last;
  if (last < 0) return {};
  const QChar at = path[last];
  if ((at == u'\\' || at == u'/') && last > 0 && !isDelimiter(path[last - 1])) {
    return path.left(last);
  }
  return path.left(last + 1);
}

extern char** environ;

// Read straight from the environment: a copy of it all, for one name, was a
// noticeable part of the game's start. Where several spellings of the name
// are set, the first in sorted order counts, and of one name set twice the
// later value, as in a QProcessEnvironment.
std::optional<QString> EnvironmentVariable(const QString& name) {
  QString foundKey;
  std::optional<QString> value;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr) continue;
    const QString key = QString::fromLocal8Bit(*entry, static_cast<qsizetype>(equals - *entry));
    if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (!value || key <= foundKey) {
      foundKey = key;
      value = QString::fromLocal8Bit(equals + 1);
    }
  }
  return value;
}

QString TrimControls(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= 32) ++begin;
  while (end > begin && text[end - 1].unicode() <= 32) --end;
  return text.mid(begin, end - begin);
}
