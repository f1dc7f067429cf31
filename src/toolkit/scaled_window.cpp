// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scaled_window.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// The widget the scaled window's controls live on, at their own size.
class Stage : public QWidget {
  Q_OBJECT

 public:
  Stage(qreal factor, QWidget* menu, QWidget* central)
      : fitted_(factor), factor_(factor), menu_(menu), central_(central) {
    setObjectName(QStringLiteral("stage"));
    // The stage is a top-level widget that only the view shows; closing the
    // window must end the program as before.
    setAttribute(Qt::WA_QuitOnClose, false);
    qApp->installEventFilter(this);
  }
  qreal Factor() const { return factor_; }
  qreal Fitted() const { return fitted_; }
  QSize Stored() const { return stored_; }
  void SetStored(const QSize& stored) { stored_ = stored; }

  // Drawn at this factor on this much room: the stage grows past the
  // stored layout to fill what is left, as the window's client area does
  // at the stored size when it is made larger.
  void Refit(qreal factor, const QSize& size) {
    factor_ = factor;
    resize(size);
    const int menuHeight = menu_ != nullptr ? menu_->height() : 0;
    if (menu_ != nullptr) menu_->resize(size.width(), menuHeight);
    if (central_ != nullptr) central_->resize(size.width(), size.height() - menuHeight);
  }

 protected:
  // A menu bar that the keys have walked gives the focus back, when they
  // leave it, to the widget that had the focus before it: on a stage it
  // would give it to the view, which has it already, and keep it itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    auto* bar = qobject_cast<QMenuBar*>(widget);
    if (event->type() == QEvent::FocusIn && bar == nullptr) lastFocus_ = widget;
    if (event->type() == QEvent::KeyPress && bar != nullptr) {
      QTimer::singleShot(0, this, [this, bar = QPointer<QMenuBar>(bar)] {
        if (bar != nullptr && bar->hasFocus() && bar->activeAction() == nullptr &&
            QApplication::activePopupWidget() == nullptr && lastFocus_ != nullptr) {
          lastFocus_->setFocus(Qt::MenuBarFocusReason);
        }
      });
    }
    return false;
  }

 private:
  qreal fitted_;
  qreal factor_;
  QSize stored_;
  QWidget* menu_;
  QWidget* central_;
  QPointer<QWidget> lastFocus_;
};

// The view is the window's only focusable child, so the keys reach the
// stage's focus widget through it; it scales but never scrolls.
class StageView : public QGraphicsView {
  Q_OBJECT

 public:
  StageView(QGraphicsScene* scene, QWidget* parent, qreal factor) : QGraphicsView(scene, parent) {
    setObjectName(QStringLiteral("stageView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setTransform(QTransform::fromScale(factor, factor));
  }
  QWidget* StageWidget() const { return stage_; }
  void SetStage(QWidget* stage) { stage_ = stage; }

 protected:
  // A window made some other size than the one fitted (a compositor that
  // maximises it, a player who drags its edge) shows the whole stored layout
  // drawn to fit the new size, and the stage fills the room left over, so
  // there is no blank strip; at the fitted size the factor is exactly the one
  // fitted.
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    auto* stage = static_cast<Stage*>(stage_);
    if (stage == nullptr || stage->Stored().isEmpty()) return;
    const QSize stored = stage->Stored();
    const QSize now = viewport()->size();
    const QSize fitted(qRound(stored.width() * stage->Fitted()),
                       qRound(stored.height() * stage->Fitted()));
    qreal factor = stage->Fitted();
    QSize room = stored;
    if (now != fitted && !now.isEmpty()) {
      factor = std::min(static_cast<qreal>(now.width()) / stored.width(),
                        static_cast<qreal>(now.height()) / stored.height());
      room = QSize(
          std::max(stored.width(), static_cast<int>(std::ceil(now.width() / factor - 1e-6))),
          std::max(stored.height(), static_cast<int>(std::ceil(now.height() / factor - 1e-6))));
    }
    stage->Refit(factor, room);
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(room)));
    setTransform(QTransform::fromScale(factor, factor));
  }

  // A menu that closes gives the focus back to the view, but the scene has
  // let go of the stage meanwhile: the keys would reach no control on it.
  void focusInEvent(QFocusEvent* event) override {
    QGraphicsView::focusInEvent(event);
    QGraphicsProxyWidget* proxy = stage_ != nullptr ? stage_->graphicsProxyWidget() : nullptr;
    if (proxy != nullptr && !proxy->hasFocus()) proxy->setFocus(event->reason());
  }

 private:
  QWidget* stage_ = nullptr;
};

