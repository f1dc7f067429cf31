// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Pictures of coloured blocks, one colour per piece of the fixture puzzles,
// so one pixel of a piece the maker wrote tells which part of the source it
// came from.

// rows x cols blocks filling `blocks`, black elsewhere, which no block is.
QImage BlockPicture(QSize size, int rows, int cols, QRect blocks);

// The largest difference of the three channels.
int Difference(const QColor& a, const QColor& b);

// The block whose colour is nearest, and how near.
struct Nearest {
  QString id;
  int difference = 1000;
};
Nearest NearestBlock(const QColor& colour, int rows, int cols);
