// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player reads comes from a catalogue, so that a translation can
// say it: a stand-in translator marks each text the catalogues hold, and
// whatever the window, its boxes or Qt's own dialogs show unmarked would be
// English in every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <functional>
#include <set>
#include <utility>

#include "support/when_shown.h"
#include "support/window_fixture.h"
#include "toolkit/qt_texts.h"
#include "toolkit/qt_toolkit.h"

namespace {

const QString kOpen = QStringLiteral("\u27E6");
const QString kClose = QStringLiteral("\u27E7");

using Key = std::pair<QString, QString>;  // context, English source

// Every (context, source) of a catalogue: all of them hold the same texts.
std::set<Key> CatalogueTexts() {
  QFile file(QStringLiteral(TESSARINO_SOURCE_DIR "/translations/tessarino_de.ts"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  std::set<Key> texts;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"source") {
      // lupdate writes a carriage return as <byte value="xd"/>.
      QString source;
      while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"source")) {
        if (xml.isCharacters()) source += xml.text();
        if (xml.isStartElement() && xml.name() == u"byte")
          source +=
              QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
      }
      texts.insert({context, source});
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return texts;
}

// Says every catalogue text in brackets and leaves every other as it is.
class CatalogueMarker : public QTranslator {
 public:
  CatalogueMarker() : texts_(CatalogueTexts()) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    const QString text = QString::fromUtf8(source);
    if (texts_.count({QString::fromUtf8(context), text}) == 0) return {};
    return kOpen + text + kClose;
  }

 private:
  std::set<Key> texts_;
};

// Text a player reads: not a number, a path or a name of the player's own.
void ExpectFromACatalogue(const QString& text, const char* where) {
  if (text.trimmed().isEmpty()) return;
  EXPECT_TRUE(text.contains(kOpen)) << where << ": \"" << text.toStdString() << "\"";
}

class CatalogueCoverageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QCoreApplication::installTranslator(&marker_);
  }
  void TearDown() override {
    QCoreApplication::removeTranslator(&marker_);
    WindowTest::TearDown();
  }

 private:
  CatalogueMarker marker_;
};

void ExpectMenuFromACatalogue(const QMenu& menu) {
  ExpectFromACatalogue(menu.title(), "menu");
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) {
      ExpectMenuFromACatalogue(*action->menu());
    } else {
      ExpectFromACatalogue(action->text(), "menu item");
    }
  }
}

TEST_F(CatalogueCoverageTest, TheWindowAndItsBoxes) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  ExpectFromACatalogue(w.windowTitle(), "window title");
  for (const QAction* action : w.mMenu->actions()) ExpectMenuFromACatalogue(*action->menu());
  // Ready, playing, on view.
  for (int push = 0; push < 3; ++push) {
    ExpectFromACatalogue(w.stPuzzle->text(), "title");
    ExpectFromACatalogue(w.btAction->text(), "button");
    ExpectFromACatalogue(w.edHelp->toPlainText(), "help line");
    PushAction();
  }
  w.mHelpAboutClick(nullptr);
  ASSERT_FALSE(toolkit.boxes.empty());
  for (const MessageBoxRequest& box : toolkit.boxes) {
    ExpectFromACatalogue(box.caption, "box caption");
    ExpectFromACatalogue(box.text, "box text");
  }
}

// Everything Qt's file dialog says of itself: labels, buttons and their tool
// tips, the file list's column heads and what its Type column says.
void ExpectDialogFromACatalogue(QFileDialog* dialog, const QString& folder) {
  auto* model = dialog->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  // The dialog lists a folder on a thread of its own.
  EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(folder)) == 2; }, 30000));
  for (const QLabel* label : dialog->findChildren<QLabel*>()) {
    if (label->isVisible()) ExpectFromACatalogue(label->text(), "dialog label");
  }
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    ExpectFromACatalogue(button->text(), "dialog button");
    ExpectFromACatalogue(button->toolTip(), "dialog tool tip");
  }
  for (int column = 0; column < model->columnCount(); ++column) {
    ExpectFromACatalogue(model->headerData(column, Qt::Horizontal).toString(), "column head");
  }
  const QModelIndex parent = model->index(folder);
  for (int row = 0; row < model->rowCount(parent); ++row) {
    ExpectFromACatalogue(model->index(row, 2, parent).data().toString(), "type column");
  }
}

TEST_F(CatalogueCoverageTest, QtsOwnDialogsAndBoxes) {
  QtToolkit qt;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Animals")));
  WriteTextFile(folder.filePath(QStringLiteral("game.tqs")), QByteArray(856, '\0'));
  const DialogSettings state{QStringLiteral("Saved games"),
                             QStringLiteral("Tessarino state file|*.tqs|All files|*.*"),
                             {}};

  for (const bool saving : {false, true}) {
    SCOPED_TRACE(saving ? "Save As" : "Open");
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      ExpectDialogFromACatalogue(dialog, folder.path());
      dialog->reject();
    });
    if (saving) {
      qt.SaveFile({state, folder.path()});
    } else {
      qt.OpenFile({state, folder.path()});
    }
  }

  WhenShown<QMessageBox>([&](QMessageBox* box) {
    for (const QAbstractButton* button : box->buttons()) {
      if (button->isVisible()) ExpectFromACatalogue(button->text(), "box button");
    }
    box->button(QMessageBox::No)->click();
  });
  qt.MessageBox({QStringLiteral("Tessarino"), QStringLiteral("Save?"), MsgKind::Confirmation,
                 MsgButtons::YesNo, MsgAnswer::Yes});
}

// The list of Qt's texts the game carries matches Qt's own words: each is a
// text Qt's catalogue for German knows under the same context, so none is
// misspelt and never asked for.
TEST(QtTextsTest, EachIsOneOfQtsOwn) {
  QTranslator qt;
  ASSERT_TRUE(
      qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  for (const QtText& text : QtTextsThePlayerSees()) {
    EXPECT_FALSE(qt.translate(text.context, text.source).isEmpty())
        << text.context << ": " << text.source;
  }
}

}  // namespace
