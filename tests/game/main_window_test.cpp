// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <set>

#include "base/errors.h"
#include "files/puzzle_file.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

using MainWindowTest = WindowTest;

// Where every piece control stands before a puzzle is shown, row by row.
// clang-format off
constexpr std::array<std::array<std::array<int, 2>, 15>, 8> kStoredPlaces{{
    {{{16, 64}, {136, 64}, {256, 64}, {376, 64}, {496, 64}, {616, 64}, {736, 64}, {856, 64},
      {976, 64}, {1096, 64}, {672, 64}, {792, 64}, {32, 200}, {72, 200}, {104, 200}}},
    {{{16, 184}, {136, 184}, {256, 184}, {376, 184}, {496, 184}, {616, 184}, {736, 184}, {856, 184},
      {976, 184}, {1096, 184}, {672, 184}, {792, 184}, {168, 200}, {224, 200}, {272, 200}}},
    {{{16, 304}, {136, 304}, {256, 304}, {376, 304}, {496, 304}, {616, 304}, {736, 304}, {856, 304},
      {976, 304}, {1096, 304}, {672, 304}, {792, 304}, {312, 200}, {368, 200}, {416, 200}}},
    {{{16, 424}, {136, 424}, {256, 424}, {376, 424}, {496, 424}, {616, 424}, {736, 424}, {856, 424},
      {976, 424}, {1096, 424}, {672, 424}, {792, 424}, {456, 200}, {488, 200}, {520, 200}}},
    {{{16, 544}, {136, 544}, {256, 544}, {376, 544}, {496, 544}, {616, 544}, {736, 544}, {856, 544},
      {976, 544}, {1096, 544}, {672, 544}, {792, 544}, {560, 200}, {592, 200}, {664, 200}}},
    {{{32, 488}, {152, 488}, {272, 488}, {392, 488}, {512, 488}, {632, 488}, {752, 488}, {872, 488},
      {992, 488}, {1112, 488}, {688, 488}, {808, 488}, {712, 200}, {744, 200}, {760, 200}}},
    {{{64, 528}, {184, 528}, {304, 528}, {424, 528}, {544, 528}, {664, 528}, {64, 504}, {184, 504},
      {304, 504}, {424, 504}, {544, 504}, {664, 504}, {64, 456}, {184, 456}, {304, 456}}},
    {{{424, 456}, {544, 456}, {664, 456}, {64, 408}, {184, 408}, {304, 408}, {424, 408}, {544, 408},
      {664, 408}, {64, 352}, {184, 352}, {304, 352}, {424, 352}, {544, 352}, {664, 352}}},
}};
// clang-format on

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// Looks at each of the 8 by 15 cells in two ways, through the row and column lookup and by object
// name in the client area, and wants the same control from both. The name is built from the row
// first, so cell (2, 11) must be imP0211.
TEST_F(MainWindowTest, PieceImagesHoldTheControlNamedAfterTheirCell) {
  TfPuzzle& w = CreateWindow();
  std::set<ImageControl*> distinct;
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col) {
      SCOPED_TRACE(testing::Message() << row << "," << col);
      ImageControl* cell = TfPuzzleProbe::PieceImages(w)(row, col);
      // The assertion leaves the test on a null cell, because the next checks read through the
      // pointer.
      ASSERT_NE(cell, nullptr);
      const QString name = QStringLiteral("imP") + TwoDigits(row) + TwoDigits(col);
      EXPECT_EQ(cell->objectName(), name);
      EXPECT_EQ(w.ClientArea()->findChild<ImageControl*>(name), cell);
      distinct.insert(cell);
    }
  }
  // 8 rows times 15 columns make 120. The set drops repeats, so one control handed out for two
  // cells would give a smaller number even if the other checks missed it.
  EXPECT_EQ(distinct.size(), 120u);
  // These names are written out by hand, so a mistake in TwoDigits or in the loop's name building
  // can't hide itself. A two-digit column and the two opposite corners are covered.
  EXPECT_EQ(TfPuzzleProbe::PieceImages(w)(2, 11)->objectName(), "imP0211");
  EXPECT_EQ(TfPuzzleProbe::PieceImages(w)(1, 1)->objectName(), "imP0101");
  EXPECT_EQ(TfPuzzleProbe::PieceImages(w)(8, 15)->objectName(), "imP0815");
}

