// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <optional>
#include <utility>

#include "files/board.h"
#include "files/puzzle_state.h"
#include "files/tpuzzle.h"
#include "game/phase.h"
#include "game/piece_grids.h"
#include "game/screen_fit.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

class AccessibleNames;
class ImageControl;
class KeyboardCursor;
class QCloseEvent;
class ShapeControl;
class QAction;
class QLabel;
class QMenuBar;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The game's one window. Every control is a fixed member made at creation;
// every piece of game state is a private field, reached by the routines the
// handlers call.
class TfPuzzle : public QMainWindow {
  Q_OBJECT

 public:
  // A fit with a scale below 1 draws the whole window smaller, for a screen
  // too small for the stored layout; the default keeps the stored layout.
  // A startFolder given is opened at start instead of the default puzzle.
  explicit TfPuzzle(const ScreenFit& fit = {}, const QString& startFolder = QString());
  ~TfPuzzle() override;

  // Controls, named as their objectName.
  QLabel* stPuzzle = nullptr;
  QPlainTextEdit* edHelp = nullptr;
  QPushButton* btAction = nullptr;
  ImageControl* imTemp = nullptr;
  ImageControl* imP0000 = nullptr;
  ShapeControl* shSelect = nullptr;

  QMenuBar* mMenu = nullptr;
  QMenu* mPuzzle = nullptr;
  QAction* mPuzzleNew = nullptr;
  QAction* mPuzzleOpen = nullptr;
  QAction* mPuzzleSave = nullptr;
  QAction* mPuzzleExit = nullptr;
  QMenu* mUpdate = nullptr;
  QAction* mUpdateDownload = nullptr;
  QMenu* mOptions = nullptr;
  QMenu* mOptionsOverride = nullptr;
  QAction* mOptionsOverrideAsk = nullptr;
  QAction* mOptionsOverrideAuto = nullptr;
  QAction* mOptionsOverrideNo = nullptr;
  QMenu* mOptionsDelete = nullptr;
  QAction* mOptionsDeleteAsk = nullptr;
  QAction* mOptionsDeleteAuto = nullptr;
  QAction* mOptionsDeleteNo = nullptr;
  QAction* mOptionsAskForSave = nullptr;
  QMenu* mHelp = nullptr;
  QAction* mHelpHelp = nullptr;
  QAction* mHelpAbout = nullptr;

  const DialogSettings dgPuzzleSelect{Text(kDialogSelectPuzzle), {}, {}};
  const DialogSettings dlgPuzzleSave{Text(kDialogSaveState), Text(kDialogSaveFilter),
                                     QStringLiteral(".tqs")};
  const DialogSettings dlgPuzzleOpen{Text(kDialogOpenState), Text(kDialogOpenFilter), {}};

  // The window's client area (below the menu bar), where every control sits.
  QWidget* ClientArea() const { return client_; }
  int ClientWidth() const;

  // The game's phase. SetPhase shows it on the action button: its caption,
  // and whether it can be pushed.
  Phase CurrentPhase() const { return phase_; }
  void SetPhase(Phase phase);

  // What the keyboard cursor and assistive technology read of the board.
  int BoardRows() const;
  int BoardCols() const;
  ImageControl* PieceControl(int row, int col) const { return PieceImages(row, col); }
  // The cell of the picked-up piece while one is picked up during play.
  std::optional<std::pair<int, int>> PickedUpPiece() const;
  KeyboardCursor* Cursor() const { return cursor_; }

  // Event handlers.
  void FormCreate(QObject* sender);
  void btActionClick(QObject* sender);
  void mPuzzleNewClick(QObject* sender);
  void mPuzzleOpenClick(QObject* sender);
  void mPuzzleSaveClick(QObject* sender);
  void mPuzzleExitClick(QObject* sender);
  void mOptionsOverrideAskClick(QObject* sender);
  void mOptionsOverrideAutoClick(QObject* sender);
  void mOptionsOverrideNoClick(QObject* sender);
  void mOptionsDeleteAskClick(QObject* sender);
  void mOptionsDeleteAutoClick(QObject* sender);
  void mOptionsDeleteNoClick(QObject* sender);
  void mOptionsAskForSaveClick(QObject* sender);
  void mUpdateDownloadClick(QObject* sender);
  void mHelpHelpClick(QObject* sender);
  void mHelpAboutClick(QObject* sender);
  // imP0101Click ... imP0815Click: each calls PieceClick with its own cell.
  void PieceControlClick(int row, int col);

 signals:
  void PhaseChanged();

 protected:
  // The window's close box (or the desktop's close command) takes the same
  // path as Puzzle > Exit: the save question, the settings file, and the
  // window stays open when that save was refused or failed.
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct TfPuzzleProbe;  // tests read the board state

  void BuildLayout();
  void BuildMenus();
  void ConnectHandlers();
  // Exit's work before the window closes: asks to save an unfinished,
  // unsaved game when the option says so, then writes the settings file.
  // False when that save was refused or failed; a failed settings write
  // throws.
  bool PrepareExit();

  QWidget* client_ = nullptr;
  Phase phase_ = Phase::Ready;
  KeyboardCursor* cursor_ = nullptr;
  AccessibleNames* accessibleNames_ = nullptr;
  bool exitPrepared_ = false;  // Exit has asked and written; its close() closes at once
  const QString startFolder_;
  PieceImageGrid cells_;  // the cell controls as they were made, for FormCreate to find

  // Board state, in declaration order; all zero until FormCreate.
  std::int32_t SelRow = 0;
  std::int32_t SelCol = 0;
  QString PuzzlesDir;
  QString DocumentsDir;
  bool StateSaved = false;
  bool SaveNotRefused = false;
  bool NoPieceSelected = false;
  TPuzzle Puzzle;
  TPuzzleState PuzzleState{};
  PieceIdGrid PieceIds;
  PieceImageGrid PieceImages;
};

// The one window of the process, valid from the start of its construction.
extern TfPuzzle* fPuzzle;
