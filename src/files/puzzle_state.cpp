// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/puzzle_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/file_replace.h"
#include "base/paths.h"
#include "base/regular_file.h"

namespace {

// Turns a TPuzzleState into the exact bytes of a state file and back. The accessors pack QStrings
// into length-prefixed UTF-8 fields and unpack them, while ReadState and WriteState move the whole
// struct as one block, so whatever those fields hold is what goes to disk. A transfer that fails
// ends in an InOutError with a translated text.
constexpr char kCannotReadStateFile[] =
    QT_TRANSLATE_NOOP("Tessarino", "Cannot read the state file %1: %2");

}  // namespace

QString TPuzzleState::Dir() const { return QString::fromUtf8(dirText, dirLength); }

void TPuzzleState::SetDir(const QString& path) {
  // The cut keeps the size within both dirText and the one-byte length: a 300-byte path is stored
  // as 255 bytes with dirLength 255.
  const QByteArray bytes = path.toUtf8().left(255);
  // Without this, the tail of a longer earlier path would stay behind the new one and be saved
  // with it.
  std::memset(dirText, 0, sizeof dirText);
  std::memcpy(dirText, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  dirLength = static_cast<std::uint8_t>(bytes.size());
}

QString TPuzzleState::Cell(int row, int col) const {
  const ShortString4& cell = PieceIds[row - 1][col - 1];
  // A length byte read from a file can be as high as 255; the bound keeps the read inside text.
  return QString::fromUtf8(cell.text, std::min<int>(cell.length, 4));
}

void TPuzzleState::SetCell(int row, int col, const QString& id) {
  ShortString4& cell = PieceIds[row - 1][col - 1];
  const QByteArray bytes = id.toUtf8().left(4);
  std::memset(cell.text, 0, sizeof cell.text);
  std::memcpy(cell.text, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  cell.length = static_cast<std::uint8_t>(bytes.size());
}

void ReadState(const QString& fileName, TPuzzleState& state) {
  const QString path = ToPlatformPath(fileName);
  QFile file(path);
  const OpenResult opened = OpenRegularFile(path, file);
  switch (opened.outcome) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::Missing:
    case OpenOutcome::Folder:
      throw InOutError(QCoreApplication::translate("Tessarino", "File not found"));
    case OpenOutcome::NotRegular:
      throw InOutError(QCoreApplication::translate("Tessarino", kCannotReadStateFile)
                           .arg(path, opened.systemError));
    case OpenOutcome::Failed:
      throw InOutError(QCoreApplication::translate("Tessarino", "Access denied"));
  }
  const qint64 got = file.read(reinterpret_cast<char*>(&state), kStateFileSize);
  // A longer file passes, its extra bytes unread. After a short read, state has already taken the
  // bytes that did arrive.
  if (got != kStateFileSize)
    throw InOutError(QCoreApplication::translate("Tessarino", "Read past end of file"));
  file.close();
}

void WriteState(const QString& fileName, TPuzzleState state) {
  const QString path = ToPlatformPath(fileName);
  const QFileInfo info(path);
  // Tested first so that a missing folder gets its own text; a file that does not exist yet passes
  // the next check too.
  if (!info.absoluteDir().exists())
    throw InOutError(QCoreApplication::translate("Tessarino", "Path not found"));
  // A write-protected file stays as it is, as it would for a plain rewrite.
  if (info.exists() && (info.isDir() || !info.isWritable())) {
    throw InOutError(QCoreApplication::translate("Tessarino", "Access denied"));
  }
  // A failed save never destroys the last one.
  const ReplaceResult result =
      ReplaceFileContents(path, QByteArray(reinterpret_cast<const char*>(&state), kStateFileSize));
  if (result.outcome == ReplaceOutcome::NotCreated)
    throw InOutError(QCoreApplication::translate("Tessarino", "Access denied"));
  if (result.outcome == ReplaceOutcome::NotWritten)
    throw InOutError(QCoreApplication::translate("Tessarino", "Disk write error"));
}