// No puzzle is added before the window is created, so nothing has moved the controls from the
// places in kStoredPlaces. They are visible but hold no picture yet.
TEST_F(MainWindowTest, PieceControlsStandAtTheirStoredPlacesUntilAPuzzleIsShown) {
  TfPuzzle& w = CreateWindow();
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col) {
      SCOPED_TRACE(testing::Message() << row << "," << col);
      const ImageControl* cell = TfPuzzleProbe::PieceImages(w)(row, col);
      // The table counts from 0 while PieceImages counts from 1. Cell (2, 11) reads
      // kStoredPlaces[1][10], which is {672, 184}, and so must stand at that point with a size of
      // 120 by 120.
      const auto place = kStoredPlaces[row - 1][col - 1];
      EXPECT_EQ(cell->geometry(), QRect(place[0], place[1], 120, 120));
      EXPECT_TRUE(cell->isVisible());
      EXPECT_TRUE(cell->Picture().isNull());
    }
  }
}

// Pins the look of the window when no default puzzle has been laid out over it. A change to a
// stored position, text, font or visibility has to be made here as well.
TEST_F(MainWindowTest, WindowAndControlsAsStored) {
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(w.objectName(), "fPuzzle");
  EXPECT_EQ(w.windowTitle(), "Tessarino");
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(6, 9));
  EXPECT_EQ(w.size(), QSize(1491, 768));
  EXPECT_EQ(w.ClientArea()->size(), QSize(1491, 743));
  // The client area begins 25 pixels down, which is the difference between the window height of
  // 768 and the client height of 743. Control positions below are relative to the client area, not
  // to the window.
  EXPECT_EQ(w.ClientArea()->mapTo(&w, QPoint(0, 0)), QPoint(0, 25));
  EXPECT_EQ(w.ClientWidth(), 1491);
  EXPECT_EQ(w.font().pixelSize(), 17);
  const Qt::WindowFlags flags = w.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

  EXPECT_EQ(w.stPuzzle->geometry(), QRect(16, 16, 1200, 29));
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
  // Masking leaves the horizontal bits alone, so a vertical alignment flag set beside them doesn't
  // disturb the comparison.
  EXPECT_EQ(w.stPuzzle->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(w.stPuzzle->font().pixelSize(), 20);
  EXPECT_TRUE(w.stPuzzle->font().bold());

  EXPECT_EQ(w.edHelp->geometry(), QRect(16, 680, 1200, 56));
  EXPECT_TRUE(w.edHelp->isReadOnly());
  EXPECT_EQ(w.edHelp->toPlainText(), "Push the START button to begin...");
  EXPECT_EQ(w.edHelp->font().pixelSize(), 17);
  EXPECT_FALSE(w.edHelp->font().bold());
  // The cream background is what the player sees right of the text.
  const QImage help = w.edHelp->grab().toImage();
  // The colour is taken from the drawn widget, not from its palette, so it also catches a style
  // that paints over the background. For a 1200 by 56 image the sampled pixel is (1170, 28).
  EXPECT_EQ(help.pixelColor(help.width() - 30, help.height() / 2), QColor(255, 251, 240));

  EXPECT_EQ(w.btAction->geometry(), QRect(1386, 705, 94, 31));
  EXPECT_EQ(w.btAction->text(), "Start");
  EXPECT_TRUE(w.btAction->isEnabled());
  EXPECT_EQ(w.btAction->font().pixelSize(), 17);

  EXPECT_EQ(w.imTemp->geometry(), QRect(1260, 312, 200, 200));
  EXPECT_FALSE(w.imTemp->isVisible());
  EXPECT_EQ(w.imP0000->geometry(), QRect(1240, 64, 240, 120));
  EXPECT_TRUE(w.imP0000->isVisible());
  EXPECT_TRUE(w.imP0000->Picture().isNull());
  EXPECT_EQ(w.shSelect->geometry(), QRect(1348, 544, 25, 25));
  EXPECT_FALSE(w.shSelect->isVisible());
  EXPECT_EQ(w.shSelect->FillColor(), QColor(Qt::black));
}

