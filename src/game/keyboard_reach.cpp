// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/keyboard_reach.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "game/board_model.h"
#include "game/tf_puzzle.h"

KeyboardReach::KeyboardReach(const BoardModel& board, TfPuzzle& window)
    : QObject(&window), window_(window) {
  connect(&board, &BoardModel::PhaseChanged, this, &KeyboardReach::FollowPhase);
  qApp->installEventFilter(this);
}

// A disabled button loses the focus to nobody (it is the window's only Tab
// stop): without this, the keys would find no control after a finished game
// until a click.
void KeyboardReach::FollowPhase(Phase phase) {
  if (phase == Phase::Completed) return;
  window_.btAction->setFocus(Qt::OtherFocusReason);
}

bool KeyboardReach::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier) return false;
  if (QWidget* open = QApplication::activePopupWidget()) {
    // The bar's menus hang from it, their submenus from them.
    bool ours = false;
    for (QWidget* w = open; w != nullptr && !ours; w = w->parentWidget()) ours = w == window_.mMenu;
    if (!ours) return false;
    if (!key->isAutoRepeat()) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    return true;
  }
  // Sent to the window (its focus widget, or on a window drawn smaller its
  // view), and no box or dialog up: the window may not count as active yet
  // in the moment after a box has closed.
  const auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr || target->window() != &window_ ||
      QApplication::activeModalWidget() != nullptr) {
    return false;
  }
  if (!key->isAutoRepeat()) OpenMenuBar();
  return true;
}

void KeyboardReach::OpenMenuBar() {
  QMenu* first = window_.mPuzzle;
  window_.mMenu->setActiveAction(first->menuAction());
  if (!first->actions().isEmpty()) first->setActiveAction(first->actions().constFirst());
}
