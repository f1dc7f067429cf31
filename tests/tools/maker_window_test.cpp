// SPDX-License-Identifier: GPL-3.0-or-later
#include "maker_window.h"

#include <sys/stat.h>

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <deque>

#include "base/picture_file.h"
#include "block_picture.h"
#include "cut_view.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/window_icon.h"
#include "maker_services.h"
#include "maker_texts.h"
#include "picture_dialog.h"
#include "support/language.h"
#include "support/qstring_print.h"
#include "support/window_fixture.h"

namespace {

// Records every box and answers from queues; a question nobody queued an
// answer for is a test failure, answered No.
class ScriptedMakerServices : public MakerServices {
 public:
  // One entry for a message or a question. Both kinds go into the same list in the order they
  // appear, so the tests' counts and indexes cover the two together.
  struct Box {
    BoxKind kind;
    QString title;
    QString text;
    bool question;
  };

  void Tell(QWidget*, BoxKind kind, const QString& title, const QString& text) override {
    boxes.push_back({kind, title, text, false});
  }
  bool Ask(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({BoxKind::Information, title, text, true});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<QString> ChoosePicture(QWidget*, const QString&) override {
    if (pictures.empty()) {
      ADD_FAILURE() << "unexpected picture dialog";
      return std::nullopt;
    }
    const std::optional<QString> picture = pictures.front();
    pictures.pop_front();
    return picture;
  }
  void PlayPuzzle(const QString& puzzleFolder, std::function<void()> whenNotPlayed) override {
    games.push_back(puzzleFolder);
    if (!gameStarts) whenNotPlayed();
  }
  std::optional<qint64> FreeBytes(const QString&) override { return freeBytes; }

  std::vector<QString> Texts() const {
    std::vector<QString> texts;
    for (const Box& box : boxes) texts.push_back(box.text);
    return texts;
  }

  std::vector<Box> boxes;
  std::deque<bool> answers;
  std::deque<std::optional<QString>> pictures;
  std::vector<QString> games;
  bool gameStarts = true;
  // Unset means that the free space is unknown, and the window then makes its puzzle without
  // complaint; a test for a full disk puts a number here.
  std::optional<qint64> freeBytes;
};

void SavePicture(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // An ASSERT leaves only this helper, not the test that called it, so a caller that must stop has
  // to check HasFatalFailure().
  ASSERT_TRUE(image.save(path)) << path.toStdString();
}

QStringList EntriesOf(const QString& folder) {
  // Hidden and system entries are listed as well, so a temporary file or folder left behind would
  // be noticed. Sorting by name makes two listings comparable.
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

enum class OpenBy { Dialog, Drop };

// Holds one window at a time together with the services it talks to. A test calls Maker() first,
// since Open() and PushMake() work on that window, and then reads the outcome from the controls,
// the recorded boxes and the puzzles folder.
class MakerWindowTest : public WindowTest {
 protected:
  void TearDown() override {
    // The window goes first, while the services it refers to and whatever the base fixture set up
    // are still there.
    maker_.reset();
    WindowTest::TearDown();
  }

  // Where the window makes its puzzles; a space in the path on purpose.
  QString Puzzles() const { return WorkDir() + QStringLiteral("/my puzzles"); }
  QString Source(const QString& name) const {
    return WorkDir() + QStringLiteral("/photos/") + name;
  }

  MakerWindow& Maker(const QString& puzzles = {}) {
    // A second call in the same test replaces the window, so a reference from an earlier call must
    // not be used again. The services stay, with all they have recorded.
    maker_ = std::make_unique<MakerWindow>(services, puzzles.isEmpty() ? Puzzles() : puzzles);
    maker_->resize(1000, 600);
    maker_->show();
    // Lets the window be shown and laid out before a test clicks in it or measures it.
    QApplication::processEvents();
    return *maker_;
  }

  void Open(const QString& path, OpenBy by) {
    if (by == OpenBy::Dialog) {
      // The answer must be queued before the click, because the click itself asks the services for
      // a picture.
      services.pictures.push_back(path);
      QTest::mouseClick(maker_->btOpen, Qt::LeftButton);
      return;
    }
    // The events only point to this data, and sendEvent returns after the window has handled them,
    // so a local is enough.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = maker_->cutView->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(maker_.get(), &enter);
    // A real desktop offers no drop to a window that refused the drag, so the drop is sent only
    // after this check.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(maker_.get(), &drop);
  }

  static void TypeInto(QWidget* field, const QString& text) {
    // Select all and delete, then type, as a user would. Going through the keyboard puts the
    // field's own limits and change signals to work, which setting the value would partly pass by.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Pushes "Make puzzle" and waits for the maker to finish; whether it made one.
  bool PushMake() {
    // The spy is set up before the click, so it cannot miss a signal that comes early.
    QSignalSpy finished(maker_.get(), &MakerWindow::MakingFinished);
    QTest::mouseClick(maker_->btMake, Qt::LeftButton);
    // The maker may refuse at once, after a No or on a full disk for example. No work is running
    // then, and waiting for the signal would cost the whole 30 seconds.
    if (!maker_->Making()) return false;
    EXPECT_TRUE(finished.wait(30000));
    // The signal's first argument says whether a puzzle was made. After a timeout the spy is empty
    // and the answer is false.
    return !finished.isEmpty() && finished.front().front().toBool();
  }

  ScriptedMakerServices services;

 private:
  std::unique_ptr<MakerWindow> maker_;
};

// One picture and what must come of it. The piece size times the counts is the size of the board
// picture: 3 columns of 300 by 2 rows of 300 make 900 x 600 for the first case.
struct PictureCase {
  const char* label;
  QString file;
  QSize size;
  QRect blocks;  // where the blocks lie in the picture; empty for all of it
  OpenBy openBy;
  int preset;  // index into kPiecesPresets, or -1 for the counts below
  int rows;
  int cols;
  int pieceWidth;
  int pieceHeight;
  bool cutAway;  // the window says that parts are left out
  // "heic" or "webp": a photo stored on its side with an orientation tag;
  // the blocks lie as they do once it is upright.
  QString turnedAs = {};
};

// clang-format off
const PictureCase kPictureCases[] = {
    {"landscape photo, easy", "landscape.jpg", {1500, 1000}, {}, OpenBy::Dialog, 0, 2, 3, 300, 300, false},
    {"portrait picture, medium", "portrait.png", {600, 900}, {}, OpenBy::Drop, 1, 4, 4, 100, 150, false},
    {"phone portrait cut at top and bottom, hard", "phone.jpg", {900, 1600}, {0, 125, 900, 1350},
     OpenBy::Drop, 2, 6, 10, 40, 100, true},
    {"panorama cut at both sides, free counts", "panorama.png", {2400, 400}, {600, 0, 1200, 400},
     OpenBy::Dialog, -1, 4, 12, 100, 100, true},
    {"tiny picture blown up, easy", "tiny.bmp", {12, 8}, {}, OpenBy::Drop, 0, 2, 3, 300, 300, false},
    {"the full board, expert", "board.png", {1200, 600}, {}, OpenBy::Dialog, 3, 8, 15, 80, 75, false},
    {"HEIC phone photo on its side, medium", "side.heic", {600, 900}, {}, OpenBy::Drop, 1, 4, 4, 100, 150,
     false, "heic"},
    {"WebP photo on its side, easy", "side.webp", {900, 600}, {}, OpenBy::Dialog, 0, 2, 3, 300, 300,
     false, "webp"},
};
// clang-format on

void RunTool(const QString& program, const QStringList& args) {
  QProcess tool;
  tool.start(program, args);
  // This is false as well when the program could not be started, so a tool that is not installed
  // fails the test here.
  ASSERT_TRUE(tool.waitForFinished(30000)) << program.toStdString();
  ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << ": "
                                << tool.readAllStandardError().toStdString();
}

// The upright picture stored turned a quarter to the left and tagged "turn
// right to view" (orientation 6), as a camera held upright writes it.
void SaveTurnedPhoto(const QImage& upright, const QString& path, const QString& format) {
  // The tag is set on a JPEG first, and the encoders then carry it over into the wanted format.
  const QString jpeg = path + QStringLiteral(".jpg");
  // A quarter turn to the left swaps the sides: the upright 600 x 900 picture is stored as 900 x
  // 600.
  ASSERT_TRUE(upright.transformed(QTransform().rotate(-90)).save(jpeg, "jpeg", 95));
  // With -n, exiftool takes the 6 as the raw value of the tag and not as a description to look up.
  RunTool(QStringLiteral("exiftool"),
          {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
           QStringLiteral("-Orientation=6"), jpeg});
  if (format == u"heic") {
    RunTool(QStringLiteral("heif-enc"),
            {QStringLiteral("-q"), QStringLiteral("95"), jpeg, QStringLiteral("-o"), path});
  } else {
    // cwebp drops metadata unless told to keep it; without the exif option the photo would lose
    // its orientation and come out on its side.
    RunTool(QStringLiteral("cwebp"), {QStringLiteral("-quiet"), QStringLiteral("-q"),
                                      QStringLiteral("95"), QStringLiteral("-metadata"),
                                      QStringLiteral("exif"), jpeg, QStringLiteral("-o"), path});
  }
  // The JPEG in between must not stay among the photos.
  QFile::remove(jpeg);
}

// Every picture through the window's own controls: what it writes opens with
// the game's reader, and every piece is the part of the source that belongs
// in its cell.
TEST_F(MakerWindowTest, PicturesBecomePuzzlesThroughTheControls) {
  MakerWindow& maker = Maker();
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.label);
    const QRect blocks = c.blocks.isEmpty() ? QRect(QPoint(0, 0), c.size) : c.blocks;
    const QImage upright = BlockPicture(c.size, c.rows, c.cols, blocks);
    if (c.turnedAs.isEmpty()) {
      SavePicture(upright, Source(c.file));
    } else {
      SaveTurnedPhoto(upright, Source(c.file), c.turnedAs);
    }
    if (HasFatalFailure()) return;
    Open(Source(c.file), c.openBy);
    if (c.preset >= 0) {
      QTest::mouseClick(maker.btPresets[c.preset], Qt::LeftButton);
    } else {
      TypeInto(maker.sbRows, QString::number(c.rows));
      TypeInto(maker.sbCols, QString::number(c.cols));
    }
    EXPECT_EQ(!maker.lbCutAway->isHidden(), c.cutAway) << maker.lbPlan->text().toStdString();
    EXPECT_EQ(maker.lbCutAway->text(), MakerText(MakerTexts::kCutAwayNote));
    const QString title = QStringLiteral("Blocks %1").arg(QLatin1String(c.label).left(8));
    TypeInto(maker.edName, title);
    const QString folderName =
        QStringLiteral("P%1 - %2").arg(c.rows * c.cols, 3, 10, QChar(u'0')).arg(title);
    EXPECT_EQ(maker.lbFolder->text(), MakerText(MakerTexts::kFolder).arg(folderName));

    ASSERT_TRUE(PushMake()) << (services.boxes.empty() ? ""
                                                       : services.boxes.back().text.toStdString());
    const QString folder = Puzzles() + u'/' + folderName;
    EXPECT_EQ(maker.MadeFolder(), folder);
    EXPECT_EQ(maker.lbStatus->text(), MakerText(MakerTexts::kMade).arg(title));
    EXPECT_TRUE(maker.btPlay->isEnabled());

    TPuzzle puzzle;
    ASSERT_EQ(ReadPuzzleFile(folder, puzzle), QString());
    EXPECT_EQ(puzzle.name, title);
    EXPECT_EQ(puzzle.piece_rows, c.rows);
    EXPECT_EQ(puzzle.piece_cols, c.cols);
    EXPECT_EQ(puzzle.piece_width, c.pieceWidth);
    EXPECT_EQ(puzzle.piece_height, c.pieceHeight);
    EXPECT_EQ(LoadPicture(CompletePicturePath(puzzle)).size(),
              QSize(c.cols * c.pieceWidth, c.rows * c.pieceHeight));
    for (int row = 1; row <= c.rows; ++row) {
      for (int col = 1; col <= c.cols; ++col) {
        const QImage piece = LoadPicture(PiecePicturePath(puzzle, PieceId(row, col)));
        ASSERT_EQ(piece.size(), QSize(c.pieceWidth - 2, c.pieceHeight - 2));
        const int w = piece.width();
        const int h = piece.height();
        for (const QPoint at :
             {QPoint(w / 2, h / 2), QPoint(w / 4, h / 4), QPoint(w * 3 / 4, h / 4),
              QPoint(w / 4, h * 3 / 4), QPoint(w * 3 / 4, h * 3 / 4)}) {
          const Nearest nearest = NearestBlock(piece.pixelColor(at), c.rows, c.cols);
          EXPECT_EQ(nearest.id, PieceId(row, col)) << "piece " << PieceId(row, col).toStdString();
          EXPECT_LE(nearest.difference, 8);
        }
      }
    }
  }
  EXPECT_TRUE(services.boxes.empty());
  EXPECT_EQ(EntriesOf(Puzzles()).size(), std::size(kPictureCases));
}

// A path that must be refused, and the message expected for it, whose placeholder takes the file's
// name.
struct ProblemCase {
  const char* label;
  QString file;      // inside the photos folder; "" for the folder itself
  QByteArray bytes;  // written unless empty
  OpenBy openBy;
  const QString& text;
};

QByteArray StartOfAPicture() {
  QImage image(64, 64, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // A PNG opens with an 8-byte signature and a 25-byte header chunk. Sixty bytes keep both, so the
  // file is still known as a PNG, but its pixels cannot be read to the end.
  return bytes.left(60);
}

// A file that cannot become a puzzle is named in a box a parent
// understands; nothing is made of it.
TEST_F(MakerWindowTest, TellsWhyAFileCannotBecomeAPuzzle) {
  const ProblemCase cases[] = {
      {"a text file named like a photo", "note.jpg", "this is no picture\n", OpenBy::Drop,
       MakerText(MakerTexts::kNotAPicture)},
      {"a picture broken off", "broken.png", StartOfAPicture(), OpenBy::Dialog,
       MakerText(MakerTexts::kDamaged)},
      {"a file that is gone", "gone.jpg", {}, OpenBy::Dialog, MakerText(MakerTexts::kMissing)},
      {"a folder", "", {}, OpenBy::Drop, MakerText(MakerTexts::kFolderGiven)},
      {"a named pipe", "pipe.jpg", {}, OpenBy::Drop, MakerText(MakerTexts::kNotAPicture)},
  };
  // The folder has to be there before the loop: one case drops the folder itself, and the pipe is
  // made inside it.
  QDir().mkpath(Source(QString()));
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a new window, so no picture from an earlier case is left in it. The services
    // are shared, which is why the boxes are cleared.
    MakerWindow& maker = Maker();
    services.boxes.clear();
    // The folder is written without a slash at its end, because QFileInfo gives an empty file name
    // for a path that ends in one, and the message is expected to name the folder.
    const QString path = c.file.isEmpty() ? WorkDir() + QStringLiteral("/photos") : Source(c.file);
    if (!c.bytes.isEmpty()) WriteTextFile(path, c.bytes);
    if (c.file == u"pipe.jpg") {
      // Opening a pipe for reading waits until someone writes to it, and nobody does here. The
      // window has to turn it down without such an open, or this test would hang.
      ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    Open(path, c.openBy);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].title, MakerText(MakerTexts::kTitle));
    EXPECT_EQ(services.boxes[0].text, c.text.arg(QFileInfo(path).fileName()));
    EXPECT_FALSE(services.boxes[0].question);
    EXPECT_FALSE(maker.btMake->isEnabled());
    EXPECT_TRUE(maker.cutView->PictureRect().isEmpty());
  }
  // None of the refused files may lead to even an empty puzzles folder.
  EXPECT_FALSE(QFileInfo::exists(Puzzles()));
}

// A bad picture after a good one leaves the good one in the window.
TEST_F(MakerWindowTest, KeepsThePictureWhenAnotherCannotBeRead) {
  MakerWindow& maker = Maker();
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("good.png")));
  WriteTextFile(Source(QStringLiteral("bad.png")), "no picture");
  Open(Source(QStringLiteral("good.png")), OpenBy::Drop);
  Open(Source(QStringLiteral("bad.png")), OpenBy::Drop);
  EXPECT_EQ(
      services.Texts(),
      std::vector<QString>{MakerText(MakerTexts::kNotAPicture).arg(QStringLiteral("bad.png"))});
  EXPECT_EQ(maker.edName->text(), QStringLiteral("good"));
  ASSERT_TRUE(PushMake());
  // No preset was chosen, so the starting one, 4 x 4, gives the 16 in the name.
  EXPECT_EQ(maker.MadeFolder(), Puzzles() + QStringLiteral("/P016 - good"));
}

