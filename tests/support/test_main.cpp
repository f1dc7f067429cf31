// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/picture_file.h"
#include "toolkit/image_control.h"
#include "toolkit/tessarino_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Tests judge the state-file dialogs' start folder on a plain Linux desktop.
  qunsetenv("HOMEDRIVE");
  qunsetenv("HOMEPATH");
  ::testing::InitGoogleTest(&argc, argv);
  TessarinoApplication app(argc, argv);
  ApplyPictureAllocationLimit();
  return RUN_ALL_TESTS();
}
