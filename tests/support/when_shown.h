// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the modal widget of type T as soon as the toolkit shows it, so the
// test plays the player's part; a box that does not come within half a
// minute fails the test and the box is closed, so nothing can hang.
template <typename T>
void WhenShown(std::function<void(T*)> act) {
  auto* poll = new QTimer;
  auto* deadline = new QTimer;
  deadline->setSingleShot(true);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, act] {
    if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      deadline->stop();
      poll->deleteLater();
      deadline->deleteLater();
      act(widget);
    }
  });
  QObject::connect(deadline, &QTimer::timeout, [poll, deadline] {
    ADD_FAILURE() << "the expected box or dialog did not appear";
    poll->stop();
    poll->deleteLater();
    deadline->deleteLater();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  poll->start(5);
  deadline->start(30000);
}
