// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <functional>

#include "base/language.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/shape_control.h"

namespace {

// Triggers the Help, About and Puzzle download menu items on a game window and checks what each
// one asks for and that none of them disturbs the game. Until the last test the requests land in
// the fixture's recording toolkit, so its records are cleared before a command is triggered and
// then compared. The last test swaps in the real toolkit and catches the resulting addresses one
// step later, at the desktop services. To prove that nothing changed, a text snapshot of window,
// puzzle, options and files is taken before the commands and compared after each one.
const QString kDownloadUrl = QStringLiteral(TESSARINO_DOWNLOAD_URL);
// What Puzzle download hands to the desktop: the build's address, or without
// one the help page's own section on more puzzles.
const QString kDownloadPage =
    kDownloadUrl.isEmpty() ? QStringLiteral("help.html#more-puzzles") : kDownloadUrl;

class HelpCommandsTest : public WindowTest {
 protected:
  // Everything a player or a file could tell about the game, one line each,
  // so that a difference shows as the lines that changed.
  QStringList Everything() {
    TfPuzzle& w = Window();
    QStringList lines;
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign followed by a digit inside a value stays as it is.
    const auto add = [&lines](const char* what, const QString& value) {
      lines << QStringLiteral("%1: %2").arg(QLatin1String(what), value);
    };
    const auto rect = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // Runs to the largest board rather than the current puzzle's size, so a cell outside the
    // puzzle that appears or moves shows up as well.
    for (int row = 1; row <= kMaxRows; ++row) {
      for (int col = 1; col <= kMaxCols; ++col) {
        ImageControl& cell = *TfPuzzleProbe::PieceImages(w)(row, col);
        // The stored id and the piece actually seen are recorded side by side, so a change to
        // either one is noticed. A hidden cell shows "-", and a visible one whose picture yields
        // no id shows "?".
        add("cell",
            QStringLiteral("%1,%2 id %3 shows %4 %5 %6")
                .arg(row)
                .arg(col)
                .arg(TfPuzzleProbe::PieceIds(w)(row, col))
                .arg(cell.isVisible() ? ShownPieceId(cell).value_or(QStringLiteral("?"))
                                      : QStringLiteral("-"))
                .arg(rect(cell.geometry()))
                .arg(cell.isVisible() ? QStringLiteral("visible") : QStringLiteral("hidden")));
      }
    }
    add("title", w.stPuzzle->text());
    add("help", w.edHelp->toPlainText());
    add("button", w.btAction->text() + (w.btAction->isEnabled() ? QStringLiteral(" enabled")
                                                                : QStringLiteral(" disabled")));
    // The position is written even while the marker is hidden, so moving it unseen still counts as
    // a change.
    add("marker",
        (w.shSelect->isVisible() ? QStringLiteral("shown at ") : QStringLiteral("hidden at ")) +
            rect(w.shSelect->geometry()));
    add("preview", rect(w.imP0000->geometry()));
    const TPuzzle& p = TfPuzzleProbe::Puzzle(w);
    // The numbers are filled into the second string before the two are joined, so puzzle names and
    // folders are never searched for placeholders.
    add("puzzle",
        QStringList{p.version, p.update, p.name, p.dir, p.file_base, p.file_ext}.join(u'|') +
            QStringLiteral(" %1 %2 %3 %4 %5 %6 %7")
                .arg(p.picture_display_width)
                .arg(p.picture_display_height)
                .arg(p.piece_rows)
                .arg(p.piece_cols)
                .arg(p.piece_width)
                .arg(p.piece_height)
                .arg(p.selcolor));
    add("selection", QStringLiteral("%1 %2,%3")
                         .arg(TfPuzzleProbe::NoPieceSelected(w))
                         .arg(TfPuzzleProbe::SelRow(w))
                         .arg(TfPuzzleProbe::SelCol(w)));
    add("saved", QStringLiteral("%1 %2")
                     .arg(TfPuzzleProbe::StateSaved(w))
                     .arg(TfPuzzleProbe::SaveNotRefused(w)));
    add("folders", TfPuzzleProbe::PuzzlesDir(w) + u'|' + TfPuzzleProbe::DocumentsDir(w));
    for (QAction* option :
         {w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo, w.mOptionsDeleteAsk,
          w.mOptionsDeleteAuto, w.mOptionsDeleteNo, w.mOptionsAskForSave}) {
      add("option", option->objectName() + (option->isChecked() ? QStringLiteral(" checked")
                                                                : QStringLiteral(" clear")));
    }
    // Hex makes a change of any single byte visible, line endings included. A file that cannot be
    // opened gives "none", which differs from the empty value of an empty file.
    QFile settings(WorkDir() + QStringLiteral("/tessarino.conf"));
    add("settings file", settings.open(QIODevice::ReadOnly)
                             ? QString::fromLatin1(settings.readAll().toHex())
                             : QStringLiteral("none"));
    // Only the names at the top level are compared here; of the contents, just the settings file
    // above is read.
    add("working folder",
        QDir(WorkDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u'|'));
    return lines;
  }
};

TEST_F(HelpCommandsTest, AboutNamesTheGameAndItsVersion) {
  TfPuzzle& w = CreateWindow();
  toolkit.ClearRecords();
  w.mHelpAbout->trigger();
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  const MessageBoxRequest& box = toolkit.boxes[0];
  EXPECT_EQ(box.caption, QStringLiteral("About \"Tessarino\""));
  EXPECT_EQ(box.kind, MsgKind::Information);
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  const QString lead = QStringLiteral("Classic puzzle game for kids.\r\n\r\nVersion 4.0, ");
  ASSERT_TRUE(box.text.startsWith(lead)) << box.text.toStdString();
  // Two lines with exactly one empty line between them, then the licence and
  // where to learn more.
  const QStringList lines = box.text.split(QStringLiteral("\r\n"));
  // The four parts are the description, the empty line, the version with its credit, and the
  // licence. The lead checked above covers the first two and the start of the third.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_EQ(lines[3], QStringLiteral("Free software under the licence GPL-3.0-or-later. To learn "
                                     "more, choose Help > Help."));
  const QString credit = lines[2].mid(QStringLiteral("Version 4.0, ").size());
  // The split removed only complete "\r\n" pairs, so a lone "\r" or "\n" would still be inside the
  // credit and is caught here.
  EXPECT_FALSE(credit.contains(u'\r') || credit.contains(u'\n'));
  EXPECT_TRUE(credit.contains(QRegularExpression(QStringLiteral("\\b20\\d\\d\\b"))))
      << credit.toStdString();
  EXPECT_TRUE(toolkit.documents.empty());
}

