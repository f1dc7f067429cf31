#include "base/picture_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "base/errors.h"
#include "base/regular_file.h"

namespace {

// Formats are chosen by the extension alone, never guessed from the content.
QByteArray FormatForExtension(const QString& extension) {
  const QString ext = extension.toLower();
  if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe" || ext == u"jfif") return "jpeg";
  if (ext == u"png") return "png";
  if (ext == u"bmp") return "bmp";
  if (ext == u"gif") return "gif";
  if (ext == u"tif" || ext == u"tiff") return "tiff";
  if (ext == u"xpm" || ext == u"ppm" || ext == u"pgm" || ext == u"pbm") return ext.toLatin1();
  return {};
}

// Opens the picture for its decoder; a pipe, socket or device is refused
// unopened, so a picture never blocks the window.
void OpenPictureFile(const QString& path, QFile& file) {
  const OpenResult opened = OpenRegularFile(path, file);
  if (opened.outcome == OpenOutcome::Missing || opened.outcome == OpenOutcome::Folder) {
    throw PictureError(
        QCoreApplication::translate("Tessarino", "Picture file not found: %1").arg(path));
  }
  if (opened.outcome != OpenOutcome::Opened) {
    throw PictureError(QCoreApplication::translate("Tessarino", "Cannot read the picture %1 (%2)")
                           .arg(path, opened.systemError));
  }
}

}  // namespace

void ApplyPictureAllocationLimit() { QImageReader::setAllocationLimit(kPictureAllocationLimitMb); }

QImage LoadPicture(const QString& path) { return LoadPicture(path, {}, Qt::IgnoreAspectRatio); }

QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode) {
  const QFileInfo info(path);
  const QByteArray format = FormatForExtension(info.suffix());
  if (format.isEmpty()) {
    throw PictureError(
        QCoreApplication::translate("Tessarino", "Unknown picture file extension \"%1\": %2")
            .arg(info.suffix(), path));
  }
  QFile file(path);
  OpenPictureFile(path, file);
  QImageReader reader(&file, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  // The size the file claims is checked before any decoder sees it, so a
  // decoder asked for a smaller picture cannot be led into decoding it.
  const QSize claimed = reader.size();
  if (claimed.isValid() && qint64{claimed.width()} * claimed.height() * 4 >
                               qint64{kPictureAllocationLimitMb} * 1024 * 1024) {
    throw PictureError(
        QCoreApplication::translate(
            "Tessarino", "The picture %1 claims %2 x %3 pixels, more than a puzzle may use")
            .arg(path)
            .arg(claimed.width())
            .arg(claimed.height()));
  }
  // A picture larger than its place is decoded at the size it is shown:
  // JPEG decodes a fraction of its pixels, and no full-size copy is kept.
  if (claimed.isValid() && !fitInto.isEmpty() &&
      (claimed.width() > fitInto.width() || claimed.height() > fitInto.height()) &&
      (mode == Qt::KeepAspectRatio ||
       (claimed.width() >= fitInto.width() && claimed.height() >= fitInto.height()))) {
    reader.setScaledSize(claimed.scaled(fitInto, mode).expandedTo(QSize(1, 1)));
    reader.setQuality(100);  // smooth scaling
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    throw PictureError(QCoreApplication::translate("Tessarino", "Cannot read the picture %1 (%2)")
                           .arg(path, reader.errorString()));
  }
  return image;
}
