// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <random>

#include "base/paths.h"
#include "files/piece_id.h"
#include "files/puzzle_state.h"
#include "game/game.h"
#include "game/texts.h"
#include "support/as_player.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

using Ids = std::vector<QString>;  // a board's ids, row after row

FixtureOptions Size(int rows, int cols) {
  FixtureOptions options;
  options.rows = rows;
  options.cols = cols;
  return options;
}

// The settings line of a group, e.g. "100" for the first item set.
void SetMarks(QAction* first, QAction* second, QAction* third, const char* marks) {
  // The marks go in with setChecked, which emits toggled but not triggered, so no menu click is
  // simulated. That lets the tables set combinations such as "000" or "111" as well as one mark at
  // a time. The text must hold at least three characters; anything but '1' clears the item.
  first->setChecked(marks[0] == '1');
  second->setChecked(marks[1] == '1');
  third->setChecked(marks[2] == '1');
}

void ExpectBox(const MessageBoxRequest& box, const QString& text, MsgKind kind, MsgButtons buttons,
               MsgAnswer defaultButton) {
  EXPECT_EQ(box.caption, "Tessarino");
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.kind, kind);
  EXPECT_EQ(box.buttons, buttons);
  EXPECT_EQ(box.defaultButton, defaultButton);
}

void ExpectDialog(const ScriptedToolkit::ShownDialog& dialog, ScriptedToolkit::DialogKind kind,
                  const QString& title, const QString& filter, const QString& defaultExt,
                  const QString& initialDir) {
  EXPECT_EQ(dialog.kind, kind);
  EXPECT_EQ(dialog.request.settings.title, title);
  EXPECT_EQ(dialog.request.settings.filter, filter);
  EXPECT_EQ(dialog.request.settings.defaultExt, defaultExt);
  EXPECT_EQ(dialog.request.initialDir, initialDir);
}

const QString kOverrideQuestion =
    QStringLiteral("File already exists. Do you want to override it?");
const QString kOverrideRefusal =
    QStringLiteral("File already exists. Please, choose another filename!");
const QString kDeleteQuestion =
    QStringLiteral("Puzzle state file no more needed. Do you want to delete it?");
const QString kExitQuestion =
    QStringLiteral("Puzzle state not saved. Do you want to save it before exiting?");

// Fixture for the menu tests. The accessors ask for the current window on each call rather than
// holding a pointer, so they still work after a test creates another window. They return
// references, so a test can also plant a value before acting and see whether the action changed
// it.
class PuzzleMenuTest : public WindowTest {
 protected:
  TfPuzzle& W() { return Window(); }
  bool& StateSaved() { return TfPuzzleProbe::StateSaved(W()); }
  bool& SaveNotRefused() { return TfPuzzleProbe::SaveNotRefused(W()); }
  QString& DocumentsDir() { return TfPuzzleProbe::DocumentsDir(W()); }
  QString& PuzzlesDir() { return TfPuzzleProbe::PuzzlesDir(W()); }

  QString ConfPath() const { return WorkDir() + QStringLiteral("/tessarino.conf"); }
  // A file in the folder where the player keeps saved games.
  QString Doc(const QString& name) const {
    // Creates the folder as a side effect, so a test can write to the returned path at once. With
    // an empty name the result is the folder itself with a trailing slash, which some tests use to
    // list or remove it; the next call then makes it again.
    QDir().mkpath(WorkDir() + QStringLiteral("/docs"));
    return WorkDir() + QStringLiteral("/docs/") + name;
  }

  // The window on the default puzzle with its pieces at home, in play: Start
  // with draws that exchange the first cell with itself only.
  TfPuzzle& PlayAtHome(const FixtureOptions& options = Size(3, 4)) {
    // The puzzle has to be on disk before the window is created, because StartAtHome reads the
    // piece counts of the loaded puzzle straight away. An ASSERT that fails in StartAtHome leaves
    // just that helper, and the test carries on with the returned window.
    AddDefaultPuzzle(options);
    CreateWindow();
    StartAtHome();
    return W();
  }
  void StartAtHome() {
    const TPuzzle& p = TfPuzzleProbe::Puzzle(W());
    // Queues 40 zeros for each piece, so a 3 x 4 puzzle gets 480. The number depends on the
    // window's current puzzle, which must therefore be loaded first; after Puzzle > New a test has
    // to call this again for the new size.
    for (int i = 0; i < p.piece_rows * p.piece_cols * 40; ++i) toolkit.draws.push_back(0);
    PushAction();
    ASSERT_EQ(W().btAction->text(), "Show");
  }
  // The arguments name cells, not pieces: whatever lies in the two cells changes places. Making
  // the same call twice therefore puts both pieces back, which the Exit test uses to complete a
  // puzzle.
  void Swap(int row1, int col1, int row2, int col2) {
    ClickCell(row1, col1);
    ClickCell(row2, col2);
  }

  // What the board shows and what PieceIds says, row after row.
  Ids ShownBoard() {
    // Reads the pictures on view, with "?" for a cell where none is recognised. This can differ
    // from BoardIds, for example while Show has the completed picture up, so tests compare both to
    // prove that the display and the stored ids agree.
    const TPuzzle& p = TfPuzzleProbe::Puzzle(W());
    Ids ids;
    for (int row = 1; row <= p.piece_rows; ++row) {
      for (int col = 1; col <= p.piece_cols; ++col)
        ids.push_back(Shown(row, col).value_or(QStringLiteral("?")));
    }
    return ids;
  }
  // Reads the ids the window keeps, within the size of the current puzzle. Cells beyond it may
  // still hold ids from a larger puzzle loaded earlier and are left out here. Rows and columns
  // count from 1.
  Ids BoardIds() {
    const TPuzzle& p = TfPuzzleProbe::Puzzle(W());
    Ids ids;
    for (int row = 1; row <= p.piece_rows; ++row) {
      for (int col = 1; col <= p.piece_cols; ++col)
        ids.push_back(TfPuzzleProbe::PieceIds(W())(row, col));
    }
    return ids;
  }

  // Puzzle > Exit, or the window's close box as the desktop delivers it: a
  // close request from the platform to the shown window.
  enum class Leave { Exit, CloseBox };
  static constexpr Leave kWaysOut[] = {Leave::Exit, Leave::CloseBox};
  static const char* NameOf(Leave way) { return way == Leave::Exit ? "Exit" : "close box"; }
  void LeaveBy(Leave way) {
    if (way == Leave::Exit) {
      W().mPuzzleExit->trigger();
    } else {
      // A widget has no window handle until its native window exists, so this needs a window that
      // has been shown. The ASSERT returns from this helper alone; the caller's own checks still
      // run after it.
      ASSERT_NE(W().windowHandle(), nullptr);
      W().windowHandle()->close();
    }
  }

  void SaveAs(const QString& path) {
    // The answer is queued before the trigger because the menu handler runs inside trigger() and
    // the scripted dialog takes its answer during that call.
    toolkit.dialogAnswers.push_back(path);
    W().mPuzzleSave->trigger();
  }
  void Open(const QString& path) {
    toolkit.dialogAnswers.push_back(path);
    W().mPuzzleOpen->trigger();
  }
};

