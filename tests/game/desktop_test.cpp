// SPDX-License-Identifier: GPL-3.0-or-later
// Help and Puzzle download with the real Qt toolkit on a real X display, where
// Qt hands documents to xdg-open. A stand-in xdg-open on PATH plays the
// desktop: one that records its argument and succeeds, one that fails as
// xdg-open does when no browser is set up. Run by tests/support/under_xvfb.sh.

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
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + previousPath_);
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
  }
  void TearDown() override {
    SetToolkit(&toolkit);
    qt_.reset();
    qputenv("PATH", previousPath_);
    WindowTest::TearDown();
  }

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

 private:
  QTemporaryDir bin_;
  QByteArray previousPath_;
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

TEST_F(DesktopTest, AWorkingDesktopIsHandedTheRightAddresses) {
  FakeOpener(0);
  WriteHelpPages();
  TfPuzzle& w = CreateWindowOnTheDesktop();
  // One at a time: the stand-ins write to the same log.
  w.mHelpHelp->trigger();
  WaitForOpeners(1);
  w.mUpdateDownload->trigger();
  WaitForOpeners(2);
  const QString download =
      kDownloadUrl.isEmpty()
          ? QString::fromLatin1(PageUrl(QStringLiteral("more-puzzles")).toEncoded())
          : kDownloadUrl;
  EXPECT_EQ(Log(), (QStringList{QString::fromLatin1(PageUrl().toEncoded()), download}));
  EXPECT_EQ(qt_->OpenPageWindow(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DesktopTest, WithoutABrowserTheGameShowsTheHelpPageItself) {
  FakeOpener(3);  // xdg-open's status when no program for the page is found
  WriteHelpPages();
  TfPuzzle& w = CreateWindowOnTheDesktop();
  w.mHelpHelp->trigger();
  PageWindow* window = WaitForPageWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Log(), QStringList{QString::fromLatin1(PageUrl().toEncoded())});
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

  if (!kDownloadUrl.isEmpty()) return;
  // Puzzle download: the same window, at the section on more puzzles.
  w.mUpdateDownload->trigger();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return browser->source() == PageUrl(QStringLiteral("more-puzzles")); }, 5000))
      << browser->source().toString().toStdString();
  EXPECT_EQ(qt_->OpenPageWindow(), window);
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DesktopTest, WithoutABrowserOrAPageABoxNamesTheFile) {
  FakeOpener(2);  // xdg-open's status for a file that does not exist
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
  FakeOpener(4);
  CreateWindowOnTheDesktop();
  BoxReader box;
  OpenDownloadPage(QStringLiteral("https://puzzles.example.net/get?a=1&b=2"));
  ASSERT_TRUE(box.Wait());
  EXPECT_EQ(
      box.text,
      QStringLiteral("No web browser could open the page https://puzzles.example.net/get?a=1&b=2. "
                     "Please open this address in a web browser yourself."));
  EXPECT_EQ(Log(), QStringList{QStringLiteral("https://puzzles.example.net/get?a=1&b=2")});
}

// With no xdg-open at all the toolkit asks Qt, which finds no program either.
// This runs before Qt has been asked anything in this process: Qt keeps the
// first opener it finds for good.
TEST_F(DesktopTest, WithoutXdgOpenTheGameShowsThePageItself) {
  WriteHelpPages();
  qputenv("PATH", QFile::encodeName(WorkDir()));
  TfPuzzle& w = CreateWindowOnTheDesktop();
  w.mHelpHelp->trigger();
  ASSERT_NE(WaitForPageWindow(), nullptr);
  EXPECT_EQ(qt_->OpenPageWindow()->Browser()->source(), PageUrl());
}

// Why the toolkit runs xdg-open itself: Qt goes through it here, but calls it
// a success as soon as it has started, whatever it then says.
TEST_F(DesktopTest, QtReportsSuccessForAFailingXdgOpen) {
  FakeOpener(4);
  EXPECT_TRUE(QDesktopServices::openUrl(PageUrl()));
  WaitForOpeners(1);
  EXPECT_EQ(Log(), QStringList{QString::fromLatin1(PageUrl().toEncoded())});
}

}  // namespace
