#include "game/help_pages.h"

#include <QDir>

#include "game/texts.h"
#include "toolkit/toolkit.h"

namespace {

// The help page's section on getting more puzzles.
const QString kMorePuzzles = QStringLiteral("help.html#more-puzzles");

}  // namespace

void ShowHelpPage(const QString& page) {
  TheToolkit().OpenDocument(page, [page] {
    if (TheToolkit().ShowPage(page)) return;
    const QString file = QDir::current().absoluteFilePath(page.section(u'#', 0, 0));
    ShowMessage(Text(kCaptionGame), Text(kHelpPageNotShown).arg(QDir::toNativeSeparators(file)),
                MsgKind::Warning, MsgButtons::Ok, MsgAnswer::Ok);
  });
}

void OpenDownloadPage(const QString& address) {
  if (address.isEmpty()) {
    ShowHelpPage(kMorePuzzles);
    return;
  }
  TheToolkit().OpenDocument(address, [address] {
    ShowMessage(Text(kCaptionGame), Text(kWebPageNotOpened).arg(address), MsgKind::Warning,
                MsgButtons::Ok, MsgAnswer::Ok);
  });
}
