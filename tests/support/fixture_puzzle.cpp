// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixture_puzzle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "files/piece_id.h"
#include "toolkit/image_control.h"

namespace {

// The format comes from ext, not from the path. Sizes below 1 become 1, since an image without
// pixels cannot be saved; a failed save aborts the whole test program.
void SaveSolid(const QString& path, const QColor& color, int width, int height,
               const QString& ext) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.fill(color);
  if (!image.save(path, ext.toLatin1().constData())) std::abort();
}

}  // namespace

// For rows 1 to 8 and columns 1 to 15 each channel stays within 0 to 255: (8, 15) gives red 224,
// green 240 and blue 120. Row 10 would need red 280, which no colour has.
QColor PieceColor(int row, int col) {
  // Distinct, and far apart in each channel so scaling never blurs one into another.
  return QColor(row * 28, col * 16, 255 - (row * 15 + col) % 200);
}

// Red 250 is 26 above the highest red of a piece in rows 1 to 8 (224), so ShownPieceId does not
// take the complete picture for a piece.
QColor CompletePictureColor() { return QColor(250, 250, 10); }

void WriteTextFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
}

void MakeFixturePuzzle(const QString& folder, const FixtureOptions& o) {
  QDir().mkpath(folder);
  // Texts are joined, not substituted, so a "%1" inside a name stays as written.
  const auto line = [](const char* key, const QString& value) {
    return QString::fromLatin1(key) + u'=' + value + QStringLiteral("\r\n");
  };
  QString ini = QStringLiteral("[Puzzle]\r\n");
  // The colour becomes a dollar sign and at least six hex digits, 0x0000FF giving $0000ff; the
  // unsigned cast keeps a minus sign out.
  ini += line("version", o.version) + line("update", QStringLiteral("2026-12-20")) +
         line("dir", o.dirKey) + line("file_base", o.fileBase) + line("file_ext", o.fileExt) +
         line("name", o.name) + line("picture_display_width", QString::number(o.previewWidth)) +
         line("picture_display_height", QString::number(o.previewHeight)) +
         line("piece_rows", QString::number(o.rows)) + line("piece_cols", QString::number(o.cols)) +
         line("piece_width", QString::number(o.pieceWidth)) +
         line("piece_height", QString::number(o.pieceHeight)) +
         line("selcolor", QStringLiteral("$%1").arg(static_cast<std::uint32_t>(o.selcolor), 6, 16,
                                                    QChar(u'0')));
  // Added as they are, so the extra lines must bring their own line ends.
  ini += o.extraIniLines;
  WriteTextFile(folder + QStringLiteral("/puzzle.ini"), ini.toUtf8());
  const QString ext = o.fileExt.toLower() == u"jpg" ? QStringLiteral("jpeg") : o.fileExt;
  // The complete picture covers the whole grid: 4 columns of 150 and 3 rows of 100 make it 600 x
  // 300.
  SaveSolid(folder + u'/' + o.fileBase + u'.' + o.fileExt, CompletePictureColor(),
            o.cols * std::max(o.pieceWidth, 1), o.rows * std::max(o.pieceHeight, 1), ext);
  if (!o.writePieces) return;
  for (int row = 1; row <= o.rows; ++row) {
    for (int col = 1; col <= o.cols; ++col) {
      // A piece is 2 pixels smaller than its cell each way, 148 x 98 for 150 x 100.
      SaveSolid(folder + u'/' + o.fileBase + PieceId(row, col) + u'.' + o.fileExt,
                PieceColor(row, col), std::max(o.pieceWidth - 2, 1), std::max(o.pieceHeight - 2, 1),
                ext);
    }
  }
}

QColor ShownColor(const ImageControl& control) {
  const QImage shot = const_cast<ImageControl&>(control).grab().toImage();
  // An invalid colour reads as 0 in each channel, which matches no piece, so ShownPieceId then
  // gives nothing.
  if (shot.isNull()) return {};
  return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

std::optional<QString> ShownPieceId(const ImageControl& control) {
  const QColor shown = ShownColor(control);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col) {
      const QColor c = PieceColor(row, col);
      // The margin of 3 absorbs small losses from JPEG or scaling, yet stays far below the steps
      // of 28 between rows and 16 between columns, so at most one piece fits.
      if (std::abs(c.red() - shown.red()) <= 3 && std::abs(c.green() - shown.green()) <= 3 &&
          std::abs(c.blue() - shown.blue()) <= 3) {
        return PieceId(row, col);
      }
    }
  }
  return std::nullopt;
}
