// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "files/board.h"
#include "files/tpuzzle.h"
#include "game/piece_grids.h"

// Swaps the pictures and ids of two cells through imTemp.
void ExchangeCells(const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int row1, int col1,
                   int row2, int col2);

// rows x 10 x cols random exchanges, four draws each: row, column, row, column.
void ShufflePieces(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds);

// One click on a cell during play: the first selects, the second exchanges.
void PieceClick(TPuzzle puzzle, const PieceImageGrid& PieceImages, PieceIdGrid& PieceIds, int Row,
                int Col, bool& NoPieceSelected, std::int32_t& SelRow, std::int32_t& SelCol,
                bool& StateSaved);

// True when every cell in use holds its home id.
bool PuzzleDone(TPuzzle puzzle, const PieceIdGrid& PieceIds);