// Assistive technology walks the window's widgets, and the stage is none of
// them: the view reports the stage as its one child, the stage the view as
// its parent. Places on the screen come out right by themselves, since a
// widget on the stage maps its positions through the view.
class AccessibleStageView : public QAccessibleWidget {
 public:
  explicit AccessibleStageView(StageView* view) : QAccessibleWidget(view, QAccessible::Client) {}
  int childCount() const override { return Stage() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Stage() != nullptr ? QAccessible::queryAccessibleInterface(Stage())
                                            : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Stage() ? 0 : -1;
  }

 private:
  QWidget* Stage() const { return static_cast<StageView*>(widget())->StageWidget(); }
};

class AccessibleStage : public QAccessibleWidget {
 public:
  explicit AccessibleStage(QWidget* stage) : QAccessibleWidget(stage, QAccessible::Client) {}
  // Seen at the view's size.
  QRect rect() const override {
    const QRect placed = QAccessibleWidget::rect();
    return QRect(placed.topLeft(),
                 (QSizeF(placed.size()) * static_cast<Stage*>(widget())->Factor()).toSize());
  }
  QAccessibleInterface* parent() const override {
    QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget();
    if (proxy == nullptr || proxy->scene() == nullptr || proxy->scene()->views().isEmpty()) {
      return QAccessibleWidget::parent();
    }
    return QAccessible::queryAccessibleInterface(proxy->scene()->views().constFirst());
  }
};

// The stage is a window of its own to Qt, and so one of the application's
// windows to assistive technology too: there it is only the view's content.
class AccessibleApplication : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(Windows().size()); }
  QAccessibleInterface* child(int index) const override { return Windows().value(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Windows().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> Windows() const {
    QList<QAccessibleInterface*> windows;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      if (window != nullptr && qobject_cast<Stage*>(window->object()) == nullptr) windows << window;
    }
    return windows;
  }
};

QAccessibleInterface* StageFactory(const QString& className, QObject* object) {
  if (object != nullptr && object == QCoreApplication::instance() &&
      className == QLatin1String("QApplication")) {
    return new AccessibleApplication;
  }
  if (className == QLatin1String("StageView")) {
    return new AccessibleStageView(static_cast<StageView*>(object));
  }
  if (className == QLatin1String("Stage"))
    return new AccessibleStage(static_cast<QWidget*>(object));
  return nullptr;
}

// A popup opened from the stage would otherwise be drawn inside the view,
// cut off at its edges: it stays a window of its own.
void KeepPopupsWindows(QWidget& stage) {
  for (QMenu* menu : stage.findChildren<QMenu*>()) {
    menu->setWindowFlag(Qt::BypassGraphicsProxyWidget, true);
  }
}

// A window gives its first Tab stop the focus when it becomes active; the
// stage never does by itself, so the keys would find no widget on it.
void FocusFirstTabStop(QWidget& stage) {
  for (QWidget* widget = stage.nextInFocusChain(); widget != &stage;
       widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      widget->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

}  // namespace

void DrawScaled(QMainWindow& window, qreal factor) {
  static const bool accessible = [] {
    QAccessible::installFactory(StageFactory);
    return true;
  }();
  (void)accessible;
  QWidget* menu = window.menuWidget();
  const int menuHeight = menu != nullptr ? menu->height() : 0;
  QWidget* central = window.takeCentralWidget();
  const QSize stored(window.width(), menuHeight + (central != nullptr ? central->height() : 0));

  auto* stage = new Stage(factor, menu, central);
  stage->SetStored(stored);
  stage->setFont(window.font());
  stage->setPalette(window.palette());
  stage->resize(stored);
  if (menu != nullptr) {
    menu->setParent(stage);
    menu->setGeometry(0, 0, stored.width(), menuHeight);
    menu->show();
  }
  if (central != nullptr) {
    central->setParent(stage);
    central->move(0, menuHeight);
    central->show();
  }
  KeepPopupsWindows(*stage);

  auto* view = new StageView(nullptr, &window, factor);
  auto* scene = new QGraphicsScene(view);
  scene->addWidget(stage);
  scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(stored)));
  view->setScene(scene);
  view->SetStage(stage);
  window.setCentralWidget(view);
  window.resize(qRound(stored.width() * factor), qRound(stored.height() * factor));
  FocusFirstTabStop(*stage);
  view->setFocus();
}

qreal DrawnScale(const QWidget& widget) {
  const auto* stage = dynamic_cast<const Stage*>(widget.window());
  return stage != nullptr ? stage->Factor() : 1.0;
}

#include "scaled_window.moc"
