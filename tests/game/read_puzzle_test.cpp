// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/read_puzzle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "base/errors.h"
#include "support/fixture_puzzle.h"
#include "support/qstring_print.h"
#include "support/scripted_toolkit.h"

namespace {

// The description every case starts from; a case names only what it changes.
const char* const kBaseIni[] = {
    "version=4.0",
    "update=2026-12-20",
    "dir=P020 - Sea Shells",
    "file_base=shells",
    "file_ext=png",
    "name=Sea Shells",
    "picture_display_width=240",
    "picture_display_height=160",
    "piece_rows=3",
    "piece_cols=4",
    "piece_width=150",
    "piece_height=100",
    "selcolor=$0000FF",
};

// "key=value" replaces the key's line (or adds one), "-key" drops it.
QByteArray PuzzleIni(const QStringList& edits) {
  // Edits are applied in order to a fresh copy of the base lines, so an edit sees the result of
  // those before it and no call affects the next one.
  QStringList lines;
  for (const char* line : kBaseIni) lines << QString::fromLatin1(line);
  for (const QString& edit : edits) {
    // The minus sign means "drop" only at the very start of an edit. In "piece_rows=-1" it belongs
    // to the value, and the line is replaced as usual.
    const bool drop = edit.startsWith(u'-');
    // The key ends at the first "=". An edit such as "version=" therefore leaves the key present
    // with an empty value, which the cases keep apart from "-version", where the line is gone.
    const QString key = drop ? edit.mid(1) : edit.left(edit.indexOf(u'='));
    // The "=" is part of the comparison, so a key has to match in full from the start of the line
    // and cannot hit a longer key that begins the same way.
    const auto same = [&key](const QString& line) { return line.startsWith(key + u'='); };
    const auto at = std::find_if(lines.begin(), lines.end(), same);
    if (drop) {
      // Dropping a key that is not there changes nothing; erasing at end() would be undefined
      // behaviour.
      if (at != lines.end()) lines.erase(at);
    } else if (at != lines.end()) {
      *at = edit;
    } else {
      lines << edit;
    }
  }
  // The text ends with a line break of its own, so a test can append a further "key=value"
  // directly and have it read as a new line of the same section.
  return ("[Puzzle]\r\n" + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Expected values of a successful read, limited to what the case table varies. The folder and the
// update date are compared separately, while file_base and the preview size are left to
// FillsEveryFieldOfTheRecord.
struct Fields {
  const char* name;
  const char* fileExt;
  const char* version;
  std::int32_t rows;
  std::int32_t cols;
  std::int32_t pieceWidth;
  std::int32_t pieceHeight;
  std::int32_t selcolor;
};

// These are the values kBaseIni should produce, with $0000FF read as hexadecimal 255. The two have
// to change together, or the unedited puzzle and the cases derived from it fail.
constexpr Fields kBaseFields{"Sea Shells", "png", "4.0", 3, 4, 150, 100, 255};

// One row of the rule table, with three possible outcomes. A non-null conversion expects an
// exception, otherwise a non-empty error expects a refusal with a message box, and otherwise the
// record is compared with fields.
struct Case {
  const char* label;
  const char* folderName;               // made below the test's temporary folder
  // An empty list is not the same as nullopt: it writes the base description unchanged.
  std::optional<QStringList> iniEdits;  // nullopt: the folder has no puzzle.ini
  // A name with a trailing "/" becomes a folder, which is how a case offers something of the right
  // name that is not a file.
  QStringList pictures;                 // files made in the folder
  const char* error;                    // expected error text; "" on success or a conversion error
  const char* conversion;               // expected ConversionError message, or nullptr
  Fields fields;                        // checked on success
};

// Equal to the "dir" value in kBaseIni, so a folder of this name passes the folder rule without
// any edit.
const QString kSea = QStringLiteral("P020 - Sea Shells");
const QStringList kShellsPng{QStringLiteral("shells.png")};

// Works on a copy taken by value, so the caller's record stays as it was and a row can state just
// the fields in which it differs.
Fields With(Fields f, auto change) {
  change(f);
  return f;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Where a row derives the name from "dir", the expected text is what follows the
// first seven characters: "P020 - Sea Shells" gives "Sea Shells", and "ea Shells" gives "ls".
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = [] {
    // Rows store these pointers without copying the text. That is sound because string literals
    // outlive the lambda that builds the table. The accepted row counts run from 0 to 8, and rows
    // are judged before columns, so 9 rows with 16 columns yields this message.
    const char* const rowsMsg = "Invalid configuration file: Invalid number of puzzle piece rows";
    // Columns are accepted from 0 to 15. A count error also ends the reading of numbers: with 9
    // rows, a piece_width of "wide" raises no conversion error.
    const char* const colsMsg =
        "Invalid configuration file: Invalid number of puzzle piece columns";
    // The rule looks at rows times piece height, which must lie between 0 and 600: 6 x 100 passes,
    // 6 x 101 = 606 does not. The product needs more than 32 bits, since 8 x $20000000 is 2^32,
    // which would wrap to 0 and be accepted.
    const char* const heightMsg = "Invalid configuration file: Invalid puzzle height";
    // Columns times piece width must lie between 0 and 1200, and is judged after the height.
    // Because the product counts rather than the width itself, a width of -5 passes with 0
    // columns.
    const char* const widthMsg = "Invalid configuration file: Invalid puzzle width";
    // Decided by the integer before the first dot, accepted from 0 to 4. Without a dot that text
    // is empty, hence the conversion error for "4". A refusal here does not stop the later count
    // and size rules, whose message then replaces this one.
    const char* const versionMsg = "Puzzle incompatible with actual application version";
    // The key is compared with the end of the path, case included, so an empty or missing key fits
    // any folder. When the version is refused as well, the version message is the one that stays.
    const char* const dirMsg = "Invalid puzzle directory";
    const char* const filesMsg = "Puzzle files not found";
    // Used when there is no description file and the folder path does not end in the default
    // puzzle's exact name.
    const char* const notFound = "Puzzle configuration file not found!";
    // The ending decides, not the whole folder name: "XP016 - Merry Xmas" still counts as the
    // default, while "016 - Merry Xmas" is too short to match.
    const char* const defaultNotFound = "Default puzzle configuration file not found!";
    // The message quotes the text that failed to convert, here nothing between the quotes. For
    // piece_rows this needs a key that is present but empty, since a missing one reads as 0; a
    // missing version does end in this error.
    const char* const emptyInt = "\"\" is an invalid integer";
    // Starts from the base values on each call, so changes made for one row do not reach another.
    const auto fields = [](auto change) { return With(kBaseFields, change); };
    const Fields base = kBaseFields;
    // For rows that end in an error or an exception. Its text pointers are null, which does no
    // harm because those rows leave the loop before fields is looked at.
    const Fields none{};
    // One case a line reads best as a table.
    // clang-format off
    return std::vector<Case>{
        // Which description file: only its absence is judged by the folder's name.
        {"no ini", "P020 - Sea Shells", std::nullopt, kShellsPng, notFound, nullptr, none},
        {"no ini, default folder", "P016 - Merry Xmas", std::nullopt, {}, defaultNotFound, nullptr, none},
        {"no ini, default name as the last 17 chars", "XP016 - Merry Xmas", std::nullopt, {}, defaultNotFound, nullptr, none},
        {"no ini, default name in other case", "P016 - merry Xmas", std::nullopt, {}, notFound, nullptr, none},
        {"no ini, default name not at the end", "P016 - Merry Xmas 2", std::nullopt, {}, notFound, nullptr, none},
        {"no ini, a shorter tail", "016 - Merry Xmas", std::nullopt, {}, notFound, nullptr, none},

        {"the base puzzle", "P020 - Sea Shells", QStringList{}, kShellsPng, "", nullptr, base},

        // Version: only the number before the first "." counts.
        {"version 4.7", "P020 - Sea Shells", QStringList{"version=4.7"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.version = "4.7"; })},
        {"version 04.1", "P020 - Sea Shells", QStringList{"version=04.1"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.version = "04.1"; })},
        {"version $4.0", "P020 - Sea Shells", QStringList{"version=$4.0"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.version = "$4.0"; })},
        {"version 0.1", "P020 - Sea Shells", QStringList{"version=0.1"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.version = "0.1"; })},
        {"version 4.9.3", "P020 - Sea Shells", QStringList{"version=4.9.3"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.version = "4.9.3"; })},
        {"version with blanks around", "P020 - Sea Shells", QStringList{"version=\"  4.0 \""}, kShellsPng, "", nullptr, base},
        {"version 5.0", "P020 - Sea Shells", QStringList{"version=5.0"}, kShellsPng, versionMsg, nullptr, none},
        {"version -1.0", "P020 - Sea Shells", QStringList{"version=-1.0"}, kShellsPng, versionMsg, nullptr, none},
        {"version 4 without a dot", "P020 - Sea Shells", QStringList{"version=4"}, kShellsPng, "", emptyInt, none},
        {"version empty", "P020 - Sea Shells", QStringList{"version="}, kShellsPng, "", emptyInt, none},
        {"version missing", "P020 - Sea Shells", QStringList{"-version"}, kShellsPng, "", emptyInt, none},
        {"version a word", "P020 - Sea Shells", QStringList{"version=four.0"}, kShellsPng, "",
         "\"four\" is an invalid integer", none},

