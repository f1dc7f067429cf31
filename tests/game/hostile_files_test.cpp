// SPDX-License-Identifier: GPL-3.0-or-later
// Pipes, sockets and devices where the game reads a file, through the real
// commands: each is refused with the error the game gives for that file
// when it cannot be read, nothing waits, and the game goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <chrono>
#include <tuple>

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

}  // namespace
