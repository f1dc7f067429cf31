// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "files/board.h"
#include "game/board_model.h"
#include "game/board_screen.h"
#include "game/piece_grids.h"
#include "game/screen_fit.h"
#include "game/settings.h"
#include "game/texts.h"
#include "toolkit/toolkit.h"

class AccessibleNames;
class ImageControl;
class KeyboardCursor;
class PaintBufferWarmUp;
class QCloseEvent;
class ShapeControl;
class QAction;
class QLabel;
class QMenuBar;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The game's one window: the form. Every control is a fixed member made at
// creation. The board's state lives in its
// BoardModel; the window is the screen the rules show it on, and each
// handler calls the routine that does its work.
//
// Where the handlers are, and the routines they call:
//   tf_puzzle.cpp      FormCreate, btActionClick, PieceControlClick (the
//                      cells' clicks), mPuzzle...Click, the close box; they
//                      call the rules (game.h, display_puzzle.h) and the
//                      Puzzle menu's commands (puzzle_menu.h)
//   options_menu.cpp   mOptions...Click
//   help_commands.cpp  mUpdateDownloadClick, mHelpHelpClick, mHelpAboutClick
//   window_screen.cpp  what the rules show, through BoardScreen
class TfPuzzle : public QMainWindow, public BoardScreen {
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
  QAction* mOptionsSound = nullptr;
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

  // The board the window shows; its listeners connect to it.
  BoardModel& Board() { return board_; }
  const BoardModel& Board() const { return board_; }

  // The game's phase. SetPhase shows it on the action button (its caption,
  // and whether it can be pushed) and tells the board's listeners.
  Phase CurrentPhase() const { return board_.CurrentPhase(); }
  void SetPhase(Phase phase);
  // The seven option items, in the order of the settings file.
  OptionItems Options() const;

  // What the keyboard cursor and assistive technology read of the board.
  int BoardRows() const;
  int BoardCols() const;
  ImageControl* PieceControl(int row, int col) const { return PieceImages(row, col); }
  // Hides every cell until the board shows it.
  void HideCells();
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
  // The finished game's offer: the same puzzle again, ready to start, or
  // Puzzle > New.
  void btPlayAgainClick(QObject* sender);
  void btAnotherPuzzleClick(QObject* sender);

  // A puzzle folder handed over by the puzzle maker: the window comes to the
  // front and, once an unsaved game has been offered for saving, shows it as
  // Puzzle > New shows a chosen folder (puzzle_handover.cpp).
  void OpenHandedPuzzle(const QString& folder);
  // The folder of the puzzle on the board; empty when none is shown.
  QString ShownPuzzleFolder() const;

 protected:
  // The window's close box (or the desktop's close command) takes the same
  // path as Puzzle > Exit: the save question, the settings file, and the
  // window stays open when that save was refused or failed.
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct TfPuzzleProbe;  // tests read the board state

  void PlaceWindow();
  void BuildLayout();
  void BuildMenus();
  void ConnectHandlers();
  void MakeCell(int row, int col);

  // BoardScreen, in window_screen.cpp.
  void ShowCaption(const QString& text, int width) override;
  std::unique_ptr<BoardLayOut> LayOutBoard(const TPuzzle& puzzle) override;
  void ShowPieces(const TPuzzle& puzzle,
                  const std::function<QString(int row, int col)>& pieceOf) override;
  void ExchangePictures(int row1, int col1, int row2, int col2) override;
  void ShowMarker(const TPuzzle& puzzle, int row, int col) override;
  void HideMarker() override;
  void ShowHelp(const QString& text, HelpPlace place) override;
  void ShowPhase(Phase phase) override;

  BoardModel board_;
  QWidget* client_ = nullptr;
  KeyboardCursor* cursor_ = nullptr;
  AccessibleNames* accessibleNames_ = nullptr;
  std::unique_ptr<PaintBufferWarmUp> paintBuffer_;
  bool exitPrepared_ = false;  // Exit has asked and written; its close() closes at once
  const QString startFolder_;
  // The cell controls as they were made, for FormCreate to find.
  PieceImageGrid cells_;

  // Where the dialogs start; empty until FormCreate.
  QString PuzzlesDir;
  QString DocumentsDir;
  // The cells as the rules place them (FormCreate sets them).
  PieceImageGrid PieceImages;
};
