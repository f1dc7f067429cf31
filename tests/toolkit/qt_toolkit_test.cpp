// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt_toolkit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "support/qstring_print.h"
#include "support/when_shown.h"

namespace {

// Assistive technology announces a box as an alert and reads its text.
TEST(QtToolkitTest, ABoxIsAnAlertThatCarriesItsText) {
  QtToolkit toolkit;
  QAccessible::Role role = QAccessible::NoRole;
  QString texts;
  // Set up before the call, because MessageBox returns only when the box is closed; the callback
  // reads the box while it is up and then has to click OK to let the call end.
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    role = face->role();
    // The text belongs to a child of the box in the accessible tree, so the names of its direct
    // children are joined and searched.
    for (int i = 0; i < face->childCount(); ++i) texts += face->child(i)->text(QAccessible::Name);
    box->button(QMessageBox::Ok)->click();
  });
  toolkit.MessageBox({QStringLiteral("Tessarino"),
                      QStringLiteral("Puzzle \"Snow\" successfully completed!"),
                      MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok});
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_TRUE(texts.contains(QStringLiteral("Puzzle \"Snow\" successfully completed!")))
      << texts.toStdString();
}

// A name or path that looks like markup is read out, and drawn, as written:
// in a box's text and in the error report.
TEST(QtToolkitTest, TextsThatLookLikeMarkupShowAsWritten) {
  QtToolkit toolkit;
  const QString completed =
      QStringLiteral("Puzzle \"Cats <b>and</b> Dogs\" successfully completed!");
  const QString error =
      QStringLiteral("Cannot read the state file /home/a/<img src=\"/etc/x.png\">.tqs: Not found");
  // Makes a callback for one box. It holds the string by reference, so the string has to outlive
  // the box; the join also holds the button's name, which is why the checks look for the text
  // inside it rather than compare the whole.
  const auto readTexts = [](QString& texts) {
    return [&texts](QMessageBox* box) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
      for (int i = 0; i < face->childCount(); ++i) texts += face->child(i)->text(QAccessible::Name);
      box->button(QMessageBox::Ok)->click();
    };
  };
  QString boxTexts;
  WhenShown<QMessageBox>(readTexts(boxTexts));
  toolkit.MessageBox({QStringLiteral("Tessarino"), completed, MsgKind::Information, MsgButtons::Ok,
                      MsgAnswer::Ok});
  EXPECT_TRUE(boxTexts.contains(completed)) << boxTexts.toStdString();
  QString errorTexts;
  WhenShown<QMessageBox>(readTexts(errorTexts));
  toolkit.ReportError(error);
  EXPECT_TRUE(errorTexts.contains(error)) << errorTexts.toStdString();
}

// Qt's file dialog keeps its history in a file of Qt's own, by default in the
// player's ~/.config; the game keeps it beside its settings file instead.
TEST(QtToolkitTest, TheFileDialogsHistoryStaysInTheWorkingFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString home = root.filePath(QStringLiteral("home"));
  const QString work = root.filePath(QStringLiteral("work"));
  ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(work));
  // Before Qt's settings are first asked where they live.
  qputenv("HOME", QFile::encodeName(home));
  // Both variables point into the temporary home, as XDG_CONFIG_HOME, where set, takes precedence
  // over ~/.config.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));
  {
    // The toolkit lives in an inner block, so it is gone before the working folder is put back and
    // the files are looked for.
    QtToolkit toolkit;
    WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(toolkit.OpenFile({{QStringLiteral("Load puzzle state from file"), {}, {}}, work}),
              std::nullopt);
  }
  // Put back before root goes out of scope, so that the process does not stand in a deleted
  // folder.
  QDir::setCurrent(previous);
  EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.config/QtProject.conf")));
  // Hidden entries are listed too, since .config itself would otherwise go unnoticed; the home
  // folder must be wholly empty.
  EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{})
      << "the dialog wrote into the home folder";
  // The history is written even though the dialog was dismissed, so the file proves that the write
  // went here and was not just skipped.
  EXPECT_TRUE(QFileInfo(work + QStringLiteral("/QtProject.conf")).isFile());
}

MessageBoxRequest YesNo(MsgAnswer defaultButton) {
  return {QStringLiteral("Tessarino"), QStringLiteral("Do you want to save it?"), MsgKind::Warning,
          MsgButtons::YesNo, defaultButton};
}