TEST_F(MakerWindowTest, PresetsGiveTheirSizes) {
  MakerWindow& maker = Maker();
  SavePicture(BlockPicture({1200, 600}, 1, 1, {0, 0, 1200, 600}),
              Source(QStringLiteral("sea.png")));
  Open(Source(QStringLiteral("sea.png")), OpenBy::Drop);
  // Medium to start with.
  EXPECT_TRUE(maker.btPresets[1]->isChecked());
  EXPECT_EQ(maker.btPresets[1]->text(), QStringLiteral("Medium\n4 \u00d7 4"));
  for (std::size_t i = 0; i < kPiecesPresets.size(); ++i) {
    const PiecesPreset& preset = kPiecesPresets[i];
    SCOPED_TRACE(preset.label);
    QTest::mouseClick(maker.btPresets[i], Qt::LeftButton);
    EXPECT_EQ(maker.sbRows->value(), preset.rows);
    EXPECT_EQ(maker.sbCols->value(), preset.cols);
    EXPECT_EQ(maker.lbPlan->text(), MakerText(MakerTexts::kPlan)
                                        .arg(preset.rows * preset.cols)
                                        .arg(preset.rows)
                                        .arg(preset.cols));
    // The buttons exclude one another: exactly the one just clicked is lit.
    for (std::size_t j = 0; j < kPiecesPresets.size(); ++j)
      EXPECT_EQ(maker.btPresets[j]->isChecked(), i == j);
  }
  // The sizes are written out again here, because the loop above compares the window with the same
  // table it is built from and would not notice a change in that table.
  const std::pair<int, int> sizes[] = {{2, 3}, {4, 4}, {6, 10}, {8, 15}};
  for (std::size_t i = 0; i < kPiecesPresets.size(); ++i) {
    EXPECT_EQ(std::make_pair(kPiecesPresets[i].rows, kPiecesPresets[i].cols), sizes[i]);
  }

  // Free counts light no preset, until they match one again.
  TypeInto(maker.sbRows, QStringLiteral("3"));
  TypeInto(maker.sbCols, QStringLiteral("5"));
  EXPECT_EQ(maker.lbPlan->text(), MakerText(MakerTexts::kPlan).arg(15).arg(3).arg(5));
  // 3 x 5 is no preset, so not even the last one clicked may stay lit.
  for (QPushButton* button : maker.btPresets) EXPECT_FALSE(button->isChecked());
  TypeInto(maker.sbRows, QStringLiteral("2"));
  TypeInto(maker.sbCols, QStringLiteral("3"));
  EXPECT_TRUE(maker.btPresets[0]->isChecked());
  TypeInto(maker.sbRows, QStringLiteral("1"));
  TypeInto(maker.sbCols, QStringLiteral("1"));
  // A single piece has a wording of its own instead of the plan with its counts.
  EXPECT_EQ(maker.lbPlan->text(), MakerText(MakerTexts::kOnePiece));
  // The counts stay on the board.
  TypeInto(maker.sbRows, QStringLiteral("9"));
  TypeInto(maker.sbCols, QStringLiteral("16"));
  // Only the upper limits are checked: what a field keeps of keys it refuses depends on the
  // typing, as the 16 may leave just its 1.
  EXPECT_LE(maker.sbRows->value(), 8);
  EXPECT_LE(maker.sbCols->value(), 15);
}

