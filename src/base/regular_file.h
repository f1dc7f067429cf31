// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

// The game reads only regular files. A named pipe, a socket or a device (or
// a link to one) where a puzzle, a picture, a saved game or the settings file
// is expected would block the window for good or feed it endless bytes, so it
// is refused before it is opened, and checked again on the opened descriptor,
// which is opened without waiting.

inline constexpr char kNotRegularFile[] = QT_TRANSLATE_NOOP("Tessarino", "Not a regular file");

// The reason shown when a path is not a regular file, as the player reads it.
inline QString NotRegularFileReason() {
  return QCoreApplication::translate("Tessarino", kNotRegularFile);
}

enum class FileKind {
  Missing,  // nothing there, or a link that leads nowhere
  Regular,
  Folder,
  Other  // a pipe, a socket, a device
};

// What stands at the path, links followed; nothing is opened.
FileKind KindOfFile(const QString& path);

enum class OpenOutcome { Opened, Missing, Folder, NotRegular, Failed };

struct OpenResult {
  OpenOutcome outcome;
  QString systemError;  // the system's description when not opened
};

// Opens a regular file for reading into file (which must not be open).
// Anything else is refused without waiting: a pipe, socket or device is
// never opened at all, and one that takes a regular file's place between the
// check and the open is closed again at once.
OpenResult OpenRegularFile(const QString& path, QFile& file);

enum class ReadOutcome { Read, Missing, Folder, NotRegular, NotOpened, NotRead, TooLarge };

struct ReadResult {
  ReadOutcome outcome;
  QByteArray bytes;     // the whole content when Read
  QString systemError;  // the system's description when NotOpened or NotRead
};

// Reads a whole regular file of at most limit bytes. A larger one is refused
// as TooLarge, and no more than limit + 1 bytes are ever read of it.
ReadResult ReadWholeFile(const QString& path, qint64 limit);
// The same for a file already opened with OpenRegularFile (Read, NotRead or
// TooLarge).
ReadResult ReadOpenedFile(QFile& file, qint64 limit);
