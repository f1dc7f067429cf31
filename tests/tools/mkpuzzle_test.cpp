// SPDX-License-Identifier: GPL-3.0-or-later
#include <libheif/heif.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>
#include <cstdlib>
#include <cstring>

#include "base/picture_file.h"
#include "block_picture.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/read_puzzle.h"
#include "gif_writer.h"
#include "maker_process.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else. It names
// the program that Make starts, so the tests see the maker only through its exit code, its two
// output streams and the files it leaves behind.
const QString kMaker = QStringLiteral(TESSARINO_MKPUZZLE);

// The suffix picks the format. GIF takes its own way through GifOf because Qt reads GIF but does
// not write it. A picture that cannot be saved aborts the whole test program, as a test run on a
// missing input would prove nothing.
void SavePicture(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (path.endsWith(u".gif")) {
    WriteTextFile(path, GifOf(image));
  } else if (!image.save(path)) {
    std::abort();
  }
}

// Hidden and System entries are listed as well, so a leftover dot file, a broken link or a named
// pipe shows up in comparisons instead of being filtered out. The result is sorted by name, and
// expected lists must be written in the same order.
QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The window, the toolkit records and the work folder come from WindowTest. This class adds the
// run of the maker and the two places the tests share below the work folder: inputs go to Source,
// puzzles to Output.
class MakerTest : public WindowTest {
 protected:
  // The maker speaks English unless a test asks for another language.
  ProcessRun Make(const QStringList& args, const QList<QPair<QString, QString>>& env = {},
                  int timeoutMs = 60000) {
    // The caller's pairs are appended after these defaults, so a test that passes its own LANGUAGE
    // names it twice and relies on the later pair winning. LC_ALL stays at C.UTF-8 unless the test
    // changes that too.
    QList<QPair<QString, QString>> english{{QStringLiteral("LANGUAGE"), QString()},
                                           {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}};
    return RunProgram(kMaker, args, english + env, timeoutMs);
  }
  // An empty name gives the sources folder itself, with a slash at the end. Some tests use that to
  // create the folder or to make it the current one. Nothing is created here.
  QString Source(const QString& name) const {
    return WorkDir() + QStringLiteral("/sources/") + name;
  }
  // Nothing here creates this folder, so for a run that must be refused its absence shows that the
  // maker wrote nothing at all.
  QString Output() const { return WorkDir() + QStringLiteral("/puzzles"); }
  // A small picture the refusals and the name tests can share.
  QString AnyPicture() {
    // The file is written on the first call and found again on later ones. A test that compares
    // the work folder before and after must therefore call this before it takes its first listing.
    // The picture has 2 rows of 3 blocks, 100 x 100 pixels each.
    const QString path = Source(QStringLiteral("any.png"));
    if (!QFileInfo::exists(path))
      SavePicture(BlockPicture({300, 200}, 2, 3, {0, 0, 300, 200}), path);
    return path;
  }
};

// One run of the maker: the grid options to pass, the source picture to draw, and the grid and
// cell size that must come out. The grid is stated apart from the options because --pieces, or
// --rows or --cols alone, leave the maker to work out the rest.
struct SizeCase {
  const char* label;
  QStringList gridArgs;
  QString format;
  QString sourceName;
  QSize source;
  QRect blocks;  // where the blocks lie in the source; empty for all of it
  int rows;
  int cols;
  // The cell size as the description gives it. The piece files themselves are two pixels smaller
  // in both directions.
  int pieceWidth;
  int pieceHeight;
};

// The expected sizes keep the board within 1200 x 600. For 5 x 7 from 700 x 500 the height
// decides: 600 / 500 is 1.2 while 1200 / 700 is about 1.7, so blocks of 100 pixels become 120.
// With --rows 6 alone, a 600 x 900 source has square blocks of 900 / 6 = 150 pixels, hence 600 /
// 150 = 4 columns, shown at 600 / 6 = 100 pixels.
const SizeCase kSizeCases[] = {
    {"smallest board, jpg from png",
     {"--rows", "2", "--cols", "3"},
     "jpg",
     "s23.png",
     {900, 600},
     {},
     2,
     3,
     300,
     300},
    {"downscaled, png from jpg",
     {"-r", "3", "-c", "4"},
     "png",
     "s34.jpg",
     {2400, 1200},
     {},
     3,
     4,
     300,
     200},
    {"largest board, bmp from bmp",
     {"--rows", "8", "--cols", "15"},
     "bmp",
     "s815.bmp",
     {1200, 600},
     {},
     8,
     15,
     80,
     75},
    {"upscaled, jpg from gif",
     {"--rows", "5", "--cols", "7"},
     "jpg",
     "s57.gif",
     {700, 500},
     {},
     5,
     7,
     120,
     120},
    {"one piece", {"--pieces", "1"}, "png", "s11.png", {300, 300}, {}, 1, 1, 600, 600},
    {"about 24 pieces", {"--pieces", "24"}, "png", "p24.png", {1200, 600}, {}, 4, 6, 200, 150},
    {"panorama cut at both sides",
     {"--rows", "3", "--cols", "6"},
     "png",
     "pano.png",
     {1800, 300},
     {450, 0, 900, 300},
     3,
     6,
     200,
     133},
    {"rows only, square pieces",
     {"--rows", "6"},
     "jpg",
     "tall.png",
     {600, 900},
     {},
     6,
     4,
     100,
     100},
    {"columns only, square pieces",
     {"--cols", "8"},
     "bmp",
     "wide.jpg",
     {1600, 600},
     {},
     3,
     8,
     150,
     150},
    {"a large photo, read at half its size",
     {"--rows", "8", "--cols", "15"},
     "png",
     "photo.jpg",
     {4000, 2000},
     {},
     8,
     15,
     80,
     75},
};