        // Folder: the key must be the exact end of the path.
        {"dir empty", "P020 - Sea Shells", QStringList{"dir="}, kShellsPng, "", nullptr, base},
        {"dir missing", "Anything", QStringList{"-dir"}, kShellsPng, "", nullptr, base},
        {"dir the end of the name", "P020 - Sea Shells", QStringList{"dir=Sea Shells"}, kShellsPng, "", nullptr, base},
        {"dir other case", "P020 - Sea Shells", QStringList{"dir=P020 - sea shells"}, kShellsPng, dirMsg, nullptr, none},
        {"dir another folder", "P020 - Sea Shells", QStringList{"dir=P021 - Sea Shells"}, kShellsPng, dirMsg, nullptr, none},
        {"dir longer than the path", "P020 - Sea Shells",
         QStringList{QStringLiteral("dir=") + QString(600, u'a') + kSea}, kShellsPng, dirMsg, nullptr, none},

        // Files: only the complete picture is looked for.
        {"complete picture missing", "P020 - Sea Shells", QStringList{}, {"shells0101.png"}, filesMsg, nullptr, none},
        {"complete picture is a folder", "P020 - Sea Shells", QStringList{}, {"shells.png/"}, filesMsg, nullptr, none},
        {"file_ext missing means jpg", "P020 - Sea Shells", QStringList{"-file_ext"}, {"shells.jpg"}, "", nullptr,
         fields([](Fields& f) { f.fileExt = "jpg"; })},
        {"file_ext missing, only a png", "P020 - Sea Shells", QStringList{"-file_ext"}, kShellsPng, filesMsg, nullptr, none},
        {"file name case counts", "P020 - Sea Shells", QStringList{"file_base=Shells"}, kShellsPng, filesMsg, nullptr, none},

