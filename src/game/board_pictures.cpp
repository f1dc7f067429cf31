// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_pictures.h"

#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

#include "base/errors.h"
#include "base/paths.h"
#include "base/picture_batch.h"
#include "files/board.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "toolkit/image_control.h"

void LoadPiecePictures(const TPuzzle& puzzle, const PieceImageGrid& PieceImages,
                       const std::function<QString(int row, int col)>& pieceOf) {
  // An id that names no file throws when its cell is reached, as before: the
  // requests end before it.
  std::vector<PictureRequest> requests;
  try {
    for (int row = 1; row <= RowsOf(puzzle); ++row) {
      for (int col = 1; col <= ColsOf(puzzle); ++col) {
        const ImageControl& cell = *PieceImages(row, col);
        requests.push_back(
            cell.RequestFor(PiecePicturePath(puzzle, pieceOf(row, col)), cell.size()));
      }
    }
  } catch (const PictureError&) {
  }
  PictureBatch pictures(std::move(requests));
  std::size_t next = 0;
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      PiecePicturePath(puzzle, pieceOf(row, col));
      PieceImages(row, col)->SetPicture(pictures.Take(next++));
    }
  }
}

std::vector<PictureRequest> EarlyPictureRequests(const TPuzzle& puzzle) {
  // Drawn at one device pixel per pixel; on a scaled screen the window
  // asks for other sizes and decodes its pictures itself.
  std::vector<PictureRequest> requests;
  requests.push_back(
      {CompletePicturePath(puzzle),
       QSize(std::max(puzzle.picture_display_width, 0), std::max(puzzle.picture_display_height, 0)),
       Qt::KeepAspectRatio});
  const QSize cell = PiecePictureSize(puzzle);
  for (int row = 1; row <= RowsOf(puzzle); ++row) {
    for (int col = 1; col <= ColsOf(puzzle); ++col) {
      requests.push_back(
          {PiecePicturePath(puzzle, PieceId(row, col)), cell, Qt::IgnoreAspectRatio});
    }
  }
  return requests;
}

namespace {

// Reads the default puzzle's description and starts its decodes, off the
// window's thread.
void StartDecoding() {
  try {
    const QString folder = ToPlatformPath(CurrentDir() + QStringLiteral("/puzzles/") +
                                          QString::fromLatin1(kDefaultPuzzleFolder));
    // Only a plain file is read here: anything else is the window's to refuse.
    // A real description is well under a kilobyte.
    const QFileInfo description(folder + QStringLiteral("/puzzle.ini"));
    if (!description.isFile() || description.size() > 64 * 1024) return;
    TPuzzle puzzle;
    if (!ReadPuzzleFile(folder, puzzle).isEmpty()) return;
    early_pictures::Start(EarlyPictureRequests(puzzle));
  } catch (...) {
    // A description the window will report on.
  }
}

// Joins when replaced or when the program ends, should the window never get
// there.
std::jthread gStarter;

}  // namespace

void StartDefaultPuzzlePictures() {
  // Qt takes the first thread that uses it for its main thread. Before the
  // application exists, that must be this one, not the decoding threads:
  // an application made on any other thread gets no events.
  QThread::currentThread();
  gStarter = std::jthread(StartDecoding);
}

void EndDefaultPuzzlePictures() {
  if (gStarter.joinable()) gStarter.join();
  early_pictures::Done();
}
