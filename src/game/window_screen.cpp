// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules show, on the window's controls.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/picture_batch.h"
#include "files/piece_id.h"
#include "game/board_pictures.h"
#include "game/layout.h"
#include "game/tf_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

namespace {

// Pieces narrower than 2 pixels and previews of negative size are allowed in
// puzzle.ini. A control is then simply empty: Qt would keep a negative size as
// given, and the preview's left edge would overflow for the most negative width.
int AtLeastEmpty(std::int32_t extent) { return std::max(extent, 0); }

// The board's cells with the pictures decoded for them, the preview's first.
class CellLayOut : public BoardLayOut {
 public:
  CellLayOut(const TPuzzle& puzzle, const PieceImageGrid& cells, QSize cellSize,
             std::vector<PictureRequest> requests)
      : pieceWidth_(puzzle.piece_width),
        pieceHeight_(puzzle.piece_height),
        cells_(cells),
        cellSize_(cellSize),
        pictures_(std::move(requests)) {}

  QImage TakePreview() { return pictures_.Take(next_++); }

  void PlaceHomePiece(int row, int col) override {
    ImageControl& cell = *cells_(row, col);
    cell.resize(cellSize_);
    cell.move((col - 1) * pieceWidth_ + kBoardLeft, (row - 1) * pieceHeight_ + kBoardTop);
    cell.SetPicture(pictures_.Take(next_++));
    cell.show();
  }

 private:
  const std::int32_t pieceWidth_;
  const std::int32_t pieceHeight_;
  const PieceImageGrid& cells_;
  const QSize cellSize_;
  PictureBatch pictures_;
  std::size_t next_ = 0;
};

}  // namespace

void TfPuzzle::ShowCaption(const QString& text, int width) {
  stPuzzle->setText(text);
  stPuzzle->resize(width, stPuzzle->height());
}

std::unique_ptr<BoardLayOut> TfPuzzle::LayOutBoard(const TPuzzle& puzzle) {
  ImageControl& preview = *imP0000;
  preview.resize(AtLeastEmpty(puzzle.picture_display_width),
                 AtLeastEmpty(puzzle.picture_display_height));
  preview.move(ClientWidth() - preview.width() - kPreviewRightGap, preview.y());

  // Every picture is decoded on the side from here on, each at the size its
  // control has or is about to get; each control takes its own when it is
  // reached, so a failure stops the lay-out where it always did.
  const QSize cellSize = PiecePictureSize(puzzle);
  std::vector<PictureRequest> requests{
      preview.RequestFor(CompletePicturePath(puzzle), preview.size())};
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      requests.push_back(
          PieceImages(row, col)->RequestFor(PiecePicturePath(puzzle, PieceId(row, col)), cellSize));
    }
  }
  auto layOut = std::make_unique<CellLayOut>(puzzle, PieceImages, cellSize, std::move(requests));
  preview.SetPicture(layOut->TakePreview());

  HideCells();
  return layOut;
}

void TfPuzzle::ShowPieces(const TPuzzle& puzzle,
                          const std::function<QString(int row, int col)>& pieceOf) {
  LoadPiecePictures(puzzle, PieceImages, pieceOf);
}

void TfPuzzle::ExchangePictures(int row1, int col1, int row2, int col2) {
  ImageControl& first = *PieceImages(row1, col1);
  ImageControl& second = *PieceImages(row2, col2);
  // Through imTemp, which keeps the first cell's picture: copying the first
  // cell there and then swapping the two leaves every control holding what
  // the three copies would leave, and a scramble makes 1200 exchanges.
  imTemp->CopyFrom(first);
  first.SwapWith(second);
}

void TfPuzzle::ShowMarker(const TPuzzle& puzzle, int row, int col) {
  shSelect->move(puzzle.piece_width * (col - 1) + kMarkerLeft,
                 puzzle.piece_height * (row - 1) + kMarkerTop);
  shSelect->SetFillColor(puzzle.selcolor);
  shSelect->show();
}

void TfPuzzle::HideMarker() { shSelect->hide(); }

// The memo shows about two lines, and Qt keeps an added entry scrolled to its
// end; the player reads the instructions from their first line.
void TfPuzzle::ShowHelp(const QString& text, HelpPlace place) {
  edHelp->clear();
  edHelp->appendPlainText(text);
  if (place == HelpPlace::FromStart) edHelp->moveCursor(QTextCursor::Start);
}

void TfPuzzle::ShowPhase(Phase phase) {
  switch (phase) {
    case Phase::Ready: btAction->setText(Text(kCaptionStart)); break;
    case Phase::Playing: btAction->setText(Text(kCaptionShow)); break;
    case Phase::Viewing: btAction->setText(Text(kCaptionRestore)); break;
    case Phase::Completed: break;  // the caption stays as it was
  }
  btAction->setEnabled(phase != Phase::Completed);
}