// A state file for the folder, with the given ids in a rows x cols board and
// "0000" everywhere else.
QByteArray StateBytes(const QString& dir, int cols, const Ids& ids) {
  // The record is 856 bytes: one length byte, 255 bytes for the folder path, then 120 cells of 5
  // bytes each, 256 + 600. Unused path bytes stay zero. The path must be at most 255 bytes in
  // UTF-8, or its length would not fit the first byte and its text would run into the cells.
  QByteArray bytes(856, '\0');
  const QByteArray path = dir.toUtf8();
  bytes[0] = static_cast<char>(path.size());
  bytes.replace(1, path.size(), path);
  for (int cell = 0; cell < 120; ++cell) {
    const int row = cell / 15;
    const int col = cell % 15;
    QByteArray id = "0000";
    // The file has 15 cells to a row whatever the puzzle's width, while ids is packed to cols.
    // With cols = 3, cell 16 is row 1, column 1 counted from 0, so it takes ids[4] and lands at
    // byte 256 + 16 * 5 = 336. Cells to the right of the board or below it keep "0000".
    if (col < cols && row * cols + col < static_cast<int>(ids.size())) {
      id = ids[static_cast<std::size_t>(row * cols + col)].toUtf8();
    }
    bytes[256 + cell * 5] = static_cast<char>(id.size());
    // Replaces as many bytes as it inserts, so the total stays at 856 and the later cells do not
    // shift. An id shorter than four bytes leaves zeros behind it.
    bytes.replace(256 + cell * 5 + 1, id.size(), id);
  }
  return bytes;
}

// One cell of a state file: its length byte and its four text bytes.
QByteArray Cell(int length, const char* text) {
  // Copies four bytes whatever the length says, so a test can build a cell whose length and text
  // disagree. Text must supply at least four bytes.
  return QByteArray(1, static_cast<char>(length)) + QByteArray(text, 4);
}
QByteArray Cells(const std::vector<const char*>& ids) {
  QByteArray bytes;
  for (const char* id : ids) bytes += Cell(4, id);
  return bytes;
}

// base followed by folders of 'l's, making a path of exactly `length` bytes.
QString PathOfLength(const QString& base, int length) {
  QString path = base;
  // Each round adds a slash and up to 100 letters, which keeps the single folder names well under
  // common name limits while the whole path grows. From a base of 30 to a length of 255 the sizes
  // are 131, 232 and 255, the last round adding a slash and 22 letters. Sizes count characters, so
  // the tests check the UTF-8 length afterwards.
  while (path.size() < length) {
    if (!path.endsWith(u'/')) path += u'/';
    path += QString(std::min<qsizetype>(100, length - path.size()), u'l');
  }
  return path;
}

// The ids of a board with each piece in its own cell, row after row: for 2 x 2 that is 0101, 0102,
// 0201, 0202.
Ids HomeIds(int rows, int cols) {
  Ids ids;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) ids.push_back(PieceId(row, col));
  }
  return ids;
}

TEST(FolderOfTest, KeepsTheFolderOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
  };
  // The path is cut at the last slash, backslash or colon. A slash or backslash at the cut is
  // dropped, unless it is the root or follows another delimiter: "C:\a.tqs" keeps "C:\" and
  // "/x//z.tqs" keeps "/x//", while "/x/y/z.tqs" gives "/x/y". A colon stays, and a path with no
  // delimiter has no folder.
  const Case kCases[] = {{"C:\\a.tqs", "C:\\"},
                         {"/x/y/z.tqs", "/x/y"},
                         {"z.tqs", ""},
                         {"/z", "/"},
                         {"C:a.tqs", "C:"},
                         {"C:\\games\\a.tqs", "C:\\games"},
                         {"x\\y/z.tqs", "x\\y"},
                         {"/x//z.tqs", "/x//"},
                         {"/x/y/", "/x/y"},
                         {"\\\\server\\share\\a.tqs", "\\\\server\\share"},
                         {"", ""}};
  for (const Case& c : kCases) {
    EXPECT_EQ(FolderOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
  }
}

TEST_F(PuzzleMenuTest, SaveAsWritesTheWorkedExampleByteForByte) {
  CreateWindow();
  // A folder whose path is 40 bytes long.
  const QString base = WorkDir() + u'/';
  // Leaves room to pad the folder name with at least two letters. A longer temporary path would
  // make the padding count too small or negative, so the test stops here with a readable reason.
  ASSERT_LT(base.size(), 39) << "temporary folder path too long for this example";
  const QString folder = base + QString(40 - base.size(), u'p');
  ASSERT_EQ(folder.toUtf8().size(), 40);
  MakeFixturePuzzle(folder, Size(2, 3));
  toolkit.dialogAnswers.push_back(folder);
  W().mPuzzleNew->trigger();
  ASSERT_EQ(TfPuzzleProbe::Puzzle(W()).dir, folder);
  StartAtHome();

  // Cell (2, 3) serves as the spare place. Piece 0203 goes to (1, 1), then 0101 to (1, 2), 0102 to
  // (1, 3) and 0202 ends in (2, 3), with 0103 left in (2, 2). That gives the arrangement below.
  Swap(1, 1, 2, 3);
  Swap(2, 3, 1, 2);
  Swap(2, 3, 1, 3);
  Swap(2, 3, 2, 2);
  const Ids arrangement = {"0203", "0101", "0102", "0201", "0103", "0202"};
  ASSERT_EQ(ShownBoard(), arrangement);
  ASSERT_EQ(BoardIds(), arrangement);

  const QString file = Doc(QStringLiteral("example.tqs"));
  SaveAs(file);
  const QByteArray bytes = FileBytes(file).value();
  ASSERT_EQ(bytes.size(), 856);
  // StateBytes builds the whole expected record; the checks after it use plain offsets, so an
  // error in the helper's own arithmetic would show as well.
  EXPECT_EQ(bytes, StateBytes(folder, 3, arrangement));
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 40u);
  EXPECT_EQ(bytes.mid(1, 40), folder.toUtf8());
  // Three cells of the first board row fill bytes 256 to 270. The other 12 cells of that file row
  // take 60 bytes, up to 330, so the second board row starts at 331, which is 256 + 15 * 5.
  EXPECT_EQ(bytes.mid(256, 15), Cells({"0203", "0101", "0102"}));
  EXPECT_EQ(bytes.mid(271, 60), Cells(std::vector<const char*>(12, "0000")));
  EXPECT_EQ(bytes.mid(331, 15), Cells({"0201", "0103", "0202"}));
  EXPECT_TRUE(StateSaved());
}

struct SaveCase {
  const char* marks;  // override group: Ask, Replace, Never
  bool exists;
  std::optional<MsgAnswer> answer;  // to the override question, when it comes
  // Which message box the save is expected to raise. The enum is unscoped inside the struct, so
  // its values are written SaveCase::Question and so on.
  enum { None, Question, Refusal } box;
  bool written;
};

