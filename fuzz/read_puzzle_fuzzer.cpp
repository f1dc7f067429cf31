// Arbitrary bytes as the puzzle.ini of the default puzzle folder: ReadPuzzle
// either accepts a description that keeps every limit, names one of its
// error texts in the "Program error" box, or raises a conversion error.
#include <QDir>
#include <QStringList>

#include "app/errors.h"
#include "fuzz_support.h"
#include "puzzle/ini_reader.h"
#include "puzzle/read_puzzle.h"

namespace {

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

bool Exceeds(std::int32_t count, std::int32_t size, std::uint64_t limit) {
  return std::uint64_t{static_cast<std::uint32_t>(count)} * static_cast<std::uint32_t>(size) >
         limit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gFolder = FuzzWorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas");
  QDir().mkpath(gFolder);
  // Complete pictures the seeds name, so the files rule can pass.
  for (const char* name : {"xmas.jpg", "pic.png", "pic.jpg", "xmas.png"}) {
    WriteBytes(gFolder + u'/' + QString::fromLatin1(name), "not read");
  }
  FuzzToolkit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietToolkit& toolkit = FuzzToolkit();
  toolkit.boxes.clear();
  const QByteArray bytes = AsBytes(data, size);
  WriteBytes(gFolder + QStringLiteral("/puzzle.ini"), bytes);

  // Section and key names match regardless of case.
  const IniReader reader = IniReader::FromBytes(bytes);
  for (const char* key : kKeys) {
    const QString name = QString::fromLatin1(key);
    FUZZ_CHECK(reader.ReadString(QStringLiteral("Puzzle"), name, QStringLiteral("-")) ==
                   reader.ReadString(QStringLiteral("pUZZLE"), name.toUpper(), QStringLiteral("-")),
               name);
  }

  TPuzzle puzzle;
  QString errorText;
  try {
    ReadPuzzle(gFolder, puzzle, errorText);
  } catch (const ConversionError& error) {
    const QString& message = error.Message();
    FUZZ_CHECK(
        message.startsWith(u'"') && message.endsWith(QStringLiteral("\" is an invalid integer")),
        message);
    FUZZ_CHECK(toolkit.boxes.empty(), message);
    return 0;
  }

  if (errorText.isEmpty()) {
    FUZZ_CHECK(toolkit.boxes.empty(), toolkit.boxes.front().text);
    FUZZ_CHECK(puzzle.dir == gFolder, puzzle.dir);
    FUZZ_CHECK(static_cast<std::uint32_t>(puzzle.piece_rows) <= 8, {});
    FUZZ_CHECK(static_cast<std::uint32_t>(puzzle.piece_cols) <= 15, {});
    FUZZ_CHECK(!Exceeds(puzzle.piece_rows, puzzle.piece_height, 600), {});
    FUZZ_CHECK(!Exceeds(puzzle.piece_cols, puzzle.piece_width, 1200), {});
  } else {
    FUZZ_CHECK(kErrorTexts.contains(errorText), errorText);
    FUZZ_CHECK(toolkit.boxes.size() == 1, errorText);
    FUZZ_CHECK(toolkit.boxes[0].caption == QStringLiteral("Program error"),
               toolkit.boxes[0].caption);
    FUZZ_CHECK(toolkit.boxes[0].text == errorText, toolkit.boxes[0].text);
  }
  return 0;
}
