#include "app/tf_puzzle.h"
#include "puzzle/read_puzzle.h"

#ifndef TESSARINO_DOWNLOAD_URL
#define TESSARINO_DOWNLOAD_URL "https://puzzles.example.org/tessarino/"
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
