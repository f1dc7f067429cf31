// SPDX-License-Identifier: GPL-3.0-or-later
// "Play it now" against the real game on a private session bus (the test runs
// under dbus-run-session): a running game takes the puzzle into its own window,
// and a game is started only when none runs.
#include "game_handover.h"

#include <signal.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "base/game_bus.h"
#include "gtest/gtest.h"
#include "maker_services.h"
#include "support/event_wait.h"
#include "support/qstring_print.h"

namespace {

constexpr int kPatienceMs = 30000;

QString ShippedPuzzle(const char* name) {
  return QStringLiteral(TESSARINO_SHIPPED_PUZZLES "/") + QLatin1String(name);
}

// Runs the event loop until the condition holds or the patience runs out.
bool WaitFor(const std::function<bool()>& condition) {
  return WaitWithEvents(condition, kPatienceMs);
}

QString ShownPuzzle() {
  QDBusMessage call =
      QDBusMessage::createMethodCall(GameBusService(), GameBusPath(), GameBusInterface(),
                                     QString::fromLatin1(kPuzzleFolderMethod));
  call.setAutoStartService(false);
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  return reply.arguments().front().toString();
}

bool GameOnTheBus() {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(GameBusService());
}

class GameHandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected())
        << "run under dbus-run-session: no session bus";
    ASSERT_FALSE(GameOnTheBus()) << "a game is on this private bus already";
    // The game's working folder: the shipped puzzles, and a settings file of its own.
    ASSERT_TRUE(QDir().mkpath(Work("")));
    ASSERT_TRUE(QFile::link(QStringLiteral(TESSARINO_SHIPPED_PUZZLES), Work("puzzles")));
    // What the maker finds as "tessarino" on the PATH: the game, after a
    // line in the log with its process id for every start.
    const QString wrapper = Bin("tessarino");
    ASSERT_TRUE(QDir().mkpath(Bin("")));
    QFile script(wrapper);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho $$ >>'%1'\ncd '%2' || exit 1\nexec '%3' \"$@\"\n")
                     .arg(Starts(), Work(""), QStringLiteral(TESSARINO_GAME))
                     .toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    path_ = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(Bin("")));
  }

  void TearDown() override {
    qputenv("PATH", path_);
    for (const QString& pid : StartedGames()) kill(pid.toInt(), SIGTERM);
    for (QProcess* game : {&own_, &second_}) {
      if (game->state() == QProcess::NotRunning) continue;
      game->terminate();
      game->waitForFinished(kPatienceMs);
    }
    // The next test finds the bus as it was.
    EXPECT_TRUE(WaitFor([] { return !GameOnTheBus(); }));
  }

  QString Work(const char* name) const {
    return dir_.path() + QStringLiteral("/work/") + QLatin1String(name);
  }
  QString Bin(const char* name) const {
    return dir_.path() + QStringLiteral("/bin/") + QLatin1String(name);
  }
  QString Starts() const { return dir_.path() + QStringLiteral("/starts.log"); }

  QStringList StartedGames() const {
    QFile log(Starts());
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  // A game the player started from the menu.
  void StartOwnGame() {
    own_.setWorkingDirectory(Work(""));
    own_.start(QStringLiteral(TESSARINO_GAME), {});
    ASSERT_TRUE(own_.waitForStarted(kPatienceMs));
    ASSERT_TRUE(WaitFor(GameOnTheBus)) << "the game never came on the bus";
  }

  QTemporaryDir dir_;
  QProcess own_;
  QProcess second_;
  QByteArray path_;
};

TEST_F(GameHandoverTest, TheRunningGameShowsThePuzzleAndNoOtherGameStarts) {
  StartOwnGame();
  EXPECT_EQ(ShownPuzzle(), QDir::cleanPath(Work("puzzles/P016 - Merry Xmas")));

  QtMakerServices services;
  bool notPlayed = false;
  services.PlayPuzzle(ShippedPuzzle("P006 - Sunny Day"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P006 - Sunny Day"); }))
      << ShownPuzzle().toStdString();
  services.PlayPuzzle(ShippedPuzzle("P024 - Under the Sea"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P024 - Under the Sea"); }))
      << ShownPuzzle().toStdString();
  EXPECT_FALSE(notPlayed);
  EXPECT_EQ(StartedGames(), QStringList());
  EXPECT_EQ(own_.state(), QProcess::Running);
}

TEST_F(GameHandoverTest, WithNoGameOneStartsAndTakesEveryPuzzleAfter) {
  QtMakerServices services;
  bool notPlayed = false;
  // Pushed twice before the game is on the screen: still one game.
  services.PlayPuzzle(ShippedPuzzle("P006 - Sunny Day"), [&] { notPlayed = true; });
  services.PlayPuzzle(ShippedPuzzle("P060 - Space Trip"), [&] { notPlayed = true; });
  ASSERT_TRUE(WaitFor([this] { return !StartedGames().isEmpty(); })) << "no game started";
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P060 - Space Trip"); }))
      << ShownPuzzle().toStdString();
  services.PlayPuzzle(ShippedPuzzle("P024 - Under the Sea"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P024 - Under the Sea"); }))
      << ShownPuzzle().toStdString();
  EXPECT_FALSE(notPlayed);
  EXPECT_EQ(StartedGames().size(), 1);
}

// A second game started from the menu waits its turn: once the first ends,
// the next puzzle goes to it, and still nothing new starts.
TEST_F(GameHandoverTest, ASecondGameTakesOverWhenTheFirstEnds) {
  StartOwnGame();
  second_.setWorkingDirectory(Work(""));
  second_.start(QStringLiteral(TESSARINO_GAME), {ShippedPuzzle("P006 - Sunny Day")});
  ASSERT_TRUE(second_.waitForStarted(kPatienceMs));
  // The first answers while it runs.
  EXPECT_EQ(ShownPuzzle(), QDir::cleanPath(Work("puzzles/P016 - Merry Xmas")));
  own_.terminate();
  ASSERT_TRUE(own_.waitForFinished(kPatienceMs));
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P006 - Sunny Day"); }))
      << ShownPuzzle().toStdString();

  QtMakerServices services;
  bool notPlayed = false;
  services.PlayPuzzle(ShippedPuzzle("P024 - Under the Sea"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([] { return ShownPuzzle() == ShippedPuzzle("P024 - Under the Sea"); }))
      << ShownPuzzle().toStdString();
  EXPECT_FALSE(notPlayed);
  EXPECT_EQ(StartedGames(), QStringList());
}

TEST_F(GameHandoverTest, SaysSoWhenNoGameTakesThePuzzle) {
  StartOwnGame();
  // A running game turns away what is not a folder; nothing starts instead.
  QtMakerServices services;
  bool notPlayed = false;
  services.PlayPuzzle(Work("no such puzzle"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([&] { return notPlayed; }));
  EXPECT_EQ(ShownPuzzle(), QDir::cleanPath(Work("puzzles/P016 - Merry Xmas")));
  EXPECT_EQ(StartedGames(), QStringList());

  // With no game running and none to start, at once.
  own_.terminate();
  ASSERT_TRUE(own_.waitForFinished(kPatienceMs));
  ASSERT_TRUE(WaitFor([] { return !GameOnTheBus(); }));
  qputenv("PATH", QFile::encodeName(Work("")));
  GameHandover handover(QDBusConnection::sessionBus(), [](const QString&) { return false; });
  notPlayed = false;
  handover.Play(ShippedPuzzle("P006 - Sunny Day"), [&] { notPlayed = true; });
  EXPECT_TRUE(WaitFor([&] { return notPlayed; }));
}

}  // namespace
