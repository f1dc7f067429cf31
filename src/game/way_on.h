// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "game/phase.h"

class BoardModel;
class QPushButton;
class QWidget;
class TfPuzzle;

// A way on from the finished picture. Once the completion box is closed, two
// large buttons stand over the board: "Play again" (the same puzzle, ready
// to start) and "Another puzzle" (Puzzle > New's chooser). "Play again" takes
// the keyboard's focus; the arrow keys and Tab go from one to the other,
// Enter or Space pushes the one with the focus. The offer goes as soon as a
// puzzle is shown, however it came. The window's own controls keep the
// finished game's look: the action button stays greyed out and the help
// line as it was.
class WayOn : public QObject {
  Q_OBJECT

 public:
  WayOn(const BoardModel& board, TfPuzzle& window);

  // Made the first time a game is finished; null until then.
  QWidget* Panel() const { return panel_; }
  QPushButton* PlayAgain() const { return playAgain_; }
  QPushButton* AnotherPuzzle() const { return anotherPuzzle_; }
  bool Offered() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowPhase(Phase phase);
  void Make();
  void Offer();
  void Withdraw();
  // After a button's command: still offered (a cancelled chooser), the
  // focus comes back to it.
  void RefocusIfStill(QPushButton* button);

  const BoardModel& board_;
  TfPuzzle& window_;
  QWidget* panel_ = nullptr;
  QPushButton* playAgain_ = nullptr;
  QPushButton* anotherPuzzle_ = nullptr;
};
