// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_maker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/file_replace.h"
#include "base/paths.h"
#include "base/picture_file.h"
#include "base/version.h"
#include "files/ini_reader.h"
#include "files/int_text.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "marker_colour.h"
#include "source_picture.h"

namespace {

constexpr int kJpegQuality = 90;

QByteArray WriterFormat(const QString& ext) {
  if (ext == u"jpg") return "jpeg";
  return ext.toLatin1();
}

// Values are written in double quotes: the game's reader drops one pair, so a
// title that itself begins and ends with a quote survives.
QString Quoted(const QString& text) { return u'"' + text + u'"'; }

QString ColourText(std::int32_t colour) {
  return QStringLiteral("$%1")
      .arg(static_cast<std::uint32_t>(colour), 6, 16, QChar(u'0'))
      .toUpper();
}

// Written straight to the file, unbuffered: a disk with no room left makes
// the write fail here, where it can be told for what it is, and never leaves
// a cut-off picture to be found unreadable later.
void SavePicture(const QImage& image, const QString& path, const QString& ext) {
  QFile file(path);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
  if (written) {
    QImageWriter writer(&file, WriterFormat(ext));
    if (ext == u"jpg") writer.setQuality(kJpegQuality);
    written = writer.write(image) && file.error() == QFileDevice::NoError;
  }
  // Qt reports "no space left on the device" as a resource error.
  if (file.error() == QFileDevice::ResourceError) {
    throw DiskFull(
        QCoreApplication::translate("PuzzleMaker", "the disk is full: there is no room for %1")
            .arg(QFileInfo(path).fileName()));
  }
  if (!written) {
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "cannot write the picture %1").arg(path));
  }
}

void WriteIni(const QString& folder, const MakeRequest& request, const BoardPlan& plan,
              std::int32_t selcolor) {
  const QSize preview = PreviewSize(plan.Board());
  QStringList lines{
      QStringLiteral("[Puzzle]"),
      QStringLiteral("version=") + QString::fromLatin1(kApplicationVersion),
      QStringLiteral("update=") + request.update,
      QStringLiteral("dir=") + Quoted(request.names.folder),
      QStringLiteral("file_base=") + request.names.fileBase,
      QStringLiteral("file_ext=") + request.format,
      QStringLiteral("name=") + Quoted(request.names.title),
      QStringLiteral("picture_display_width=%1").arg(preview.width()),
      QStringLiteral("picture_display_height=%1").arg(preview.height()),
      QStringLiteral("piece_rows=%1").arg(plan.rows),
      QStringLiteral("piece_cols=%1").arg(plan.cols),
      QStringLiteral("piece_width=%1").arg(plan.pieceWidth),
      QStringLiteral("piece_height=%1").arg(plan.pieceHeight),
      QStringLiteral("selcolor=") + ColourText(selcolor),
  };
  // The names in other languages follow the plain name.
  qsizetype at = lines.indexOf(QStringLiteral("name=") + Quoted(request.names.title));
  for (const auto& [language, title] : request.localTitles) {
    lines.insert(++at, QStringLiteral("name[%1]=%2").arg(language, Quoted(title)));
  }
  const QString path = folder + QStringLiteral("/puzzle.ini");
  const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  const ReplaceResult result = ReplaceFileContents(path, bytes);
  if (result.outcome != ReplaceOutcome::Replaced) {
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot write %1: %2")
                         .arg(path, result.systemError));
  }
}

// Runs the work for every row of the board at once, a thread each: the
// pieces are small files, so the time goes into opening, coding, closing and
// reading them back, which the rows share out.
std::vector<std::future<void>> EveryRow(const BoardPlan& plan,
                                        const std::function<void(int)>& work) {
  std::vector<std::future<void>> rows;
  for (int row = 1; row <= plan.rows; ++row)
    rows.push_back(std::async(std::launch::async, work, row));
  return rows;
}

// Waits for the rows in their order; the first row that failed is the one
// reported, as if they had run one after the other.
void ForEachRowDone(std::vector<std::future<void>>& rows, const std::function<void(int)>& done) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    rows[row].get();  // rethrows what the row threw
    done(static_cast<int>(row) + 1);
  }
}

// The game's complaint about what the maker wrote, as the maker's error.
MakerError CannotOpen(const QString& why) {
  return MakerError(
      QCoreApplication::translate("PuzzleMaker", "the game cannot open the puzzle: %1").arg(why));
}