TEST_F(PuzzleMenuTest, SaveAsFollowsTheOverridePolicy) {
  // Ask wins over the other marks, then Never, and with neither set the file is replaced without a
  // question. So "101" and "111" ask, "011" refuses and "000" replaces. An answer other than Yes
  // counts as No. A file name that is still free raises no box under these marks.
  const SaveCase kCases[] = {
      {"100", true, MsgAnswer::Yes, SaveCase::Question, true},
      {"100", true, MsgAnswer::No, SaveCase::Question, false},
      {"100", true, MsgAnswer::Cancel, SaveCase::Question, false},
      {"100", false, std::nullopt, SaveCase::None, true},
      {"010", true, std::nullopt, SaveCase::None, true},
      {"010", false, std::nullopt, SaveCase::None, true},
      {"001", true, std::nullopt, SaveCase::Refusal, false},
      {"001", false, std::nullopt, SaveCase::None, true},
      {"000", true, std::nullopt, SaveCase::None, true},
      {"101", true, MsgAnswer::No, SaveCase::Question, false},
      {"101", true, MsgAnswer::Yes, SaveCase::Question, true},
      {"011", true, std::nullopt, SaveCase::Refusal, false},
      {"111", true, MsgAnswer::Yes, SaveCase::Question, true},
  };
  TfPuzzle& w = PlayAtHome();
  Swap(1, 1, 3, 4);
  const QByteArray board = StateBytes(TfPuzzleProbe::Puzzle(w).dir, 4,
                                      {"0304", "0102", "0103", "0104", "0201", "0202", "0203",
                                       "0204", "0301", "0302", "0303", "0101"});
  int round = 0;
  for (const SaveCase& c : kCases) {
    SCOPED_TRACE(std::string(c.marks) + (c.exists ? " existing" : " new") + " round " +
                 std::to_string(round));
    SetMarks(w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo, c.marks);
    // A new name in each round, so that "new" rows really meet no file left by an earlier round.
    const QString file = Doc(QStringLiteral("game%1.tqs").arg(round++));
    if (c.exists) WriteTextFile(file, "an older file");
    StateSaved() = false;
    SaveNotRefused() = !c.written;  // so that either outcome shows
    // Copied before the save, because choosing a file moves the documents folder. The dialog must
    // have opened in the old folder, and the new one is checked afterwards.
    const QString startDir = DocumentsDir();
    toolkit.ClearRecords();
    if (c.answer) toolkit.answers.push_back(*c.answer);

    SaveAs(file);

    ASSERT_EQ(toolkit.dialogs.size(), 1u);
    ExpectDialog(toolkit.dialogs[0], ScriptedToolkit::DialogKind::Save,
                 QStringLiteral("Save current puuzle state as"),
                 QStringLiteral("Tessarino state file (.tqs)|*.tqs"), QStringLiteral(".tqs"),
                 startDir);
    // The folder is remembered once a file name is chosen, even when the save is then declined or
    // refused. Cancelling the dialog leaves it alone, as the next test shows.
    EXPECT_EQ(DocumentsDir(), WorkDir() + QStringLiteral("/docs"));
    switch (c.box) {
      case SaveCase::None: EXPECT_TRUE(toolkit.boxes.empty()); break;
      case SaveCase::Question:
        ASSERT_EQ(toolkit.boxes.size(), 1u);
        ExpectBox(toolkit.boxes[0], kOverrideQuestion, MsgKind::Warning, MsgButtons::YesNo,
                  MsgAnswer::No);
        break;
      case SaveCase::Refusal:
        ASSERT_EQ(toolkit.boxes.size(), 1u);
        ExpectBox(toolkit.boxes[0], kOverrideRefusal, MsgKind::Error, MsgButtons::Ok,
                  MsgAnswer::Ok);
        break;
    }
    EXPECT_EQ(FileBytes(file),
              c.written ? std::optional(board) : std::optional<QByteArray>("an older file"));
    EXPECT_EQ(StateSaved(), c.written);
    EXPECT_EQ(SaveNotRefused(), c.written);
    // A leftover answer would mean that an expected question was not asked.
    EXPECT_TRUE(toolkit.answers.empty());
    EXPECT_TRUE(toolkit.errors.empty());
  }
}

TEST_F(PuzzleMenuTest, CancelledSaveAsChangesNothing) {
  TfPuzzle& w = PlayAtHome();
  Swap(1, 1, 1, 2);
  // Both starting values are tried, since a cancel that set the flag to a constant would pass with
  // one of them.
  for (const bool notRefused : {false, true}) {
    SaveNotRefused() = notRefused;
    const QString startDir = DocumentsDir();
    toolkit.dialogAnswers.push_back(std::nullopt);
    w.mPuzzleSave->trigger();
    EXPECT_EQ(SaveNotRefused(), notRefused);
    EXPECT_EQ(DocumentsDir(), startDir);
    EXPECT_FALSE(StateSaved());
  }
  EXPECT_TRUE(toolkit.boxes.empty());
  // The settings file is already there once the window exists, so a second name here would be a
  // stray save.
  EXPECT_EQ(QDir(WorkDir()).entryList(QDir::Files), QStringList({"tessarino.conf"}));
}

TEST_F(PuzzleMenuTest, SaveAsStoresTheIdsNotThePicturesOnView) {
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  const QString dir = TfPuzzleProbe::Puzzle(w).dir;
  Swap(1, 1, 2, 2);
  PushAction();  // Show: the completed picture is on view
  ASSERT_EQ(ShownBoard(), HomeIds(2, 2));
  SaveAs(Doc(QStringLiteral("viewing.tqs")));
  // After the exchange of (1, 1) and (2, 2) the ids are 0202, 0102, 0201, 0101. The file must hold
  // these although the board shows 0101 to 0202 in order; saving what is on view would store a
  // finished puzzle and lose the game.
  EXPECT_EQ(FileBytes(Doc(QStringLiteral("viewing.tqs"))),
            StateBytes(dir, 2, {"0202", "0102", "0201", "0101"}));
}

TEST_F(PuzzleMenuTest, CellsOutsideThePuzzleAreSavedAs0000) {
  AddDefaultPuzzle(Size(3, 4));
  const QString small = AddPuzzle(QStringLiteral("small"), Size(2, 2));
  TfPuzzle& w = CreateWindow();
  toolkit.dialogAnswers.push_back(small);
  w.mPuzzleNew->trigger();
  // Left behind by the larger puzzle, and planted in the last cell.
  ASSERT_EQ(TfPuzzleProbe::PieceIds(w)(3, 4), "0304");
  // Cell (8, 15) is number 119 counted from 0, so its record fills the last five bytes, 851 to
  // 855. Together with the leftover at (3, 4) it proves that both the near and the far unused
  // cells are written as "0000".
  TfPuzzleProbe::PieceIds(w)(8, 15) = QStringLiteral("0815");
  SaveAs(Doc(QStringLiteral("small.tqs")));
  EXPECT_EQ(FileBytes(Doc(QStringLiteral("small.tqs"))), StateBytes(small, 2, HomeIds(2, 2)));
}

