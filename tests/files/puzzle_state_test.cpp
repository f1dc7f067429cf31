// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/puzzle_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <random>

#include "base/errors.h"
#include "support/as_player.h"
#include "support/file_bytes.h"
#include "support/fixture_puzzle.h"

namespace {

// Pins down the saved game as a fixed record of 856 bytes: 256 for the folder path with its length
// byte, then 8 rows of 15 cells at 5 bytes each. Tests write a TPuzzleState with WriteState, or
// place raw bytes on disk, and compare the file, the record in memory and the text from Dir and
// Cell. Others make reads and writes fail and check the message and what remains on disk. Each
// test works in a temporary folder of its own.
class PuzzleStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // An empty name gives the folder itself, which the tests use to list it or change its
  // permissions.
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

  // The message of the I/O error the call raises, or "" when it raises none.
  template <typename Call>
  static QString IoErrorOf(Call call) {
    // Only InOutError is turned into text. Any other exception passes through and fails the test.
    try {
      call();
    } catch (const InOutError& error) {
      return error.Message();
    }
    return {};
  }

 private:
  QTemporaryDir dir_;
};

QByteArray BytesOf(const TPuzzleState& state) {
  // Takes the record's memory as it lies, so this holds only while the layout of TPuzzleState is
  // the file's layout. The bytes are copied and may outlive the state.
  return QByteArray(reinterpret_cast<const char*>(&state), kStateFileSize);
}

TPuzzleState StateFromBytes(const QByteArray& bytes) {
  TPuzzleState state{};
  // Copies no more than the smaller of the two sizes. With fewer bytes than the record holds, the
  // rest stays zero from the initialisation above.
  std::memcpy(&state, bytes.constData(),
              std::min<std::size_t>(sizeof state, static_cast<std::size_t>(bytes.size())));
  return state;
}

// One cell of a state file: its length byte and its four text bytes.
QByteArray Cell(int length, const char* text) {
  // The length is set apart from the text so that the two can disagree: Cell(2, "0101") still
  // stores all four characters. The text must have at least four.
  return QByteArray(1, static_cast<char>(length)) + QByteArray(text, 4);
}

// A recognisable record: a folder path and every cell set to an id of its own.
TPuzzleState SampleState() {
  TPuzzleState state{};
  state.SetDir(QStringLiteral("/games/puzzles/P016 - Merry Xmas"));
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col) {
      // Ids count down while positions count up: cell (1, 1) holds "0815" and cell (8, 15) holds
      // "0101". No two cells are alike, so a cell read from the wrong place shows.
      state.SetCell(row, col,
                    QStringLiteral("%1%2")
                        .arg(9 - row, 2, 10, QChar(u'0'))
                        .arg(16 - col, 2, 10, QChar(u'0')));
    }
  }
  return state;
}

TEST_F(PuzzleStateTest, EveryCellStartsWhereTheFileFormatPutsIt) {
  struct Case {
    int row, col, offset;
  };
  // A cell starts at 256 + ((row - 1) * 15 + col - 1) * 5. For row 3, column 7 that is 256 + 36 *
  // 5 = 436.
  const Case kCases[] = {{1, 1, 256}, {1, 2, 261}, {1, 15, 326},
                         {2, 1, 331}, {3, 7, 436}, {8, 15, 851}};
  for (const Case& c : kCases) {
    // All zero at first, so the length byte of the one cell set below is the only byte of value 4
    // in the file.
    TPuzzleState state{};
    state.SetCell(c.row, c.col, QStringLiteral("1234"));
    const QString path = PathOf(QStringLiteral("cell.tqs"));
    WriteState(path, state);
    const QByteArray bytes = FileBytes(path).value();
    ASSERT_EQ(bytes.size(), 856);
    EXPECT_EQ(bytes.mid(c.offset, 5), Cell(4, "1234")) << c.row << "," << c.col;
    // Nothing else of the grid was touched.
    EXPECT_EQ(bytes.count('\x04'), 1) << c.row << "," << c.col;
  }
}

