// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_sounds.h"

#include <QAction>

#include "game/board_model.h"
#include "game/sound_setting.h"
#include "game/tf_puzzle.h"
#include "toolkit/error_guard.h"
#include "toolkit/sound_player.h"

// Turns the board's signals into sounds. Pick, put-down and scramble play at once, while an
// exchange and a completion share the one slot exchange_, which PlayExchange empties on a later
// turn of the event loop. Every sound ends in Play, which asks the menu item's mark at that
// moment.
GameSounds::GameSounds(const BoardModel& board, TfPuzzle& window)
    : QObject(&window), soundItem_(*window.mOptionsSound) {
  // setChecked does not emit triggered, so loading the setting does not write it back.
  soundItem_.setChecked(LoadSoundSetting());
  // The click has set the new mark already; it is what the file keeps.
  connect(&soundItem_, &QAction::triggered, this,
          [](bool on) { Guarded([on] { SaveSoundSetting(on); }); });
  connect(&board, &BoardModel::PiecePicked, this, &GameSounds::Picked);
  connect(&board, &BoardModel::PiecePutDown, this, &GameSounds::PutDown);
  connect(&board, &BoardModel::PiecesExchanged, this,
          [this](int, int, int, int, bool cameHome) { Exchanged(cameHome); });
  connect(&board, &BoardModel::Completed, this, &GameSounds::Completed);
  connect(&board, &BoardModel::Scrambled, this, &GameSounds::Scrambled);
}

void GameSounds::Picked() { Play(GameSound::Pick); }
void GameSounds::PutDown() { Play(GameSound::PutDown); }
void GameSounds::Scrambled() { Play(GameSound::Scramble); }

void GameSounds::Exchanged(bool cameHome) {
  if (exchange_ != GameSound::Finish)
    PlayAfterTheClick(cameHome ? GameSound::Home : GameSound::Swap);
}

void GameSounds::Completed() { PlayAfterTheClick(GameSound::Finish); }

void GameSounds::PlayAfterTheClick(GameSound sound) {
  const bool waiting = exchange_.has_value();
  exchange_ = sound;
  // Queued only when nothing was waiting: a swap followed by Finish replaces the sound but still
  // plays once.
  if (!waiting) QMetaObject::invokeMethod(this, &GameSounds::PlayExchange, Qt::QueuedConnection);
}

void GameSounds::PlayExchange() {
  if (exchange_) Play(*exchange_);
  exchange_.reset();
}

void GameSounds::Play(GameSound sound) {
  if (soundItem_.isChecked()) TheSoundPlayer().Play(sound);
}
