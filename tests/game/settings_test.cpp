// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <array>

#include "files/puzzle_state.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"

namespace {

// Follows seven option marks between the Options menu and tessarino.conf: how the window takes
// them from the file's first line at start, how clicks change them, and how an exit that succeeds
// writes them back. Tests that need a file put it in place before they create the window, because
// the marks are read during creation. They then compare two strings of the same form, the bytes on
// disk and the checked states of the menu items. The parameterized tests go one step further and
// run Save As, Open and Exit, to show which mark decides when several are set.
class SettingsTest : public WindowTest {
 protected:
  QString ConfPath() const { return WorkDir() + QStringLiteral("/tessarino.conf"); }
  void WriteConf(const QByteArray& bytes) const { WriteTextFile(ConfPath(), bytes); }
  // The fallback text tells a missing file from an empty one, so a comparison with "" fails if no
  // file was written.
  QByteArray Conf() const { return FileBytes(ConfPath()).value_or("<no file>"); }

  // The order here is the order of the characters in the file: positions 0 to 2 are the override
  // group, 3 to 5 the deletion group and 6 the question at exit. Each expected string of marks in
  // these tests relies on it.
  static std::array<QAction*, 7> Items(TfPuzzle& w) {
    return {w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo,
            w.mOptionsDeleteAsk,   w.mOptionsDeleteAuto,   w.mOptionsDeleteNo,
            w.mOptionsAskForSave};
  }
  // The seven marks as the settings file would spell them.
  static QString Marks(TfPuzzle& w) {
    // With the override Ask, the deletion Auto and the exit question checked, the loop gives
    // 1000101. The line end is not part of the result, so file comparisons add it themselves.
    QString marks;
    for (const QAction* item : Items(w)) marks += item->isChecked() ? u'1' : u'0';
    return marks;
  }
};

TEST_F(SettingsTest, OptionsMenuHoldsTheSevenItemsInOrder) {
  TfPuzzle& w = CreateWindow();
  EXPECT_EQ(w.mOptions->title(), "Options");
  const QList<QAction*> top = w.mOptions->actions();
  // Sound, kept in a file of its own, comes after the seven.
  ASSERT_EQ(top.size(), 4);
  // A submenu appears among its parent's actions as an action that carries the menu, so the first
  // two entries are compared through menu() and the plain items directly.
  EXPECT_EQ(top[0]->menu(), w.mOptionsOverride);
  EXPECT_EQ(top[1]->menu(), w.mOptionsDelete);
  EXPECT_EQ(top[2], w.mOptionsAskForSave);
  EXPECT_EQ(top[3], w.mOptionsSound);
  EXPECT_EQ(w.mOptionsOverride->title(), "State files override");
  EXPECT_EQ(w.mOptionsDelete->title(), "State files deletion");
  EXPECT_EQ(w.mOptionsOverride->actions(),
            QList<QAction*>({w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo}));
  EXPECT_EQ(w.mOptionsDelete->actions(),
            QList<QAction*>({w.mOptionsDeleteAsk, w.mOptionsDeleteAuto, w.mOptionsDeleteNo}));
  const QStringList captions = {"Ask before overriding a file", "Override files without asking",
                                "Never override state files",   "Ask before deleting a file",
                                "Automatically delete files",   "Never delete state files",
                                "Ask for state saving on exit"};
  const auto items = Items(w);
  for (std::size_t p = 0; p < items.size(); ++p) {
    // Captions and items are matched by index, so the list above must keep the order of Items. Qt
    // indexes its lists with a signed type, hence the cast.
    EXPECT_EQ(items[p]->text(), captions[static_cast<qsizetype>(p)]);
    EXPECT_TRUE(items[p]->isCheckable());
    // An exclusive action group would allow only one checked item, and a file line such as 1111111
    // could not be shown as it stands. The items therefore stay ungrouped, and clearing the
    // neighbours is left to the click handling.
    EXPECT_EQ(items[p]->actionGroup(), nullptr);
  }
}

TEST_F(SettingsTest, FirstStartWritesTheDefaultMarksAndKeepsThem) {
  TfPuzzle& w = CreateWindow();
  // Nothing wrote the file before the window was created, so start-up itself made it. The line
  // means ask before overriding, delete automatically and ask for saving on exit.
  EXPECT_EQ(Conf(), "1000101\r\n");
  EXPECT_EQ(Marks(w), "1000101");
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(SettingsTest, ExitAfterChoosingNeverOverrideWritesItsMarks) {
  TfPuzzle& w = CreateWindow();
  // The click moves the override mark from position 0 to position 2, turning 1000101 into 0010101,
  // which the file shows only after Exit.
  w.mOptionsOverrideNo->trigger();
  EXPECT_EQ(Conf(), "1000101\r\n");  // the click itself writes nothing
  w.mPuzzleExit->trigger();
  EXPECT_EQ(Conf(), "0010101\r\n");
  EXPECT_FALSE(w.isVisible());
}

TEST_F(SettingsTest, FirstLineOfTheFileSetsTheMarks) {
  struct Case {
    QByteArray file;
    const char* marks;
  };
  const Case kCases[] = {
      {"0000000\r\n", "0000000"},
      {"1111111\r\n", "1111111"},
      {"0101010\r\n", "0101010"},
      {"2000202\r\n", "1000101"},
      {"a000Z0x\r\n", "1000101"},
      {"-000 0.\r\n", "1000101"},
      {"0110010", "0110010"},                    // no line end
      {"01100100\r\n", "0110010"},               // an eighth character
      {"0110010111\r\n0000000\r\n", "0110010"},  // and further lines
      {"0110010\n1111111\n", "0110010"},
      {"0110010\r1111111\r", "0110010"},
      // Short lines leave the positions they lack as they were.
      {"01\r\n1111111\r\n", "0100101"},
      {"0\n0000000", "0000101"},
      {"000000\r\n", "0000001"},
      {"\r\n0000000\r\n", "1000101"},
      {"", "1000101"},
  };
  for (const Case& c : kCases) {
    WriteConf(c.file);
    TfPuzzle& w = CreateWindow();
    EXPECT_EQ(Marks(w), c.marks) << c.file.toStdString();
    // Start-up writes defaults only where there is no file. Even an empty file counts as present
    // and stays empty.
    EXPECT_EQ(Conf(), c.file) << "reading never rewrites the file";
  }
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(SettingsTest, OptionClicksSetTheMarksAndWriteNothing) {
  struct Case {
    const char* start;
    // A pointer to member lets the table name an item before any window exists; it is applied to
    // the new window of each case.
    QAction* TfPuzzle::*item;
    const char* once;
    const char* twice;
  };
  const Case kCases[] = {
      {"1000101", &TfPuzzle::mOptionsAskForSave, "1000100", "1000101"},
      {"1000100", &TfPuzzle::mOptionsAskForSave, "1000101", "1000100"},
      // Clicking the item that is set leaves it set.
      {"1000101", &TfPuzzle::mOptionsOverrideAsk, "1000101", "1000101"},
      {"1000101", &TfPuzzle::mOptionsDeleteAuto, "1000101", "1000101"},
      // A group click sets its item and clears the other two of that group only.
      {"1000101", &TfPuzzle::mOptionsOverrideAuto, "0100101", "0100101"},
      {"1000101", &TfPuzzle::mOptionsOverrideNo, "0010101", "0010101"},
      {"1000101", &TfPuzzle::mOptionsDeleteAsk, "1001001", "1001001"},
      {"1000101", &TfPuzzle::mOptionsDeleteNo, "1000011", "1000011"},
      {"1111111", &TfPuzzle::mOptionsOverrideAsk, "1001111", "1001111"},
      {"1111111", &TfPuzzle::mOptionsOverrideAuto, "0101111", "0101111"},
      {"1111111", &TfPuzzle::mOptionsOverrideNo, "0011111", "0011111"},
      {"1111111", &TfPuzzle::mOptionsDeleteAsk, "1111001", "1111001"},
      {"1111111", &TfPuzzle::mOptionsDeleteAuto, "1110101", "1110101"},
      {"1111111", &TfPuzzle::mOptionsDeleteNo, "1110011", "1110011"},
      {"0000000", &TfPuzzle::mOptionsOverrideNo, "0010000", "0010000"},
      {"0000000", &TfPuzzle::mOptionsDeleteAsk, "0001000", "0001000"},
  };
  for (const Case& c : kCases) {
    const QByteArray file = QByteArray(c.start) + "\r\n";
    WriteConf(file);
    TfPuzzle& w = CreateWindow();
    QAction* item = w.*(c.item);
    // Qt flips a checkable item before it reports the click. A group item that was already set
    // thus arrives cleared, and it ends up set only because the click handling sets it again. The
    // exit question has no such rule and simply toggles.
    item->trigger();
    EXPECT_EQ(Marks(w), c.once) << c.start << " " << item->objectName().toStdString();
    // The second click separates the two kinds of item: the exit question returns to its starting
    // mark, while a group item stays set.
    item->trigger();
    EXPECT_EQ(Marks(w), c.twice) << c.start << " " << item->objectName().toStdString();
    EXPECT_EQ(Conf(), file);
  }
  // The only boxes were start-up's report that there is no puzzle.
  EXPECT_EQ(
      toolkit.BoxTexts(),
      std::vector<QString>(std::size(kCases), "Default puzzle configuration file not found!"));
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(SettingsTest, EveryExitThatClosesTheWindowWritesTheMarks) {
  WriteConf("0000000\r\nkept only until Exit\r\n");
  TfPuzzle& w = CreateWindow();
  w.mOptionsDeleteNo->trigger();
  w.mOptionsAskForSave->trigger();
  w.mPuzzleExit->trigger();
  EXPECT_FALSE(w.isVisible());
  // Exit replaces the whole file, so the second line written above is gone. The two clicks set
  // positions 5 and 6 of 0000000.
  EXPECT_EQ(Conf(), "0000011\r\n");
}

// The close box takes Exit's path: the question, then the marks are kept.
TEST_F(SettingsTest, ClosingTheWindowByItsCloseBoxAsksAndWritesTheMarks) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  w.mOptionsOverrideNo->trigger();
  w.mOptionsDeleteNo->trigger();
  PushAction();
  ClickCell(1, 1);
  ClickCell(1, 2);  // a game in progress, not saved
  ASSERT_FALSE(TfPuzzleProbe::StateSaved(w));
  // Dropping what was recorded so far leaves only the closing question for the box check below.
  toolkit.ClearRecords();
  // The answer No closes the window without saving the game, which is why no file dialog may
  // appear. The marks are written all the same.
  toolkit.answers = {MsgAnswer::No};
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(toolkit.BoxTexts(),
            std::vector<QString>{"Puzzle state not saved. Do you want to save it before exiting?"});
  EXPECT_TRUE(toolkit.dialogs.empty());
  EXPECT_EQ(Conf(), "0010011\r\n");
}

TEST_F(SettingsTest, OddSettingsFilesAreReadQuicklyAndWithoutHarm) {
  const char firstBytes[] = {'\x00', '\xff', '0', '\x80', '0', '\x01', '0', '\x7f'};
  // The array holds a zero byte first and has no terminator, so its length must be passed; read as
  // a C string it would be empty. Bytes 00, ff, 80 and 01 are not the character '0' and set
  // positions 0, 1, 3 and 5, giving 1101010. The eighth byte is past the marks.
  const QByteArray binary = QByteArray(firstBytes, sizeof firstBytes) + QByteArray(1000, '\x9c');
  QByteArray huge(40 * 1024 * 1024, '0');
  // Without a line end the 40 MB form a single line, of which only the first seven characters
  // matter. The one at index 3 gives 0001000.
  huge[3] = '1';
  struct Case {
    const char* what;
    QByteArray file;
    const char* marks;
  };
  const Case kCases[] = {{"empty", QByteArray(), "1000101"},
                         {"binary", binary, "1101010"},
                         {"one line of 40 MB", huge, "0001000"}};
  for (const Case& c : kCases) {
    WriteConf(c.file);
    QElapsedTimer clock;
    // The clock starts after the file is written, so the limit of one second covers the creation
    // of the window with its reading of the settings, not the test's own writing.
    clock.start();
    TfPuzzle& w = CreateWindow();
    EXPECT_LT(clock.elapsed(), 1000) << c.what;
    EXPECT_EQ(Marks(w), c.marks) << c.what;
    EXPECT_TRUE(Conf() == c.file) << c.what;
  }
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(SettingsTest, AFolderNamedLikeTheSettingsFileIsReportedAtStartAndAtExit) {
  AddDefaultPuzzle({});
  // A folder of that name can be neither read nor written as a file, so the same obstacle serves
  // for both start and exit.
  ASSERT_TRUE(QDir().mkpath(ConfPath()));
  TfPuzzle& w = CreateWindow();
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(QStringLiteral("tessarino.conf")))
      << toolkit.errors[0].toStdString();
  // Start-up ended there: no puzzle was read.
  EXPECT_TRUE(toolkit.boxes.empty());
  // The default puzzle added above has another name, so this is the caption the window had before
  // any puzzle was read.
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
  EXPECT_FALSE(TfPuzzleProbe::StateSaved(w));
  EXPECT_TRUE(TfPuzzleProbe::PuzzlesDir(w).isEmpty());
  EXPECT_EQ(Marks(w), "1000101");

  w.mPuzzleExit->trigger();
  ASSERT_EQ(toolkit.errors.size(), 2u);
  EXPECT_TRUE(toolkit.errors[1].contains(QStringLiteral("tessarino.conf")));
  // When the marks cannot be written the window stays open, so the player sees the error and does
  // not lose the choice unnoticed.
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(QFileInfo(ConfPath()).isDir());
}

TEST_F(SettingsTest, AFailedWriteAtExitKeepsTheOldFileAndTheWindow) {
  const QByteArray old = "0101010\r\nsecond line\r\n";
  WriteConf(old);
  TfPuzzle& w = CreateWindow();
  w.mOptionsAskForSave->trigger();  // Exit asks nothing: no puzzle is on the board
  {
    // The new line takes nine bytes with its line end, more than the limit of four allows. The
    // block ends the limit before the checks that follow.
    const FileSizeLimit diskFull(4);
    w.mPuzzleExit->trigger();
  }
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(QStringLiteral("tessarino.conf")));
  EXPECT_TRUE(w.isVisible());
  // The old content must survive down to its second line, so a failed write may not have cut the
  // file short first.
  EXPECT_EQ(Conf(), old);
  // Hidden files are listed too, so a temporary file left behind by the failed write would show up
  // here.
  EXPECT_EQ(QDir(WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList({"tessarino.conf"}));
  EXPECT_EQ(Marks(w), "0101011");
}

// What the marks decide, in the order the commands test them.
enum class SaveAs { Asks, Refuses, Replaces };
// The Never mark at position 5 comes first, then Ask at position 3. With neither set the file is
// deleted, even when the Auto mark is clear, as 0000000 shows.
enum class Open { Keeps, Asks, Deletes };
enum class Exit { Asks, DoesNotAsk };

struct PolicyCase {
  const char* line;
  SaveAs saveAs;
  Open open;
  Exit exit;
};

// googletest finds this by argument lookup when it describes a parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class PolicyTest : public SettingsTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTest, MarksFromTheFileDecideWhatTheCommandsDo) {
  const PolicyCase& c = GetParam();
  WriteConf(QByteArray(c.line) + "\r\n");
  FixtureOptions small;
  small.rows = 2;
  small.cols = 2;
  const QString folder = AddDefaultPuzzle(small);
  TfPuzzle& w = CreateWindow();
  toolkit.ClearRecords();

  // Save As onto an existing file.
  const QString taken = WorkDir() + QStringLiteral("/taken.tqs");
  WriteTextFile(taken, "an older file");
  toolkit.dialogAnswers.push_back(taken);
  // An answer is queued only where a question is expected. No must leave the existing file alone.
  if (c.saveAs == SaveAs::Asks) toolkit.answers.push_back(MsgAnswer::No);
  w.mPuzzleSave->trigger();
  switch (c.saveAs) {
    case SaveAs::Asks:
      EXPECT_EQ(toolkit.BoxTexts(),
                std::vector<QString>({"File already exists. Do you want to override it?"}));
      EXPECT_EQ(FileBytes(taken), "an older file");
      break;
    case SaveAs::Refuses:
      EXPECT_EQ(toolkit.BoxTexts(),
                std::vector<QString>({"File already exists. Please, choose another filename!"}));
      EXPECT_EQ(FileBytes(taken), "an older file");
      break;
    case SaveAs::Replaces:
      EXPECT_TRUE(toolkit.boxes.empty());
      // The replacement is recognised by its length, since the older text has only 13 bytes.
      EXPECT_EQ(FileBytes(taken).value().size(), 856);
      break;
  }
  toolkit.ClearRecords();

  // Open of a state file of the default puzzle with every piece at home.
  const QString saved = WorkDir() + QStringLiteral("/saved.tqs");
  TPuzzleState state{};
  state.SetDir(folder);
  // The whole grid of 8 by 15 cells is filled although the puzzle has only four pieces. Each cell
  // gets its own row and column as two digits each, so row 3, column 12 holds 0312.
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col)
      state.SetCell(
          row, col,
          QStringLiteral("%1%2").arg(row, 2, 10, QChar(u'0')).arg(col, 2, 10, QChar(u'0')));
  }
  WriteState(saved, state);
  toolkit.dialogAnswers.push_back(saved);
  if (c.open == Open::Asks) toolkit.answers.push_back(MsgAnswer::No);
  w.mPuzzleOpen->trigger();
  ASSERT_TRUE(toolkit.errors.empty());
  if (c.open == Open::Asks) {
    EXPECT_EQ(
        toolkit.BoxTexts(),
        std::vector<QString>({"Puzzle state file no more needed. Do you want to delete it?"}));
  } else {
    EXPECT_TRUE(toolkit.boxes.empty());
  }
  // Asks leaves the file in place as well, because the question was answered with No.
  EXPECT_EQ(QFileInfo::exists(saved), c.open != Open::Deletes);
  toolkit.ClearRecords();

