// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Takes a puzzle to the game: the game already running on the session bus
// shows it in its own window; only when none runs is a game started on it.
// A game this handover started is waited for: a puzzle made meanwhile goes
// to it once it is on the bus, so pushing "Play it now" twice never opens a
// second game window.
class GameHandover : public QObject {
  Q_OBJECT

 public:
  // startGame starts the game on a puzzle folder without waiting for it;
  // false when it could not.
  GameHandover(const QDBusConnection& bus, std::function<bool(const QString&)> startGame,
               QObject* parent = nullptr);

  // whenNotPlayed runs, once, when neither the running game took the puzzle
  // nor a game could be started: at once, or later from the event loop.
  void Play(const QString& folder, std::function<void()> whenNotPlayed);

  // Whether a game this handover started has not come on the bus yet.
  bool WaitingForGame() const { return gameComing_.isActive(); }

 private:
  void HandOver(const QString& folder, std::function<void()> whenNotPlayed);
  void Start(const QString& folder, std::function<void()> whenNotPlayed);
  void GameArrived();
  void GameNeverCame();

  QDBusConnection bus_;
  std::function<bool(const QString&)> startGame_;
  QDBusServiceWatcher watcher_;
  QTimer gameComing_;
  QString startedWith_;
  QString waiting_;  // made while the game was coming
  std::function<void()> waitingReport_;
};
