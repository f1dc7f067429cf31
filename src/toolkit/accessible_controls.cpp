// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_controls.h"

#include <QAccessibleWidget>
#include <QMetaObject>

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

class AccessibleImage : public DrawnControl {
 public:
  // The role is settled once, here, while actionNames() and doAction() ask Clickable() again at
  // each call. Something must therefore be connected to clicked() before this object is made, or
  // the control stays a graphic that offers a press.
  explicit AccessibleImage(ImageControl* control)
      : DrawnControl(control, control->Clickable() ? QAccessible::Button : QAccessible::Graphic) {
    if (control->Clickable()) addControllingSignal(QStringLiteral("clicked()"));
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

// Null means the object is not handled here, which leaves Qt to try its other factories. The class
// name decides which static_cast is valid, so a name added here needs the matching type.
QAccessibleInterface* DrawnControlFactory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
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
