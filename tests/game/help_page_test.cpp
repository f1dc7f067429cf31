// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>

#include "game/texts.h"
#include "maker_texts.h"
#include "maker_window.h"
#include "support/language.h"
#include "support/window_fixture.h"
#include "toolkit/page_window.h"

namespace {

// Every page: English and each language the game speaks.
QStringList Languages() { return QStringList{QString()} + ShippedLanguages(); }

QString PageName(const QString& language) {
  return language.isEmpty() ? QStringLiteral("help.html")
                            : QStringLiteral("help.%1.html").arg(language);
}

// The copy in the build folder, the folder the game runs in during development.
QString HelpPage(const QString& language) {
  QFile file(QStringLiteral(TESSARINO_BUILD_DIR "/") + PageName(language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Space, the arrow keys, Enter and Escape as each page names them.
QStringList Keys(const QString& language) {
  static const std::map<QString, QStringList> keys{
      {QString(), {"Space", "arrow keys", "Enter", "Escape"}},
      {"de", {"Leertaste", "Pfeiltasten", "Enter", "Esc"}},
      {"fr", {"Espace", "flèches", "Entrée", "Échap"}},
      {"es", {"Espacio", "flechas", "Intro", "Esc"}},
      {"it", {"Spazio", "frecce", "Invio", "Esc"}},
      {"pt", {"Espaço", "setas", "Enter", "Esc"}},
      {"pl", {"spację", "Strzałki", "Enter", "Esc"}},
      {"ru", {"Пробел", "Стрелки", "Enter", "Esc"}},
      {"ja", {"スペース", "やじるしキー", "エンター", "エスケープ"}},
      {"zh_CN", {"空格键", "方向键", "回车键", "Esc 键"}},
      {"ko", {"스페이스바", "방향키", "Enter", "Esc"}},
      {"nl", {"Spatiebalk", "pijltjestoetsen", "Enter", "Esc"}},
      {"sv", {"Mellanslag", "piltangenterna", "Enter", "Esc"}},
      {"cs", {"Mezerník", "šipky", "Enter", "Esc"}},
      {"uk", {"Пробіл", "Стрілки", "Enter", "Esc"}},
      {"tr", {"Boşluk", "Ok tuşları", "Enter", "Esc"}},
      {"el", {"Διάστημα", "βελάκια", "Enter", "Esc"}},
  };
  const auto found = keys.find(language);
  return found == keys.end()
             ? QStringList{QStringLiteral("a page for %1 in this test").arg(language)}
             : found->second;
}

using HelpPageTest = WindowTest;

// Each page speaks of the game as the player sees it in that page's
// language: every menu item and button caption the game shows then, every
// shipped puzzle, where puzzles go and how to make and share one.
TEST_F(HelpPageTest, DescribesWhatThePlayerSees) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(PageName(language).toStdString());
    const QString page = HelpPage(language);
    ASSERT_FALSE(page.isEmpty());
    const ScopedLanguage speaking(language);
    TfPuzzle w;
    QStringList captions{Text(kCaptionStart), Text(kCaptionShow), Text(kCaptionRestore)};
    for (QAction* top : w.mMenu->actions()) {
      captions << top->text();
      for (QAction* item : top->menu()->actions()) {
        captions << item->text();
        if (item->menu() != nullptr) {
          for (QAction* sub : item->menu()->actions()) captions << sub->text();
        }
      }
    }
    EXPECT_GE(captions.size(), 20);
    if (!language.isEmpty()) {
      EXPECT_NE(Text(kMenuPuzzleNew), QStringLiteral("New ...")) << "no translation was loaded";
    }
    for (const QString& caption : captions) {
      EXPECT_TRUE(page.contains(caption.toHtmlEscaped())) << caption.toStdString();
    }
    for (const QString& folder : QDir(QStringLiteral(TESSARINO_BUILD_DIR "/puzzles"))
                                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      EXPECT_TRUE(page.contains(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">")
                                  .arg(language.isEmpty() ? QStringLiteral("en") : language)));
    // and how to play without a mouse, with the keys' names in that language.
    for (const QString& key : Keys(language)) EXPECT_TRUE(page.contains(key)) << key.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"more-puzzles\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("tessarino-mkpuzzle")));
    // The puzzle maker's window by the title it shows, and its levels by
    // their buttons' words (the pages write them in the sentence's case).
    EXPECT_TRUE(page.contains(MakerText(MakerTexts::kTitle)))
        << MakerText(MakerTexts::kTitle).toStdString();
    for (const PiecesPreset& preset : kPiecesPresets) {
      EXPECT_TRUE(page.contains(MakerText(preset.label), Qt::CaseInsensitive))
          << MakerText(preset.label).toStdString();
    }
    EXPECT_TRUE(page.contains(QStringLiteral("~/.local/share/tessarino/puzzles")));
    EXPECT_TRUE(page.contains(QStringLiteral("--name-lang")));
  }
}

// The pages are one page in several languages: the same sections, in the
// same order, with the same jumps between them.
TEST(HelpPageFileTest, EveryLanguageHasTheSameSections) {
  static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
  const auto ids = [](const QString& page) {
    QStringList found;
    for (const QRegularExpressionMatch& match : id.globalMatch(page)) found << match.captured(1);
    return found;
  };
  const QStringList english = ids(HelpPage(QString()));
  EXPECT_EQ(english,
            (QStringList{"play", "peek", "sounds", "menus", "more-puzzles", "puzzles", "make"}));
  for (const QString& language : ShippedLanguages()) {
    EXPECT_EQ(ids(HelpPage(language)), english) << language.toStdString();
  }
}

// The game's own help window shows every page in a plain, upright face (the
// friendly Comic Neue where it is installed, DejaVu Sans otherwise); never the
// script italic Debian's fonts turn "Comic Sans MS" into.
TEST(HelpPageFileTest, ReadsInAPlainFaceInTheGamesWindow) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(PageName(language).toStdString());
    PageWindow window;
    window.ShowPage(
        QUrl::fromLocalFile(QStringLiteral(TESSARINO_BUILD_DIR "/") + PageName(language)));
    const QTextDocument* document = window.Browser()->document();
    int checked = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      if (block.text().trimmed().isEmpty()) continue;
      const QFont font = block.charFormat().font();
      const QFontInfo face(font);
      if (face.fixedPitch()) continue;  // the commands, in a typewriter face
      EXPECT_TRUE(face.family() == u"Comic Neue" || face.family() == u"DejaVu Sans")
          << face.family().toStdString() << " for: " << block.text().left(40).toStdString();
      EXPECT_FALSE(face.italic()) << block.text().left(40).toStdString();
      ++checked;
    }
    EXPECT_GT(checked, 20);
  }
}

