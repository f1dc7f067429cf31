#pragma once

#include <QByteArray>
#include <QString>

enum class ReplaceOutcome { Replaced, NotCreated, NotWritten };

struct ReplaceResult {
  ReplaceOutcome outcome;
  QString systemError;  // the system's description when not replaced
};

// Writes the bytes to a temporary file beside path and moves it over path
// only once every byte is written, so a failed write leaves the old file as it
// was. The temporary file is unbuffered: a buffered QSaveFile commits a file
// cut short by a full disk without noticing.
ReplaceResult ReplaceFileContents(const QString& path, const QByteArray& bytes);