TEST_F(MainWindowTest, OnlyTheActionButtonIsATabStop) {
  TfPuzzle& w = CreateWindow();
  for (QWidget* widget : w.findChildren<QWidget*>()) {
    if (widget == w.btAction) continue;
    // Focus policies are bit sets, and StrongFocus and WheelFocus contain the TabFocus bit.
    // Testing the bit catches those too, where comparing with TabFocus would let them pass.
    EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus)
        << widget->objectName().toStdString() << " " << widget->metaObject()->className();
  }
  EXPECT_TRUE(w.btAction->focusPolicy() & Qt::TabFocus);
  w.activateWindow();
  // Qt reports a focus widget only while a window of the application is active, so the key checks
  // below would be meaningless before this wait succeeds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.btAction);
  // With a single tab stop the focus chain wraps round to the button itself, so a second Tab must
  // leave the focus where it is.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.btAction);
}

// Checks the stacking by position in the child list, since Qt paints later siblings over earlier
// ones. The order wanted is pictures, then the selection marker, then the text, help and button
// controls.
TEST_F(MainWindowTest, WindowedControlsLieAboveTheMarkerAndTheMarkerAboveThePictures) {
  TfPuzzle& w = CreateWindow();
  const QObjectList& stack = w.ClientArea()->children();  // bottom first
  const auto level = [&stack](const QObject* o) { return stack.indexOf(o); };
  // indexOf gives -1 for an object that is not a direct child, so -1 lies below every real level.
  // A marker missing from the client area would get -1 as well and fail the comparison.
  qsizetype topPicture = -1;
  for (const ImageControl* image : w.ClientArea()->findChildren<ImageControl*>()) {
    topPicture = std::max(topPicture, level(image));
  }
  EXPECT_GT(level(w.shSelect), topPicture);
  for (const QWidget* windowed :
       {static_cast<QWidget*>(w.stPuzzle), static_cast<QWidget*>(w.edHelp),
        static_cast<QWidget*>(w.btAction)}) {
    EXPECT_GT(level(windowed), level(w.shSelect));
  }
}

// One expected menu entry. For an entry that opens a submenu, name is the object name of the
// submenu, not of the action.
struct MenuItem {
  const char* name;
  const char* caption;
  bool checkable;
  bool checked;
};

// Compares a menu with the expected entries in order, marks included. The size assertion returns
// from this helper before actions could be indexed past its end, but the calling test goes on with
// its next menu.
void ExpectItems(const QMenu* menu, std::initializer_list<MenuItem> items) {
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()))
      << menu->objectName().toStdString();
  qsizetype i = 0;
  for (const MenuItem& item : items) {
    const QAction* action = actions[i++];
    SCOPED_TRACE(item.name);
    // An entry that opens a submenu is identified through the QMenu behind it, as with
    // mOptionsOverride, while a plain entry carries the name on its own action.
    const QString name =
        action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
    EXPECT_EQ(name, item.name);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->isCheckable(), item.checkable);
    EXPECT_EQ(action->isChecked(), item.checked);
    EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_FALSE(action->text().contains(u'&')) << "no keyboard mnemonic";
  }
}

TEST_F(MainWindowTest, MenusAsStoredWithTheirMarks) {
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(w.mMenu->objectName(), "mMenu");
  EXPECT_EQ(w.menuBar(), w.mMenu);
  const QList<QAction*> top = w.mMenu->actions();
  ASSERT_EQ(top.size(), 4);
  const QMenu* menus[] = {w.mPuzzle, w.mUpdate, w.mOptions, w.mHelp};
  const char* captions[] = {"Puzzle", "Update", "Options", "Help"};
  const char* names[] = {"mPuzzle", "mUpdate", "mOptions", "mHelp"};
  for (int i = 0; i < 4; ++i) {
    // Position matters here: the bar's entry i must open the menu at index i, so swapping two
    // menus fails even if all four are present.
    EXPECT_EQ(top[i]->menu(), menus[i]);
    EXPECT_EQ(top[i]->text(), captions[i]);
    EXPECT_EQ(menus[i]->objectName(), names[i]);
  }
  ExpectItems(w.mPuzzle, {{"mPuzzleNew", "New ...", false, false},
                          {"mPuzzleOpen", "Open ...", false, false},
                          {"mPuzzleSave", "Save As ...", false, false},
                          {"mPuzzleExit", "Exit", false, false}});
  ExpectItems(w.mUpdate, {{"mUpdateDownload", "Puzzle download", false, false}});
  ExpectItems(w.mOptions, {{"mOptionsOverride", "State files override", false, false},
                           {"mOptionsDelete", "State files deletion", false, false},
                           {"mOptionsAskForSave", "Ask for state saving on exit", true, true},
                           // added after the stored items, kept in a file of its own
                           {"mOptionsSound", "Sound", true, true}});
  // In this group and in the deletion group below exactly one entry is ticked at start-up: asking
  // before an override, but deleting without asking.
  ExpectItems(w.mOptionsOverride,
              {{"mOptionsOverrideAsk", "Ask before overriding a file", true, true},
               {"mOptionsOverrideAuto", "Override files without asking", true, false},
               {"mOptionsOverrideNo", "Never override state files", true, false}});
  ExpectItems(w.mOptionsDelete, {{"mOptionsDeleteAsk", "Ask before deleting a file", true, false},
                                 {"mOptionsDeleteAuto", "Automatically delete files", true, true},
                                 {"mOptionsDeleteNo", "Never delete state files", true, false}});
  ExpectItems(w.mHelp,
              {{"mHelpHelp", "Help", false, false}, {"mHelpAbout", "About", false, false}});
}

