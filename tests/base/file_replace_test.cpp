// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "support/as_player.h"
#include "support/file_bytes.h"
#include "support/fixture_puzzle.h"
#include "support/qstring_print.h"
#include "support/special_files.h"
#include "support/watchdog.h"

namespace {

using namespace std::chrono_literals;

// Longer than kNew on purpose, 42 bytes against 12: a write in place that forgot to cut the file
// would leave 30 old bytes at the end, and the comparison of contents would fail.
const QByteArray kOld = "the old contents, longer than the new ones";
const QByteArray kNew = "new contents";

// What a replacement may change and what it must keep. The inode tells the two ways of writing
// apart: it stays the same when the old file is filled again and differs when a new file took the
// name.
struct FileFacts {
  QByteArray bytes;
  ino_t inode;
  mode_t mode;
  uid_t uid;
  gid_t gid;
};

// Follows links, so it describes the file a link leads to. The mask keeps the permission bits with
// set-user-id, set-group-id and sticky, and drops the file type. A file that cannot be read gets a
// marker text, which matches neither kOld nor kNew.
std::optional<FileFacts> FactsOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
  return FileFacts{FileBytes(path).value_or("<unreadable>"), info.st_ino, info.st_mode & 07777,
                   info.st_uid, info.st_gid};
}

// Hidden and System are included so that a leftover with a leading dot, a pipe, a socket or a
// device node shows up too. Comparing two of these lists reveals any file added or lost in
// between.
QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden |
                                QDir::System);
}

// Callers set the owner before the mode, because chown may clear the set-user-id and set-group-id
// bits.
bool SetOwner(const QString& path, uid_t uid, gid_t gid) {
  return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
}
bool SetMode(const QString& path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The player must reach the folders the test makes inside.
    ASSERT_TRUE(SetMode(dir_.path(), 0755));
  }
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

// What the player's rights allow: the new file beside the old one where the
// folder lets the player make one and the old file's owner can be kept, the
// old file itself otherwise.
TEST_F(FileReplaceTest, ThePlayersWriteKeepsOwnerAndModeAndFallsBackToWritingInPlace) {
  const std::optional<PlayerIds> player = Player();
  if (!player) GTEST_SKIP() << "no user without rights to run as";
  struct Case {
    const char* label;
    bool folderWritable;  // the player may make files in the folder
    bool ownedByPlayer;   // otherwise root's, writable for the player's group
    mode_t mode;
    bool secondName;  // a hard link elsewhere in the folder
    ReplaceOutcome outcome;
    // Whether the inode must stay the same. That also holds for the write that fails, since the
    // old file is then left alone.
    bool inPlace;
    const char* error;
  };
  // A file with a second name must be written in place even where a new file could be made: moving
  // a new file over one name would leave the other name with the old contents.
  const Case kCases[] = {
      {"the player's file in the player's folder", true, true, 0640, false,
       ReplaceOutcome::Replaced, false, ""},
      {"the player's file in a folder the player cannot add to", false, true, 0640, false,
       ReplaceOutcome::Replaced, true, ""},
      {"someone else's file that the player's group may write", true, false, 0664, false,
       ReplaceOutcome::Replaced, true, ""},
      {"a file with a second name", true, true, 0644, true, ReplaceOutcome::Replaced, true, ""},
      {"a write-protected file in a folder the player cannot add to", false, true, 0444, false,
       ReplaceOutcome::NotCreated, true, "Existing file %1 is not writable"},
  };
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    if (!c.ownedByPlayer && !CanGiveFilesAway()) continue;  // only root can set it up
    // Each case has a folder of its own, so the folder's mode and its list of entries are not
    // touched by the other cases.
    const QString folder = PathOf(QString::number(++number));
    const QString path = folder + QStringLiteral("/game.tqs");
    const QString second = folder + QStringLiteral("/copy.tqs");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteTextFile(path, kOld);
    if (c.secondName) {
      ASSERT_TRUE(::link(path.toUtf8().constData(), second.toUtf8().constData()) == 0);
    }
    // User 0 with the player's group: with mode 0664 the player may write the file through the
    // group but does not own it.
    ASSERT_TRUE(SetOwner(path, c.ownedByPlayer ? player->uid : 0, player->gid));
    ASSERT_TRUE(SetMode(path, c.mode));
    if (c.folderWritable) {
      ASSERT_TRUE(SetOwner(folder, player->uid, player->gid));
    }
    // Comes after the files are made and their owners set, because 0555 keeps even the folder's
    // owner, unless it is root, from adding anything.
    ASSERT_TRUE(SetMode(folder, c.folderWritable ? 0755 : 0555));
    const FileFacts before = FactsOf(path).value();
    const QStringList entries = EntriesOf(folder);

    // Outcome and error come back as one string, the outcome's number, a bar and the error text,
    // which is compared whole further down.
    const PlayerRun run = RunAsPlayer([&] {
      const ReplaceResult result = ReplaceFileContents(path, kNew);
      return QString::number(static_cast<int>(result.outcome)) + u'|' + result.systemError;
    });
    if (run.outcome == PlayerRun::Outcome::NoPlayer) GTEST_SKIP() << run.why.toStdString();
    ASSERT_EQ(run.outcome, PlayerRun::Outcome::Ran) << run.why.toStdString();

    // The path replaces %1 in the expected message; cases without an error expect nothing after
    // the bar.
    const QString expectedError =
        *c.error == '\0' ? QString() : QString::fromUtf8(c.error).arg(path);
    EXPECT_EQ(run.text, QString::number(static_cast<int>(c.outcome)) + u'|' + expectedError);
    const FileFacts after = FactsOf(path).value();
    const bool replaced = c.outcome == ReplaceOutcome::Replaced;
    EXPECT_EQ(after.bytes, replaced ? kNew : kOld);
    // Compares two truth values, so it fails both when a file that should be replaced was written
    // in place and the other way round.
    EXPECT_EQ(after.inode == before.inode, c.inPlace);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.uid, before.uid);
    EXPECT_EQ(after.gid, before.gid);
    if (c.secondName) {
      // Both names lead to one inode, so the new contents must be readable through the name that
      // was not passed to the call.
      EXPECT_EQ(FileBytes(second).value(), kNew);
    }
    EXPECT_EQ(EntriesOf(folder), entries) << "a file was left beside it";
    // Gives the write right back so that the temporary folder can be emptied at the end without
    // root's rights.
    SetMode(folder, 0755);
  }
}

