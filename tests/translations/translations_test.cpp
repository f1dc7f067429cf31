// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>

#include "files/puzzle_file.h"
#include "game/texts.h"
#include "maker_texts.h"
#include "support/language.h"
#include "support/window_fixture.h"

namespace {

const QString kSourceDir = QStringLiteral(TESSARINO_SOURCE_DIR);

QStringList Languages() { return QStringLiteral(TESSARINO_LANGUAGES).split(u','); }

QString TsPath(const QString& language) {
  return kSourceDir + QStringLiteral("/translations/tessarino_%1.ts").arg(language);
}

struct Message {
  QString context;
  QString source;
  QString translation;  // the first plural form of a text with a count
  QString type;         // "unfinished", "vanished", "obsolete" or empty
  QStringList forms;    // every plural form of a text with a count (%n)
};

// lupdate writes a carriage return as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == u"byte") {
      text += QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
    }
    if (xml.isEndElement() && xml.name() != u"byte") break;
  }
  return text;
}

std::vector<Message> ReadTs(const QString& path, QString* language = nullptr) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"TS" && language != nullptr)
      *language = xml.attributes().value(QStringLiteral("language")).toString();
    if (xml.name() == u"name") context = ReadText(xml);
    if (xml.name() == u"message") messages.push_back({context, {}, {}, {}, {}});
    if (xml.name() == u"source") messages.back().source = ReadText(xml);
    if (xml.name() == u"translation") {
      messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      if (xml.readNext() == QXmlStreamReader::Characters && xml.text().trimmed().isEmpty()) {
        xml.readNext();
      }
      if (xml.isStartElement() && xml.name() == u"numerusform") {
        while (xml.isStartElement() && xml.name() == u"numerusform") {
          messages.back().forms << ReadText(xml);
          while (!xml.atEnd() && !xml.isStartElement() && !xml.isEndElement()) xml.readNext();
          if (xml.isEndElement() && xml.name() == u"numerusform") xml.readNext();
          while (!xml.atEnd() && xml.isCharacters()) xml.readNext();
        }
        messages.back().translation = messages.back().forms.value(0);
      } else if (xml.isCharacters() || (xml.isStartElement() && xml.name() == u"byte")) {
        QString first =
            xml.isCharacters()
                ? xml.text().toString()
                : QString(QChar(
                      xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16)));
        messages.back().translation = first + ReadText(xml);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  std::multiset<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found.insert(match.captured());
  return found;
}

// The file patterns of a "Text|*.ext|Text|*.*" dialog filter.
QStringList FilterPatterns(const QString& text) {
  QStringList patterns;
  const QStringList parts = text.split(u'|');
  for (qsizetype i = 1; i < parts.size(); i += 2) patterns << parts[i];
  return patterns;
}

// Every shipped .ts holds every text of today's code, translated, and no text
// the code no longer has: lupdate is run over the code into a copy of each,
// and whatever it would add or retire fails the test.
TEST(TranslationsTest, EveryLanguageIsCompleteForTheCode) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  QStringList copies;
  for (const QString& language : Languages()) {
    const QString copy = work.filePath(QFileInfo(TsPath(language)).fileName());
    ASSERT_TRUE(QFile::copy(TsPath(language), copy)) << language.toStdString();
    copies << copy;
  }
  QProcess lupdate;
  lupdate.start(QStringLiteral(TESSARINO_LUPDATE),
                QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"),
                            QStringLiteral("none"), QStringLiteral("-extensions"),
                            QStringLiteral("cpp,h"), kSourceDir + QStringLiteral("/src"),
                            kSourceDir + QStringLiteral("/tools"), QStringLiteral("-ts")} +
                    copies);
  ASSERT_TRUE(lupdate.waitForFinished(60000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  for (const QString& copy : copies) {
    SCOPED_TRACE(QFileInfo(copy).fileName().toStdString());
    const std::vector<Message> messages = ReadTs(copy);
    EXPECT_GE(messages.size(), 90u);
    for (const Message& m : messages) {
      EXPECT_EQ(m.type, QString()) << m.context.toStdString() << ": " << m.source.toStdString();
      EXPECT_FALSE(m.translation.isEmpty()) << m.source.toStdString();
      for (const QString& form : m.forms) EXPECT_FALSE(form.isEmpty()) << m.source.toStdString();
    }
  }
}

// A translation keeps what the code fills in or reads: the placeholders, the
// file patterns of a dialog filter (the game's and Qt's kind) and the line
// breaks of a box text.
TEST(TranslationsTest, EveryTranslationKeepsWhatTheCodeNeeds) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    QString declared;
    const std::vector<Message> messages = ReadTs(TsPath(language), &declared);
    EXPECT_EQ(declared, language);
    for (const Message& m : messages) {
      SCOPED_TRACE(m.source.toStdString());
      if (m.forms.isEmpty()) {
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
            << m.translation.toStdString();
      }
      // A form says the count with %n or with its own marker; every other
      // marker stays.
      for (const QString& form : m.forms) {
        std::multiset<QString> markers = Placeholders(form);
        std::multiset<QString> expected = Placeholders(m.source);
        if (form.contains(QStringLiteral("%n"))) {
          for (const QString& marker : expected) {
            if (!markers.count(marker)) {
              expected.erase(expected.find(marker));
              break;
            }
          }
        }
        EXPECT_EQ(markers, expected) << form.toStdString();
      }
      if (m.source.contains(u"|*.")) {
        EXPECT_EQ(FilterPatterns(m.translation), FilterPatterns(m.source));
      }
      // Qt's file dialog reads the patterns of "Text (*.png *.jpg)" from the end.
      static const QRegularExpression qtFilter(QStringLiteral("\\([^()]*[*%][^()]*\\)$"));
      const QRegularExpressionMatch filter = qtFilter.match(m.source);
      if (filter.hasMatch()) {
        EXPECT_TRUE(m.translation.endsWith(filter.captured())) << m.translation.toStdString();
      }
      EXPECT_EQ(m.translation.count(QStringLiteral("\r\n")),
                m.source.count(QStringLiteral("\r\n")));
      EXPECT_EQ(m.translation.startsWith(u' '), m.source.startsWith(u' '));
      EXPECT_EQ(m.translation.endsWith(u' '), m.source.endsWith(u' '));
    }
  }
}

