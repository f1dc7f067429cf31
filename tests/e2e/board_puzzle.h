// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "board_colours.h"

namespace e2e_board {

// Writes the puzzle of solid-colour pieces into the folder (made if need
// be); false when a file cannot be written.
inline bool WriteBoardPuzzle(const QString& folder) {
  // An existing folder passes too, and files of the same names in it are overwritten.
  if (!QDir().mkpath(folder)) return false;
  QFile ini(folder + QStringLiteral("/puzzle.ini"));
  if (!ini.open(QIODevice::WriteOnly)) return false;
  ini.write(QStringLiteral("[Puzzle]\r\nversion=4.0\r\nname=Merry Xmas\r\nfile_base=xmas\r\n"
                           "file_ext=jpg\r\npicture_display_width=240\r\n"
                           "picture_display_height=160\r\npiece_rows=%1\r\npiece_cols=%2\r\n"
                           "piece_width=%3\r\npiece_height=%4\r\nselcolor=$00FFFF\r\n")
                .arg(kRows)
                .arg(kCols)
                .arg(kPieceWidth)
                .arg(kPieceHeight)
                .toUtf8());
  // Hands the buffered text to the file now, as the object itself lives until the function
  // returns.
  ini.close();
  const auto save = [&](const QString& name, int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(folder + u'/' + name, "jpeg", 95);
  };
  // The complete picture covers the whole board, 600 x 300 pixels, in a near-white that no piece
  // has.
  if (!save(QStringLiteral("xmas.jpg"), kCols * kPieceWidth, kRows * kPieceHeight,
            qRgb(250, 250, 250))) {
    return false;
  }
  // On the home board cell and piece are equal, so each piece comes up once: {2, 3} gives
  // xmas0203.jpg.
  for (const auto& [cell, piece] : HomeBoard()) {
    const QString name = QString::asprintf("xmas%02d%02d.jpg", piece.first, piece.second);
    // Each piece is 2 pixels smaller than its cell both ways, 148 x 98 in 150 x 100.
    if (!save(name, kPieceWidth - 2, kPieceHeight - 2, PieceColour(piece))) return false;
  }
  return true;
}

}  // namespace e2e_board
