// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of a built program of ours, with what it printed.
struct ProcessRun {
  int exitCode = -1;
  bool finished = false;
  QString out;
  QString err;
};

// Runs the program and waits for it (at most 60 s, or the time given); the
// environment is the test's own with the given changes (an empty value unsets
// the variable).
ProcessRun RunProgram(const QString& program, const QStringList& args,
                      const QList<QPair<QString, QString>>& environment = {},
                      int timeoutMs = 60000);
