// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// What the maker refuses or fails at, with the sentence the user reads.
class MakerError : public std::runtime_error {
 public:
  explicit MakerError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};
