#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdlib>

#include "toolkit/image_control.h"
#include "maker_process.h"
#include "gif_writer.h"
#include "files/piece_id.h"
#include "game/read_puzzle.h"
#include "support/window_fixture.h"
#include "base/picture_file.h"

namespace {

const QString kMaker = QStringLiteral(TESSARINO_MKPUZZLE);

// The largest difference of the three channels.
int Difference(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// rows x cols blocks of the fixture's piece colours filling `blocks`; black
// elsewhere, which no block is.
QImage BlockPicture(QSize size, int rows, int cols, QRect blocks) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (int y = blocks.top(); y <= blocks.bottom(); ++y) {
    const int row = (y - blocks.top()) * rows / blocks.height() + 1;
    for (int x = blocks.left(); x <= blocks.right(); ++x) {
      const int col = (x - blocks.left()) * cols / blocks.width() + 1;
      image.setPixelColor(x, y, PieceColor(row, col));
    }
  }
  return image;
}

void SavePicture(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (path.endsWith(u".gif")) {
    WriteTextFile(path, GifOf(image));
  } else if (!image.save(path)) {
    std::abort();
  }
}

// The block whose colour is nearest, and how near.
struct Nearest {
  QString id;
  int difference = 1000;
};
Nearest NearestBlock(const QColor& colour, int rows, int cols) {
  Nearest best;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const int d = Difference(colour, PieceColor(row, col));
      if (d < best.difference) best = {PieceId(row, col), d};
    }
  }
  return best;
}

QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                QDir::Name);
}

class MakerTest : public WindowTest {
 protected:
  ProcessRun Make(const QStringList& args, const QList<QPair<QString, QString>>& env = {}) {
    return RunProgram(kMaker, args, env);
  }
  QString Source(const QString& name) const { return WorkDir() + QStringLiteral("/sources/") + name; }
  QString Output() const { return WorkDir() + QStringLiteral("/puzzles"); }
  // A small picture the refusals and the name tests can share.
  QString AnyPicture() {
    const QString path = Source(QStringLiteral("any.png"));
    if (!QFileInfo::exists(path)) SavePicture(BlockPicture({300, 200}, 2, 3, {0, 0, 300, 200}), path);
    return path;
  }
};

struct SizeCase {
  const char* label;
  QStringList gridArgs;
  QString format;
  QString sourceName;
  QSize source;
  QRect blocks;  // where the blocks lie in the source; empty for all of it
  int rows;
  int cols;
  int pieceWidth;
  int pieceHeight;
};

const SizeCase kSizeCases[] = {
    {"smallest board, jpg from png", {"--rows", "2", "--cols", "3"}, "jpg", "s23.png", {900, 600}, {}, 2, 3, 300, 300},
    {"downscaled, png from jpg", {"-r", "3", "-c", "4"}, "png", "s34.jpg", {2400, 1200}, {}, 3, 4, 300, 200},
    {"largest board, bmp from bmp", {"--rows", "8", "--cols", "15"}, "bmp", "s815.bmp", {1200, 600}, {}, 8, 15, 80, 75},
    {"upscaled, jpg from gif", {"--rows", "5", "--cols", "7"}, "jpg", "s57.gif", {700, 500}, {}, 5, 7, 120, 120},
    {"one piece", {"--pieces", "1"}, "png", "s11.png", {300, 300}, {}, 1, 1, 600, 600},
    {"about 24 pieces", {"--pieces", "24"}, "png", "p24.png", {1200, 600}, {}, 4, 6, 200, 150},
    {"panorama cut at both sides", {"--rows", "3", "--cols", "6"}, "png", "pano.png", {1800, 300},
     {450, 0, 900, 300}, 3, 6, 200, 133},
    {"rows only, square pieces", {"--rows", "6"}, "jpg", "tall.png", {600, 900}, {}, 6, 4, 100, 100},
    {"columns only, square pieces", {"--cols", "8"}, "bmp", "wide.jpg", {1600, 600}, {}, 3, 8, 150, 150},
};

