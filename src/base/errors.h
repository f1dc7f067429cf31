// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// The failures that no routine of the game handles: they end the handler that
// is running and reach the one guard at the event boundary, which shows the
// message. Each kind carries the exact text the player is to read.
class TessarinoError : public std::runtime_error {
 public:
  explicit TessarinoError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// A value that must be an integer and is not: "<text>" is an invalid integer.
class ConversionError : public TessarinoError {
 public:
  using TessarinoError::TessarinoError;
};

// A file that cannot be created, opened, read, written or closed.
class InOutError : public TessarinoError {
 public:
  using TessarinoError::TessarinoError;
};

// A picture that is missing, undecodable or of a format nobody knows.
class PictureError : public TessarinoError {
 public:
  using TessarinoError::TessarinoError;
};
