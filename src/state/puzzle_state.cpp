#include "state/puzzle_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

#include "app/errors.h"
#include "app/paths.h"

QString TPuzzleState::Dir() const { return QString::fromUtf8(dirText, dirLength); }

void TPuzzleState::SetDir(const QString& path) {
  const QByteArray bytes = path.toUtf8().left(255);
  std::memset(dirText, 0, sizeof dirText);
  std::memcpy(dirText, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  dirLength = static_cast<std::uint8_t>(bytes.size());
}

QString TPuzzleState::Cell(int row, int col) const {
  const ShortString4& cell = PieceIds[row - 1][col - 1];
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
  if (!FileExists(path)) throw InOutError(QStringLiteral("File not found"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw InOutError(QStringLiteral("Access denied"));
  const qint64 got = file.read(reinterpret_cast<char*>(&state), kStateFileSize);
  if (got != kStateFileSize) throw InOutError(QStringLiteral("Read past end of file"));
  file.close();
}

void WriteState(const QString& fileName, TPuzzleState state) {
  const QString path = ToPlatformPath(fileName);
  const QFileInfo info(path);
  if (!info.absoluteDir().exists()) throw InOutError(QStringLiteral("Path not found"));
  // A write-protected file stays as it is, as it would for a plain rewrite.
  if (info.exists() && (info.isDir() || !info.isWritable())) {
    throw InOutError(QStringLiteral("Access denied"));
  }
  // The new bytes go to a temporary file beside the old one, which is replaced
  // only once they are all written: a failed save never destroys the last one.
  // Unbuffered, so a short write (a full disk) shows in write() itself: a
  // buffered QSaveFile commits a file cut short without noticing.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    throw InOutError(QStringLiteral("Access denied"));
  }
  if (file.write(reinterpret_cast<const char*>(&state), kStateFileSize) != kStateFileSize) {
    file.cancelWriting();
    throw InOutError(QStringLiteral("Disk write error"));
  }
  if (!file.commit()) throw InOutError(QStringLiteral("Disk write error"));
}
