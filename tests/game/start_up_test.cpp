// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/start_up.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>

#include "toolkit/paint_buffer.h"

namespace {

using start_up::Part;

// Sets TESSARINO_WARM_UPS_OFF for one test and puts it back after (the suite
// itself may run with the warm-ups off).
class SwitchedOff {
 public:
  // The old value is copied into a string before the variable changes, because the pointer from
  // getenv may not outlast that. A null value removes the variable, while "" leaves it present but
  // empty.
  explicit SwitchedOff(const char* value) {
    if (const char* now = std::getenv(kName)) before_ = now;
    if (value == nullptr) {
      unsetenv(kName);
    } else {
      setenv(kName, value, 1);
    }
  }
  // An empty before_ means the variable was not set at all, so it is removed again and not set to
  // "".
  ~SwitchedOff() {
    if (before_) {
      setenv(kName, before_->c_str(), 1);
    } else {
      unsetenv(kName);
    }
  }
  SwitchedOff(const SwitchedOff&) = delete;
  SwitchedOff& operator=(const SwitchedOff&) = delete;

 private:
  static constexpr const char* kName = "TESSARINO_WARM_UPS_OFF";
  std::optional<std::string> before_;
};

// The names found off are joined in this order, whatever order the variable lists them in.
constexpr Part kParts[] = {Part::FontConfiguration, Part::EarlyPictures, Part::PaintBuffer};

TEST(StartUpTest, EachPartIsSwitchedOffByItsNameOrByAll) {
  const struct {
    const char* value;
    const char* off;  // the parts off, by name, comma-separated and closed by one
  } kCases[] = {
      {nullptr, ","},
      {"", ","},
      {"all", ",font-configuration,early-pictures,paint-buffer,"},
      {"paint-buffer", ",paint-buffer,"},
      {"paint-buffer,font-configuration", ",font-configuration,paint-buffer,"},
      {"early-pictures,all", ",font-configuration,early-pictures,paint-buffer,"},
      // Only whole names count.
      {"paint-buffers,paint", ","},
      {"Paint-Buffer", ","},
      {",early-pictures,", ",early-pictures,"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value == nullptr ? "(unset)" : c.value);
    const SwitchedOff env(c.value);
    std::string off = ",";
    for (const Part part : kParts) {
      // The variable changes with each case, so On has to look at its current value on every call.
      if (!start_up::On(part)) off += std::string(start_up::NameOf(part)) + ",";
    }
    EXPECT_EQ(off, c.off);
  }
}

TEST(StartUpTest, APartSwitchedOffIsNotDone) {
  QWidget window;
  window.setGeometry(10, 10, 300, 200);
  {
    const SwitchedOff env("paint-buffer");
    EXPECT_EQ(start_up::PaintBufferFor(window), nullptr);
  }
  // The first switch has ended with its block, so the two never overlap. Removing the variable
  // makes the second half independent of the surrounding environment.
  const SwitchedOff env(nullptr);
  EXPECT_NE(start_up::PaintBufferFor(window), nullptr);
}

}  // namespace