TEST_F(PuzzleMenuTest, SaveAsRefusesAFolderPathLongerThan255Bytes) {
  CreateWindow();
  // The path length is stored in one byte, so 255 is the longest that fits. Cut to a byte, 256
  // would become 0 and 300 would become 44, and the file would point to a wrong folder; the save
  // has to be refused instead.
  for (const int length : {255, 256, 300}) {
    SCOPED_TRACE(length);
    const QString folder = PathOfLength(WorkDir() + QStringLiteral("/long%1").arg(length), length);
    ASSERT_EQ(folder.toUtf8().size(), length);
    MakeFixturePuzzle(folder, Size(2, 2));
    toolkit.dialogAnswers.push_back(folder);
    W().mPuzzleNew->trigger();
    ASSERT_EQ(TfPuzzleProbe::Puzzle(W()).dir, folder);
    StartAtHome();
    Swap(1, 1, 1, 2);
    toolkit.ClearRecords();

    const QString fresh = Doc(QStringLiteral("long%1.tqs").arg(length));
    const QString older = Doc(QStringLiteral("older%1.tqs").arg(length));
    WriteTextFile(older, "an older file");
    // With Replace marked, an existing file raises no question. The boxes counted below can then
    // come just from the path length.
    W().mOptionsOverrideAuto->trigger();
    SaveAs(fresh);
    SaveAs(older);
    if (length == 255) {
      EXPECT_TRUE(toolkit.boxes.empty());
      EXPECT_EQ(FileBytes(fresh), StateBytes(folder, 2, {"0102", "0101", "0201", "0202"}));
      EXPECT_EQ(FileBytes(older), FileBytes(fresh));
      EXPECT_TRUE(SaveNotRefused());
      EXPECT_TRUE(StateSaved());
      continue;
    }
    // One box for each of the two saves. The refusal comes before the disk is touched: the new
    // name is not created and the older file keeps its content.
    ASSERT_EQ(toolkit.boxes.size(), 2u);
    for (const MessageBoxRequest& box : toolkit.boxes) {
      EXPECT_EQ(box.caption, "Tessarino");
      EXPECT_EQ(box.kind, MsgKind::Error);
      EXPECT_EQ(box.buttons, MsgButtons::Ok);
      EXPECT_TRUE(box.text.contains(QStringLiteral("255"))) << box.text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(FileBytes(older), "an older file");
    EXPECT_FALSE(SaveNotRefused());
    EXPECT_FALSE(StateSaved());

    // So Exit, asked to save first, keeps the window open.
    toolkit.answers.push_back(MsgAnswer::Yes);
    toolkit.dialogAnswers.push_back(fresh);
    W().mPuzzleExit->trigger();
    EXPECT_TRUE(W().isVisible());
    EXPECT_FALSE(QFileInfo::exists(fresh));
  }
  EXPECT_TRUE(toolkit.errors.empty());
}

struct OpenCase {
  const char* marks;  // delete group: Ask, Delete, Keep
  std::optional<MsgAnswer> answer;
  bool asked;
  bool deleted;
};

TEST_F(PuzzleMenuTest, OpenBringsBackTheGameAndFollowsTheDeletePolicy) {
  // Keep wins over the other marks, then Ask, and with neither set the file is deleted. So "101"
  // and "111" keep the file silently, "110" asks, and "000" deletes. This differs from the
  // override group, where Ask comes first. Cancel counts as No.
  const OpenCase kCases[] = {
      {"001", std::nullopt, false, false}, {"100", MsgAnswer::Yes, true, true},
      {"100", MsgAnswer::No, true, false}, {"100", MsgAnswer::Cancel, true, false},
      {"010", std::nullopt, false, true},  {"000", std::nullopt, false, true},
      {"101", std::nullopt, false, false}, {"110", MsgAnswer::No, true, false},
      {"011", std::nullopt, false, false}, {"111", std::nullopt, false, false},
  };
  // The window starts on a 2 x 2 puzzle while the saved game belongs to a 2 x 3 one, so opening it
  // has to load the other puzzle as well as the ids.
  AddDefaultPuzzle(Size(2, 2));
  const QString other = AddPuzzle(QStringLiteral("other"), Size(2, 3));
  TfPuzzle& w = CreateWindow();
  const Ids saved = {"0202", "0103", "0101", "0201", "0102", "0203"};
  int round = 0;
  for (const OpenCase& c : kCases) {
    SCOPED_TRACE(std::string(c.marks) + " round " + std::to_string(round));
    SetMarks(w.mOptionsDeleteAsk, w.mOptionsDeleteAuto, w.mOptionsDeleteNo, c.marks);
    const QString file = Doc(QStringLiteral("open%1.tqs").arg(round++));
    WriteTextFile(file, StateBytes(other, 3, saved));
    StateSaved() = c.deleted;  // so that either outcome shows
    const QString startDir = DocumentsDir();
    toolkit.ClearRecords();
    if (c.answer) toolkit.answers.push_back(*c.answer);

    Open(file);

    ASSERT_EQ(toolkit.dialogs.size(), 1u);
    ExpectDialog(toolkit.dialogs[0], ScriptedToolkit::DialogKind::Open,
                 QStringLiteral("Load puzzle state from file"),
                 QStringLiteral("Tessarino state file|*.tqs|All files|*.*"), QString(), startDir);
    EXPECT_EQ(DocumentsDir(), WorkDir() + QStringLiteral("/docs"));
    if (c.asked) {
      ASSERT_EQ(toolkit.boxes.size(), 1u);
      ExpectBox(toolkit.boxes[0], kDeleteQuestion, MsgKind::Confirmation, MsgButtons::YesNo,
                MsgAnswer::Yes);
    } else {
      EXPECT_TRUE(toolkit.boxes.empty());
    }
    EXPECT_EQ(QFileInfo::exists(file), !c.deleted);
    // Deleting the file leaves the game without a copy on disk, so it counts as unsaved and Exit
    // will ask about it. If the file is kept, the game counts as saved.
    EXPECT_EQ(StateSaved(), !c.deleted);
    EXPECT_TRUE(toolkit.errors.empty());

    // The saved game is on the board, in play.
    EXPECT_EQ(TfPuzzleProbe::Puzzle(w).dir, other);
    EXPECT_EQ(BoardIds(), saved);
    EXPECT_EQ(ShownBoard(), saved);
    EXPECT_EQ(w.btAction->text(), "Show");
    EXPECT_TRUE(w.btAction->isEnabled());
    EXPECT_EQ(w.edHelp->toPlainText(), kPlayInstructions);
    EXPECT_TRUE(TfPuzzleProbe::NoPieceSelected(w));
    EXPECT_FALSE(w.shSelect->isVisible());
  }
}

TEST_F(PuzzleMenuTest, CancelledOpenChangesNothing) {
  TfPuzzle& w = PlayAtHome();
  Swap(1, 1, 1, 2);
  const Ids before = ShownBoard();
  const QString startDir = DocumentsDir();
  toolkit.dialogAnswers.push_back(std::nullopt);
  w.mPuzzleOpen->trigger();
  EXPECT_EQ(ShownBoard(), before);
  EXPECT_EQ(DocumentsDir(), startDir);
  EXPECT_FALSE(StateSaved());
  EXPECT_EQ(w.btAction->text(), "Show");
}

TEST_F(PuzzleMenuTest, SaveThenOpenBringsBackTheExactArrangement) {
  TfPuzzle& w = PlayAtHome(Size(3, 4));
  AddPuzzle(QStringLiteral("other"), Size(2, 2));
  Swap(1, 1, 3, 4);
  Swap(2, 2, 1, 3);
  Swap(3, 1, 2, 4);
  Swap(1, 2, 3, 3);
  const Ids played = ShownBoard();
  ASSERT_EQ(played, BoardIds());
  ASSERT_NE(played, HomeIds(3, 4));
  const QString file = Doc(QStringLiteral("round.tqs"));
  SaveAs(file);

  // Another puzzle in between, then back to the saved game.
  toolkit.dialogAnswers.push_back(WorkDir() + QStringLiteral("/puzzles/other"));
  w.mPuzzleNew->trigger();
  ASSERT_EQ(ShownBoard(), HomeIds(2, 2));
  // Bytes behind the record are never looked at.
  QByteArray bytes = FileBytes(file).value();
  // Ten megabytes of filler follow the 856 bytes that matter; the open must succeed as if they
  // were not there.
  WriteTextFile(file, bytes + QByteArray(10 * 1024 * 1024, '\x5a'));
  // Under this mark the file stays, which is why the game counts as saved at the end.
  w.mOptionsDeleteNo->trigger();
  Open(file);
  EXPECT_EQ(ShownBoard(), played);
  EXPECT_EQ(BoardIds(), played);
  EXPECT_TRUE(StateSaved());
  EXPECT_TRUE(toolkit.errors.empty());
}

TEST_F(PuzzleMenuTest, OpenOfAFileWhosePuzzleIsGoneChangesOnlyTheDocumentsFolder) {
  struct Case {
    QString dir;
    const char* report;
  };
  // The message depends on the last part of the stored path: the default puzzle's folder name gets
  // the "Default" wording even under a parent folder that does not exist.
  const Case kCases[] = {
      {QStringLiteral("/nowhere/P099 - Gone"), "Puzzle configuration file not found!"},
      {QStringLiteral("/nowhere/P016 - Merry Xmas"),
       "Default puzzle configuration file not found!"},
      {QString(), "Puzzle configuration file not found!"}};
  TfPuzzle& w = PlayAtHome();
  Swap(1, 1, 1, 2);
  const Ids before = ShownBoard();
  // A copy, not a reference, so that a change to the window's puzzle during the failed open would
  // show.
  const TPuzzle puzzle = TfPuzzleProbe::Puzzle(w);
  for (const Case& c : kCases) {
    const QString file = Doc(QStringLiteral("gone.tqs"));
    const QByteArray bytes = StateBytes(c.dir, 4, HomeIds(3, 4));
    WriteTextFile(file, bytes);
    toolkit.ClearRecords();
    DocumentsDir() = WorkDir();
    Open(file);
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].caption, "Program error");
    EXPECT_EQ(toolkit.boxes[0].text, c.report);
    EXPECT_EQ(FileBytes(file), bytes);
    EXPECT_EQ(DocumentsDir(), WorkDir() + QStringLiteral("/docs"));
    // The record in memory holds the file's bytes even though the puzzle could not be loaded. The
    // comparison relies on that record having exactly the file's layout of 856 bytes. The puzzle,
    // the board and its ids must not follow it.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&TfPuzzleProbe::PuzzleState(w)), 856),
              bytes);
    EXPECT_EQ(TfPuzzleProbe::Puzzle(w).dir, puzzle.dir);
    EXPECT_EQ(ShownBoard(), before);
    EXPECT_EQ(BoardIds(), before);
    EXPECT_FALSE(StateSaved());
    EXPECT_EQ(w.btAction->text(), "Show");
  }
}

