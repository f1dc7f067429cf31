// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/web_browser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/qstring_print.h"

namespace {

// Checks how a desktop entry's text and a page address become a program with its arguments, and
// how an entry's id becomes the path of its file. The first test feeds BrowserCommandFor a table
// of entries, built by Entry or written out, and compares the whole command or its absence. The
// second writes one entry into a temporary data folder, points XDG_DATA_HOME at it and asks
// DesktopEntryPath for good and bad ids.
const QUrl kPage(QStringLiteral("file:///home/ann/.local/share/tessarino/help.html#more-puzzles"));
const QString kPageText =
    QStringLiteral("file:///home/ann/.local/share/tessarino/help.html#more-puzzles");

// What is passed as more follows the Exec line, so it lands in the same group and has to bring its
// own line ends.
QByteArray Entry(const char* categories, const char* exec, const char* more = "") {
  return QByteArray("[Desktop Entry]\nType=Application\nName=Some program\nCategories=") +
         categories + "\nExec=" + exec + "\n" + more;
}

// Only a web browser gets the page, always as one whole argument with its
// "#part"; editors, terminal programs and commands that need a shell never.
TEST(WebBrowser, StartsOnlyAWebBrowserOnTheWholeAddress) {
  struct Case {
    const char* label;
    QByteArray entry;
    std::optional<QStringList> command;  // program first
  };
  // %f stands for a local file, so dillo gets a path without the "#more-puzzles" part. %i gives no
  // argument at all, as the entry has no Icon line, while %c gives the Name and %k the entry's
  // path passed in below. %% becomes one percent sign.
  const Case cases[] = {
      {"Firefox", Entry("GNOME;GTK;Network;WebBrowser;", "/usr/lib/firefox-esr/firefox-esr %u"),
       QStringList{"/usr/lib/firefox-esr/firefox-esr", kPageText}},
      {"Chromium, a list of addresses", Entry("Network;WebBrowser;", "chromium %U"),
       QStringList{"chromium", kPageText}},
      {"quoted program and options",
       Entry("WebBrowser;", R"("/opt/My Browser/browser" --name "a \"b\"" %u)"),
       QStringList{"/opt/My Browser/browser", "--name", "a \"b\"", kPageText}},
      {"no field code: the address comes last", Entry("WebBrowser;", "surf -b"),
       QStringList{"surf", "-b", kPageText}},
      {"a browser that takes files", Entry("WebBrowser;", "dillo %f"),
       QStringList{"dillo", "/home/ann/.local/share/tessarino/help.html"}},
      {"icon, name and entry codes", Entry("WebBrowser;", "web %i --class %c --from %k %u"),
       QStringList{"web", "--class", "Some program", "--from", "/apps/web.desktop", kPageText}},
      {"percent signs", Entry("WebBrowser;", "web --zoom=100%% %u"),
       QStringList{"web", "--zoom=100%", kPageText}},
      {"Vim in a terminal", Entry("Utility;TextEditor;", "vim %F", "Terminal=true\n"),
       std::nullopt},
      {"a browser in a terminal", Entry("Network;WebBrowser;", "lynx %u", "Terminal=true\n"),
       std::nullopt},
      {"a text editor", Entry("GNOME;GTK;Utility;TextEditor;", "gedit %U"), std::nullopt},
      {"no categories", Entry("", "web %u"), std::nullopt},
      {"hidden", Entry("WebBrowser;", "web %u", "Hidden=true\n"), std::nullopt},
      {"a link, not a program",
       "[Desktop Entry]\nType=Link\nCategories=WebBrowser;\nURL=https://example.org\n",
       std::nullopt},
      {"the address spliced into a shell line", Entry("WebBrowser;", R"(sh -c "web %u")"),
       std::nullopt},
      {"an unbalanced quote", Entry("WebBrowser;", R"("web %u)"), std::nullopt},
      {"no command", Entry("WebBrowser;", ""), std::nullopt},
      {"a program that is not there",
       Entry("WebBrowser;", "web %u", "TryExec=/nonexistent/web-browser\n"), std::nullopt},
      {"only an action is a browser",
       "[Desktop Entry]\nType=Application\nCategories=Utility;TextEditor;\nExec=edit %u\n"
       "[Desktop Action window]\nCategories=WebBrowser;\nExec=web %u\n",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<BrowserCommand> command =
        BrowserCommandFor(c.entry, QStringLiteral("/apps/web.desktop"), kPage);
    // Past this line both have a command or neither has, so *c.command below is read only when it
    // is there.
    ASSERT_EQ(command.has_value(), c.command.has_value());
    if (!command) continue;
    EXPECT_EQ(QStringList{command->program} + command->arguments, *c.command);
  }
}

TEST(WebBrowser, FindsEntriesByPlainIdsOnly) {
  QTemporaryDir data;
  ASSERT_TRUE(QDir().mkpath(data.path() + QStringLiteral("/applications")));
  QFile entry(data.path() + QStringLiteral("/applications/web.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.write(Entry("WebBrowser;", "web %u"));
  entry.close();
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  EXPECT_EQ(DesktopEntryPath(QStringLiteral("web.desktop")), entry.fileName());
  // The two ids with a slash would reach the real file if simply joined to the applications
  // folder, and "web" lacks only the suffix; none may be found.
  for (const char* id :
       {"", "web", "../applications/web.desktop", "/web.desktop", ".desktop", "missing.desktop"}) {
    EXPECT_EQ(DesktopEntryPath(QLatin1String(id)), QString()) << id;
  }
  // The checks since the change are EXPECTs, which carry on after a failure, so the variable,
  // shared by the whole process, is put back either way.
  qputenv("XDG_DATA_HOME", dataHome);
}

}  // namespace