TEST(QtToolkitTest, AYesNoBoxAnswersTheButtonPushedAndCancelWhenClosed) {
  QtToolkit toolkit;
  struct BoxCase {
    const char* label;
    MsgButtons buttons;
    std::function<void(QMessageBox*)> act;
    MsgAnswer expected;
  };
  const auto push = [](QMessageBox::StandardButton which) {
    return [which](QMessageBox* box) { QTest::mouseClick(box->button(which), Qt::LeftButton); };
  };
  // Escape and the close box must give Cancel, not No, though the box shows no Cancel button. The
  // same holds for Escape on a box with OK alone, where Qt by itself would take the only button as
  // the one Escape pushes.
  const BoxCase cases[] = {
      {"Yes", MsgButtons::YesNo, push(QMessageBox::Yes), MsgAnswer::Yes},
      {"No", MsgButtons::YesNo, push(QMessageBox::No), MsgAnswer::No},
      {"Escape", MsgButtons::YesNo, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); },
       MsgAnswer::Cancel},
      {"close box", MsgButtons::YesNo, [](QMessageBox* box) { box->close(); }, MsgAnswer::Cancel},
      {"OK", MsgButtons::Ok, push(QMessageBox::Ok), MsgAnswer::Ok},
      {"Escape on OK", MsgButtons::Ok,
       [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, MsgAnswer::Cancel},
      {"Return takes the default", MsgButtons::YesNo,
       [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, MsgAnswer::Yes},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.label);
    MessageBoxRequest request = YesNo(MsgAnswer::Yes);
    // In the OK rows the default stays Yes, a button the box does not have; the answer must still
    // follow what was done to the box.
    request.buttons = c.buttons;
    std::set<QString> visibleButtons;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      for (QAbstractButton* button : box->buttons()) {
        // Hidden buttons are left out, as the player can't see them, and the shortcut mark is
        // stripped: "&Yes" counts as "Yes".
        if (button->isVisible()) visibleButtons.insert(button->text().remove(u'&'));
      }
      c.act(box);
    });
    EXPECT_EQ(toolkit.MessageBox(request), c.expected);
    const std::set<QString> expectedButtons =
        c.buttons == MsgButtons::Ok ? std::set<QString>{"OK"} : std::set<QString>{"Yes", "No"};
    EXPECT_EQ(visibleButtons, expectedButtons);
  }
}

TEST(QtToolkitTest, ABoxShowsCaptionTextKindAndDefault) {
  QtToolkit toolkit;
  struct KindCase {
    MsgKind kind;
    QMessageBox::Icon icon;
  };
  for (const KindCase& c : {KindCase{MsgKind::Warning, QMessageBox::Warning},
                            KindCase{MsgKind::Error, QMessageBox::Critical},
                            KindCase{MsgKind::Information, QMessageBox::Information},
                            KindCase{MsgKind::Confirmation, QMessageBox::Question}}) {
    // Both defaults are tried for each kind, eight boxes in all, so a box that ignored the request
    // and kept a fixed default would fail half of them.
    for (const MsgAnswer defaultButton : {MsgAnswer::Yes, MsgAnswer::No}) {
      MessageBoxRequest request = YesNo(defaultButton);
      request.kind = c.kind;
      WhenShown<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Tessarino");
        EXPECT_EQ(box->text(), "Do you want to save it?");
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(defaultButton == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes));
        // Return pushes the default button, so the answer below shows that the default works as
        // well as being set: No as default gives No.
        QTest::keyClick(box, Qt::Key_Return);
      });
      EXPECT_EQ(toolkit.MessageBox(request), defaultButton);
    }
  }
}

TEST(QtToolkitTest, TheErrorReportIsAnErrorBox) {
  QtToolkit toolkit;
  WhenShown<QMessageBox>([](QMessageBox* box) {
    // ReportError is given a text and no caption, so the title comes from the application's name.
    EXPECT_EQ(box->windowTitle(), QApplication::applicationName());
    EXPECT_EQ(box->text(), "\"red\" is an invalid integer");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    QTest::keyClick(box, Qt::Key_Return);
  });
  toolkit.ReportError(QStringLiteral("\"red\" is an invalid integer"));
}