// Under a German translator the window, its buttons and its boxes speak
// German; the boxes' own buttons and the file dialog come from Qt's German.
TEST_F(MakerWindowTest, SpeaksTheDesktopsLanguage) {
  // The language is set before the window is built, so the captions are translated as they are
  // made.
  const ScopedLanguage german(QStringLiteral("de"));
  MakerWindow& maker = Maker();
  EXPECT_EQ(maker.windowTitle(), QStringLiteral("Tessarino Puzzle-Macher"));
  EXPECT_EQ(maker.btOpen->text(), QStringLiteral("Bild \u00f6ffnen..."));
  EXPECT_EQ(maker.btMake->text(), QStringLiteral("Puzzle machen"));
  EXPECT_EQ(maker.btPlay->text(), QStringLiteral("Jetzt spielen"));
  const char* const presets[] = {"Leicht\n2 \u00d7 3", "Mittel\n4 \u00d7 4", "Schwer\n6 \u00d7 10",
                                 "Profi\n8 \u00d7 15"};
  for (std::size_t i = 0; i < kPiecesPresets.size(); ++i)
    EXPECT_EQ(maker.btPresets[i]->text(), QString::fromUtf8(presets[i]));
  // No picture is open yet and the name is empty, so the window asks for one.
  EXPECT_EQ(maker.lbFolder->text(), QStringLiteral("Gib einen Namen mit mindestens einem "
                                                   "Buchstaben oder einer Ziffer ein."));

  // This file was not written, so the message about a missing file is the one expected.
  Open(Source(QStringLiteral("gone.jpg")), OpenBy::Drop);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].title, QStringLiteral("Tessarino Puzzle-Macher"));
  EXPECT_EQ(services.boxes[0].text,
            QStringLiteral("\u201egone.jpg\u201c ist nicht zu finden. Vielleicht wurde es "
                           "verschoben oder gel\u00f6scht."));
  EXPECT_EQ(PictureNameFilters().back(), QStringLiteral("Alle Dateien (*)"));
  // This text belongs to Qt itself, so it shows that Qt's own translation is loaded beside the
  // program's.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));

  // The maker's refusal to replace a folder with files of the parent's own is
  // known in any language, not by its English words.
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("cat.png")));
  Open(Source(QStringLiteral("cat.png")), OpenBy::Drop);
  TypeInto(maker.edName, QStringLiteral("Katze"));
  ASSERT_TRUE(PushMake());
  WriteTextFile(Puzzles() + QStringLiteral("/P016 - Katze/notiz.txt"), "meins");
  services.boxes.clear();
  // The Yes answers the question whether to replace. The refusal comes after it, so two boxes are
  // expected, and the second is the one to read.
  services.answers = {true};
  EXPECT_FALSE(PushMake());
  ASSERT_EQ(services.boxes.size(), 2u);
  EXPECT_EQ(services.boxes[1].text,
            QStringLiteral("Im Ordner \u201eP016 - Katze\u201c in deinem Puzzle-Ordner liegen "
                           "au\u00dfer dem Puzzle noch andere Dateien, darum bleibt er, wie er "
                           "ist.\n\nBitte gib dem Puzzle einen anderen Namen."));
}

