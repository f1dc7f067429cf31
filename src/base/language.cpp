// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <vector>

namespace {

// The one copy of the chosen forms, created on first use; SpokenLanguage() hands out a reference
// to it, so a later SetSpokenLanguage() shows through references already held.
QStringList& Spoken() {
  static QStringList forms;
  return forms;
}

std::vector<QTranslator*>& Installed() {
  static std::vector<QTranslator*> translators;
  return translators;
}

// The prefix tests include the separator, so "en-GB" and "en_US" count as English but a longer
// code such as "enm" does not.
bool IsEnglishOrC(const QString& uiLanguage) {
  const QString lower = uiLanguage.toLower();
  return lower == u"c" || lower == u"posix" || lower == u"en" || lower.startsWith(u"en-") ||
         lower.startsWith(u"en_");
}

// The first folder that exists wins, even if it holds no catalogue; absolute entries are kept as
// they are. Empty when none exists.
QString TranslationsFolder(const QStringList& folders) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  for (const QString& folder : folders) {
    const QString path = QDir::cleanPath(programDir.absoluteFilePath(folder));
    if (QFileInfo(path).isDir()) return path;
  }
  return {};
}

// Qt ships some languages only for one country (qtbase_pt_BR): the plain
// language then takes the first country the folder has.
QString QtCatalogueFor(const QStringList& forms, const QDir& qtFolder) {
  for (const QString& form : forms) {
    if (qtFolder.exists(QStringLiteral("qtbase_%1.qm").arg(form)))
      return qtFolder.filePath(QStringLiteral("qtbase_%1.qm").arg(form));
  }
  // The last form is the plain language, so `forms` must not be empty. For {"pt_AO", "pt"} with
  // only pt_BR and pt_PT present, sorting by name picks pt_BR.
  const QStringList countries = qtFolder.entryList(
      {QStringLiteral("qtbase_%1_*.qm").arg(forms.back())}, QDir::Files, QDir::Name);
  return countries.isEmpty() ? QString() : qtFolder.filePath(countries.front());
}

// An empty path or a failed load installs nothing, so Installed() lists only translators the
// application is using.
void Install(const QString& path) {
  if (path.isEmpty()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(path)) {
    QCoreApplication::installTranslator(translator);
    Installed().push_back(translator);
  } else {
    delete translator;
  }
}

}  // namespace

QStringList LanguageForms(const QString& uiLanguage) {
  if (uiLanguage.isEmpty() || IsEnglishOrC(uiLanguage)) return {};
  // "sr-Latn-RS" -> sr_Latn_RS, sr_Latn, sr; an encoding or modifier
  // ("de_DE.UTF-8", "ca@valencia") is not part of the name.
  QString name = uiLanguage;
  // Cuts at whichever of "." and "@" comes first; a missing one counts as the full length, which
  // leaves the name whole.
  name.truncate(std::min(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'),
                         name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@')));
  name.replace(u'-', u'_');
  QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  parts.front() = parts.front().toLower();
  QStringList forms;
  while (!parts.isEmpty()) {
    forms << parts.join(u'_');
    parts.removeLast();
  }
  return forms;
}

QStringList ChooseLanguage(const QStringList& uiLanguages,
                           const std::function<bool(const QString& form)>& shipped) {
  for (const QString& uiLanguage : uiLanguages) {
    // English ends the search: {"en-US", "de"} gives nothing even when "de" is shipped.
    if (IsEnglishOrC(uiLanguage)) return {};
    const QStringList forms = LanguageForms(uiLanguage);
    for (const QString& form : forms) {
      if (shipped(form)) return forms;
    }
  }
  return {};
}

const QStringList& SpokenLanguage() { return Spoken(); }

void SetSpokenLanguage(const QStringList& forms) { Spoken() = forms; }

void InstallTranslations(const QStringList& folders, const QStringList& uiLanguages) {
  // Clears the previous choice first, so a repeated call does not stack translators.
  RemoveTranslations();
  const QString folder = TranslationsFolder(folders);
  const QDir ours(folder);
  // An empty folder must be caught here, since a QDir made from an empty path means the working
  // folder.
  const QStringList forms =
      folder.isEmpty() ? QStringList() : ChooseLanguage(uiLanguages, [&ours](const QString& form) {
        return ours.exists(QStringLiteral("tessarino_%1.qm").arg(form));
      });
  SetSpokenLanguage(forms);
  if (forms.isEmpty()) return;
  // The catalogue installed last is asked first: the game's own, which
  // carries the texts of Qt's dialogs that Qt's catalogue lacks or words
  // otherwise, so Qt's is asked only for what the game never shows.
  Install(QtCatalogueFor(forms, QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
  // Only the most specific catalogue present is loaded, not the broader ones after it.
  for (const QString& form : forms) {
    if (ours.exists(QStringLiteral("tessarino_%1.qm").arg(form))) {
      Install(ours.filePath(QStringLiteral("tessarino_%1.qm").arg(form)));
      break;
    }
  }
}

void RemoveTranslations() {
  for (QTranslator* translator : Installed()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // The pointers are dangling after the loop; emptying the list keeps the next call from deleting
  // them again.
  Installed().clear();
  SetSpokenLanguage({});
}