// Each piece is the top left (width - 2) x (height - 2) of its cell: the game
// shows a piece in a cell of exactly that size with a 2 pixel gap, so the
// pieces appear pixel for pixel, unblurred, and line up across the gaps. Each
// is read back at once with the game's picture loader, so what the maker
// hands over always opens.
void WriteRow(const QString& folder, const MakeRequest& request, const BoardPlan& plan,
              const QImage& board, int row) {
  for (int col = 1; col <= plan.cols; ++col) {
    const QImage piece = board.copy((col - 1) * plan.pieceWidth, (row - 1) * plan.pieceHeight,
                                    plan.pieceWidth - 2, plan.pieceHeight - 2);
    const QString path =
        folder + u'/' + request.names.fileBase + PieceId(row, col) + u'.' + request.format;
    SavePicture(piece, path, request.format);
    try {
      LoadPicture(path);
    } catch (const TessarinoError& error) {
      throw CannotOpen(error.Message());
    }
  }
}

// Opens the folder the way the game will: the game's reader must find the
// puzzle as it was written (so its piece files are the ones written and read
// back row by row), and the game's picture loader must open the complete
// picture.
void CheckWithTheGame(const QString& folder, const MakeRequest& request, const BoardPlan& plan,
                      std::int32_t selcolor) {
  TPuzzle puzzle;
  try {
    const QString errorText = ReadPuzzleFile(folder, puzzle);
    if (!errorText.isEmpty()) throw CannotOpen(errorText);
    const bool asMade = puzzle.name == request.names.title &&
                        puzzle.file_base == request.names.fileBase &&
                        puzzle.file_ext == request.format && puzzle.piece_rows == plan.rows &&
                        puzzle.piece_cols == plan.cols && puzzle.piece_width == plan.pieceWidth &&
                        puzzle.piece_height == plan.pieceHeight && puzzle.selcolor == selcolor;
    if (!asMade)
      throw MakerError(QCoreApplication::translate(
          "PuzzleMaker", "the game reads the puzzle differently from how it was written"));
    LoadPicture(CompletePicturePath(puzzle));
  } catch (const MakerError&) {
    throw;  // already says what is wrong
  } catch (const TessarinoError& error) {
    throw CannotOpen(error.Message());
  }
}

// A puzzle.ini to learn the file names from: a regular file, not a link, of
// a sane size, read without ever waiting on a pipe.
IniReader ReadOldDescription(const QString& target, const QFileInfo& ini) {
  const QString path = ini.filePath();
  if (ini.isSymLink() || !ini.isFile() || ini.size() > kMaxIniFileBytes) {
    throw ReplaceRefused(
        QCoreApplication::translate(
            "PuzzleMaker", "will not replace %1: its puzzle.ini is not a puzzle description")
            .arg(target));
  }
  const ReadResult read = ReadWholeFile(path, kMaxIniFileBytes);
  if (read.outcome != ReadOutcome::Read)
    throw ReplaceRefused(
        QCoreApplication::translate("PuzzleMaker", "will not replace %1: cannot read %2")
            .arg(target, path));
  return IniReader::FromBytes(read.bytes);
}

// --replace stands for "this is my puzzle, make it again". It takes a
// puzzle folder, or an empty one, and never a link. Of a puzzle folder it
// removes only what a puzzle of that description consists of: puzzle.ini,
// the complete picture and the pieces its puzzle.ini names. Anything else
// there (notes, photos, other folders) is the player's, so the folder is
// refused and nothing changes. Returns the names to remove.
QStringList ReplaceableFiles(const QString& target) {
  const QFileInfo info(target);
  if (IsLinkedPuzzle(target)) {
    throw ReplaceRefused(
        QCoreApplication::translate("PuzzleMaker",
                                    "will not replace %1: it is a link to a puzzle kept elsewhere, "
                                    "such as one that comes with the game")
            .arg(target));
  }
  if (info.isSymLink() || !info.isDir()) {
    throw ReplaceRefused(
        QCoreApplication::translate("PuzzleMaker", "will not replace %1: it is not a puzzle folder")
            .arg(target));
  }
  const QFileInfoList entries = QDir(target).entryInfoList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  if (entries.isEmpty()) return {};
  const auto ini = std::find_if(entries.begin(), entries.end(),
                                [](const QFileInfo& e) { return e.fileName() == u"puzzle.ini"; });
  if (ini == entries.end()) {
    throw ReplaceRefused(
        QCoreApplication::translate("PuzzleMaker", "will not replace %1: it is not a puzzle folder")
            .arg(target));
  }
  // The names as the game builds them from the description.
  const IniReader description = ReadOldDescription(target, *ini);
  const auto text = [&](const char* key, const QString& fallback) {
    return TrimControls(
        description.ReadString(QStringLiteral("Puzzle"), QString::fromLatin1(key), fallback));
  };
  const auto count = [&](const char* key, int most) {
    return std::clamp(ParseIntText(text(key, QStringLiteral("0"))).value_or(0), 0, most);
  };
  const QString base = text("file_base", {});
  const QString ext = text("file_ext", QStringLiteral("jpg"));
  QSet<QString> named{QStringLiteral("puzzle.ini"), base + u'.' + ext};
  const int rows = count("piece_rows", kMaxPieceRows);
  const int cols = count("piece_cols", kMaxPieceCols);
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) named.insert(base + PieceId(row, col) + u'.' + ext);
  }
  QStringList files;
  for (const QFileInfo& entry : entries) {
    if (!named.contains(entry.fileName()) || entry.isSymLink() || !entry.isFile()) {
      throw ReplaceRefused(QCoreApplication::translate(
                               "PuzzleMaker",
                               "will not replace %1: it holds %2, which is not part of the puzzle; "
                               "move it away first")
                               .arg(target, entry.fileName()));
    }
    files << entry.fileName();
  }
  return files;
}

