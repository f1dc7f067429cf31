// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/game_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// Stands for one of the style's icons and fetches it on first use.
class LaterIcon : public QIconEngine {
 public:
  LaterIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // The copy starts unloaded and fetches the icon for itself when first used.
  QIconEngine* clone() const override { return new LaterIcon(style_, which_); }
  QString key() const override { return QStringLiteral("tessarino-later"); }

 private:
  const QIcon& Icon() {
    // If the style is gone before the first use, the null icon is returned and loaded_ stays
    // false. Once fetched, the icon is kept and the style is no longer needed. Size queries come
    // through here too, so they load it just as painting does.
    if (!loaded_ && style_ != nullptr) {
      icon_ = style_->standardIcon(which_);
      loaded_ = true;
    }
    return icon_;
  }

  // Becomes null by itself when the style is destroyed, which Icon() relies on.
  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace

QIcon GameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const {
  if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
      standardIcon == SP_ToolBarVerticalExtensionButton) {
    // The base style is passed, not this one: asking this one would yield another LaterIcon each
    // time, without end. The QIcon owns the engine.
    return QIcon(new LaterIcon(baseStyle(), standardIcon));
  }
  return QProxyStyle::standardIcon(standardIcon, option, widget);
}
