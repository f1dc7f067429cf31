#include "app/tf_puzzle.h"
#include "puzzle/read_puzzle.h"

// The address is a setting of the build (the CMake cache variable of the same
// name), never a copy kept here that could drift from it.
#ifndef TESSARINO_DOWNLOAD_URL
#error "TESSARINO_DOWNLOAD_URL must be defined by the build"
#endif

void TfPuzzle::mUpdateDownloadClick(QObject*) {
  TheToolkit().OpenDocument(QStringLiteral(TESSARINO_DOWNLOAD_URL));
}

void TfPuzzle::mHelpHelpClick(QObject*) { TheToolkit().OpenDocument(QStringLiteral("help.html")); }

void TfPuzzle::mHelpAboutClick(QObject*) {
  const QString text = QStringLiteral("Classic puzzle game for kids.\r\n\r\nVersion ") +
                       QString::fromLatin1(kApplicationVersion) +
                       QStringLiteral(", made with love by the Tessarino developers, 2025-2026");
  ShowMessage(QStringLiteral("About \"Tessarino\""), text, MsgKind::Information, MsgButtons::Ok,
              MsgAnswer::Ok);
}
