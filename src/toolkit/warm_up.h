// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <thread>
#include <vector>

// Work the toolkit does the first time a window needs it, started on threads
// of its own as soon as the application exists, while the window is built:
//  - the font database, with the window's fonts looked up in it (the list
//    of fonts and the fallbacks of each are shared by the whole process);
//  - on X11, the connection to the session bus, which the accessibility
//    bridge opens, and waits for, when the first control reports a change.
// Nothing changes but the moment each is done. Waits for the threads when
// it ends, so it must end before the application does.
class ToolkitWarmUp {
 public:
  explicit ToolkitWarmUp(std::vector<QFont> fonts);
  ~ToolkitWarmUp();
  ToolkitWarmUp(const ToolkitWarmUp&) = delete;
  ToolkitWarmUp& operator=(const ToolkitWarmUp&) = delete;

 private:
  std::thread fonts_;
  std::thread bus_;
};