// Every caption and one-line label of the window fits it in every language:
// the panel beside the picture has a fixed width.
TEST_F(MakerWindowTest, EveryTextFitsTheWindowInEveryLanguage) {
  // The empty name stands for the English texts in the source, which need no translation.
  for (const QString& language : QStringList{QString()} + ShippedLanguages()) {
    SCOPED_TRACE(language.isEmpty() ? std::string("en") : language.toStdString());
    const ScopedLanguage speaking(language);
    MakerWindow& maker = Maker();
    const QRect window = maker.rect();
    for (QPushButton* button : maker.findChildren<QPushButton*>()) {
      SCOPED_TRACE(button->text().toStdString());
      // The style asks at least 80 pixels of any button; the text needs its
      // own width and the button's margins.
      const int needed = button->fontMetrics()
                             .boundingRect(QRect(), Qt::TextShowMnemonic, button->text())
                             .width() +
                         2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      EXPECT_LE(needed, button->width());
      // Buttons may sit inside other widgets, so their corner is first turned into the window's
      // coordinates.
      EXPECT_TRUE(window.contains(QRect(button->mapTo(&maker, QPoint(0, 0)), button->size())));
    }
    for (QLabel* label : maker.findChildren<QLabel*>()) {
      // A label that wraps can take another line, so its width says nothing about whether the text
      // fits.
      if (label->wordWrap()) continue;
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_GE(label->width(), label->sizeHint().width());
      EXPECT_TRUE(window.contains(QRect(label->mapTo(&maker, QPoint(0, 0)), label->size())));
    }
  }
}

// The cut is drawn over the picture; what the board leaves out is shaded,
// not hidden.
TEST_F(MakerWindowTest, ShowsTheCutAndShadesWhatIsLeftOut) {
  MakerWindow& maker = Maker();
  // Plain white makes each change in the view measurable: whatever is darker than white was drawn
  // there by the window.
  QImage white(2400, 400, QImage::Format_RGB32);
  white.fill(Qt::white);
  SavePicture(white, Source(QStringLiteral("wide.png")));
  Open(Source(QStringLiteral("wide.png")), OpenBy::Dialog);
  // Four rows by twelve columns of square pieces make a board of 3:1 out of the 6:1 picture, so a
  // quarter of the width is left out at each side.
  TypeInto(maker.sbRows, QStringLiteral("4"));
  TypeInto(maker.sbCols, QStringLiteral("12"));

  const QRect picture = maker.cutView->PictureRect();
  const QRect board = maker.cutView->BoardRect();
  ASSERT_FALSE(picture.isEmpty());
  // The whole picture is shown, 6:1; the board is its middle, 3:1.
  EXPECT_NEAR(double(picture.width()) / picture.height(), 6.0, 0.1);
  EXPECT_NEAR(double(board.width()) / board.height(), 3.0, 0.1);
  // One pixel is allowed, since halving an odd width rounds.
  EXPECT_NEAR(board.center().x(), picture.center().x(), 1);
  EXPECT_EQ(board.height(), picture.height());

  const QImage shown = maker.cutView->grab().toImage();
  // A row is a quarter of the height, so an eighth is the middle of the first row, away from the
  // lines drawn between rows.
  const int y = board.top() + board.height() / 8;  // inside the first row of pieces
  const auto brightness = [&](int x) { return qGray(shown.pixel(x, y)); };
  // Four pixels in from the edge keeps clear of the border. Unshaded white would be 255 and black
  // 0; the shade lies between, and other tests of the picture do not look at it.
  EXPECT_LT(brightness(picture.left() + 4), 120);   // left out at the left
  EXPECT_LT(brightness(picture.right() - 4), 120);  // and at the right
  const int pieceWidth = board.width() / 12;
  EXPECT_GT(brightness(board.left() + pieceWidth / 2), 240);  // kept, as it is
  // A line between two pieces is drawn with a dark edge, so it shows on white.
  const int cut = board.left() + board.width() * 6 / 12;
  // Rounding may put the line a pixel to either side, so the darkest of three neighbours is taken.
  EXPECT_LT(std::min({brightness(cut - 1), brightness(cut), brightness(cut + 1)}), 200);

  // One piece: nothing drawn inside the board.
  TypeInto(maker.sbRows, QStringLiteral("1"));
  TypeInto(maker.sbCols, QStringLiteral("1"));
  const QImage one = maker.cutView->grab().toImage();
  // The same pixel lies in the middle of the picture, so it is still on the board when that is one
  // piece, and now it must be as white as the source.
  EXPECT_GT(qGray(one.pixel(cut, y)), 240);
}

