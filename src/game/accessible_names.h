// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>
#include <utility>

class TfPuzzle;

// Gives the window's controls the names and roles assistive technology reads
// ("Piece, row 2, column 3", with "picked up" while that piece is), and keeps
// the picked-up piece's name current as the board says a piece was picked
// up, put down or exchanged, or a new phase began.
class AccessibleNames : public QObject {
  Q_OBJECT

 public:
  explicit AccessibleNames(TfPuzzle& window);

  // Names a cell as a piece, picked up or not.
  void NamePiece(int row, int col, bool pickedUp);

 private:
  void Refresh();

  TfPuzzle& window_;
  std::optional<std::pair<int, int>> named_;  // the cell named as picked up
};
