// SPDX-License-Identifier: GPL-3.0-or-later
// tessarino-puzzle-maker: turns a photo into a puzzle from the desktop.

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QScreen>
#include <cstdio>

#include "base/dialog_history.h"
#include "base/language.h"
#include "base/version.h"
#include "maker_services.h"
#include "maker_texts.h"
#include "maker_window.h"
#include "puzzle_maker.h"

namespace {

// Photos are large; the game's own limit is for its small pieces.
constexpr int kSourceAllocationLimitMb = 1024;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tessarino-puzzle-maker"));
  QApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
  // The maker speaks the game's languages; Qt's own texts (the boxes' Yes and
  // No, the file dialog) come from Qt's translations of the same language.
  InstallTranslations(QStringLiteral(TESSARINO_TRANSLATION_FOLDERS).split(u'|'));
  QApplication::setApplicationDisplayName(MakerText(MakerTexts::kTitle));
  // Desktops match the window to its menu entry and icon by this name.
  QApplication::setDesktopFileName(QStringLiteral(TESSARINO_MAKER_ID));
  QApplication::setWindowIcon(MakerWindowIcon());
  QImageReader::setAllocationLimit(kSourceAllocationLimitMb);
  QtMakerServices services;
  const QString puzzles = DefaultOutputDir();
  // With no folder of the player's to write into, nothing is made anywhere.
  if (puzzles.isEmpty()) {
    std::fprintf(stderr, "tessarino-puzzle-maker: %s\n",
                 NoDataFolderReason().toLocal8Bit().constData());
    services.Tell(nullptr, BoxKind::Error, MakerText(MakerTexts::kTitle),
                  MakerText(MakerTexts::kNoDataFolder));
    return 1;
  }
  // The file dialog's history goes to the game's data folder, beside the puzzles.
  KeepDialogHistoryIn(QFileInfo(puzzles).absolutePath());
  MakerWindow window(services, puzzles);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.PlaceOn(screen->availableGeometry());
  }
  window.show();
  // The desktop entry hands over a picture dropped on its icon.
  if (QApplication::arguments().size() > 1) window.OpenPicture(QApplication::arguments().at(1));
  return QApplication::exec();
}
