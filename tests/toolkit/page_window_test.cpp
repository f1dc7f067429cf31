// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own page window, for the help page when the desktop has no
// browser: it reads only regular files within bounds, so no page, and
// nothing a page names, can hold the window or fill the memory.
#include "toolkit/page_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <chrono>

#include "support/qstring_print.h"
#include "support/special_files.h"
#include "support/watchdog.h"
#include "support/when_shown.h"
#include "toolkit/qt_toolkit.h"

namespace {

using namespace std::chrono_literals;

class PageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // A file of that size that takes no room: all zeros.
  void WriteSparse(const QString& name, qint64 size) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
  }
  static QByteArray PageOf(qint64 size) {
    QByteArray page = "<html><head><title>Big help</title></head><body>";
    const QByteArray end = "</body></html>";
    while (page.size() + end.size() < size) page += "<p>How to play.</p>\n";
    page.truncate(size - end.size());
    return page + end;
  }

  QtToolkit toolkit;

 private:
  QTemporaryDir folder_;
};

TEST_F(PageWindowTest, APageNoHelpPageNeedsIsRefusedWithABox) {
  Write(QStringLiteral("help.html"), PageOf(kMaxPageBytes + 1));
  QString text;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  const Watchdog watchdog("a page beyond the bound", 10s);
  EXPECT_TRUE(toolkit.ShowPage(Path(QStringLiteral("help.html"))));
  EXPECT_EQ(text, QStringLiteral("The help page %1 is too large to be shown: it holds 1.0 MB, and "
                                 "a help page needs less than 1 MB.\n\nPlease put the help page "
                                 "that came with Tessarino back in its place.")
                      .arg(QDir::toNativeSeparators(Path(QStringLiteral("help.html")))));
  EXPECT_EQ(toolkit.OpenPageWindow(), nullptr);

  // One as large as a help page may be is shown.
  Write(QStringLiteral("help.html"), PageOf(kMaxPageBytes));
  EXPECT_TRUE(toolkit.ShowPage(Path(QStringLiteral("help.html"))));
  ASSERT_NE(toolkit.OpenPageWindow(), nullptr);
  EXPECT_EQ(toolkit.OpenPageWindow()->windowTitle(), QStringLiteral("Big help"));
}

// A page that names pipes, devices and huge files, as pictures, a style sheet
// and a linked page: it shows at once, without them, and following the link
// never waits either.
TEST_F(PageWindowTest, WhatAPageNamesIsReadOnlyWithinBounds) {
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, Path(QStringLiteral("pipe.png"))));
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, Path(QStringLiteral("pipe.css"))));
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::LinkToFifo, Path(QStringLiteral("pipe.html"))));
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::DevZero, Path(QStringLiteral("zero.png"))));
  WriteSparse(QStringLiteral("huge.png"), 400 * 1024 * 1024);
  WriteSparse(QStringLiteral("huge.html"), 400 * 1024 * 1024);
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::red);
  ASSERT_TRUE(small.save(Path(QStringLiteral("small.png"))));
  Write(QStringLiteral("help.html"),
        "<html><head><title>Help</title><link rel=\"stylesheet\" href=\"pipe.css\"></head><body>"
        "<img src=\"pipe.png\"><img src=\"zero.png\"><img src=\"huge.png\"><img src=\"small.png\">"
        "<p>Still here.</p><a href=\"pipe.html\">pipe</a> <a href=\"huge.html\">huge</a>"
        "</body></html>");

  const Watchdog watchdog("the page window reading what a page names", 20s);
  ASSERT_TRUE(toolkit.ShowPage(Path(QStringLiteral("help.html"))));
  PageWindow* window = toolkit.OpenPageWindow();
  ASSERT_NE(window, nullptr);
  QTextBrowser* browser = window->Browser();
  browser->resize(600, 400);
  QApplication::processEvents();
  (void)browser->grab();  // laid out and drawn, with every picture it can have
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Help"));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Still here.")));
  // The small picture is read; none of the others is.
  const QVariant picture = browser->loadResource(QTextDocument::ImageResource, QUrl("small.png"));
  EXPECT_FALSE(QImage::fromData(picture.toByteArray()).isNull());
  for (const char* name : {"pipe.png", "zero.png", "huge.png"}) {
    EXPECT_TRUE(
        browser->loadResource(QTextDocument::ImageResource, QUrl(name)).toByteArray().isEmpty())
        << name;
  }
  for (const char* name : {"pipe.html", "huge.html"}) {
    browser->setSource(QUrl::fromLocalFile(Path(QString::fromLatin1(name))));
    QApplication::processEvents();
    EXPECT_TRUE(browser->toPlainText().isEmpty()) << name;
  }
}

}  // namespace