// Every size and format: the folder reads back with the game's reader, each
// piece file is its own part of the picture, and in the real window every
// cell shows the block of the source picture that belongs there.
TEST_F(MakerTest, EveryPieceShowsItsOwnPartOfThePicture) {
  // One window serves the whole table, so the puzzles are opened on top of one another, and a cell
  // left over from a grid of another size would show up in the checks below.
  TfPuzzle& window = CreateWindow();
  int number = 0;
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.label);
    // For the panorama the blocks cover only the middle 900 of 1800 pixels, from x = 450 to 1350.
    // The pieces match their blocks only if the maker cuts 450 pixels off both sides.
    const QRect blocks = c.blocks.isEmpty() ? QRect(QPoint(0, 0), c.source) : c.blocks;
    const QString source = Source(c.sourceName);
    SavePicture(BlockPicture(c.source, c.rows, c.cols, blocks), source);
    // Counting up gives each case a folder of its own. With a repeated name the maker would
    // refuse, because the folder exists and --replace is not given.
    const QString name = QStringLiteral("Blocks %1").arg(++number);

    const ProcessRun run =
        Make(QStringList(c.gridArgs)
             << QStringLiteral("--format") << c.format << QStringLiteral("--name") << name
             << QStringLiteral("--output") << Output() << source);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString folder = Output() + u'/' + name;
    EXPECT_TRUE(run.out.contains(folder)) << run.out.toStdString();

    // Forget what the toolkit recorded for the case before, so that the empty boxes and errors
    // expected further down speak for this puzzle alone.
    toolkit.ClearRecords();
    TPuzzle puzzle;
    QString errorText;
    ReadPuzzle(folder, puzzle, errorText);
    ASSERT_EQ(errorText, QString());
    EXPECT_EQ(puzzle.name, name);
    EXPECT_EQ(puzzle.file_ext, c.format);
    EXPECT_EQ(puzzle.piece_rows, c.rows);
    EXPECT_EQ(puzzle.piece_cols, c.cols);
    EXPECT_EQ(puzzle.piece_width, c.pieceWidth);
    EXPECT_EQ(puzzle.piece_height, c.pieceHeight);

    const QImage complete = LoadPicture(CompletePicturePath(puzzle));
    // The whole picture measures full cells, not the smaller piece files. The panorama gives 6 x
    // 200 by 3 x 133, that is 1200 x 399: the third of a pixel lost in each row's height is
    // dropped from the picture as well.
    EXPECT_EQ(complete.size(), QSize(c.cols * c.pieceWidth, c.rows * c.pieceHeight));
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        const QImage piece = LoadPicture(PiecePicturePath(puzzle, PieceId(row, col)));
        // A piece starts at the top left corner of its cell and leaves out the cell's last two
        // columns and rows: a cell of 300 x 300 gives a file of 298 x 298. This is an ASSERT
        // because the sample points below are worked out from the size.
        ASSERT_EQ(piece.size(), QSize(c.pieceWidth - 2, c.pieceHeight - 2));
        const int w = piece.width();
        const int h = piece.height();
        // The centre and four points six pixels in from the corners. A cut that is shifted or
        // scaled wrongly reaches into a neighbouring block near a corner first, while six pixels
        // keep clear of the blur that scaling and JPEG leave along block edges.
        for (const QPoint at : {QPoint(w / 2, h / 2), QPoint(6, 6), QPoint(w - 7, 6),
                                QPoint(6, h - 7), QPoint(w - 7, h - 7)}) {
          const Nearest nearest = NearestBlock(piece.pixelColor(at), c.rows, c.cols);
          EXPECT_EQ(nearest.id, PieceId(row, col)) << "piece " << PieceId(row, col).toStdString();
          // The colour may be off a little, since scaling and JPEG both round.
          EXPECT_LE(nearest.difference, 8);
        }
        // The lossless formats keep the pieces exactly as cut from the whole picture.
        if (c.format != u"jpg") {
          // QImage counts pictures of different pixel formats as unequal, so both sides are
          // brought to the same format before the pixels are compared.
          EXPECT_EQ(piece.convertToFormat(QImage::Format_RGB32),
                    complete.copy((col - 1) * c.pieceWidth, (row - 1) * c.pieceHeight, w, h)
                        .convertToFormat(QImage::Format_RGB32));
        }
      }
    }

    // The answer has to be queued before the action is triggered, because the action asks for the
    // folder while it runs.
    toolkit.dialogAnswers.push_back(folder);
    window.mPuzzleNew->trigger();
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_TRUE(toolkit.errors.empty());
    EXPECT_EQ(window.stPuzzle->text(),
              QStringLiteral("Puzzle: %1 (%2 pieces).").arg(name).arg(c.rows * c.cols));
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        ImageControl& cell = *TfPuzzleProbe::PieceImages(window)(row, col);
        EXPECT_TRUE(cell.isVisible());
        // This looks at what the cell shows and not at the file, so a piece loaded correctly but
        // put into the wrong cell fails here even though the file checks above passed.
        const Nearest shown = NearestBlock(ShownColor(cell), c.rows, c.cols);
        EXPECT_EQ(shown.id, PieceId(row, col));
        EXPECT_LE(shown.difference, 8);
      }
    }
  }
}

// The description is compared as a whole, so a key that is added, dropped or moved fails the test.
// --update pins the date to keep the text repeatable. The number prefix stays in dir but not in
// name, and the file base is the name in lower case. The display height follows from the width:
// 320 x 600 / 900 is 213.3, written as 213.
TEST_F(MakerTest, WritesTheDescriptionTheGameReads) {
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("farm.png")));
  const ProcessRun run =
      Make({"--rows", "2", "--cols", "3", "--name", "P007 - Farm", "--update", "2026-05-01",
            "--output", Output(), Source(QStringLiteral("farm.png"))});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Opened without the Text flag, so the line ends arrive as they are in the file and the
  // comparison covers the carriage returns too.
  QFile ini(Output() + QStringLiteral("/P007 - Farm/puzzle.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // The blocks are dark blues and purples, so the marker is yellow.
  EXPECT_EQ(QString::fromUtf8(ini.readAll()).toStdString(),
            std::string("[Puzzle]\r\nversion=4.0\r\nupdate=2026-05-01\r\ndir=\"P007 - "
                        "Farm\"\r\nfile_base=farm\r\n"
                        "file_ext=jpg\r\nname=\"Farm\"\r\npicture_display_width=320\r\npicture_"
                        "display_height=213\r\n"
                        "piece_rows=2\r\npiece_cols=3\r\npiece_width=300\r\npiece_height="
                        "300\r\nselcolor=$00FFFF\r\n"));
  // The whole picture carries the bare file base. The pieces add two digits for the row and two
  // for the column, so farm0203.jpg is row 2, column 3.
  QStringList expected{QStringLiteral("farm.jpg"), QStringLiteral("puzzle.ini")};
  for (const char* id : {"0101", "0102", "0103", "0201", "0202", "0203"}) {
    expected << QStringLiteral("farm%1.jpg").arg(QLatin1String(id));
  }
  expected.sort();
  EXPECT_EQ(EntriesOf(Output() + QStringLiteral("/P007 - Farm")), expected);
  // The output folder must hold the puzzle and nothing beside it, which also rules out work files
  // left behind by the maker.
  EXPECT_EQ(EntriesOf(Output()), QStringList{QStringLiteral("P007 - Farm")});
}

// The names in other languages follow the plain name in the order given,
// cleaned like it, and leave the folder and file names alone.
TEST_F(MakerTest, WritesTheNameInEachLanguageGiven) {
  // The Portuguese name has a tab inside and a line break at its end. The tab has to become a
  // space and the break has to go, as either would upset a description that keeps one entry to a
  // line.
  const ProcessRun run = Make({"--name", "P007 - Farm", "--name-lang", "de=Bauernhof",
                               "--name-lang", "ja=\u307C\u304F\u3058\u3087\u3046", "--name-lang",
                               "pt_BR=A\tfazenda\n", "--output", Output(), AnyPicture()});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QFile ini(Output() + QStringLiteral("/P007 - Farm/puzzle.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(ini.readAll());
  // One search over neighbouring lines checks the order as well as the text: the names must stand
  // directly between the plain name and the display width, with nothing in between.
  EXPECT_TRUE(
      text.contains(QStringLiteral("\r\nname=\"Farm\"\r\nname[de]=\"Bauernhof\"\r\n"
                                   "name[ja]=\"\u307C\u304F\u3058\u3087\u3046\"\r\n"
                                   "name[pt_BR]=\"A fazenda\"\r\npicture_display_width=")))
      << text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Output() + QStringLiteral("/P007 - Farm/farm0101.jpg")));
}

TEST_F(MakerTest, TheMarkerColourStandsOutOnThePicture) {
  // A picture all in red and orange leaves red out.
  QImage warm(1200, 600, QImage::Format_RGB32);
  // Squares of 40 pixels alternate like a chessboard, orange at the top left corner and red beside
  // it, so both colours cover large areas and the marker has to keep away from both.
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 1200; ++x)
      warm.setPixelColor(x, y, (x / 40 + y / 40) % 2 ? QColor(230, 40, 30) : QColor(250, 130, 20));
  }
  SavePicture(warm, Source(QStringLiteral("warm.png")));
  ASSERT_EQ(
      Make({"--name", "Warm", "--output", Output(), Source(QStringLiteral("warm.png"))}).exitCode,
      0);
  TPuzzle puzzle;
  QString errorText;
  ReadPuzzle(Output() + QStringLiteral("/Warm"), puzzle, errorText);
  ASSERT_EQ(errorText, QString());
  // The red part is in the lowest byte and the blue part in the third, the reverse of the usual
  // web order. The value $00FFFF from the description thus gives red 255, green 255 and blue 0,
  // which is yellow.
  const QColor marker(puzzle.selcolor & 0xFF, (puzzle.selcolor >> 8) & 0xFF,
                      (puzzle.selcolor >> 16) & 0xFF);
  EXPECT_GE(Difference(marker, QColor(230, 40, 30)), 200) << marker.name().toStdString();
  EXPECT_GE(Difference(marker, QColor(250, 130, 20)), 200) << marker.name().toStdString();
}

