// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound player where no sound can be heard: without its module,
// without its sounds, or without a sound server, it is ready at once, plays
// nothing and says nothing. (Sounds heard at a real server: the sound
// end-to-end test and the sound bench.)
#include "toolkit/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>

namespace {

QStringList gMessages;
std::mutex gMessagesMutex;

// Every message of the process while the player is prepared, from any thread.
class Messages {
 public:
  Messages() {
    const std::lock_guard lock(gMessagesMutex);
    gMessages.clear();
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      const std::lock_guard lock(gMessagesMutex);
      gMessages << m;
    });
  }
  ~Messages() { qInstallMessageHandler(previous_); }
  static QStringList Said() {
    const std::lock_guard lock(gMessagesMutex);
    return gMessages;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

bool WaitUntilPrepared(const ModuleSoundPlayer& player) {
  QElapsedTimer waited;
  waited.start();
  while (!player.Prepared() && waited.elapsed() < 30000) QThread::msleep(1);
  return player.Prepared();
}

TEST(SoundPlayerTest, WhereNoSoundCanBeHeardItIsSilentAndSaysNothing) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  const QString module = QStringLiteral(TESSARINO_SOUND_MODULE);
  const QString sounds = QStringLiteral(TESSARINO_SOUNDS_DIR);
  const QString nowhere = QStringLiteral("unix:") + empty.path() + QStringLiteral("/no-server");
  const struct {
    const char* what;
    QString module;
    QString sounds;
  } kCases[] = {
      {"no module", empty.path() + QStringLiteral("/missing.so"), sounds},
      {"a module that is no module", sounds + QStringLiteral("/pick.wav"), sounds},
      {"no sounds", module, empty.path()},
      {"no sound server", module, sounds},
  };
  // A server address where nothing listens, for the whole process: Qt
  // Multimedia asks for its server once.
  qputenv("PULSE_SERVER", nowhere.toLocal8Bit());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const Messages messages;
    ModuleSoundPlayer player(c.module, c.sounds);
    player.Play(GameSound::Pick);  // asked for before the sounds are ready
    player.Prepare();
    ASSERT_TRUE(WaitUntilPrepared(player));
    EXPECT_FALSE(player.CanPlay());
    player.Play(GameSound::Finish);
    EXPECT_EQ(Messages::Said(), QStringList());
  }
}

TEST(SoundPlayerTest, UntilOneIsSetTheProcessPlaysNothing) {
  TheSoundPlayer().Play(GameSound::Swap);  // the silent player: nothing to see, nothing to crash
  ModuleSoundPlayer player(QStringLiteral("/nowhere.so"), QStringLiteral("/nowhere"));
  SetSoundPlayer(&player);
  EXPECT_EQ(&TheSoundPlayer(), &player);
  SetSoundPlayer(nullptr);
  EXPECT_NE(&TheSoundPlayer(), &player);
}

}  // namespace