        // Name: derived from the "dir" key when empty.
        {"name missing", "P020 - Sea Shells", QStringList{"-name"}, kShellsPng, "", nullptr, base},
        {"name empty", "P020 - Sea Shells", QStringList{"name="}, kShellsPng, "", nullptr, base},
        {"name missing, dir empty", "P020 - Sea Shells", QStringList{"-name", "dir="}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.name = ""; })},
        {"name missing, dir of 7 chars", "P020 - Sea Shells", QStringList{"-name", "dir=Shells"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.name = ""; })},
        {"name missing, dir of 8 chars", "P020 - Sea Shells", QStringList{"-name", "dir=a Shells"}, kShellsPng, "",
         nullptr, fields([](Fields& f) { f.name = "s"; })},
        {"name missing, dir of 9 chars", "P020 - Sea Shells", QStringList{"-name", "dir=ea Shells"}, kShellsPng, "",
         nullptr, fields([](Fields& f) { f.name = "ls"; })},
        {"name kept as written", "P020 - Sea Shells", QStringList{"name=  Shells by the sea  "}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.name = "Shells by the sea"; })},

        // Count rule.
        {"8 x 15", "P020 - Sea Shells", QStringList{"piece_rows=8", "piece_cols=15", "piece_width=80", "piece_height=75"},
         kShellsPng, "", nullptr,
         fields([](Fields& f) { f.rows = 8; f.cols = 15; f.pieceWidth = 80; f.pieceHeight = 75; })},
        {"9 rows", "P020 - Sea Shells", QStringList{"piece_rows=9"}, kShellsPng, rowsMsg, nullptr, none},
        {"16 cols", "P020 - Sea Shells", QStringList{"piece_cols=16"}, kShellsPng, colsMsg, nullptr, none},
        {"9 rows and 16 cols", "P020 - Sea Shells", QStringList{"piece_rows=9", "piece_cols=16"}, kShellsPng, rowsMsg, nullptr, none},
        {"-1 rows", "P020 - Sea Shells", QStringList{"piece_rows=-1"}, kShellsPng, rowsMsg, nullptr, none},
        {"-1 cols", "P020 - Sea Shells", QStringList{"piece_cols=-1"}, kShellsPng, colsMsg, nullptr, none},
        {"0 rows", "P020 - Sea Shells", QStringList{"piece_rows=0", "piece_height=100000"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.rows = 0; f.pieceHeight = 100000; })},
        {"count keys missing", "P020 - Sea Shells", QStringList{"-piece_rows", "-piece_cols"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.rows = 0; f.cols = 0; })},
        {"a bad size is not read after a count error", "P020 - Sea Shells", QStringList{"piece_rows=9", "piece_width=wide"},
         kShellsPng, rowsMsg, nullptr, none},

        // Size rule.
        {"6 rows of 100", "P020 - Sea Shells", QStringList{"piece_rows=6"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.rows = 6; })},
        {"6 rows of 101", "P020 - Sea Shells", QStringList{"piece_rows=6", "piece_height=101"}, kShellsPng, heightMsg, nullptr, none},
        {"12 cols of 100", "P020 - Sea Shells", QStringList{"piece_cols=12", "piece_width=100"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.cols = 12; f.pieceWidth = 100; })},
        {"12 cols of 101", "P020 - Sea Shells", QStringList{"piece_cols=12", "piece_width=101"}, kShellsPng, widthMsg, nullptr, none},
        {"1 row of 600", "P020 - Sea Shells", QStringList{"piece_rows=1", "piece_height=600"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.rows = 1; f.pieceHeight = 600; })},
        {"1 row of 601", "P020 - Sea Shells", QStringList{"piece_rows=1", "piece_height=601"}, kShellsPng, heightMsg, nullptr, none},
        {"1 col of 1200", "P020 - Sea Shells", QStringList{"piece_cols=1", "piece_width=1200"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.cols = 1; f.pieceWidth = 1200; })},
        {"1 col of 1201", "P020 - Sea Shells", QStringList{"piece_cols=1", "piece_width=1201"}, kShellsPng, widthMsg, nullptr, none},
        {"both too large", "P020 - Sea Shells", QStringList{"piece_height=201", "piece_width=301"}, kShellsPng, heightMsg, nullptr, none},
        {"negative height", "P020 - Sea Shells", QStringList{"piece_height=-1"}, kShellsPng, heightMsg, nullptr, none},
        {"negative width", "P020 - Sea Shells", QStringList{"piece_width=-100"}, kShellsPng, widthMsg, nullptr, none},
        {"huge height does not wrap around", "P020 - Sea Shells", QStringList{"piece_rows=8", "piece_height=$20000000"},
         kShellsPng, heightMsg, nullptr, none},
        {"negative width with no columns", "P020 - Sea Shells", QStringList{"piece_cols=0", "piece_width=-5"}, kShellsPng, "",
         nullptr, fields([](Fields& f) { f.cols = 0; f.pieceWidth = -5; })},
        {"selcolor not read after a size error", "P020 - Sea Shells", QStringList{"piece_height=201", "selcolor=red"},
         kShellsPng, heightMsg, nullptr, none},

        // A later rule's text replaces an earlier one's.
        {"version error and 9 rows", "P020 - Sea Shells", QStringList{"version=5.0", "piece_rows=9"}, kShellsPng, rowsMsg, nullptr, none},
        {"version error and too high", "P020 - Sea Shells", QStringList{"version=5.0", "piece_height=201"}, kShellsPng, heightMsg, nullptr, none},
        {"dir error and 16 cols", "P020 - Sea Shells", QStringList{"dir=Elsewhere", "piece_cols=16"}, kShellsPng, colsMsg, nullptr, none},
        {"files error and too wide", "P020 - Sea Shells", QStringList{"piece_width=301"}, {}, widthMsg, nullptr, none},
        {"version error hides a dir error", "P020 - Sea Shells", QStringList{"version=5.0", "dir=Elsewhere"}, {}, versionMsg, nullptr, none},
        {"conversion error after a version error", "P020 - Sea Shells", QStringList{"version=5.0", "piece_rows=three"},
         kShellsPng, "", "\"three\" is an invalid integer", none},

        // Integers.
        {"selcolor missing is black", "P020 - Sea Shells", QStringList{"-selcolor"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.selcolor = 0; })},
        {"selcolor decimal", "P020 - Sea Shells", QStringList{"selcolor=65280"}, kShellsPng, "", nullptr,
         fields([](Fields& f) { f.selcolor = 0x00FF00; })},
        {"selcolor a word", "P020 - Sea Shells", QStringList{"selcolor=red"}, kShellsPng, "", "\"red\" is an invalid integer", none},
        {"numbers in double quotes", "P020 - Sea Shells", QStringList{"piece_rows=\"3\"", "selcolor=\"$0000FF\""}, kShellsPng, "", nullptr, base},
        {"numbers in single quotes", "P020 - Sea Shells", QStringList{"piece_cols='4'", "piece_width=' 150 '"}, kShellsPng, "", nullptr, base},
        {"piece_rows present but empty", "P020 - Sea Shells", QStringList{"piece_rows="}, kShellsPng, "", emptyInt, none},
        {"piece_rows in quotes but empty", "P020 - Sea Shells", QStringList{"piece_rows=\"\""}, kShellsPng, "", emptyInt, none},
        {"the first bad integer is reported", "P020 - Sea Shells",
         QStringList{"picture_display_width=\" 12px \"", "piece_rows=xyz"}, kShellsPng, "", "\"12px\" is an invalid integer", none},
        {"hex preview size", "P020 - Sea Shells", QStringList{"picture_display_height=0x10"}, kShellsPng, "", nullptr, base},
    };
    // clang-format on
  }();
  return cases;
}