// Every size and format: the folder reads back with the game's reader, each
// piece file is its own part of the picture, and in the real window every
// cell shows the block of the source picture that belongs there.
TEST_F(MakerTest, EveryPieceShowsItsOwnPartOfThePicture) {
  TfPuzzle& window = CreateWindow();
  int number = 0;
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.label);
    const QRect blocks = c.blocks.isEmpty() ? QRect(QPoint(0, 0), c.source) : c.blocks;
    const QString source = Source(c.sourceName);
    SavePicture(BlockPicture(c.source, c.rows, c.cols, blocks), source);
    const QString name = QStringLiteral("Blocks %1").arg(++number);

    const ProcessRun run = Make(QStringList(c.gridArgs) << QStringLiteral("--format") << c.format
                                                        << QStringLiteral("--name") << name
                                                        << QStringLiteral("--output") << Output() << source);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString folder = Output() + u'/' + name;
    EXPECT_TRUE(run.out.contains(folder)) << run.out.toStdString();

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
    EXPECT_EQ(complete.size(), QSize(c.cols * c.pieceWidth, c.rows * c.pieceHeight));
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        const QImage piece = LoadPicture(PiecePicturePath(puzzle, PieceId(row, col)));
        ASSERT_EQ(piece.size(), QSize(c.pieceWidth - 2, c.pieceHeight - 2));
        const int w = piece.width();
        const int h = piece.height();
        for (const QPoint at : {QPoint(w / 2, h / 2), QPoint(6, 6), QPoint(w - 7, 6), QPoint(6, h - 7),
                                QPoint(w - 7, h - 7)}) {
          const Nearest nearest = NearestBlock(piece.pixelColor(at), c.rows, c.cols);
          EXPECT_EQ(nearest.id, PieceId(row, col)) << "piece " << PieceId(row, col).toStdString();
          EXPECT_LE(nearest.difference, 8);
        }
        // The lossless formats keep the pieces exactly as cut from the whole picture.
        if (c.format != u"jpg") {
          EXPECT_EQ(piece.convertToFormat(QImage::Format_RGB32),
                    complete.copy((col - 1) * c.pieceWidth, (row - 1) * c.pieceHeight, w, h)
                        .convertToFormat(QImage::Format_RGB32));
        }
      }
    }

    toolkit.dialogAnswers.push_back(folder);
    window.mPuzzleNew->trigger();
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_TRUE(toolkit.errors.empty());
    EXPECT_EQ(window.stPuzzle->text(), QStringLiteral("Puzzle: %1 (%2 pieces).").arg(name).arg(c.rows * c.cols));
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        ImageControl& cell = *TfPuzzleProbe::PieceImages(window)(row, col);
        EXPECT_TRUE(cell.isVisible());
        const Nearest shown = NearestBlock(ShownColor(cell), c.rows, c.cols);
        EXPECT_EQ(shown.id, PieceId(row, col));
        EXPECT_LE(shown.difference, 8);
      }
    }
  }
}

TEST_F(MakerTest, WritesTheDescriptionTheGameReads) {
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("farm.png")));
  const ProcessRun run = Make({"--rows", "2", "--cols", "3", "--name", "P007 - Farm", "--update", "2026-05-01",
                               "--output", Output(), Source(QStringLiteral("farm.png"))});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QFile ini(Output() + QStringLiteral("/P007 - Farm/puzzle.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // The blocks are dark blues and purples, so the marker is yellow.
  EXPECT_EQ(QString::fromUtf8(ini.readAll()).toStdString(),
            std::string("[Puzzle]\r\nversion=4.0\r\nupdate=2026-05-01\r\ndir=\"P007 - Farm\"\r\nfile_base=farm\r\n"
            "file_ext=jpg\r\nname=\"Farm\"\r\npicture_display_width=320\r\npicture_display_height=213\r\n"
            "piece_rows=2\r\npiece_cols=3\r\npiece_width=300\r\npiece_height=300\r\nselcolor=$00FFFF\r\n"));
  QStringList expected{QStringLiteral("farm.jpg"), QStringLiteral("puzzle.ini")};
  for (const char* id : {"0101", "0102", "0103", "0201", "0202", "0203"}) {
    expected << QStringLiteral("farm%1.jpg").arg(QLatin1String(id));
  }
  expected.sort();
  EXPECT_EQ(EntriesOf(Output() + QStringLiteral("/P007 - Farm")), expected);
  EXPECT_EQ(EntriesOf(Output()), QStringList{QStringLiteral("P007 - Farm")});
}

TEST_F(MakerTest, TheMarkerColourStandsOutOnThePicture) {
  // A picture all in red and orange leaves red out.
  QImage warm(1200, 600, QImage::Format_RGB32);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 1200; ++x) warm.setPixelColor(x, y, (x / 40 + y / 40) % 2 ? QColor(230, 40, 30) : QColor(250, 130, 20));
  }
  SavePicture(warm, Source(QStringLiteral("warm.png")));
  ASSERT_EQ(Make({"--name", "Warm", "--output", Output(), Source(QStringLiteral("warm.png"))}).exitCode, 0);
  TPuzzle puzzle;
  QString errorText;
  ReadPuzzle(Output() + QStringLiteral("/Warm"), puzzle, errorText);
  ASSERT_EQ(errorText, QString());
  const QColor marker(puzzle.selcolor & 0xFF, (puzzle.selcolor >> 8) & 0xFF, (puzzle.selcolor >> 16) & 0xFF);
  EXPECT_GE(Difference(marker, QColor(230, 40, 30)), 200) << marker.name().toStdString();
  EXPECT_GE(Difference(marker, QColor(250, 130, 20)), 200) << marker.name().toStdString();
}

