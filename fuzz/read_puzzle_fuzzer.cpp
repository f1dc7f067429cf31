// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the puzzle.ini of the default puzzle folder: the reader
// either accepts a description that keeps every limit, names one of its
// error texts, or raises a conversion error.
#include <QStringList>

#include "base/errors.h"
#include "files/board.h"
#include "files/ini_reader.h"
#include "files/puzzle_file.h"
#include "fuzz_files.h"

namespace {

// Overwrites one puzzle.ini with each input and reads it twice: through IniReader, to compare
// lookups in different case, and through ReadPuzzleFile, whose outcome is checked. The folder is
// made once by LLVMFuzzerInitialize, which libFuzzer calls before the first input, and gFolder
// carries its path to the runs. A conversion error, an error text and an accepted puzzle each have
// their own checks, and a result that breaks one aborts the run.
QString gFolder;

const QStringList kErrorTexts = {
    QStringLiteral("Default puzzle configuration file not found!"),
    QStringLiteral("Puzzle incompatible with actual application version"),
    QStringLiteral("Invalid puzzle directory"),
    QStringLiteral("Puzzle files not found"),
    QStringLiteral("Invalid configuration file: Invalid number of puzzle piece rows"),
    QStringLiteral("Invalid configuration file: Invalid number of puzzle piece columns"),
    QStringLiteral("Invalid configuration file: Invalid puzzle height"),
    QStringLiteral("Invalid configuration file: Invalid puzzle width"),
};

const char* const kKeys[] = {"version",
                             "update",
                             "dir",
                             "file_base",
                             "file_ext",
                             "name",
                             "picture_display_width",
                             "picture_display_height",
                             "piece_rows",
                             "piece_cols",
                             "piece_width",
                             "piece_height",
                             "selcolor"};

// Takes both numbers as unsigned and multiplies in 64 bits, so the product can't wrap: a count of
// 1 with a size of -1 gives 4294967295 instead of a small number that would pass, while a count of
// 0 gives 0 and passes whatever the size.
bool Exceeds(std::int32_t count, std::int32_t size, std::uint64_t limit) {
  return std::uint64_t{static_cast<std::uint32_t>(count)} * static_cast<std::uint32_t>(size) >
         limit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gFolder = MakeDefaultPuzzleFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = AsBytes(data, size);
  WriteBytes(gFolder + QStringLiteral("/puzzle.ini"), bytes);

  // Section and key names match regardless of case.
  const IniReader reader = IniReader::FromBytes(bytes);
  // A key that is absent gives the default "-" in both lookups, so the comparison holds for it
  // too.
  for (const char* key : kKeys) {
    const QString name = QString::fromLatin1(key);
    FUZZ_CHECK(reader.ReadString(QStringLiteral("Puzzle"), name, QStringLiteral("-")) ==
                   reader.ReadString(QStringLiteral("pUZZLE"), name.toUpper(), QStringLiteral("-")),
               name);
  }

  TPuzzle puzzle;
  QString errorText;
  try {
    errorText = ReadPuzzleFile(gFolder, puzzle);
  } catch (const ConversionError& error) {
    const QString& message = error.Message();
    FUZZ_CHECK(
        message.startsWith(u'"') && message.endsWith(QStringLiteral("\" is an invalid integer")),
        message);
    return 0;
  }

  if (errorText.isEmpty()) {
    FUZZ_CHECK(puzzle.dir == gFolder, puzzle.dir);
    // The cast turns a negative count into a huge one, so this check refuses -1 as well as
    // kMaxRows + 1.
    FUZZ_CHECK(static_cast<std::uint32_t>(puzzle.piece_rows) <= std::uint32_t{kMaxRows}, {});
    FUZZ_CHECK(static_cast<std::uint32_t>(puzzle.piece_cols) <= std::uint32_t{kMaxCols}, {});
    FUZZ_CHECK(!Exceeds(puzzle.piece_rows, puzzle.piece_height, kMaxBoardHeight), {});
    FUZZ_CHECK(!Exceeds(puzzle.piece_cols, puzzle.piece_width, kMaxBoardWidth), {});
  } else {
    FUZZ_CHECK(kErrorTexts.contains(errorText), errorText);
  }
  return 0;
}
