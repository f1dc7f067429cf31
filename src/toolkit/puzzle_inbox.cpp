// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/puzzle_inbox.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "base/game_bus.h"

namespace {

// Longer than any path the system opens.
constexpr qsizetype kMaxPathBytes = 4096;
// How often a puzzle that came while a box was open looks again.
constexpr int kRetryMs = 200;
// The bus's RequestName flags: none. A second game waits in the bus's queue
// for the name and takes it when the first ends; it never takes it away.
constexpr uint kQueueForTheName = 0;

}  // namespace

PuzzleInbox::PuzzleInbox(std::function<QString()> shownFolder, QObject* parent)
    : QObject(parent), shownFolder_(std::move(shownFolder)) {
  delivery_.setSingleShot(true);
  connect(&delivery_, &QTimer::timeout, this, &PuzzleInbox::Deliver);
}

bool PuzzleInbox::Open(QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  if (!bus.registerObject(GameBusPath(), GameBusInterface(), this,
                          QDBusConnection::ExportAllSlots)) {
    return false;
  }
  bus.interface()->asyncCall(QStringLiteral("RequestName"), GameBusService(), kQueueForTheName);
  return true;
}

bool PuzzleInbox::OpenPuzzle(const QString& folder) {
  if (!HandedFolderAcceptable(folder)) return false;
  waiting_ = QDir::cleanPath(folder);
  // The answer goes back to the caller first; the puzzle comes after.
  delivery_.start(0);
  return true;
}

QString PuzzleInbox::PuzzleFolder() const { return shownFolder_ ? shownFolder_() : QString(); }

void PuzzleInbox::Deliver() {
  if (waiting_.isEmpty()) return;
  // A modal box or dialog belongs to a handler still under way.
  if (QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr) {
    delivery_.start(kRetryMs);
    return;
  }
  const QString folder = std::exchange(waiting_, QString());
  emit PuzzleArrived(folder);
}

bool HandedFolderAcceptable(const QString& folder) {
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
  if (folder.toUtf8().size() > kMaxPathBytes) return false;
  if (std::any_of(folder.begin(), folder.end(),
                  [](QChar c) { return c.category() == QChar::Other_Control; })) {
    return false;
  }
  return QFileInfo(folder).isDir();
}
