#include "app/image_control.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "app/errors.h"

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

}  // namespace

void ApplyPictureAllocationLimit() { QImageReader::setAllocationLimit(kPictureAllocationLimitMb); }

QImage LoadPicture(const QString& path) {
  const QFileInfo info(path);
  const QByteArray format = FormatForExtension(info.suffix());
  if (format.isEmpty()) {
    throw PictureError(QStringLiteral("Unknown picture file extension \"%1\": %2")
                           .arg(info.suffix(), path));
  }
  if (!info.exists() || info.isDir()) {
    throw PictureError(QStringLiteral("Picture file not found: %1").arg(path));
  }
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    throw PictureError(QStringLiteral("Cannot read the picture %1 (%2)")
                           .arg(path, reader.errorString()));
  }
  return image;
}

ImageControl::ImageControl(QWidget* parent, Fit fit) : QWidget(parent), fit_(fit) {}

void ImageControl::LoadFromFile(const QString& path) {
  picture_ = LoadPicture(path);
  update();
}

void ImageControl::CopyFrom(const ImageControl& other) {
  if (&other == this) return;
  picture_ = other.picture_;
  update();
}

void ImageControl::Clear() {
  picture_ = QImage();
  update();
}

void ImageControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (fit_ == Fit::Stretch) {
    painter.drawImage(rect(), picture_);
    return;
  }
  const QSize scaled = picture_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                     scaled);
  painter.drawImage(target, picture_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click counts like a button's: pressed and released inside the control.
void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  event->accept();
}