TEST_F(PuzzleMenuTest, OpenOfAMissingOrShortFileIsReportedAndChangesNothingElse) {
  struct Case {
    QByteArray bytes;
    bool exists;
    const char* error;
  };
  TfPuzzle& w = PlayAtHome();
  Swap(1, 1, 1, 2);
  const Ids before = ShownBoard();
  const QByteArray good = StateBytes(TfPuzzleProbe::Puzzle(w).dir, 4, HomeIds(3, 4));
  // No file, an empty file, and a record that lacks just its last byte. A partly read record must
  // not be used, so 855 bytes fail in the same way as none.
  const Case kCases[] = {{{}, false, "File not found"},
                         {{}, true, "Read past end of file"},
                         {good.left(855), true, "Read past end of file"}};
  for (const Case& c : kCases) {
    const QString file = Doc(QStringLiteral("short.tqs"));
    // The rows share one file name, so the file of an earlier row has to go before the
    // missing-file check means anything.
    QFile::remove(file);
    if (c.exists) WriteTextFile(file, c.bytes);
    toolkit.ClearRecords();
    DocumentsDir() = WorkDir();
    Open(file);
    EXPECT_EQ(toolkit.errors, std::vector<QString>({c.error}));
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_EQ(DocumentsDir(), WorkDir() + QStringLiteral("/docs"));
    EXPECT_EQ(QFileInfo::exists(file), c.exists);
    EXPECT_EQ(ShownBoard(), before);
    EXPECT_FALSE(StateSaved());
  }
}

TEST_F(PuzzleMenuTest, OpenOfRandomBytesNeverHarmsTheGame) {
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  Swap(1, 1, 1, 2);
  const Ids before = ShownBoard();
  // The seed is constant and the standard defines this generator's output, so a failing round can
  // be repeated.
  std::mt19937 random(4242);
  for (int round = 0; round < 20; ++round) {
    // Sizes run from exactly 856 bytes in round 0 to 856 + 19 * 37 = 1559 in the last. None is too
    // short, so each file passes the length check and its contents get interpreted.
    QByteArray bytes(856 + round * 37, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    const QString file = Doc(QStringLiteral("random.tqs"));
    WriteTextFile(file, bytes);
    toolkit.ClearRecords();
    Open(file);
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].text, "Puzzle configuration file not found!");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(ShownBoard(), before);
  }
  EXPECT_EQ(w.btAction->text(), "Show");
}

TEST_F(PuzzleMenuTest, OpenCopiesOnlyTheCellsOfTheCurrentPuzzleSize) {
  // Saved when the puzzle had 3 x 4 pieces; now it has 2 x 3.
  const QString folder = AddDefaultPuzzle(Size(2, 3));
  TfPuzzle& w = CreateWindow();
  const Ids saved = {"0203", "0201", "0101", "0304", "0102", "0103",
                     "0202", "0301", "0302", "0303", "0104", "0204"};
  WriteTextFile(Doc(QStringLiteral("bigger.tqs")), StateBytes(folder, 4, saved));
  Open(Doc(QStringLiteral("bigger.tqs")));
  EXPECT_TRUE(toolkit.errors.empty());
  // The saved board is four wide, and the current puzzle takes the first three cells of its first
  // two rows: 0203, 0201, 0101 from the first and 0102, 0103, 0202 from the second. Reading the
  // ids as one run would wrongly put 0304 in cell (2, 1).
  const Ids inside = {"0203", "0201", "0101", "0102", "0103", "0202"};
  EXPECT_EQ(BoardIds(), inside);
  EXPECT_EQ(ShownBoard(), inside);
  EXPECT_EQ(w.btAction->text(), "Show");
}

TEST_F(PuzzleMenuTest, OpenOfASmallerSavedBoardFailsAtTheFirstCellOutsideIt) {
  // Saved when the puzzle had 2 x 3 pieces; now it has 3 x 4.
  const QString folder = AddDefaultPuzzle(Size(3, 4));
  TfPuzzle& w = CreateWindow();
  w.mOptionsDeleteAuto->trigger();
  const QString file = Doc(QStringLiteral("smaller.tqs"));
  WriteTextFile(file, StateBytes(folder, 3, {"0103", "0102", "0101", "0201", "0202", "0203"}));
  StateSaved() = true;
  Open(file);
  // The saved board is three wide, so cell (1, 4) holds the filler "0000", for which there is no
  // picture. Loading stops there with one error and does not go on to report the other filler
  // cells.
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(QStringLiteral("pic0000.png")))
      << toolkit.errors[0].toStdString();
  // The cells before the failing one show their saved pieces, the rest their own.
  EXPECT_EQ(ShownBoard(), Ids({"0103", "0102", "0101", "0104", "0201", "0202", "0203", "0204",
                               "0301", "0302", "0303", "0304"}));
  EXPECT_EQ(w.btAction->text(), "Restore");
  // Delete is marked, yet the file stays, because the open did not succeed. Deleting it here would
  // destroy the saved game.
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_TRUE(StateSaved());
}

TEST_F(PuzzleMenuTest, IdsThatAreNotFourDigitsNeverBecomeAFileName) {
  struct Case {
    QByteArray cell;  // length byte and text, as in the file
    const char* named;
  };
  // The length byte decides how much text counts: "01xx" with length 2 is the id "01", and length
  // 0 is an empty id. In the octal case \377 ends after three digits, so the cell is '0', the byte
  // 0xFF, '0' and '2', and the byte reads as U+FFFD. The Arabic-Indic digits fill four bytes but
  // are two characters, and they do not count as digits here.
  const Case kCases[] = {
      {Cell(4, "01/2"), "\"01/2\""},
      {Cell(4, "..\\a"), "\"..\\a\""},
      {Cell(4, "/etc"), "\"/etc\""},
      {Cell(2, "01xx"), "\"01\""},
      {Cell(0, "0102"), "\"\""},
      {Cell(4, "abcd"), "\"abcd\""},
      {Cell(4, " 102"), "\" 102\""},
      {Cell(4, "0\37702"), "\"0\uFFFD02\""},              // not UTF-8
      {Cell(4, "\xd9\xa0\xd9\xa1"), "\"\u0660\u0661\""},  // Arabic-Indic digits
  };
  const QString folder = AddDefaultPuzzle(Size(2, 2));
  TfPuzzle& w = CreateWindow();
  w.mOptionsDeleteAuto->trigger();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.named);
    QByteArray bytes = StateBytes(folder, 2, {"0202", "0101", "0102", "0201"});
    // Cell (1, 2) has index 1, so it starts at 256 + 5 = 261. Five bytes replace five and the
    // record keeps its size.
    bytes.replace(261, 5, c.cell);  // cell (1, 2)
    const QString file = Doc(QStringLiteral("bad.tqs"));
    WriteTextFile(file, bytes);
    toolkit.ClearRecords();
    StateSaved() = true;
    Open(file);
    ASSERT_EQ(toolkit.errors.size(), 1u);
    const QString error = toolkit.errors[0];
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << error.toStdString();
    // The error names the bad id but not the puzzle folder. A folder in the text would mean that
    // the id had been joined into a path before it was checked.
    EXPECT_FALSE(error.contains(folder)) << error.toStdString();
    // Cell (1, 1) was read before the bad one and shows its saved piece; cell (1, 2) still shows
    // the piece that belongs there.
    EXPECT_EQ(Shown(1, 1), "0202");
    EXPECT_EQ(Shown(1, 2), "0102");
    EXPECT_EQ(w.btAction->text(), "Restore");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(StateSaved());
  }
}

