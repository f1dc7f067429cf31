// SPDX-License-Identifier: GPL-3.0-or-later
// Help and Puzzle download with the real Qt toolkit on a real X display. A
// stand-in xdg-mime on PATH plays the desktop, naming the programs it has for
// web addresses and HTML pages, and the desktop entries of a private data
// folder are those programs: a stand-in browser and a stand-in editor that
// record how they were started. Run by tests/support/under_xvfb.sh.

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "game/help_pages.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"
#include "toolkit/page_window.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/web_browser.h"

namespace {

const QString kDownloadUrl = QStringLiteral(TESSARINO_DOWNLOAD_URL);

class DesktopTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run through tests/support/under_xvfb.sh";
    ASSERT_TRUE(bin_.isValid());
    previousPath_ = qgetenv("PATH");
    previousData_ = qgetenv("XDG_DATA_HOME");
    previousDataDirs_ = qgetenv("XDG_DATA_DIRS");
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + previousPath_);
    // Only the desktop entries the test writes.
    qputenv("XDG_DATA_HOME", QFile::encodeName(bin_.filePath(QStringLiteral("data"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(bin_.filePath(QStringLiteral("none"))));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    ASSERT_TRUE(QDir().mkpath(bin_.filePath(QStringLiteral("data/applications"))));
    WriteScript(QStringLiteral("browser"), QStringLiteral("printf '%s\\n' \"$*\" >>'%1'\n")
                                               .arg(bin_.filePath(QStringLiteral("browser.log"))));
    WriteScript(QStringLiteral("editor"), QStringLiteral("printf '%s\\n' \"$*\" >>'%1'\n")
                                              .arg(bin_.filePath(QStringLiteral("editor.log"))));
    WriteEntry(QStringLiteral("testbrowser.desktop"),
               QStringLiteral("Categories=Network;WebBrowser;\nExec=%1 --new-tab %u\n")
                   .arg(bin_.filePath(QStringLiteral("browser"))));
    WriteEntry(QStringLiteral("vim.desktop"),
               QStringLiteral("Categories=Utility;TextEditor;\nTerminal=true\nExec=%1 %F\n")
                   .arg(bin_.filePath(QStringLiteral("editor"))));
    WriteEntry(QStringLiteral("texteditor.desktop"),
               QStringLiteral("Categories=GNOME;GTK;Utility;TextEditor;\nExec=%1 %U\n")
                   .arg(bin_.filePath(QStringLiteral("editor"))));
  }
  void TearDown() override {
    SetToolkit(&toolkit);
    qt_.reset();
    qputenv("PATH", previousPath_);
    qputenv("XDG_DATA_HOME", previousData_);
    qputenv("XDG_DATA_DIRS", previousDataDirs_);
    WindowTest::TearDown();
  }

  void WriteScript(const QString& name, const QString& body) {
    QFile script(bin_.filePath(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n").toLocal8Bit() + body.toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void WriteEntry(const QString& id, const QString& keys) {
    QFile entry(bin_.filePath(QStringLiteral("data/applications/") + id));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(
        QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n%2").arg(id, keys).toUtf8());
  }
  // The stand-in xdg-mime: it names these entries for web addresses and for
  // HTML pages (empty for none), and with hang never answers.
  void FakeDesktop(const QString& forWeb, const QString& forPages, bool hang = false) {
    WriteScript(QStringLiteral("xdg-mime"),
                QStringLiteral("printf '%s\\n' \"$*\" >>'%1'\n%2"
                               "case \"$3\" in\n"
                               "  x-scheme-handler/http) printf '%s\\n' '%3' ;;\n"
                               "  text/html) printf '%s\\n' '%4' ;;\n"
                               "esac\n")
                    .arg(bin_.filePath(QStringLiteral("queries.log")),
                         hang ? QStringLiteral("exec sleep 600\n") : QString(), forWeb, forPages));
  }
  QStringList LogOf(const QString& name) const {
    QFile log(bin_.filePath(name));
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  QStringList Browsed() const { return LogOf(QStringLiteral("browser.log")); }
  QStringList Edited() const { return LogOf(QStringLiteral("editor.log")); }
  QStringList Queries() const { return LogOf(QStringLiteral("queries.log")); }

  // The stand-in xdg-open: it writes its arguments to Log() and ends with the status.
  void FakeOpener(int status) {
    QFile script(bin_.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >>'%1'\nexit %2\n")
                     .arg(LogPath())
                     .arg(status)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString LogPath() const { return bin_.filePath(QStringLiteral("opened.log")); }
  QStringList Log() const {
    QFile log(LogPath());
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  // Waits until the stand-in has run `count` times and the toolkit has
  // heard how each run ended.
  void WaitForOpeners(int count) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Log().size() >= count; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return qt_ == nullptr || !qt_->OpenersRunning(); }, 60000));
  }

  // The real toolkit takes over once the window stands.
  TfPuzzle& CreateWindowOnTheDesktop() {
    TfPuzzle& w = CreateWindow();
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    qt_ = std::make_unique<QtToolkit>();
    SetToolkit(qt_.get());
    return w;
  }

  // A help page long enough that its section on more puzzles lies below the
  // first screen, with a link to a second page beside it.
  void WriteHelpPages() {
    QString body;
    for (int i = 0; i < 80; ++i) body += QStringLiteral("<p>How to play, line %1.</p>\n").arg(i);
    WriteFile(QStringLiteral("help.html"),
              QStringLiteral("<html><head><title>Fixture help</title></head><body>"
                             "<p><a href=\"second.html\">The second page</a></p>%1"
                             "<h2 id=\"more-puzzles\">More puzzles</h2><p>Make them yourself.</p>"
                             "</body></html>")
                  .arg(body));
    WriteFile(QStringLiteral("second.html"),
              QStringLiteral(
                  "<html><head><title>Second page</title></head><body><p>Here.</p></body></html>"));
  }
  void WriteFile(const QString& name, const QString& text) {
    QFile file(QDir(WorkDir()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  QUrl PageUrl(const QString& fragment = QString()) const {
    QUrl url = QUrl::fromLocalFile(QDir(WorkDir()).absoluteFilePath(QStringLiteral("help.html")));
    if (!fragment.isEmpty()) url.setFragment(fragment);
    return url;
  }
  PageWindow* WaitForPageWindow() {
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return qt_->OpenPageWindow() && qt_->OpenPageWindow()->isVisible(); }, 5000));
    return qt_->OpenPageWindow();
  }

  std::unique_ptr<QtToolkit> qt_;

 protected:
  QTemporaryDir bin_;
  QByteArray previousPath_;
  QByteArray previousData_;
  QByteArray previousDataDirs_;
};

// Answers the next message box with OK and keeps its text; a box that does
// not come within five seconds fails the test.
class BoxReader {
 public:
  BoxReader() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        poll_.stop();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll_.start(10);
  }
  bool Wait() {
    return QTest::qWaitFor([this] { return !text.isEmpty(); }, 60000);
  }
  QString text;

 private:
  QTimer poll_;
};

// The desktop's browser is started on the page itself, "#part" and all.
TEST_F(DesktopTest, TheDesktopsBrowserOpensThePageAtItsSection) {
  FakeDesktop(QStringLiteral("testbrowser.desktop"), QStringLiteral("vim.desktop"));
  WriteHelpPages();
  TfPuzzle& w = CreateWindowOnTheDesktop();
  // One at a time: the stand-in writes to one log.
  w.mHelpHelp->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Browsed().size() == 1; }, 20000));
  w.mUpdateDownload->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Browsed().size() == 2; }, 20000));
  const QString download =
      kDownloadUrl.isEmpty()
          ? QString::fromLatin1(PageUrl(QStringLiteral("more-puzzles")).toEncoded())
          : kDownloadUrl;
  EXPECT_EQ(Browsed(),
            (QStringList{QStringLiteral("--new-tab ") + QString::fromLatin1(PageUrl().toEncoded()),
                         QStringLiteral("--new-tab ") + download}));
  EXPECT_EQ(Queries(), (QStringList{QStringLiteral("query default x-scheme-handler/http"),
                                    QStringLiteral("query default x-scheme-handler/http")}));
  EXPECT_EQ(qt_->OpenPageWindow(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Edited(), QStringList());
}