void Move(const QString& from, const QString& to) {
  if (!QDir().rename(from, to))
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "cannot move %1 to %2").arg(from, to));
}

}  // namespace

void CheckPictureFile(const QString& path) { CheckRegularFile(path); }

bool IsLinkedPuzzle(const QString& folder) {
  return QFileInfo(folder).isSymLink() &&
         QFileInfo(folder + QStringLiteral("/puzzle.ini")).isFile();
}

QImage ReadSourcePicture(const QString& path) { return SourcePicture(path).Read(); }

QImage ReadSourcePicture(const QString& path, QSize atLeast) {
  return SourcePicture(path).Read(atLeast);
}

QSize SizeForBoard(QSize picture, const BoardPlan& plan) {
  const QSize board = plan.Board();
  const QRect crop = CropRect(picture, board);
  const double scale = std::max(static_cast<double>(board.width()) / crop.width(),
                                static_cast<double>(board.height()) / crop.height());
  const auto scaled = [scale](int length) {
    return static_cast<int>(std::ceil(length * scale)) + 2;
  };
  return QSize(scaled(picture.width()), scaled(picture.height())).boundedTo(picture);
}

BoardPlan PlanForRequest(QSize picture, const MakeRequest& request) {
  if (request.rows && (*request.rows < 1 || *request.rows > kMaxPieceRows)) {
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "a puzzle has 1 to %1 rows, not %2")
                         .arg(kMaxPieceRows)
                         .arg(*request.rows));
  }
  if (request.cols && (*request.cols < 1 || *request.cols > kMaxPieceCols)) {
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "a puzzle has 1 to %1 columns, not %2")
            .arg(kMaxPieceCols)
            .arg(*request.cols));
  }
  const QSize area = BoardArea(picture);
  GridSize grid;
  if (request.rows && request.cols) {
    grid = {*request.rows, *request.cols};
  } else if (request.rows) {
    grid = {*request.rows, ColsForRows(area, *request.rows)};
  } else if (request.cols) {
    grid = {RowsForCols(area, *request.cols), *request.cols};
  } else {
    const int pieces = request.pieces.value_or(kDefaultPieces);
    if (pieces < 1 || pieces > kMaxPieces) {
      throw MakerError(
          QCoreApplication::translate("PuzzleMaker", "a puzzle has 1 to %1 pieces, not %2")
              .arg(kMaxPieces)
              .arg(pieces));
    }
    grid = GridForPieces(area, pieces);
  }
  return PlanFor(area, grid);
}

QImage BoardPicture(const QImage& source, const BoardPlan& plan) {
  const QSize board = plan.Board();
  // The crop is a view of the source's pixels, not a copy: a photo is large.
  const QRect crop = CropRect(source.size(), board);
  QImage cropped;
  if (source.depth() % 8 == 0) {
    cropped = QImage(source.constScanLine(crop.top()) + crop.left() * (source.depth() / 8),
                     crop.width(), crop.height(), source.bytesPerLine(), source.format());
    cropped.setColorTable(source.colorTable());
  } else {
    cropped = source.copy(crop);
  }
  QImage scaled = cropped.scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A crop already of the board's size comes back as the view itself; the
  // board must own its pixels, since the source goes away.
  if (scaled.constBits() == cropped.constBits()) scaled = cropped.copy();
  if (!scaled.hasAlphaChannel()) return scaled.convertToFormat(QImage::Format_RGB32);
  scaled.convertTo(QImage::Format_ARGB32_Premultiplied);
  // White shows through where the picture is transparent.
  for (int y = 0; y < scaled.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    for (int x = 0; x < scaled.width(); ++x) {
      const QRgb p = line[x];
      const int clear = 255 - qAlpha(p);
      line[x] = qRgb(qRed(p) + clear, qGreen(p) + clear, qBlue(p) + clear);
    }
  }
  return scaled.convertToFormat(QImage::Format_RGB32);
}