  // An unsaved, unfinished game at Exit.
  ClickCell(1, 1);
  ClickCell(1, 2);
  // The opened board had its pieces at home, so exchanging two of them makes a game that is both
  // unfinished and unsaved.
  ASSERT_FALSE(TfPuzzleProbe::StateSaved(w));
  if (c.exit == Exit::Asks) toolkit.answers.push_back(MsgAnswer::No);
  w.mPuzzleExit->trigger();
  if (c.exit == Exit::Asks) {
    EXPECT_EQ(
        toolkit.BoxTexts(),
        std::vector<QString>({"Puzzle state not saved. Do you want to save it before exiting?"}));
  } else {
    EXPECT_TRUE(toolkit.boxes.empty());
  }
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(toolkit.errors.empty());
}

// Lines with several marks set show the precedence. For Save As, 1010000 asks although Never is
// set too, and 0110100 refuses although Auto is set. For Open, 0111100 asks despite Auto, and
// 0001011 keeps the file despite Ask.
INSTANTIATE_TEST_SUITE_P(
    Settings, PolicyTest,
    ::testing::Values(PolicyCase{"0000000", SaveAs::Replaces, Open::Deletes, Exit::DoesNotAsk},
                      PolicyCase{"1111111", SaveAs::Asks, Open::Keeps, Exit::Asks},
                      PolicyCase{"1000101", SaveAs::Asks, Open::Deletes, Exit::Asks},
                      PolicyCase{"0100101", SaveAs::Replaces, Open::Deletes, Exit::Asks},
                      PolicyCase{"0010010", SaveAs::Refuses, Open::Keeps, Exit::DoesNotAsk},
                      PolicyCase{"1010000", SaveAs::Asks, Open::Deletes, Exit::DoesNotAsk},
                      PolicyCase{"0110100", SaveAs::Refuses, Open::Deletes, Exit::DoesNotAsk},
                      PolicyCase{"0111100", SaveAs::Refuses, Open::Asks, Exit::DoesNotAsk},
                      PolicyCase{"0001000", SaveAs::Replaces, Open::Asks, Exit::DoesNotAsk},
                      PolicyCase{"0001011", SaveAs::Replaces, Open::Keeps, Exit::Asks},
                      PolicyCase{"0000011", SaveAs::Replaces, Open::Keeps, Exit::Asks},
                      PolicyCase{"2000202", SaveAs::Asks, Open::Deletes, Exit::Asks},
                      PolicyCase{"x00y0z0", SaveAs::Asks, Open::Keeps, Exit::DoesNotAsk}),
    [](const ::testing::TestParamInfo<PolicyCase>& info) {
      // The line becomes part of the test name, so lines must differ from each other and hold only
      // letters, digits and underscores.
      return std::string("line_") + info.param.line;
    });

}  // namespace