// No browser: the program the desktop has for HTML pages is an editor in a
// terminal, and the game shows the page itself instead.
TEST_F(DesktopTest, WithoutABrowserTheGameShowsTheHelpPageItself) {
  FakeDesktop(QString(), QStringLiteral("vim.desktop"));
  WriteHelpPages();
  TfPuzzle& w = CreateWindowOnTheDesktop();
  w.mHelpHelp->trigger();
  PageWindow* window = WaitForPageWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Queries(), (QStringList{QStringLiteral("query default x-scheme-handler/http"),
                                    QStringLiteral("query default text/html")}));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Fixture help"));
  QTextBrowser* browser = window->Browser();
  EXPECT_EQ(browser->source(), PageUrl());
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

  // A link inside the page is followed in the window, from the keyboard.
  window->activateWindow();
  browser->setFocus();
  QTest::keyClick(browser, Qt::Key_Tab);
  QTest::keyClick(browser, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return browser->source().fileName() == QStringLiteral("second.html"); }, 2000))
      << browser->source().toString().toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Second page"));
  EXPECT_EQ(Edited(), QStringList());
  EXPECT_EQ(Browsed(), QStringList());

  if (!kDownloadUrl.isEmpty()) return;
  // Puzzle download: the same window, at the section on more puzzles.
  w.mUpdateDownload->trigger();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return browser->source() == PageUrl(QStringLiteral("more-puzzles")); }, 20000))
      << browser->source().toString().toStdString();
  EXPECT_EQ(qt_->OpenPageWindow(), window);
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Whatever else the desktop offers, no editor, terminal program or
// non-browser is ever started from Help, and the page is shown all the same;
// a desktop that never answers keeps nobody waiting for long.
TEST_F(DesktopTest, NothingButABrowserIsEverStarted) {
  struct Case {
    const char* label;
    QString forWeb;
    QString forPages;
    bool hang;
  };
  WriteEntry(QStringLiteral("hidden.desktop"),
             QStringLiteral("Categories=WebBrowser;\nHidden=true\nExec=%1 %u\n")
                 .arg(bin_.filePath(QStringLiteral("browser"))));
  const Case cases[] = {
      {"nothing at all", {}, {}, false},
      {"a text editor for both", QStringLiteral("texteditor.desktop"),
       QStringLiteral("texteditor.desktop"), false},
      {"a removed browser", QStringLiteral("hidden.desktop"), QStringLiteral("vim.desktop"), false},
      {"an entry that is not there", QStringLiteral("gone.desktop"), QString(), false},
      {"a path instead of an id",
       bin_.filePath(QStringLiteral("data/applications/testbrowser.desktop")), QString(), false},
      {"no answer", QStringLiteral("testbrowser.desktop"), QString(), true},
  };
  WriteHelpPages();
  TfPuzzle& w = CreateWindowOnTheDesktop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FakeDesktop(c.forWeb, c.forPages, c.hang);
    w.mHelpHelp->trigger();
    // Past the time the desktop is given to answer, and then some.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return qt_->OpenPageWindow() && qt_->OpenPageWindow()->isVisible(); },
        WebBrowser::kAnswerMs * 2 + 10000));
    if (qt_->OpenPageWindow()) qt_->OpenPageWindow()->close();
    QApplication::processEvents();
  }
  EXPECT_EQ(Edited(), QStringList());
  EXPECT_EQ(Browsed(), QStringList());
}

