// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

class ImageControl;

// A puzzle folder made by the test from solid-colour pictures: every piece has
// a colour of its own, so one pixel tells which piece a cell shows.
struct FixtureOptions {
  int rows = 3;
  int cols = 4;
  int pieceWidth = 150;
  int pieceHeight = 100;
  int previewWidth = 240;
  int previewHeight = 160;
  QString name = QStringLiteral("Test Puzzle");
  QString dirKey;  // value of "dir"; empty is always accepted
  QString fileBase = QStringLiteral("pic");
  QString fileExt = QStringLiteral("png");
  QString version = QStringLiteral("4.0");
  std::int32_t selcolor = 0x0000FF;  // red
  bool writePieces = true;
  QString extraIniLines;  // appended inside [Puzzle]
};

// Writes folder/puzzle.ini, the complete picture and every piece picture.
void MakeFixturePuzzle(const QString& folder, const FixtureOptions& options);
// Writes folder/puzzle.ini with exactly this text (creating the folder).
void WriteTextFile(const QString& path, const QByteArray& text);

// The colour of the piece whose home is (row, col); all 120 differ.
QColor PieceColor(int row, int col);
// The colour of the complete picture.
QColor CompletePictureColor();

// The colour a player sees in the middle of the control.
QColor ShownColor(const ImageControl& control);
// The id ("RRCC") of the piece the control shows, judged by its colour.
std::optional<QString> ShownPieceId(const ImageControl& control);