// The note about what is left out comes only with a part anyone can see, and
// takes a place of its own: the fields below it stay where they are.
TEST_F(MakerWindowTest, SaysWhatIsLeftOutOnlyWhenItShows) {
  MakerWindow& maker = Maker();
  struct Case {
    QSize size;  // cut for Easy, 2 x 3 pieces
    bool noted;
  };
  const Case cases[] = {
      {{900, 600}, false},  {{1000, 700}, false}, {{3020, 1000}, false},
      {{3100, 1000}, true}, {{900, 1600}, true},  {{2400, 400}, true},
  };
  std::optional<int> nameAt;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
    QImage picture(c.size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString file =
        Source(QStringLiteral("cut%1x%2.png").arg(c.size.width()).arg(c.size.height()));
    SavePicture(picture, file);
    Open(file, OpenBy::Drop);
    QTest::mouseClick(maker.btPresets[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(!maker.lbCutAway->isHidden(), c.noted);
    EXPECT_EQ(maker.cutView->BoardRect() != maker.cutView->PictureRect(), c.noted);
    const int at = maker.edName->mapTo(&maker, QPoint(0, 0)).y();
    if (nameAt) {
      EXPECT_EQ(at, *nameAt);
    }
    nameAt = at;
  }
}

// On every screen the window opens inside the free area, at its designed
// size where that fits; on a small screen every control is still reachable.
TEST_F(MakerWindowTest, FitsTheScreensFreeArea) {
  const QMargins frame(8, 40, 8, 8);
  struct Case {
    QRect available;
    QRect place;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {410, 236, 1100, 640}}, {{0, 27, 1366, 741}, {133, 93, 1100, 640}},
      {{0, 0, 1024, 568}, {8, 40, 1008, 520}},     {{64, 0, 960, 600}, {72, 40, 944, 552}},
      {{0, 0, 800, 480}, {8, 40, 784, 432}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
    const QRect place = MakerWindowPlace(c.available, frame);
    EXPECT_EQ(place, c.place);
    EXPECT_TRUE(c.available.contains(place.marginsAdded(frame)));
  }

  // A netbook's 1024 x 600 with a panel: every control in sight as it opens.
  MakerWindow& maker = Maker();
  maker.setGeometry(MakerWindowPlace({0, 0, 1024, 568}, frame));
  QApplication::processEvents();
  const auto inSight = [&](QWidget* control) {
    const QRect on(control->mapTo(&maker, QPoint(0, 0)), control->size());
    return maker.rect().contains(on) && !control->visibleRegion().isEmpty();
  };
  for (QWidget* control :
       std::initializer_list<QWidget*>{maker.btOpen, maker.btPresets[3], maker.sbRows, maker.sbCols,
                                       maker.edName, maker.btMake, maker.btPlay}) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(inSight(control));
  }
  // Even a 640 x 480 screen's free area holds the window at its smallest.
  EXPECT_LE(maker.minimumSizeHint().width(), MakerWindowPlace({0, 0, 640, 480}, frame).width());
  EXPECT_LE(maker.minimumSizeHint().height(), MakerWindowPlace({0, 0, 640, 480}, frame).height());
  // Lower than the column of controls: it scrolls to the last of them.
  maker.resize(784, 360);
  QApplication::processEvents();
  auto* scroll = maker.findChild<QScrollArea*>(QStringLiteral("panelScroll"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  scroll->ensureWidgetVisible(maker.btPlay);
  QApplication::processEvents();
  EXPECT_TRUE(inSight(maker.btPlay));
}

// The window's icon is the game's own.
TEST_F(MakerWindowTest, CarriesTheGamesIcon) {
  MakerWindow& maker = Maker();
  const QIcon icon = maker.windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : {16, 32, 48, 128}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  const QImage makers = icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage games =
      GameIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(makers.size(), games.size());
  int differing = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const QRgb a = makers.pixel(x, y);
      const QRgb b = games.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
          std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2)
        ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

// An existing puzzle is replaced only when the parent says Yes; a folder of
// other things never.
TEST_F(MakerWindowTest, AsksBeforeReplacingAPuzzle) {
  MakerWindow& maker = Maker();
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("cat.png")));
  Open(Source(QStringLiteral("cat.png")), OpenBy::Drop);
  QTest::mouseClick(maker.btPresets[0], Qt::LeftButton);
  TypeInto(maker.edName, QStringLiteral("Our Cat"));
  ASSERT_TRUE(PushMake());
  const QString folder = Puzzles() + QStringLiteral("/P006 - Our Cat");
  // A file that is not part of the puzzle serves as the witness: if the folder were replaced it
  // would be gone from the listing.
  WriteTextFile(folder + QStringLiteral("/mark.txt"), "mark");
  const QStringList before = EntriesOf(folder);

  services.answers = {false};
  EXPECT_FALSE(PushMake());
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_TRUE(services.boxes[0].question);
  EXPECT_EQ(services.boxes[0].title, MakerText(MakerTexts::kReplaceTitle));
  EXPECT_EQ(
      services.boxes[0].text,
      QStringLiteral("There is already a puzzle called \"Our Cat\" in your puzzles folder.\n\n"
                     "Do you want to replace it with the new one?"));
  // After a No the folder holds just what it held before.
  EXPECT_EQ(EntriesOf(folder), before);

  // Yes: but a file of the parent's own in the folder keeps it as it is.
  services.answers = {true};
  EXPECT_FALSE(PushMake());
  // The boxes add up over this test: the first question, the second question and then the refusal.
  ASSERT_EQ(services.boxes.size(), 3u);
  EXPECT_EQ(services.boxes[2].text,
            MakerText(MakerTexts::kNotReplaced).arg(QStringLiteral("P006 - Our Cat")));
  EXPECT_EQ(EntriesOf(folder), before);

  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/mark.txt")));
  services.answers = {true};
  // With the foreign file gone a Yes is enough, and the question is the one box added.
  EXPECT_TRUE(PushMake());
  EXPECT_EQ(services.boxes.size(), 4u);
  EXPECT_EQ(EntriesOf(folder).size(), 8);  // puzzle.ini, the picture and six pieces
  // Neither the old puzzle nor a half-made one may be left under another name beside the new one.
  EXPECT_EQ(EntriesOf(Puzzles()), QStringList{QStringLiteral("P006 - Our Cat")});

  // The folder has the name that the window will work out for "Photos" with six pieces, but there
  // is no puzzle in it.
  const QString photos = Puzzles() + QStringLiteral("/P006 - Photos");
  WriteTextFile(photos + QStringLiteral("/beach.jpg"), "precious");
  services.boxes.clear();
  TypeInto(maker.edName, QStringLiteral("Photos"));
  // No answer is queued, so a question would fail the test: the refusal has to come without
  // asking.
  EXPECT_FALSE(PushMake());
  EXPECT_EQ(services.Texts(),
            std::vector<QString>{
                MakerText(MakerTexts::kNotAPuzzle).arg(QStringLiteral("P006 - Photos"))});
  EXPECT_EQ(EntriesOf(photos), QStringList{QStringLiteral("beach.jpg")});
}

TEST_F(MakerWindowTest, SaysSoWhenTheDiskIsFull) {
  MakerWindow& maker = Maker();
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("full.png")));
  Open(Source(QStringLiteral("full.png")), OpenBy::Drop);
  // 100 KiB, too little for a puzzle of 16 pieces.
  services.freeBytes = 100 * 1024;
  EXPECT_FALSE(PushMake());
  EXPECT_EQ(services.Texts(), std::vector<QString>{MakerText(MakerTexts::kNoRoom)});
  // The room is checked before anything is written, so not even the folder is there.
  EXPECT_FALSE(QFileInfo::exists(Puzzles()));
  EXPECT_FALSE(maker.btPlay->isEnabled());

  // With room again it goes.
  services.freeBytes = qint64(1) << 40;
  EXPECT_TRUE(PushMake());
}

