// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

enum class ReplaceOutcome { Replaced, NotCreated, NotWritten };

struct ReplaceResult {
  ReplaceOutcome outcome;
  QString systemError;  // the system's description when not replaced
};

// Gives the file at path exactly these bytes, following links to the file
// they lead to.
//
// Where it can, it writes a new file beside the old one and moves it into
// place only once every byte is written and on the disk, so a failed write
// leaves the old file as it was. The new file takes the old one's owner,
// group and permissions; a file that cannot keep them that way (it belongs
// to someone else), one with other hard links, and one in a folder where no
// file can be created but this one may be written, are written in place
// instead, as an editor would: over the old bytes, then cut to length.
//
// A folder, a pipe, a socket or a device at path is never written; nothing
// here waits for a reader.
ReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes);