TEST_F(PuzzleStateTest, WrittenFileIsExactly856BytesAndReadsBackTheSame) {
  const TPuzzleState written = SampleState();
  const QString path = PathOf(QStringLiteral("game.tqs"));
  WriteState(path, written);

  const QByteArray bytes = FileBytes(path).value();
  ASSERT_EQ(bytes.size(), 856);
  EXPECT_EQ(bytes, BytesOf(written));
  // The path has 32 characters, all ASCII, so 32 bytes.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 32u);
  EXPECT_EQ(bytes.mid(1, 32), QByteArray("/games/puzzles/P016 - Merry Xmas"));
  EXPECT_EQ(bytes.mid(256, 5), Cell(4, "0815"));
  EXPECT_EQ(bytes.mid(851, 5), Cell(4, "0101"));

  TPuzzleState read{};
  ReadState(path, read);
  EXPECT_EQ(BytesOf(read), bytes);
  EXPECT_EQ(read.Dir(), "/games/puzzles/P016 - Merry Xmas");
  // Row 2, column 3 gives 9 - 2 = 07 and 16 - 3 = 13.
  EXPECT_EQ(read.Cell(2, 3), "0713");
}

TEST_F(PuzzleStateTest, WriteReplacesAnExistingFileWhole) {
  const QString path = PathOf(QStringLiteral("old.tqs"));
  // Longer than a record, so a write that left the old tail in place would be noticed.
  WriteTextFile(path, QByteArray(5000, 'x'));
  WriteState(path, SampleState());
  EXPECT_EQ(FileBytes(path).value(), BytesOf(SampleState()));
}

TEST_F(PuzzleStateTest, ReadTakesTheFirst856BytesAndFailsOnAShorterFile) {
  struct Case {
    qsizetype size;
    const char* error;
  };
  // The limit is tested from both sides: 855 bytes are one too few, and the extra byte of 857 is
  // ignored.
  const Case kCases[] = {{0, "Read past end of file"},
                         {1, "Read past end of file"},
                         {855, "Read past end of file"},
                         {856, ""},
                         {857, ""},
                         {10 * 1024 * 1024, ""}};
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(856);
  for (const Case& c : kCases) {
    QByteArray bytes(c.size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    const QString path = PathOf(QStringLiteral("sized.tqs"));
    WriteTextFile(path, bytes);

    TPuzzleState read{};
    QElapsedTimer clock;
    // Started after the file is written, so only the read is timed. The 200 ms apply to the 10 MiB
    // file as well.
    clock.start();
    EXPECT_EQ(IoErrorOf([&] { ReadState(path, read); }), c.error) << c.size;
    EXPECT_LT(clock.elapsed(), 200) << c.size;
    if (c.size >= 856) {
      EXPECT_EQ(BytesOf(read), bytes.left(856)) << c.size;
    }
  }
}

TEST_F(PuzzleStateTest, ReadOfAMissingFileFailsWithFileNotFound) {
  TPuzzleState read{};
  EXPECT_EQ(IoErrorOf([&] { ReadState(PathOf(QStringLiteral("absent.tqs")), read); }),
            "File not found");
  // A folder with the name of the file is reported just like a missing file.
  ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("folder.tqs"))));
  EXPECT_EQ(IoErrorOf([&] { ReadState(PathOf(QStringLiteral("folder.tqs")), read); }),
            "File not found");
}

