#include "base/file_replace.h"

#include <QSaveFile>

ReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return {ReplaceOutcome::NotCreated, file.errorString()};
  }
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return {ReplaceOutcome::NotWritten, error};
  }
  if (!file.commit()) return {ReplaceOutcome::NotWritten, file.errorString()};
  return {ReplaceOutcome::Replaced, {}};
}
