// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "files/tpuzzle.h"
#include "game/phase.h"

// The cells of a board being laid out, one after the other; the pictures
// decoded for them meanwhile go with it.
class BoardLayOut {
 public:
  virtual ~BoardLayOut() = default;
  // Puts cell (row, col) at its place on the board and shows it with its home
  // piece's picture; a picture that cannot be loaded throws, and the cells
  // after it stay hidden.
  virtual void PlaceHomePiece(int row, int col) = 0;
};

// What the rules need of the screen, and all they may touch of it: the game's
// window is one. Cells are counted from 1, as the game counts them.
class BoardScreen {
 public:
  virtual ~BoardScreen() = default;

  // The caption above the board, width pixels wide.
  virtual void ShowCaption(const QString& text, int width) = 0;
  // Sizes the preview and the cells for puzzle, shows the complete picture in
  // the preview (throwing when it cannot be loaded) and then hides every
  // cell; the cells are placed one by one through what it returns.
  virtual std::unique_ptr<BoardLayOut> LayOutBoard(const TPuzzle& puzzle) = 0;
  // Loads into every cell of the puzzle, row by row, the picture of the piece
  // pieceOf names; the first that fails throws there and leaves the cells
  // after it as they were.
  virtual void ShowPieces(const TPuzzle& puzzle,
                          const std::function<QString(int row, int col)>& pieceOf) = 0;
  // The two cells exchange their pictures.
  virtual void ExchangePictures(int row1, int col1, int row2, int col2) = 0;
  // The marker on cell (row, col) of puzzle's board, in puzzle's colour.
  virtual void ShowMarker(const TPuzzle& puzzle, int row, int col) = 0;
  virtual void HideMarker() = 0;
  // The help text; AtEnd leaves it scrolled as it comes, FromStart shows its
  // first line.
  enum class HelpPlace { AtEnd, FromStart };
  virtual void ShowHelp(const QString& text, HelpPlace place) = 0;
  // The action button as the phase has it: its caption, and whether it can
  // be pushed.
  virtual void ShowPhase(Phase phase) = 0;
};