// The button's captions are the glossary's words, which the help line and
// the help page use for them too.
TEST(TranslationsTest, TheButtonSaysWhatTheGlossarySays) {
  QFile glossary(kSourceDir + QStringLiteral("/translations/glossary.md"));
  ASSERT_TRUE(glossary.open(QIODevice::ReadOnly));
  QStringList header;
  std::map<QString, QStringList> rows;
  for (const QString& line : QString::fromUtf8(glossary.readAll()).split(u'\n')) {
    if (!line.startsWith(u'|') || line.startsWith(u"|---")) continue;
    QStringList cells = line.split(u'|');
    for (QString& cell : cells) cell = cell.trimmed();
    if (header.isEmpty())
      header = cells;
    else
      rows[cells[1]] = cells;
  }
  for (const QString& language : Languages()) {
    const qsizetype column = header.indexOf(language);
    ASSERT_GE(column, 0) << "the glossary has no column for " << language.toStdString();
    std::map<QString, QString> translated;
    for (const Message& m : ReadTs(TsPath(language))) translated[m.source] = m.translation;
    for (const char* caption : {"Start", "Show", "Restore"}) {
      const QString row = QStringLiteral("%1 (button)").arg(QLatin1String(caption));
      ASSERT_TRUE(rows.count(row)) << caption;
      const QString word = rows[row][column];
      EXPECT_EQ(translated[QString::fromLatin1(caption)], word) << language.toStdString();
      // The help lines name the button in capitals.
      for (const auto& [source, translation] : translated) {
        if (source.contains(QString::fromLatin1(caption).toUpper() + u' ')) {
          EXPECT_TRUE(translation.contains(word.toUpper()) || translation.contains(word))
              << language.toStdString() << ": " << translation.toStdString();
        }
      }
    }
  }
}

// A menu entry's keys and values ("Name", "Name[de]", ...), as written.
std::map<QString, QString> DesktopEntry(const QString& name) {
  QFile file(kSourceDir + QStringLiteral("/packaging/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  std::map<QString, QString> keys;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u'#') || equals < 0) continue;
    keys[line.left(equals)] = line.mid(equals + 1);
  }
  return keys;
}

// The desktop's menu names the puzzle maker as its window's title does, in
// every language the maker speaks, so the two cannot drift apart; both
// entries describe themselves in each language, and the game keeps its name.
TEST(TranslationsTest, TheMenuEntriesSayWhatTheWindowsSay) {
  const std::map<QString, QString> maker =
      DesktopEntry(QStringLiteral("tessarino-puzzle-maker.desktop.in"));
  const std::map<QString, QString> game = DesktopEntry(QStringLiteral("tessarino.desktop.in"));
  EXPECT_EQ(maker.at(QStringLiteral("Name")).toStdString(), MakerTexts::kTitle);
  EXPECT_EQ(game.at(QStringLiteral("Name")).toStdString(), "Tessarino");
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    const ScopedLanguage speaking(language);
    const QString title = MakerText(MakerTexts::kTitle);
    ASSERT_NE(title.toStdString(), MakerTexts::kTitle) << "no translation was loaded";
    const auto translated = [&](const std::map<QString, QString>& entry, const char* key) {
      const auto found = entry.find(QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
      return found == entry.end() ? QString() : found->second;
    };
    EXPECT_EQ(translated(maker, "Name").toStdString(), title.toStdString());
    EXPECT_EQ(translated(game, "Name").toStdString(), "");
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      for (const auto* entry : {&maker, &game}) {
        const QString text = translated(*entry, key);
        EXPECT_FALSE(text.isEmpty()) << key;
        EXPECT_NE(text.toStdString(), entry->at(QLatin1String(key)).toStdString()) << key;
      }
    }
  }
}

