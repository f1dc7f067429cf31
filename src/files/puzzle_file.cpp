// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/puzzle_file.h"

#include <QCoreApplication>
#include <optional>

#include "base/language.h"
#include "base/paths.h"
#include "base/version.h"
#include "files/board.h"
#include "files/ini_reader.h"
#include "files/int_text.h"

namespace {

// Loads the puzzle.ini of a folder into a TPuzzle and returns an error text, empty when every
// check passed. ReadPuzzleFile fetches the bytes, and ReadInto takes the fields from them through
// PuzzleIni. Most failed checks only set the text and let reading go on, so a later message
// replaces an earlier one and the puzzle is partly filled. A number that cannot be parsed throws
// ConversionError instead of setting the text.
const QString kSection = QStringLiteral("Puzzle");
// Translated where it is used: the translations are loaded after start-up.
const char* const kInvalidConfiguration =
    QT_TRANSLATE_NOOP("Tessarino", "Invalid configuration file: ");

QString InvalidConfiguration(const QString& what) {
  return QCoreApplication::translate("Tessarino", kInvalidConfiguration) + what;
}

// Case counts. When the tail is longer than the path, right() gives the whole path and the
// comparison fails.
bool EndsWithExactly(const QString& path, const QString& tail) {
  return path.right(tail.size()) == tail;
}

// The integer before the first "." of a version text ("" when there is none).
std::uint32_t MajorVersion(const QString& version) {
  // "2.10" gives 2. Without a dot StrToInt gets an empty text and throws. A negative number
  // becomes a huge unsigned one.
  const qsizetype dot = version.indexOf(u'.');
  return static_cast<std::uint32_t>(StrToInt(dot < 0 ? QString() : version.left(dot)));
}

// The factors are taken as unsigned 32-bit numbers and multiplied in 64 bits, so the product
// cannot overflow. A negative size becomes huge: 8 rows of height -1 give 8 x 4294967295, far over
// the limit. A count of 0 never exceeds it.
bool Exceeds(std::int32_t count, std::int32_t size, std::uint64_t limit) {
  return std::uint64_t{static_cast<std::uint32_t>(count)} * static_cast<std::uint32_t>(size) >
         limit;
}

class PuzzleIni {
 public:
  explicit PuzzleIni(const QByteArray& bytes) : reader_(IniReader::FromBytes(bytes)) {}
  QString Text(const char* key, const QString& defaultValue = {}) const {
    return Text(QString::fromLatin1(key), defaultValue);
  }
  QString Text(const QString& key, const QString& defaultValue = {}) const {
    // The reader trims before it removes quotes, so blanks just inside the quotes are trimmed
    // here.
    return TrimControls(reader_.ReadString(kSection, key, defaultValue));
  }
  // The default stands in only for a missing key; a key with nothing after "=" gives an empty
  // text, and StrToInt throws.
  std::int32_t Integer(const char* key, const char* defaultValue) const {
    return StrToInt(Text(key, QString::fromLatin1(defaultValue)));
  }

