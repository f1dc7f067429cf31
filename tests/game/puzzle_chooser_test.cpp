// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/puzzle_chooser.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "game/puzzle_tiles.h"
#include "game_fixture.h"
#include "pictures/picture_files.h"
#include "support/language.h"
#include "support/qstring_print.h"
#include "support/special_files.h"
#include "toolkit/qt_toolkit.h"

namespace {

constexpr int kWaitMs = 15000;
const DialogSettings kSettings{QStringLiteral("Select puzzle directory"), {}, {}};

// Holds the readers of folders until the test lets them go; shared with
// them, so a reader let go after the test has ended finds it still there.
struct Latch {
  std::mutex mutex;
  std::condition_variable released;
  bool open = false;
  void Wait() {
    std::unique_lock lock(mutex);
    released.wait(lock, [this] { return open; });
  }
  void Open() {
    {
      const std::lock_guard lock(mutex);
      open = true;
    }
    released.notify_all();
  }
};

// The chooser as the player meets it: tiles read on the screen (their pixels)
// and through assistive technology (their names), keys typed at the tiles.
class PuzzleChooserTest : public GameTest {
 protected:
  QString Puzzles() const { return WorkDir() + QStringLiteral("/puzzles"); }

  std::unique_ptr<PuzzleChooser> OpenChooser(const QString& folder,
                                             DescribeFolder describe = DescribePuzzleFolder) {
    auto chooser = std::make_unique<PuzzleChooser>(
        DialogRequest{kSettings, folder, std::move(describe)}, nullptr);
    chooser->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(chooser.get()));
    return chooser;
  }
  static bool AllLoaded(const PuzzleChooser& chooser) {
    return QTest::qWaitFor([&] { return chooser.TilesLoading() == 0; }, kWaitMs);
  }
  // The names assistive technology reads for the tiles, in their order: a
  // tile's cell on the accessibility tree is named by its AccessibleTextRole.
  static QStringList TileNames(const PuzzleChooser& chooser) {
    const QAbstractItemModel& model = *chooser.Tiles()->model();
    QStringList names;
    for (int i = 0; i < model.rowCount(); ++i) {
      names << model.index(i, 0).data(Qt::AccessibleTextRole).toString();
    }
    return names;
  }
  // The same, as the accessibility tree has them on the first folder shown.
  static QStringList TreeNames(const PuzzleChooser& chooser) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser.Tiles());
    QStringList names;
    for (int i = 0; list != nullptr && i < list->childCount(); ++i) {
      names << list->child(i)->text(QAccessible::Name);
    }
    return names;
  }
  // The colour in the middle of tile i's picture, as drawn.
  static QColor PictureColour(const PuzzleChooser& chooser, int i) {
    TileView& view = *chooser.Tiles();
    const QRect tile = view.visualRect(view.model()->index(i, 0));
    const QPoint middle =
        tile.topLeft() + QPoint(10, 10) +
        QPoint(PuzzleChooser::kPictureSize.width() / 2, PuzzleChooser::kPictureSize.height() / 2);
    return view.viewport()->grab(QRect(middle, QSize(1, 1))).toImage().pixelColor(0, 0);
  }
  static void Key(PuzzleChooser& chooser, Qt::Key key) {
    QTest::keyClick(
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : chooser.Tiles(),
        key);
  }
  static QString Current(const PuzzleChooser& chooser) {
    return TileNames(chooser).value(chooser.Tiles()->currentIndex().row());
  }

  // Puzzles with translated names, beside a folder that is no puzzle.
  void AddPuzzles() {
    FixtureOptions sunny;
    sunny.rows = 2;
    sunny.cols = 3;
    sunny.name = QStringLiteral("Sunny Day");
    sunny.extraIniLines = QStringLiteral("name[de]=Sonniger Tag\r\nname[ja]=はれの ひ\r\n");
    AddPuzzle(QStringLiteral("P006 - Sunny Day"), sunny);
    FixtureOptions xmas;
    xmas.rows = 4;
    xmas.cols = 4;
    xmas.name = QStringLiteral("Merry Xmas");
    xmas.extraIniLines =
        QStringLiteral("name[de]=Frohe Weihnachten\r\nname[ja]=メリー クリスマス\r\n");
    AddPuzzle(QStringLiteral("P016 - Merry Xmas"), xmas);
    QDir().mkpath(Puzzles() + QStringLiteral("/Zoo photos/P002 - Lion"));
    FixtureOptions lion;
    lion.rows = 1;
    lion.cols = 2;
    lion.name = QStringLiteral("Lion");
    MakeFixturePuzzle(Puzzles() + QStringLiteral("/Zoo photos/P002 - Lion"), lion);
  }
};

