// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_names.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Characters Windows forbids in file names, besides the separators, would
// make the folder impossible to copy there.
bool IsUnsafeInFolderName(QChar ch) {
  return ch.unicode() < 32 || ch.unicode() == 127 || ch.category() == QChar::Other_Control ||
         QStringView(u"/\\:*?\"<>|").contains(ch);
}

QString JoinBlanks(const QString& text) { return text.simplified(); }

// Forbidden characters turn into blanks rather than vanish, so words stay apart: "A/B: C?" gives
// "A B C". A title of nothing but such characters, dots and blanks gives an empty string, which
// NamesFor refuses.
QString SafeFolderName(const QString& title) {
  QString folder;
  for (const QChar ch : title) folder += IsUnsafeInFolderName(ch) ? QChar(u' ') : ch;
  folder = JoinBlanks(folder);
  // No hidden folder, no "." or "..", and no trailing dot or blank, which
  // Windows drops silently.
  while (!folder.isEmpty() && (folder.front() == u'.' || folder.front() == u' '))
    folder.remove(0, 1);
  while (!folder.isEmpty() && (folder.back() == u'.' || folder.back() == u' ')) folder.chop(1);
  return folder;
}

// Keeps ASCII letters and digits only, lower-cased, and stops at 12: "Merry Xmas 2024" gives
// "merryxmas202". A title without any, say in Cyrillic, falls back to "puzzle".
QString FileBaseFor(const QString& title) {
  QString base;
  for (const QChar ch : title) {
    if (ch.unicode() < 128 && ch.isLetterOrNumber()) base += ch.toLower();
    if (base.size() == 12) break;
  }
  return base.isEmpty() ? QStringLiteral("puzzle") : base;
}

// The controls that make text run the other way or nest (embeddings,
// overrides, isolates and their ends): one in a name reverses what follows
// it, in the folder name and the title alike, so that a name reads other
// than it is.
bool IsDirectionControl(QChar ch) {
  return (ch.unicode() >= 0x202A && ch.unicode() <= 0x202E) ||
         (ch.unicode() >= 0x2066 && ch.unicode() <= 0x2069);
}

}  // namespace

QString CleanTitle(const QString& name) {
  QString title;
  for (const QChar ch : name) {
    if (IsDirectionControl(ch)) continue;
    title += (ch.unicode() < 32 || ch.unicode() == 127 || ch.category() == QChar::Other_Control)
                 ? QChar(u' ')
                 : ch;
  }
  return JoinBlanks(title).left(kMaxTitleLength).trimmed();
}

std::optional<PuzzleNames> NamesFor(const QString& name, std::optional<int> number) {
  QString title = CleanTitle(name);
  static const QRegularExpression numbered(QStringLiteral("^P(\\d{3}) - (.+)$"));
  const QRegularExpressionMatch match = numbered.match(title);
  if (match.hasMatch()) {
    // A number passed in wins over the one in the name: "P016 - Merry Xmas" with 20 becomes "P020
    // - Merry Xmas".
    if (!number) number = match.captured(1).toInt();
    title = match.captured(2).trimmed();
  }
  const QString folderTitle = SafeFolderName(title);
  if (title.isEmpty() || folderTitle.isEmpty()) return std::nullopt;

  PuzzleNames names;
  names.title = title;
  // The title goes in last, so a "%1" inside it is not replaced. Three digits are a minimum: 7
  // gives "P007", 1234 gives "P1234".
  names.folder = number
                     ? QStringLiteral("P%1 - %2").arg(*number, 3, 10, QChar(u'0')).arg(folderTitle)
                     : folderTitle;
  names.fileBase = FileBaseFor(title);
  return names;
}

QString TitleFromFileName(const QString& fileName) {
  // Only the last suffix goes: "a.b.jpg" gives "a.b".
  QString title = QFileInfo(fileName).completeBaseName();
  title.replace(u'_', u' ');
  return title;
}
