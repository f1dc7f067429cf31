// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/keyboard_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>

#include "files/board.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/error_guard.h"
#include "toolkit/frame_control.h"
#include "toolkit/image_control.h"
#include "toolkit/shape_control.h"

KeyboardCursor::KeyboardCursor(TfPuzzle& window)
    : QObject(&window), window_(window), frame_(new FrameControl(window.ClientArea())) {
  frame_->setObjectName(QStringLiteral("cursorFrame"));
  frame_->setAccessibleName(Text(kAccessibleCursor));
  frame_->hide();
  // Above the pictures, below the marker: the marker stays readable on it.
  frame_->stackUnder(window.shSelect);
  connect(&window.Board(), &BoardModel::PhaseChanged, this, &KeyboardCursor::Hide);
  // The keys go to the focus widget (the action button), which would take
  // the arrow keys to move the focus; the application sees them first.
  qApp->installEventFilter(this);
}

bool KeyboardCursor::Shown() const { return !frame_->isHidden(); }

void KeyboardCursor::Hide() { frame_->hide(); }

// An open menu passes the keys it does not use on to the menu bar, which
// lies in the window: those keys are the menus' own.
bool KeyboardCursor::InWindow(QObject* object) const {
  if (object == nullptr || !object->isWidgetType()) return false;
  if (QApplication::activePopupWidget() != nullptr || qobject_cast<QMenuBar*>(object) != nullptr) {
    return false;
  }
  return static_cast<QWidget*>(object)->window() == &window_;
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (InWindow(watched)) Hide();
      return false;
    case QEvent::KeyPress: {
      if (!InWindow(watched)) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      const auto held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
      if (held != Qt::NoModifier) return false;
      return HandleKey(key->key(), key->isAutoRepeat());
    }
    default: return false;
  }
}

bool KeyboardCursor::HandleKey(int key, bool autoRepeat) {
  const bool playing = window_.Board().CurrentPhase() == Phase::Playing;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Taken in every phase: nothing else in the window uses them.
      if (!playing) return true;
      if (!Shown()) {
        ShowAt(row_, col_);
      } else {
        MoveBy(key == Qt::Key_Up     ? -1
               : key == Qt::Key_Down ? 1
                                     : 0,
               key == Qt::Key_Left    ? -1
               : key == Qt::Key_Right ? 1
                                      : 0);
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!playing) return false;
      if (autoRepeat) return true;
      if (!Shown()) {
        ShowAt(row_, col_);
        return true;
      }
      Guarded([this] { window_.PieceControlClick(row_, col_); });
      return true;
    case Qt::Key_Escape: {
      const auto picked = window_.Board().PickedUpPiece();
      if (!playing || !picked || autoRepeat) return false;
      Guarded([this, picked] { window_.PieceControlClick(picked->first, picked->second); });
      return true;
    }
    default: return false;
  }
}

void KeyboardCursor::MoveBy(int rows, int cols) { ShowAt(row_ + rows, col_ + cols); }

// The frame lies on the cell's edge and half the gap around it.
void KeyboardCursor::ShowAt(int row, int col) {
  row_ = std::clamp(row, 1, std::max(1, window_.BoardRows()));
  col_ = std::clamp(col, 1, std::max(1, window_.BoardCols()));
  const ImageControl* cell = window_.PieceControl(row_, col_);
  frame_->setGeometry(cell->geometry().adjusted(-1, -1, 1, 1));
  frame_->show();
}