TEST_F(PuzzleChooserTest, EveryPuzzleIsATileWithItsPictureNameAndPiecesInThePlayersLanguage) {
  AddPuzzles();
  const struct {
    const char* language;
    QStringList names;
  } kLanguages[] = {
      {"", {"Sunny Day, 6 pieces", "Merry Xmas, 16 pieces", "Zoo photos"}},
      {"de", {"Sonniger Tag, 6 Teile", "Frohe Weihnachten, 16 Teile", "Zoo photos"}},
      {"ja", {"はれの ひ, 6 ピース", "メリー クリスマス, 16 ピース", "Zoo photos"}},
  };
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.language);
    const ScopedLanguage speaking(QString::fromUtf8(language.language));
    auto chooser = OpenChooser(Puzzles());
    ASSERT_TRUE(AllLoaded(*chooser));
    EXPECT_EQ(chooser->windowTitle(), "Select puzzle directory");
    EXPECT_EQ(TileNames(*chooser), language.names);
    EXPECT_EQ(TreeNames(*chooser), language.names);
    EXPECT_EQ(PictureColour(*chooser, 0), CompletePictureColor());
    EXPECT_EQ(PictureColour(*chooser, 1), CompletePictureColor());
    EXPECT_NE(PictureColour(*chooser, 2), CompletePictureColor()) << "a folder has no picture";
  }
}

TEST_F(PuzzleChooserTest, ArrowsEnterBackspaceAndEscapeWalkTheTiles) {
  AddPuzzles();
  auto chooser = OpenChooser(Puzzles());
  ASSERT_TRUE(AllLoaded(*chooser));
  EXPECT_EQ(Current(*chooser), "Sunny Day, 6 pieces") << "the first tile is current at once";
  Key(*chooser, Qt::Key_Right);
  EXPECT_EQ(Current(*chooser), "Merry Xmas, 16 pieces");
  Key(*chooser, Qt::Key_Right);
  EXPECT_EQ(Current(*chooser), "Zoo photos");
  // Enter on a folder that is no puzzle walks into it; Backspace walks out
  // again to the folder it came from.
  Key(*chooser, Qt::Key_Return);
  ASSERT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->ShownFolder(), QDir::toNativeSeparators(Puzzles() + "/Zoo photos"));
  ASSERT_TRUE(AllLoaded(*chooser));
  EXPECT_EQ(TileNames(*chooser), QStringList({"Lion, 2 pieces"}));
  Key(*chooser, Qt::Key_Backspace);
  EXPECT_EQ(chooser->ShownFolder(), QDir::toNativeSeparators(Puzzles()));
  ASSERT_TRUE(AllLoaded(*chooser));
  EXPECT_EQ(Current(*chooser), "Zoo photos");
  // Enter on a puzzle chooses it.
  Key(*chooser, Qt::Key_Left);
  Key(*chooser, Qt::Key_Enter);
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_EQ(chooser->ChosenFolder(), QDir::toNativeSeparators(Puzzles() + "/P016 - Merry Xmas"));

  auto again = OpenChooser(Puzzles());
  Key(*again, Qt::Key_Escape);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(again->result(), QDialog::Rejected);
}

// A folder that would freeze or flood a reader gives a plain tile, named by
// the folder, and the chooser goes on with the rest.
TEST_F(PuzzleChooserTest, AHostileFolderShowsAPlainTile) {
  FixtureOptions good;
  good.name = QStringLiteral("Good");
  AddPuzzle(QStringLiteral("a good"), good);
  const QString pipe = AddPuzzle(QStringLiteral("b pipe picture"), good);
  QFile::remove(pipe + QStringLiteral("/pic.png"));
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, pipe + QStringLiteral("/pic.png")));
  const QString huge = AddPuzzle(QStringLiteral("c huge picture"), good);
  WriteTextFile(huge + QStringLiteral("/pic.png"),
                ClaimedSizePicture(PictureKind::Png, 100000, 100000));
  const QString notNumber = AddPuzzle(QStringLiteral("d no number"), good);
  WriteTextFile(notNumber + QStringLiteral("/puzzle.ini"),
                "[Puzzle]\r\nversion=4.0\r\nfile_base=pic\r\nfile_ext=png\r\npiece_rows=many\r\n");
  const QString iniPipe = AddPuzzle(QStringLiteral("e pipe ini"), good);
  QFile::remove(iniPipe + QStringLiteral("/puzzle.ini"));
  ASSERT_TRUE(MakeSpecialFile(SpecialFile::Fifo, iniPipe + QStringLiteral("/puzzle.ini")));
  const QString iniHuge = AddPuzzle(QStringLiteral("f huge ini"), good);
  WriteTextFile(iniHuge + QStringLiteral("/puzzle.ini"), QByteArray(3 << 20, ' '));

  auto chooser = OpenChooser(Puzzles());
  ASSERT_TRUE(AllLoaded(*chooser));
  const QStringList names = TileNames(*chooser);
  ASSERT_EQ(names.size(), 6);
  EXPECT_EQ(names[0], "Good, 12 pieces");
  EXPECT_EQ(PictureColour(*chooser, 0), CompletePictureColor());
  // A puzzle whose picture cannot be read keeps its name and count.
  EXPECT_EQ(names[1], "Good, 12 pieces");
  EXPECT_EQ(names[2], "Good, 12 pieces");
  for (int i : {1, 2}) EXPECT_NE(PictureColour(*chooser, i), CompletePictureColor());
  EXPECT_EQ(names.mid(3), QStringList({"d no number", "e pipe ini", "f huge ini"}));
  Key(*chooser, Qt::Key_Escape);
  EXPECT_EQ(chooser->result(), QDialog::Rejected);
}