// A command line the maker must turn down, with a piece of the message it must print. Words in
// capitals are replaced by real paths when the test runs, since the work folder is not known when
// the table is built.
struct Refusal {
  const char* label;
  QStringList args;  // "PICTURE" stands for a good picture
  const char* message;
};

// The messages are searched for inside the error output, so an entry may give only the telling
// part. Number limits are tried one step outside on either side: 0 and 9 rows, or 121 pieces where
// 8 x 15 = 120 is the most a board holds. The language holding a bracket and a line break must be
// refused because it would split its name[xx] line in the description.
const Refusal kRefusals[] = {
    {"a text file named like a picture", {"NOTE"}, "is not a picture that can be read"},
    {"a missing file", {"missing.png"}, "there is no file missing.png"},
    {"a folder", {"SOURCES"}, "is a folder, not a picture"},
    {"no picture at all", {}, "give the picture to turn into a puzzle"},
    {"two pictures", {"PICTURE", "PICTURE"}, "give one picture only"},
    {"nine rows", {"--rows", "9", "PICTURE"}, "a puzzle has 1 to 8 rows, not 9"},
    {"no rows", {"--rows", "0", "PICTURE"}, "a puzzle has 1 to 8 rows, not 0"},
    {"sixteen columns", {"--cols", "16", "PICTURE"}, "a puzzle has 1 to 15 columns, not 16"},
    {"negative columns", {"--cols", "-2", "PICTURE"}, "a puzzle has 1 to 15 columns, not -2"},
    {"too many pieces", {"--pieces", "121", "PICTURE"}, "a puzzle has 1 to 120 pieces, not 121"},
    {"no pieces", {"--pieces", "0", "PICTURE"}, "a puzzle has 1 to 120 pieces, not 0"},
    {"rows that are no number",
     {"--rows", "three", "PICTURE"},
     "--rows needs a whole number, not \"three\""},
    {"pieces and rows together",
     {"--pieces", "12", "--rows", "3", "PICTURE"},
     "give either --pieces or --rows and --cols"},
    {"an unknown format",
     {"--format", "tiff", "PICTURE"},
     "--format must be jpg, png or bmp, not \"tiff\""},
    {"a name of dots",
     {"--name", "..", "PICTURE"},
     "the name \"..\" leaves nothing to name a folder with"},
    {"a name of separators",
     {"--name", "/ \\ /", "PICTURE"},
     "leaves nothing to name a folder with"},
    {"a number out of range",
     {"--number", "1000", "PICTURE"},
     "--number must be 0 to 999, not 1000"},
    {"an unknown option", {"--colour", "red", "PICTURE"}, "Unknown option 'colour'"},
    {"a name in no language",
     {"--name-lang", "Frohe Weihnachten", "PICTURE"},
     "--name-lang needs a language and a name, such as de=\"Frohe Weihnachten\", not \"Frohe "
     "Weihnachten\""},
    {"a language that is no code",
     {"--name-lang", "de]\r\nname=x=Hallo", "PICTURE"},
     "--name-lang needs a language"},
    {"a language without a name",
     {"--name-lang", "fr=  ", "PICTURE"},
     "--name-lang needs a language"},
    {"a language twice",
     {"--name-lang", "de=Eins", "--name-lang", "de=Zwei", "PICTURE"},
     "--name-lang gives de twice"},
};

// Each refusal says why, ends with a non-zero code and writes nothing.
TEST_F(MakerTest, RefusesWithAClearMessage) {
  // Asking for the picture first also creates the sources folder, which has to exist before it can
  // become the current folder below.
  const QString picture = AnyPicture();
  // The name ends in .jpg, so the refusal has to come from the content and not from the suffix.
  WriteTextFile(Source(QStringLiteral("note.jpg")), "this is no picture\n");
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.label);
    // The output folder is always given, so a run that wrongly succeeds writes where the check at
    // the end of the loop looks and not into the player's own puzzles folder.
    QStringList args{QStringLiteral("--output"), Output()};
    for (const QString& arg : r.args) {
      if (arg == u"PICTURE")
        args << picture;
      else if (arg == u"NOTE")
        args << Source(QStringLiteral("note.jpg"));
      else if (arg == u"SOURCES")
        args << Source(QString());
      else
        args << arg;
    }
    // The missing file is given by a relative name, which the maker looks up in the folder it is
    // started from. The current folder belongs to the whole test program, so it is set back right
    // after the run.
    QDir::setCurrent(Source(QString()));
    const ProcessRun run = Make(args);
    QDir::setCurrent(WorkDir());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.err.startsWith(u"tessarino-mkpuzzle: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // The folder is not cleared between cases, as none of them may create it. If one does, the
    // cases after it fail here too, so look at the first failure.
    EXPECT_FALSE(QFileInfo::exists(Output()));
  }
}

TEST_F(MakerTest, KeepsAnExistingFolderUnlessToldToReplaceIt) {
  const QString picture = AnyPicture();
  const QString folder = Output() + QStringLiteral("/Mine");
  // This description names no file_ext, yet old.jpg and old0101.jpg beside it must count as parts
  // of the puzzle, or the run with --replace further down would be refused.
  WriteTextFile(folder + QStringLiteral("/puzzle.ini"),
                "[Puzzle]\r\nfile_base=old\r\npiece_rows=1\r\npiece_cols=1\r\n");
  WriteTextFile(folder + QStringLiteral("/old.jpg"), "old");
  WriteTextFile(folder + QStringLiteral("/old0101.jpg"), "old");

  // Without --replace the run has to fail and leave the three files where they are, although the
  // folder is a puzzle that could be replaced.
  ProcessRun run = Make({"--name", "Mine", "--output", Output(), picture});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(
      folder + QStringLiteral(" already exists; choose another --name or add --replace")))
      << run.err.toStdString();
  EXPECT_EQ(EntriesOf(folder),
            (QStringList{QStringLiteral("old.jpg"), QStringLiteral("old0101.jpg"),
                         QStringLiteral("puzzle.ini")}));

  // Replacing leaves nothing of the old puzzle behind, and no work files.
  run = Make({"--name", "Mine", "--rows", "1", "--cols", "2", "--format", "png", "--replace",
              "--output", Output(), picture});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(EntriesOf(folder),
            (QStringList{QStringLiteral("mine.png"), QStringLiteral("mine0101.png"),
                         QStringLiteral("mine0102.png"), QStringLiteral("puzzle.ini")}));
  EXPECT_EQ(EntriesOf(Output()), QStringList{QStringLiteral("Mine")});
}