TEST_F(FileReplaceTest, APlayerWithoutRightsToTheFolderMakesNoNewFile) {
  if (!Player()) GTEST_SKIP() << "no user without rights to run as";
  const QString folder = PathOf(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // Without write permission for anyone, and the call below runs with the player's rights, so no
  // file can be added here.
  ASSERT_TRUE(SetMode(folder, 0555));
  const PlayerRun run = RunAsPlayer([&] {
    const ReplaceResult result = ReplaceFileContents(folder + QStringLiteral("/new.tqs"), kNew);
    return QString::number(static_cast<int>(result.outcome)) + u'|' + result.systemError;
  });
  if (run.outcome == PlayerRun::Outcome::NoPlayer) GTEST_SKIP() << run.why.toStdString();
  ASSERT_EQ(run.outcome, PlayerRun::Outcome::Ran) << run.why.toStdString();
  // A new file has no old one to fall back on, so the system's own reason for the refusal is what
  // must be reported.
  EXPECT_EQ(
      run.text,
      QStringLiteral("%1|Permission denied").arg(static_cast<int>(ReplaceOutcome::NotCreated)));
  EXPECT_TRUE(EntriesOf(folder).isEmpty());
}

// Root may write anything; the replacement still belongs to the old file's
// owner and keeps its mode, write protection included.
TEST_F(FileReplaceTest, RootsReplacementKeepsThePlayersOwnershipAndMode) {
  const std::optional<PlayerIds> player = Player();
  if (!CanGiveFilesAway() || !player) GTEST_SKIP() << "only root can give a file away";
  struct Case {
    const char* label;
    mode_t mode;
  };
  // None of these modes stops root from writing, so each case must end in a replacement. In the
  // last one the leading 2 is the set-group-id bit, which FactsOf keeps, so losing it would show
  // as 0664 against 02664.
  const Case kCases[] = {{"private file", 0600},
                         {"write-protected file", 0444},
                         {"file with the set-group-id bit", 02664}};
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const QString path = PathOf(QStringLiteral("owned%1.conf").arg(++number));
    WriteTextFile(path, kOld);
    ASSERT_TRUE(SetOwner(path, player->uid, player->gid));
    ASSERT_TRUE(SetMode(path, c.mode));
    const FileFacts before = FactsOf(path).value();
    const ReplaceResult result = ReplaceFileContents(path, kNew);
    EXPECT_EQ(result.outcome, ReplaceOutcome::Replaced) << result.systemError.toStdString();
    const FileFacts after = FactsOf(path).value();
    EXPECT_EQ(after.bytes, kNew);
    EXPECT_NE(after.inode, before.inode);  // written beside and moved into place
    EXPECT_EQ(after.uid, player->uid);
    EXPECT_EQ(after.gid, player->gid);
    EXPECT_EQ(after.mode, c.mode);
  }
}

