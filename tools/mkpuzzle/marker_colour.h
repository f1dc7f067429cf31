// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstdint>

#include "board_plan.h"

// The game marks the selected piece with a 25 x 25 disc 25 pixels in from the
// piece's top left corner. This picks, from a few bright colours, the one that
// stands out most on the piece where it stands out least, and returns it the
// way puzzle.ini keeps colours: blue, green, red from high byte to low.
std::int32_t MarkerColourFor(const QImage& board, const BoardPlan& plan);