// Gives each test its own temporary folder and a scripted toolkit that records message boxes, so a
// test can check what the user would have been shown without a real dialog.
class ReadPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also keeps the test body from running, which matters because every
    // folder the tests make lies below this root.
    ASSERT_TRUE(root_.isValid());
    SetToolkit(&toolkit);
  }
  // The installed toolkit is a member of the fixture and is destroyed with it, so the global
  // pointer has to be cleared first.
  void TearDown() override { SetToolkit(nullptr); }

  // The name may itself contain "/", as in "3/P020 - Sea Shells". The numbered parent keeps cases
  // apart while the path still ends in the name that the folder rule compares.
  QString Folder(const QString& name) const { return root_.path() + u'/' + name; }

  // Makes the folder with the given description text and picture files
  // (a name ending in "/" is made as a folder).
  QString Make(const QString& name, const std::optional<QByteArray>& ini,
               const QStringList& pictures) {
    const QString folder = Folder(name);
    // mkpath creates missing parents too and succeeds when the folder already exists. The check is
    // an EXPECT because the fatal ASSERT forms cannot be used in a function that returns a value.
    EXPECT_TRUE(QDir().mkpath(folder));
    // An empty byte array still creates an empty puzzle.ini; nullopt alone leaves the file out.
    if (ini) WriteTextFile(folder + QStringLiteral("/puzzle.ini"), *ini);
    for (const QString& picture : pictures) {
      if (picture.endsWith(u'/')) {
        EXPECT_TRUE(QDir().mkpath(folder + u'/' + picture));
      } else {
        // The content is plain text although the name says picture. Successful cases rely on the
        // file being accepted for its presence, without being decoded.
        WriteTextFile(folder + u'/' + picture, "not looked into");
      }
    }
    return folder;
  }

  // The read must end in a conversion error with this message, and no box.
  void ExpectConversionError(const QString& folder, TPuzzle& puzzle, QString& error,
                             const char* message) {
    // Just ConversionError is caught. Another exception type passes through to the test framework
    // and is reported there as a failure.
    try {
      ReadPuzzle(folder, puzzle, error);
      // Reached when the read returns normally, which would otherwise let the check pass without
      // comparing any message.
      ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(message));
    }
    EXPECT_TRUE(toolkit.boxes.empty()) << "a conversion error shows no Program error box";
  }

  // Records pile up over the fixture's life, so tests that loop over cases call ClearRecords
  // before each read; otherwise the box counts would include earlier cases.
  ScriptedToolkit toolkit;

 private:
  // Deletes the folder and its contents when the fixture is destroyed.
  QTemporaryDir root_;
};