// The software centre's description is whole in every language: a summary,
// and each paragraph and list item of the English description.
TEST(TranslationsTest, TheSoftwareCentreDescriptionSpeaksEveryLanguage) {
  QFile file(kSourceDir + QStringLiteral("/packaging/tessarino.metainfo.xml.in"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  // language ("" for English) -> element -> how often it appears
  std::map<std::string, std::map<std::string, int>> counts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const std::string name = xml.name().toString().toStdString();
    if (name == "summary" || name == "p" || name == "li" || name == "name") {
      const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
      ++counts[language.toStdString()][name];
      EXPECT_FALSE(xml.readElementText().trimmed().isEmpty()) << name;
    }
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  const std::map<std::string, int> english = counts[""];
  EXPECT_EQ(english,
            (std::map<std::string, int>{{"name", 1}, {"summary", 1}, {"p", 1}, {"li", 3}}));
  for (const QString& language : Languages()) {
    std::map<std::string, int> expected = english;
    expected.erase("name");  // Tessarino is Tessarino everywhere
    EXPECT_EQ(counts[language.toStdString()], expected) << language.toStdString();
  }
}

// Counts read right in every language: the title above the board and the
// puzzle maker's plan for 1, 2, 5 and 21 pieces (the forms that differ in
// Russian and Polish), as tests/translations/counts/<language>.txt has them.
TEST(TranslationsTest, CountsReadRightForOneTwoFiveAndTwentyOne) {
  for (const QString& language : QStringList{QStringLiteral("en")} + Languages()) {
    SCOPED_TRACE(language.toStdString());
    QFile file(kSourceDir + QStringLiteral("/tests/translations/counts/%1.txt").arg(language));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no counts for this language";
    const ScopedLanguage speaking(language == u"en" ? QString() : language);
    std::set<QString> seen;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      if (line.isEmpty() || line.startsWith(u'#')) continue;
      const QStringList cells = line.split(u'\t');
      ASSERT_EQ(cells.size(), 3) << line.toStdString();
      seen.insert(cells[0] + u' ' + cells[1]);
      QString shown;
      if (cells[0] == u"title") {
        shown = PuzzleTitleText(QStringLiteral("Tessa"), cells[1].toInt());
      } else {
        const QStringList size = cells[1].split(u'x');
        shown = PlanText(size.value(0).toInt(), size.value(1).toInt());
      }
      EXPECT_EQ(shown.toStdString(), cells[2].toStdString()) << line.toStdString();
    }
    EXPECT_EQ(seen, (std::set<QString>{"title 1", "title 2", "title 5", "title 21", "plan 1x1",
                                       "plan 1x2", "plan 1x5", "plan 3x7"}));
  }
}

using FixedControlsTest = WindowTest;

// The window's controls keep their stored size in every language, so every
// text must fit the control it is shown in: the button's captions, the title
// with each shipped puzzle's name, and the help lines without scrolling.
TEST_F(FixedControlsTest, EveryTextFitsItsControl) {
  const QString shipped = QStringLiteral(TESSARINO_BUILD_DIR "/puzzles");
  for (const QString& language : QStringList{QString()} + Languages()) {
    SCOPED_TRACE(language.isEmpty() ? std::string("en") : language.toStdString());
    const ScopedLanguage speaking(language);
    TfPuzzle& w = CreateWindow();
    for (const char* caption : {kCaptionStart, kCaptionShow, kCaptionRestore}) {
      w.btAction->setText(Text(caption));
      EXPECT_LE(w.btAction->sizeHint().width(), w.btAction->width())
          << w.btAction->text().toStdString();
    }
    for (const QString& folder : QDir(shipped).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      TPuzzle puzzle;
      ASSERT_EQ(ReadPuzzleFile(shipped + u'/' + folder, puzzle), QString());
      if (!language.isEmpty()) {
        EXPECT_NE(ShownName(puzzle), puzzle.name) << folder.toStdString();
      }
      const QString title = PuzzleTitleText(ShownName(puzzle), 120);
      EXPECT_LE(w.stPuzzle->fontMetrics().horizontalAdvance(title), w.stPuzzle->width())
          << title.toStdString();
    }
    // The English instructions are a line longer than the box and scroll, as
    // they always have; a translation is no longer than the box.
    for (const char* help : {kStartHint, kPlayInstructions, kRestoreHint}) {
      w.edHelp->setPlainText(Text(help));
      QApplication::processEvents();
      if (!language.isEmpty()) {
        EXPECT_EQ(w.edHelp->verticalScrollBar()->maximum(), 0) << Text(help).toStdString();
      }
    }
  }
}

}  // namespace