TEST_F(MainWindowTest, TheThreeDialogsStartWhereTheGameSays) {
  TfPuzzle& w = CreateWindow();
  // Each empty answer stands for a dialog the player cancels. Three are queued because the three
  // triggers below use up one each, and the requests are recorded even though nothing is chosen.
  toolkit.dialogAnswers = {std::nullopt, std::nullopt, std::nullopt};
  w.mPuzzleNew->trigger();
  w.mPuzzleOpen->trigger();
  w.mPuzzleSave->trigger();
  ASSERT_EQ(toolkit.dialogs.size(), 3u);
  using Kind = ScriptedToolkit::DialogKind;
  EXPECT_EQ(toolkit.dialogs[0].kind, Kind::Folder);
  EXPECT_EQ(toolkit.dialogs[0].request.settings.title, "Select puzzle directory");
  EXPECT_EQ(toolkit.dialogs[0].request.initialDir, WorkDir() + QStringLiteral("/puzzles"));
  EXPECT_EQ(toolkit.dialogs[1].kind, Kind::Open);
  EXPECT_EQ(toolkit.dialogs[1].request.settings.title, "Load puzzle state from file");
  EXPECT_EQ(toolkit.dialogs[1].request.settings.filter, "Tessarino state file|*.tqs|All files|*.*");
  EXPECT_EQ(toolkit.dialogs[1].request.settings.defaultExt, "");
  EXPECT_EQ(toolkit.dialogs[2].kind, Kind::Save);
  EXPECT_EQ(toolkit.dialogs[2].request.settings.title, "Save current puuzle state as");
  EXPECT_EQ(toolkit.dialogs[2].request.settings.filter, "Tessarino state file (.tqs)|*.tqs");
  EXPECT_EQ(toolkit.dialogs[2].request.settings.defaultExt, ".tqs");
  // Open and Save As begin in the documents folder, while New begins in the puzzles folder under
  // the work directory, as checked above.
  EXPECT_EQ(toolkit.dialogs[1].request.initialDir, TfPuzzleProbe::DocumentsDir(w));
  EXPECT_EQ(toolkit.dialogs[2].request.initialDir, TfPuzzleProbe::DocumentsDir(w));
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(MainWindowTest, FieldsAfterStartUpWithTheDefaultPuzzle) {
  FixtureOptions options;
  options.dirKey = QStringLiteral("P016 - Merry Xmas");
  // No name is given to the fixture, yet the test expects "Merry Xmas", which is the part of the
  // folder name after "P016 - ".
  options.name.clear();
  AddDefaultPuzzle(options);
  TfPuzzle& w = CreateWindow();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(toolkit.errors.empty());
  EXPECT_TRUE(TfPuzzleProbe::StateSaved(w));
  // This flag is expected to be false although the selected row and column below are both 0, and
  // cells count from 1. Don't read it as a plain test for an empty selection.
  EXPECT_FALSE(TfPuzzleProbe::NoPieceSelected(w));
  EXPECT_FALSE(TfPuzzleProbe::SaveNotRefused(w));
  EXPECT_EQ(TfPuzzleProbe::SelRow(w), 0);
  EXPECT_EQ(TfPuzzleProbe::SelCol(w), 0);
  EXPECT_EQ(TfPuzzleProbe::PuzzlesDir(w), QDir::currentPath() + QStringLiteral("/puzzles"));
  EXPECT_EQ(TfPuzzleProbe::PuzzlesDir(w), WorkDir() + QStringLiteral("/puzzles"));
  const TPuzzle& puzzle = TfPuzzleProbe::Puzzle(w);
  EXPECT_EQ(puzzle.dir, WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"));
  EXPECT_EQ(puzzle.name, "Merry Xmas");
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Merry Xmas (12 pieces).");
  // The 12 pieces lie in three rows of four, so (3, 4) shows the last piece and (4, 1), the first
  // cell of the next row, must be hidden.
  EXPECT_EQ(Shown(3, 4), "0304");
  EXPECT_FALSE(TfPuzzleProbe::PieceImages(w)(4, 1)->isVisible());
  // Laid out before the window is first shown, the preview still stands at
  // the right edge of the full-width client area.
  EXPECT_EQ(w.imP0000->geometry(), QRect(1231, 64, 240, 160));
  EXPECT_EQ(ShownColor(*w.imP0000), CompletePictureColor());
  // After the player has widened or narrowed the window it follows the new edge.
  w.resize(1300, 768);
  QApplication::processEvents();
  EXPECT_EQ(w.ClientArea()->width(), 1300);
  // The same puzzle is loaded a second time, and the preview's place is checked after that load,
  // not straight after the resize.
  toolkit.dialogAnswers = {puzzle.dir};
  w.mPuzzleNew->trigger();
  // The preview keeps 20 pixels free at the right: 1300 - 240 - 20 = 1040 here, and 1491 - 240 -
  // 20 = 1231 at the full width above.
  EXPECT_EQ(w.imP0000->geometry(), QRect(1040, 64, 240, 160));
}

// A missing default puzzle is told in a message box and does not count as a reported error, so
// boxes holds one entry and errors none. The window must stay usable, which the load at the end
// proves.
TEST_F(MainWindowTest, MissingPuzzlesFolderShowsProgramErrorAndKeepsStoredLook) {
  TfPuzzle& w = CreateWindow();
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes[0].caption, "Program error");
  EXPECT_EQ(toolkit.boxes[0].text, "Default puzzle configuration file not found!");
  EXPECT_EQ(toolkit.boxes[0].kind, MsgKind::Error);
  EXPECT_EQ(toolkit.boxes[0].buttons, MsgButtons::Ok);
  EXPECT_TRUE(toolkit.errors.empty());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
  EXPECT_EQ(w.stPuzzle->geometry(), QRect(16, 16, 1200, 29));
  EXPECT_EQ(w.btAction->text(), "Start");
  EXPECT_TRUE(w.btAction->isEnabled());
  EXPECT_EQ(w.edHelp->toPlainText(), "Push the START button to begin...");
  EXPECT_TRUE(w.imP0000->Picture().isNull());
  EXPECT_EQ(w.imP0000->geometry(), QRect(1240, 64, 240, 120));
  EXPECT_FALSE(w.shSelect->isVisible());
  // StateSaved is true here, unlike in the two tests that follow, where start-up is cut short by
  // an error and the flag is still false.
  EXPECT_TRUE(TfPuzzleProbe::StateSaved(w));
  EXPECT_FALSE(TfPuzzleProbe::NoPieceSelected(w));
  const TPuzzle& puzzle = TfPuzzleProbe::Puzzle(w);
  EXPECT_TRUE(puzzle.dir.isEmpty() && puzzle.name.isEmpty() && puzzle.version.isEmpty());
  EXPECT_EQ(puzzle.piece_rows, 0);
  EXPECT_EQ(puzzle.piece_cols, 0);

  // Clicks on the empty cells do nothing while the button shows Start.
  ClickCell(1, 1);
  EXPECT_FALSE(w.shSelect->isVisible());
  // The count is still 1 from the start-up box, so the click has not brought up a second one.
  EXPECT_EQ(toolkit.boxes.size(), 1u);

  // Puzzle > New still loads a puzzle.
  const QString folder = AddPuzzle(QStringLiteral("P020 - Sea Shells"), FixtureOptions{});
  toolkit.dialogAnswers = {folder};
  w.mPuzzleNew->trigger();
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (12 pieces).");
  EXPECT_EQ(Shown(2, 3), "0203");
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(MainWindowTest, ConversionErrorInTheDefaultPuzzleIsReportedAndTheWindowOpens) {
  // The spaces around the value are deliberate: the expected message quotes "three" without them,
  // so the value is trimmed before it is converted.
  WriteTextFile(WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas/puzzle.ini"),
                "[Puzzle]\r\nversion=4.0\r\npiece_rows= three \r\n");
  TfPuzzle& w = CreateWindow();
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(toolkit.errors[0], "\"three\" is an invalid integer");
  EXPECT_TRUE(toolkit.boxes.empty()) << "no Program error box for a conversion error";
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(TfPuzzleProbe::StateSaved(w));
  // The puzzles folder is already known when the conversion fails, but nothing of the puzzle is
  // taken over: its dir stays empty and the stored title remains.
  EXPECT_EQ(TfPuzzleProbe::PuzzlesDir(w), WorkDir() + QStringLiteral("/puzzles"));
  EXPECT_TRUE(TfPuzzleProbe::Puzzle(w).dir.isEmpty());
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
}

TEST_F(MainWindowTest, AFailingSettingsFileStopsStartUpBeforeTheFolders) {
  // A directory is made under the name of the settings file, so the path exists but cannot be read
  // as a file.
  ASSERT_TRUE(QDir().mkpath(WorkDir() + QStringLiteral("/tessarino.conf")));
  // A good puzzle is in place, so the stored title and the empty folders below can be put down to
  // the settings failure and not to a missing puzzle.
  AddDefaultPuzzle(FixtureOptions{});
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(TfPuzzleProbe::PuzzlesDir(w).isEmpty());
  EXPECT_TRUE(TfPuzzleProbe::DocumentsDir(w).isEmpty());
  EXPECT_FALSE(TfPuzzleProbe::StateSaved(w));
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
  ASSERT_EQ(toolkit.seeds.size(), 1u) << "the seed comes before the settings";
}

// Sets or removes environment variables for one test and puts them back.
class EnvironmentScope {
 public:
  // A saved value without content means the variable did not exist, so it is removed again. A
  // variable that existed but was empty is set back to empty, which is a different state for code
  // that asks whether it is set.
  ~EnvironmentScope() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name.constData(), *value);
      } else {
        qunsetenv(name.constData());
      }
    }
  }
  void Set(const char* name, const QByteArray& value) {
    Save(name);
    qputenv(name, value);
  }
  void Unset(const char* name) {
    Save(name);
    qunsetenv(name);
  }

 private:
  // Keeps the value from before the first change and ignores later calls for the same name. After
  // Unset("HOMEPATH") and then Set("HOMEPATH", ...), a second record would hold "not set" and the
  // destructor would lose the original.
  void Save(const char* name) {
    for (const auto& entry : saved_) {
      if (entry.first == name) return;
    }
    saved_.emplace_back(
        name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  }
  std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

// The folder is HOMEDRIVE, then HOMEPATH, then "\Documents", with either variable allowed to be
// missing. The variables are read when a window is created, so each case creates its own.
TEST_F(MainWindowTest, DocumentsDirFromHomeDriveAndHomePath) {
  // With "C:" in front this makes 2 + 1 + 300 = 303 characters. The cut to 255 leaves 252 of the
  // letters, and "\Documents" is added after the cut, so the result has 265 characters.
  const QByteArray longPath = "\\" + QByteArray(300, 'p');
  struct EnvCase {
    const char* label;
    std::vector<std::pair<const char*, QByteArray>> variables;
    QString expected;
  };
  // A variable that is set but empty still counts as set and gives "\Documents". Of two spellings
  // HOMEPATH wins because capital O sorts before small o; HomePath is set first in that case, so
  // the order of setting does not decide.
  const EnvCase cases[] = {
      {"both set",
       {{"HOMEDRIVE", "C:"}, {"HOMEPATH", "\\Users\\Ann"}},
       "C:\\Users\\Ann\\Documents"},
      {"only HOMEPATH", {{"HOMEPATH", "\\Users\\Ann"}}, "\\Users\\Ann\\Documents"},
      {"only HOMEDRIVE", {{"HOMEDRIVE", "D:"}}, "D:\\Documents"},
      {"names in any case",
       {{"homedrive", "E:"}, {"HomePath", "/home/ann"}},
       "E:/home/ann\\Documents"},
      {"set but empty", {{"HOMEDRIVE", ""}}, "\\Documents"},
      {"two spellings of one name: the first in sorted order",
       {{"HomePath", "\\Later"}, {"HOMEPATH", "\\First"}},
       "\\First\\Documents"},
      {"cut to 255 characters",
       {{"HOMEDRIVE", "C:"}, {"HOMEPATH", longPath}},
       QString::fromLatin1(("C:" + longPath).left(255)) + QStringLiteral("\\Documents")},
  };
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Declared inside the loop so that the variables are put back after each case and none leaks
    // into the next.
    EnvironmentScope env;
    // All four spellings used in the table are removed first, or a value from the machine running
    // the test would join the case's own.
    for (const char* name : {"HOMEDRIVE", "HOMEPATH", "homedrive", "HomePath"}) env.Unset(name);
    for (const auto& [name, value] : c.variables) env.Set(name, value);
    TfPuzzle& w = CreateWindow();
    EXPECT_EQ(TfPuzzleProbe::DocumentsDir(w), c.expected);
  }
}

