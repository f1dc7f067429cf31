// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The languages the game ships, as the build lists them.
QStringList ShippedLanguages();

// The game speaks `language` ("de", ...; empty for English) while the object
// lives: its own translations from the build folder, Qt's, and the
// language's puzzle names and help page.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QString& language);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};
