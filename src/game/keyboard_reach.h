// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "game/phase.h"

class BoardModel;
class TfPuzzle;

// The keys a child or a switch user relies on work at every moment:
// - F10 opens the first menu of the menu bar with its first item lit, as
//   desktops have it; the arrows, Enter and Escape walk the menus from there
//   (Qt's own keys), and F10 in an open menu closes it again. No menu item
//   has a key of its own.
// - Whenever a puzzle is shown, started, viewed or brought back (New, Open,
//   Play again, Start, Show, Restore), the action button has the keyboard's
//   focus, so Space pushes it at once, also after a box or a dialog has
//   closed over it. A finished game's offer takes the focus itself.
class KeyboardReach : public QObject {
  Q_OBJECT

 public:
  KeyboardReach(const BoardModel& board, TfPuzzle& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowPhase(Phase phase);
  void OpenMenuBar();

  TfPuzzle& window_;
};
