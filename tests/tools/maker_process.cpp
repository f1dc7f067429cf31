// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker_process.h"

#include <QProcess>

ProcessRun RunProgram(const QString& program, const QStringList& args,
                      const QList<QPair<QString, QString>>& environment, int timeoutMs) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment) {
    if (value.isEmpty())
      env.remove(name);
    else
      env.insert(name, value);
  }
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, args);
  ProcessRun run;
  // A program that did not start within 10 seconds is not waited for any longer; a late one is
  // killed below.
  run.finished = process.waitForStarted(10000) && process.waitForFinished(timeoutMs);
  if (!run.finished) {
    process.kill();
    // This second wait lets the killed process end before its output is read.
    process.waitForFinished(5000);
  }
  // A run ended by a signal, as after the kill above, gives -1; finished tells a timeout from a
  // crash.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}
