// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker_services.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include "game_handover.h"
#include "picture_dialog.h"

namespace {

// Carries out the maker window's requests to the desktop: message boxes, choosing a picture,
// starting the game and measuring free disk space. The boxes are modal and return once answered,
// while the game is started detached and outlives the maker. Failures come back as false or an
// empty optional, so telling the user is left to the caller.
QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Warning: return QMessageBox::Warning;
    case BoxKind::Error: return QMessageBox::Critical;
    case BoxKind::Information: break;
  }
  return QMessageBox::Information;
}

bool IsProgram(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

QtMakerServices::QtMakerServices() = default;
QtMakerServices::~QtMakerServices() = default;

void QtMakerServices::Tell(QWidget* parent, BoxKind kind, const QString& title,
                           const QString& text) {
  QMessageBox box(IconOf(kind), title, text, QMessageBox::Ok, parent);
  // File and puzzle names in the text are shown as written, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtMakerServices::Ask(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtMakerServices::ChoosePicture(QWidget* parent, const QString& startFolder) {
  return ChoosePictureWithPreview(parent, startFolder);
}

void QtMakerServices::PlayPuzzle(const QString& puzzleFolder, std::function<void()> whenNotPlayed) {
  if (!handover_) {
    handover_ = std::make_unique<GameHandover>(QDBusConnection::sessionBus(), &StartGameOn);
  }
  handover_->Play(puzzleFolder, std::move(whenNotPlayed));
}

bool StartGameOn(const QString& puzzleFolder) {
  const QString game = FindGame(QCoreApplication::applicationDirPath());
  if (game.isEmpty()) return false;
  // The installed launcher chooses the game's folder itself; a game in a
  // build finds its help and puzzles in the folder it lies in.
  return QProcess::startDetached(game, {puzzleFolder}, QFileInfo(game).absolutePath());
}

std::optional<qint64> QtMakerServices::FreeBytes(const QString& folder) {
  // The puzzles folder may not exist yet; the disk is the one of its
  // nearest existing parent.
  QFileInfo existing(folder);
  // Climbs one folder at a time: if only /a exists, /a/b/c leads to /a/b and then /a. The last two
  // conditions end the loop at a root, which has no parent to climb to.
  while (!existing.exists() && !existing.isRoot() &&
         existing.absoluteFilePath() != existing.absolutePath()) {
    existing = QFileInfo(existing.absolutePath());
  }
  const QStorageInfo storage(existing.absoluteFilePath());
  if (!storage.isValid() || !storage.isReady()) return std::nullopt;
  return storage.bytesAvailable();
}

QString FindGame(const QString& makerFolder) {
  const QString beside = makerFolder + QStringLiteral("/tessarino");
  // A game beside the maker wins over one on the PATH, so a build starts its own game rather than
  // an installed one.
  if (IsProgram(beside)) return beside;
  return QStandardPaths::findExecutable(QStringLiteral("tessarino"));
}
