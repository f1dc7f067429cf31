// SPDX-License-Identifier: GPL-3.0-or-later
// For the record: the empty window, with one more thread of its own that
// only computes (no system calls, no memory of its own) from the first line
// of main until the process ends. What any second thread costs the window's
// start on its own: while it runs, every change the window's thread makes to
// the process's memory map (each library Qt loads, each block the allocator
// maps) must be told to that thread's processor too.
#include <atomic>
#include <thread>

#include "empty_window.h"

namespace {
std::atomic<unsigned long> gSpun{0};
}

int main(int argc, char** argv) {
  std::thread([] {
    for (;;) gSpun.fetch_add(1, std::memory_order_relaxed);
  }).detach();
  return ShowEmptyWindow(argc, argv);
}