struct Refusal {
  const char* label;
  QStringList args;  // "PICTURE" stands for a good picture
  const char* message;
};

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
    {"rows that are no number", {"--rows", "three", "PICTURE"}, "--rows needs a whole number, not \"three\""},
    {"pieces and rows together", {"--pieces", "12", "--rows", "3", "PICTURE"}, "give either --pieces or --rows and --cols"},
    {"an unknown format", {"--format", "tiff", "PICTURE"}, "--format must be jpg, png or bmp, not \"tiff\""},
    {"a name of dots", {"--name", "..", "PICTURE"}, "the name \"..\" leaves nothing to name a folder with"},
    {"a name of separators", {"--name", "/ \\ /", "PICTURE"}, "leaves nothing to name a folder with"},
    {"a number out of range", {"--number", "1000", "PICTURE"}, "--number must be 0 to 999, not 1000"},
    {"an unknown option", {"--colour", "red", "PICTURE"}, "Unknown option 'colour'"},
};

// Each refusal says why, ends with a non-zero code and writes nothing.
TEST_F(MakerTest, RefusesWithAClearMessage) {
  const QString picture = AnyPicture();
  WriteTextFile(Source(QStringLiteral("note.jpg")), "this is no picture\n");
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.label);
    QStringList args{QStringLiteral("--output"), Output()};
    for (const QString& arg : r.args) {
      if (arg == u"PICTURE") args << picture;
      else if (arg == u"NOTE") args << Source(QStringLiteral("note.jpg"));
      else if (arg == u"SOURCES") args << Source(QString());
      else args << arg;
    }
    QDir::setCurrent(Source(QString()));
    const ProcessRun run = Make(args);
    QDir::setCurrent(WorkDir());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.err.startsWith(u"tessarino-mkpuzzle: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(r.message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Output()));
  }
}

