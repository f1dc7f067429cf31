// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QDBusConnection;

// The game's door on the desktop's session bus: another program of the
// player's, the puzzle maker, hands it a puzzle folder to show. Only the path
// of a folder that exists is taken; the game then reads it as it reads any
// puzzle folder the player chooses. A puzzle arrives between two handlers,
// never while a box or dialog of the game is open, and only the last one
// handed over counts.
class PuzzleInbox : public QObject {
  Q_OBJECT

 public:
  // shownFolder tells the folder of the puzzle on the board.
  explicit PuzzleInbox(std::function<QString()> shownFolder, QObject* parent = nullptr);

  // Puts the inbox on the bus and asks for the game's name there, without
  // waiting for the answer: a second game gets the name only once the first
  // has ended. False when the bus is not there.
  bool Open(QDBusConnection& bus);

 public slots:
  // Called over the bus. True when the folder is taken.
  bool OpenPuzzle(const QString& folder);
  QString PuzzleFolder() const;

 signals:
  void PuzzleArrived(const QString& folder);

 private:
  void Deliver();

  std::function<QString()> shownFolder_;
  QString waiting_;
  QTimer delivery_;
};

// Whether a path handed over names a folder the game may read: absolute,
// of a sensible length and free of control characters, and an existing
// folder (a link to one counts, as the puzzles folder's links do).
bool HandedFolderAcceptable(const QString& folder);
