// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/language.h"

#include "base/language.h"

// Splits the build's comma-separated language list, and keeps one language's translations
// installed from a ScopedLanguage's construction to its destruction, with "en" for an empty name.
QStringList ShippedLanguages() { return QStringLiteral(TESSARINO_LANGUAGES).split(u','); }

ScopedLanguage::ScopedLanguage(const QString& language) {
  InstallTranslations(
      {QStringLiteral(TESSARINO_TRANSLATIONS_DIR)},
      language.isEmpty() ? QStringList{QStringLiteral("en")} : QStringList{language});
}

ScopedLanguage::~ScopedLanguage() { RemoveTranslations(); }
