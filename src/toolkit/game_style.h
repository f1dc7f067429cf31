// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform's style, but the icon of the menu bar's extension button (shown
// only when the menus do not fit, never at the window's size) is loaded when
// it is first drawn: asking for it at once makes Qt look through every
// picture-format plugin at start-up.
class GameStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
