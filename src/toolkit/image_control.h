// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMetaMethod>
#include <QWidget>

#include "base/picture_batch.h"

class RepaintBatch;

// A picture on the window: a piece cell (picture stretched to the control) or
// the preview (scaled in proportion and centred). Pictures are held as QImage,
// which is implicitly shared, so copying one control into another is cheap.
class ImageControl : public QWidget {
  Q_OBJECT

 public:
  enum class Fit { Stretch, Proportional };

  explicit ImageControl(QWidget* parent, Fit fit = Fit::Stretch);

  // Loads the file, choosing the format by its extension; throws PictureError
  // naming the file when it is missing, undecodable or of an unknown kind.
  // A picture larger than the control is kept at the size it is drawn.
  void LoadFromFile(const QString& path);
  // What LoadFromFile asks the decoder for, with the control at the given size.
  PictureRequest RequestFor(const QString& path, const QSize& size) const;
  // Shows a picture decoded for RequestFor, as LoadFromFile would have.
  void SetPicture(const QImage& picture);
  // Takes the other control's picture; later changes of either stay apart.
  void CopyFrom(const ImageControl& other);
  // Each control takes the other's picture; both repaint as after CopyFrom.
  void SwapWith(ImageControl& other);
  void Clear();

  const QImage& Picture() const { return picture_; }
  // Whether anything listens to its clicks (a piece cell, not the preview).
  bool Clickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ImageControl::clicked));
  }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Asks for a repaint unless one is already due: a scramble copies pictures
  // into the same cells hundreds of times before the next paint, and each
  // repaint request costs far more than the copy.
  void RepaintLater();

  Fit fit_;
  QImage picture_;
  bool pressed_ = false;
  bool repaintDue_ = false;
  RepaintBatch* batch_;  // the parent's; null without a parent
};
