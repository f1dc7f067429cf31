// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files and caches) on a
// thread of its own from the start of the program, while Qt connects to the
// display; the first text the window lays out finds it ready. Fontconfig
// keeps one configuration per process and takes whichever is made first, so
// nothing changes but the moment it is read. Waits for the thread when it ends.
class FontConfigurationReader {
 public:
  FontConfigurationReader();

 private:
  std::jthread thread_;
};
