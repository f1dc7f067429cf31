// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/piece_id.h"

#include <QCoreApplication>

#include "base/errors.h"
#include "base/paths.h"

// Builds piece ids and the paths of a puzzle's pictures. Both paths share folder, base name and
// extension, and a piece's path has its id in between, once IsFourDigits has accepted it. Row 3,
// column 12 gives "0312".
QString PieceId(int row, int col) {
  return QStringLiteral("%1%2").arg(row, 2, 10, QChar(u'0')).arg(col, 2, 10, QChar(u'0'));
}

QString CompletePicturePath(const TPuzzle& puzzle) {
  return ToPlatformPath(puzzle.dir + u'/' + puzzle.file_base + u'.' + puzzle.file_ext);
}

namespace {
// Comparing with the range '0' to '9' leaves out other Unicode digits, separators and dots.
bool IsFourDigits(const QString& id) {
  if (id.size() != 4) return false;
  for (QChar ch : id) {
    if (ch < u'0' || ch > u'9') return false;
  }
  return true;
}
}  // namespace

QString PiecePicturePath(const TPuzzle& puzzle, const QString& id) {
  if (!IsFourDigits(id)) {
    throw PictureError(QCoreApplication::translate(
                           "Tessarino", "Invalid piece id \"%1\": no picture can be loaded for it")
                           .arg(id));
  }
  return ToPlatformPath(puzzle.dir + u'/' + puzzle.file_base + id + u'.' + puzzle.file_ext);
}
