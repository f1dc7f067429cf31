// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/start_problem.h"

#include <QDir>

#include "game/texts.h"
#include "toolkit/toolkit.h"

// Turns the launcher's arguments into one error box and an exit status of 1.
QString StartProblemText(const QStringList& arguments) {
  // value() gives an empty string for a missing argument, so an empty list, or "folder" without
  // its path, falls through to the general text instead of a sentence lacking its path.
  const QString what = arguments.value(0);
  const QString path = QDir::toNativeSeparators(arguments.value(1));
  if (what == u"no-home") return Text(kStartNoHome);
  if (what == u"folder" && !path.isEmpty()) return Text(kStartNoFolder).arg(path);
  if (what == u"link" && !path.isEmpty()) return Text(kStartNoLink).arg(path);
  if (what == u"installation" && !path.isEmpty()) return Text(kStartNoInstallation).arg(path);
  return Text(kStartProblem);
}

int ReportStartProblem(const QStringList& arguments) {
  ShowMessage(Text(kCaptionGame), StartProblemText(arguments), MsgKind::Error, MsgButtons::Ok,
              MsgAnswer::Ok);
  return 1;
}