TEST_F(MakerTest, ReplacesOnlyPuzzleFolders) {
  const QString picture = AnyPicture();
  const QString photos = Output() + QStringLiteral("/Photos");
  WriteTextFile(photos + QStringLiteral("/beach.jpg"), "precious");
  const QString elsewhere = WorkDir() + QStringLiteral("/elsewhere");
  WriteTextFile(elsewhere + QStringLiteral("/puzzle.ini"), "[Puzzle]\r\n");
  ASSERT_TRUE(QFile::link(elsewhere, Output() + QStringLiteral("/Linked")));

  // A link to a puzzle elsewhere (the launcher links the shipped ones) is
  // said to be one.
  const struct {
    const char* name;
    QStringList options;
    const char* message;
  } cases[] = {
      {"Photos", {"--replace"}, "will not replace %1/Photos: it is not a puzzle folder"},
      {"Linked",
       {"--replace"},
       "will not replace %1/Linked: it is a link to a puzzle kept elsewhere, such as one that "
       "comes with the game"},
      {"Linked",
       {},
       "%1/Linked is a link to a puzzle kept elsewhere, such as one that comes with the game; "
       "choose another --name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessRun run = Make(QStringList{"--name", c.name} + c.options +
                                QStringList{"--output", Output(), picture});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message).arg(Output())))
        << run.err.toStdString();
  }
  EXPECT_EQ(EntriesOf(photos), QStringList{QStringLiteral("beach.jpg")});
  EXPECT_EQ(EntriesOf(elsewhere), QStringList{QStringLiteral("puzzle.ini")});
  EXPECT_EQ(EntriesOf(Output()), (QStringList{QStringLiteral("Linked"), QStringLiteral("Photos")}));
}

// Every file and folder below a folder, with what each file holds.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    // Something that is neither a file nor a folder, such as a named pipe, keeps the text <other>.
    // The test for a regular file stands before the opening because opening a pipe to read would
    // wait for a writer.
    QByteArray content = info.isDir() ? QByteArray("<folder>") : QByteArray("<other>");
    QFile file(path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) content = file.readAll();
    // Paths are kept relative to the folder, and the map sorts them, so two snapshots are equal
    // exactly when the names, the kinds of entry and the contents recorded here are.
    files.insert(QDir(folder).relativeFilePath(path), content);
  }
  return files;
}

// What the folder holds before the run, and the reason the maker must give for leaving it alone.
// An empty reason means the folder has to be replaced.
struct ReplaceCase {
  const char* label;
  QMap<QString, QByteArray>
      files;            // in the folder before; "DIR" makes a folder, "FIFO" a named pipe
  const char* refusal;  // empty when the folder is replaced
};

// One row of two png pieces, so the files belonging to this puzzle are puzzle.ini, old.png,
// old0101.png and old0102.png. That is why old0201.png, in a second row, counts as a stranger, and
// so does old0101.jpg with its other extension.
const QByteArray kOldIni =
    "[Puzzle]\r\ndir=\"Mine\"\r\nfile_base=old\r\nfile_ext=png\r\n"
    "piece_rows=1\r\npiece_cols=2\r\n";

// --replace removes what a puzzle of the old description consists of and
// nothing else: a folder holding anything more is refused and left as it was.
TEST_F(MakerTest, ReplaceRemovesOnlyThePuzzlesOwnFiles) {
  const ReplaceCase cases[] = {
      {"the old puzzle's own files",
       {{"puzzle.ini", kOldIni}, {"old.png", "a"}, {"old0101.png", "b"}, {"old0102.png", "c"}},
       ""},
      {"a puzzle with some pieces missing", {{"puzzle.ini", kOldIni}, {"old0102.png", "c"}}, ""},
      {"an empty puzzle.ini alone", {{"puzzle.ini", ""}}, ""},
      {"an empty folder", {}, ""},
      {"the player's notes in the puzzle folder",
       {{"puzzle.ini", kOldIni}, {"old.png", "a"}, {"old0101.png", "b"}, {"my-notes.txt", "mine"}},
       "it holds my-notes.txt, which is not part of the puzzle; move it away first"},
      {"homework beside an empty puzzle.ini",
       {{"puzzle.ini", ""}, {"homework.txt", "due monday"}},
       "it holds homework.txt, which is not part of the puzzle"},
      {"a piece beyond the old puzzle's rows",
       {{"puzzle.ini", kOldIni}, {"old0201.png", "d"}},
       "it holds old0201.png, which is not part of the puzzle"},
      {"a picture of another extension",
       {{"puzzle.ini", kOldIni}, {"old0101.jpg", "d"}},
       "it holds old0101.jpg, which is not part of the puzzle"},
      {"a folder inside",
       {{"puzzle.ini", kOldIni}, {"old0101.png", "DIR"}, {"old0101.png/keep.txt", "x"}},
       "it holds old0101.png, which is not part of the puzzle"},
      {"a hidden file",
       {{"puzzle.ini", kOldIni}, {".directory", "view settings"}},
       "it holds .directory, which is not part of the puzzle"},
      {"a named pipe as puzzle.ini",
       {{"puzzle.ini", "FIFO"}},
       "its puzzle.ini is not a puzzle description"},
  };
  const QString picture = AnyPicture();
  const QString folder = Output() + QStringLiteral("/Mine");
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The case before leaves either a new puzzle or the refused folder, so the output folder is
    // built afresh.
    QDir(Output()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    // The map hands out its keys in sorted order, so old0101.png is made as a folder before
    // old0101.png/keep.txt is written into it.
    for (auto file = c.files.begin(); file != c.files.end(); ++file) {
      const QString path = folder + u'/' + file.key();
      if (file.value() == "DIR") {
        ASSERT_TRUE(QDir().mkpath(path));
      } else if (file.value() == "FIFO") {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      } else {
        WriteTextFile(path, file.value());
      }
    }
    const QMap<QString, QByteArray> before = Snapshot(Output());

    // Ten seconds instead of the usual minute, because a maker that opened the named pipe would
    // wait without end. The check of finished right after it turns such a wait into a failure.
    const ProcessRun run = Make({"--name", "Mine", "--rows", "1", "--cols", "1", "--format", "bmp",
                                 "--replace", "--output", Output(), picture},
                                {}, 10000);
    ASSERT_TRUE(run.finished);
    if (QByteArrayView(c.refusal).isEmpty()) {
      EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
      EXPECT_EQ(EntriesOf(folder),
                (QStringList{QStringLiteral("mine.bmp"), QStringLiteral("mine0101.bmp"),
                             QStringLiteral("puzzle.ini")}));
      EXPECT_EQ(EntriesOf(Output()), QStringList{QStringLiteral("Mine")});
    } else {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.err.contains(
          QStringLiteral("will not replace %1: %2").arg(folder, QString::fromUtf8(c.refusal))))
          << run.err.toStdString();
      // The whole output folder is compared, contents included, so a half-made new puzzle lying
      // beside the refused folder is noticed as well.
      EXPECT_EQ(Snapshot(Output()), before);
    }
  }
}