TEST_F(HelpCommandsTest, HelpHandsTheHelpPageByNameOnly) {
  TfPuzzle& w = CreateWindow();
  toolkit.ClearRecords();
  w.mHelpHelp->trigger();
  // The toolkit gets the bare name without a folder; the last test shows how the real toolkit
  // turns it into a full path.
  EXPECT_EQ(toolkit.documents, std::vector<QString>{QStringLiteral("help.html")});
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(toolkit.errors.empty());
}

// The page in the game's language when the working folder has it, the most
// specific form first; the English page otherwise.
TEST_F(HelpCommandsTest, HelpOpensThePageInTheGamesLanguage) {
  // The spoken forms run from most specific to least, such as pt_BR before pt. A page name ending
  // in "/" is created as a folder, to show that a matching name alone is not enough.
  struct Case {
    const char* label;
    QStringList spoken;
    QStringList pages;  // besides help.html
    const char* opened;
  };
  const Case cases[] = {
      {"English", {}, {"help.de.html"}, "help.html"},
      {"German with its page", {"de"}, {"help.de.html", "help.fr.html"}, "help.de.html"},
      {"German without its page", {"de"}, {"help.fr.html"}, "help.html"},
      {"Brazilian Portuguese, plain page", {"pt_BR", "pt"}, {"help.pt.html"}, "help.pt.html"},
      {"Brazilian Portuguese, own page",
       {"pt_BR", "pt"},
       {"help.pt.html", "help.pt_BR.html"},
       "help.pt_BR.html"},
      {"a folder named like the page", {"ja"}, {"help.ja.html/"}, "help.html"},
  };
  TfPuzzle& w = CreateWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir work(WorkDir());
    // Pages left from the previous row would decide this one: help.de.html from the second row
    // would be found in the third, which expects the English page. The folder case needs rmdir,
    // since remove deletes only files.
    for (const QString& entry : work.entryList({QStringLiteral("help*")})) {
      QFileInfo(work.filePath(entry)).isDir() ? work.rmdir(entry) : work.remove(entry);
    }
    WriteTextFile(work.filePath(QStringLiteral("help.html")), "<!DOCTYPE html>\n");
    for (const QString& page : c.pages) {
      if (page.endsWith(u'/'))
        work.mkdir(page.chopped(1));
      else
        WriteTextFile(work.filePath(page), "<!DOCTYPE html>\n");
    }
    // The window was created before the loop, so each row also shows that the page is chosen when
    // the command runs, not when the window is built.
    SetSpokenLanguage(c.spoken);
    toolkit.ClearRecords();
    w.mHelpHelp->trigger();
    EXPECT_EQ(toolkit.documents, std::vector<QString>{QString::fromLatin1(c.opened)});
    EXPECT_TRUE(toolkit.errors.empty());
  }
  SetSpokenLanguage({});
}

TEST_F(HelpCommandsTest, DownloadHandsTheBuildsAddress) {
  TfPuzzle& w = CreateWindow();
  toolkit.ClearRecords();
  w.mUpdateDownload->trigger();
  EXPECT_EQ(toolkit.documents, std::vector<QString>{kDownloadPage});
  EXPECT_TRUE(kDownloadUrl.isEmpty() || QUrl(kDownloadUrl, QUrl::StrictMode).isValid());
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(toolkit.errors.empty());
}

