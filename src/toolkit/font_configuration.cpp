// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/font_configuration.h"

#include <dlfcn.h>

FontConfigurationReader::FontConfigurationReader() {
  // Qt's font database uses fontconfig, loaded with Qt; where it is not
  // there, Qt finds its fonts some other way and there is nothing to read.
  using Init = int (*)();
  const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init != nullptr) thread_ = std::jthread([init] { init(); });
}
