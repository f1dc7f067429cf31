// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "base/language.h"
#include "base/picture_file.h"
#include "game/puzzle_handover.h"
#include "game/screen_fit.h"
#include "game/start_folder.h"
#include "game/start_problem.h"
#include "game/start_up.h"
#include "game/tf_puzzle.h"
#include "game/window_icon.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/randomness.h"
#include "toolkit/sound_player.h"
#include "toolkit/tessarino_application.h"

namespace {

// The mode that only reports why the launcher could not start the game.
int StartProblemOnly(int argc, char** argv) {
  TessarinoApplication app(argc, argv);
  TessarinoApplication::setApplicationName(QStringLiteral("Tessarino"));
  TessarinoApplication::setDesktopFileName(QStringLiteral(TESSARINO_APP_ID));
  TessarinoApplication::setWindowIcon(GameIcon());
  InstallTranslations(QStringLiteral(TESSARINO_TRANSLATION_FOLDERS).split(u'|'));
  QtToolkit toolkit;
  SetToolkit(&toolkit);
  const int code = ReportStartProblem(TessarinoApplication::arguments().mid(2));
  SetToolkit(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], kStartProblemOption) == 0) {
    return StartProblemOnly(argc, argv);
  }
  // Without arguments the game opens the default puzzle.
  const bool defaultPuzzle = argc <= 1;
  start_up::Sequence startUp(defaultPuzzle);
  TessarinoApplication app(argc, argv);
  TessarinoApplication::setApplicationName(QStringLiteral("Tessarino"));
  // Desktops match the window to its menu entry by this name (Wayland's app id).
  TessarinoApplication::setDesktopFileName(QStringLiteral(TESSARINO_APP_ID));
  TessarinoApplication::setWindowIcon(GameIcon());
  // In the build folder's translations/, or the installed data folder's.
  InstallTranslations(QStringLiteral(TESSARINO_TRANSLATION_FOLDERS).split(u'|'));
  ApplyPictureAllocationLimit();
  // A puzzle folder given to start with takes the default puzzle's place.
  const QString startFolder = PuzzleFolderArgument(TessarinoApplication::arguments());
  // Arguments Qt took for itself leave the default puzzle to open.
  if (startFolder.isEmpty()) startUp.DefaultPuzzleOpens();
  QtToolkit toolkit;
  SetToolkit(&toolkit);
  Pcg32Randomness randomness;
  SetRandomness(&randomness);
  // In the build folder's sounds/, or the installed data folder's.
  const auto sounds =
      ModuleSoundPlayer::BesideProgram(QStringLiteral(TESSARINO_SOUND_FOLDERS).split(u'|'));
  SetSoundPlayer(sounds.get());

  // The one window of the process.
  TfPuzzle fPuzzle(FitToScreen(), startFolder);
  startUp.WindowBuilt();
  fPuzzle.show();
  // Qt Multimedia is loaded and the sounds made ready once the window is
  // on the screen: none of it delays the first paint.
  sounds->PrepareAfterFirstPaint(fPuzzle);
  // "Play it now" in the puzzle maker shows its puzzle in this window.
  const auto inbox = ListenForHandedPuzzles(fPuzzle);
  const int code = TessarinoApplication::exec();
  SetSoundPlayer(nullptr);
  SetRandomness(nullptr);
  SetToolkit(nullptr);
  return code;
}
