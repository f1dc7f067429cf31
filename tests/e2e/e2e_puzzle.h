// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The puzzle folders the end-to-end tests play, written by this one routine
// for all of them: the C++ tests call it, the shell tests run the e2e_puzzle
// program. Every piece is a solid colour of its own (30 degrees of hue apart,
// none near a marker's yellow, black or white), so a pixel read off the
// screen tells which piece a cell shows.
struct E2ePuzzle {
  QString name = QStringLiteral("Merry Xmas");
  std::optional<QString> dirKey;  // the "dir" line, left out when none
  int rows = 3;
  int cols = 4;
  int pieceWidth = 150;
  int pieceHeight = 100;
  int previewWidth = 240;
  int previewHeight = 160;
  QString fileBase = QStringLiteral("xmas");
  QString fileExt = QStringLiteral("jpg");
  QString selcolor = QStringLiteral("$00FFFF");  // yellow
  QRgb pictureColour = 0xFFFAFAFA;               // the complete picture's
};

// The colour of the piece whose home is (row, col) on a board that many
// columns wide.
QRgb E2ePieceColour(int row, int col, int cols);

// Writes folder/puzzle.ini, the complete picture and every piece (creating
// the folder); false, with the reason in whyNot, when a file cannot be written.
bool WriteE2ePuzzle(const QString& folder, const E2ePuzzle& puzzle, QString& whyNot);
