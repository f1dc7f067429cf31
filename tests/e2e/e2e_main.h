// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "x_session.h"

// The end-to-end tests' command line, after Google Test took its own: the
// paths the test was given, made absolute, or false after saying how to
// call it.
inline bool TakeArguments(int argc, char** argv, const char* usage,
                          std::initializer_list<QString*> into) {
  if (argc != static_cast<int>(into.size()) + 1) {
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return false;
  }
  int next = 1;
  for (QString* path : into) {
    *path = QFileInfo(QString::fromLocal8Bit(argv[next++])).absoluteFilePath();
  }
  return true;
}

// Runs every test with an X server of the test's own in *session; skipped
// (77) where none can be started.
inline int RunAllTestsOnAnXServer(XSession*& session, const char* what) {
  XSession x;
  QString whyNot;
  if (!x.Start(whyNot)) {
    std::printf("SKIPPED: no X server could be started for %s (%s)\n", what, qPrintable(whyNot));
    return 77;
  }
  session = &x;
  const int code = RUN_ALL_TESTS();
  session = nullptr;
  return code;
}