TEST_F(PuzzleMenuTest, FourDigitIdsWithoutAPictureFailAsAMissingPicture) {
  const QString folder = AddDefaultPuzzle(Size(2, 2));
  CreateWindow();
  // All three pass the four-digit check, so the failure comes later, when the picture is looked
  // for. "0103" would be an ordinary id in a wider puzzle, but a 2 x 2 one has no third column.
  for (const char* id : {"0000", "0909", "0103"}) {
    SCOPED_TRACE(id);
    QByteArray bytes = StateBytes(folder, 2, {"0202", id, "0102", "0201"});
    WriteTextFile(Doc(QStringLiteral("missing.tqs")), bytes);
    toolkit.ClearRecords();
    Open(Doc(QStringLiteral("missing.tqs")));
    ASSERT_EQ(toolkit.errors.size(), 1u);
    EXPECT_TRUE(toolkit.errors[0].contains(
        ToPlatformPath(folder + QStringLiteral("/pic") + id + QStringLiteral(".png"))))
        << toolkit.errors[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(Doc(QStringLiteral("missing.tqs"))));
  }
}

TEST_F(PuzzleMenuTest, NewLoadsTheChosenPuzzleAndStartsTheNextDialogBesideIt) {
  const QString shelf = WorkDir() + QStringLiteral("/shelf");
  MakeFixturePuzzle(shelf + QStringLiteral("/P100 - Boats"), Size(2, 3));
  TfPuzzle& w = PlayAtHome(Size(3, 4));
  Swap(1, 1, 1, 2);
  const QString startDir = PuzzlesDir();
  ASSERT_EQ(startDir, WorkDir() + QStringLiteral("/puzzles"));

  toolkit.ClearRecords();
  toolkit.dialogAnswers.push_back(shelf + QStringLiteral("/P100 - Boats"));
  w.mPuzzleNew->trigger();
  ASSERT_EQ(toolkit.dialogs.size(), 1u);
  ExpectDialog(toolkit.dialogs[0], ScriptedToolkit::DialogKind::Folder,
               QStringLiteral("Select puzzle directory"), QString(), QString(), startDir);
  EXPECT_TRUE(toolkit.boxes.empty());  // the game in play is replaced without a question
  // The parent of the chosen folder is remembered, not the folder itself, so the next dialog opens
  // among the neighbouring puzzles.
  EXPECT_EQ(PuzzlesDir(), shelf);
  EXPECT_TRUE(StateSaved());
  EXPECT_EQ(ShownBoard(), HomeIds(2, 3));
  EXPECT_EQ(w.btAction->text(), "Start");

  toolkit.dialogAnswers.push_back(std::nullopt);
  w.mPuzzleNew->trigger();
  EXPECT_EQ(toolkit.dialogs.back().request.initialDir, shelf);
  EXPECT_EQ(PuzzlesDir(), shelf);
  EXPECT_EQ(ShownBoard(), HomeIds(2, 3));
}

TEST_F(PuzzleMenuTest, AFailedNewKeepsEverything) {
  TfPuzzle& w = PlayAtHome(Size(3, 4));
  QDir().mkpath(WorkDir() + QStringLiteral("/empty"));
  Swap(1, 1, 1, 2);
  const Ids before = ShownBoard();
  const QString title = w.stPuzzle->text();
  toolkit.ClearRecords();
  toolkit.dialogAnswers.push_back(WorkDir() + QStringLiteral("/empty"));
  w.mPuzzleNew->trigger();
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes[0].caption, "Program error");
  EXPECT_EQ(toolkit.boxes[0].text, "Puzzle configuration file not found!");
  EXPECT_EQ(ShownBoard(), before);
  EXPECT_EQ(BoardIds(), before);
  EXPECT_EQ(w.stPuzzle->text(), title);
  // The puzzles folder moves just when the load succeeds. The documents folder behaves
  // differently: it follows the chosen file even if the open fails.
  EXPECT_EQ(PuzzlesDir(), WorkDir() + QStringLiteral("/puzzles"));
  EXPECT_FALSE(StateSaved());
  EXPECT_EQ(w.btAction->text(), "Show");
}

// Exit: whether it asks, and whether the window closes and the settings file is written.
struct ExitCase {
  const char* what;
  bool askOption;
  bool done;   // the puzzle is completed
  bool saved;  // StateSaved
  bool asked;
};

TEST_F(PuzzleMenuTest, ExitAsksOnlyForAnUnsavedUnfinishedGameWhenTheOptionIsOn) {
  // The question needs three things at once: the option is on, the puzzle is unfinished and the
  // game is unsaved. Rows that lack one of them must close without a box.
  const ExitCase kCases[] = {
      {"unsaved game", true, false, false, true},       {"option off", false, false, false, false},
      {"completed", true, true, false, false},          {"saved", true, false, true, false},
      {"completed and saved", true, true, true, false},
  };
  for (const Leave way : kWaysOut) {
    for (const ExitCase& c : kCases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(NameOf(way));
      QFile::remove(ConfPath());  // each case starts from the default marks
      TfPuzzle& w = PlayAtHome(Size(2, 2));
      if (!c.askOption) w.mOptionsAskForSave->trigger();
      Swap(1, 1, 1, 2);
      if (c.done) Swap(1, 1, 1, 2);  // back home: completed
      // Planted after the exchanges, because an exchange marks the game as unsaved and would
      // overwrite the value.
      StateSaved() = c.saved;
      toolkit.ClearRecords();
      if (c.asked) toolkit.answers.push_back(MsgAnswer::No);
      LeaveBy(way);
      if (c.asked) {
        ASSERT_EQ(toolkit.boxes.size(), 1u);
        ExpectBox(toolkit.boxes[0], kExitQuestion, MsgKind::Warning, MsgButtons::YesNo,
                  MsgAnswer::Yes);
      } else {
        EXPECT_TRUE(toolkit.boxes.empty());
      }
      EXPECT_TRUE(toolkit.dialogs.empty());
      EXPECT_FALSE(w.isVisible());
      EXPECT_TRUE(SaveNotRefused());
    }
  }
}

TEST_F(PuzzleMenuTest, ExitBeforeAnyExchangeDoesNotAsk) {
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  w.mPuzzleExit->trigger();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_FALSE(w.isVisible());
}

