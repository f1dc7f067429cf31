// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>

#include "base/game_sounds.h"

class BoardModel;
class QAction;
class TfPuzzle;

// The sounds a child hears as the game is played: a soft pick when a piece
// is picked up, another when it is put down again, a swap, a brighter note
// when a swap brings a piece home, a short tune when the puzzle is done and
// a gentle patter when Start scrambles the board. It listens to the board
// and plays through the process's sound player; Options > Sound (kept in
// its own file) switches it off and on.
class GameSounds : public QObject {
  Q_OBJECT

 public:
  // Listens to the board from now on, and keeps the window's Sound item;
  // a child of the window.
  GameSounds(const BoardModel& board, TfPuzzle& window);

 private:
  void Picked();
  void PutDown();
  void Exchanged(bool cameHome);
  void Completed();
  void Scrambled();

  void Play(GameSound sound);
  void PlayAfterTheClick(GameSound sound);
  void PlayExchange();

  QAction& soundItem_;
  // The sound of an exchange waits for the rest of the click: when the
  // exchange finished the puzzle, the tune plays instead.
  std::optional<GameSound> exchange_;
};