// One name as the user types it, with the folder it must become and the title the game must read
// back. The two are cleaned differently, so they are stated apart.
struct NameCase {
  QString name;
  QStringList extraArgs;
  QString folder;
  QString title;
};

// Whatever the name, the folder lies inside the output folder, is safe on
// every system and opens in the game under the title the user gave.
TEST_F(MakerTest, NamesBecomeSafeFolderNames) {
  const NameCase cases[] = {
      {QStringLiteral("../../evil"), {}, QStringLiteral("evil"), QStringLiteral("../../evil")},
      {QStringLiteral("a/b\\c"), {}, QStringLiteral("a b c"), QStringLiteral("a/b\\c")},
      {QStringLiteral("Tab\there\nand there"),
       {},
       QStringLiteral("Tab here and there"),
       QStringLiteral("Tab here and there")},
      {QStringLiteral("Tom: the cat?"),
       {},
       QStringLiteral("Tom the cat"),
       QStringLiteral("Tom: the cat?")},
      {QStringLiteral("  .hidden.  "), {}, QStringLiteral("hidden"), QStringLiteral(".hidden.")},
      {QStringLiteral("'Quoted'"), {}, QStringLiteral("'Quoted'"), QStringLiteral("'Quoted'")},
      {QStringLiteral("P007 - Zoo"), {}, QStringLiteral("P007 - Zoo"), QStringLiteral("Zoo")},
      {QStringLiteral("Zoo"),
       {"--number", "8"},
       QStringLiteral("P008 - Zoo"),
       QStringLiteral("Zoo")},
      {QStringLiteral("Straße am Meer"),
       {},
       QStringLiteral("Straße am Meer"),
       QStringLiteral("Straße am Meer")},
      // Controls that turn the writing direction would make the name read
      // backwards from them on.
      {QStringLiteral("Our \u202Etac.exe"),
       {},
       QStringLiteral("Our tac.exe"),
       QStringLiteral("Our tac.exe")},
      {QStringLiteral("\u2067Zoo\u2069 \u202Aand\u202C \u202Bfarm\u202C \u202Dyard\u2068\u2066"),
       {},
       QStringLiteral("Zoo and farm yard"),
       QStringLiteral("Zoo and farm yard")},
  };
  const QString picture = AnyPicture();
  const QStringList workBefore = EntriesOf(WorkDir());
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString output = WorkDir() + QStringLiteral("/out/inner");
    QDir(WorkDir() + QStringLiteral("/out")).removeRecursively();
    const ProcessRun run =
        Make(QStringList{"--name", c.name, "--output", output, picture} + c.extraArgs);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(EntriesOf(WorkDir() + QStringLiteral("/out")), QStringList{QStringLiteral("inner")});
    EXPECT_EQ(EntriesOf(output), QStringList{c.folder});
    toolkit.ClearRecords();
    TPuzzle puzzle;
    QString errorText;
    ReadPuzzle(output + u'/' + c.folder, puzzle, errorText);
    EXPECT_EQ(errorText, QString());
    EXPECT_EQ(puzzle.name, c.title);
  }
  QDir(WorkDir() + QStringLiteral("/out")).removeRecursively();
  EXPECT_EQ(EntriesOf(WorkDir()), workBefore);
}

TEST_F(MakerTest, GoesToTheGamesPuzzlesFolderByDefault) {
  const QString picture = AnyPicture();
  const QString home = WorkDir() + QStringLiteral("/home");
  const QString data = WorkDir() + QStringLiteral("/data");
  // The value of XDG_DATA_HOME and the folder the puzzle must land in. A relative value must be
  // passed over as if it were unset, which is what the XDG base directory rules ask for.
  struct Case {
    const char* label;
    QString xdgDataHome;
    QString expected;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", data, data + QStringLiteral("/tessarino/puzzles/Holiday")},
      {"XDG_DATA_HOME unset", QString(),
       home + QStringLiteral("/.local/share/tessarino/puzzles/Holiday")},
      {"XDG_DATA_HOME relative", QStringLiteral("relative/data"),
       home + QStringLiteral("/.local/share/tessarino/puzzles/Holiday")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Two of the cases end in the same folder below the home folder. Without this clean-up the
    // second would be refused because Holiday already exists.
    QDir(home).removeRecursively();
    QDir(data).removeRecursively();
    // No --output here, since the default is what is tested. HOME points into the work folder,
    // which keeps the puzzles out of the real home folder. With --quiet a run that succeeds must
    // print nothing on either stream.
    const ProcessRun run =
        Make({"--name", "Holiday", "--quiet", picture},
             {{QStringLiteral("HOME"), home}, {QStringLiteral("XDG_DATA_HOME"), c.xdgDataHome}});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(c.expected + QStringLiteral("/puzzle.ini")));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
  }
}

// With neither XDG_DATA_HOME nor HOME there is no folder of the player's:
// the maker refuses as the launcher does, and writes nothing anywhere (Qt
// would take the root folder for the home). --output still works.
TEST_F(MakerTest, WithoutAHomeItRefusesAsTheLauncherDoes) {
  const QString picture = AnyPicture();
  const QString name = QStringLiteral("Homeless %1").arg(QCoreApplication::applicationPid());
  const QString underRoot = QStringLiteral("/.local/share/tessarino/puzzles/") + name;
  for (const QString& xdg : {QString(), QStringLiteral("relative/data")}) {
    SCOPED_TRACE(xdg.toStdString());
    const ProcessRun run =
        Make({"--name", name, "--quiet", picture},
             {{QStringLiteral("HOME"), QString()}, {QStringLiteral("XDG_DATA_HOME"), xdg}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("tessarino-mkpuzzle: neither XDG_DATA_HOME nor HOME is set\n"));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(underRoot));
  }
  const ProcessRun run = Make({"--name", name, "--quiet", "--output", Output(), picture},
                              {{QStringLiteral("HOME"), QString()}});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(Output() + u'/' + name + QStringLiteral("/puzzle.ini")));
}

// A disk with no room left says so, whether it fills at the first piece or
// later, and nothing is left behind. A small file system of its own needs a
// mount namespace of the test's own; where the system allows none, the case
// cannot be set up.
TEST_F(MakerTest, AFullDiskIsSaidToBeFull) {
  if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
    GTEST_SKIP() << "no unshare to make a small file system with";
  const QString picture = Source(QStringLiteral("beach.jpg"));
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), picture);
  const QString disk = WorkDir() + QStringLiteral("/disk");
  QDir().mkpath(disk);
  // Filled to the brim, or with room for the first piece or so only.
  for (const char* room : {"0", "6000"}) {
    SCOPED_TRACE(room);
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77\n"
        "if [ \"$2\" = 0 ]; then cat /dev/zero >\"$1/fill\" 2>/dev/null; "
        "else head -c $((65536 - $2)) /dev/zero >\"$1/fill\"; fi\n"
        "shift 2\nexec \"$@\"\n");
    const ProcessRun run = RunProgram(
        QStringLiteral("unshare"),
        {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
         QStringLiteral("sh"), disk, QString::fromLatin1(room), kMaker, QStringLiteral("--rows"),
         QStringLiteral("2"), QStringLiteral("--cols"), QStringLiteral("3"),
         QStringLiteral("--name"), QStringLiteral("Full"), QStringLiteral("--quiet"),
         QStringLiteral("--output"), disk + QStringLiteral("/puzzles"), picture},
        {{QStringLiteral("LANGUAGE"), QString()},
         {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
    if (run.exitCode == 77) GTEST_SKIP() << "no mount namespace here: " << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("tessarino-mkpuzzle: the disk is full: there is "
                                        "no room for full")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("cannot open"))) << run.err.toStdString();
  }
  EXPECT_EQ(EntriesOf(disk), QStringList{}) << "the small disk was this test's own";
}

