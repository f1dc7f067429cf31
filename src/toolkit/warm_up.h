// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Work the toolkit does the first time a window needs it, started on threads
// of its own as soon as the application exists, while the window is built:
//  - the font database (the list of fonts is shared by the whole process);
//  - on X11, the connection to the session bus, which the accessibility
//    bridge opens, and waits for, when the first control reports a change.
// Nothing changes but the moment each is done. Waits for the threads when
// it ends, so it must end before the application does.
//
// The window's fonts themselves are not looked up here: Qt keeps the fonts
// it has opened per thread, so the window's thread opens them again anyway,
// and the lookup here only held the font database's lock and the processor
// while the window was being built.
class ToolkitWarmUp {
 public:
  ToolkitWarmUp();

 private:
  std::jthread fonts_;
  std::jthread bus_;
};
