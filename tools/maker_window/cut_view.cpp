// SPDX-License-Identifier: GPL-3.0-or-later
#include "cut_view.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Large enough for a sharp view on a big screen, small enough to redraw at
// once while the parent tries one size after another.
constexpr QSize kShownLimit{1600, 1200};
constexpr int kMargin = 8;
const QColor kBackground(0x30, 0x30, 0x30);
const QColor kCutAway(0, 0, 0, 170);
// From this share of the picture's width or height on, a part left out is seen.
constexpr int kVisibleCutPerMille = 10;

}  // namespace

bool VisiblyCut(const QSize& picture, const QSize& board) {
  if (picture.isEmpty() || board.isEmpty()) return false;
  const QSize kept = CropRect(picture, board).size();
  return static_cast<qint64>(picture.width() - kept.width()) * 1000 >=
             static_cast<qint64>(kVisibleCutPerMille) * picture.width() ||
         static_cast<qint64>(picture.height() - kept.height()) * 1000 >=
             static_cast<qint64>(kVisibleCutPerMille) * picture.height();
}

CutView::CutView(QWidget* parent) : QWidget(parent) {
  // Small enough that the window fits a 640 x 480 screen beside its controls.
  setMinimumSize(240, 160);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CutView::SetPicture(const QImage& picture) {
  // The size is taken from the picture before any shrinking, because CropRect and BoardRect reckon
  // in its full pixels. A 4000x3000 picture is held as 1600x1200 in shown_, yet pictureSize_ stays
  // 4000x3000.
  pictureSize_ = picture.size();
  shown_ = picture.width() > kShownLimit.width() || picture.height() > kShownLimit.height()
               ? picture.scaled(kShownLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : picture;
  update();
}

void CutView::SetPlan(const std::optional<BoardPlan>& plan) {
  plan_ = plan;
  update();
}

void CutView::SetHint(const QString& hint) {
  hint_ = hint;
  update();
}

QSize CutView::sizeHint() const { return {640, 420}; }

QRect CutView::PictureRect() const {
  if (pictureSize_.isEmpty()) return {};
  const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  // Fits the picture inside the margins and centres it. In a 640x420 widget the area is 624x404,
  // so a 4000x3000 picture is drawn 538x404 with its left edge at 8 + 86 / 2 = 51.
  const QSize size = pictureSize_.scaled(area.size(), Qt::KeepAspectRatio);
  return {area.left() + (area.width() - size.width()) / 2,
          area.top() + (area.height() - size.height()) / 2, size.width(), size.height()};
}

QRect CutView::BoardRect() const {
  const QRect picture = PictureRect();
  // The few pixels a near fit loses are no shading anyone could make out.
  if (picture.isEmpty() || !plan_ || !VisiblyCut(pictureSize_, plan_->Board())) return picture;
  const QRect crop = CropRect(pictureSize_, plan_->Board());
  const double scale = static_cast<double>(picture.width()) / pictureSize_.width();
  return QRectF(picture.left() + crop.left() * scale, picture.top() + crop.top() * scale,
                crop.width() * scale, crop.height() * scale)
      .toAlignedRect()
      .intersected(picture);
}

void CutView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const QRect picture = PictureRect();
  // The hint is shown only while there is no picture to draw.
  if (picture.isEmpty()) {
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    painter.setFont(font);
    painter.drawText(rect().adjusted(2 * kMargin, 2 * kMargin, -2 * kMargin, -2 * kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, hint_);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(picture, shown_);
  if (!plan_) return;

  const QRect board = BoardRect();
  QPainterPath cutAway;
  cutAway.addRect(picture);
  cutAway.addRect(board);  // odd-even fill: everything but the board
  painter.fillPath(cutAway, kCutAway);

  // Light lines with a dark edge show on light and dark photos alike.
  const auto drawCut = [&](const QPen& pen) {
    painter.setPen(pen);
    for (int col = 1; col < plan_->cols; ++col) {
      // Multiplying before dividing keeps the integer rounding from adding up: a board 500 wide
      // with 3 columns is cut at 166 and 333.
      const int x = board.left() + board.width() * col / plan_->cols;
      painter.drawLine(x, board.top(), x, board.bottom());
    }
    for (int row = 1; row < plan_->rows; ++row) {
      const int y = board.top() + board.height() * row / plan_->rows;
      painter.drawLine(board.left(), y, board.right(), y);
    }
    // A pen outlines a rectangle one pixel past its right and bottom edges, hence the shrinking by
    // one.
    painter.drawRect(board.adjusted(0, 0, -1, -1));
  };
  // The wide dark pass must come first; the thin light one then covers its middle and leaves a
  // dark rim.
  drawCut(QPen(QColor(0, 0, 0, 160), 3));
  drawCut(QPen(QColor(255, 255, 255, 230), 1));
}
