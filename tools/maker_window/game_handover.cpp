// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_handover.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <memory>
#include <utility>

#include "base/game_bus.h"

namespace {

// The game answers at once; a game that does not is stuck, not absent.
constexpr int kAnswerMs = 10000;
// A game takes well under a second to come on the bus; a slow, loaded
// machine gets plenty more.
constexpr int kGameComingMs = 30000;

bool NobodyThere(const QDBusError& error) {
  return error.type() == QDBusError::ServiceUnknown ||
         error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

GameHandover::GameHandover(const QDBusConnection& bus,
                           std::function<bool(const QString&)> startGame, QObject* parent)
    : QObject(parent),
      bus_(bus),
      startGame_(std::move(startGame)),
      watcher_(GameBusService(), bus_, QDBusServiceWatcher::WatchForRegistration) {
  gameComing_.setSingleShot(true);
  connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, &GameHandover::GameArrived);
  connect(&gameComing_, &QTimer::timeout, this, &GameHandover::GameNeverCame);
}

void GameHandover::Play(const QString& folder, std::function<void()> whenNotPlayed) {
  if (WaitingForGame()) {
    waiting_ = folder;
    waitingReport_ = std::move(whenNotPlayed);
    return;
  }
  if (!bus_.isConnected()) {
    // Without a bus there is no telling whether a game runs.
    if (!startGame_(folder)) whenNotPlayed();
    return;
  }
  HandOver(folder, std::move(whenNotPlayed));
}

void GameHandover::HandOver(const QString& folder, std::function<void()> whenNotPlayed) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      GameBusService(), GameBusPath(), GameBusInterface(), QString::fromLatin1(kOpenPuzzleMethod));
  call.setAutoStartService(false);
  call << folder;
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAnswerMs), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this,
          [this, answer, folder, report = std::move(whenNotPlayed)]() mutable {
            answer->deleteLater();
            const QDBusPendingReply<bool> reply = *answer;
            if (reply.isError() && NobodyThere(reply.error())) {
              Start(folder, std::move(report));
            } else if (reply.isError() || !reply.value()) {
              report();
            }
          });
}

void GameHandover::Start(const QString& folder, std::function<void()> whenNotPlayed) {
  // Pushed again while the answer was on its way: that game is coming.
  if (WaitingForGame()) {
    waiting_ = folder;
    waitingReport_ = std::move(whenNotPlayed);
    return;
  }
  if (!startGame_(folder)) {
    whenNotPlayed();
    return;
  }
  startedWith_ = folder;
  gameComing_.start(kGameComingMs);
}

void GameHandover::GameArrived() {
  if (!WaitingForGame()) return;
  gameComing_.stop();
  const QString folder = std::exchange(waiting_, QString());
  auto report = std::exchange(waitingReport_, nullptr);
  if (!folder.isEmpty() && folder != startedWith_) HandOver(folder, std::move(report));
}

void GameHandover::GameNeverCame() {
  // The game started but is not on the bus (it may have ended at once): a
  // puzzle made meanwhile tries again from the start.
  const QString folder = std::exchange(waiting_, QString());
  auto report = std::exchange(waitingReport_, nullptr);
  if (!folder.isEmpty()) Play(folder, std::move(report));
}
