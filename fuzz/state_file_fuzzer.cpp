// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a state file. ReadState takes exactly the first 856
// bytes; every id read from it is cut to four bytes, and only four ASCII
// digits ever become part of a picture path. Then the same file goes through
// the real Puzzle > Open, whose ids must be the file's.
#include <QAction>
#include <QPushButton>
#include <cstring>

#include "base/errors.h"
#include "base/paths.h"
#include "files/piece_id.h"
#include "files/puzzle_state.h"
#include "fuzz_support.h"

namespace {

QString gStatePath;

bool IsFourDigits(const QString& id) {
  if (id.size() != 4) return false;
  for (QChar ch : id) {
    if (ch < u'0' || ch > u'9') return false;
  }
  return true;
}

// The id of cell (row, col) read straight from the file's bytes.
QString CellOfBytes(const QByteArray& bytes, int row, int col) {
  const qsizetype at = 256 + (row - 1) * 75 + (col - 1) * 5;
  const int length = std::min(static_cast<int>(static_cast<std::uint8_t>(bytes[at])), 4);
  return QString::fromUtf8(bytes.constData() + at + 1, length);
}

void CheckRecord(const QByteArray& bytes) {
  TPuzzleState state;
  std::memset(&state, 0xAB, sizeof state);
  try {
    ReadState(gStatePath, state);
  } catch (const InOutError& error) {
    FUZZ_CHECK(bytes.size() < kStateFileSize, error.Message());
    FUZZ_CHECK(error.Message() == QStringLiteral("Read past end of file"), error.Message());
    return;
  }
  FUZZ_CHECK(bytes.size() >= kStateFileSize, {});
  FUZZ_CHECK(std::memcmp(&state, bytes.constData(), kStateFileSize) == 0, {});
  FUZZ_CHECK(
      state.Dir() == QString::fromUtf8(bytes.constData() + 1, static_cast<std::uint8_t>(bytes[0])),
      state.Dir());

  TPuzzle puzzle;
  puzzle.dir = QStringLiteral("folder");
  puzzle.file_base = QStringLiteral("base");
  puzzle.file_ext = QStringLiteral("ext");
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      const QString id = state.Cell(row, col);
      FUZZ_CHECK(id == CellOfBytes(bytes, row, col), id);
      try {
        const QString path = PiecePicturePath(puzzle, id);
        FUZZ_CHECK(IsFourDigits(id), id);
        FUZZ_CHECK(
            path == ToPlatformPath(QStringLiteral("folder/base") + id + QStringLiteral(".ext")),
            path);
      } catch (const PictureError&) {
        FUZZ_CHECK(!IsFourDigits(id), id);
      }
    }
  }
}

// Open reads the puzzle of the stored folder; "p" is the tiny 8 x 15 puzzle
// in the working folder, so a record naming it reaches the copy of the ids.
void CheckOpen(const QByteArray& bytes) {
  TfPuzzle& window = FuzzWindow();
  QuietToolkit& toolkit = FuzzToolkit();
  toolkit.boxes.clear();
  toolkit.errors.clear();
  toolkit.openAnswer = gStatePath;
  bool openSucceeded = true;
  try {
    window.mPuzzleOpenClick(window.mPuzzleOpen);
  } catch (const TessarinoError&) {
    openSucceeded = false;
  }
  const bool namesTinyPuzzle = bytes.size() >= kStateFileSize && bytes[0] == 1 && bytes[1] == 'p';
  if (!namesTinyPuzzle) return;
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      const QString expected = CellOfBytes(bytes, row, col);
      FUZZ_CHECK(TfPuzzleProbe::PieceIds(window)(row, col) == expected, expected);
      const int number = expected.toInt();
      const bool namesPiece = IsFourDigits(expected) && number / 100 >= 1 && number / 100 <= 8 &&
                              number % 100 >= 1 && number % 100 <= 15;
      // Every id that names one of the puzzle's pieces loads; any other fails.
      if (!namesPiece) FUZZ_CHECK(!openSucceeded, expected);
    }
  }
  if (openSucceeded)
    FUZZ_CHECK(window.btAction->text() == QStringLiteral("Show"), window.btAction->text());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gStatePath = FuzzWorkDir() + QStringLiteral("/state.tqs");
  MakeTinyPuzzle(QStringLiteral("p"));
  FuzzWindow();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = AsBytes(data, size);
  WriteBytes(gStatePath, bytes);
  CheckRecord(bytes);
  // Open may delete the file it read, as the default option says.
  WriteBytes(gStatePath, bytes);
  CheckOpen(bytes);
  return 0;
}
