// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "board_plan.h"

// Whether the board leaves out a part of the picture anyone would see: a
// pixel or two at the edges of a photo is no such part.
bool VisiblyCut(const QSize& picture, const QSize& board);

// The chosen picture with the cut drawn over it: the lines between the
// pieces, and shaded, the parts at the sides that are cut away so the
// picture fits the board without being squeezed.
class CutView : public QWidget {
  Q_OBJECT

 public:
  explicit CutView(QWidget* parent = nullptr);

  // The picture as read, upright; a smaller copy is kept for drawing.
  void SetPicture(const QImage& picture);
  void SetPlan(const std::optional<BoardPlan>& plan);
  void SetHint(const QString& hint);

  // Where the picture and the part of it that becomes the board are drawn.
  QRect PictureRect() const;
  QRect BoardRect() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage shown_;
  QSize pictureSize_;
  std::optional<BoardPlan> plan_;
  QString hint_;
};