 private:
  IniReader reader_;
};

void ReadInto(const QString& folder, const PuzzleIni& ini, TPuzzle& puzzle, QString& errorText) {
  puzzle.version = ini.Text("version");
  puzzle.update = ini.Text("update");

  const bool versionFits =
      MajorVersion(puzzle.version) <= MajorVersion(QString::fromLatin1(kApplicationVersion));
  QString dirKey;
  if (!versionFits) {
    errorText = QCoreApplication::translate("Tessarino",
                                            "Puzzle incompatible with actual application version");
  } else {
    dirKey = ini.Text("dir");
    // Kept when the folder does not end with this text; otherwise the full folder replaces it
    // below, as the picture paths are built on puzzle.dir.
    puzzle.dir = dirKey;
    if (!EndsWithExactly(folder, dirKey)) {
      errorText = QCoreApplication::translate("Tessarino", "Invalid puzzle directory");
    } else {
      puzzle.dir = folder;
      puzzle.file_base = ini.Text("file_base");
      puzzle.file_ext = ini.Text("file_ext", QStringLiteral("jpg"));
      const QString complete =
          ToPlatformPath(folder + u'/' + puzzle.file_base + u'.' + puzzle.file_ext);
      if (!FileExists(complete))
        errorText = QCoreApplication::translate("Tessarino", "Puzzle files not found");
    }
  }

  puzzle.name = ini.Text("name");
  // dirKey is still empty when the version did not fit, and mid(7) of seven characters or fewer is
  // empty too, so the name can stay empty.
  if (puzzle.name.isEmpty()) puzzle.name = dirKey.mid(7);
  // The name in the game's language, most specific form first: name[pt_BR],
  // then name[pt].
  for (const QString& form : SpokenLanguage()) {
    puzzle.local_name = ini.Text(QStringLiteral("name[%1]").arg(form));
    if (!puzzle.local_name.isEmpty()) break;
  }

  puzzle.picture_display_width = ini.Integer("picture_display_width", "0");
  puzzle.picture_display_height = ini.Integer("picture_display_height", "0");
  puzzle.piece_rows = ini.Integer("piece_rows", "0");
  puzzle.piece_cols = ini.Integer("piece_cols", "0");

  // As unsigned, a negative count is above the maximum as well, so one comparison covers both
  // ends; 0 passes. Rows are named when both counts are bad.
  const bool rowsBad = static_cast<std::uint32_t>(puzzle.piece_rows) > std::uint32_t{kMaxRows};
  if (rowsBad || static_cast<std::uint32_t>(puzzle.piece_cols) > std::uint32_t{kMaxCols}) {
    errorText = InvalidConfiguration(
        rowsBad
            ? QCoreApplication::translate("Tessarino", "Invalid number of puzzle piece rows")
            : QCoreApplication::translate("Tessarino", "Invalid number of puzzle piece columns"));
    // The only early return: piece sizes and selcolor keep their initial values, while the refused
    // counts stay in the puzzle.
    return;
  }

  puzzle.piece_width = ini.Integer("piece_width", "0");
  puzzle.piece_height = ini.Integer("piece_height", "0");
  const bool heightBad = Exceeds(puzzle.piece_rows, puzzle.piece_height, kMaxBoardHeight);
  if (heightBad || Exceeds(puzzle.piece_cols, puzzle.piece_width, kMaxBoardWidth)) {
    errorText = InvalidConfiguration(
        heightBad ? QCoreApplication::translate("Tessarino", "Invalid puzzle height")
                  : QCoreApplication::translate("Tessarino", "Invalid puzzle width"));
  } else {
    // Read only when the board's size passed, so a malformed colour cannot throw after a size
    // error.
    puzzle.selcolor = ini.Integer("selcolor", "$000000");
  }
}

}  // namespace

QString ReadPuzzleFile(const QString& folder, TPuzzle& puzzle) {
  // Clears what the caller's puzzle held, so fields not reached below never keep values from an
  // earlier load.
  puzzle = TPuzzle{};
  QString errorText;
  const QString iniPath = ToPlatformPath(folder + QStringLiteral("/puzzle.ini"));
  // A pipe, socket or device of that name counts as no file at all.
  const ReadResult read = ReadWholeFile(iniPath, kMaxIniFileBytes);
  switch (read.outcome) {
    case ReadOutcome::Missing:
    case ReadOutcome::Folder:
    case ReadOutcome::NotRegular:
      errorText =
          EndsWithExactly(folder, QString::fromLatin1(kDefaultPuzzleFolder))
              ? QCoreApplication::translate("Tessarino",
                                            "Default puzzle configuration file not found!")
              : QCoreApplication::translate("Tessarino", "Puzzle configuration file not found!");
      break;
    // A file over the limit is reported in the returned text, like a bad description; one that
    // cannot be opened or read throws the same kind of error instead.
    case ReadOutcome::TooLarge: errorText = IniFileError(iniPath, read).Message(); break;
    case ReadOutcome::NotOpened:
    case ReadOutcome::NotRead: throw IniFileError(iniPath, read);
    case ReadOutcome::Read: ReadInto(folder, PuzzleIni(read.bytes), puzzle, errorText); break;
  }
  return errorText;
}
