// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "base/regular_file.h"
#include "base/system_error.h"

namespace {

// The texts Qt's own safe writer gave for these cases, kept word for word.
QString NotWritableText(const QString& path) {
  return QCoreApplication::translate("QSaveFile", "Existing file %1 is not writable").arg(path);
}
QString FolderText() {
  return QCoreApplication::translate("QSaveFile", "Filename refers to a directory");
}

// The file a link leads to (through every link on the way); path itself
// when it is no link.
QString FinalTarget(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Writes every byte from offset 0 on; the errno of the failure, or 0.
int WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote =
        ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (wrote == 0) return EIO;
    done += wrote;
  }
  return 0;
}

int CloseReporting(int fd) { return ::close(fd) == 0 ? 0 : errno; }

// Creates a new file beside target, with a name nobody uses; -1 with errno
// set when the folder allows none.
int CreateBeside(const QString& target, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString candidate =
        target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate() % 0x1000000u, 6,
                                           36, QChar(u'0'));
    name = QFile::encodeName(candidate);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Gives the new file the old one's owner, group and permissions; false when
// the system does not allow it (only the superuser may give a file away).
bool TakeOver(int fd, const struct stat& old) {
  struct stat mine {};
  if (::fstat(fd, &mine) != 0) return false;
  if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  // After the owner: a change of owner clears the set-id bits.
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

enum class Beside { Done, Failed, NotPossible };

// The new file beside the old one, moved over it when complete.
Beside ReplaceBeside(const QString& target, const QByteArray& bytes, const struct stat* old,
                     ReplaceResult& result) {
  QByteArray tempName;
  const int fd = CreateBeside(target, tempName);
  if (fd < 0) {
    result = {ReplaceOutcome::NotCreated, SystemErrorText(errno)};
    return Beside::NotPossible;
  }
  const auto discard = [&](int error) {
    ::close(fd);
    ::unlink(tempName.constData());
    result = {ReplaceOutcome::NotWritten, SystemErrorText(error)};
    return Beside::Failed;
  };
  if (old != nullptr && !TakeOver(fd, *old)) {
    ::close(fd);
    ::unlink(tempName.constData());
    return Beside::NotPossible;
  }
  if (const int error = WriteAll(fd, bytes); error != 0) return discard(error);
  if (::fsync(fd) != 0) return discard(errno);
  if (const int error = CloseReporting(fd); error != 0) {
    ::unlink(tempName.constData());
    result = {ReplaceOutcome::NotWritten, SystemErrorText(error)};
    return Beside::Failed;
  }
  if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
    const int error = errno;
    ::unlink(tempName.constData());
    result = {ReplaceOutcome::NotWritten, SystemErrorText(error)};
    return Beside::Failed;
  }
  result = {ReplaceOutcome::Replaced, {}};
  return Beside::Done;
}

// The old file itself: written over from its start, then cut to length, so
// a disk that is full loses nothing of a file no shorter than the new bytes.
ReplaceResult WriteInPlace(const QString& target, const QByteArray& bytes) {
  int fd = -1;
  do {
    fd =
        ::open(QFile::encodeName(target).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {ReplaceOutcome::NotCreated, SystemErrorText(errno)};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return {ReplaceOutcome::NotCreated, NotRegularFileReason()};
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::ftruncate(fd, bytes.size()) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  const int closeError = CloseReporting(fd);
  if (error == 0) error = closeError;
  if (error != 0) return {ReplaceOutcome::NotWritten, SystemErrorText(error)};
  return {ReplaceOutcome::Replaced, {}};
}

}  // namespace

ReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  const QString target = FinalTarget(path);
  const QByteArray name = QFile::encodeName(target);
  struct stat old {};
  const bool exists = ::stat(name.constData(), &old) == 0;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return {ReplaceOutcome::NotCreated, FolderText()};
    if (!S_ISREG(old.st_mode)) return {ReplaceOutcome::NotCreated, NotRegularFileReason()};
    // A write-protected file stays as it is, as it would for a plain rewrite.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
      return {ReplaceOutcome::NotCreated, NotWritableText(path)};
    }
  }
  // A file with other hard links would lose them to a replacement.
  if (!exists || old.st_nlink <= 1) {
    ReplaceResult result{ReplaceOutcome::NotCreated, {}};
    const Beside beside = ReplaceBeside(target, bytes, exists ? &old : nullptr, result);
    if (beside != Beside::NotPossible || !exists) return result;
  }
  return WriteInPlace(target, bytes);
}
