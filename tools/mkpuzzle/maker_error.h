// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// What the maker refuses or fails at, with the sentence the user reads, in
// the language the program speaks.
class MakerError : public std::runtime_error {
 public:
  explicit MakerError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// The maker will not replace an existing folder: it is no puzzle folder, or
// it holds files of someone's own. A window tells this apart from other
// failures by its type, since the sentence is translated.
class ReplaceRefused : public MakerError {
 public:
  using MakerError::MakerError;
};

// The disk has no room for the puzzle: a window says so in its own words.
class DiskFull : public MakerError {
 public:
  using MakerError::MakerError;
};
