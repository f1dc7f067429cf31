// SPDX-License-Identifier: GPL-3.0-or-later
// tessarino-mkpuzzle: turns a picture into a puzzle folder the game opens.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QImageReader>
#include <QRegularExpression>
#include <cstdio>

#include "base/language.h"
#include "base/version.h"
#include "puzzle_maker.h"

namespace {

// Turns the command line into a MakeRequest, passes it to MakePuzzle and reports the outcome as
// text and exit status. AddOptions declares the options; RequestFrom then reads and checks them
// through IntOption, LocalTitles and FormatOption. A refusal travels up to main as an exception,
// whose type picks status 2 with a hint at --help or status 1. Progress and errors go to stderr,
// while the help, the version and the closing line go to stdout. Options are looked up by their
// long names, so renaming one means changing both its declaration and its readers.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Holiday photos are large; the game's own limit is for its small pieces.
constexpr int kSourceAllocationLimitMb = 1024;

// The text goes in as an argument of the format, so a percent sign in a file name is printed as it
// is. The converted bytes live until the call ends, which is long enough for the pointer.
void Say(const QString& text) {
  std::fprintf(stderr, "tessarino-mkpuzzle: %s\n", text.toLocal8Bit().constData());
}

// A mistake in the command line itself. It is also a MakerError, so a handler for that type placed
// earlier would take it and lose status 2. Errors from MakePuzzle are not of this type: --rows 9
// is a valid number here, is refused by PlanForRequest and ends with status 1.
class UsageError : public MakerError {
 public:
  using MakerError::MakerError;
};

// After the list of options; translated where it is printed.
const char* const kMoreHelp = QT_TRANSLATE_NOOP(
    "tessarino-mkpuzzle",
    "\n"
    "The picture is scaled and, where its shape differs from the board's, cut\n"
    "evenly at both sides so that the board is as large as fits the game's\n"
    "1200 x 600 area. Without --rows, --cols or --pieces you get about %1 pieces;\n"
    "with only one of --rows and --cols the other is chosen so that the pieces\n"
    "come out nearly square.\n"
    "\n"
    "The puzzle folder is OUTPUT/NAME. A name such as \"P016 - Merry Xmas\" keeps\n"
    "the number in the folder name and the game shows \"Merry Xmas\"; characters\n"
    "that cannot stand in a folder name (\"/\", \"\\\", \":\", control characters,\n"
    "leading dots) are left out, so the folder always lies inside OUTPUT.\n"
    "Without --output the folder goes to %2,\n"
    "the puzzles folder of the installed game; choose it there with Puzzle > New.\n"
    "\n"
    "Example:\n"
    "  tessarino-mkpuzzle --rows 3 --cols 4 --name \"Beach 2025\" beach.jpg\n");

// An empty result means the option was not given, which differs from a given 0. Text that is no
// number, is empty or does not fit an int is refused; the range is left to the caller or to
// PlanForRequest.
std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name) {
  if (!parser.isSet(name)) return std::nullopt;
  bool ok = false;
  const int value = parser.value(name).toInt(&ok);
  if (!ok)
    throw UsageError(
        QCoreApplication::translate("tessarino-mkpuzzle", "--%1 needs a whole number, not \"%2\"")
            .arg(name, parser.value(name)));
  return value;
}

