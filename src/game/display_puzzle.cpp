// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/display_puzzle.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/picture_batch.h"
#include "files/piece_id.h"
#include "game/layout.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

// Pieces narrower than 2 pixels and previews of negative size are allowed in
// puzzle.ini. A control is then simply empty: Qt would keep a negative size as
// given, and the preview's left edge would overflow for the most negative width.
int AtLeastEmpty(std::int32_t extent) { return std::max(extent, 0); }

}  // namespace

void DisplayPuzzle(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds) {
  TfPuzzle& window = *fPuzzle;
  const std::uint32_t pieces =
      static_cast<std::uint32_t>(puzzle.piece_rows) * static_cast<std::uint32_t>(puzzle.piece_cols);
  window.stPuzzle->setText(PuzzleTitleText(ShownName(puzzle), pieces));
  window.stPuzzle->resize(puzzle.piece_cols * puzzle.piece_width, window.stPuzzle->height());

  ImageControl& preview = *window.imP0000;
  preview.resize(AtLeastEmpty(puzzle.picture_display_width),
                 AtLeastEmpty(puzzle.picture_display_height));
  preview.move(window.ClientWidth() - preview.width() - kPreviewRightGap, preview.y());

  // Every picture is decoded on the side from here on, each at the size its
  // control has or is about to get; each control takes its own when it is
  // reached, so a failure stops the routine where it always did.
  window.MakeCells(RowsOf(puzzle), ColsOf(puzzle));
  const QSize cellSize = PiecePictureSize(puzzle);
  std::vector<PictureRequest> requests{
      preview.RequestFor(CompletePicturePath(puzzle), preview.size())};
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      requests.push_back(
          PieceImages(row, col)->RequestFor(PiecePicturePath(puzzle, PieceId(row, col)), cellSize));
    }
  }
  PictureBatch pictures(std::move(requests));
  std::size_t next = 0;
  preview.SetPicture(pictures.Take(next++));

  window.HideCells();

  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      ImageControl& cell = *PieceImages(row, col);
      cell.resize(cellSize);
      cell.move((col - 1) * puzzle.piece_width + kBoardLeft,
                (row - 1) * puzzle.piece_height + kBoardTop);
      PieceIds(row, col) = PieceId(row, col);
      cell.SetPicture(pictures.Take(next++));
      cell.show();
    }
  }

  window.shSelect->hide();
  window.SetPhase(Phase::Ready);
  window.edHelp->clear();
  window.edHelp->appendPlainText(Text(kStartHint));
}
