// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/puzzle_inbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "support/special_files.h"

namespace {

// Checks that an inbox answers at once whether it takes a path, and hands the puzzle over
// afterwards as a signal from the event loop. Taken are absolute paths of existing folders, also
// through a link; the signal carries the path cleaned but with links left in place. A table of
// paths, built on a temporary folder, gives each case an inbox and a spy of its own. A second test
// holds a message box open to show that delivery waits and that a later puzzle replaces an earlier
// one.
TEST(PuzzleInbox, TakesOnlyTheFullPathOfAFolder) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/P006 - Our Cat");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::link(folder, dir.path() + QStringLiteral("/link")));
  QFile file(dir.path() + QStringLiteral("/puzzle.ini"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, dir.path() + QStringLiteral("/pipe")));
  struct Case {
    QString path;
    bool taken;
  };
  // A trailing slash is cleaned off, so the second row arrives as the first does. The last row
  // would clean to the same folder, yet with 5000 slashes behind it the path is refused.
  const Case cases[] = {
      {folder, true},
      {folder + u'/', true},
      {dir.path() + QStringLiteral("/link"), true},
      {QString(), false},
      {QStringLiteral("P006 - Our Cat"), false},
      {QStringLiteral("../P006 - Our Cat"), false},
      {dir.path() + QStringLiteral("/missing"), false},
      {dir.path() + QStringLiteral("/puzzle.ini"), false},
      {dir.path() + QStringLiteral("/pipe"), false},
      {folder + QStringLiteral("\n/etc"), false},
      {folder + QString(5000, u'/'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.left(200).toStdString());
    PuzzleInbox inbox([] { return QString(); });
    QSignalSpy arrived(&inbox, &PuzzleInbox::PuzzleArrived);
    EXPECT_EQ(inbox.OpenPuzzle(c.path), c.taken);
    // The answer goes back first; the puzzle comes from the event loop.
    EXPECT_EQ(arrived.size(), 0);
    if (c.taken) {
      EXPECT_TRUE(arrived.wait(10000));
      ASSERT_EQ(arrived.size(), 1);
      EXPECT_EQ(arrived.front().front().toString(), QDir::cleanPath(c.path));
    }
  }
}

// Two puzzles handed over while a box is open: once it closes, the last one
// comes, alone.
TEST(PuzzleInbox, WaitsForAnOpenBoxAndKeepsTheLastPuzzle) {
  QTemporaryDir dir;
  const QString first = dir.path() + QStringLiteral("/first");
  const QString last = dir.path() + QStringLiteral("/last");
  ASSERT_TRUE(QDir().mkpath(first));
  ASSERT_TRUE(QDir().mkpath(last));
  PuzzleInbox inbox([&] { return last; });
  QSignalSpy arrived(&inbox, &PuzzleInbox::PuzzleArrived);
  QMessageBox box(QMessageBox::Information, QStringLiteral("Tessarino"), QStringLiteral("open"));
  // Stays -1 if the inner timer never ran, so a 0 below proves that the look took place.
  int seenWhileOpen = -1;
  // exec() blocks, so both puzzles are handed over by a timer that fires inside the box's own
  // event loop.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(inbox.OpenPuzzle(first));
    EXPECT_TRUE(inbox.OpenPuzzle(last));
    // Long enough for several looks, each finding the box still open.
    QTimer::singleShot(1000, [&] {
      seenWhileOpen = static_cast<int>(arrived.size());
      box.done(0);
    });
  });
  box.exec();
  EXPECT_EQ(seenWhileOpen, 0);
  EXPECT_TRUE(arrived.wait(10000));
  ASSERT_EQ(arrived.size(), 1);
  EXPECT_EQ(arrived.front().front().toString(), last);
  EXPECT_EQ(inbox.PuzzleFolder(), last);
}

}  // namespace