// What every page says of the menus is what the game does: Puzzle download
// opens the page's own part on more puzzles, the options live in
// tessarino.conf in the data folder, and About names the licence.
TEST(HelpPageFileTest, SaysWhatTheMenusDo) {
  static const QRegularExpression updateTable(
      QStringLiteral("id=\"menus\".*?<table>.*?</table>.*?<table>(.*?)</table>"),
      QRegularExpression::DotMatchesEverythingOption);
  for (const QString& language : Languages()) {
    SCOPED_TRACE(PageName(language).toStdString());
    const QString page = HelpPage(language);
    const QRegularExpressionMatch update = updateTable.match(page);
    ASSERT_TRUE(update.hasMatch());
    EXPECT_TRUE(update.captured(1).contains(QStringLiteral("href=\"#more-puzzles\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("~/.local/share/tessarino</code>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<code>tessarino.conf</code>")));
    EXPECT_TRUE(page.contains(QStringLiteral("GPL-3.0-or-later")));
  }
}

// Readable in any browser without a network: nothing is fetched from
// anywhere, and links only jump within the page. Every gradient has a solid
// colour beneath it for browsers that draw none.
TEST(HelpPageFileTest, NeedsNothingFromOutside) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(PageName(language).toStdString());
    const QString page = HelpPage(language);
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const char* pattern : {R"(<\s*(script|link|img|iframe|object|embed)\b)", R"(\burl\s*\()",
                                R"(@import)", R"(\b(src|href)\s*=\s*"(?!#))"}) {
      const QRegularExpressionMatch match =
          QRegularExpression(QString::fromLatin1(pattern),
                             QRegularExpression::CaseInsensitiveOption)
              .match(page);
      EXPECT_FALSE(match.hasMatch()) << match.captured().toStdString();
    }
    // Every jump has somewhere to land.
    QRegularExpressionMatchIterator links =
        QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page);
    while (links.hasNext()) {
      const QString target = links.next().captured(1);
      EXPECT_TRUE(page.contains(QStringLiteral("id=\"%1\"").arg(target))) << target.toStdString();
    }
    // A rule with a gradient names a plain background colour too.
    QRegularExpressionMatchIterator rules =
        QRegularExpression(QStringLiteral("\\{[^}]*gradient[^}]*\\}")).globalMatch(page);
    while (rules.hasNext()) {
      const QString rule = rules.next().captured();
      EXPECT_TRUE(rule.contains(QStringLiteral("background-color:"))) << rule.toStdString();
    }
  }
}

}  // namespace