TEST_F(MakerWindowTest, SaysSoWhenThePuzzleCannotBeWritten) {
  // A plain file stands where a parent folder is needed. No folder can be made below it, whoever
  // runs the test, which taking away write permission would not ensure for root.
  const QString notAFolder = WorkDir() + QStringLiteral("/puzzles-file");
  WriteTextFile(notAFolder, "a file where the folder should be");
  MakerWindow& maker = Maker(notAFolder + QStringLiteral("/inner"));
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("any.png")));
  Open(Source(QStringLiteral("any.png")), OpenBy::Drop);
  EXPECT_FALSE(PushMake());
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].kind, BoxKind::Error);
  EXPECT_TRUE(
      services.boxes[0].text.startsWith(QStringLiteral("The puzzle could not be made.\n\n")))
      << services.boxes[0].text.toStdString();
  // After a failure the controls work again, so another name or another try is possible.
  EXPECT_TRUE(maker.btMake->isEnabled());
  EXPECT_TRUE(maker.edName->isEnabled());
}

TEST_F(MakerWindowTest, NeedsANameWithALetterOrDigit) {
  MakerWindow& maker = Maker();
  EXPECT_FALSE(maker.btMake->isEnabled());  // no picture yet
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}),
              Source(QStringLiteral("summer_beach.png")));
  Open(Source(QStringLiteral("summer_beach.png")), OpenBy::Dialog);
  // The name offered is the file's name without its extension and with the underscore turned into
  // a space.
  EXPECT_EQ(maker.edName->text(), QStringLiteral("summer beach"));
  EXPECT_EQ(maker.lbFolder->text(), QStringLiteral("Folder: P016 - summer beach"));
  EXPECT_TRUE(maker.btMake->isEnabled());
  // Dots and a slash hold no letter or digit, and taken as a folder name they would lead out of
  // the puzzles folder.
  TypeInto(maker.edName, QStringLiteral("../.."));
  EXPECT_EQ(maker.lbFolder->text(), MakerText(MakerTexts::kNoName));
  EXPECT_FALSE(maker.btMake->isEnabled());
  TypeInto(maker.edName, QStringLiteral("P009 - Our Cat"));
  // A number the parent typed stays.
  EXPECT_EQ(maker.lbFolder->text(), QStringLiteral("Folder: P009 - Our Cat"));
  ASSERT_TRUE(PushMake());
  // The plan makes 16 pieces, yet the typed P009 stays in the folder's name, while the puzzle
  // itself is called "Our Cat" without the number.
  EXPECT_EQ(maker.lbStatus->text(), MakerText(MakerTexts::kMade).arg(QStringLiteral("Our Cat")));
}

// The window stays alive while a large photo is cut: the work runs beside
// it and the bar shows how far it has come.
TEST_F(MakerWindowTest, ShowsProgressWhileALargePhotoIsCut) {
  MakerWindow& maker = Maker();
  // Twelve million pixels and 120 pieces keep the maker busy long enough for the checks in
  // between.
  SavePicture(BlockPicture({4000, 3000}, 8, 15, {0, 0, 4000, 3000}),
              Source(QStringLiteral("large.jpg")));
  Open(Source(QStringLiteral("large.jpg")), OpenBy::Dialog);
  QTest::mouseClick(maker.btPresets[3], Qt::LeftButton);
  std::vector<int> values;
  // Connected before the click, so the first steps of the bar are recorded as well.
  QObject::connect(maker.pbMaking, &QProgressBar::valueChanged,
                   [&](int value) { values.push_back(value); });
  QSignalSpy finished(&maker, &MakerWindow::MakingFinished);
  // PushMake() would wait until the end, and this test has to look at the window while the work is
  // going on.
  QTest::mouseClick(maker.btMake, Qt::LeftButton);
  ASSERT_TRUE(maker.Making());
  EXPECT_TRUE(maker.pbMaking->isVisible());
  EXPECT_EQ(maker.lbStatus->text(), MakerText(MakerTexts::kMaking));
  for (QWidget* control :
       {static_cast<QWidget*>(maker.btMake), static_cast<QWidget*>(maker.btOpen),
        static_cast<QWidget*>(maker.edName), static_cast<QWidget*>(maker.sbRows)}) {
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  }
  // A picture dropped meanwhile is not taken.
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}),
              Source(QStringLiteral("other.png")));
  // The button for opening is off and the drop would be refused, so the call behind them is made
  // directly; it has to hold back by itself while a puzzle is being made.
  maker.OpenPicture(Source(QStringLiteral("other.png")));
  EXPECT_EQ(maker.edName->text(), QStringLiteral("large"));

  ASSERT_TRUE(finished.wait(30000));
  EXPECT_TRUE(finished.front().front().toBool());
  EXPECT_FALSE(maker.pbMaking->isVisible());
  // Several values mean that the bar moved step by step. They must not go back, and the last must
  // be the full bar.
  ASSERT_GE(values.size(), 3u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), maker.pbMaking->maximum());
  EXPECT_TRUE(maker.btMake->isEnabled());
}

