// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "board_plan.h"
#include "puzzle_names.h"

class CutView;
class MakeJob;
class MakerServices;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
struct MakeOutcome;

// A size of puzzle with a name a child knows.
struct PiecesPreset {
  const char* objectName;
  const char* label;  // read through MakerText()
  int rows;
  int cols;
};
//: The levels are buttons a parent pushes to choose how many pieces: Easy is 2 x 3,
//: Medium 4 x 4, Hard 6 x 10, Expert 8 x 15. Each button is about 70 pixels wide.
inline constexpr std::array<PiecesPreset, 4> kPiecesPresets{{
    {"btEasy", QT_TRANSLATE_NOOP("MakerWindow", "Easy"), 2, 3},
    {"btMedium", QT_TRANSLATE_NOOP("MakerWindow", "Medium"), 4, 4},
    {"btHard", QT_TRANSLATE_NOOP("MakerWindow", "Hard"), 6, 10},
    {"btExpert", QT_TRANSLATE_NOOP("MakerWindow", "Expert"), 8, 15},
}};

// The window's size and place in a screen's free area, for a frame of that
// size around it: the designed size where it fits, centred; else the whole
// free area.
QRect MakerWindowPlace(const QRect& available, const QMargins& frame);

// The game's own icon, at the sizes title bars and task switchers ask for.
QIcon MakerWindowIcon();

// The puzzle maker's window: a picture in (dialog or drop), the cut shown
// over it while the parent picks the pieces, a name, and the puzzle made into
// the puzzles folder, ready to play.
class MakerWindow : public QWidget {
  Q_OBJECT

 public:
  // Puzzles are made inside puzzlesFolder.
  MakerWindow(MakerServices& services, const QString& puzzlesFolder, QWidget* parent = nullptr);
  ~MakerWindow() override;

  // Controls, named as their objectName.
  QPushButton* btOpen = nullptr;
  CutView* cutView = nullptr;
  std::array<QPushButton*, kPiecesPresets.size()> btPresets{};
  QSpinBox* sbRows = nullptr;
  QSpinBox* sbCols = nullptr;
  QLabel* lbPlan = nullptr;
  QLabel* lbCutAway = nullptr;  // shown only when the cut leaves a visible part out
  QLineEdit* edName = nullptr;
  QLabel* lbFolder = nullptr;
  QPushButton* btMake = nullptr;
  QProgressBar* pbMaking = nullptr;
  QLabel* lbStatus = nullptr;
  QPushButton* btPlay = nullptr;

  // Gives the window a size and place inside the free area of the screen
  // (the desktop's panels left out), as large as it was designed when that
  // fits; on a smaller screen the column of controls scrolls.
  void PlaceOn(const QRect& available);

  // Takes the picture as if it had been dropped on the window.
  void OpenPicture(const QString& path);
  bool Making() const;
  // The folder of the puzzle made last; empty before the first.
  const QString& MadeFolder() const { return madeFolder_; }

 signals:
  void MakingFinished(bool made);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildLayout();
  void ChooseFile();
  void ChoosePreset(const PiecesPreset& preset);
  void ShowCut();
  void ShowNames();
  void Make();
  void MakeDone(const MakeOutcome& outcome);
  void Play();
  void SetBusy(bool busy);
  std::optional<BoardPlan> Plan() const;
  std::optional<PuzzleNames> Names() const;
  bool EnoughRoom(const BoardPlan& plan);

  MakerServices& services_;
  QString puzzlesFolder_;
  MakeJob* job_ = nullptr;
  QButtonGroup* presetGroup_ = nullptr;
  QString picturePath_;
  QImage picture_;  // as decoded at Open: the puzzle is made from it
  QSize pictureSize_;
  QString madeFolder_;
  QString makingFolder_;  // the folder name of the puzzle being made
  QString lastFolder_;
};