TEST_F(PuzzleStateTest, WriteWhereNoFileCanBeMadeFailsAndLeavesNothing) {
  WriteTextFile(PathOf(QStringLiteral("plain")), "not a folder");
  ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("taken.tqs"))));
  struct Case {
    QString path;
    const char* error;
  };
  const Case kCases[] = {
      // A folder stands where the file should be: it cannot be replaced.
      {PathOf(QStringLiteral("taken.tqs")), "Access denied"},
      // The folder of the file does not exist, or is a plain file.
      {PathOf(QStringLiteral("absent/game.tqs")), "Path not found"},
      {PathOf(QStringLiteral("plain/game.tqs")), "Path not found"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IoErrorOf([&] { WriteState(c.path, SampleState()); }), c.error)
        << c.path.toStdString();
  }
  EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("taken.tqs"))).isDir());
  EXPECT_EQ(FileBytes(PathOf(QStringLiteral("plain"))).value(), "not a folder");
  // Exactly the two entries made at the start, in name order: the failed writes added none beside
  // them.
  EXPECT_EQ(QDir(PathOf(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({QStringLiteral("plain"), QStringLiteral("taken.tqs")}));
}

TEST_F(PuzzleStateTest, WriteToAWriteProtectedFileIsAccessDenied) {
  const std::optional<PlayerIds> player = Player();
  if (!player) GTEST_SKIP() << "no user without rights to run as";
  const QString path = PathOf(QStringLiteral("locked.tqs"));
  WriteTextFile(path, "old");
  // Giving the file to another user takes root rights, and root is not held back by permission
  // bits. That is why the write itself has to run as the player.
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), player->uid, player->gid), 0);
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
  // The temporary folder is open to its owner only. Without this right to pass through, the player
  // could not reach the file, and the error would not be about the file's own protection.
  ASSERT_TRUE(QFile::setPermissions(PathOf(QString()),
                                    QFile::permissions(PathOf(QString())) | QFileDevice::ExeOther));
  const PlayerRun run =
      RunAsPlayer([&] { return IoErrorOf([&] { WriteState(path, SampleState()); }); });
  if (run.outcome == PlayerRun::Outcome::NoPlayer) GTEST_SKIP() << run.why.toStdString();
  ASSERT_EQ(run.outcome, PlayerRun::Outcome::Ran) << run.why.toStdString();
  EXPECT_EQ(run.text, "Access denied");
  EXPECT_EQ(FileBytes(path).value(), "old");
}

