// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a small seed corpus for every fuzz target into <folder>/<target>/,
// made by the game's own code and formats, so no binary blob is committed.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "files/piece_id.h"
#include "files/puzzle_state.h"
#include "fuzz_support.h"
#include "pictures/picture_files.h"

namespace {

// Builds the seeds in memory, one group for each kind of input, and hands them to Seed, which
// writes each as a file in its target's folder below gRoot. main sets gRoot from the command line
// before it calls the groups. Descriptions start from one typical puzzle.ini with changes, board
// states from one record with each piece at home, and pictures from generated images with the
// extension byte in front that the picture fuzzer expects.
QString gRoot;

// A second seed with the same target and name replaces the first, so names must differ within a
// target.
void Seed(const char* target, const QString& name, const QByteArray& bytes) {
  const QString folder = gRoot + u'/' + QString::fromLatin1(target);
  QDir().mkpath(folder);
  WriteBytes(folder + u'/' + name, bytes);
}

// A typical puzzle.ini, with some keys replaced (an empty value drops the key).
QByteArray PuzzleIni(const std::vector<std::pair<QString, QString>>& changes,
                     const char* eol = "\r\n",
                     const QString& section = QStringLiteral("[Puzzle]")) {
  std::vector<std::pair<QString, QString>> keys = {{"version", "4.0"},
                                                   {"update", "2026-12-20"},
                                                   {"dir", "P016 - Merry Xmas"},
                                                   {"file_base", "xmas"},
                                                   {"file_ext", "jpg"},
                                                   {"name", "Merry Xmas"},
                                                   {"picture_display_width", "240"},
                                                   {"picture_display_height", "160"},
                                                   {"piece_rows", "3"},
                                                   {"piece_cols", "4"},
                                                   {"piece_width", "150"},
                                                   {"piece_height", "100"},
                                                   {"selcolor", "$0000FF"}};
  // A known key keeps its place and takes the new value; an unknown one goes to the end, so the
  // order of the lines stays fixed.
  for (const auto& [key, value] : changes) {
    bool found = false;
    for (auto& entry : keys) {
      if (entry.first == key) {
        entry.second = value;
        found = true;
      }
    }
    if (!found) keys.emplace_back(key, value);
  }
  QByteArray text = section.toUtf8() + eol;
  for (const auto& [key, value] : keys) {
    // Only the marker <drop> leaves a key out. An empty value is still written, so the case
    // empty_rows gives the line "piece_rows=".
    if (value == QStringLiteral("<drop>")) continue;
    text += (key + u'=' + value).toUtf8() + eol;
  }
  return text;
}

void ReadPuzzleSeeds() {
  // Each case lists only what differs from the typical description. The sizes sit close to the
  // limits: full_board is 8 x 75 = 600 high and 15 x 80 = 1200 wide, too_high is 6 x 101 = 606 and
  // too_wide 12 x 101 = 1212. The case notations keeps the typical values in other bases: 0x96 is
  // 150, &144 in octal is 100, and %11111111 in binary is 255, as is $0000FF.
  const std::vector<std::pair<const char*, std::vector<std::pair<QString, QString>>>> cases = {
      {"typical", {}},
      {"png", {{"file_base", "pic"}, {"file_ext", "png"}}},
      {"version5", {{"version", "5.0"}}},
      {"version_no_dot", {{"version", "4"}}},
      {"version_hex", {{"version", "$4.1"}}},
      {"dir_tail", {{"dir", "Merry Xmas"}}},
      {"dir_case", {{"dir", "p016 - merry xmas"}}},
      {"no_file_ext", {{"file_ext", "<drop>"}}},
      {"no_name", {{"name", "<drop>"}}},
      {"rows9_cols16", {{"piece_rows", "9"}, {"piece_cols", "16"}}},
      {"rows_negative", {{"piece_rows", "-1"}}},
      {"full_board",
       {{"piece_rows", "8"}, {"piece_cols", "15"}, {"piece_width", "80"}, {"piece_height", "75"}}},
      {"too_high", {{"piece_rows", "6"}, {"piece_height", "101"}}},
      {"too_wide", {{"piece_cols", "12"}, {"piece_width", "101"}}},
      {"quoted", {{"piece_rows", "'3'"}, {"piece_cols", "\"4\""}, {"name", "\"Merry Xmas\""}}},
      {"notations", {{"piece_width", "0x96"}, {"piece_height", "&144"}, {"selcolor", "%11111111"}}},
      {"word_colour", {{"selcolor", "red"}}},
      {"empty_rows", {{"piece_rows", ""}}},
      {"blanks", {{"piece_rows", "  3\t"}}},
  };
  // Both targets take their input as the whole puzzle.ini, so the same bytes serve each.
  for (const auto& [name, changes] : cases) {
    Seed("read_puzzle", QString::fromLatin1(name), PuzzleIni(changes));
    Seed("early_decode", QString::fromLatin1(name), PuzzleIni(changes));
  }
  // No pieces, so any piece size passes the reader.
  Seed("early_decode", QStringLiteral("no_columns_lowest_width"),
       PuzzleIni({{"piece_cols", "0"}, {"piece_width", "-2147483648"}}));
  Seed("early_decode", QStringLiteral("no_rows_highest_height"),
       PuzzleIni({{"piece_rows", "0"}, {"piece_height", "2147483647"}}));
  Seed("read_puzzle", QStringLiteral("lf"), PuzzleIni({}, "\n"));
  Seed("read_puzzle", QStringLiteral("cr"), PuzzleIni({}, "\r"));
  Seed("read_puzzle", QStringLiteral("lower_section"),
       PuzzleIni({}, "\r\n", QStringLiteral("[puzzle]")));
  // Puts piece_rows in three places: in a foreign section, in [Puzzle], and again in [Puzzle] in
  // capitals with blanks around it. The last lines are malformed: no equals sign, no closing
  // bracket, no key.
  Seed("read_puzzle", QStringLiteral("bom_comments"),
       "\xEF\xBB\xBF; a comment\r\n# another\r\n[Other]\r\npiece_rows=99\r\n\r\n" + PuzzleIni({}) +
           "  PIECE_ROWS = 7\r\nno equals sign\r\n[Puzzle\r\n=value\r\n");
}

void IntTextSeeds() {
  // Includes both ends of the 32-bit range and 2147483648, one past it; prefixes with no digits
  // after them; 256 characters, one more than the int_text fuzzer lets a number have; and a digit
  // outside ASCII.
  const QStringList texts = {"0",
                             "7",
                             "-1",
                             "+42",
                             "  12",
                             "\t-3",
                             "2147483647",
                             "-2147483648",
                             "2147483648",
                             "$FF",
                             "$FFFFFFFF",
                             "0x1f",
                             "0X7FFFFFFF",
                             "&17",
                             "%1011",
                             "-$10",
                             "",
                             " ",
                             "$",
                             "0x",
                             "12a",
                             "1 2",
                             "red",
                             "3.0",
                             QString(256, u'1'),
                             QStringLiteral("٣")};
  int n = 0;
  for (const QString& text : texts) Seed("int_text", QStringLiteral("t%1").arg(n++), text.toUtf8());
}

// Copies the record's memory as it stands, without WriteState, so the state must hold at least
// kStateFileSize bytes.
QByteArray StateBytes(const TPuzzleState& state) {
  return QByteArray(reinterpret_cast<const char*>(&state), kStateFileSize);
}

// Records written by WriteState, as Save As writes them.
void StateSeeds() {
  // The scratch file lies directly in gRoot, which the earlier groups have created through Seed;
  // run first, this group could find no such folder.
  const QString scratch = gRoot + QStringLiteral("/scratch.tqs");
  const auto written = [&](const TPuzzleState& state) {
    WriteState(scratch, state);
    QFile file(scratch);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.remove();
    return bytes;
  };
  TPuzzleState home{};
  home.SetDir(QStringLiteral("p"));
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) home.SetCell(row, col, PieceId(row, col));
  }
  Seed("state_file", QStringLiteral("home"), written(home));

  TPuzzleState scrambled = home;
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      // Mirrors the rows and steps through the columns by 7. As 7 and 15 share no factor, each
      // column comes up once (1 gives 8, 2 gives 15, 15 gives 1), so no piece appears twice.
      scrambled.SetCell(row, col, PieceId(kMaxRows + 1 - row, (col * 7) % kMaxCols + 1));
    }
  }
  Seed("state_file", QStringLiteral("scrambled"), written(scrambled));

  TPuzzleState small = home;
  small.SetDir(QStringLiteral("puzzles/P016 - Merry Xmas"));
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      // Keeps pieces only in the 3 x 4 corner, the size of the typical puzzle, and gives the other
      // cells the id 0000.
      if (row > 3 || col > 4) small.SetCell(row, col, QStringLiteral("0000"));
    }
  }
  Seed("state_file", QStringLiteral("small_puzzle"), written(small));

  TPuzzleState junk = home;
  junk.SetCell(1, 2, QStringLiteral("01a3"));
  junk.SetCell(2, 5, QStringLiteral("12"));
  junk.SetCell(3, 3, QStringLiteral("0999"));
  // Lengths that don't fit a four-character id are set directly in the record, and StateBytes
  // below stores them exactly as set.
  junk.PieceIds[4][4].length = 9;
  junk.PieceIds[5][0].length = 0;
  junk.PieceIds[7][14].length = 255;
  Seed("state_file", QStringLiteral("junk_ids"), StateBytes(junk));

  TPuzzleState longDir = home;
  // 300 characters are more than a one-byte length can count.
  longDir.SetDir(QString(300, u'd'));
  Seed("state_file", QStringLiteral("long_dir"), written(longDir));

  const QByteArray homeBytes = written(home);
  // One byte too few, then 14 bytes too many, then nothing at all.
  Seed("state_file", QStringLiteral("short"), homeBytes.left(kStateFileSize - 1));
  Seed("state_file", QStringLiteral("long"), homeBytes + "trailing bytes");
  Seed("state_file", QStringLiteral("empty"), {});
}

