// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/read_puzzle.h"

#include "files/puzzle_file.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

// Hands the reading to ReadPuzzleFile and shows the text it returns, if any, in a box before the
// caller sees it.
void ReadPuzzle(const QString& folder, TPuzzle& puzzle, QString& errorText) {
  errorText = ReadPuzzleFile(folder, puzzle);
  if (!errorText.isEmpty()) {
    ShowMessage(Text(kCaptionProgramError), errorText, MsgKind::Error, MsgButtons::Ok,
                MsgAnswer::Ok);
  }
}
