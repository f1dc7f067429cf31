// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/regular_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <semaphore>
#include <thread>

#include "support/fixture_puzzle.h"
#include "support/special_files.h"
#include "support/watchdog.h"

namespace {

using namespace std::chrono_literals;

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString PathOf(const QString& name) const { return dir_.filePath(name); }

 private:
  // Each test gets a new folder, removed with all it holds when the fixture goes.
  QTemporaryDir dir_;
};

TEST_F(RegularFileTest, OnlyARegularFileIsOpenedAndNothingWaits) {
  // How to make one kind of thing at a path, and what each of the three functions must say of it.
  // Links are judged by what they lead to: one that leads nowhere counts as missing.
  struct Case {
    const char* label;
    std::function<bool(const QString&)> make;
    FileKind kind;
    OpenOutcome open;
    ReadOutcome read;
  };
  const auto special = [](SpecialFile kind) {
    return [kind](const QString& path) { return MakeSpecialFile(kind, path); };
  };
  const Case kCases[] = {
      {"regular file",
       [](const QString& path) {
         WriteTextFile(path, "bytes");
         return true;
       },
       FileKind::Regular, OpenOutcome::Opened, ReadOutcome::Read},
      {"nothing", [](const QString&) { return true; }, FileKind::Missing, OpenOutcome::Missing,
       ReadOutcome::Missing},
      {"folder", [](const QString& path) { return QDir().mkpath(path); }, FileKind::Folder,
       OpenOutcome::Folder, ReadOutcome::Folder},
      {"link that leads nowhere",
       [](const QString& path) {
         return ::symlink("/no/such/file", path.toUtf8().constData()) == 0;
       },
       FileKind::Missing, OpenOutcome::Missing, ReadOutcome::Missing},
      {"link to a regular file",
       [](const QString& path) {
         WriteTextFile(path + QStringLiteral(".real"), "bytes");
         return QFile::link(path + QStringLiteral(".real"), path);
       },
       FileKind::Regular, OpenOutcome::Opened, ReadOutcome::Read},
      {"named pipe", special(SpecialFile::Fifo), FileKind::Other, OpenOutcome::NotRegular,
       ReadOutcome::NotRegular},
      {"unix socket", special(SpecialFile::Socket), FileKind::Other, OpenOutcome::NotRegular,
       ReadOutcome::NotRegular},
      {"link to /dev/zero", special(SpecialFile::DevZero), FileKind::Other, OpenOutcome::NotRegular,
       ReadOutcome::NotRegular},
      {"link to a named pipe", special(SpecialFile::LinkToFifo), FileKind::Other,
       OpenOutcome::NotRegular, ReadOutcome::NotRegular},
  };
  int number = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    // A name of its own for each case (file1, file2 and so on), so nothing an earlier case left is
    // in the way.
    const QString path = PathOf(QStringLiteral("file%1").arg(++number));
    ASSERT_TRUE(c.make(path));
    // Made anew for each case, once its file is there, so the five seconds cover only the calls
    // under test.
    const Watchdog watchdog(c.label, 5s);
    EXPECT_EQ(KindOfFile(path), c.kind);
    QFile file(path);
    const OpenResult opened = OpenRegularFile(path, file);
    EXPECT_EQ(opened.outcome, c.open);
    EXPECT_EQ(file.isOpen(), c.open == OpenOutcome::Opened);
    if (c.open == OpenOutcome::Opened) {
      EXPECT_EQ(file.readAll(), "bytes");
    }
    if (c.open == OpenOutcome::NotRegular) {
      EXPECT_EQ(opened.systemError, "Not a regular file");
    }
    // The limit of 100 is well above the five bytes written, so size plays no part in these
    // outcomes.
    const ReadResult read = ReadWholeFile(path, 100);
    EXPECT_EQ(read.outcome, c.read);
    EXPECT_EQ(read.bytes, c.read == ReadOutcome::Read ? QByteArray("bytes") : QByteArray());
  }
}