TEST_F(FileReplaceTest, ALinkKeepsLeadingToTheFileItNowFills) {
  const QString target = PathOf(QStringLiteral("real.conf"));
  const QString link = PathOf(QStringLiteral("link.conf"));
  WriteTextFile(target, kOld);
  ASSERT_TRUE(QFile::link(target, link));
  // The call gets the link's name, not the target's. Moving a new file over that name would leave
  // a regular file there and the old contents in the target, and the two checks below would catch
  // both.
  EXPECT_EQ(ReplaceFileContents(link, kNew).outcome, ReplaceOutcome::Replaced);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(FileBytes(target).value(), kNew);
}

// No link to a device of the system's own here: a writer that replaced what
// the link leads to would replace it for the whole machine when the tests
// run as root. A device node of the test's own stands for them.
TEST_F(FileReplaceTest, NothingButARegularFileIsEverWritten) {
  enum class Kind { Folder, Device, Fifo, Socket, LinkToFifo };
  struct Case {
    const char* label;
    Kind kind;
    const char* error;
  };
  const Case kCases[] = {{"folder", Kind::Folder, "Filename refers to a directory"},
                         {"device node", Kind::Device, "Not a regular file"},
                         {"named pipe", Kind::Fifo, "Not a regular file"},
                         {"unix socket", Kind::Socket, "Not a regular file"},
                         {"link to a named pipe", Kind::LinkToFifo, "Not a regular file"}};
  const auto make = [](Kind kind, const QString& path) {
    switch (kind) {
      case Kind::Folder: return QDir().mkpath(path);
      case Kind::Device:  // the null device's numbers
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
      case Kind::Fifo: return MakeSpecialFile(SpecialFile::Fifo, path);
      case Kind::Socket: return MakeSpecialFile(SpecialFile::Socket, path);
      case Kind::LinkToFifo: return MakeSpecialFile(SpecialFile::LinkToFifo, path);
    }
    // No Kind gets here; it gives the lambda a result after the switch.
    return false;
  };
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const QString path = PathOf(QStringLiteral("special%1").arg(++number));
    if (!make(c.kind, path)) {
      // A failed setup is accepted only for the device node, and only without root's rights; for
      // every other kind it fails the test.
      EXPECT_TRUE(c.kind == Kind::Device && ::geteuid() != 0) << "could not be made";
      continue;  // only root makes device nodes
    }
    // Taken after the special file is made, so that file is already in the list and only something
    // added or removed by the call can change it.
    const QStringList entries = EntriesOf(PathOf({}));
    // Opening a pipe for writing normally waits until somebody reads from it, so a wrong kind of
    // open would hang here instead of failing.
    const Watchdog watchdog(c.label, 5s);
    const ReplaceResult result = ReplaceFileContents(path, kNew);
    EXPECT_EQ(result.outcome, ReplaceOutcome::NotCreated);
    EXPECT_EQ(result.systemError, c.error);
    EXPECT_EQ(EntriesOf(PathOf({})), entries);
    // Follows links as well, so it also fails if the pipe behind the link was replaced by a
    // regular file.
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
  // A missing folder is reported and not created on the way.
  EXPECT_EQ(ReplaceFileContents(PathOf(QStringLiteral("absent/x.conf")), kNew).systemError,
            "No such file or directory");
}

}  // namespace