void SettingsSeeds() {
  // The first four are seven digits of 0 and 1 with a line end. The others depart from that: other
  // characters, no line end, too few or too many digits, an empty first line.
  const QList<QByteArray> lines = {"1000101\r\n", "0000000\r\n",
                                   "1111111\r\n", "0010101\r\n",
                                   "2000202",     "1x0y1z0\nmore",
                                   "10\r",        "",
                                   "\r\n1111111", "10001010000\r\nsecond line\r\n"};
  int n = 0;
  for (const QByteArray& line : lines) Seed("settings_file", QStringLiteral("s%1").arg(n++), line);
}

// Puts the extension's index in front as one byte. The picture fuzzer takes that byte modulo the
// count, which leaves an index unchanged: "png" is 1 and picks "png" again. Reordering the table
// would give seeds already written another extension.
QByteArray WithExtension(const char* extension, const QByteArray& bytes) {
  for (std::size_t i = 0; i < kFuzzPictureExtensionCount; ++i) {
    if (std::strcmp(kFuzzPictureExtensions[i], extension) == 0) return char(i) + bytes;
  }
  FuzzFailure("no such extension", QString::fromLatin1(extension));
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The largest values are 11 x 20 = 220 red, 8 x 28 = 224 green and 128 + 11 x 10 = 238 alpha, so
// no channel passes 255 and each pixel is partly transparent.
void PictureSeeds() {
  QImage pattern(12, 9, QImage::Format_ARGB32);
  for (int y = 0; y < pattern.height(); ++y) {
    for (int x = 0; x < pattern.width(); ++x)
      pattern.setPixel(x, y, qRgba(x * 20, y * 28, 99, 128 + x * 10));
  }
  for (PictureKind kind : kPictureKinds) {
    const QByteArray ext = ExtensionOf(kind).toLatin1();
    Seed("picture", QStringLiteral("solid_") + ext,
         WithExtension(ext, SolidPicture(kind, 6, 4, Qt::red)));
    // At four bytes a pixel, 30000 x 30000 would take 3.6 billion bytes, which aims at the
    // allocation limit.
    Seed("picture", QStringLiteral("claims_30000_") + ext,
         WithExtension(ext, ClaimedSizePicture(kind, 30000, 30000)));
  }
  Seed("picture", QStringLiteral("pattern_png"), WithExtension("png", Encoded(pattern, "png")));
  Seed("picture", QStringLiteral("indexed_png"),
       WithExtension("png", Encoded(pattern.convertToFormat(QImage::Format_Indexed8), "png")));
  Seed("picture", QStringLiteral("grey_jpg"),
       WithExtension("jpg", Encoded(pattern.convertToFormat(QImage::Format_Grayscale8), "jpeg")));
  Seed("picture", QStringLiteral("mono_bmp"),
       WithExtension("bmp", Encoded(pattern.convertToFormat(QImage::Format_Mono), "bmp")));
  Seed("picture", QStringLiteral("pattern_tiff"), WithExtension("tiff", Encoded(pattern, "tiff")));
  for (const char* format : {"xpm", "ppm", "pgm", "pbm"}) {
    Seed("picture", QStringLiteral("pattern_") + QString::fromLatin1(format),
         WithExtension(format, Encoded(pattern, format)));
  }
  // The picture fuzzer requires that a txt file never loads.
  Seed("picture", QStringLiteral("unknown_extension"), WithExtension("txt", "hello"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  // Must exist before the picture seeds, since Qt finds its image format plugins through the
  // application's library paths; no widget is made, so the core application is enough.
  QCoreApplication app(argc, argv);
  gRoot = QString::fromLocal8Bit(argv[1]);
  ReadPuzzleSeeds();
  IntTextSeeds();
  StateSeeds();
  SettingsSeeds();
  PictureSeeds();
  return 0;
}