// Runs the rule table row by row. The record and the error text are filled with old values before
// each read, so a field that ReadPuzzle forgets to set shows up as a mismatch.
TEST_F(ReadPuzzleTest, RulesAndTheirOrder) {
  int number = 0;
  for (const Case& c : Cases()) {
    // Adds the row's label to any failure inside the loop, as the assertions themselves are the
    // same for all rows.
    SCOPED_TRACE(c.label);
    toolkit.ClearRecords();
    // Each case in a folder of its own, so no file of another case is seen.
    const QString folder =
        Make(QString::number(++number) + u'/' + QString::fromUtf8(c.folderName),
             c.iniEdits ? std::optional(PuzzleIni(*c.iniEdits)) : std::nullopt, c.pictures);

    // Left-overs of an earlier puzzle must not survive the read.
    TPuzzle puzzle{"9.9", "old", "Old Name", "/old", "old", "bmp", 1,
                   2,     3,     4,          5,      6,     7,     "Old Local Name"};
    // Not empty on purpose: successful rows expect "", so the read has to clear the text itself.
    QString error = QStringLiteral("stale");

    // Has to be tested before the error text. Conversion rows carry an empty error and would
    // otherwise be treated as successful reads.
    if (c.conversion != nullptr) {
      ExpectConversionError(folder, puzzle, error, c.conversion);
      continue;
    }

    ReadPuzzle(folder, puzzle, error);
    EXPECT_EQ(error, QString::fromUtf8(c.error));
    if (*c.error != '\0') {
      // Fatal because the next lines index boxes[0]. A failure here ends the whole test, so the
      // remaining rows are not run.
      ASSERT_EQ(toolkit.boxes.size(), 1u);
      EXPECT_EQ(toolkit.boxes[0].caption, "Program error");
      EXPECT_EQ(toolkit.boxes[0].text, QString::fromUtf8(c.error));
      EXPECT_EQ(toolkit.boxes[0].kind, MsgKind::Error);
      EXPECT_EQ(toolkit.boxes[0].buttons, MsgButtons::Ok);
      // Without a description file the texts of the earlier puzzle must be gone. For refusals that
      // come after the file was read, the record's contents are not checked.
      if (!c.iniEdits) {
        EXPECT_TRUE(puzzle.version.isEmpty() && puzzle.update.isEmpty() && puzzle.name.isEmpty() &&
                    puzzle.dir.isEmpty() && puzzle.file_base.isEmpty() &&
                    puzzle.file_ext.isEmpty());
      }
      continue;
    }
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_EQ(puzzle.dir, folder) << "dir is the folder passed in, not the key";
    EXPECT_EQ(puzzle.version, QString::fromUtf8(c.fields.version));
    // The same for all rows, since none of them edits this key.
    EXPECT_EQ(puzzle.update, "2026-12-20");
    EXPECT_EQ(puzzle.name, QString::fromUtf8(c.fields.name));
    EXPECT_EQ(puzzle.file_ext, QString::fromUtf8(c.fields.fileExt));
    EXPECT_EQ(puzzle.piece_rows, c.fields.rows);
    EXPECT_EQ(puzzle.piece_cols, c.fields.cols);
    EXPECT_EQ(puzzle.piece_width, c.fields.pieceWidth);
    EXPECT_EQ(puzzle.piece_height, c.fields.pieceHeight);
    EXPECT_EQ(puzzle.selcolor, c.fields.selcolor);
  }
}

