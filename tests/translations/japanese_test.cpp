// SPDX-License-Identifier: GPL-3.0-or-later
// Japanese for children is written with a space between words, and a line
// may break only there: a word cut in two ("ピー" / "ス") is hard to read for
// a child who reads kana one by one. Qt would break between any two kana, so
// the About box and the help page are laid out as the player sees them and
// each line must end at a space, a punctuation mark or the end of its text.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <functional>

#include "base/version.h"
#include "game/texts.h"
#include "support/language.h"
#include "support/when_shown.h"
#include "support/window_fixture.h"
#include "toolkit/page_window.h"
#include "toolkit/qt_toolkit.h"

namespace {

// Where a line may end without cutting a word.
bool EndsBetweenWords(const QString& line) {
  if (line.isEmpty()) return true;
  const QChar last = line.back();
  return last.isSpace() || last.isPunct() || last.isSymbol();
}

// The lines of a plain text as a word-wrapping label draws it at `width`.
QStringList LinesOf(const QString& text, const QFont& font, int width) {
  QStringList lines;
  for (QString paragraph : text.split(u'\n')) {
    paragraph.remove(u'\r');
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (!lines.isEmpty()) lines.back() += u'\n';  // the end of a paragraph
  }
  return lines;
}

// Each line of a laid-out document but the last of its block, with what
// follows it: the places where the layout chose to break.
struct Break {
  QString line;
  QString next;
};
std::vector<Break> BreaksOf(const QTextBlock& block) {
  std::vector<Break> breaks;
  const QTextLayout* layout = block.layout();
  for (int i = 0; i + 1 < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    breaks.push_back({block.text().mid(line.textStart(), line.textLength()),
                      block.text().mid(line.textStart() + line.textLength(), 8)});
  }
  return breaks;
}

TEST(JapaneseTest, TheAboutBoxBreaksLinesOnlyBetweenWords) {
  const ScopedLanguage speaking(QStringLiteral("ja"));
  const QString text = Text(kAboutText).arg(QString::fromLatin1(kApplicationVersion));
  ASSERT_NE(Text(kAboutText).toStdString(), kAboutText) << "no translation was loaded";
  QStringList lines;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label != nullptr) {
      lines = label->wordWrap()
                  ? LinesOf(label->text(), label->font(), label->contentsRect().width())
                  : label->text().split(u'\n');
    }
    box->accept();
  });
  QtToolkit().MessageBox(
      {Text(kCaptionAbout), text, MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok});
  ASSERT_GE(lines.size(), 2);
  for (const QString& line : lines) {
    EXPECT_TRUE(EndsBetweenWords(line)) << "a line ends inside a word: " << line.toStdString();
  }
}

// The sections for the child, up to the first for grown-ups: those are in
// ordinary Japanese, which has no spaces and breaks between any characters.
TEST(JapaneseTest, TheHelpPageForTheChildBreaksLinesOnlyBetweenWords) {
  PageWindow window;
  window.ShowPage(QUrl::fromLocalFile(QStringLiteral(TESSARINO_BUILD_DIR "/help.ja.html")));
  window.show();
  QApplication::processEvents();
  QTextDocument* page = window.Browser()->document();
  page->documentLayout();  // lays the page out at the window's width
  int checked = 0;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    bool grownUps = false;
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      if (part.fragment().charFormat().anchorNames().contains(QStringLiteral("puzzles"))) {
        grownUps = true;
      }
    }
    if (grownUps) break;
    checked += block.layout()->lineCount();
    for (const Break& at : BreaksOf(block)) {
      EXPECT_TRUE(EndsBetweenWords(at.line))
          << "a line ends inside a word: " << at.line.toStdString() << " / "
          << at.next.toStdString();
    }
  }
  EXPECT_GE(checked, 30) << "the page was not laid out in lines";
}

using JapaneseWindowTest = WindowTest;

// The help lines below the board, in the box they are shown in.
TEST_F(JapaneseWindowTest, TheHelpLinesBreakOnlyBetweenWords) {
  const ScopedLanguage speaking(QStringLiteral("ja"));
  TfPuzzle& w = CreateWindow();
  int lines = 0;
  for (const char* help : {kStartHint, kPlayInstructions, kRestoreHint}) {
    w.edHelp->setPlainText(Text(help));
    QApplication::processEvents();
    for (QTextBlock block = w.edHelp->document()->begin(); block.isValid(); block = block.next()) {
      lines += block.layout()->lineCount();
      for (const Break& at : BreaksOf(block)) {
        EXPECT_TRUE(EndsBetweenWords(at.line))
            << "a line ends inside a word: " << at.line.toStdString() << " / "
            << at.next.toStdString();
      }
    }
  }
  EXPECT_GE(lines, 4) << "the instructions fill more than one line";
}

}  // namespace
