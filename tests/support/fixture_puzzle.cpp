#include "support/fixture_puzzle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "app/image_control.h"
#include "puzzle/piece_id.h"

namespace {

void SaveSolid(const QString& path, const QColor& color, int width, int height, const QString& ext) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.fill(color);
  if (!image.save(path, ext.toLatin1().constData())) std::abort();
}

}  // namespace

QColor PieceColor(int row, int col) {
  // Distinct, and far apart in each channel so scaling never blurs one into another.
  return QColor(row * 28, col * 16, 255 - (row * 15 + col) % 200);
}

QColor CompletePictureColor() { return QColor(250, 250, 10); }

void WriteTextFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
}

void MakeFixturePuzzle(const QString& folder, const FixtureOptions& o) {
  QDir().mkpath(folder);
  QString ini = QStringLiteral("[Puzzle]\r\nversion=%1\r\nupdate=2026-12-20\r\ndir=%2\r\nfile_base=%3\r\n"
                               "file_ext=%4\r\nname=%5\r\npicture_display_width=%6\r\n"
                               "picture_display_height=%7\r\npiece_rows=%8\r\npiece_cols=%9\r\n")
                    .arg(o.version, o.dirKey, o.fileBase, o.fileExt, o.name)
                    .arg(o.previewWidth)
                    .arg(o.previewHeight)
                    .arg(o.rows)
                    .arg(o.cols);
  ini += QStringLiteral("piece_width=%1\r\npiece_height=%2\r\nselcolor=$%3\r\n")
             .arg(o.pieceWidth)
             .arg(o.pieceHeight)
             .arg(static_cast<std::uint32_t>(o.selcolor), 6, 16, QChar(u'0'));
  ini += o.extraIniLines;
  WriteTextFile(folder + QStringLiteral("/puzzle.ini"), ini.toUtf8());
  const QString ext = o.fileExt.toLower() == u"jpg" ? QStringLiteral("jpeg") : o.fileExt;
  SaveSolid(folder + u'/' + o.fileBase + u'.' + o.fileExt, CompletePictureColor(),
            o.cols * std::max(o.pieceWidth, 1), o.rows * std::max(o.pieceHeight, 1), ext);
  if (!o.writePieces) return;
  for (int row = 1; row <= o.rows; ++row) {
    for (int col = 1; col <= o.cols; ++col) {
      SaveSolid(folder + u'/' + o.fileBase + PieceId(row, col) + u'.' + o.fileExt,
                PieceColor(row, col), std::max(o.pieceWidth - 2, 1), std::max(o.pieceHeight - 2, 1), ext);
    }
  }
}

QColor ShownColor(const ImageControl& control) {
  const QImage shot = const_cast<ImageControl&>(control).grab().toImage();
  if (shot.isNull()) return {};
  return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

std::optional<QString> ShownPieceId(const ImageControl& control) {
  const QColor shown = ShownColor(control);
  for (int row = 1; row <= 8; ++row) {
    for (int col = 1; col <= 15; ++col) {
      const QColor c = PieceColor(row, col);
      if (std::abs(c.red() - shown.red()) <= 3 && std::abs(c.green() - shown.green()) <= 3 &&
          std::abs(c.blue() - shown.blue()) <= 3) {
        return PieceId(row, col);
      }
    }
  }
  return std::nullopt;
}