MadePuzzle MakePuzzle(const MakeRequest& request,
                      const std::function<void(const QString&)>& progress) {
  std::optional<SourcePicture> picture;
  if (request.picture.isNull()) picture.emplace(request.picturePath);
  const QSize size = picture ? picture->Size() : request.picture.size();
  const BoardPlan plan = PlanForRequest(size, request);

  const QString outputDir = QDir::cleanPath(QDir(request.outputDir).absolutePath());
  const QString target = outputDir + u'/' + request.names.folder;
  const bool exists = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
  if (exists && !request.replace && IsLinkedPuzzle(target)) {
    throw ReplaceRefused(
        QCoreApplication::translate("PuzzleMaker",
                                    "%1 is a link to a puzzle kept elsewhere, such as one that "
                                    "comes with the game; choose another --name")
            .arg(target));
  }
  if (exists && !request.replace) {
    throw MakerError(QCoreApplication::translate(
                         "PuzzleMaker", "%1 already exists; choose another --name or add --replace")
                         .arg(target));
  }
  if (exists) ReplaceableFiles(target);
  // Decoded before anything is written: a damaged picture leaves no trace.
  const QImage board =
      BoardPicture(picture ? picture->Read(SizeForBoard(size, plan)) : request.picture, plan);
  if (!QDir().mkpath(outputDir))
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "cannot make the folder %1").arg(outputDir));

  QTemporaryDir work(outputDir + QStringLiteral("/.tessarino-mkpuzzle-XXXXXX"));
  if (!work.isValid())
    throw MakerError(QCoreApplication::translate("PuzzleMaker", "cannot write into %1: %2")
                         .arg(outputDir, work.errorString()));
  // Built under its final name, because the game checks "dir" against it.
  const QString staging = work.path() + u'/' + request.names.folder;
  if (!QDir().mkdir(staging))
    throw MakerError(
        QCoreApplication::translate("PuzzleMaker", "cannot make the folder %1").arg(staging));

  progress(QCoreApplication::translate("PuzzleMaker", "making %1 x %2 pieces of %3 x %4 pixels")
               .arg(plan.rows)
               .arg(plan.cols)
               .arg(plan.pieceWidth)
               .arg(plan.pieceHeight));
  // The rows are written on threads of their own while this one picks the
  // marker colour and writes the complete picture and puzzle.ini; failures
  // are still reported in the order of a single thread: rows first.
  std::vector<std::future<void>> rows =
      EveryRow(plan, [&](int row) { WriteRow(staging, request, plan, board, row); });
  std::int32_t selcolor = 0;
  std::exception_ptr failure;
  try {
    selcolor = MarkerColourFor(board, plan);
    SavePicture(board, staging + u'/' + request.names.fileBase + u'.' + request.format,
                request.format);
    WriteIni(staging, request, plan, selcolor);
  } catch (...) {
    failure = std::current_exception();
  }
  ForEachRowDone(rows, [&](int row) {
    progress(
        QCoreApplication::translate("PuzzleMaker", "cut row %1 of %2").arg(row).arg(plan.rows));
  });
  if (failure) std::rethrow_exception(failure);
  progress(QCoreApplication::translate("PuzzleMaker", "checking that the game opens it"));
  CheckWithTheGame(staging, request, plan, selcolor);

  if (exists) {
    // The old folder steps aside whole and is looked at once more, in case
    // something was put into it meanwhile; only then does the new one take
    // its place and the old one's own files go.
    const QString previous = work.path() + QStringLiteral("/previous");
    Move(target, previous);
    QStringList oldFiles;
    try {
      oldFiles = ReplaceableFiles(previous);
    } catch (const MakerError&) {
      QDir().rename(previous, target);
      throw ReplaceRefused(
          QCoreApplication::translate("PuzzleMaker",
                                      "will not replace %1: something was put into it meanwhile")
              .arg(target));
    }
    if (!QDir().rename(staging, target)) {
      QDir().rename(previous, target);
      throw MakerError(QCoreApplication::translate(
                           "PuzzleMaker", "cannot move the new puzzle to %1; the old one is kept")
                           .arg(target));
    }
    for (const QString& name : oldFiles) QFile::remove(previous + u'/' + name);
    // Whatever else is there now was never looked at: it stays, beside the
    // new puzzle, rather than being removed with the work folder.
    if (!QDir().rmdir(previous)) {
      work.setAutoRemove(false);
      progress(QCoreApplication::translate(
                   "PuzzleMaker", "kept files that appeared in the old puzzle folder in %1")
                   .arg(previous));
    }
  } else {
    Move(staging, target);
  }
  return {target, plan, selcolor};
}

QString DefaultOutputDir() {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
    // Qt would take the root folder for a missing home: nothing of the
    // player's is there.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return {};
    dataHome = home + QStringLiteral("/.local/share");
  }
  return dataHome + QStringLiteral("/tessarino/puzzles");
}

QString NoDataFolderReason() {
  return QCoreApplication::translate("PuzzleMaker", "neither XDG_DATA_HOME nor HOME is set");
}
