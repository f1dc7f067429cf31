#include "base/picture_file.h"
#include "game/tf_puzzle.h"
#include "toolkit/qt_toolkit.h"
#include "toolkit/randomness.h"
#include "toolkit/tessarino_application.h"

int main(int argc, char** argv) {
  TessarinoApplication app(argc, argv);
  TessarinoApplication::setApplicationName(QStringLiteral("Tessarino"));
  ApplyPictureAllocationLimit();
  QtToolkit toolkit;
  SetToolkit(&toolkit);
  Pcg32Randomness randomness;
  SetRandomness(&randomness);

  TfPuzzle window;
  window.show();
  const int code = TessarinoApplication::exec();
  SetRandomness(nullptr);
  SetToolkit(nullptr);
  return code;
}
