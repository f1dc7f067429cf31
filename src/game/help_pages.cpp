// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help_pages.h"

#include <QDir>

#include "base/language.h"
#include "base/paths.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

namespace {}  // namespace

// Chooses a help page by the game's language and hands pages and addresses to the toolkit, with a
// fallback for when they cannot be opened. Language forms are tried in order and the first
// existing file wins; the name returned is relative to the working folder.
QString HelpPageName() {
  for (const QString& form : SpokenLanguage()) {
    const QString page = QStringLiteral("help.%1.html").arg(form);
    if (FileExists(ToPlatformPath(CurrentDir() + u'/' + page))) return page;
  }
  return QStringLiteral("help.html");
}

void ShowHelpPage(const QString& page) {
  TheToolkit().OpenDocument(page, [page] {
    if (TheToolkit().ShowPage(page)) return;
    // The box names a file, so the part after # is dropped: help.html#more-puzzles becomes the
    // full path of help.html.
    const QString file = QDir::current().absoluteFilePath(page.section(u'#', 0, 0));
    ShowMessage(Text(kCaptionGame), Text(kHelpPageNotShown).arg(QDir::toNativeSeparators(file)),
                MsgKind::Warning, MsgButtons::Ok, MsgAnswer::Ok);
  });
}

void OpenDownloadPage(const QString& address) {
  if (address.isEmpty()) {
    // The help page's section on getting more puzzles.
    ShowHelpPage(HelpPageName() + QStringLiteral("#more-puzzles"));
    return;
  }
  TheToolkit().OpenDocument(address, [address] {
    ShowMessage(Text(kCaptionGame), Text(kWebPageNotOpened).arg(address), MsgKind::Warning,
                MsgButtons::Ok, MsgAnswer::Ok);
  });
}