TEST(QtToolkitTest, TheSaveDialogAsTheWindowKeepsIt) {
  QtToolkit toolkit;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The filter and the suffix change form on the way: the pair becomes one name filter with its
  // pattern in brackets, added after the "(.tqs)" already in the description, and ".tqs" loses its
  // dot.
  const DialogSettings save{QStringLiteral("Save current puuzle state as"),
                            QStringLiteral("Tessarino state file (.tqs)|*.tqs"),
                            QStringLiteral(".tqs")};
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Save current puuzle state as");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Tessarino state file (.tqs) (*.tqs)"});
    EXPECT_EQ(dialog->defaultSuffix(), "tqs");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->directory().absolutePath(), dir.path());
    // Given without a suffix: the default one turns "monday" into "monday.tqs" in the answer.
    dialog->selectFile(QStringLiteral("monday"));
    // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so it still
    // runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();  // as the Save or Choose button does
  });
  EXPECT_EQ(toolkit.SaveFile({save, dir.path()}), dir.path() + QStringLiteral("/monday.tqs"));

  WhenShown<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  EXPECT_EQ(toolkit.SaveFile({save, dir.path()}), std::nullopt);
}

TEST(QtToolkitTest, TheOpenAndFolderDialogs) {
  QtToolkit toolkit;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const DialogSettings open{QStringLiteral("Load puzzle state from file"),
                            QStringLiteral("Tessarino state file|*.tqs|All files|*.*"),
                            {}};
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Load puzzle state from file");
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{"Tessarino state file (*.tqs)", "All files (*.*)"}));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->directory().absolutePath(), dir.path());
    dialog->reject();
  });
  EXPECT_EQ(toolkit.OpenFile({open, dir.path()}), std::nullopt);

  // The player enters a folder (a double click on it in the list) and pushes
  // Choose: the folder entered is the answer.
  const QString chosen = dir.filePath(QStringLiteral("puzzles"));
  ASSERT_TRUE(QDir().mkdir(chosen));
  const DialogSettings folder{QStringLiteral("Select puzzle directory"), {}, {}};
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Select puzzle directory");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog->directory().absolutePath(), dir.path());
    // The list or the detail view, whichever the dialog shows.
    QAbstractItemView* list = nullptr;
    // The dialog holds both views but shows one, and other lists besides, such as the side bar;
    // name and visibility pick the right one.
    for (auto* view : dialog->findChildren<QAbstractItemView*>()) {
      if (view->isVisible() && view->model() != nullptr && view->model()->columnCount() > 0 &&
          (view->objectName() == QLatin1String("listView") ||
           view->objectName() == QLatin1String("treeView"))) {
        list = view;
      }
    }
    // The dialog reads the folder in a thread of its own: the entry shows
    // when that is done.
    const auto entry = [&] {
      // Without a view the index stays invalid, so the wait below runs out and reports a failure
      // instead of using a null pointer.
      if (list == nullptr) return QModelIndex();
      const QAbstractItemModel* model = list->model();
      const QModelIndex root = list->rootIndex();
      for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.data().toString() == QLatin1String("puzzles")) return index;
      }
      return QModelIndex();
    };
    // The list lays its entries out a moment later still.
    if (!QTest::qWaitFor(
            [&] {
              // The index is looked up afresh at each try, since rows may shift while the folder
              // loads. Being in the model is not enough: until the entry's centre lies inside the
              // viewport, a click there would miss it.
              return entry().isValid() &&
                     list->viewport()->rect().contains(list->visualRect(entry()).center());
            },
            30000)) {
      // An ASSERT would only leave this callback, with the dialog still up and SelectFolder still
      // waiting; so the failure is noted, the dialog rejected and the callback left by hand.
      ADD_FAILURE() << "the folder never showed in the dialog's list";
      dialog->reject();
      return;
    }
    const QPoint at = list->visualRect(entry()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dialog->directory().absolutePath(), chosen);
    QPushButton* choose = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == QLatin1String("&Choose")) choose = button;
    }
    // The button may be enabled only a while after the folder is entered, and click() does nothing
    // on a disabled button.
    if (choose == nullptr || !QTest::qWaitFor([&] { return choose->isEnabled(); }, 30000)) {
      ADD_FAILURE() << "no Choose button to push";
      dialog->reject();
      return;
    }
    choose->click();
  });
  EXPECT_EQ(toolkit.SelectFolder({folder, dir.path()}), chosen);
}

TEST(QtToolkitTest, FiltersFromTheStoredPairs) {
  EXPECT_EQ(QtFilterFromPairs(QStringLiteral("Tessarino state file|*.tqs|All files|*.*")),
            "Tessarino state file (*.tqs);;All files (*.*)");
  // Semicolons between patterns become spaces, as Qt's filters want; no pairs give an empty
  // string, not an empty pair of brackets.
  EXPECT_EQ(QtFilterFromPairs(QStringLiteral("Pictures|*.jpg;*.png")), "Pictures (*.jpg *.png)");
  EXPECT_EQ(QtFilterFromPairs(QString()), "");
}

}  // namespace
