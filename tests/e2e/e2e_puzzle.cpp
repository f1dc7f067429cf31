// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e_puzzle.h"

#include <QDir>
#include <QFile>
#include <QImage>

// Turns an E2ePuzzle description into a folder on disk: the settings text first, then the complete
// picture, then one solid-colour image for each piece. The first failure ends the work with its
// reason in whyNot, and files already written stay behind. Piece colours depend only on position
// and column count, so a reader of the screen can compute them again without opening the images.
QRgb E2ePieceColour(int row, int col, int cols) {
  // Counts pieces row by row from 0: on 4 columns (2, 3) is 6, hue 180. Index 12 is back at hue 0,
  // so colours repeat beyond twelve pieces.
  const int index = (row - 1) * cols + (col - 1);
  return QColor::fromHsv(index * 30 % 360, 200, 160).rgb();
}

namespace {

// Touches whyNot only on failure.
bool Save(const QString& path, const QString& format, int width, int height, QRgb colour,
          QString& whyNot) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  if (image.save(path, format.toLatin1().constData(), 95)) return true;
  whyNot = QStringLiteral("cannot write ") + path;
  return false;
}

}  // namespace

bool WriteE2ePuzzle(const QString& folder, const E2ePuzzle& puzzle, QString& whyNot) {
  if (!QDir().mkpath(folder)) {
    whyNot = QStringLiteral("cannot make ") + folder;
    return false;
  }
  QString ini = QStringLiteral("[Puzzle]\r\nversion=4.0\r\n");
  if (puzzle.dirKey) ini += QStringLiteral("dir=%1\r\n").arg(*puzzle.dirKey);
  ini += QStringLiteral("name=%1\r\nfile_base=%2\r\nfile_ext=%3\r\n")
             .arg(puzzle.name, puzzle.fileBase, puzzle.fileExt);
  const int width = puzzle.cols * puzzle.pieceWidth;
  const int height = puzzle.rows * puzzle.pieceHeight;
  ini += QStringLiteral("picture_display_width=%1\r\npicture_display_height=%2\r\n")
             .arg(puzzle.previewWidth)
             .arg(puzzle.previewHeight);
  ini += QStringLiteral(
             "piece_rows=%1\r\npiece_cols=%2\r\npiece_width=%3\r\npiece_height=%4\r\n"
             "selcolor=%5\r\n")
             .arg(puzzle.rows)
             .arg(puzzle.cols)
             .arg(puzzle.pieceWidth)
             .arg(puzzle.pieceHeight)
             .arg(puzzle.selcolor);
  QFile file(folder + QStringLiteral("/puzzle.ini"));
  // Compares byte counts, not characters, so a short write also fails.
  if (!file.open(QIODevice::WriteOnly) || file.write(ini.toUtf8()) != ini.toUtf8().size()) {
    whyNot = QStringLiteral("cannot write ") + file.fileName();
    return false;
  }
  file.close();
  // Only the format name given to Qt changes; the files keep the .jpg ending.
  const QString format =
      puzzle.fileExt == QLatin1String("jpg") ? QStringLiteral("jpeg") : puzzle.fileExt;
  const QString base = folder + u'/' + puzzle.fileBase;
  if (!Save(base + u'.' + puzzle.fileExt, format, width, height, puzzle.pictureColour, whyNot)) {
    return false;
  }
  for (int row = 1; row <= puzzle.rows; ++row) {
    for (int col = 1; col <= puzzle.cols; ++col) {
      const QString path = base + QString::asprintf("%02d%02d", row, col) + u'.' + puzzle.fileExt;
      // The size less 2 must stay above 0, or the image is null and cannot be saved.
      if (!Save(path, format, puzzle.pieceWidth - 2, puzzle.pieceHeight - 2,
                E2ePieceColour(row, col, puzzle.cols), whyNot)) {
        return false;
      }
    }
  }
  return true;
}
