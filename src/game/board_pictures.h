// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "base/picture_batch.h"
#include "files/tpuzzle.h"
#include "game/piece_grids.h"

// Loads a piece picture into every cell of the puzzle, row by row, the id of
// each cell's piece given by pieceOf: Show and Restore. The pictures are
// decoded side by side, but they reach the cells in that order, and the first
// that fails throws there and leaves the cells after it as they were.
void LoadPiecePictures(const TPuzzle& puzzle, const PieceImageGrid& PieceImages,
                       const std::function<QString(int row, int col)>& pieceOf);

// What the early decode asks for a puzzle's description as ReadPuzzle left
// it: the complete picture, then every piece row by row, each at the size the
// board shows it at one device pixel per pixel. Throws PictureError for a
// name that makes no picture path.
std::vector<PictureRequest> EarlyPictureRequests(const TPuzzle& puzzle);

// Starts decoding the pictures of the default puzzle in the current folder,
// at the size the board will show them, while the window is built (its
// description is read on a thread of its own too); the window
// takes them over when it shows that puzzle. It may be called before the
// application exists, from the thread that is to make it. Nothing is reported from here:
// whatever fails is met again, and reported, when the window gets there.
void StartDefaultPuzzlePictures();
// Waits for that thread and drops what the window did not take.
void EndDefaultPuzzlePictures();
