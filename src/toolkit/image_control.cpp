// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image_control.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "base/picture_file.h"
#include "toolkit/scaled_window.h"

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

ImageControl::ImageControl(QWidget* parent, Fit fit)
    : QWidget(parent), fit_(fit), batch_(parent != nullptr ? RepaintBatch::Of(*parent) : nullptr) {}

void ImageControl::LoadFromFile(const QString& path) {
  const PictureRequest request = RequestFor(path, size());
  SetPicture(LoadPicture(request.path, request.fitInto, request.mode));
}

PictureRequest ImageControl::RequestFor(const QString& path, const QSize& size) const {
  const qreal ratio = DrawnPixelRatio(*this);
  const QSize shown(qRound(size.width() * ratio), qRound(size.height() * ratio));
  return {path, shown, fit_ == Fit::Stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio};
}

void ImageControl::SetPicture(const QImage& picture) {
  picture_ = picture;
  RepaintLater();
}

void ImageControl::CopyFrom(const ImageControl& other) {
  if (&other == this) return;
  picture_ = other.picture_;
  RepaintLater();
}

// A swap moves two pointers; two copies would change four shared counters.
void ImageControl::SwapWith(ImageControl& other) {
  picture_.swap(other.picture_);
  RepaintLater();
  if (&other != this) other.RepaintLater();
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
  if (wasPressed && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  event->accept();
}

#include "image_control.moc"
