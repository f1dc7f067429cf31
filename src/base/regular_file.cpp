// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/system_error.h"

FileKind KindOfFile(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return FileKind::Missing;
  if (S_ISREG(info.st_mode)) return FileKind::Regular;
  if (S_ISDIR(info.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

OpenResult OpenRegularFile(const QString& path, QFile& file) {
  const QByteArray name = QFile::encodeName(path);
  // Judged first by its name: a device is never opened, since opening some
  // of them does something of its own.
  switch (KindOfFile(path)) {
    case FileKind::Missing: return {OpenOutcome::Missing, SystemErrorText(ENOENT)};
    case FileKind::Folder: return {OpenOutcome::Folder, SystemErrorText(EISDIR)};
    case FileKind::Other: return {OpenOutcome::NotRegular, NotRegularFileReason()};
    case FileKind::Regular: break;
  }
  // Without O_NONBLOCK, a pipe put in the file's place since the check would
  // make open() wait for a writer that never comes.
  int fd = -1;
  do {
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    return {error == ENOENT ? OpenOutcome::Missing : OpenOutcome::Failed, SystemErrorText(error)};
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const bool folder = S_ISDIR(opened.st_mode);
    ::close(fd);
    if (folder) return {OpenOutcome::Folder, SystemErrorText(EISDIR)};
    return {OpenOutcome::NotRegular, NotRegularFileReason()};
  }
  // A regular file never waits; the flag is cleared so that readers see a
  // plain descriptor.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {OpenOutcome::Failed, file.errorString()};
  }
  return {OpenOutcome::Opened, {}};
}

ReadResult ReadWholeFile(const QString& path, qint64 limit) {
  QFile file(path);
  const OpenResult opened = OpenRegularFile(path, file);
  switch (opened.outcome) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::Missing: return {ReadOutcome::Missing, {}, opened.systemError};
    case OpenOutcome::Folder: return {ReadOutcome::Folder, {}, opened.systemError};
    case OpenOutcome::NotRegular: return {ReadOutcome::NotRegular, {}, opened.systemError};
    case OpenOutcome::Failed: return {ReadOutcome::NotOpened, {}, opened.systemError};
  }
  return ReadOpenedFile(file, limit);
}

ReadResult ReadOpenedFile(QFile& file, qint64 limit) {
  const qint64 size = file.size();
  if (size > limit) return {ReadOutcome::TooLarge, {}, {}};
  // Read at the size measured: asking Qt for limit + 1 bytes allocates that
  // much for every file read. One byte beyond tells a file that grew since it
  // was measured; only then is the rest read, up to one byte beyond the limit.
  QByteArray bytes(size, Qt::Uninitialized);
  const qint64 got = file.read(bytes.data(), size);
  char beyond = 0;
  if (got == size && file.read(&beyond, 1) == 1) {
    bytes.append(beyond);
    bytes += file.read(limit + 1 - bytes.size());
  } else {
    bytes.resize(std::max<qint64>(got, 0));
  }
  if (file.error() != QFileDevice::NoError) {
    return {ReadOutcome::NotRead, {}, file.errorString()};
  }
  if (bytes.size() > limit) return {ReadOutcome::TooLarge, {}, {}};
  return {ReadOutcome::Read, std::move(bytes), {}};
}
