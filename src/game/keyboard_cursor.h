// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FrameControl;
class TfPuzzle;

// Play by keys: the arrow keys move a frame over the board's cells, Enter
// (or Return) does what a click on the framed cell does, Escape puts a
// picked-up piece down as a second click on it does. The frame shows only
// after an arrow key and hides at a mouse click or a change of phase. The
// action button keeps its Space key and stays the only Tab stop; arrow keys
// never move the focus.
class KeyboardCursor : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardCursor(TfPuzzle& window);

  bool Shown() const;
  int Row() const { return row_; }
  int Col() const { return col_; }
  void Hide();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* object) const;
  bool HandleKey(int key, bool autoRepeat);
  void MoveBy(int rows, int cols);
  void ShowAt(int row, int col);

  TfPuzzle& window_;
  FrameControl* frame_;
  int row_ = 1;
  int col_ = 1;
};
