// SPDX-License-Identifier: GPL-3.0-or-later
// "Play it now" with the game as a Wayland client of weston: the game, on
// Qt's Wayland platform, comes on the session's bus once its window has been
// drawn, and takes the puzzles handed over into its own window; no second
// game starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "base/game_bus.h"
#include "e2e_main.h"
#include "game_handover.h"
#include "support/event_wait.h"
#include "wayland_session.h"

namespace {

// Runs one game against a private compositor and a private session bus, and plays the sender's
// part itself. main fills the two paths, the test waits until the game's service name is
// registered, and GameHandover then passes it two folders in turn. After each one ShownPuzzle asks
// the game over the same bus which folder it has, until the answer matches.
QString gProgram;
QString gPuzzles;  // the build's shipped puzzles
constexpr int kPatienceMs = 30000;

bool WaitFor(const std::function<bool()>& condition) {
  return WaitWithEvents(condition, kPatienceMs);
}

// An error reply, a timeout or a reply with no arguments gives an empty string, so a caller that
// polls simply asks again.
QString ShownPuzzle(QDBusConnection& bus) {
  QDBusMessage call =
      QDBusMessage::createMethodCall(GameBusService(), GameBusPath(), GameBusInterface(),
                                     QString::fromLatin1(kPuzzleFolderMethod));
  // Without this the bus could launch an installed game just to answer the question, and the
  // answer would not come from the game under test.
  call.setAutoStartService(false);
  const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().front().toString();
}

TEST(WaylandHandover, TheGameOnWaylandTakesThePuzzleIntoItsWindow) {
  WaylandSession session;
  QString whyNot;
  if (!session.Start(WaylandSession::Compositor::Weston, QStringLiteral("1024x600"), 1, whyNot)) {
    GTEST_SKIP() << whyNot.toStdString();
  }
  const QProcessEnvironment env =
      session.ClientEnvironment(QProcessEnvironment::systemEnvironment());
  // The address comes from the client environment, so test and game meet on the session's own bus
  // and not on the desktop's.
  QDBusConnection bus = QDBusConnection::connectToBus(
      env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("wayland session"));
  ASSERT_TRUE(bus.isConnected());

  QTemporaryDir work;
  ASSERT_TRUE(QFile::link(gPuzzles, work.filePath(QStringLiteral("puzzles"))));
  QProcess game;
  game.setProcessEnvironment(env);
  game.setWorkingDirectory(work.path());
  game.start(gProgram, {});
  ASSERT_TRUE(game.waitForStarted(kPatienceMs));
  EXPECT_TRUE(WaitFor([&] { return bus.interface()->isServiceRegistered(GameBusService()); }))
      << "the game never came on the bus";

  int starts = 0;
  bool notPlayed = false;
  // The comma expression counts the call and returns false; no process is started here, so starts
  // stays 0 only if this callback is never used.
  GameHandover handover(bus, [&](const QString&) { return ++starts, false; });
  for (const char* name : {"P006 - Sunny Day", "P024 - Under the Sea"}) {
    const QString folder = gPuzzles + u'/' + QLatin1String(name);
    handover.Play(folder, [&] { notPlayed = true; });
    EXPECT_TRUE(WaitFor([&] { return ShownPuzzle(bus) == folder; }))
        << name << ": " << ShownPuzzle(bus).toStdString();
  }
  EXPECT_FALSE(notPlayed);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(game.state(), QProcess::Running);
  game.terminate();
  EXPECT_TRUE(game.waitForFinished(kPatienceMs));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (!TakeArguments(argc, argv, "<tessarino program> <shipped puzzles folder>",
                     {&gProgram, &gPuzzles})) {
    return 2;
  }
  // The folders are compared as text: "/a/puzzles/" would give "/a/puzzles//P006 - Sunny Day",
  // while the cleaned path has a single slash.
  gPuzzles = QDir::cleanPath(gPuzzles);
  return RUN_ALL_TESTS();
}
