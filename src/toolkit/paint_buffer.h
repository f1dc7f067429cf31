// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

class QImage;
class QWidget;

// The top-level window's paint buffer as a picture, on X11: null before the
// window is made, and on every other window system.
const QImage* PaintBufferPicture(const QWidget& window);

// Gets a top-level window's paint buffer ready while the window is still
// being built. The first paint of a large window otherwise takes the
// buffer's memory page by page as it fills the background: on X11 a shared
// segment fresh from the server, about 5 ms for the game's window on the
// virtual machine it was measured on. Made once the window's place and size
// are final (a place given after the window exists counts without the
// frame), this makes the window (hidden) and its buffer at that size, and
// has the kernel map the buffer's memory in on a thread of its own. The
// pixels are not touched, and the first paint uses the same buffer as long
// as the size stays. Waits for the thread when it ends, so it must end
// before the window does. Only on X11: elsewhere (Wayland) it leaves the
// window alone, and the first paint makes its buffer as it would anyway.
class PaintBufferWarmUp {
 public:
  explicit PaintBufferWarmUp(QWidget& window);

 private:
  std::jthread thread_;
};