TEST_F(DesktopTest, WithoutABrowserOrAPageABoxNamesTheFile) {
  FakeDesktop(QString(), QStringLiteral("vim.desktop"));
  TfPuzzle& w = CreateWindowOnTheDesktop();
  BoxReader box;
  w.mHelpHelp->trigger();
  ASSERT_TRUE(box.Wait());
  EXPECT_EQ(box.text,
            QStringLiteral("The help page cannot be shown: no program could open it, and the file "
                           "%1 cannot be read.")
                .arg(QDir::toNativeSeparators(
                    QDir(WorkDir()).absoluteFilePath(QStringLiteral("help.html")))));
  EXPECT_EQ(qt_->OpenPageWindow(), nullptr);
}

// A web address the desktop cannot open is named in a box, so the player can
// type it into a browser.
TEST_F(DesktopTest, AWebAddressWithoutABrowserIsNamedInABox) {
  FakeDesktop(QString(), QStringLiteral("texteditor.desktop"));
  CreateWindowOnTheDesktop();
  BoxReader box;
  OpenDownloadPage(QStringLiteral("https://puzzles.example.net/get?a=1&b=2"));
  ASSERT_TRUE(box.Wait());
  EXPECT_EQ(
      box.text,
      QStringLiteral("No web browser could open the page https://puzzles.example.net/get?a=1&b=2. "
                     "Please open this address in a web browser yourself."));
  EXPECT_EQ(Edited(), QStringList());
}

// A web address goes to the browser as it is.
TEST_F(DesktopTest, AWebAddressGoesToTheBrowserAsItIs) {
  FakeDesktop(QStringLiteral("testbrowser.desktop"), QString());
  CreateWindowOnTheDesktop();
  OpenDownloadPage(QStringLiteral("https://puzzles.example.net/get?a=1&b=2#new"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Browsed().size() == 1; }, 20000));
  EXPECT_EQ(Browsed(),
            QStringList{QStringLiteral("--new-tab https://puzzles.example.net/get?a=1&b=2#new")});
}

// With no way to ask the desktop at all, the game shows the page itself.
TEST_F(DesktopTest, WithoutXdgMimeTheGameShowsThePageItself) {
  WriteHelpPages();
  qputenv("PATH", QFile::encodeName(WorkDir()));
  TfPuzzle& w = CreateWindowOnTheDesktop();
  w.mHelpHelp->trigger();
  ASSERT_NE(WaitForPageWindow(), nullptr);
  EXPECT_EQ(qt_->OpenPageWindow()->Browser()->source(), PageUrl());
}

// One reason the toolkit does not leave pages to Qt: Qt goes through xdg-open
// here, and calls it a success as soon as it has started, whatever it then says.
TEST_F(DesktopTest, QtReportsSuccessForAFailingXdgOpen) {
  FakeOpener(4);
  EXPECT_TRUE(QDesktopServices::openUrl(PageUrl()));
  WaitForOpeners(1);
  EXPECT_EQ(Log(), QStringList{QString::fromLatin1(PageUrl().toEncoded())});
}

}  // namespace
