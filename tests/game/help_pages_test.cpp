// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help_pages.h"

#include <QAction>
#include <QDir>

#include "support/qstring_print.h"
#include "support/window_fixture.h"

namespace {

const QString kWebAddress =
    QStringLiteral("https://puzzles.example.net/tessarino/?lang=en&kind=all");

// What the player asked for, how far the desktop and the page window got, and
// what the player then sees.
struct Case {
  const char* what;
  std::function<void()> ask;
  std::deque<bool> desktopOpens;
  std::deque<bool> pagesShown;
  std::vector<QString> documents;
  std::vector<QString> pages;
  const char* box;  // with %1 for the working folder; nullptr: no box
};

using HelpPagesTest = WindowTest;

// The game's decision: the desktop first, then its own page window, then a
// box that names the file or the address; never nothing.
TEST_F(HelpPagesTest, EveryRequestEndsInSomethingThePlayerSees) {
  const QString help = QStringLiteral("help.html");
  const QString more = QStringLiteral("help.html#more-puzzles");
  const auto showHelp = [&help] { ShowHelpPage(help); };
  const auto download = [] { OpenDownloadPage(QString()); };
  const auto downloadWeb = [] { OpenDownloadPage(kWebAddress); };
  const char* const helpBox =
      "The help page cannot be shown: no program could open it, and the file %1/help.html cannot "
      "be read.";
  const Case cases[] = {
      {"help, the desktop shows it", showHelp, {}, {}, {help}, {}, nullptr},
      {"help, the game shows it", showHelp, {false}, {}, {help}, {help}, nullptr},
      {"help, nobody can", showHelp, {false}, {false}, {help}, {help}, helpBox},
      {"download, the desktop shows the section", download, {}, {}, {more}, {}, nullptr},
      {"download, the game shows the section", download, {false}, {}, {more}, {more}, nullptr},
      {"download, nobody can", download, {false}, {false}, {more}, {more}, helpBox},
      {"download from the web", downloadWeb, {}, {}, {kWebAddress}, {}, nullptr},
      {"download from the web, no browser",
       downloadWeb,
       {false},
       {},
       {kWebAddress},
       {},
       "No web browser could open the page "
       "https://puzzles.example.net/tessarino/?lang=en&kind=all. "
       "Please open this address in a web browser yourself."},
  };
  CreateWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toolkit.ClearRecords();
    toolkit.desktopOpens = c.desktopOpens;
    toolkit.pagesShown = c.pagesShown;
    c.ask();
    EXPECT_EQ(toolkit.documents, c.documents);
    EXPECT_EQ(toolkit.pages, c.pages);
    if (c.box == nullptr) {
      EXPECT_TRUE(toolkit.boxes.empty());
    } else {
      ASSERT_EQ(toolkit.boxes.size(), 1u);
      const MessageBoxRequest& box = toolkit.boxes[0];
      EXPECT_EQ(box.caption, QStringLiteral("Tessarino"));
      EXPECT_EQ(box.kind, MsgKind::Warning);
      EXPECT_EQ(box.buttons, MsgButtons::Ok);
      EXPECT_EQ(box.text, QString::fromUtf8(c.box).arg(QDir::toNativeSeparators(WorkDir())));
    }
    EXPECT_TRUE(toolkit.errors.empty());
  }
}

// The menu items take the same road: a desktop that fails brings the page
// window, with the section on more puzzles for Puzzle download unless the
// build names a web address.
TEST_F(HelpPagesTest, TheMenuItemsFallBackToThePageWindow) {
  TfPuzzle& w = CreateWindow();
  toolkit.ClearRecords();
  toolkit.desktopOpens = {false, false};
  w.mHelpHelp->trigger();
  w.mUpdateDownload->trigger();
  const QString download = QStringLiteral(TESSARINO_DOWNLOAD_URL);
  if (download.isEmpty()) {
    EXPECT_EQ(toolkit.pages, (std::vector<QString>{QStringLiteral("help.html"),
                                                   QStringLiteral("help.html#more-puzzles")}));
    EXPECT_TRUE(toolkit.boxes.empty());
  } else {
    EXPECT_EQ(toolkit.pages, std::vector<QString>{QStringLiteral("help.html")});
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_TRUE(toolkit.boxes[0].text.contains(download));
  }
}

}  // namespace
