// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_controls.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>

#include "toolkit/frame_control.h"
#include "toolkit/image_control.h"
#include "toolkit/scaled_window.h"
#include "toolkit/shape_control.h"

namespace {

// On a window drawn smaller, a control is seen smaller than its geometry.
class DrawnControl : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  // Only the size is scaled; the top left corner stays where the base class puts it. At a scale of
  // 0.5 a 40 by 30 control reports 20 by 15, and toSize() rounds any fraction.
  QRect rect() const override {
    const QRect placed = QAccessibleWidget::rect();
    return QRect(placed.topLeft(), (QSizeF(placed.size()) * DrawnScale(*widget())).toSize());
  }
};

// The role follows the control as it is now: a cell made on a window drawn
// smaller is read before its click handler is connected.
class AccessibleImage : public DrawnControl {
 public:
  explicit AccessibleImage(ImageControl* control) : DrawnControl(control, QAccessible::Graphic) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QAccessible::Role role() const override {
    return Control()->Clickable() ? QAccessible::Button : QAccessible::Graphic;
  }

  QStringList actionNames() const override {
    if (!Control()->Clickable()) return DrawnControl::actionNames();
    return QStringList{pressAction()} + DrawnControl::actionNames();
  }

  // Queued, so that the tool's call returns at once even when the click
  // opens a box that waits for the player.
  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && Control()->Clickable()) {
      QMetaObject::invokeMethod(Control(), &ImageControl::clicked, Qt::QueuedConnection);
      return;
    }
    DrawnControl::doAction(actionName);
  }

 private:
  // The cast holds because the constructor accepts nothing but an ImageControl.
  ImageControl* Control() const { return static_cast<ImageControl*>(widget()); }
};

// Qt's own controls (the button, the title, the help text, the menu bar, the
// plain widgets that hold them) keep Qt's reading of them, but on a window
// drawn smaller they are seen smaller than their geometry: Qt's interface
// answers everything, and only the size is the drawn one. Their places come
// out right already, mapped through the stage's view.
class ForwardingInterface : public QAccessibleInterface {
 public:
  explicit ForwardingInterface(QAccessibleInterface* qts) : qts_(qts) {}

  bool isValid() const override { return qts_->isValid(); }
  QObject* object() const override { return qts_->object(); }
  QWindow* window() const override { return qts_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qts_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return qts_->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return qts_->childAt(x, y); }
  QAccessibleInterface* parent() const override { return qts_->parent(); }
  QAccessibleInterface* child(int index) const override { return qts_->child(index); }
  int childCount() const override { return qts_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return qts_->indexOfChild(QtsOf(child));
  }
  QString text(QAccessible::Text t) const override { return qts_->text(t); }
  void setText(QAccessible::Text t, const QString& text) override { qts_->setText(t, text); }
  QRect rect() const override { return qts_->rect(); }
  QAccessible::Role role() const override { return qts_->role(); }
  QAccessible::State state() const override { return qts_->state(); }
  QColor foregroundColor() const override { return qts_->foregroundColor(); }
  QColor backgroundColor() const override { return qts_->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return qts_->interface_cast(type);
  }

  // Qt's interface behind one of these, or the interface itself.
  static const QAccessibleInterface* QtsOf(const QAccessibleInterface* face) {
    const auto* forwarding = dynamic_cast<const ForwardingInterface*>(face);
    return forwarding != nullptr ? forwarding->qts_ : face;
  }

 protected:
  // Qt's interface, kept by Qt's cache of interfaces.
  QAccessibleInterface* qts_;
};

// A menu's title on a menu bar drawn smaller: Qt places it by the bar's
// corner on the screen, which is right, plus its offset in the bar's own
// units, which is not.
class DrawnMenuTitle : public ForwardingInterface {
 public:
  DrawnMenuTitle(QAccessibleInterface* qts, const QWidget& bar)
      : ForwardingInterface(qts), bar_(&bar) {}
  QRect rect() const override {
    const QRect placed = qts_->rect();
    if (bar_ == nullptr) return placed;
    const qreal scale = DrawnScale(*bar_);
    const QPoint corner = bar_->mapToGlobal(QPoint(0, 0));
    return QRect(corner + (QPointF(placed.topLeft() - corner) * scale).toPoint(),
                 (QSizeF(placed.size()) * scale).toSize());
  }

 private:
  QPointer<const QWidget> bar_;
};

class DrawnQtControl : public ForwardingInterface {
 public:
  using ForwardingInterface::ForwardingInterface;

  QRect rect() const override {
    const QRect placed = qts_->rect();
    const auto* widget = qobject_cast<const QWidget*>(qts_->object());
    if (widget == nullptr) return placed;
    return QRect(placed.topLeft(), (QSizeF(placed.size()) * DrawnScale(*widget)).toSize());
  }

  // A menu bar's titles are read at their drawn places too. Qt finds an
  // item's interface by its action, so the drawn one, once made, is the
  // one Qt hands out from then on.
  QAccessibleInterface* child(int index) const override {
    QAccessibleInterface* item = qts_->child(index);
    const auto* bar = qobject_cast<const QWidget*>(qts_->object());
    if (item == nullptr || qts_->role() != QAccessible::MenuBar || bar == nullptr ||
        dynamic_cast<DrawnMenuTitle*>(item) != nullptr) {
      return item;
    }
    auto* drawn = new DrawnMenuTitle(item, *bar);
    QAccessible::registerAccessibleInterface(drawn);
    return drawn;
  }
};

bool IsQtControl(const QString& className) {
  static const QStringList kClasses{QStringLiteral("QPushButton"), QStringLiteral("QLabel"),
                                    QStringLiteral("QPlainTextEdit"), QStringLiteral("QMenuBar"),
                                    QStringLiteral("QWidget")};
  return kClasses.contains(className);
}

// Only a main window's controls may come to be drawn smaller; every other
// window keeps Qt's interfaces as they are.
bool InMainWindow(const QWidget& widget) {
  const QWidget* window = widget.window();
  return window->inherits("QMainWindow") || window->objectName() == QLatin1String("stage");
}

QAccessibleInterface* DrawnControlFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  if (IsQtControl(className) && InMainWindow(*static_cast<QWidget*>(object))) {
    static QObject* building = nullptr;
    if (building == object) return nullptr;  // Qt's own is being made
    building = object;
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    building = nullptr;
    return qts != nullptr ? new DrawnQtControl(qts) : nullptr;
  }
  if (className == QLatin1String("ImageControl")) {
    return new AccessibleImage(static_cast<ImageControl*>(object));
  }
  if (className == QLatin1String("ShapeControl") || className == QLatin1String("FrameControl")) {
    return new DrawnControl(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // A function's static is initialised once, so repeated calls install a single factory.
  static const bool installed = [] {
    QAccessible::installFactory(DrawnControlFactory);
    return true;
  }();
  (void)installed;
}