TEST_F(MakerTest, KeepsAnExistingFolderUnlessToldToReplaceIt) {
  const QString picture = AnyPicture();
  const QString folder = Output() + QStringLiteral("/Mine");
  WriteTextFile(folder + QStringLiteral("/puzzle.ini"), "[Puzzle]\r\n");
  WriteTextFile(folder + QStringLiteral("/old0101.jpg"), "old");

  ProcessRun run = Make({"--name", "Mine", "--output", Output(), picture});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(folder + QStringLiteral(" already exists; choose another --name or add --replace")))
      << run.err.toStdString();
  EXPECT_EQ(EntriesOf(folder), (QStringList{QStringLiteral("old0101.jpg"), QStringLiteral("puzzle.ini")}));

  // Replacing leaves nothing of the old puzzle behind, and no work files.
  run = Make({"--name", "Mine", "--rows", "1", "--cols", "2", "--format", "png", "--replace", "--output", Output(), picture});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(EntriesOf(folder), (QStringList{QStringLiteral("mine.png"), QStringLiteral("mine0101.png"),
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

  for (const char* name : {"Photos", "Linked"}) {
    SCOPED_TRACE(name);
    const ProcessRun run = Make({"--name", name, "--replace", "--output", Output(), picture});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("will not replace %1/%2: it is not a puzzle folder")
                                     .arg(Output(), QLatin1String(name))))
        << run.err.toStdString();
  }
  EXPECT_EQ(EntriesOf(photos), QStringList{QStringLiteral("beach.jpg")});
  EXPECT_EQ(EntriesOf(elsewhere), QStringList{QStringLiteral("puzzle.ini")});
  EXPECT_EQ(EntriesOf(Output()), (QStringList{QStringLiteral("Linked"), QStringLiteral("Photos")}));
}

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
      {QStringLiteral("Tab\there\nand there"), {}, QStringLiteral("Tab here and there"), QStringLiteral("Tab here and there")},
      {QStringLiteral("Tom: the cat?"), {}, QStringLiteral("Tom the cat"), QStringLiteral("Tom: the cat?")},
      {QStringLiteral("  .hidden.  "), {}, QStringLiteral("hidden"), QStringLiteral(".hidden.")},
      {QStringLiteral("'Quoted'"), {}, QStringLiteral("'Quoted'"), QStringLiteral("'Quoted'")},
      {QStringLiteral("P007 - Zoo"), {}, QStringLiteral("P007 - Zoo"), QStringLiteral("Zoo")},
      {QStringLiteral("Zoo"), {"--number", "8"}, QStringLiteral("P008 - Zoo"), QStringLiteral("Zoo")},
      {QStringLiteral("Straße am Meer"), {}, QStringLiteral("Straße am Meer"), QStringLiteral("Straße am Meer")},
  };
  const QString picture = AnyPicture();
  const QStringList workBefore = EntriesOf(WorkDir());
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString output = WorkDir() + QStringLiteral("/out/inner");
    QDir(WorkDir() + QStringLiteral("/out")).removeRecursively();
    const ProcessRun run = Make(QStringList{"--name", c.name, "--output", output, picture} + c.extraArgs);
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
  struct Case {
    const char* label;
    QString xdgDataHome;
    QString expected;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME set", data, data + QStringLiteral("/tessarino/puzzles/Holiday")},
      {"XDG_DATA_HOME unset", QString(), home + QStringLiteral("/.local/share/tessarino/puzzles/Holiday")},
      {"XDG_DATA_HOME relative", QStringLiteral("relative/data"),
       home + QStringLiteral("/.local/share/tessarino/puzzles/Holiday")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QDir(home).removeRecursively();
    QDir(data).removeRecursively();
    const ProcessRun run = Make({"--name", "Holiday", "--quiet", picture},
                                {{QStringLiteral("HOME"), home}, {QStringLiteral("XDG_DATA_HOME"), c.xdgDataHome}});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(c.expected + QStringLiteral("/puzzle.ini")));
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
  }
}

TEST_F(MakerTest, TellsItsProgressUnlessQuiet) {
  SavePicture(BlockPicture({1200, 600}, 8, 15, {0, 0, 1200, 600}), Source(QStringLiteral("big.png")));
  const ProcessRun run = Make({"--rows", "8", "--cols", "15", "--output", Output(), Source(QStringLiteral("big.png"))});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: making 8 x 15 pieces of 80 x 75 pixels\n")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: cut row 1 of 8\n"));
  EXPECT_TRUE(run.err.contains(u"tessarino-mkpuzzle: cut row 8 of 8\n"));
  EXPECT_EQ(run.out, QStringLiteral("Made \"big\": 8 x 15 pieces of 80 x 75 pixels in %1/big\n").arg(Output()));
}

TEST_F(MakerTest, HelpExplainsEveryOption) {
  const ProcessRun run = Make({"--help"}, {{QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/somewhere/data")}});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--rows <N>", "--cols <N>", "--pieces <N>", "--name <NAME>", "--number <N>",
                             "--format <FORMAT>", "--output <DIR>", "--replace", "--update <TEXT>", "--quiet",
                             "--help", "--version", "1 to 8", "1 to 15", "jpg, png or bmp", "1200 x 600",
                             "/somewhere/data/tessarino/puzzles", "P016 - Merry Xmas"}) {
    EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
  }
}

}  // namespace