TEST_F(PuzzleMenuTest, ExitAfterOpenThatDeletedTheFileAsksToSave) {
  const QString folder = AddDefaultPuzzle(Size(2, 2));
  for (const Leave way : kWaysOut) {
    SCOPED_TRACE(NameOf(way));
    // The marks are left at their defaults, under which an opened file is deleted without a
    // question; no answer is queued for one.
    TfPuzzle& w = CreateWindow();
    WriteTextFile(Doc(QStringLiteral("once.tqs")),
                  StateBytes(folder, 2, {"0102", "0101", "0201", "0202"}));
    Open(Doc(QStringLiteral("once.tqs")));
    ASSERT_FALSE(QFileInfo::exists(Doc(QStringLiteral("once.tqs"))));
    // The game now lives only on the board: saying Yes keeps it.
    toolkit.ClearRecords();
    toolkit.answers.push_back(MsgAnswer::Yes);
    toolkit.dialogAnswers.push_back(Doc(QStringLiteral("kept.tqs")));
    LeaveBy(way);
    EXPECT_EQ(toolkit.BoxTexts(), std::vector<QString>({kExitQuestion}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(FileBytes(Doc(QStringLiteral("kept.tqs"))),
              StateBytes(folder, 2, {"0102", "0101", "0201", "0202"}));
    // Without this, the second way out would find the file already there and raise the override
    // question, for which no answer is queued.
    QFile::remove(Doc(QStringLiteral("kept.tqs")));
  }
}

// Exit with the save question answered: what the save does decides whether
// the program ends, and the settings file is written only when it does.
struct ExitSaveCase {
  const char* what;
  MsgAnswer answer;
  std::optional<QString> chosen;            // the save dialog's answer, a name in docs/
  const char* overrideMarks;                // override group: Ask, Replace, Never
  std::optional<MsgAnswer> overrideAnswer;  // to the override question
  bool closes;
  bool written;
  const char* error;
};

TEST_F(PuzzleMenuTest, ExitEndsTheProgramUnlessItsSaveWasRefusedOrFailed) {
  // Answering No or closing the box ends the program without saving. After Yes it ends just when
  // the file was really written: a cancelled dialog, a declined or forbidden replacement and a
  // failed write all keep the window open. The last row picks a name that is a folder, with
  // Replace marked, so the write itself fails.
  const ExitSaveCase kCases[] = {
      {"no", MsgAnswer::No, std::nullopt, "100", std::nullopt, true, false, ""},
      {"escape", MsgAnswer::Cancel, std::nullopt, "100", std::nullopt, true, false, ""},
      {"yes, dialog cancelled", MsgAnswer::Yes, std::nullopt, "100", std::nullopt, false, false,
       ""},
      {"yes, new file", MsgAnswer::Yes, QStringLiteral("new.tqs"), "100", std::nullopt, true, true,
       ""},
      {"yes, replace confirmed", MsgAnswer::Yes, QStringLiteral("old.tqs"), "100", MsgAnswer::Yes,
       true, true, ""},
      {"yes, replace declined", MsgAnswer::Yes, QStringLiteral("old.tqs"), "100", MsgAnswer::No,
       false, false, ""},
      {"yes, never replace", MsgAnswer::Yes, QStringLiteral("old.tqs"), "001", std::nullopt, false,
       false, ""},
      {"yes, write fails", MsgAnswer::Yes, QStringLiteral("folder.tqs"), "010", std::nullopt, false,
       false, "Access denied"},
  };
  for (const Leave way : kWaysOut) {
    for (const ExitSaveCase& c : kCases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(NameOf(way));
      QFile::remove(ConfPath());
      TfPuzzle& w = PlayAtHome(Size(2, 2));
      // Creating the window without a settings file writes one with the default marks. This known
      // content lets the check below tell whether leaving wrote the file again.
      ASSERT_EQ(FileBytes(ConfPath()), "1000101\r\n");
      SetMarks(w.mOptionsOverrideAsk, w.mOptionsOverrideAuto, w.mOptionsOverrideNo,
               c.overrideMarks);
      // The line holds three override marks, three delete marks and the ask-for-save mark. The
      // default "1000101" reads 100, 010, 1, so a case with "001" expects "0010101" followed by
      // the line end.
      const QByteArray marks = QByteArray(c.overrideMarks) + "0101\r\n";
      Swap(1, 1, 2, 2);
      // Clears files left by earlier cases; the next Doc call makes the folder again. Without it
      // "new.tqs" would exist from the second way out on, and its row would meet the override
      // question.
      QDir(Doc(QString())).removeRecursively();
      WriteTextFile(Doc(QStringLiteral("old.tqs")), "an older file");
      QDir().mkpath(Doc(QStringLiteral("folder.tqs")));
      toolkit.ClearRecords();
      toolkit.answers.push_back(c.answer);
      if (c.overrideAnswer) toolkit.answers.push_back(*c.overrideAnswer);
      // An empty optional stands for a cancelled dialog. The answer is queued just for Yes, since
      // the other answers open no dialog.
      if (c.answer == MsgAnswer::Yes)
        toolkit.dialogAnswers.push_back(c.chosen ? std::optional(Doc(*c.chosen)) : std::nullopt);

      LeaveBy(way);

      EXPECT_EQ(toolkit.boxes.front().text, kExitQuestion);
      const std::vector<QString> texts = toolkit.BoxTexts();
      // Closing may pass through more than one handler, and the player must not be asked again on
      // the way out.
      EXPECT_EQ(std::count(texts.begin(), texts.end(), kExitQuestion), 1) << "asked once";
      EXPECT_EQ(toolkit.dialogs.size(), c.answer == MsgAnswer::Yes ? 1u : 0u);
      EXPECT_TRUE(toolkit.answers.empty());
      EXPECT_EQ(w.isVisible(), !c.closes);
      // If the window stays open the settings file keeps its old line, although the marks in the
      // menu have already changed.
      EXPECT_EQ(FileBytes(ConfPath()), c.closes ? marks : QByteArray("1000101\r\n"));
      EXPECT_EQ(toolkit.errors,
                *c.error ? std::vector<QString>({c.error}) : std::vector<QString>());
      EXPECT_EQ(StateSaved(), c.written);
      if (c.written) {
        EXPECT_EQ(FileBytes(Doc(*c.chosen)).value().size(), 856);
      } else {
        EXPECT_EQ(FileBytes(Doc(QStringLiteral("old.tqs"))), "an older file");
        EXPECT_FALSE(QFileInfo::exists(Doc(QStringLiteral("new.tqs"))));
      }
    }
  }
}

TEST_F(PuzzleMenuTest, AFailedSaveAsKeepsThePreviousSaveAndCountsAsNotSaved) {
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  w.mOptionsOverrideAuto->trigger();
  const QString file = Doc(QStringLiteral("kept.tqs"));
  SaveAs(file);
  const QByteArray previous = FileBytes(file).value();
  Swap(1, 1, 2, 2);
  SaveNotRefused() = false;
  {
    // The limit is below the 856 bytes a save needs, so the write breaks off. The inner block ends
    // the limit's lifetime before the checks.
    const FileSizeLimit diskFull(100);
    SaveAs(file);
  }
  EXPECT_EQ(toolkit.errors.size(), 1u);
  EXPECT_EQ(FileBytes(file), previous);
  // Hidden files are listed too, so that a temporary file left by the failed write would show.
  EXPECT_EQ(QDir(Doc(QString())).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.tqs"}));
  EXPECT_FALSE(StateSaved());
  // The flag concerns refusals: the override policy let this save go ahead and the write then
  // failed. It does not mean that the game is on disk, so anyone who needs to know that must look
  // at StateSaved as well.
  EXPECT_TRUE(SaveNotRefused());
}

// A shared folder, a school machine: the player may write the settings file
// and a saved game, but not add files to their folders. Save As and Exit
// then write both files in place, keeping who owns them.
TEST_F(PuzzleMenuTest, SaveAsAndExitWriteInPlaceWhereThePlayerCannotAddFiles) {
  const std::optional<PlayerIds> player = Player();
  if (!player) GTEST_SKIP() << "no user without rights to run as";
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  Swap(1, 1, 2, 2);
  const QString saved = Doc(QStringLiteral("game.tqs"));
  WriteTextFile(saved, "an older save");
  // Changes the owner first and the mode second, since chown may clear mode bits. Giving a file to
  // another user needs root rights.
  const auto handOver = [&](const QString& path, mode_t mode) {
    return ::chown(QFile::encodeName(path).constData(), player->uid, player->gid) == 0 &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
  };
  ASSERT_TRUE(handOver(saved, 0640));
  ASSERT_TRUE(handOver(ConfPath(), 0600));
  // Folders the player may enter but not add to (root keeps owning them).
  for (const QString& folder : {WorkDir(), Doc(QString())}) {
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  }
  // The inode identifies the file itself. Writing in place keeps it, while a new file renamed over
  // the old one would have another number, and another owner too.
  const auto inode = [](const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
  };
  const ino_t savedInode = inode(saved);
  const ino_t confInode = inode(ConfPath());

  // Everything to be learned from the run comes back as text. The expected result is
  // "saved|closed"; errors would be appended after further bars and make the comparison fail with
  // their wording.
  const PlayerRun run = RunAsPlayer([&] {
    w.mOptionsOverrideAuto->trigger();
    SaveAs(saved);
    QStringList report = {StateSaved() ? QStringLiteral("saved") : QStringLiteral("not saved")};
    w.mPuzzleExit->trigger();
    report << (w.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
    for (const QString& error : toolkit.errors) report << error;
    return report.join(u'|');
  });
  // The rights are given back before the skip and the ASSERT below, which can leave the test
  // early. Otherwise the folders would stay closed to adding and removing files during clean-up.
  for (const QString& folder : {WorkDir(), Doc(QString())}) {
    ::chmod(QFile::encodeName(folder).constData(), 0700);
  }
  if (run.outcome == PlayerRun::Outcome::NoPlayer) GTEST_SKIP() << run.why.toStdString();
  ASSERT_EQ(run.outcome, PlayerRun::Outcome::Ran) << run.why.toStdString();

  EXPECT_EQ(run.text, "saved|closed");
  EXPECT_EQ(FileBytes(saved).value().size(), 856);
  // The override marks changed from 100 to 010 in the run, and the other four are the defaults,
  // which proves that Exit wrote the new marks.
  EXPECT_EQ(FileBytes(ConfPath()), "0100101\r\n");
  EXPECT_EQ(inode(saved), savedInode) << "written in place";
  EXPECT_EQ(inode(ConfPath()), confInode) << "written in place";
  const QFileInfo savedInfo(saved);
  EXPECT_EQ(savedInfo.ownerId(), player->uid);
  // Mode 0640 gives the owner read and write and the group read. The two User flags describe the
  // rights of the process that runs this check, not those of the owner, and the mask takes in the
  // bits of all four classes.
  EXPECT_EQ(savedInfo.permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                  QFileDevice::ReadGroup);
  EXPECT_EQ(QDir(Doc(QString())).entryList(QDir::Files | QDir::Hidden), QStringList({"game.tqs"}));
  EXPECT_EQ(QDir(WorkDir()).entryList(QDir::Files | QDir::Hidden), QStringList({"tessarino.conf"}));
}

// The puzzle maker's "Play it now" with this window open: an unsaved game is
// offered for saving first, as at Exit, and the answer decides.
TEST_F(PuzzleMenuTest, AHandedPuzzleOffersAnUnsavedGameForSavingFirst) {
  const QString question = QStringLiteral(
      "A new puzzle has come from the Puzzle Maker. This game is not saved. Do you want to save "
      "it first?");
  struct Case {
    const char* label;
    bool moved;      // a swap made since the last save
    bool askOption;  // Options > Ask for state saving on exit
    std::vector<MsgAnswer> answers;
    std::optional<QString> saveAs;  // the save dialog's answer, when it comes
    bool asked;
    bool handedShown;  // else the game stays
  };
  const QString file = QStringLiteral("handed.tqs");
  // Closing the box keeps the current game here, whereas at Exit it counts as No and the window
  // closes. After Yes the new puzzle appears just when the save went through. Without moves, or
  // with the option off, it appears at once.
  const Case cases[] = {
      {"no moves yet", false, true, {}, std::nullopt, false, true},
      {"moved, No", true, true, {MsgAnswer::No}, std::nullopt, true, true},
      {"moved, Yes and saved", true, true, {MsgAnswer::Yes}, file, true, true},
      {"moved, Yes but the dialog cancelled",
       true,
       true,
       {MsgAnswer::Yes},
       std::nullopt,
       true,
       false},
      {"moved, the box closed", true, true, {MsgAnswer::Cancel}, std::nullopt, true, false},
      {"moved, the option off", true, false, {}, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The fixture is taken down and set up by hand, so that each case starts with its own window
    // and settings instead of what the previous case left.
    TearDown();
    SetUp();
    QFile::remove(Doc(file));
    const QString handed = AddPuzzle(QStringLiteral("handed"), Size(2, 3));
    TfPuzzle& w = PlayAtHome(Size(2, 2));
    w.mOptionsAskForSave->setChecked(c.askOption);
    if (c.moved) Swap(1, 1, 2, 2);
    const Ids before = BoardIds();
    toolkit.ClearRecords();
    for (const MsgAnswer answer : c.answers) toolkit.answers.push_back(answer);
    // Just the rows answered Yes reach the save dialog, so just they need an answer for it; an
    // empty optional cancels it.
    if (c.answers == std::vector<MsgAnswer>{MsgAnswer::Yes}) {
      toolkit.dialogAnswers.push_back(c.saveAs ? std::optional(Doc(*c.saveAs)) : std::nullopt);
    }

    w.OpenHandedPuzzle(handed);

    EXPECT_EQ(toolkit.BoxTexts(),
              c.asked ? std::vector<QString>{question} : std::vector<QString>{});
    if (c.asked) {
      ExpectBox(toolkit.boxes.front(), question, MsgKind::Warning, MsgButtons::YesNo,
                MsgAnswer::Yes);
    }
    EXPECT_EQ(QFile::exists(Doc(file)), c.saveAs.has_value());
    if (c.handedShown) {
      EXPECT_EQ(w.ShownPuzzleFolder(), handed);
      EXPECT_EQ(w.btAction->text(), "Start");
      EXPECT_EQ(BoardIds(), HomeIds(2, 3));
      // A handed puzzle moves the start folder of the next Puzzle > New dialog to its parent, as a
      // puzzle chosen in that dialog does.
      EXPECT_EQ(PuzzlesDir(), FolderOf(handed));
    } else {
      EXPECT_EQ(w.ShownPuzzleFolder(), WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"));
      EXPECT_EQ(w.btAction->text(), "Show");
      // The ids were copied after the move, so this proves that the player's arrangement survived
      // and not merely the puzzle.
      EXPECT_EQ(BoardIds(), before);
    }
  }
}

// A folder that is no puzzle is judged as Puzzle > New judges it.
TEST_F(PuzzleMenuTest, AHandedFolderIsReadAsAnyPuzzleFolder) {
  TfPuzzle& w = PlayAtHome(Size(2, 2));
  const QString notAPuzzle = WorkDir() + QStringLiteral("/photos");
  QDir().mkpath(notAPuzzle);
  toolkit.ClearRecords();
  // No exchange has been made, so the save question does not come up and the single box below is
  // the error about the folder. The puzzle in play stays as it was.
  w.OpenHandedPuzzle(notAPuzzle);
  ASSERT_EQ(toolkit.boxes.size(), 1u);
  EXPECT_EQ(toolkit.boxes.front().caption, "Program error");
  EXPECT_EQ(toolkit.boxes.front().text, "Puzzle configuration file not found!");
  EXPECT_EQ(w.ShownPuzzleFolder(), WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"));
  EXPECT_EQ(w.btAction->text(), "Show");
}

}  // namespace
