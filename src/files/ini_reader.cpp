// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ini_reader.h"

#include <QCoreApplication>

#include "base/errors.h"
#include "base/paths.h"

namespace {

// Turns the bytes of an INI file into a hash from section and key to value, which Parse fills and
// ReadString then looks up. The constructor that takes a path reads the file first and throws what
// IniFileError builds when that fails; FromBytes goes straight to Parse. KeyOf makes the hash key
// for storing and for lookup alike, which is why the two match regardless of case.
constexpr char kIniFileTooLarge[] =
    QT_TRANSLATE_NOOP("Tessarino",
                      "Cannot read %1: the file is larger than 1 MB, more than any puzzle "
                      "description needs");

// Parse cuts lines at the line break, so no stored section or key contains one, and it separates
// the two without ambiguity.
QString KeyOf(const QString& section, const QString& key) {
  return section.toLower() + u'\n' + key.toLower();
}

QString Unquoted(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first) {
      return value.mid(1, value.size() - 2);
    }
  }
  return value;
}

}  // namespace

IniReader::IniReader(const QString& path) {
  const ReadResult read = ReadWholeFile(path, kMaxIniFileBytes);
  if (read.outcome != ReadOutcome::Read) throw IniFileError(path, read);
  Parse(read.bytes);
}

InOutError IniFileError(const QString& path, const ReadResult& read) {
  switch (read.outcome) {
    case ReadOutcome::TooLarge:
      return InOutError(QCoreApplication::translate("Tessarino", kIniFileTooLarge).arg(path));
    case ReadOutcome::NotRead:
      return InOutError(QCoreApplication::translate("Tessarino", "Cannot read %1: %2")
                            .arg(path, read.systemError));
    // Missing, Folder, NotRegular and NotOpened end here, with the reason OpenRegularFile gave.
    default:
      return InOutError(QCoreApplication::translate("Tessarino", "Cannot open %1: %2")
                            .arg(path, read.systemError));
  }
}

IniReader IniReader::FromBytes(const QByteArray& bytes) {
  IniReader reader;
  reader.Parse(bytes);
  return reader;
}

void IniReader::Parse(const QByteArray& bytes) {
  QByteArrayView view(bytes);
  if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
  QString section;
  qsizetype pos = 0;
  while (pos < view.size()) {
    qsizetype end = pos;
    while (end < view.size() && view[end] != '\n' && view[end] != '\r') ++end;
    const QString line = TrimControls(QString::fromUtf8(view.sliced(pos, end - pos)));
    pos = end;
    // Takes "\r\n" as one line end, and a lone "\r" or "\n" as well.
    if (pos < view.size() && view[pos] == '\r') ++pos;
    if (pos < view.size() && view[pos] == '\n') ++pos;

    if (line.isEmpty() || line.front() == u';' || line.front() == u'#') continue;
    if (line.front() == u'[') {
      const qsizetype close = line.indexOf(u']');
      // For "[ab]" close is 3 and mid(1, 2) gives "ab"; without a closing bracket the rest of the
      // line is the name.
      section = TrimControls(close < 0 ? line.mid(1) : line.mid(1, close - 1));
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString key = TrimControls(line.left(equals));
    if (key.isEmpty()) continue;
    const QString composite = KeyOf(section, key);
    if (values_.contains(composite)) continue;  // the first of duplicates wins
    // Trimmed before unquoting, so that blanks after the closing quote do not hide the pair.
    values_.insert(composite, Unquoted(TrimControls(line.mid(equals + 1))));
  }
}

QString IniReader::ReadString(const QString& section, const QString& key,
                              const QString& defaultValue) const {
  const auto found = values_.constFind(KeyOf(section, key));
  return found == values_.constEnd() ? defaultValue : *found;
}