// Covers the fields the rule table leaves out. The height is written as $A0, which is 10 x 16 =
// 160, and the file base contains a blank that has to survive both the reading and the search for
// the picture.
TEST_F(ReadPuzzleTest, FillsEveryFieldOfTheRecord) {
  const QString folder = Make(kSea,
                              PuzzleIni({"picture_display_width=300", "picture_display_height=$A0",
                                         "file_base=sea shells"}),
                              {QStringLiteral("sea shells.png")});
  TPuzzle puzzle;
  QString error;
  ReadPuzzle(folder, puzzle, error);
  // Fatal, so that a refused read is reported once by its text instead of by a row of field
  // mismatches.
  ASSERT_EQ(error, "");
  EXPECT_EQ(puzzle.version, "4.0");
  EXPECT_EQ(puzzle.update, "2026-12-20");
  EXPECT_EQ(puzzle.name, "Sea Shells");
  EXPECT_EQ(puzzle.dir, folder);
  EXPECT_EQ(puzzle.file_base, "sea shells");
  EXPECT_EQ(puzzle.file_ext, "png");
  EXPECT_EQ(puzzle.picture_display_width, 300);
  EXPECT_EQ(puzzle.picture_display_height, 160);
  EXPECT_EQ(puzzle.piece_rows, 3);
  EXPECT_EQ(puzzle.piece_cols, 4);
  EXPECT_EQ(puzzle.piece_width, 150);
  EXPECT_EQ(puzzle.piece_height, 100);
  EXPECT_EQ(puzzle.selcolor, 255);
}

