// SPDX-License-Identifier: GPL-3.0-or-later
// Pipes, sockets and devices where the game reads a file, through the real
// commands: each is refused with the error the game gives for that file
// when it cannot be read, nothing waits, and the game goes on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <chrono>
#include <limits>
#include <tuple>

#include "files/puzzle_file.h"
#include "game/board_pictures.h"
#include "game/start_problem.h"
#include "support/file_bytes.h"
#include "support/qstring_print.h"
#include "support/special_files.h"
#include "support/watchdog.h"
#include "support/window_fixture.h"

namespace {

using namespace std::chrono_literals;

enum class Place {
  StartupIni,      // puzzle.ini of the default puzzle, at start-up
  NewIni,          // puzzle.ini of the folder chosen in Puzzle > New
  StateFolderIni,  // puzzle.ini of the folder a state file names, in Puzzle > Open
  Preview,         // the complete picture, at start-up
  Piece,           // a piece picture, at start-up
  StateFile,       // the state file chosen in Puzzle > Open
  Settings,        // tessarino.conf at start-up, and at Exit
  SaveAs,          // the file chosen in Puzzle > Save As
};

const char* NameOf(Place place) {
  switch (place) {
    case Place::StartupIni: return "StartupIni";
    case Place::NewIni: return "NewIni";
    case Place::StateFolderIni: return "StateFolderIni";
    case Place::Preview: return "Preview";
    case Place::Piece: return "Piece";
    case Place::StateFile: return "StateFile";
    case Place::Settings: return "Settings";
    case Place::SaveAs: return "SaveAs";
  }
  return "?";
}

// Places where the game also writes: a link to a system device is left out
// there, since a faulty writer running as root would replace the device.
bool Writes(Place place) { return place == Place::Settings || place == Place::SaveAs; }

using HostileCase = std::tuple<Place, SpecialFile>;

std::vector<HostileCase> AllCases() {
  std::vector<HostileCase> cases;
  for (Place place : {Place::StartupIni, Place::NewIni, Place::StateFolderIni, Place::Preview,
                      Place::Piece, Place::StateFile, Place::Settings, Place::SaveAs}) {
    for (SpecialFile kind : kSpecialFiles) {
      if (!(Writes(place) && kind == SpecialFile::DevZero)) cases.emplace_back(place, kind);
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  std::string kind = NameOf(std::get<1>(info.param));
  for (char& ch : kind) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return std::string(NameOf(std::get<0>(info.param))) + "_" + kind;
}

// A state file for the folder; the cells do not matter to these cases.
QByteArray StateFor(const QString& folder) {
  QByteArray bytes(856, '\0');
  const QByteArray path = folder.toUtf8();
  bytes[0] = static_cast<char>(path.size());
  bytes.replace(1, path.size(), path);
  return bytes;
}

class HostileFileTest : public WindowTest, public ::testing::WithParamInterface<HostileCase> {
 protected:
  QString Docs(const QString& name) const {
    QDir().mkpath(WorkDir() + QStringLiteral("/docs"));
    return WorkDir() + QStringLiteral("/docs/") + name;
  }
  // Puts the special file where a regular one is, or would be.
  void Plant(const QString& path) {
    QFile::remove(path);
    ASSERT_TRUE(MakeSpecialFile(std::get<1>(GetParam()), path)) << path.toStdString();
  }
  bool StillSpecial(const QString& path) const {
    const QFileInfo info(path);
    return !info.isFile() || info.isSymLink();
  }
  // The game goes on: a good puzzle chosen with New comes up on the board.
  void ExpectNewStillWorks() {
    FixtureOptions good;
    good.rows = 2;
    good.cols = 2;
    good.name = QStringLiteral("Good One");
    const QString folder = AddPuzzle(QStringLiteral("P004 - Good One"), good);
    toolkit.ClearRecords();
    toolkit.dialogAnswers = {folder};
    Window().mPuzzleNew->trigger();
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_TRUE(toolkit.errors.empty());
    EXPECT_EQ(Window().stPuzzle->text(), "Puzzle: Good One (4 pieces).");
    EXPECT_EQ(Shown(2, 2), "0202");
  }
};

TEST_P(HostileFileTest, IsRefusedWithoutWaitingAndTheGameGoesOn) {
  const Place place = std::get<0>(GetParam());
  const Watchdog watchdog(CaseName({GetParam(), 0}), 15s);
  const QString defaultFolder = AddDefaultPuzzle({});
  const QString hostileFolder = WorkDir() + QStringLiteral("/puzzles/P012 - Hostile");
  const QString confPath = WorkDir() + QStringLiteral("/tessarino.conf");
  QElapsedTimer clock;

  switch (place) {
    case Place::StartupIni: {
      Plant(defaultFolder + QStringLiteral("/puzzle.ini"));
      clock.start();
      TfPuzzle& w = CreateWindow();
      EXPECT_EQ(toolkit.BoxTexts(),
                std::vector<QString>{"Default puzzle configuration file not found!"});
      EXPECT_TRUE(toolkit.errors.empty());
      EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
      break;
    }
    case Place::NewIni:
    case Place::StateFolderIni: {
      TfPuzzle& w = CreateWindow();
      MakeFixturePuzzle(hostileFolder, {});
      Plant(hostileFolder + QStringLiteral("/puzzle.ini"));
      const QString stateFile = Docs(QStringLiteral("game.tqs"));
      WriteTextFile(stateFile, StateFor(hostileFolder));
      toolkit.ClearRecords();
      toolkit.dialogAnswers = {place == Place::NewIni ? hostileFolder : stateFile};
      clock.start();
      (place == Place::NewIni ? w.mPuzzleNew : w.mPuzzleOpen)->trigger();
      EXPECT_EQ(toolkit.BoxTexts(), std::vector<QString>{"Puzzle configuration file not found!"});
      EXPECT_TRUE(toolkit.errors.empty());
      EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (12 pieces).");
      EXPECT_TRUE(QFileInfo(stateFile).isFile()) << "a state file that was not loaded is kept";
      break;
    }
    case Place::Preview:
    case Place::Piece: {
      const QString picture =
          defaultFolder +
          (place == Place::Preview ? QStringLiteral("/pic.png") : QStringLiteral("/pic0102.png"));
      Plant(picture);
      clock.start();
      CreateWindow();
      EXPECT_TRUE(toolkit.boxes.empty());
      EXPECT_EQ(
          toolkit.errors,
          std::vector<QString>{
              QStringLiteral("Cannot read the picture %1 (Not a regular file)").arg(picture)});
      break;
    }
    case Place::StateFile: {
      TfPuzzle& w = CreateWindow();
      const QString stateFile = Docs(QStringLiteral("game.tqs"));
      Plant(stateFile);
      toolkit.ClearRecords();
      toolkit.dialogAnswers = {stateFile};
      clock.start();
      w.mPuzzleOpen->trigger();
      EXPECT_TRUE(toolkit.boxes.empty());
      EXPECT_EQ(
          toolkit.errors,
          std::vector<QString>{
              QStringLiteral("Cannot read the state file %1: Not a regular file").arg(stateFile)});
      EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Test Puzzle (12 pieces).");
      EXPECT_TRUE(StillSpecial(stateFile));
      break;
    }
    case Place::Settings: {
      Plant(confPath);
      clock.start();
      TfPuzzle& w = CreateWindow();
      // As for any settings file that cannot be read: start-up ends there.
      EXPECT_TRUE(toolkit.boxes.empty());
      EXPECT_EQ(toolkit.errors,
                std::vector<QString>{
                    QStringLiteral("Cannot read the settings file %1: Not a regular file")
                        .arg(confPath)});
      EXPECT_EQ(w.stPuzzle->text(), "Puzzle: Easter (12 pieces).");
      // Exit cannot write it either, and the window stays.
      toolkit.ClearRecords();
      w.mOptionsAskForSave->trigger();
      w.mPuzzleExit->trigger();
      EXPECT_EQ(toolkit.errors,
                std::vector<QString>{
                    QStringLiteral("Cannot write the settings file %1: Not a regular file")
                        .arg(confPath)});
      EXPECT_TRUE(w.isVisible());
      EXPECT_TRUE(StillSpecial(confPath));
      break;
    }
    case Place::SaveAs: {
      TfPuzzle& w = CreateWindow();
      const QString stateFile = Docs(QStringLiteral("game.tqs"));
      Plant(stateFile);
      PushAction();
      ClickCell(1, 1);
      ClickCell(1, 2);
      toolkit.ClearRecords();
      toolkit.dialogAnswers = {stateFile};
      toolkit.answers = {MsgAnswer::Yes};  // override it
      clock.start();
      w.mPuzzleSave->trigger();
      EXPECT_EQ(toolkit.BoxTexts(),
                std::vector<QString>{"File already exists. Do you want to override it?"});
      EXPECT_EQ(toolkit.errors, std::vector<QString>{"Access denied"});
      EXPECT_FALSE(TfPuzzleProbe::StateSaved(w));
      EXPECT_TRUE(StillSpecial(stateFile));
      break;
    }
  }
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(Window().isVisible());
  ExpectNewStillWorks();
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, HostileFileTest, ::testing::ValuesIn(AllCases()), CaseName);

using HostileTextTest = WindowTest;

// A name from a puzzle.ini that looks like markup is shown as written: the
// tags appear on the title, nothing turns bold, no picture is pulled in.
TEST_F(HostileTextTest, APuzzleNameThatLooksLikeMarkupShowsAsWritten) {
  for (const QString& name : {QStringLiteral("Cats <b>and</b> Dogs"),
                              QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\">")}) {
    SCOPED_TRACE(name.toStdString());
    FixtureOptions options;
    options.rows = 1;
    options.cols = 2;
    options.name = name;
    AddDefaultPuzzle(options);
    TfPuzzle& w = CreateWindow();
    const QString title = QStringLiteral("Puzzle: %1 (2 pieces).").arg(name);
    EXPECT_EQ(w.stPuzzle->text(), title);
    // What a screen reader reads, and what is drawn: the text, tags and all.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w.stPuzzle);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), title);
    // Drawn markup would leave out the tags and be narrower than the text.
    EXPECT_GE(w.stPuzzle->sizeHint().width(), w.stPuzzle->fontMetrics().horizontalAdvance(title));
  }
}

// A puzzle of no pieces passes the reader whatever piece sizes it gives; the
// decode that starts before the window exists, and the window, plan it
// without computing beyond an int (the sanitizer build stops on that).
TEST_F(HostileTextTest, ExtremePieceSizesOfAPuzzleWithoutPiecesAreHarmless) {
  struct Case {
    const char* what;
    int rows, cols, width, height;
  };
  const Case cases[] = {
      {"no columns, lowest width", 3, 0, std::numeric_limits<int>::min(), 100},
      {"no rows, highest height", 0, 4, 150, std::numeric_limits<int>::max()},
      {"no rows, lowest height", 0, 4, 150, std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureOptions options;
    options.rows = c.rows;
    options.cols = c.cols;
    options.pieceWidth = c.width;
    options.pieceHeight = c.height;
    AddDefaultPuzzle(options);
    TPuzzle puzzle;
    ASSERT_EQ(ReadPuzzleFile(WorkDir() + QStringLiteral("/puzzles/P016 - Merry Xmas"), puzzle),
              QString());
    EXPECT_EQ(EarlyPictureRequests(puzzle).size(), 1u);  // the complete picture alone
    // As the game starts: the decode begins before the window is made.
    StartDefaultPuzzlePictures();
    TfPuzzle& w = CreateWindow();
    EndDefaultPuzzlePictures();
    EXPECT_TRUE(toolkit.boxes.empty());
    EXPECT_EQ(w.stPuzzle->text(), QStringLiteral("Puzzle: Test Puzzle (0 pieces)."));
  }
}

// The game started only to say why the launcher could not start it: one box,
// with the reason and what to do, and the path shown as written.
TEST_F(HostileTextTest, TheStartProblemModeShowsWhyAndWhatToDo) {
  struct Case {
    QStringList arguments;
    const char* text;
  };
  const Case cases[] = {
      {{"no-home"},
       "Tessarino cannot start: it cannot tell where your home folder is, because neither "
       "XDG_DATA_HOME nor HOME is set.\n\nPlease start it from the desktop's menu, or set HOME to "
       "your home folder."},
      {{"folder", "/home/ann/.local/share/<b>tessarino</b>"},
       "Tessarino cannot start: it cannot make the folder /home/ann/.local/share/<b>tessarino</b> "
       "ready, where it keeps your puzzles, settings and help page.\n\nPlease check that nothing "
       "else of that name is in the way (a file, or a link that leads nowhere), that you may write "
       "there, and that the disk is not full. Then start Tessarino again."},
      {{"link", "/home/ann/.local/share/tessarino/help.html"},
       "Tessarino cannot start: it cannot make the link "
       "/home/ann/.local/share/tessarino/help.html to its own files.\n\nPlease check that you may "
       "write in that folder and that the disk is not full. Then start Tessarino again."},
      {{"installation", "/usr/share/tessarino"},
       "Tessarino cannot start: its own files are missing from /usr/share/tessarino.\n\nPlease "
       "install Tessarino again."},
      {{"something new"},
       "Tessarino cannot start: its folder cannot be made ready.\n\nPlease start it from a "
       "terminal with the command tessarino to read why."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    toolkit.ClearRecords();
    EXPECT_EQ(ReportStartProblem(c.arguments), 1);
    ASSERT_EQ(toolkit.boxes.size(), 1u);
    EXPECT_EQ(toolkit.boxes[0].caption, QStringLiteral("Tessarino"));
    EXPECT_EQ(toolkit.boxes[0].kind, MsgKind::Error);
    EXPECT_EQ(toolkit.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(toolkit.boxes[0].text, QString::fromUtf8(c.text));
  }
}

}  // namespace
