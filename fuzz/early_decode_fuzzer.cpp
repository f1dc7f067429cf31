// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the default puzzle's puzzle.ini, planned the way the
// early decode plans it before the window exists: every description the
// reader accepts gives one request for the complete picture and one for each
// piece, each of a size the board can show, worked out without overflow
// (the sanitizers stop on any).

#include "base/errors.h"
#include "files/board.h"
#include "files/puzzle_file.h"
#include "fuzz_files.h"
#include "game/board_pictures.h"

namespace {

QString gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gFolder = MakeDefaultPuzzleFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteBytes(gFolder + QStringLiteral("/puzzle.ini"), AsBytes(data, size));
  TPuzzle puzzle;
  try {
    if (!ReadPuzzleFile(gFolder, puzzle).isEmpty()) return 0;
  } catch (const ConversionError&) {
    return 0;
  }
  std::vector<PictureRequest> requests;
  try {
    requests = EarlyPictureRequests(puzzle);
  } catch (const PictureError&) {
    return 0;  // a name that makes no path: the window reports it
  }
  FUZZ_CHECK(requests.size() == std::size_t(RowsOf(puzzle)) * ColsOf(puzzle) + 1, {});
  for (const PictureRequest& request : requests) {
    FUZZ_CHECK(request.fitInto.width() >= 0 && request.fitInto.height() >= 0, request.path);
  }
  for (std::size_t i = 1; i < requests.size(); ++i) {
    FUZZ_CHECK(requests[i].fitInto.width() <= kMaxBoardWidth, requests[i].path);
    FUZZ_CHECK(requests[i].fitInto.height() <= kMaxBoardHeight, requests[i].path);
  }
  return 0;
}
