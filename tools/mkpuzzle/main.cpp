// tessarino-mkpuzzle: turns a picture into a puzzle folder the game opens.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QImageReader>
#include <cstdio>

#include "base/version.h"
#include "puzzle_maker.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Holiday photos are large; the game's own limit is for its small pieces.
constexpr int kSourceAllocationLimitMb = 1024;

void Say(const QString& text) {
  std::fprintf(stderr, "tessarino-mkpuzzle: %s\n", text.toLocal8Bit().constData());
}

class UsageError : public MakerError {
 public:
  using MakerError::MakerError;
};

const QString kMoreHelp = QStringLiteral(R"(
The picture is scaled and, where its shape differs from the board's, cut
evenly at both sides so that the board is as large as fits the game's
1200 x 600 area. Without --rows, --cols or --pieces you get about %1 pieces;
with only one of --rows and --cols the other is chosen so that the pieces
come out nearly square.

The puzzle folder is OUTPUT/NAME. A name such as "P016 - Merry Xmas" keeps
the number in the folder name and the game shows "Merry Xmas"; characters
that cannot stand in a folder name ("/", "\", ":", control characters,
leading dots) are left out, so the folder always lies inside OUTPUT.
Without --output the folder goes to %2,
the puzzles folder of the installed game; choose it there with Puzzle > New.

Example:
  tessarino-mkpuzzle --rows 3 --cols 4 --name "Beach 2025" beach.jpg
)");

std::optional<int> IntOption(const QCommandLineParser& parser, const QString& name) {
  if (!parser.isSet(name)) return std::nullopt;
  bool ok = false;
  const int value = parser.value(name).toInt(&ok);
  if (!ok)
    throw UsageError(
        QStringLiteral("--%1 needs a whole number, not \"%2\"").arg(name, parser.value(name)));
  return value;
}

QString FormatOption(const QCommandLineParser& parser) {
  const QString format = parser.value(QStringLiteral("format")).toLower();
  if (format == u"jpg" || format == u"jpeg") return QStringLiteral("jpg");
  if (format == u"png" || format == u"bmp") return format;
  throw UsageError(QStringLiteral("--format must be jpg, png or bmp, not \"%1\"")
                       .arg(parser.value(QStringLiteral("format"))));
}

MakeRequest RequestFrom(const QCommandLineParser& parser) {
  const QStringList pictures = parser.positionalArguments();
  if (pictures.size() != 1) {
    throw UsageError(pictures.isEmpty() ? QStringLiteral("give the picture to turn into a puzzle")
                                        : QStringLiteral("give one picture only"));
  }
  MakeRequest request;
  request.picturePath = pictures.front();
  CheckPictureFile(request.picturePath);
  request.rows = IntOption(parser, QStringLiteral("rows"));
  request.cols = IntOption(parser, QStringLiteral("cols"));
  request.pieces = IntOption(parser, QStringLiteral("pieces"));
  if (request.pieces && (request.rows || request.cols)) {
    throw UsageError(QStringLiteral("give either --pieces or --rows and --cols"));
  }
  const std::optional<int> number = IntOption(parser, QStringLiteral("number"));
  if (number && (*number < 0 || *number > 999)) {
    throw UsageError(QStringLiteral("--number must be 0 to 999, not %1").arg(*number));
  }
  const QString name = parser.isSet(QStringLiteral("name"))
                           ? parser.value(QStringLiteral("name"))
                           : TitleFromFileName(request.picturePath);
  const std::optional<PuzzleNames> names = NamesFor(name, number);
  if (!names)
    throw UsageError(
        QStringLiteral("the name \"%1\" leaves nothing to name a folder with").arg(name));
  request.names = *names;
  request.format = FormatOption(parser);
  request.outputDir = parser.isSet(QStringLiteral("output"))
                          ? parser.value(QStringLiteral("output"))
                          : DefaultOutputDir();
  if (request.outputDir.isEmpty()) throw UsageError(QStringLiteral("--output needs a folder"));
  request.replace = parser.isSet(QStringLiteral("replace"));
  request.update = parser.isSet(QStringLiteral("update"))
                       ? parser.value(QStringLiteral("update"))
                       : QDate::currentDate().toString(Qt::ISODate);
  return request;
}

void AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Turns a picture (JPEG, HEIC, WebP, PNG, BMP or GIF) into a Tessarino puzzle folder."));
  parser.addPositionalArgument(QStringLiteral("picture"),
                               QStringLiteral("The picture to cut into pieces."));
  parser.addOptions({
      {{QStringLiteral("r"), QStringLiteral("rows")},
       QStringLiteral("Rows of pieces, 1 to 8."),
       QStringLiteral("N")},
      {{QStringLiteral("c"), QStringLiteral("cols")},
       QStringLiteral("Columns of pieces, 1 to 15."),
       QStringLiteral("N")},
      {{QStringLiteral("p"), QStringLiteral("pieces")},
       QStringLiteral("About N pieces in all (1 to 120); rows and columns are chosen for nearly "
                      "square pieces. "
                      "Default %1.")
           .arg(kDefaultPieces),
       QStringLiteral("N")},
      {{QStringLiteral("n"), QStringLiteral("name")},
       QStringLiteral(
           "The puzzle's name, also its folder's name (default: the picture's file name)."),
       QStringLiteral("NAME")},
      {QStringLiteral("number"),
       QStringLiteral("Put \"Pnnn - \" in front of the folder name (0 to 999)."),
       QStringLiteral("N")},
      {{QStringLiteral("f"), QStringLiteral("format")},
       QStringLiteral("Picture format of the puzzle's files: jpg, png or bmp (default jpg)."),
       QStringLiteral("FORMAT"),
       QStringLiteral("jpg")},
      {{QStringLiteral("o"), QStringLiteral("output")},
       QStringLiteral("Folder that receives the puzzle folder (default: the game's puzzles folder, "
                      "see below)."),
       QStringLiteral("DIR")},
      {QStringLiteral("replace"),
       QStringLiteral(
           "Replace an existing puzzle folder of the same name; only its own files are removed, "
           "and a folder holding anything else is left alone.")},
      {QStringLiteral("update"),
       QStringLiteral("The puzzle's update note (default: today's date)."), QStringLiteral("TEXT")},
      {{QStringLiteral("q"), QStringLiteral("quiet")}, QStringLiteral("Print nothing but errors.")},
  });
  parser.addHelpOption();
  parser.addVersionOption();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tessarino-mkpuzzle"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
  QImageReader::setAllocationLimit(kSourceAllocationLimitMb);

  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) {
    Say(parser.errorText() + QStringLiteral(" (see --help)"));
    return kExitUsage;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    std::printf("%s%s", parser.helpText().toLocal8Bit().constData(),
                kMoreHelp.arg(kDefaultPieces).arg(DefaultOutputDir()).toLocal8Bit().constData());
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("tessarino-mkpuzzle %s\n", kApplicationVersion);
    return 0;
  }

  try {
    const MakeRequest request = RequestFrom(parser);
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    const MadePuzzle made = MakePuzzle(request, [quiet](const QString& step) {
      if (!quiet) Say(step);
    });
    if (quiet) return 0;
    std::printf("Made \"%s\": %d x %d pieces of %d x %d pixels in %s\n",
                request.names.title.toLocal8Bit().constData(), made.plan.rows, made.plan.cols,
                made.plan.pieceWidth, made.plan.pieceHeight, made.folder.toLocal8Bit().constData());
    return 0;
  } catch (const UsageError& error) {
    Say(error.Message() + QStringLiteral(" (see --help)"));
    return kExitUsage;
  } catch (const MakerError& error) {
    Say(error.Message());
    return kExitFailed;
  }
}