TEST_F(MakerWindowTest, PlayItNowStartsTheGameOnTheNewPuzzle) {
  MakerWindow& maker = Maker();
  EXPECT_FALSE(maker.btPlay->isEnabled());
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("play.png")));
  Open(Source(QStringLiteral("play.png")), OpenBy::Drop);
  ASSERT_TRUE(PushMake());
  QTest::mouseClick(maker.btPlay, Qt::LeftButton);
  EXPECT_EQ(services.games, std::vector<QString>{Puzzles() + QStringLiteral("/P016 - play")});
  EXPECT_TRUE(services.boxes.empty());

  services.gameStarts = false;
  QTest::mouseClick(maker.btPlay, Qt::LeftButton);
  EXPECT_EQ(
      services.Texts(),
      std::vector<QString>{
          MakerText(MakerTexts::kGameNotStarted).arg(Puzzles() + QStringLiteral("/P016 - play"))});

  // Another photo: "Play it now" waits for the puzzle made from it.
  services.boxes.clear();
  services.games.clear();
  SavePicture(BlockPicture({600, 900}, 4, 4, {0, 0, 600, 900}), Source(QStringLiteral("next.png")));
  Open(Source(QStringLiteral("next.png")), OpenBy::Dialog);
  EXPECT_FALSE(maker.btPlay->isEnabled());
  QTest::mouseClick(maker.btPlay, Qt::LeftButton);
  EXPECT_TRUE(services.games.empty());
  ASSERT_TRUE(PushMake());
  EXPECT_TRUE(maker.btPlay->isEnabled());
  services.gameStarts = true;
  QTest::mouseClick(maker.btPlay, Qt::LeftButton);
  EXPECT_EQ(services.games, std::vector<QString>{Puzzles() + QStringLiteral("/P016 - next")});
}

TEST(MakerServices, FindsTheGameBesideTheMakerFirst) {
  QTemporaryDir dir;
  const QString beside = dir.path() + QStringLiteral("/bin");
  const QString onPath = dir.path() + QStringLiteral("/path");
  // Both places get a program of the same name, so the first answer below shows which one is
  // preferred.
  for (const QString& folder : {beside, onPath}) {
    WriteTextFile(folder + QStringLiteral("/tessarino"), "#!/bin/sh\n");
    QFile(folder + QStringLiteral("/tessarino")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }
  // PATH belongs to the whole process, so it is put back at the end. The checks are EXPECT and not
  // ASSERT, so that a failure does not skip the last line.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", onPath.toLocal8Bit());
  EXPECT_EQ(FindGame(beside), beside + QStringLiteral("/tessarino"));
  // The temporary folder itself holds no game, just the two subfolders, so the search goes on to
  // PATH.
  EXPECT_EQ(FindGame(dir.path()), onPath + QStringLiteral("/tessarino"));
  // Now neither place has the program, and an empty string says so.
  qputenv("PATH", dir.path().toLocal8Bit());
  EXPECT_EQ(FindGame(dir.path()), QString());
  qputenv("PATH", path);
}

TEST(PictureDialog, OffersPhotosInSmallAndCapitalLetters) {
  const QStringList filters = PictureNameFilters();
  ASSERT_EQ(filters.size(), 2);
  for (const char* pattern : {"*.jpg", "*.JPG", "*.jpeg", "*.png", "*.PNG", "*.bmp", "*.gif",
                              "*.heic", "*.HEIC", "*.heif", "*.webp"}) {
    // The sign after the pattern is checked too, so that a longer pattern beginning with the same
    // letters does not count as a match.
    EXPECT_TRUE(filters[0].contains(QLatin1String(pattern) + u' ') ||
                filters[0].contains(QLatin1String(pattern) + u')'))
        << pattern;
  }
  EXPECT_FALSE(filters[0].contains(u"*.ico"));
  EXPECT_EQ(filters[1], QStringLiteral("All files (*)"));
}

// The real dialog, closed by the test itself: it opens in the nearest folder
// that exists, previews the picture pointed at and hands back its path.
TEST(PictureDialog, StartsWhereItCanAndPreviewsThePicture) {
  QTemporaryDir dir;
  const QString picture = dir.path() + QStringLiteral("/cat.png");
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), picture);
  QString shownFolder;
  bool previewed = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownFolder = dialog->directory().absolutePath();
    // It fits the screen's free area with its frame.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog->width() + 16, available.width());
    EXPECT_LE(dialog->height() + 48, available.height());
    // What the dialog says when the pointer rests on the picture.
    emit dialog->currentChanged(picture);
    dialog->selectFile(picture);
    const auto* preview = dialog->findChild<QLabel*>(QStringLiteral("lbPicturePreview"));
    ASSERT_NE(preview, nullptr);
    // Decoded on a thread: the dialog goes on answering meanwhile.
    previewed = QTest::qWaitFor([&] { return !preview->pixmap().isNull(); }, 30000);
    static_cast<QDialog*>(dialog)->accept();
  });
  const std::optional<QString> chosen =
      ChoosePictureWithPreview(nullptr, dir.path() + QStringLiteral("/Pictures/Holidays"));
  EXPECT_EQ(shownFolder, dir.path());
  EXPECT_TRUE(previewed);
  EXPECT_EQ(chosen, picture);
}

// The preview shows every kind of photo the maker reads, upright as it was
// taken; a file that is no picture shows none.
TEST(PictureDialog, PreviewsEveryPhotoTheMakerReads) {
  QTemporaryDir dir;
  // Wide, white on the left half, black on the right, once upright.
  QImage upright(900, 600, QImage::Format_RGB32);
  upright.fill(Qt::white);
  for (int y = 0; y < 600; ++y) {
    for (int x = 450; x < 900; ++x) upright.setPixel(x, y, qRgb(0, 0, 0));
  }
  const QString jpeg = dir.path() + QStringLiteral("/photo.jpg");
  const QString png = dir.path() + QStringLiteral("/photo.png");
  ASSERT_TRUE(upright.save(jpeg, "jpeg", 95));
  ASSERT_TRUE(upright.save(png));
  const QString heic = dir.path() + QStringLiteral("/photo.heic");
  const QString webp = dir.path() + QStringLiteral("/photo.webp");
  SaveTurnedPhoto(upright, heic, QStringLiteral("heic"));
  SaveTurnedPhoto(upright, webp, QStringLiteral("webp"));
  if (::testing::Test::HasFatalFailure()) return;
  for (const QString& path : {jpeg, png, heic, webp}) {
    SCOPED_TRACE(path.toStdString());
    const QImage preview = PicturePreview(path);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.size(), QSize(240, 160));
    EXPECT_GT(qGray(preview.pixel(40, 80)), 200);
    EXPECT_LT(qGray(preview.pixel(200, 80)), 60);
  }
  const QString text = dir.path() + QStringLiteral("/notes.jpg");
  WriteTextFile(text, "not a picture");
  EXPECT_TRUE(PicturePreview(text).isNull());
  EXPECT_TRUE(PicturePreview(dir.path()).isNull());
}

}  // namespace