TEST_F(PuzzleStateTest, AFailedWriteKeepsThePreviousSaveByteForByte) {
  const QString path = PathOf(QStringLiteral("game.tqs"));
  TPuzzleState previous = SampleState();
  // Makes the old save differ from the record written below, which has "0815" here. With equal
  // records, a replaced file would look like a kept one.
  previous.SetCell(1, 1, QStringLiteral("0202"));
  WriteState(path, previous);
  const QByteArray before = FileBytes(path).value();

  {
    const FileSizeLimit diskFull(300);  // the new record cannot be written whole
    // Any I/O error will do here; what counts is the state of the folder afterwards.
    EXPECT_FALSE(IoErrorOf([&] { WriteState(path, SampleState()); }).isEmpty());
  }
  EXPECT_EQ(FileBytes(path).value(), before);
  // No half-written copy is left beside it.
  EXPECT_EQ(QDir(PathOf(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({QStringLiteral("game.tqs")}));
}

TEST_F(PuzzleStateTest, FolderPathOf255BytesIsKeptWholeAndALongerOneIsCut) {
  // 1 + 254 = 255 bytes, the most that one length byte can count.
  const QString exact = QStringLiteral("/") + QString(254, u'd');
  const QString longer = exact + u'X';
  // 254 bytes and a two-byte character: the cut falls inside the character.
  const QString splitChar = QStringLiteral("/") + QString(253, u'd') + QStringLiteral("\u00e9");
  struct Case {
    QString dir;
    QByteArray stored;
  };
  const Case kCases[] = {{exact, exact.toUtf8()},
                         {longer, exact.toUtf8()},
                         {longer + QString(300, u'y'), exact.toUtf8()},
                         {splitChar, splitChar.toUtf8().left(255)},
                         {QString(), QByteArray()}};
  for (const Case& c : kCases) {
    TPuzzleState state{};
    state.SetDir(c.dir);
    const QString path = PathOf(QStringLiteral("dir.tqs"));
    WriteState(path, state);
    const QByteArray bytes = FileBytes(path).value();
    ASSERT_EQ(bytes.size(), 856);
    // Without the cast a length of 255 would be read as -1 where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.stored.size());
    EXPECT_EQ(bytes.mid(1, c.stored.size()), c.stored);
    TPuzzleState read{};
    ReadState(path, read);
    // For splitChar the stored bytes end in the first half of a character. Both sides decode them
    // with the same rules, so the broken end compares equal.
    EXPECT_EQ(read.Dir(), QString::fromUtf8(c.stored));
  }
}

TEST_F(PuzzleStateTest, LengthBytesOf255NeverReachIntoTheNextField) {
  // Sets every length byte to 255, that of the path and those of all cells. For the path this is a
  // true length, for a cell it is far beyond its four text bytes.
  QByteArray bytes(856, '\xff');
  bytes.replace(1, 255, QByteArray(255, 'a'));
  for (int cell = 0; cell < 120; ++cell) {
    // The + 1 skips the cell's length byte. 1000 to 1119 always have four digits, so each number
    // fills its cell exactly.
    bytes.replace(256 + cell * 5 + 1, 4, QByteArray::number(1000 + cell));
  }
  const QString path = PathOf(QStringLiteral("long.tqs"));
  WriteTextFile(path, bytes);

  TPuzzleState read{};
  ReadState(path, read);
  EXPECT_EQ(read.Dir(), QString(255, u'a'));
  EXPECT_EQ(read.Cell(1, 1), "1000");
  EXPECT_EQ(read.Cell(1, 15), "1014");
  // Cells run row by row: the 15 cells of row 1 end at 1014, and row 2 starts at 1015.
  EXPECT_EQ(read.Cell(2, 1), "1015");
  EXPECT_EQ(read.Cell(8, 15), "1119");
}

TEST_F(PuzzleStateTest, CellsKeepTheirTextUpToTheLengthByte) {
  struct Case {
    QByteArray cell;
    QString text;
  };
  // A length below 4 hides the bytes after it, and 5 counts as 4. The text itself is not checked:
  // "01/2" comes back as it is.
  const Case kCases[] = {{Cell(0, "0101"), QString()},
                         {Cell(2, "0101"), QStringLiteral("01")},
                         {Cell(4, "0101"), QStringLiteral("0101")},
                         {Cell(5, "0101"), QStringLiteral("0101")},
                         {Cell(4, "01/2"), QStringLiteral("01/2")}};
  for (const Case& c : kCases) {
    const TPuzzleState state =
        StateFromBytes(QByteArray(256, '\0') + c.cell + QByteArray(595, '\0'));
    EXPECT_EQ(state.Cell(1, 1), c.text);
  }
}

TEST_F(PuzzleStateTest, RandomRecordsReadWithoutHarm) {
  std::mt19937 random(20261220);
  const QString path = PathOf(QStringLiteral("random.tqs"));
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes(856, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    WriteTextFile(path, bytes);
    TPuzzleState read{};
    ReadState(path, read);
    // Impossible lengths stay in the record as they were read; they are limited only when Dir or
    // Cell makes text of them.
    ASSERT_EQ(BytesOf(read), bytes);
    // A byte that is not valid UTF-8 decodes to a replacement character, which takes three bytes
    // when encoded again, so 255 bytes can grow to 765.
    EXPECT_LE(read.Dir().toUtf8().size(), 3 * 255);
    for (int row = 1; row <= 8; ++row) {
      for (int col = 1; col <= 15; ++col) EXPECT_LE(read.Cell(row, col).size(), 4);
    }
    // What was read can be written again unchanged.
    WriteState(path, read);
    EXPECT_EQ(FileBytes(path).value(), bytes);
  }
}

}  // namespace
