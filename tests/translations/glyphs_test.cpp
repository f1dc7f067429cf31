// SPDX-License-Identifier: GPL-3.0-or-later
// No text of any language is drawn with a missing glyph (the empty box a
// player sees where no installed font has the letter): every translation and
// every help page is laid out as the game lays it out, and each glyph it ends
// up with, after Qt's font fallback, must be a real one.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>

namespace {

QStringList Languages() { return QStringLiteral(TESSARINO_LANGUAGES).split(u','); }

// Every translation of a catalogue, plural forms too.
QStringList Translations(const QString& language) {
  QFile file(QStringLiteral(TESSARINO_SOURCE_DIR "/translations/tessarino_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
  QXmlStreamReader xml(&file);
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && (xml.name() == u"translation" || xml.name() == u"numerusform")) {
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  return texts;
}

// The characters of text that no font could draw.
QString MissingGlyphs(const QString& text, const QFont& font) {
  QString missing;
  QString line = text;
  line.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
  QTextLayout layout(line, font);
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) {
        missing += QStringLiteral("[%1 in %2] ").arg(run.rawFont().familyName(), line.left(60));
        break;
      }
    }
  }
  return missing;
}

QFont GameFont(bool bold) {
  QFont font = QApplication::font();
  font.setPixelSize(13);
  font.setBold(bold);
  return font;
}

TEST(GlyphsTest, EveryTranslationHasEveryGlyph) {
  for (const QString& language : Languages()) {
    SCOPED_TRACE(language.toStdString());
    for (const QString& text : Translations(language)) {
      for (const bool bold : {false, true}) {
        EXPECT_EQ(MissingGlyphs(text, GameFont(bold)).toStdString(), "");
      }
    }
  }
}

TEST(GlyphsTest, EveryHelpPageHasEveryGlyph) {
  for (const QString& language : QStringList{QString()} + Languages()) {
    SCOPED_TRACE(language.toStdString());
    const QString name = language.isEmpty() ? QStringLiteral("help.html")
                                            : QStringLiteral("help.%1.html").arg(language);
    QFile file(QStringLiteral(TESSARINO_SOURCE_DIR "/data/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QTextDocument page;
    page.setDefaultFont(GameFont(false));
    page.setHtml(QString::fromUtf8(file.readAll()));
    page.setTextWidth(700);
    page.documentLayout();  // lays the page out
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      ASSERT_NE(layout, nullptr);
      for (const QGlyphRun& run : layout->glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
          EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString() << " in \""
                               << block.text().left(60).toStdString() << "\"";
          if (glyph == 0) break;
        }
      }
    }
  }
}

}  // namespace