namespace {

// Every piece of the puzzle shows its own block of a 2 x 3 block picture.
void ExpectBlocks(const QString& folder) {
  TPuzzle puzzle;
  ASSERT_EQ(ReadPuzzleFile(folder, puzzle), QString());
  for (int row = 1; row <= 2; ++row) {
    for (int col = 1; col <= 3; ++col) {
      const QImage piece = LoadPicture(PiecePicturePath(puzzle, PieceId(row, col)));
      const Nearest nearest =
          NearestBlock(piece.pixelColor(piece.width() / 2, piece.height() / 2), 2, 3);
      EXPECT_EQ(nearest.id, PieceId(row, col));
      EXPECT_LE(nearest.difference, 8);
    }
  }
}

// A photo replaced on the disk after it was opened (an editor saving over it,
// a sync tool) changes nothing: the puzzle is the picture on show.
TEST_F(MakerWindowTest, MakesThePictureItShowsThoughTheFileIsReplaced) {
  MakerWindow& maker = Maker();
  const QString photo = Source(QStringLiteral("beach.png"));
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), photo);
  Open(photo, OpenBy::Drop);
  QTest::mouseClick(maker.btPresets[0], Qt::LeftButton);
  QImage replacement(600, 900, QImage::Format_RGB32);
  replacement.fill(Qt::black);
  SavePicture(replacement, photo);
  ASSERT_TRUE(PushMake()) << (services.boxes.empty() ? "" : services.boxes[0].text.toStdString());
  ExpectBlocks(maker.MadeFolder());
  EXPECT_TRUE(services.boxes.empty());

  // Even with the file gone.
  ASSERT_TRUE(QFile::remove(photo));
  TypeInto(maker.edName, QStringLiteral("Beach again"));
  ASSERT_TRUE(PushMake());
  ExpectBlocks(maker.MadeFolder());
}

// Names come from the parent's typing: markup is shown as typed, and the
// controls that turn the writing direction are left out of the folder name
// and the title, where they would make the name read backwards.
TEST_F(MakerWindowTest, NamesShowAsTypedWithoutDirectionControls) {
  MakerWindow& maker = Maker();
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("a.png")));
  Open(Source(QStringLiteral("a.png")), OpenBy::Drop);
  QTest::mouseClick(maker.btPresets[0], Qt::LeftButton);
  TypeInto(maker.edName, QStringLiteral("Cats <b>and</b> Dogs"));
  const QString markupFolder = QStringLiteral("Folder: Cats b and b Dogs");
  EXPECT_EQ(maker.lbFolder->text(), markupFolder);
  QAccessibleInterface* folderLabel = QAccessible::queryAccessibleInterface(maker.lbFolder);
  EXPECT_EQ(folderLabel->text(QAccessible::Name), markupFolder);
  ASSERT_TRUE(PushMake());
  const QString made = MakerText(MakerTexts::kMade).arg(QStringLiteral("Cats <b>and</b> Dogs"));
  EXPECT_EQ(maker.lbStatus->text(), made);
  QAccessibleInterface* statusLabel = QAccessible::queryAccessibleInterface(maker.lbStatus);
  EXPECT_EQ(statusLabel->text(QAccessible::Name), made);

  for (const char16_t control : {u'\u202E', u'\u202D', u'\u202A', u'\u202B', u'\u202C', u'\u2066',
                                 u'\u2067', u'\u2068', u'\u2069'}) {
    SCOPED_TRACE(static_cast<int>(control));
    TypeInto(maker.edName, QStringLiteral("Our "));
    QTest::sendKeyEvent(QTest::Click, maker.edName, Qt::Key_unknown, QString(QChar(control)),
                        Qt::NoModifier);
    QTest::keyClicks(maker.edName, QStringLiteral("tac.exe"));
    ASSERT_EQ(maker.edName->text().size(), 12);  // as typed, the control in it
    EXPECT_EQ(maker.lbFolder->text(), QStringLiteral("Folder: P006 - Our tac.exe"));
  }
  ASSERT_TRUE(PushMake());
  EXPECT_EQ(maker.MadeFolder(), Puzzles() + QStringLiteral("/P006 - Our tac.exe"));
  TPuzzle puzzle;
  ASSERT_EQ(ReadPuzzleFile(maker.MadeFolder(), puzzle), QString());
  EXPECT_EQ(puzzle.name, QStringLiteral("Our tac.exe"));
  EXPECT_EQ(maker.lbStatus->text(),
            MakerText(MakerTexts::kMade).arg(QStringLiteral("Our tac.exe")));
}

// A name taken by a puzzle that comes with the game (the launcher links those
// into the puzzles folder) is named as such, not as "not a puzzle".
TEST_F(MakerWindowTest, ANameOfAShippedPuzzleIsSaidToBeOne) {
  MakerWindow& maker = Maker();
  const QString shipped = WorkDir() + QStringLiteral("/share/puzzles/P006 - Sunny Day");
  MakeFixturePuzzle(shipped, {});
  QDir().mkpath(Puzzles());
  ASSERT_TRUE(QFile::link(shipped, Puzzles() + QStringLiteral("/P006 - Sunny Day")));
  const QStringList before = EntriesOf(shipped);
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("a.png")));
  Open(Source(QStringLiteral("a.png")), OpenBy::Drop);
  QTest::mouseClick(maker.btPresets[0], Qt::LeftButton);
  TypeInto(maker.edName, QStringLiteral("Sunny Day"));
  EXPECT_FALSE(PushMake());
  EXPECT_EQ(services.Texts(),
            std::vector<QString>{QStringLiteral(
                "There is already a puzzle called \"P006 - Sunny Day\" in your puzzles folder. It "
                "comes with the game (or is kept in another folder), so it cannot be "
                "replaced.\n\nPlease give the puzzle another name.")});
  EXPECT_EQ(EntriesOf(shipped), before);
  EXPECT_TRUE(QFileInfo(Puzzles() + QStringLiteral("/P006 - Sunny Day")).isSymLink());
}

// With no folder of the player's to make puzzles in (neither XDG_DATA_HOME nor
// HOME is set), nothing is made anywhere.
TEST_F(MakerWindowTest, WithoutAPuzzlesFolderNothingIsMade) {
  auto maker = std::make_unique<MakerWindow>(services, QString());
  maker->show();
  SavePicture(BlockPicture({900, 600}, 2, 3, {0, 0, 900, 600}), Source(QStringLiteral("a.png")));
  services.pictures.push_back(Source(QStringLiteral("a.png")));
  QTest::mouseClick(maker->btOpen, Qt::LeftButton);
  QTest::mouseClick(maker->btMake, Qt::LeftButton);
  EXPECT_FALSE(maker->Making());
  EXPECT_EQ(services.Texts(), std::vector<QString>{MakerText(MakerTexts::kNoDataFolder)});
  EXPECT_EQ(EntriesOf(QDir::currentPath()), QStringList{QStringLiteral("photos")});
}

}  // namespace
