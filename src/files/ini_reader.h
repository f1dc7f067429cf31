// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include "base/errors.h"
#include "base/regular_file.h"

// No puzzle description comes near this (a real one is under 1 KB); a larger
// file is refused unread, so a link to an endless device cannot fill memory.
inline constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// A small INI reader that reads puzzle files the way the game needs: lines
// are trimmed of characters 0 to 32; "[section]" starts a section;
// "key=value" splits at the first "="; lines starting with ";" or "#" are
// comments; there are no inline comments and no line-length limit; a UTF-8
// byte-order mark is skipped; the first of duplicate keys wins; section and
// key names match regardless of case; a value in a matching pair of " or '
// loses them.
class IniReader {
 public:
  // Reads the file; throws InOutError when it cannot be opened or read, is
  // not a regular file, or is larger than kMaxIniFileBytes.
  explicit IniReader(const QString& path);
  // Parses text already in memory.
  static IniReader FromBytes(const QByteArray& bytes);

  // The value of the key, or the default when the section or key is missing.
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

 private:
  IniReader() = default;
  void Parse(const QByteArray& bytes);
  QHash<QString, QString> values_;  // "section\nkey" in lower case -> value
};

// What IniReader(path) throws for a read of the file that did not give its
// bytes (any outcome but Read): the file named, and why.
InOutError IniFileError(const QString& path, const ReadResult& read);