// --name-lang de=Frohe Weihnachten, once per language.
QList<std::pair<QString, QString>> LocalTitles(const QCommandLineParser& parser) {
  // Accepts "de" or "pt_BR", but not "DE" or "pt-br".
  static const QRegularExpression language(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
  QList<std::pair<QString, QString>> titles;
  for (const QString& value : parser.values(QStringLiteral("name-lang"))) {
    // Only the first equals sign divides the value, so "de=A=B" gives the title "A=B". Without one
    // the index is -1: the code becomes the whole text, the title stays empty and the value is
    // refused below.
    const qsizetype equals = value.indexOf(u'=');
    const QString code = value.left(equals);
    const QString title = equals < 0 ? QString() : CleanTitle(value.mid(equals + 1));
    if (equals < 0 || !language.match(code).hasMatch() || title.isEmpty()) {
      throw UsageError(
          QCoreApplication::translate("tessarino-mkpuzzle",
                                      "--name-lang needs a language and a name, such as de=\"Frohe "
                                      "Weihnachten\", not \"%1\"")
              .arg(value));
    }
    // WriteIni writes one name[code] line for each entry, so a repeated code would put the same
    // key into puzzle.ini twice. Codes are compared whole: "de" and "de_AT" may stand together.
    for (const auto& given : titles) {
      if (given.first == code)
        throw UsageError(
            QCoreApplication::translate("tessarino-mkpuzzle", "--name-lang gives %1 twice")
                .arg(code));
    }
    titles.emplace_back(code, title);
  }
  return titles;
}

// The result becomes the extension of the picture files and is compared with "jpg" when they are
// written, so "JPEG" has to end up as "jpg" here; otherwise the JPEG quality would not be set.
// When the option is missing, its declared default comes through the same path.
QString FormatOption(const QCommandLineParser& parser) {
  const QString format = parser.value(QStringLiteral("format")).toLower();
  if (format == u"jpg" || format == u"jpeg") return QStringLiteral("jpg");
  if (format == u"png" || format == u"bmp") return format;
  throw UsageError(QCoreApplication::translate("tessarino-mkpuzzle",
                                               "--format must be jpg, png or bmp, not \"%1\"")
                       .arg(parser.value(QStringLiteral("format"))));
}

// Checks run from top to bottom and the first failure ends them, so the user hears of one problem
// at a time, the picture's before those of the options.
MakeRequest RequestFrom(const QCommandLineParser& parser) {
  const QStringList pictures = parser.positionalArguments();
  if (pictures.size() != 1) {
    throw UsageError(
        pictures.isEmpty()
            ? QCoreApplication::translate("tessarino-mkpuzzle",
                                          "give the picture to turn into a puzzle")
            : QCoreApplication::translate("tessarino-mkpuzzle", "give one picture only"));
  }
  MakeRequest request;
  request.picturePath = pictures.front();
  CheckPictureFile(request.picturePath);
  request.rows = IntOption(parser, QStringLiteral("rows"));
  request.cols = IntOption(parser, QStringLiteral("cols"));
  request.pieces = IntOption(parser, QStringLiteral("pieces"));
  // PlanForRequest looks at pieces only when neither rows nor cols is set, so without this test
  // --pieces would be silently ignored beside them.
  if (request.pieces && (request.rows || request.cols)) {
    throw UsageError(QCoreApplication::translate("tessarino-mkpuzzle",
                                                 "give either --pieces or --rows and --cols"));
  }
  const std::optional<int> number = IntOption(parser, QStringLiteral("number"));
  // The first test asks whether a number was given, not whether it is zero: --number 0 is valid.
  if (number && (*number < 0 || *number > 999)) {
    throw UsageError(
        QCoreApplication::translate("tessarino-mkpuzzle", "--number must be 0 to 999, not %1")
            .arg(*number));
  }
  // Asks whether the option is set, not whether it is empty: an explicit empty --name goes to
  // NamesFor as it is and does not fall back to the file name.
  const QString name = parser.isSet(QStringLiteral("name"))
                           ? parser.value(QStringLiteral("name"))
                           : TitleFromFileName(request.picturePath);
  const std::optional<PuzzleNames> names = NamesFor(name, number);
  if (!names)
    throw UsageError(
        QCoreApplication::translate("tessarino-mkpuzzle",
                                    "the name \"%1\" leaves nothing to name a folder with")
            .arg(name));
  request.names = *names;
  request.localTitles = LocalTitles(parser);
  request.format = FormatOption(parser);
  request.outputDir = parser.isSet(QStringLiteral("output"))
                          ? parser.value(QStringLiteral("output"))
                          : DefaultOutputDir();
  // An empty folder has two causes. Here no default could be found, which is the environment's
  // doing and gives status 1; an empty --output is a usage error below. Neither may go on, since
  // QDir takes an empty path for the current folder.
  if (request.outputDir.isEmpty() && !parser.isSet(QStringLiteral("output")))
    throw MakerError(NoDataFolderReason());
  if (request.outputDir.isEmpty())
    throw UsageError(QCoreApplication::translate("tessarino-mkpuzzle", "--output needs a folder"));
  request.replace = parser.isSet(QStringLiteral("replace"));
  // The default is a date such as 2025-03-09; a given text is taken unchanged.
  request.update = parser.isSet(QStringLiteral("update"))
                       ? parser.value(QStringLiteral("update"))
                       : QDate::currentDate().toString(Qt::ISODate);
  return request;
}

// An option with a value name, such as N or DIR, takes a value; those without one, replace and
// quiet, are plain switches. The descriptions are translated as they are added, so the
// translations must be installed before this runs.
void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QCoreApplication::translate(
      "tessarino-mkpuzzle",
      "Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder."));
  parser.addPositionalArgument(
      QStringLiteral("picture"),
      QCoreApplication::translate("tessarino-mkpuzzle", "The picture to cut into pieces."));
  parser.addOptions({
      {{QStringLiteral("r"), QStringLiteral("rows")},
       QCoreApplication::translate("tessarino-mkpuzzle", "Rows of pieces, 1 to 8."),
       QStringLiteral("N")},
      {{QStringLiteral("c"), QStringLiteral("cols")},
       QCoreApplication::translate("tessarino-mkpuzzle", "Columns of pieces, 1 to 15."),
       QStringLiteral("N")},
      {{QStringLiteral("p"), QStringLiteral("pieces")},
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "About N pieces in all (1 to 120); rows and columns are chosen for nearly "
           "square pieces. "
           "Default %1.")
           .arg(kDefaultPieces),
       QStringLiteral("N")},
      {{QStringLiteral("n"), QStringLiteral("name")},
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "The puzzle's name, also its folder's name (default: the picture's file name)."),
       QStringLiteral("NAME")},
      {QStringLiteral("name-lang"),
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "The puzzle's name in the language xx (de, fr, ja, ...), shown when the game "
           "speaks it, such as de=\"Frohe Weihnachten\". Give it once for each language."),
       QStringLiteral("xx=NAME")},
      {QStringLiteral("number"),
       QCoreApplication::translate("tessarino-mkpuzzle",
                                   "Put \"Pnnn - \" in front of the folder name (0 to 999)."),
       QStringLiteral("N")},
      {{QStringLiteral("f"), QStringLiteral("format")},
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "Picture format of the puzzle's files: jpg, png or bmp (default jpg)."),
       QStringLiteral("FORMAT"),
       QStringLiteral("jpg")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "Folder that receives the puzzle folder (default: the game's puzzles folder, "
           "see below)."),
       QStringLiteral("DIR")},
      {QStringLiteral("replace"),
       QCoreApplication::translate(
           "tessarino-mkpuzzle",
           "Replace an existing puzzle folder of the same name; only its own files are removed, "
           "and a folder holding anything else is left alone.")},
      {QStringLiteral("update"),
       QCoreApplication::translate("tessarino-mkpuzzle",
                                   "The puzzle's update note (default: today's date)."),
       QStringLiteral("TEXT")},
      {{QStringLiteral("q"), QStringLiteral("quiet")},
       QCoreApplication::translate("tessarino-mkpuzzle", "Print nothing but errors.")},
  });
  // These two only register the options: main calls parse(), which does not act on them, and
  // answers them itself.
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tessarino-mkpuzzle"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
  // Holds for the whole process and must be set before the first picture is decoded. At 4 bytes a
  // pixel, 1024 MB is room for about 268 million pixels.
  QImageReader::setAllocationLimit(kSourceAllocationLimitMb);
  InstallTranslations(QStringLiteral(TESSARINO_TRANSLATION_FOLDERS).split(u'|'));

  QCommandLineParser parser;
  AddOptions(parser);
  // Unlike process(), parse() neither prints nor exits, which leaves the wording and the status to
  // this function. An unknown option is reported even when --help stands beside it.
  if (!parser.parse(QCoreApplication::arguments())) {
    Say(parser.errorText() + QCoreApplication::translate("tessarino-mkpuzzle", " (see --help)"));
    return kExitUsage;
  }
  // Answered before RequestFrom, which would insist on a picture.
  if (parser.isSet(QStringLiteral("help"))) {
    // The number of pieces fills %1 and the folder %2. With no default folder to be found, the
    // usual path is shown instead, so the help works without HOME.
    std::printf(
        "%s%s", parser.helpText().toLocal8Bit().constData(),
        QCoreApplication::translate("tessarino-mkpuzzle", kMoreHelp)
            .arg(kDefaultPieces)
            .arg(DefaultOutputDir().isEmpty() ? QStringLiteral("~/.local/share/tessarino/puzzles")
                                              : DefaultOutputDir())
            .toLocal8Bit()
            .constData());
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("tessarino-mkpuzzle %s\n", kApplicationVersion);
    return 0;
  }

  try {
    const MakeRequest request = RequestFrom(parser);
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    // MakePuzzle calls this from its own thread, not from those that write the rows, so the steps
    // come in order and need no lock.
    const MadePuzzle made = MakePuzzle(request, [quiet](const QString& step) {
      if (!quiet) Say(step);
    });
    if (quiet) return 0;
    // The size shown is that of a cell: for 100 x 100 the piece files measure 98 x 98, because
    // WriteRow leaves 2 pixels for the gap. The folder is an absolute path, even if --output was
    // relative.
    const QString done =
        QCoreApplication::translate("tessarino-mkpuzzle",
                                    "Made \"%1\": %2 x %3 pieces of %4 x %5 pixels in %6")
            .arg(request.names.title)
            .arg(made.plan.rows)
            .arg(made.plan.cols)
            .arg(made.plan.pieceWidth)
            .arg(made.plan.pieceHeight)
            .arg(made.folder);
    std::printf("%s\n", done.toLocal8Bit().constData());
    return 0;
  } catch (const UsageError& error) {
    // This handler has to come before the one for MakerError, its base class.
    Say(error.Message() + QCoreApplication::translate("tessarino-mkpuzzle", " (see --help)"));
    return kExitUsage;
  } catch (const MakerError& error) {
    // No hint at --help here: these are mostly failures of the work itself, such as a full disk or
    // an existing folder.
    Say(error.Message());
    return kExitFailed;
  }
}
