// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An outline in two tones, dark outside and light inside, so that it stands
// out on any picture, dark or light. Mouse events pass through it to the
// control beneath.
class FrameControl : public QWidget {
  Q_OBJECT

 public:
  explicit FrameControl(QWidget* parent);

  static constexpr int kBandWidth = 4;  // of each tone

 protected:
  void paintEvent(QPaintEvent* event) override;
};