// Runs a program that makes the test's input; the test fails when it fails.
void RunTool(const QString& program, const QStringList& args) {
  // A failed ASSERT leaves only this function, not the test that called it, so callers have to ask
  // HasFatalFailure before they use the file the tool should have made.
  const ProcessRun run = RunProgram(program, args);
  ASSERT_EQ(run.exitCode, 0) << program.toStdString() << ": " << run.err.toStdString();
}

// The picture as a camera held sideways stores it: turned back from upright
// by the turn its EXIF orientation (1 to 8) asks a viewer to make.
QImage StoredFor(const QImage& upright, int orientation) {
  // Qt turns clockwise for positive angles. Orientation 6 asks the viewer for a quarter turn
  // clockwise, so the stored picture is turned 270 degrees, and 8 is the reverse. The other
  // orientations undo themselves, so the same step serves both ways. For 5, a vertical flip and a
  // quarter turn take the pixel (x, y) to (y, x), and doing that twice gives the upright picture
  // again.
  const QTransform quarter = QTransform().rotate(90);
  switch (orientation) {
    case 2: return upright.mirrored(true, false);
    case 3: return upright.transformed(QTransform().rotate(180));
    case 4: return upright.mirrored(false, true);
    case 5: return upright.mirrored(false, true).transformed(quarter);
    case 6: return upright.transformed(QTransform().rotate(270));
    case 7: return upright.mirrored(true, false).transformed(quarter);
    case 8: return upright.transformed(quarter);
    default: return upright;
  }
}

// A minimal EXIF block: a big-endian TIFF header and one orientation entry.
QByteArray ExifWithOrientation(int orientation) {
  // The length is given because the block contains zero bytes, at the first of which a plain
  // string would end. Byte 19 takes the orientation, and one byte is enough for the values 1 to 8.
  QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\0\0\0\0\0\0\0", 26);
  tiff[19] = static_cast<char>(orientation);
  return tiff;
}

// A HEIC written through libheif that carries the turn as its own rotation
// and mirroring (as phones write them) and the same turn in its EXIF block.
void WriteHeicWithOwnTurn(const QImage& stored, int orientation, const QString& path) {
  const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  ASSERT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code,
            heif_error_Ok);
  heif_encoder_set_lossy_quality(encoder, 95);
  heif_image* image = nullptr;
  ASSERT_EQ(heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                              heif_chroma_interleaved_RGB, &image)
                .code,
            heif_error_Ok);
  ASSERT_EQ(
      heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code,
      heif_error_Ok);
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  // Copied row by row, because the two sides may pad their rows differently: libheif reports its
  // own stride, and QImage rounds rows up to a multiple of four bytes. Only width x 3 bytes of a
  // row are pixels.
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(plane + y * stride, rgb.constScanLine(y), rgb.width() * 3);
  heif_encoding_options* options = heif_encoding_options_alloc();
  options->image_orientation = static_cast<heif_orientation>(orientation);
  heif_image_handle* handle = nullptr;
  ASSERT_EQ(heif_context_encode_image(context, image, encoder, options, &handle).code,
            heif_error_Ok);
  const QByteArray exif = ExifWithOrientation(orientation);
  ASSERT_EQ(heif_context_add_exif_metadata(context, handle, exif.constData(),
                                           static_cast<int>(exif.size()))
                .code,
            heif_error_Ok);
  ASSERT_EQ(heif_context_write_to_file(context, QFile::encodeName(path).constData()).code,
            heif_error_Ok);
  heif_image_handle_release(handle);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
}

// A photo given by its upright size and the orientation it is stored with. The grid matches the
// upright shape, so 600 x 400 with 2 rows and 3 columns has square blocks of 200 pixels.
struct TurnCase {
  const char* label;
  const char*
      kind;  // jpg, webp, heic (made by heif-enc) or heic-own (rotation and mirroring of its own)
  int orientation;
  QSize upright;
  int rows;
  int cols;
};

// Photos come upright whatever their format and however the camera was held:
// the source is stored turned, with the orientation that turns it back, and
// every piece must show its own block of the upright picture.
TEST_F(MakerTest, PhonePhotosComeOutUpright) {
  const TurnCase cases[] = {
      {"jpg, turned a quarter", "jpg", 6, {600, 400}, 2, 3},
      {"jpg, upside down", "jpg", 3, {600, 400}, 2, 3},
      {"jpg, transposed", "jpg", 5, {400, 600}, 3, 2},
      {"large jpg, read reduced, then turned", "jpg", 6, {1800, 2700}, 3, 2},
      {"large jpg, read reduced, then turned back", "jpg", 8, {2700, 1800}, 2, 3},
      {"webp, upright", "webp", 1, {600, 400}, 2, 3},
      {"webp, turned a quarter", "webp", 6, {400, 600}, 3, 2},
      {"webp, turned three quarters", "webp", 8, {600, 400}, 2, 3},
      {"webp, mirrored", "webp", 2, {600, 400}, 2, 3},
      {"heic, upright", "heic", 1, {600, 400}, 2, 3},
      {"heic, turned a quarter", "heic", 6, {400, 600}, 3, 2},
      {"heic, transverse", "heic", 7, {600, 400}, 2, 3},
      {"heic, upside down", "heic", 3, {600, 400}, 2, 3},
      {"heic turned by its own rotation, EXIF saying the same", "heic-own", 6, {400, 600}, 3, 2},
      {"heic mirrored by its own mirroring, EXIF saying the same", "heic-own", 2, {600, 400}, 2, 3},
  };
  int number = 0;
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.label);
    const QImage upright = BlockPicture(c.upright, c.rows, c.cols, QRect(QPoint(0, 0), c.upright));
    // Blocks are drawn upright first and turned afterwards, so the checks below can expect piece
    // 0101 at the upright top left whatever the orientation. With orientation 6, an upright 600 x
    // 400 is stored as 400 x 600.
    const QImage stored = StoredFor(upright, c.orientation);
    const QString base = Source(QStringLiteral("turned%1").arg(++number));
    QString source = base + QStringLiteral(".jpg");
    const QString kind = QString::fromLatin1(c.kind);
    if (kind == u"heic-own") {
      source = base + QStringLiteral(".heic");
      // This branch does not go through SavePicture, which would have made the folder.
      QDir().mkpath(Source(QString()));
      WriteHeicWithOwnTurn(stored, c.orientation, source);
    } else {
      SavePicture(stored, source);
      // exiftool takes the orientation as a plain number only with -n, and -overwrite_original
      // keeps it from leaving a second copy of the file. The tag goes into the JPEG before any
      // conversion, so the webp and heic files are made from a source that already carries it.
      RunTool(QStringLiteral("exiftool"),
              {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
               QStringLiteral("-Orientation=%1").arg(c.orientation), source});
      if (kind == u"webp") {
        // cwebp drops metadata unless told otherwise. Without -metadata exif the orientation would
        // be lost and the picture would rightly come out turned.
        RunTool(QStringLiteral("cwebp"),
                {QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("95"),
                 QStringLiteral("-metadata"), QStringLiteral("exif"), source, QStringLiteral("-o"),
                 base + QStringLiteral(".webp")});
        source = base + QStringLiteral(".webp");
      } else if (kind == u"heic") {
        RunTool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("95"), source,
                                             QStringLiteral("-o"), base + QStringLiteral(".heic")});
        source = base + QStringLiteral(".heic");
      }
    }
    // The helpers above use ASSERT, which ends the helper and not this test. Going on without a
    // source file would only add misleading failures.
    if (HasFatalFailure()) return;

    const QString name = QStringLiteral("Turned %1").arg(number);
    const ProcessRun run =
        Make({"--rows", QString::number(c.rows), "--cols", QString::number(c.cols), "--format",
              "png", "--name", name, "--output", Output(), source});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    TPuzzle puzzle;
    // Here the error text is the return value, and an empty one means that the description was
    // read.
    ASSERT_EQ(ReadPuzzleFile(Output() + u'/' + name, puzzle), QString());
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        const QImage piece = LoadPicture(PiecePicturePath(puzzle, PieceId(row, col)));
        // The centre and two opposite corners are enough to tell a turned or mirrored picture. The
        // allowed difference is wider than in the size test because the source has been through
        // lossy compression, for webp and heic made from JPEG even twice.
        for (const QPoint at : {QPoint(piece.width() / 2, piece.height() / 2), QPoint(8, 8),
                                QPoint(piece.width() - 9, piece.height() - 9)}) {
          const Nearest nearest = NearestBlock(piece.pixelColor(at), c.rows, c.cols);
          EXPECT_EQ(nearest.id, PieceId(row, col)) << "piece " << PieceId(row, col).toStdString();
          EXPECT_LE(nearest.difference, 12);
        }
      }
    }
  }
}

