#include "app/image_control.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "app/errors.h"

// Gathers the repaint requests of the image controls of one parent while a
// handler runs and hands them to Qt as one request for the area they cover,
// when the handler returns to the event loop: a scramble changes 120 cells,
// and a repaint request costs Qt more than everything else an exchange does.
class RepaintBatch : public QObject {
  Q_OBJECT

 public:
  static RepaintBatch* Of(QWidget& parent) {
    auto* batch = parent.findChild<RepaintBatch*>(QString(), Qt::FindDirectChildrenOnly);
    return batch != nullptr ? batch : new RepaintBatch(parent);
  }

  void Add(const QRect& area) {
    if (area.isEmpty()) return;
    if (pending_.isEmpty())
      QMetaObject::invokeMethod(this, &RepaintBatch::Flush, Qt::QueuedConnection);
    pending_ |= area;
  }

 private:
  explicit RepaintBatch(QWidget& parent) : QObject(&parent), parent_(parent) {}

  void Flush() { parent_.update(std::exchange(pending_, QRect())); }

  QWidget& parent_;
  QRect pending_;
};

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

QImage LoadPicture(const QString& path) { return LoadPicture(path, {}, Qt::IgnoreAspectRatio); }

QImage LoadPicture(const QString& path, const QSize& fitInto, Qt::AspectRatioMode mode) {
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
  // The size the file claims is checked before any decoder sees it, so a
  // decoder asked for a smaller picture cannot be led into decoding it.
  const QSize claimed = reader.size();
  if (claimed.isValid() && qint64{claimed.width()} * claimed.height() * 4 >
                               qint64{kPictureAllocationLimitMb} * 1024 * 1024) {
    throw PictureError(
        QStringLiteral("The picture %1 claims %2 x %3 pixels, more than a puzzle may use")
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
    throw PictureError(QStringLiteral("Cannot read the picture %1 (%2)")
                           .arg(path, reader.errorString()));
  }
  return image;
}

ImageControl::ImageControl(QWidget* parent, Fit fit)
    : QWidget(parent), fit_(fit), batch_(parent != nullptr ? RepaintBatch::Of(*parent) : nullptr) {}

void ImageControl::LoadFromFile(const QString& path) {
  const qreal ratio = devicePixelRatioF();
  const QSize shown(qRound(width() * ratio), qRound(height() * ratio));
  picture_ =
      LoadPicture(path, shown, fit_ == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
  RepaintLater();
}

void ImageControl::CopyFrom(const ImageControl& other) {
  if (&other == this) return;
  picture_ = other.picture_;
  RepaintLater();
}

void ImageControl::Clear() {
  picture_ = QImage();
  RepaintLater();
}

// A paint always draws the picture held at that moment, so one request per
// paint is enough. Whatever keeps a requested paint from happening (hiding,
// a zero size, an unexposed window) repaints the control when it ends.
void ImageControl::RepaintLater() {
  if (repaintDue_) return;
  repaintDue_ = true;
  if (batch_ != nullptr && batch_->parent() == parentWidget()) {
    batch_->Add(geometry());
  } else {
    update();
  }
}

void ImageControl::paintEvent(QPaintEvent*) {
  repaintDue_ = false;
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

#include "image_control.moc"