TEST_F(MainWindowTest, DocumentsDirWithoutHomeDriveAndHomePathIsTheUsersDocumentsFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // Declared after home and therefore destroyed before it, so the real variables are back before
  // the temporary folder is deleted.
  EnvironmentScope env;
  env.Unset("HOMEDRIVE");
  env.Unset("HOMEPATH");
  env.Set("HOME", home.path().toUtf8());
  // On Linux Qt looks up the documents folder in user-dirs.dirs under the configuration folder.
  // Pointing that into the empty temporary home keeps the real user's entry out of the result.
  env.Set("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());

  // No Documents folder: the home folder itself.
  EXPECT_EQ(TfPuzzleProbe::DocumentsDir(CreateWindow()), home.path());

  ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
  EXPECT_EQ(TfPuzzleProbe::DocumentsDir(CreateWindow()),
            home.path() + QStringLiteral("/Documents"));
}

TEST_F(MainWindowTest, TheRandomGeneratorIsSeededOnceFromTheTickCount) {
  // The number is larger than 32 bits can hold, so a seed narrowed on its way to the generator
  // would not compare equal.
  toolkit.tickCount = 987654321012ull;
  AddDefaultPuzzle(FixtureOptions{});
  TfPuzzle& w = CreateWindow();
  ASSERT_EQ(toolkit.seeds.size(), 1u);
  EXPECT_EQ(toolkit.seeds[0], 987654321012ull);
  PushAction();  // Start scrambles
  EXPECT_EQ(w.btAction->text(), "Show");
  // Recorded draws show that the scramble takes its random numbers from the toolkit, the same
  // place that received the seed.
  EXPECT_FALSE(toolkit.drawLimits.empty());
  PushAction();
  PushAction();
  toolkit.dialogAnswers = {WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas")};
  w.mPuzzleNew->trigger();
  PushAction();
  // Further pushes and a newly loaded puzzle have gone by, and the count is still 1: playing on
  // must not seed again.
  EXPECT_EQ(toolkit.seeds.size(), 1u);
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(MainWindowTest, AnErrorInAHandlerIsReportedAndTheWindowGoesOn) {
  TfPuzzle& w = CreateWindow();
  FixtureOptions broken;
  // Without piece files the load fails at the first piece, which is why the error must name
  // pic0101.png.
  broken.writePieces = false;
  const QString brokenFolder = AddPuzzle(QStringLiteral("P030 - Broken"), broken);
  const QString goodFolder = AddPuzzle(QStringLiteral("P031 - Good"), FixtureOptions{});
  // No default puzzle was added, so start-up has already put up its box. Clearing the records lets
  // the counts below start from zero.
  toolkit.ClearRecords();

  toolkit.dialogAnswers = {brokenFolder};
  w.mPuzzleNew->trigger();
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(QStringLiteral("pic0101.png")))
      << toolkit.errors[0].toStdString();
  EXPECT_TRUE(toolkit.boxes.empty());

  toolkit.dialogAnswers = {goodFolder};
  w.mPuzzleNew->trigger();
  // The one error is still that of the broken folder, so loading the good one has added none.
  EXPECT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(Shown(1, 1), "0101");
  PushAction();
  EXPECT_EQ(w.btAction->text(), "Show");
}

// An object whose event handling fails the way a handler's routine can.
class FailingObject : public QObject {
 public:
  // Throws one exception of the program's own type and one plain standard exception, so both ways
  // of reporting are exercised. Other events take the normal QObject path.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User)
      throw ConversionError(QStringLiteral("\"x\" is an invalid integer"));
    if (e->type() == QEvent::User + 1) throw std::runtime_error("plain failure");
    return QObject::event(e);
  }
};

TEST_F(MainWindowTest, TheApplicationCatchesWhatAHandlerLetsThrough) {
  AddDefaultPuzzle(FixtureOptions{});
  TfPuzzle& w = CreateWindow();
  FailingObject failing;
  QEvent sent(QEvent::User);
  // sendEvent delivers at once and leaves ownership with the caller, so the event can live on the
  // stack. It has to return normally although the handler throws, or the test would end here.
  QCoreApplication::sendEvent(&failing, &sent);
  // The event queue takes ownership of a posted event and deletes it, so this one must come from
  // new. It is delivered in processEvents, which makes its error the second in the list.
  QCoreApplication::postEvent(&failing, new QEvent(static_cast<QEvent::Type>(QEvent::User + 1)));
  QCoreApplication::processEvents();
  ASSERT_EQ(toolkit.errors.size(), 2u);
  EXPECT_EQ(toolkit.errors[0], "\"x\" is an invalid integer");
  EXPECT_EQ(toolkit.errors[1], "plain failure");

  PushAction();
  EXPECT_EQ(w.btAction->text(), "Show");
  ClickCell(1, 1);
  EXPECT_TRUE(w.shSelect->isVisible());
}

// A close event (what the close box sends) is accepted only when Exit's work
// goes through: a save that fails keeps the window, and nothing is written.
TEST_F(MainWindowTest, ACloseEventIsAcceptedOnlyWhenExitsWorkGoesThrough) {
  AddDefaultPuzzle(FixtureOptions{});
  TfPuzzle& w = CreateWindow();
  PushAction();
  ClickCell(1, 1);
  ClickCell(1, 2);
  // The start and the two clicks must have left an unsaved game, since the question about saving
  // is what both closes below are about.
  ASSERT_FALSE(TfPuzzleProbe::StateSaved(w));
  const QString conf = WorkDir() + QStringLiteral("/tessarino.conf");
  // The settings file exists after start-up. With it removed, its presence later tells whether a
  // close has written the settings.
  ASSERT_TRUE(QFile::remove(conf));
  toolkit.ClearRecords();

  // Yes, into a folder that does not exist: the save fails.
  toolkit.answers = {MsgAnswer::Yes};
  toolkit.dialogAnswers = {WorkDir() + QStringLiteral("/no such folder/game.tqs")};
  // A new QCloseEvent starts out accepted, so finding it not accepted proves that the window
  // refused it.
  QCloseEvent refused;
  QApplication::sendEvent(&w, &refused);
  EXPECT_FALSE(refused.isAccepted());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(toolkit.errors, std::vector<QString>{"Path not found"});
  // The settings are written after the save has gone through, so a failed save must leave no file
  // behind.
  EXPECT_FALSE(QFile::exists(conf));

  // No: the game is given up, the settings are written.
  toolkit.ClearRecords();
  toolkit.answers = {MsgAnswer::No};
  QCloseEvent accepted;
  QApplication::sendEvent(&w, &accepted);
  EXPECT_TRUE(accepted.isAccepted());
  EXPECT_EQ(toolkit.BoxTexts(),
            std::vector<QString>{"Puzzle state not saved. Do you want to save it before exiting?"});
  EXPECT_TRUE(toolkit.errors.empty());
  // Acceptance alone would prove little, as the event starts out accepted. The file, removed
  // earlier, is back with its full contents, which shows that the exit work was done.
  EXPECT_EQ(FileBytes(conf), "1000101\r\n");
}

}  // namespace
