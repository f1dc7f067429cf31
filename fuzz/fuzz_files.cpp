// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// Gives the targets one temporary folder for the whole process and the helpers that fill it; a
// write that fails ends the run at once through FuzzFailure.
QString FuzzWorkDir() {
  static QTemporaryDir dir;
  if (!dir.isValid()) FuzzFailure("no working folder");
  return dir.path();
}

// Opening with WriteOnly truncates, so a short input leaves no tail of a longer one before it; a
// partial write counts as a failure.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    FuzzFailure("cannot write", path);
  }
}

QString MakeDefaultPuzzleFolder() {
  const QString folder = FuzzWorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas");
  QDir().mkpath(folder);
  for (const char* name : {"xmas.jpg", "pic.png", "pic.jpg", "xmas.png"}) {
    WriteBytes(folder + u'/' + QString::fromLatin1(name), "not read");
  }
  return folder;
}

QByteArray AsBytes(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void FuzzFailure(const char* what, const QString& detail) {
  std::fprintf(stderr, "fuzz check failed: %s %s\n", what, qPrintable(detail));
  std::abort();
}
