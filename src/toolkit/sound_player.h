// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "base/game_sounds.h"

class QWidget;

// What plays the game's sounds, apart from what decides when: the game asks
// for a sound, and tests put a recording player in place of the real one.
// Play returns at once, and asks nothing of the player when no sound can be
// heard.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(GameSound sound) = 0;
};

// The one player of the process; until one is set, a silent one.
SoundPlayer& TheSoundPlayer();
void SetSoundPlayer(SoundPlayer* player);

// The sound-effects module's side of the seam, made on the player's thread
// by the module's entry point; Play may be called from any thread.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void Play(GameSound sound) = 0;
};
// The module's entry point: the output for the sounds in that folder, made
// on the calling thread, or null when no sound can be played.
using MakeSoundOutputFunction = SoundOutput* (*)(const QString& soundsFolder);
inline constexpr auto kMakeSoundOutputName = "TessarinoMakeSoundOutput";

// The game's real player. Qt Multimedia and the sound server's library are
// many shared libraries, and loading them took several milliseconds of
// every start; so they live in a module of their own (the sound-effects
// module beside the program), which a thread of the player's own loads once
// the window has been painted, and there it prepares every sound. The last
// sound asked for before that plays as soon as the sounds are ready; where
// the module, the sounds or a sound server are missing, none is played and
// the game goes on silently.
class ModuleSoundPlayer : public SoundPlayer {
 public:
  // modulePath: the sound-effects module; soundsFolder: the WAV files.
  ModuleSoundPlayer(QString modulePath, QString soundsFolder);
  // The module beside the program, and the first of the folders (relative
  // to the program's) that holds the sounds.
  static std::unique_ptr<ModuleSoundPlayer> BesideProgram(const QStringList& soundsFolders);
  ~ModuleSoundPlayer() override;

  // Starts the preparation on the player's thread once the window has been
  // painted for the first time.
  void PrepareAfterFirstPaint(QWidget& window);
  // Starts it now.
  void Prepare();
  // True once the preparation has ended, with or without an output.
  bool Prepared() const { return prepared_.load(); }
  // True when the sounds can be played (the preparation found an output).
  bool CanPlay() const { return output_.load() != nullptr; }

  void Play(GameSound sound) override;

 private:
  class Thread;
  class FirstPaint;
  const QString modulePath_;
  const QString soundsFolder_;
  std::unique_ptr<Thread> thread_;
  std::atomic<SoundOutput*> output_{nullptr};
  std::atomic<bool> prepared_{false};
  std::mutex early_;  // guards earlySound_ until prepared_
  std::optional<GameSound> earlySound_;
};