// Either a share of the file is kept or a number of bytes is cut off its end. When cutEnd is above
// zero it decides and kept is ignored.
struct DamageCase {
  const char* label;
  const char* kind;  // jpg, png, bmp, gif, webp or heic
  double kept;       // the part of the file that is left
  qsizetype cutEnd;  // or: bytes cut off the end
};

// A picture the decoder finds cut short is refused, naming it, and nothing is
// written; Qt would hand it on with the missing part grey.
TEST_F(MakerTest, RefusesDamagedPictures) {
  // The bmp case cuts one row: 600 pixels of 3 bytes are 1800 bytes, which is a multiple of four
  // and so needs no padding. Cuts near the end matter because nearly the whole picture still
  // decodes, and a check that looks only at the start would let them pass.
  const DamageCase cases[] = {
      {"jpg cut at 60 percent", "jpg", 0.6, 0},        {"jpg cut at 95 percent", "jpg", 0.95, 0},
      {"png cut at 60 percent", "png", 0.6, 0},        {"bmp cut at 60 percent", "bmp", 0.6, 0},
      {"bmp without its last row", "bmp", 1, 600 * 3}, {"gif cut at 60 percent", "gif", 0.6, 0},
      {"gif without its last data", "gif", 1, 3},      {"webp cut at 60 percent", "webp", 0.6, 0},
      {"heic cut at 60 percent", "heic", 0.6, 0},
  };
  // A busy picture of 216 colours (GIF takes 256), so that every file has a
  // sizeable body to cut.
  QImage picture(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Each channel takes one of six steps, 0 to 255 in strides of 51, which gives the 6 x 6 x 6
      // colours. At x = 20, y = 7 the steps are 0, 2 and 5, so the pixel is (0, 102, 255).
      picture.setPixel(x, y, qRgb(x / 3 % 6 * 51, y / 3 % 6 * 51, (x + y) / 5 % 6 * 51));
    }
  }
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(Output()).removeRecursively();
    const QString kind = QString::fromLatin1(c.kind);
    const QString whole = Source(QStringLiteral("whole.") + kind);
    // The HEIC file is made by heif-enc from a lossless PNG, while the other kinds are written
    // directly.
    if (kind == u"heic") {
      SavePicture(picture, Source(QStringLiteral("for-heic.png")));
      RunTool(QStringLiteral("heif-enc"),
              {QStringLiteral("-q"), QStringLiteral("90"), Source(QStringLiteral("for-heic.png")),
               QStringLiteral("-o"), whole});
      if (HasFatalFailure()) return;
    } else {
      SavePicture(picture, whole);
    }
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // With kept at 0.6, a file of 1000 bytes is left with its first 600. With cutEnd at 3 it would
    // keep 997.
    bytes.truncate(c.cutEnd > 0 ? bytes.size() - c.cutEnd
                                : static_cast<qsizetype>(bytes.size() * c.kept));
    const QString damaged = Source(QStringLiteral("damaged.") + kind);
    WriteTextFile(damaged, bytes);

    // The maker must refuse while reading, before it creates the output folder, and has to name
    // the file as it was given on the command line.
    const ProcessRun run = Make({"--output", Output(), damaged});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("tessarino-mkpuzzle: %1 is damaged or incomplete").arg(damaged)))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Output()));
  }
}

// Anything but a regular file is refused before it is opened: a named pipe
// would otherwise hold the maker in open() for good, a device feed it forever.
TEST_F(MakerTest, RefusesWhatIsNoRegularFileWithoutWaiting) {
  // The pipe and the socket carry picture suffixes, so a check of the name alone would let them
  // through.
  const QString pipe = Source(QStringLiteral("pipe.jpg"));
  QDir().mkpath(Source(QString()));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // The link has to be judged by what it points to. The message names the link's own path but
  // calls it a named pipe.
  ASSERT_TRUE(QFile::link(pipe, Source(QStringLiteral("link-to-pipe.jpg"))));
  const QString socketPath = Source(QStringLiteral("socket.png"));
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed when it was declared and the copy stops one byte short of the array, so
  // the path always ends in a zero byte.
  std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(),
               sizeof address.sun_path - 1);
  // Binding is what creates the socket file in the sources folder. Nothing ever listens on it.
  ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const struct {
    QString path;
    const char* what;
  } cases[] = {
      {pipe, "is a named pipe, not a picture file"},
      {Source(QStringLiteral("link-to-pipe.jpg")), "is a named pipe, not a picture file"},
      {socketPath, "is a socket, not a picture file"},
      {QStringLiteral("/dev/zero"), "is a device, not a picture file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // The short timeout and the check of finished go together: a maker that opened the pipe or
    // read the device would be stopped after ten seconds and reported as not finished.
    const ProcessRun run = Make({"--output", Output(), c.path}, {}, 10000);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("tessarino-mkpuzzle: %1 %2").arg(c.path, QLatin1String(c.what))))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Output()));
  }
  ::close(socketFd);
}

// Progress goes to the error output and the final report to standard output, so a script can read
// the report alone. No --name is given, so the puzzle takes the name "big" from its source file.
// The sizes follow from the board: 1200 / 15 = 80 and 600 / 8 = 75.
TEST_F(MakerTest, TellsItsProgressUnlessQuiet) {
  SavePicture(BlockPicture({1200, 600}, 8, 15, {0, 0, 1200, 600}),
              Source(QStringLiteral("big.png")));
  const ProcessRun run = Make(
      {"--rows", "8", "--cols", "15", "--output", Output(), Source(QStringLiteral("big.png"))});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: making 8 x 15 pieces of 80 x 75 pixels\n"))
      << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: cut row 1 of 8\n"));
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: cut row 8 of 8\n"));
  EXPECT_EQ(
      run.out,
      QStringLiteral("Made \"big\": 8 x 15 pieces of 80 x 75 pixels in %1/big\n").arg(Output()));
}

