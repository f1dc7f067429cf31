// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of play as the player's clicks bring them, heard through a
// recording player, and Options > Sound with the small file that keeps it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <vector>

#include "game/sound_setting.h"
#include "game_fixture.h"
#include "support/file_bytes.h"
#include "toolkit/sound_player.h"

namespace {

class RecordingPlayer : public SoundPlayer {
 public:
  void Play(GameSound sound) override { played.push_back(sound); }
  std::vector<GameSound> played;
};

const char* Name(GameSound sound) { return GameSoundFile(sound); }

class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetSoundPlayer(&player_);
  }
  void TearDown() override {
    SetSoundPlayer(nullptr);
    GameTest::TearDown();
  }

  // The sounds played since the last call, once the click has been handled
  // to its end (an exchange's sound waits for that).
  std::vector<GameSound> Heard() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return std::exchange(player_.played, {});
  }

  QString SoundFile() const { return WorkDir() + QStringLiteral("/tessarino-sound.conf"); }
  QByteArray SoundFileBytes() const { return FileBytes(SoundFile()).value_or("<no file>"); }
  QByteArray SettingsBytes() const {
    return FileBytes(WorkDir() + QStringLiteral("/tessarino.conf")).value_or("<no file>");
  }

  RecordingPlayer player_;
};

using Sounds = std::vector<GameSound>;

// A whole game, click by click, with what each click makes heard. The
// scramble swaps (1,1) with (1,2) and (2,1) with (2,2), and leaves every other
// piece home.
TEST_F(SoundTest, EveryMomentOfAGameHasItsSoundAndIdleClicksHaveNone) {
  AddDefaultPuzzle({});
  CreateWindow();
  const struct Step {
    const char* what;
    std::vector<std::pair<int, int>> clicks;  // (0, 0) pushes the action button
    Sounds heard;
  } kSteps[] = {
      {"a piece before Start", {{1, 1}, {1, 1}}, {}},
      {"Start", {{0, 0}}, {GameSound::Scramble}},
      {"pick up", {{1, 1}}, {GameSound::Pick}},
      {"put it down again", {{1, 1}}, {GameSound::PutDown}},
      {"Show, and clicks on the finished picture", {{0, 0}, {1, 1}, {1, 2}}, {}},
      {"Restore", {{0, 0}}, {}},
      {"a swap that brings both pieces home", {{1, 1}, {1, 2}}, {GameSound::Pick, GameSound::Home}},
      {"a swap that brings no piece home", {{2, 1}, {3, 3}}, {GameSound::Pick, GameSound::Swap}},
      {"a swap that brings one piece home", {{3, 3}, {2, 2}}, {GameSound::Pick, GameSound::Home}},
      {"the last swap", {{3, 3}, {2, 1}}, {GameSound::Pick, GameSound::Finish}},
      {"a piece after the finish", {{1, 1}, {1, 2}}, {}},
  };
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.what);
    if (step.clicks.front().first == 0 && std::string_view(step.what) == "Start") {
      QueueScramble(3, 4, {{1, 1, 1, 2}, {2, 1, 2, 2}});
    }
    Sounds heard;
    for (const auto& [row, col] : step.clicks) {
      if (row == 0) {
        PushAction();
      } else {
        ClickCell(row, col);
      }
      for (const GameSound sound : Heard()) heard.push_back(sound);
    }
    std::vector<const char*> names;
    std::vector<const char*> expected;
    for (const GameSound sound : heard) names.push_back(Name(sound));
    for (const GameSound sound : step.heard) expected.push_back(Name(sound));
    EXPECT_EQ(names, expected);
  }
  EXPECT_EQ(toolkit.boxes.size(), 1u) << "the completion box";
}

TEST_F(SoundTest, SoundIsTheLastOptionAndOnAtTheFirstStartWithoutWritingAFile) {
  TfPuzzle& w = CreateWindow();
  const QList<QAction*> items = w.mOptions->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.back(), w.mOptionsSound);
  EXPECT_EQ(w.mOptionsSound->text(), "Sound");
  EXPECT_EQ(w.mOptionsSound->objectName(), "mOptionsSound");
  EXPECT_TRUE(w.mOptionsSound->isCheckable());
  EXPECT_TRUE(w.mOptionsSound->isChecked());
  EXPECT_FALSE(QFile::exists(SoundFile()));
  EXPECT_EQ(SettingsBytes(), "1000101\r\n");
}

// Off in one click, kept in its own file at once, and still off at the next
// start; the settings file never holds it.
TEST_F(SoundTest, SwitchedOffItIsSilentAndStaysOffAtTheNextStart) {
  AddDefaultPuzzle({});
  TfPuzzle& w = CreateWindow();
  w.mOptionsSound->trigger();
  EXPECT_FALSE(w.mOptionsSound->isChecked());
  EXPECT_EQ(SoundFileBytes(), "0\r\n");
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  ClickCell(1, 1);
  ClickCell(1, 1);
  ClickCell(1, 1);
  ClickCell(1, 2);
  EXPECT_TRUE(Heard().empty());
  EXPECT_EQ(toolkit.boxes.size(), 1u) << "the completion box";
  w.mPuzzleExit->trigger();
  EXPECT_EQ(SettingsBytes(), "1000101\r\n");

  TfPuzzle& again = CreateWindow();
  EXPECT_FALSE(again.mOptionsSound->isChecked());
  again.mOptionsSound->trigger();
  EXPECT_TRUE(again.mOptionsSound->isChecked());
  EXPECT_EQ(SoundFileBytes(), "1\r\n");
  QueueScramble(3, 4, {{1, 1, 1, 2}});
  PushAction();
  EXPECT_EQ(Heard(), Sounds{GameSound::Scramble});
}

// What the file holds at start: only a first "0" switches the sound off;
// anything the game cannot read leaves it on, and says nothing.
TEST_F(SoundTest, TheFileSwitchesItOffOnlyWithAZero) {
  const struct {
    const char* what;
    QByteArray bytes;  // "<folder>": a folder of that name
    bool on;
  } kCases[] = {
      {"off", "0\r\n", false},   {"on", "1\r\n", true},           {"no line end", "0", false},
      {"empty", "", true},       {"something else", "x\n", true}, {"a folder", "<folder>", true},
      {"off, LF", "0\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    QDir(SoundFile()).removeRecursively();
    QFile::remove(SoundFile());
    if (c.bytes == "<folder>") {
      ASSERT_TRUE(QDir().mkpath(SoundFile()));
    } else {
      WriteTextFile(SoundFile(), c.bytes);
    }
    EXPECT_EQ(LoadSoundSetting(), c.on);
    TfPuzzle& w = CreateWindow();
    EXPECT_EQ(w.mOptionsSound->isChecked(), c.on);
    EXPECT_TRUE(toolkit.errors.empty());
  }
}

// Where the file cannot be written, the player is told, as for the settings
// file, and the sound is as the click left it for the rest of the game.
TEST_F(SoundTest, AFileThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(QDir().mkpath(SoundFile() + QStringLiteral("/inside")));
  TfPuzzle& w = CreateWindow();
  w.mOptionsSound->trigger();
  EXPECT_FALSE(w.mOptionsSound->isChecked());
  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(
      toolkit.errors.front().startsWith(QStringLiteral("Cannot write the sound setting file %1: ")
                                            .arg(QDir::toNativeSeparators(SoundFile()))))
      << toolkit.errors.front().toStdString();
}

}  // namespace
