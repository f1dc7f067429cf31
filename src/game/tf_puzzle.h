// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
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
class PaintBufferWarmUp;
class QCloseEvent;
class QShowEvent;
class ShapeControl;
class QAction;
class QLabel;
class QMenuBar;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The game's one window. Every control is a fixed member made at creation
// (the program's start may leave the cells its board does not use until the
// window is on the screen); every piece of game state is a private field,
// reached by the routines the handlers call.
class TfPuzzle : public QMainWindow {
  Q_OBJECT

 public:
  // A fit with a scale below 1 draws the whole window smaller, for a screen
  // too small for the stored layout; the default keeps the stored layout.
  // A startFolder given is opened at start instead of the default puzzle.
  // SpareCells::AfterFirstPaint makes only the cells the start puzzle shows
  // with the window, and the others, hidden at their stored places, as soon
  // as the window has been painted: the player sees the board sooner.
  enum class SpareCells { WithWindow, AfterFirstPaint };
  explicit TfPuzzle(const ScreenFit& fit = {}, const QString& startFolder = QString(),
                    SpareCells spareCells = SpareCells::WithWindow);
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
  // Makes the cells of a board of that size that are not made yet; each
  // stands hidden at its stored place until the board is laid out.
  void MakeCells(int rows, int cols);
  // Hides every cell, made or not yet made, until the board shows it.
  void HideCells();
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
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct TfPuzzleProbe;  // tests read the board state

  void PlaceWindow();
  void BuildLayout();
  void BuildMenus();
  void ConnectHandlers();
  void MakeCell(int row, int col);
  // Exit's work before the window closes: asks to save an unfinished,
  // unsaved game when the option says so, then writes the settings file.
  // False when that save was refused or failed; a failed settings write
  // throws.
  bool PrepareExit();

  QWidget* client_ = nullptr;
  Phase phase_ = Phase::Ready;
  KeyboardCursor* cursor_ = nullptr;
  AccessibleNames* accessibleNames_ = nullptr;
  std::unique_ptr<PaintBufferWarmUp> paintBuffer_;
  bool exitPrepared_ = false;   // Exit has asked and written; its close() closes at once
  bool spareCellsDue_ = false;  // the cells not made yet are made after the first paint
  bool cellsHidden_ = false;    // a board has been laid out: cells outside it are hidden
  const QString startFolder_;
  // The cell controls as they were made (null until then), for FormCreate to find.
  PieceImageGrid cells_;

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
