// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/puzzle_file.h"
#include "support/fixture_puzzle.h"
#include "support/qstring_print.h"

namespace {

// Follows a desktop language down to the puzzle name the player sees. LanguageForms turns one
// language tag into names from most to least specific, ChooseLanguage picks the first entry of a
// list that has a translation, and ShownName uses the language set by SetSpokenLanguage. That
// setting outlives a call, so the last test resets it.
TEST(LanguageTest, FormsOfADesktopLanguage) {
  // A dash becomes an underscore, an encoding or @ suffix is dropped, and then the last part is
  // cut off step by step: sr_Latn_RS, sr_Latn, sr. The language part is lowered but the region
  // keeps its case, so FR-fr gives fr_fr.
  const std::pair<const char*, QStringList> cases[] = {
      {"de", {"de"}},
      {"de-DE", {"de_DE", "de"}},
      {"pt_BR", {"pt_BR", "pt"}},
      {"de_DE.UTF-8", {"de_DE", "de"}},
      {"ca@valencia", {"ca"}},
      {"sr-Latn-RS", {"sr_Latn_RS", "sr_Latn", "sr"}},
      {"FR-fr", {"fr_fr", "fr"}},
      {"en", {}},
      {"en-GB", {}},
      {"C", {}},
      {"POSIX", {}},
      {"", {}},
      {"-", {}},
  };
  for (const auto& [language, forms] : cases) {
    EXPECT_EQ(LanguageForms(QString::fromLatin1(language)), forms) << language;
  }
}

// The first desktop language the game has a translation for, unless English
// (or C) comes before it.
TEST(LanguageTest, TheFirstSpokenLanguageWins) {
  const QStringList shipped{"de", "fr", "pt", "ja"};
  const auto ships = [&shipped](const QString& form) { return shipped.contains(form); };
  // The result holds all forms of the chosen language, not just the shipped one: de-Latn-DE gives
  // three although only "de" is shipped. English ends the search, so "en-US" before "de" chooses
  // nothing.
  const std::pair<QStringList, QStringList> cases[] = {
      {{"de"}, {"de"}},
      {{"de-Latn-DE", "de-DE", "de"}, {"de_Latn_DE", "de_Latn", "de"}},
      {{"pt-BR"}, {"pt_BR", "pt"}},
      {{"eo", "fr-CA"}, {"fr_CA", "fr"}},
      {{"en-US", "de"}, {}},
      {{"C"}, {}},
      {{"eo"}, {}},
      {{}, {}},
  };
  for (const auto& [ui, chosen] : cases) {
    EXPECT_EQ(ChooseLanguage(ui, ships), chosen) << ui.join(u',').toStdString();
  }
}

// name[<language>] is read for the language the game speaks, the most
// specific form first; the plain name stays as it is for everything else.
TEST(LanguageTest, ThePuzzleNameInTheGamesLanguage) {
  QTemporaryDir work;
  const QString folder = work.filePath(QStringLiteral("P004 - Farm"));
  FixtureOptions options;
  options.name = QStringLiteral("Farm");
  options.dirKey = QStringLiteral("P004 - Farm");
  options.extraIniLines = QStringLiteral(
      "name[de]=\"Bauernhof\"\r\nname[pt]=Fazenda\r\nNAME[PT_BR]=A "
      "fazenda\r\nname[fr]=\r\nname[ru]=  \t\r\n");
  MakeFixturePuzzle(folder, options);
  const std::pair<QStringList, const char*> cases[] = {
      {{}, "Farm"},
      {{"de"}, "Bauernhof"},
      {{"de_AT", "de"}, "Bauernhof"},
      {{"pt_BR", "pt"}, "A fazenda"},
      {{"pt_PT", "pt"}, "Fazenda"},
      {{"fr"}, "Farm"},  // empty: the plain name
      {{"ru"}, "Farm"},  // blanks only
      {{"ja"}, "Farm"},
  };
  for (const auto& [spoken, shown] : cases) {
    SCOPED_TRACE(spoken.join(u',').toStdString());
    // Set before the read, so that both ReadPuzzleFile and ShownName run under this row's
    // language.
    SetSpokenLanguage(spoken);
    TPuzzle puzzle;
    EXPECT_EQ(ReadPuzzleFile(folder, puzzle), QString());
    // The plain name must not be overwritten by a translation, whatever language is spoken.
    EXPECT_EQ(puzzle.name, QStringLiteral("Farm"));
    EXPECT_EQ(ShownName(puzzle), QString::fromUtf8(shown));
  }
  // Otherwise the last row's language would stay set for tests that run later in the same process.
  SetSpokenLanguage({});
}

}  // namespace
