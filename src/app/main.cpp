/*
 * Starts the game and runs its event loop, with the picture limit and toolkit set before the
 * window exists and the toolkit unset before either is destroyed.
 */
#include <QImageReader>

#include "app/image_control.h"
#include "app/qt_toolkit.h"
#include "app/tessarino_application.h"
#include "app/tf_puzzle.h"

int main(int argc, char** argv) {
  TessarinoApplication app(argc, argv);
  TessarinoApplication::setApplicationName(QStringLiteral("Tessarino"));
  ApplyPictureAllocationLimit();
  QtToolkit toolkit;
  SetToolkit(&toolkit);

  TfPuzzle window;
  window.show();
  const int code = TessarinoApplication::exec();
  SetToolkit(nullptr);
  return code;
}