TEST_F(RegularFileTest, AWholeReadStopsAtItsLimit) {
  // The limit itself is still allowed: 1,048,576 bytes are read, 1,048,577 are too large.
  constexpr qint64 kLimit = 1024 * 1024;
  struct Case {
    const char* label;
    qint64 size;
    ReadOutcome outcome;
  };
  const Case kCases[] = {{"empty", 0, ReadOutcome::Read},
                         {"exactly the limit", kLimit, ReadOutcome::Read},
                         {"one byte more", kLimit + 1, ReadOutcome::TooLarge},
                         // Sparse: takes no disk, and reading it whole would take minutes.
                         {"8 GB", qint64{8} * 1024 * 1024 * 1024, ReadOutcome::TooLarge}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const QString path = PathOf(QStringLiteral("sized"));
    QFile file(path);
    // All cases share one name; truncating first and then resizing gives the file exactly the size
    // of its case, whatever the last one left.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(c.size));
    file.close();
    QElapsedTimer clock;
    clock.start();
    const ReadResult read = ReadWholeFile(path, kLimit);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(read.outcome, c.outcome);
    // A file over the limit gives no bytes at all, not its first part.
    EXPECT_EQ(read.bytes.size(), c.outcome == ReadOutcome::Read ? c.size : 0);
  }
}

// A pipe put in the file's place between the check of its name and the open
// must not make the open wait: the descriptor is opened without waiting and
// judged again. The two threads take turns round by round: each round the
// other thread swaps a pipe or a file in while this one opens, so every open
// meets a swap under way, and however the two are scheduled, the open ends
// with the file opened or turned away, never waiting.
TEST_F(RegularFileTest, APipeSwappedInDuringTheOpenNeverBlocks) {
  const QByteArray target = PathOf(QStringLiteral("swapped")).toUtf8();
  // The spares lie in the target's own folder, so rename puts them in its place in one step and
  // the name is never without a file. That is why Missing is not accepted below.
  const QByteArray spareFifo = target + ".fifo";
  const QByteArray spareFile = target + ".file";
  WriteTextFile(QString::fromUtf8(target), "regular");
  constexpr int kRounds = 2000;
  std::binary_semaphore go{0};
  std::binary_semaphore swapped{0};
  std::thread swapper([&] {
    for (int round = 0; round < kRounds; ++round) {
      go.acquire();
      if (round % 2 == 0) {
        // Even rounds bring a pipe, odd ones a file. The rename took the last spare pipe away, so
        // its name is free again two rounds later.
        if (::mkfifo(spareFifo.constData(), 0666) == 0)
          ::rename(spareFifo.constData(), target.constData());
      } else {
        WriteTextFile(QString::fromUtf8(spareFile), "regular");
        ::rename(spareFile.constData(), target.constData());
      }
      // Released even when the pipe could not be made, or the opening thread would wait for ever.
      swapped.release();
    }
  });
  {
    const Watchdog watchdog("opening a file that keeps turning into a pipe", 60s);
    for (int round = 0; round < kRounds; ++round) {
      // Released before the open, not after it, so that the swap and the open overlap.
      go.release();
      QFile file(QString::fromUtf8(target));
      const OpenOutcome outcome = OpenRegularFile(QString::fromUtf8(target), file).outcome;
      // EXPECT and not ASSERT: returning from here would destroy a thread not yet joined, which
      // ends the whole process.
      EXPECT_TRUE(outcome == OpenOutcome::Opened || outcome == OpenOutcome::NotRegular)
          << "round " << round << ": " << static_cast<int>(outcome);
      // The swap of this round is over before the next begins, so neither semaphore is ever
      // released above its maximum of one.
      swapped.acquire();
    }
  }
  // The thread uses the semaphores and paths by reference, so it must end before they go out of
  // scope.
  swapper.join();
}

}  // namespace