// At every phase of a game, Help, About and Puzzle download leave the board,
// the puzzle, the options and the files exactly as they were.
TEST_F(HelpCommandsTest, NoneOfThemChangesTheGame) {
  FixtureOptions two;
  two.rows = 2;
  two.cols = 2;
  two.name = QStringLiteral("Two by two");
  AddDefaultPuzzle(two);
  TfPuzzle& w = CreateWindow();
  ASSERT_TRUE(toolkit.boxes.empty());

  // The scramble exchanges cells (1,1) and (1,2) once and then each cell with itself.
  const auto scrambleOnce = [this] {
    toolkit.draws = {0, 0, 0, 1};
    // A 2 x 2 board takes 2 * 10 * 2 = 40 exchanges of four draws each. The first group, 0,0,0,1,
    // names cells (1,1) and (1,2) counted from zero; the 39 groups of zeros name (1,1) twice and
    // move nothing.
    for (int i = 1; i < 2 * 10 * 2; ++i) toolkit.draws.insert(toolkit.draws.end(), {0, 0, 0, 0});
    PushAction();
  };
  struct Phase {
    const char* name;
    std::function<void()> reach;
  };
  // The order matters: each step continues the same game from where the one before left it. The
  // last two clicks undo the single exchange and solve the board. That works only if the selection
  // of (2,2) is gone after showing and restoring, otherwise the click on (1,1) would exchange it
  // with (2,2).
  const Phase phases[] = {
      {"before Start", [] {}},
      {"in play", scrambleOnce},
      {"a piece selected", [this] { ClickCell(2, 2); }},
      {"showing the picture", [this] { PushAction(); }},
      {"restored", [this] { PushAction(); }},
      {"finished",
       [this] {
         ClickCell(1, 1);
         ClickCell(1, 2);
       }},
  };
  QAction* const commands[] = {w.mHelpAbout, w.mHelpHelp, w.mUpdateDownload};
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.reach();
    // Checked before the loop below clears the records, so an error raised while reaching the
    // phase is not lost.
    ASSERT_TRUE(toolkit.errors.empty());
    // Taken once per phase, so the second and third commands are also measured against the state
    // before the first.
    const QStringList before = Everything();
    for (QAction* command : commands) {
      SCOPED_TRACE(command->objectName().toStdString());
      // Also drops boxes raised by the phase itself, such as the completion message after the
      // final clicks, which would spoil the count below.
      toolkit.ClearRecords();
      command->trigger();
      // About gives one box and no document, the other two one document and no box, so the sum is
      // 1 for each.
      EXPECT_EQ(toolkit.boxes.size() + toolkit.documents.size(), 1u);
      EXPECT_TRUE(toolkit.errors.empty());
      EXPECT_TRUE(toolkit.dialogs.empty());
      EXPECT_EQ(Everything(), before);
    }
  }
  // Confirms that the steps really led to a finished game, so the last phase tested what its name
  // says.
  EXPECT_EQ(w.btAction->text(), QStringLiteral("Show"));
  EXPECT_FALSE(w.btAction->isEnabled());
}

// Stands in for the desktop: records what the game asks it to open.
class DesktopRecorder : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> opened;

 public slots:
  // Must be a slot with exactly this parameter, because QDesktopServices calls it by the name
  // given at registration.
  void open(const QUrl& url) { opened.push_back(url); }
};

// With the real toolkit the help page is looked for in the working folder,
// wherever the program itself lies, and the download page is the address.
TEST_F(HelpCommandsTest, TheSystemIsAskedForTheHelpPageInTheWorkingFolder) {
  TfPuzzle& w = CreateWindow();
  QtToolkit qt;
  SetToolkit(&qt);
  DesktopRecorder desktop;
  // Both schemes are needed: the help page is a local file, while the download page is a file or a
  // web address depending on the build.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");

  w.mHelpHelp->trigger();
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  // The same window and command now run from a new, empty folder. A request is still expected, so
  // the path follows the current folder and does not depend on the page being there.
  w.mHelpHelp->trigger();
  QDir::setCurrent(WorkDir());
  w.mUpdateDownload->trigger();

  // The handlers and the toolkit setting point to objects local to this test, so they are reset
  // before those objects go away.
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  SetToolkit(&toolkit);
  ASSERT_EQ(desktop.opened.size(), 3u);
  EXPECT_EQ(desktop.opened[0],
            QUrl::fromLocalFile(QDir(WorkDir()).absoluteFilePath(QStringLiteral("help.html"))));
  EXPECT_EQ(
      desktop.opened[1],
      QUrl::fromLocalFile(QDir(elsewhere.path()).absoluteFilePath(QStringLiteral("help.html"))));
  QUrl downloadPage =
      QUrl::fromLocalFile(QDir(WorkDir()).absoluteFilePath(QStringLiteral("help.html")));
  // The section is set separately because fromLocalFile would treat a "#" in the path as part of
  // the file name.
  downloadPage.setFragment(QStringLiteral("more-puzzles"));
  EXPECT_EQ(desktop.opened[2], kDownloadUrl.isEmpty() ? downloadPage : QUrl(kDownloadUrl));
}

}  // namespace

#include "help_commands_test.moc"