// Nothing of a folder is read on the window's thread: while the puzzles are
// still being read the chooser is up and answers the keys, and a few hundred
// folders fill in all the same.
TEST_F(PuzzleChooserTest, PicturesAreReadOffTheWindowsThread) {
  for (int i = 0; i < 300; ++i) {
    FixtureOptions small;
    small.rows = 1;
    small.cols = 1;
    small.writePieces = false;
    small.name = QStringLiteral("Puzzle %1").arg(i, 3, 10, QLatin1Char('0'));
    AddPuzzle(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), small);
  }
  const auto latch = std::make_shared<Latch>();
  const auto onWindowThread = std::make_shared<std::atomic<bool>>(false);
  const DescribeFolder held = [latch, onWindowThread](const QString& folder) {
    if (QThread::currentThread() == qApp->thread()) *onWindowThread = true;
    latch->Wait();
    return DescribePuzzleFolder(folder);
  };
  auto chooser = OpenChooser(Puzzles(), held);
  EXPECT_EQ(chooser->TilesLoading(), 300);
  Key(*chooser, Qt::Key_Right);
  EXPECT_EQ(chooser->Tiles()->currentIndex().row(), 1) << "the keys work meanwhile";
  // Enter on a tile not read yet waits for it: a puzzle is chosen, not
  // walked into.
  Key(*chooser, Qt::Key_Return);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->ShownFolder(), QDir::toNativeSeparators(Puzzles()));
  latch->Open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser->isVisible(); }, kWaitMs));
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_EQ(chooser->ChosenFolder(), QDir::toNativeSeparators(Puzzles() + "/P001"));
  ASSERT_TRUE(AllLoaded(*chooser));
  EXPECT_FALSE(*onWindowThread);
  const QStringList names = TileNames(*chooser);
  ASSERT_EQ(names.size(), 300);
  EXPECT_EQ(names.front(), "Puzzle 000, 1 piece");
  EXPECT_EQ(names.back(), "Puzzle 299, 1 piece");
}

// Closed while its pictures are still being read, the chooser waits for none.
TEST_F(PuzzleChooserTest, ClosedEarlyItLeavesTheReadersBehind) {
  FixtureOptions one;
  AddPuzzle(QStringLiteral("one"), one);
  AddPuzzle(QStringLiteral("two"), one);
  const auto latch = std::make_shared<Latch>();
  const auto entered = std::make_shared<std::atomic<int>>(0);
  const auto read = std::make_shared<std::atomic<int>>(0);
  const DescribeFolder held = [latch, entered, read](const QString& folder) {
    ++*entered;
    latch->Wait();
    ++*read;
    return DescribePuzzleFolder(folder);
  };
  auto chooser = OpenChooser(Puzzles(), held);
  ASSERT_TRUE(QTest::qWaitFor([&] { return *entered >= 1; }, kWaitMs));
  Key(*chooser, Qt::Key_Escape);
  chooser.reset();  // returns while a reader is still held
  latch->Open();
  // The readers finish what they had taken up, and nothing is delivered.
  EXPECT_TRUE(QTest::qWaitFor([&] { return *read == *entered; }, kWaitMs));
  QTest::qWait(0);
  EXPECT_LE(*entered, 2);
}

// Puzzle > New asks the toolkit for its folder dialog with the tiles, and
// the Qt toolkit answers with the chooser.
TEST_F(PuzzleChooserTest, PuzzleNewShowsTheChooserThroughTheToolkit) {
  AddDefaultPuzzle({});
  FixtureOptions other;
  other.name = QStringLiteral("Other");
  const QString folder = AddPuzzle(QStringLiteral("other"), other);
  TfPuzzle& w = CreateWindow();
  toolkit.dialogAnswers.push_back(folder);
  w.mPuzzleNew->trigger();
  ASSERT_EQ(toolkit.dialogs.size(), 1u);
  const DialogRequest& asked = toolkit.dialogs[0].request;
  EXPECT_EQ(asked.settings.title, "Select puzzle directory");
  EXPECT_EQ(asked.initialDir, QDir::toNativeSeparators(Puzzles()));
  ASSERT_TRUE(asked.describe);
  const auto tile = asked.describe(folder);
  ASSERT_TRUE(tile.has_value());
  EXPECT_EQ(tile->name, "Other");
  EXPECT_EQ(tile->detail, "12 pieces");
  EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Other (12 pieces).");

  QtToolkit qt;
  QTimer::singleShot(0, [] {
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, kWaitMs));
    auto* shown = qobject_cast<PuzzleChooser*>(QApplication::activeModalWidget());
    EXPECT_NE(shown, nullptr) << "not the chooser";
    if (QApplication::activeModalWidget() != nullptr) {
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    }
  });
  EXPECT_EQ(qt.SelectFolder(asked), std::nullopt);
}

}  // namespace
