// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "x_session.h"

// A private Wayland session the way a family's desktop runs one: a real
// compositor (weston, or mutter, GNOME's own) whose one output is a window
// filling a private X server (Xvfb) of the output's size. The X server is
// only its screen and its input devices: xdotool's pointer and keys reach
// the compositor as a mouse and a keyboard, and a screenshot of the X
// server's screen is the compositor's output, pixel for pixel. The
// compositor listens on a socket name of its own in a runtime folder of its
// own, with a session bus of its own, so sessions side by side never meet.
class WaylandSession {
 public:
  enum class Compositor { Weston, Mutter };
  static const char* Name(Compositor compositor);

  ~WaylandSession();

  // Starts the X server, the bus and the compositor with an output of that
  // size in pixels ("WxH") and that scale (2: each of the desktop's points
  // is 2 x 2 pixels); false (with the reason) when one of them cannot run.
  bool Start(Compositor compositor, const QString& outputSize, int scale, QString& whyNot);

  // The environment a program needs to be the compositor's client, on Qt's
  // Wayland platform and with no X server to fall back to.
  QProcessEnvironment ClientEnvironment(QProcessEnvironment base) const;

  QImage Screenshot() const { return x_.Screenshot(); }
  // A click there; then the pointer, which the compositor draws into its
  // output, goes back to the output's bottom left corner, out of the way.
  void Click(QPoint outputPos) const;
  void Key(const QString& key) const { x_.Key(key); }

 private:
  XSession x_;
  QTemporaryDir runtime_;  // XDG_RUNTIME_DIR: made with mode 0700
  QString socket_;
  QPoint corner_;
  QString busAddress_;
  QProcess bus_;
  QProcess compositor_;
};
