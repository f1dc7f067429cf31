// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

// The selection marker: a filled circle. It lets every mouse event through
// to the piece beneath it, because a child who clicks the marker means the
// piece under it.
class ShapeControl : public QWidget {
  Q_OBJECT

 public:
  explicit ShapeControl(QWidget* parent);

  // A colour number whose lowest byte is red, then green, then blue.
  void SetFillColor(std::int32_t colorValue);
  QColor FillColor() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_{Qt::black};
};

QColor ColorFromValue(std::int32_t colorValue);