// The default folder name has a special meaning when puzzle.ini is absent. With one present the
// usual rules apply: the name comes from "dir" after its first seven characters, and a missing
// file_ext means jpg.
TEST_F(ReadPuzzleTest, TheDefaultPuzzleNamedAfterItsFolder) {
  const QString folder =
      Make(QStringLiteral("P016 - Merry Xmas"),
           PuzzleIni({"dir=P016 - Merry Xmas", "-name", "file_base=xmas", "-file_ext"}),
           {QStringLiteral("xmas.jpg")});
  TPuzzle puzzle;
  QString error;
  ReadPuzzle(folder, puzzle, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(puzzle.name, "Merry Xmas");
  EXPECT_EQ(puzzle.dir, folder);
  EXPECT_EQ(puzzle.file_ext, "jpg");
}

TEST_F(ReadPuzzleTest, BackslashesInThePathAreSeparators) {
  const QString folder = Make(kSea, PuzzleIni({}), kShellsPng);
  QString withBackslashes = folder;
  // Replaces the separators of the whole path, temporary root included, so the read succeeds only
  // if backslashes are understood throughout.
  withBackslashes.replace(u'/', u'\\');
  TPuzzle puzzle;
  QString error;
  ReadPuzzle(withBackslashes, puzzle, error);
  EXPECT_EQ(error, "");
  // The record keeps the path exactly as it was passed in, not the form used to find the files.
  EXPECT_EQ(puzzle.dir, withBackslashes);
}

TEST_F(ReadPuzzleTest, BadDescriptionFilesNeverCrash) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20261220);
  QByteArray garbage(64 * 1024, '\0');
  for (char& byte : garbage) byte = static_cast<char>(random() & 0xFF);
  // Just under the 1 MB a description may take.
  QByteArray manyLines;
  while (manyLines.size() < 1000 * 1000) manyLines += "; a comment line that goes on and on\r\n";
  // 1,000,000 bytes stays below the limit of 1,048,576, so this tests the parsing of a very long
  // line and not the size refusal.
  const QByteArray oneLongLine(1000 * 1000, 'x');

  // The loop decides by conversion: when set, the read must throw that message. When it is null,
  // error is compared as it stands, and "" then means a successful read.
  struct BadCase {
    const char* label;
    std::optional<QByteArray> ini;  // nullopt: puzzle.ini is a folder
    const char* error;              // "" means a conversion error is expected
    const char* conversion;
  };
  // Files without a usable [Puzzle] section fail at the version, whose text is empty. In the NUL
  // case the length 11 is given explicitly, 9 characters of "update=20" plus two NULs, because a
  // plain C string would end at the first NUL.
  const BadCase cases[] = {
      {"empty file", QByteArray(), "", "\"\" is an invalid integer"},
      {"binary garbage", garbage, "", "\"\" is an invalid integer"},
      {"garbage before the section", garbage + "\n" + PuzzleIni({}), "", nullptr},
      {"1 MB of comments, then the puzzle", manyLines + PuzzleIni({}), "", nullptr},
      {"one line of 1 MB", oneLongLine, "", "\"\" is an invalid integer"},
      {"no Puzzle section", PuzzleIni({}).replace("[Puzzle]", "[Puzzles]"), "",
       "\"\" is an invalid integer"},
      {"only the section line", QByteArray("[Puzzle]"), "", "\"\" is an invalid integer"},
      {"NUL bytes in a text value", PuzzleIni({"-update"}) + QByteArray("update=20\0\0", 11), "",
       nullptr},
      {"puzzle.ini is a folder", std::nullopt, "Puzzle configuration file not found!", nullptr},
  };
  int number = 0;
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.label);
    toolkit.ClearRecords();
    const QString folder =
        Make(QString::number(++number) + u'/' + kSea, c.ini, {QStringLiteral("shells.png")});
    // Make wrote no puzzle.ini for this case, so the name is free for a folder. Something of that
    // name exists, yet the read must report the description as not found.
    if (!c.ini) {
      ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/puzzle.ini")));
    }
    TPuzzle puzzle;
    QString error;
    if (c.conversion != nullptr) {
      ExpectConversionError(folder, puzzle, error, c.conversion);
      continue;
    }
    ReadPuzzle(folder, puzzle, error);
    EXPECT_EQ(error, QString::fromUtf8(c.error));
    // One box for a refusal, none for a success; cases that throw have already left the loop.
    EXPECT_EQ(toolkit.boxes.size(), *c.error == '\0' ? 0u : 1u);
  }
}

