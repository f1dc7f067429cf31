// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// The language the program speaks: the first of the desktop's languages
// (QLocale::system().uiLanguages(), which follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG) that it has a translation for. English, the C locale
// and any language before it without a translation leave every text as it is
// written in the code.

// The names one desktop language goes by in file names and puzzle.ini keys,
// most specific first: "pt-BR" -> {"pt_BR", "pt"}. Empty for English and C.
QStringList LanguageForms(const QString& uiLanguage);

// All forms of the first language in uiLanguages that `shipped` accepts in
// one of its forms, or nothing when English or C comes first or none is
// accepted: {"pt_BR", "pt"} for "pt-BR" when "pt" is shipped, so that a
// puzzle's name[pt_BR] still wins over its name[pt].
QStringList ChooseLanguage(const QStringList& uiLanguages,
                           const std::function<bool(const QString& form)>& shipped);

// The language chosen at start-up (by InstallTranslations), most specific
// form first; empty while the program speaks English.
const QStringList& SpokenLanguage();
void SetSpokenLanguage(const QStringList& forms);

// Loads the program's own translations (tessarino_<form>.qm from the first
// of `folders` that exists, relative ones taken from the program's folder)
// and Qt's (qtbase_<form>.qm) for the first of uiLanguages it speaks, and
// remembers the language for SpokenLanguage(). Call after the application
// object exists; the translations stay until RemoveTranslations() or the end.
void InstallTranslations(const QStringList& folders,
                         const QStringList& uiLanguages = QLocale::system().uiLanguages());

// Back to the English of the code.
void RemoveTranslations();
