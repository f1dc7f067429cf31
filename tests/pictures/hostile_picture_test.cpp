// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "base/picture_file.h"
#include "files/piece_id.h"
#include "pictures/picture_files.h"
#include "support/window_fixture.h"
#include "toolkit/image_control.h"

namespace {

// Virtual memory of the process in kB: now, and the most it ever was. A
// picture buffer shows up here the moment it is allocated, touched or not.
long StatusKb(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long value = -1;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      std::sscanf(line + length + 1, "%ld", &value);
    }
  }
  std::fclose(status);
  return value;
}

// Anything above this is more than the decoders would need for the small
// pictures that are really there, far below one decoded 16000 x 16000 frame.
constexpr long kAllowedGrowthKb = (kPictureAllocationLimitMb + 32) * 1024L;

enum class Target { Piece, Preview };

struct Case {
  PictureKind kind;
  Target target;
  int width;
  int height;
};

std::string CaseText(const Case& c) {
  return ExtensionOf(c.kind).toStdString() + (c.target == Target::Piece ? "_piece_" : "_preview_") +
         std::to_string(c.width) + "x" + std::to_string(c.height);
}

void PrintTo(const Case& c, std::ostream* out) { *out << CaseText(c); }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return CaseText(info.param); }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (PictureKind kind : kPictureKinds) {
    for (Target target : {Target::Piece, Target::Preview}) {
      // 30000 x 30000 is what a broken file may claim; 16000 x 16000 stays
      // below every format's own sanity limit, so only the allocation limit
      // stands between it and a gigabyte.
      cases.push_back({kind, target, 30000, 30000});
      cases.push_back({kind, target, 16000, 16000});
    }
  }
  return cases;
}

class HostilePictureTest : public WindowTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Without this, the first allocation on any new thread reserves a fresh
    // 64 MB malloc arena, which would look like a picture buffer.
    mallopt(M_ARENA_MAX, 1);
  }

  static constexpr int kRows = 2;
  static constexpr int kCols = 3;

  // A 2 x 3 puzzle with 100 x 100 pieces, every picture in the case's format.
  QString WritePuzzle(PictureKind kind) {
    const QString folder = WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas");
    const QString ext = ExtensionOf(kind);
    WriteTextFile(folder + QStringLiteral("/puzzle.ini"),
                  QStringLiteral("[Puzzle]\r\nversion=4.0\r\nname=Hostile\r\nfile_base=pic\r\n"
                                 "file_ext=%1\r\npicture_display_width=240\r\n"
                                 "picture_display_height=160\r\npiece_rows=2\r\npiece_cols=3\r\n"
                                 "piece_width=100\r\npiece_height=100\r\nselcolor=$0000FF\r\n")
                      .arg(ext)
                      .toUtf8());
    WriteTextFile(folder + QStringLiteral("/pic.") + ext,
                  SolidPicture(kind, 300, 200, CompletePictureColor()));
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kCols; ++col) {
        WriteTextFile(folder + QStringLiteral("/pic") + PieceId(row, col) + u'.' + ext,
                      SolidPicture(kind, 98, 98, PieceColor(row, col)));
      }
    }
    return folder;
  }
};

TEST_P(HostilePictureTest, IsReportedQuicklyWithoutAllocatingItsClaimedSize) {
  const Case& c = GetParam();
  const QString folder = WritePuzzle(c.kind);
  const QString ext = ExtensionOf(c.kind);

  // The honest puzzle loads completely, so what fails below fails for the
  // claimed size alone; it also loads every library and font beforehand.
  CreateWindow();
  ASSERT_TRUE(toolkit.errors.empty());
  for (int col = 1; col <= kCols; ++col) ASSERT_EQ(Shown(2, col), PieceId(2, col));

  const QString hostile =
      folder + (c.target == Target::Piece ? QStringLiteral("/pic0201.") : QStringLiteral("/pic.")) +
      ext;
  WriteTextFile(hostile, ClaimedSizePicture(c.kind, c.width, c.height));
  // The file does claim that size; Qt's BMP reader refuses a header of more
  // than 16384 pixels a side before saying anything.
  if (c.kind != PictureKind::Bmp || c.width <= 16384) {
    EXPECT_EQ(QImageReader(hostile).size(), QSize(c.width, c.height));
  }
  toolkit.ClearRecords();
  const long sizeBefore = StatusKb("VmSize");
  QElapsedTimer clock;
  clock.start();
  TfPuzzle& w = CreateWindow();
  const qint64 elapsedMs = clock.elapsed();
  const long peakGrowth = StatusKb("VmPeak") - sizeBefore;

  ASSERT_EQ(toolkit.errors.size(), 1u);
  EXPECT_TRUE(toolkit.errors[0].contains(hostile)) << toolkit.errors[0].toStdString();
  EXPECT_TRUE(toolkit.boxes.empty());
  EXPECT_LT(elapsedMs, 1000);
  EXPECT_LT(peakGrowth, kAllowedGrowthKb) << "virtual memory grew by " << peakGrowth << " kB";

  // The load failed where the game says: the title is new in both cases.
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Hostile (6 pieces).");
  EXPECT_EQ(w.btAction->text(), "Start");
  EXPECT_EQ(w.edHelp->toPlainText(), "Push the START button to begin...");
  const auto& cells = TfPuzzleProbe::PieceImages(w);
  if (c.target == Target::Preview) {
    EXPECT_TRUE(w.imP0000->Picture().isNull());
    for (int col = 1; col <= kCols; ++col) EXPECT_TRUE(cells(1, col)->Picture().isNull());
  } else {
    EXPECT_FALSE(w.imP0000->Picture().isNull());
    for (int col = 1; col <= kCols; ++col) {
      EXPECT_TRUE(cells(1, col)->isVisible());
      EXPECT_EQ(Shown(1, col), PieceId(1, col));
    }
    for (int col = 1; col <= kCols; ++col) EXPECT_FALSE(cells(2, col)->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, HostilePictureTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
