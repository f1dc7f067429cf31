// SPDX-License-Identifier: GPL-3.0-or-later
// e2e_puzzle FOLDER [--name N] [--dir D] [--rows R] [--cols C] [--piece WxH]
//                   [--preview WxH] [--picture R,G,B] [--base B] [--ext jpg|png]
// Writes the end-to-end tests' puzzle into FOLDER and prints the colour each
// piece has, one "RRCC R G B" line each, then "picture R G B".
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "e2e_puzzle.h"

// Fills an E2ePuzzle from the command line, starting from its defaults, has WriteE2ePuzzle create
// the files, and then lists the colours on standard output. The listing comes only after a
// successful write, so a caller never gets colours for a folder that failed. Bad arguments end
// with 2 before anything is written, a failed write with 1, success with 0.
int main(int argc, char** argv) {
  const QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  // The folder plus key and value pairs make an odd count: "out --rows 2" is three.
  if (args.isEmpty() || args.size() % 2 == 0) {
    std::fprintf(stderr,
                 "usage: e2e_puzzle FOLDER [--name N] [--dir D] [--rows R] [--cols C] "
                 "[--piece WxH] [--preview WxH] [--picture R,G,B] [--base B] [--ext jpg|png]\n");
    return 2;
  }
  const QString folder = args.takeFirst();
  E2ePuzzle puzzle;
  // With the folder taken off, the count is even, so args[i + 1] always exists.
  for (qsizetype i = 0; i < args.size(); i += 2) {
    const QString& key = args[i];
    const QString& value = args[i + 1];
    if (key == QLatin1String("--name")) {
      puzzle.name = value;
    } else if (key == QLatin1String("--dir")) {
      puzzle.dirKey = value;
    } else if (key == QLatin1String("--rows")) {
      puzzle.rows = value.toInt();
    } else if (key == QLatin1String("--cols")) {
      puzzle.cols = value.toInt();
    } else if (key == QLatin1String("--piece")) {
      // "150x100" splits into 150 and 100; a missing or unreadable part becomes 0, which the check
      // below refuses.
      puzzle.pieceWidth = value.section(u'x', 0, 0).toInt();
      puzzle.pieceHeight = value.section(u'x', 1, 1).toInt();
    } else if (key == QLatin1String("--preview")) {
      puzzle.previewWidth = value.section(u'x', 0, 0).toInt();
      puzzle.previewHeight = value.section(u'x', 1, 1).toInt();
    } else if (key == QLatin1String("--picture")) {
      puzzle.pictureColour =
          qRgb(value.section(u',', 0, 0).toInt(), value.section(u',', 1, 1).toInt(),
               value.section(u',', 2, 2).toInt());
    } else if (key == QLatin1String("--base")) {
      puzzle.fileBase = value;
    } else if (key == QLatin1String("--ext")) {
      puzzle.fileExt = value;
    } else {
      std::fprintf(stderr, "e2e_puzzle: unknown option %s\n", qPrintable(key));
      return 2;
    }
  }
  // Text that is no number arrives here as 0. Pieces are saved 2 pixels smaller than their cells,
  // so 3 is the least that leaves an image.
  if (puzzle.rows < 1 || puzzle.cols < 1 || puzzle.pieceWidth < 3 || puzzle.pieceHeight < 3) {
    std::fprintf(stderr, "e2e_puzzle: rows, columns and piece size must be positive\n");
    return 2;
  }
  QString whyNot;
  if (!WriteE2ePuzzle(folder, puzzle, whyNot)) {
    std::fprintf(stderr, "e2e_puzzle: %s\n", qPrintable(whyNot));
    return 1;
  }
  for (int row = 1; row <= puzzle.rows; ++row) {
    for (int col = 1; col <= puzzle.cols; ++col) {
      // The same function coloured the images, with the same column count, so the listing matches
      // what was painted.
      const QRgb colour = E2ePieceColour(row, col, puzzle.cols);
      std::printf("%02d%02d %d %d %d\n", row, col, qRed(colour), qGreen(colour), qBlue(colour));
    }
  }
  std::printf("picture %d %d %d\n", qRed(puzzle.pictureColour), qGreen(puzzle.pictureColour),
              qBlue(puzzle.pictureColour));
  return 0;
}
