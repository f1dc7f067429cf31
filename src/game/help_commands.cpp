// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/version.h"
#include "game/help_pages.h"
#include "game/texts.h"
#include "game/tf_puzzle.h"
#include "toolkit/toolkit.h"

// The address is a setting of the build (the CMake cache variable of the same
// name, empty for the help page's own section), never a copy kept here that
// could drift from it.
#ifndef TESSARINO_DOWNLOAD_URL
#error "TESSARINO_DOWNLOAD_URL must be defined by the build"
#endif

void TfPuzzle::mUpdateDownloadClick(QObject*) {
  OpenDownloadPage(QStringLiteral(TESSARINO_DOWNLOAD_URL));
}

void TfPuzzle::mHelpHelpClick(QObject*) { ShowHelpPage(HelpPageName()); }

void TfPuzzle::mHelpAboutClick(QObject*) {
  // The licence and where to learn more come after the stored text, on a
  // line of their own.
  const QString helpItem = Text(kMenuHelp) + QStringLiteral(" > ") + Text(kMenuHelpHelp);
  ShowMessage(Text(kCaptionAbout),
              Text(kAboutText).arg(QString::fromLatin1(kApplicationVersion)) +
                  QStringLiteral("\r\n") + Text(kAboutLicence).arg(helpItem),
              MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
}
