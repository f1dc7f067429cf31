// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/board.h"

class ImageControl;

// The cell controls of the board, imP0101 ... imP0815.
using PieceImageGrid = Grid<ImageControl*>;
