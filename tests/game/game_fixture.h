// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <vector>

#include "files/piece_id.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

// The help text after Start and Restore, as the player reads it.
inline const QString kInstructions = QStringLiteral(
    "Click a puzzle piece to select it for moving (to unselect it, click it again). "
    "Then click at the position, where you think, it fits correctly (the piece, that was there, "
    "being placed at its old position). You may view the completed puzzle with the SHOW button "
    "and restore it as it is now, later.");
inline const QString kRestoreText =
    QStringLiteral("Push RESTORE to restore the puzzle at where you left...");

// One exchange of a scripted scramble: first cell, then second cell.
struct Swap {
  int row1, col1, row2, col2;
};

class GameTest : public WindowTest {
 protected:
  TfPuzzle& W() { return Window(); }
  const TPuzzle& Puzzle() { return TfPuzzleProbe::Puzzle(W()); }
  PieceIdGrid& Ids() { return TfPuzzleProbe::PieceIds(W()); }
  ImageControl& Cell(int row, int col) { return *TfPuzzleProbe::PieceImages(W())(row, col); }

  // Queues the draws of a whole Start on a rows x cols board: the given
  // exchanges first, then exchanges of (1, 1) with itself.
  void QueueScramble(int rows, int cols, const std::vector<Swap>& swaps) {
    toolkit.draws.clear();
    for (const Swap& s : swaps) {
      for (int value : {s.row1, s.col1, s.row2, s.col2}) {
        toolkit.draws.push_back(static_cast<std::uint32_t>(value - 1));
      }
    }
    toolkit.draws.resize(static_cast<std::size_t>(rows) * 10 * cols * 4, 0);
  }

  // The arrangement as PieceIds holds it, row by row.
  std::vector<QString> Arrangement() {
    std::vector<QString> ids;
    for (int row = 1; row <= RowsOf(Puzzle()); ++row) {
      for (int col = 1; col <= ColsOf(Puzzle()); ++col) ids.push_back(Ids()(row, col));
    }
    return ids;
  }

  // The board invariant: every cell of the puzzle is visible and shows the
  // piece its PieceIds entry names (or, while the completed picture is on
  // view, its home piece).
  void ExpectBoardShows(bool homePieces = false) {
    for (int row = 1; row <= RowsOf(Puzzle()); ++row) {
      for (int col = 1; col <= ColsOf(Puzzle()); ++col) {
        SCOPED_TRACE(testing::Message() << "cell " << row << "," << col);
        EXPECT_FALSE(Cell(row, col).isHidden());
        EXPECT_EQ(Shown(row, col), homePieces ? PieceId(row, col) : Ids()(row, col));
      }
    }
  }

  QString HelpText() { return W().edHelp->toPlainText(); }
  int HelpEntries() { return W().edHelp->document()->blockCount(); }
  bool MarkerShown() { return !W().shSelect->isHidden(); }
  bool NoPieceSelected() { return TfPuzzleProbe::NoPieceSelected(W()); }
  bool StateSaved() { return TfPuzzleProbe::StateSaved(W()); }

  // What the player sees at a point of the client area.
  QColor ColorAt(QPoint clientPos) {
    return W().ClientArea()->grab(QRect(clientPos, QSize(1, 1))).toImage().pixelColor(0, 0);
  }
};