// In the desktop's language: the refusals, --help with Qt's own lines, and
// the report of what was made; the puzzle folder is the same in every language.
TEST_F(MakerTest, SpeaksTheDesktopsLanguage) {
  // Only LANGUAGE is changed. LC_ALL remains at the C.UTF-8 that Make sets, so the maker has to
  // follow LANGUAGE even then.
  const QList<QPair<QString, QString>> german{{QStringLiteral("LANGUAGE"), QStringLiteral("de")}};
  const ProcessRun refused = Make({"--rows", "drei", AnyPicture()}, german);
  // A number that cannot be read as one ends with 2 and a pointer to --help. A readable number
  // outside its range, such as 9 rows, ends with 1 in the test below.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(
      refused.err,
      QStringLiteral(
          "tessarino-mkpuzzle: --rows braucht eine ganze Zahl, nicht \"drei\" (siehe --help)\n"));

  const ProcessRun help = Make({"--help"}, german);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* line : {"Reihen von Teilen, 1 bis 8.", "Beispiel:", "Puzzle > Neues Puzzle ...",
                           "Hilfe", "--name-lang <xx=NAME>"}) {
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(line))) << line;
  }
  // Qt words the entry for --help itself, so its translation has to be loaded apart from the
  // maker's own. English text here means that was not done.
  EXPECT_FALSE(help.out.contains(QStringLiteral("Displays help")))
      << "Qt's own lines are not in German";

  const ProcessRun japanese = Make({"--name", "Cat", "--output", Output(), AnyPicture()},
                                   {{QStringLiteral("LANGUAGE"), QStringLiteral("ja")}});
  ASSERT_EQ(japanese.exitCode, 0) << japanese.err.toStdString();
  EXPECT_TRUE(
      japanese.out.startsWith(QStringLiteral("\"Cat\" \u3092\u4F5C\u308A\u307E\u3057\u305F: ")))
      << japanese.out.toStdString();
  // Read before the next run, which replaces the folder with one made in English. The two
  // descriptions must then agree byte for byte.
  const QByteArray madeInJapanese =
      FileBytes(Output() + QStringLiteral("/Cat/puzzle.ini")).value_or("none");
  ASSERT_EQ(Make({"--name", "Cat", "--replace", "--output", Output(), AnyPicture()}).exitCode, 0);
  EXPECT_EQ(FileBytes(Output() + QStringLiteral("/Cat/puzzle.ini")).value_or("none"),
            madeInJapanese);
}

// The engine's own refusals and progress come in the desktop's language too,
// and in the C locale in the English of the code.
TEST_F(MakerTest, TheEngineSpeaksTheDesktopsLanguage) {
  // One command line in one language, with the first line it must print and its exit code. Both
  // refusals and a successful run are covered, because the progress lines have to be translated as
  // well.
  struct Case {
    const char* language;  // LANGUAGE; "C" for LANG=C alone
    QStringList args;      // MISSING, FOLDER and PICTURE stand for those paths
    const char* said;      // the first line on stderr, %1 the path
    int exitCode;
  };
  const Case cases[] = {
      {"de", {"MISSING"}, "es gibt keine Datei %1", 1},
      {"fr", {"MISSING"}, "le fichier %1 n'existe pas", 1},
      {"es", {"MISSING"}, "no existe el archivo %1", 1},
      {"it", {"MISSING"}, "il file %1 non esiste", 1},
      {"C", {"MISSING"}, "there is no file %1", 1},
      {"de", {"FOLDER"}, "%1 ist ein Ordner, kein Bild", 1},
      {"C", {"FOLDER"}, "%1 is a folder, not a picture", 1},
      {"de", {"--rows", "9", "PICTURE"}, "ein Puzzle hat 1 bis 8 Reihen, nicht 9", 1},
      {"de",
       {"--rows", "2", "--cols", "3", "PICTURE"},
       "mache 2 x 3 Teile mit 300 x 300 Pixeln",
       0},
      {"C",
       {"--rows", "2", "--cols", "3", "PICTURE"},
       "making 2 x 3 pieces of 300 x 300 pixels",
       0},
  };
  const QString missing = Source(QStringLiteral("gone.jpg"));
  // A folder with a picture's suffix, so that it is recognised by its kind and not by its name.
  const QString folder = Source(QStringLiteral("album.jpg"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QMap<QString, QString> standIns{{QStringLiteral("MISSING"), missing},
                                        {QStringLiteral("FOLDER"), folder},
                                        {QStringLiteral("PICTURE"), AnyPicture()}};
  for (const Case& c : cases) {
    const QString language = QString::fromLatin1(c.language);
    SCOPED_TRACE(c.language + (u' ' + c.args.join(u' ')).toStdString());
    // Made again in each language that gets that far.
    QStringList args{QStringLiteral("--output"), Output(), QStringLiteral("--replace")};
    QString path;
    for (const QString& arg : c.args) {
      // The path put in last is kept to fill the %1 of the expected line.
      if (standIns.contains(arg)) path = standIns[arg];
      args << (standIns.contains(arg) ? path : arg);
    }
    // LC_ALL and LC_MESSAGES both outrank LANG, and Make sets LC_ALL, so they have to be emptied
    // before LANG=C can count. The other languages need only LANGUAGE.
    const QList<QPair<QString, QString>> env =
        language == u"C"
            ? QList<QPair<QString, QString>>{{QStringLiteral("LC_ALL"), QString()},
                                             {QStringLiteral("LC_MESSAGES"), QString()},
                                             {QStringLiteral("LANG"), language}}
            : QList<QPair<QString, QString>>{{QStringLiteral("LANGUAGE"), language}};
    const ProcessRun run = Make(args, env);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    QString said = QString::fromUtf8(c.said);
    // QString::arg warns when the text has no place marker, so lines without a path, such as those
    // about rows and pixels, are left as they are.
    if (said.contains(u"%1")) said = said.arg(path);
    // Only the first line is compared, but in full. A successful run goes on to print a line for
    // the rows it cuts. For the 300 x 200 picture the first line gives 300 x 300 pixels, as the
    // height allows a scale of 600 / 200 = 3 on blocks of 100.
    EXPECT_EQ(run.err.section(u'\n', 0, 0), QStringLiteral("tessarino-mkpuzzle: ") + said);
  }
}

// Besides the option names, the help has to state the limits, the formats, the board size and the
// folder puzzles go to. XDG_DATA_HOME is set to a made-up path so that this folder is known
// beforehand; asking for help must work although it does not exist.
TEST_F(MakerTest, HelpExplainsEveryOption) {
  const ProcessRun run =
      Make({"--help"}, {{QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/somewhere/data")}});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option :
       {"--rows <N>", "--cols <N>", "--pieces <N>", "--name <NAME>", "--name-lang <xx=NAME>",
        "--number <N>", "--format <FORMAT>", "--output <DIR>", "--replace", "--update <TEXT>",
        "--quiet", "--help", "--version", "1 to 8", "1 to 15", "jpg, png or bmp", "1200 x 600",
        "/somewhere/data/tessarino/puzzles", "P016 - Merry Xmas"}) {
    EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
  }
}

}  // namespace
