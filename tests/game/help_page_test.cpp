#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "support/window_fixture.h"

namespace {

// The copy in the build folder, the folder the game runs in during development.
QString HelpPage() {
  QFile file(QStringLiteral(TESSARINO_BUILD_DIR "/help.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

using HelpPageTest = WindowTest;

// The page speaks of the game as the player sees it: every menu item and
// button caption, every shipped puzzle and the puzzle maker.
TEST_F(HelpPageTest, DescribesWhatThePlayerSees) {
  const QString page = HelpPage();
  ASSERT_FALSE(page.isEmpty());
  TfPuzzle& w = CreateWindow();
  QStringList captions{QStringLiteral("Start"), QStringLiteral("Show"), QStringLiteral("Restore")};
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
  for (const QString& caption : captions) {
    EXPECT_TRUE(page.contains(caption.toHtmlEscaped())) << caption.toStdString();
  }
  for (const QString& folder : QDir(QStringLiteral(TESSARINO_BUILD_DIR "/puzzles"))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    EXPECT_TRUE(page.contains(folder)) << folder.toStdString();
  }
  // and how to play without a mouse.
  for (const char* key : {"Space", "arrow keys", "Enter", "Escape"}) {
    EXPECT_TRUE(page.contains(QString::fromLatin1(key))) << key;
  }
  EXPECT_TRUE(page.contains(QStringLiteral("tessarino-mkpuzzle")));
  EXPECT_TRUE(page.contains(QStringLiteral("~/.local/share/tessarino/puzzles")));
}

// Readable in any browser without a network: nothing is fetched from
// anywhere, and links only jump within the page.
TEST(HelpPageFileTest, NeedsNothingFromOutside) {
  const QString page = HelpPage();
  ASSERT_FALSE(page.isEmpty());
  EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
  for (const char* pattern : {R"(<\s*(script|link|img|iframe|object|embed)\b)", R"(\burl\s*\()",
                              R"(@import)", R"(\b(src|href)\s*=\s*"(?!#))"}) {
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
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
}

}  // namespace