// A description is read up to 1 MB; a larger one is refused unread with a
// text naming it, whatever it holds, and the "Program error" box shows it.
TEST_F(ReadPuzzleTest, ADescriptionLargerThan1MBIsRefusedUnread) {
  // The limit is inclusive: a file of exactly 1,048,576 bytes is still read.
  constexpr qsizetype kLimit = 1024 * 1024;
  const QByteArray puzzle = PuzzleIni({});
  QByteArray keys;  // 50 MB of distinct keys, each of which a reader would keep
  // The running number makes the keys distinct, so a reader that stored them could not merge them.
  // The loop stops at the first key that reaches 50 MB.
  for (int key = 0; keys.size() < 50 * 1024 * 1024; ++key)
    keys += "key" + QByteArray::number(key) + "=v\n";
  struct SizeCase {
    const char* label;
    QByteArray ini;
    bool refused;
  };
  // The padding follows the puzzle's final line break and so forms one long comment line. The
  // puzzle itself stays complete in all three files, which means a refusal can come only from the
  // size.
  const SizeCase cases[] = {
      {"the puzzle padded to exactly 1 MB", puzzle + QByteArray(kLimit - puzzle.size(), ';'),
       false},
      {"one byte more", puzzle + QByteArray(kLimit - puzzle.size() + 1, ';'), true},
      {"50 MB of keys", puzzle + keys, true},
  };
  int number = 0;
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.label);
    toolkit.ClearRecords();
    const QString folder = Make(QStringLiteral("size%1/").arg(++number) + kSea, c.ini, kShellsPng);
    const QString iniPath = folder + QStringLiteral("/puzzle.ini");
    TPuzzle puzzle;
    QString error;
    QElapsedTimer clock;
    // Started after Make, so the time for writing the large file is not counted.
    clock.start();
    ReadPuzzle(folder, puzzle, error);
    // The limit in milliseconds holds for all three sizes and guards against reading the 50 MB
    // before refusing them.
    EXPECT_LT(clock.elapsed(), 1000);
    const QString refusal =
        QStringLiteral(
            "Cannot read %1: the file is larger than 1 MB, more than any puzzle "
            "description needs")
            .arg(iniPath);
    EXPECT_EQ(error, c.refused ? refusal : QString());
    // Comparing the whole list checks the number of boxes and their text together.
    EXPECT_EQ(toolkit.BoxTexts(),
              c.refused ? std::vector<QString>{refusal} : std::vector<QString>{});
    // The record starts out empty, so an empty name after a refusal shows that nothing from the
    // file reached it, although the file holds a valid name.
    EXPECT_EQ(puzzle.name, c.refused ? QString() : QStringLiteral("Sea Shells"));
  }
}

}  // namespace
