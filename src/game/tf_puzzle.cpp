// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tf_puzzle.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <array>

#include "base/paths.h"
#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/accessible_names.h"
#include "game/board_listeners.h"
#include "game/display_puzzle.h"
#include "game/game.h"
#include "game/keyboard_cursor.h"
#include "game/layout.h"
#include "game/puzzle_menu.h"
#include "game/read_puzzle.h"
#include "game/settings.h"
#include "game/start_folder.h"
#include "game/start_up.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/error_guard.h"
#include "toolkit/image_control.h"
#include "toolkit/menu_bar_fit.h"
#include "toolkit/paint_buffer.h"
#include "toolkit/randomness.h"
#include "toolkit/scaled_window.h"
#include "toolkit/shape_control.h"

namespace {

struct Point {
  int left;
  int top;
};

// Where each piece control stands before any puzzle has been shown.
// clang-format off
constexpr std::array<std::array<Point, kMaxCols>, kMaxRows> kStoredPiecePlaces{{
    {{{16, 64}, {136, 64}, {256, 64}, {376, 64}, {496, 64}, {616, 64}, {736, 64}, {856, 64},
      {976, 64}, {1096, 64}, {672, 64}, {792, 64}, {32, 200}, {72, 200}, {104, 200}}},
    {{{16, 184}, {136, 184}, {256, 184}, {376, 184}, {496, 184}, {616, 184}, {736, 184},
      {856, 184}, {976, 184}, {1096, 184}, {672, 184}, {792, 184}, {168, 200}, {224, 200},
      {272, 200}}},
    {{{16, 304}, {136, 304}, {256, 304}, {376, 304}, {496, 304}, {616, 304}, {736, 304},
      {856, 304}, {976, 304}, {1096, 304}, {672, 304}, {792, 304}, {312, 200}, {368, 200},
      {416, 200}}},
    {{{16, 424}, {136, 424}, {256, 424}, {376, 424}, {496, 424}, {616, 424}, {736, 424},
      {856, 424}, {976, 424}, {1096, 424}, {672, 424}, {792, 424}, {456, 200}, {488, 200},
      {520, 200}}},
    {{{16, 544}, {136, 544}, {256, 544}, {376, 544}, {496, 544}, {616, 544}, {736, 544},
      {856, 544}, {976, 544}, {1096, 544}, {672, 544}, {792, 544}, {560, 200}, {592, 200},
      {664, 200}}},
    {{{32, 488}, {152, 488}, {272, 488}, {392, 488}, {512, 488}, {632, 488}, {752, 488},
      {872, 488}, {992, 488}, {1112, 488}, {688, 488}, {808, 488}, {712, 200}, {744, 200},
      {760, 200}}},
    {{{64, 528}, {184, 528}, {304, 528}, {424, 528}, {544, 528}, {664, 528}, {64, 504},
      {184, 504}, {304, 504}, {424, 504}, {544, 504}, {664, 504}, {64, 456}, {184, 456},
      {304, 456}}},
    {{{424, 456}, {544, 456}, {664, 456}, {64, 408}, {184, 408}, {304, 408}, {424, 408},
      {544, 408}, {664, 408}, {64, 352}, {184, 352}, {304, 352}, {424, 352}, {544, 352},
      {664, 352}}},
}};
// clang-format on

constexpr int kMenuBarHeight = kWindowHeight - kClientHeight;
constexpr int kStoredPieceSize = 120;

QString PieceControlName(int row, int col) { return QStringLiteral("imP") + PieceId(row, col); }

// Connects a control's signal to a handler through the one guard.
template <typename Sender, typename Signal, typename Handler>
void Bind(Sender* sender, Signal signal, QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, [handler] { Guarded(handler); });
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, bool checkable = false,
                 bool checked = false) {
  auto* action = menu->addAction(Text(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(checkable);
  action->setChecked(checked);
  action->setShortcuts({});
  action->setMenuRole(QAction::NoRole);
  return action;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  auto* menu = bar->addMenu(Text(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
  return menu;
}

QMenu* AddSubmenu(QMenu* parent, const char* name, const char* caption) {
  auto* menu = parent->addMenu(Text(caption));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Where the state-file dialogs start. Where neither HOMEDRIVE nor HOMEPATH is
// set (every Linux desktop), the user's Documents folder from the platform.
QString InitialDocumentsDir() {
  const auto drive = EnvironmentVariable(QStringLiteral("HOMEDRIVE"));
  const auto path = EnvironmentVariable(QStringLiteral("HOMEPATH"));
  if (drive || path) {
    return (drive.value_or(QString()) + path.value_or(QString())).left(255) +
           QStringLiteral("\\Documents");
  }
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
  return documents;
}

}  // namespace

TfPuzzle::TfPuzzle(const ScreenFit& fit, const QString& startFolder) : startFolder_(startFolder) {
  // Before any control exists: Qt keeps the first accessibility interface
  // it makes for a control.
  InstallAccessibleControls();
  PlaceWindow();
  // The window's paint buffer is made ready while the rest is built, once
  // the window's place and size are final: the stored ones here, or below
  // for a window drawn smaller. (A place given after the window exists would
  // count without the frame.)
  const bool scaled = fit.scale < 1.0;
  if (!scaled) paintBuffer_ = start_up::PaintBufferFor(*this);
  BuildLayout();
  BuildMenus();
  ConnectHandlers();
  // Before FormCreate, so that its pictures are decoded at the size drawn.
  if (scaled) {
    DrawScaled(*this, fit.scale);
    move(fit.place);
    paintBuffer_ = start_up::PaintBufferFor(*this);
  }
  cursor_ = new KeyboardCursor(*this);
  AttachBoardListeners(board_, *this);
  Guarded([this] { FormCreate(this); });
  accessibleNames_ = new AccessibleNames(*this);
}

// The listeners that read the board go before it does.
TfPuzzle::~TfPuzzle() {
  delete accessibleNames_;
  delete cursor_;
}

int TfPuzzle::ClientWidth() const { return client_->width(); }

int TfPuzzle::BoardRows() const { return RowsOf(board_.Puzzle); }
int TfPuzzle::BoardCols() const { return ColsOf(board_.Puzzle); }

OptionItems TfPuzzle::Options() const {
  return {mOptionsOverrideAsk, mOptionsOverrideAuto, mOptionsOverrideNo, mOptionsDeleteAsk,
          mOptionsDeleteAuto,  mOptionsDeleteNo,     mOptionsAskForSave};
}

void TfPuzzle::SetPhase(Phase phase) { ::SetPhase(board_, *this, phase); }

void TfPuzzle::PlaceWindow() {
  setObjectName(QStringLiteral("fPuzzle"));
  setWindowTitle(Text(kWindowTitle));
  // Without CustomizeWindowHint the platform may add the maximize button back.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QFont windowFont = font();
  windowFont.setPixelSize(kWindowFontPixels);
  setFont(windowFont);
  // The stored place is the outer corner of the window, frame included.
  resize(kWindowWidth, kWindowHeight);
  move(kWindowLeft, kWindowTop);
}

void TfPuzzle::BuildLayout() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  // The main window lays its client area out only when it is shown, but
  // FormCreate already places the preview by the client width, so the client
  // area gets its stored size at once.
  client_->resize(kWindowWidth, kClientHeight);

  // Drawn controls first, so the marker lies above the pictures and the
  // windowed controls above them all.
  imTemp = new ImageControl(client_);
  imTemp->setObjectName(QStringLiteral("imTemp"));
  imTemp->setGeometry(1260, 312, 200, 200);
  imTemp->hide();

  imP0000 = new ImageControl(client_, ImageControl::Fit::Proportional);
  imP0000->setObjectName(QStringLiteral("imP0000"));
  imP0000->setGeometry(1240, 64, 240, 120);

  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) MakeCell(row, col);
  }

  shSelect = new ShapeControl(client_);
  shSelect->setObjectName(QStringLiteral("shSelect"));
  shSelect->setGeometry(1348, 544, 25, 25);
  shSelect->hide();

  stPuzzle = new QLabel(Text(kStoredPuzzleTitle), client_);
  stPuzzle->setObjectName(QStringLiteral("stPuzzle"));
  // The puzzle's name comes from its file: shown as written, never as markup.
  stPuzzle->setTextFormat(Qt::PlainText);
  stPuzzle->setGeometry(16, 16, 1200, 29);
  stPuzzle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont titleFont = stPuzzle->font();
  titleFont.setPixelSize(kTitleFontPixels);
  titleFont.setBold(true);
  stPuzzle->setFont(titleFont);
  stPuzzle->setFocusPolicy(Qt::NoFocus);

  edHelp = new QPlainTextEdit(client_);
  edHelp->setObjectName(QStringLiteral("edHelp"));
  edHelp->setGeometry(16, 680, 1200, 56);
  edHelp->setReadOnly(true);
  edHelp->setFocusPolicy(Qt::NoFocus);
  // A palette rather than a style sheet: a style sheet brings Qt's whole
  // style-sheet machinery into start-up for one colour.
  QPalette helpPalette = edHelp->palette();
  helpPalette.setColor(QPalette::Base, QColor(255, 251, 240));
  edHelp->setPalette(helpPalette);
  edHelp->setPlainText(Text(kStartHint));

  btAction = new QPushButton(Text(kCaptionStart), client_);
  btAction->setObjectName(QStringLiteral("btAction"));
  btAction->setGeometry(1386, 705, 94, 31);
  btAction->setFocusPolicy(Qt::TabFocus);
  btAction->setAutoDefault(false);
}

void TfPuzzle::BuildMenus() {
  // The menu bar is always the window's own. Said before the bar is made,
  // Qt does not ask the session bus for a desktop's global menu (a wait on
  // another process) only to be told to keep the bar in the window.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  mMenu = new QMenuBar(this);
  mMenu->setObjectName(QStringLiteral("mMenu"));
  mMenu->setFixedHeight(kMenuBarHeight);
  mMenu->setNativeMenuBar(false);
  setMenuBar(mMenu);

  mPuzzle = AddMenu(mMenu, "mPuzzle", kMenuPuzzle);
  mPuzzleNew = AddItem(mPuzzle, "mPuzzleNew", kMenuPuzzleNew);
  mPuzzleOpen = AddItem(mPuzzle, "mPuzzleOpen", kMenuPuzzleOpen);
  mPuzzleSave = AddItem(mPuzzle, "mPuzzleSave", kMenuPuzzleSave);
  mPuzzleExit = AddItem(mPuzzle, "mPuzzleExit", kMenuPuzzleExit);

  mUpdate = AddMenu(mMenu, "mUpdate", kMenuUpdate);
  mUpdateDownload = AddItem(mUpdate, "mUpdateDownload", kMenuUpdateDownload);

  mOptions = AddMenu(mMenu, "mOptions", kMenuOptions);
  mOptionsOverride = AddSubmenu(mOptions, "mOptionsOverride", kMenuOverride);
  mOptionsOverrideAsk =
      AddItem(mOptionsOverride, "mOptionsOverrideAsk", kMenuOverrideAsk, true, true);
  mOptionsOverrideAuto =
      AddItem(mOptionsOverride, "mOptionsOverrideAuto", kMenuOverrideAuto, true, false);
  mOptionsOverrideNo =
      AddItem(mOptionsOverride, "mOptionsOverrideNo", kMenuOverrideNo, true, false);
  mOptionsDelete = AddSubmenu(mOptions, "mOptionsDelete", kMenuDelete);
  mOptionsDeleteAsk = AddItem(mOptionsDelete, "mOptionsDeleteAsk", kMenuDeleteAsk, true, false);
  mOptionsDeleteAuto = AddItem(mOptionsDelete, "mOptionsDeleteAuto", kMenuDeleteAuto, true, true);
  mOptionsDeleteNo = AddItem(mOptionsDelete, "mOptionsDeleteNo", kMenuDeleteNo, true, false);
  mOptionsAskForSave = AddItem(mOptions, "mOptionsAskForSave", kMenuAskForSave, true, true);
  mOptionsSound = AddItem(mOptions, "mOptionsSound", kMenuSound, true, true);

  mHelp = AddMenu(mMenu, "mHelp", kMenuHelp);
  mHelpHelp = AddItem(mHelp, "mHelpHelp", kMenuHelpHelp);
  mHelpAbout = AddItem(mHelp, "mHelpAbout", kMenuHelpAbout);
  KeepTitlesOnTheBar(*mMenu);
}

void TfPuzzle::ConnectHandlers() {
  Bind(btAction, &QPushButton::clicked, this, [this] { btActionClick(btAction); });

  const auto bindItem = [this](QAction* item, void (TfPuzzle::*handler)(QObject*)) {
    Bind(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
  };
  bindItem(mPuzzleNew, &TfPuzzle::mPuzzleNewClick);
  bindItem(mPuzzleOpen, &TfPuzzle::mPuzzleOpenClick);
  bindItem(mPuzzleSave, &TfPuzzle::mPuzzleSaveClick);
  bindItem(mPuzzleExit, &TfPuzzle::mPuzzleExitClick);
  bindItem(mUpdateDownload, &TfPuzzle::mUpdateDownloadClick);
  bindItem(mHelpHelp, &TfPuzzle::mHelpHelpClick);
  bindItem(mHelpAbout, &TfPuzzle::mHelpAboutClick);

  // Qt flips a checkable item's mark before it reports the click; the option
  // handlers set every mark themselves, so the flip is undone first.
  const auto bindOption = [this](QAction* item, void (TfPuzzle::*handler)(QObject*)) {
    QObject::connect(item, &QAction::triggered, this, [this, item, handler](bool checkedNow) {
      item->setChecked(!checkedNow);
      Guarded([this, item, handler] { (this->*handler)(item); });
    });
  };
  bindOption(mOptionsOverrideAsk, &TfPuzzle::mOptionsOverrideAskClick);
  bindOption(mOptionsOverrideAuto, &TfPuzzle::mOptionsOverrideAutoClick);
  bindOption(mOptionsOverrideNo, &TfPuzzle::mOptionsOverrideNoClick);
  bindOption(mOptionsDeleteAsk, &TfPuzzle::mOptionsDeleteAskClick);
  bindOption(mOptionsDeleteAuto, &TfPuzzle::mOptionsDeleteAutoClick);
  bindOption(mOptionsDeleteNo, &TfPuzzle::mOptionsDeleteNoClick);
  bindOption(mOptionsAskForSave, &TfPuzzle::mOptionsAskForSaveClick);
}

void TfPuzzle::MakeCell(int row, int col) {
  auto* cell = new ImageControl(client_);
  cell->setObjectName(PieceControlName(row, col));
  const Point place = kStoredPiecePlaces[row - 1][col - 1];
  cell->setGeometry(place.left, place.top, kStoredPieceSize, kStoredPieceSize);
  Bind(cell, &ImageControl::clicked, this, [this, row, col] { PieceControlClick(row, col); });
  cells_(row, col) = cell;
}

void TfPuzzle::HideCells() {
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) cells_(row, col)->hide();
  }
}

void TfPuzzle::FormCreate(QObject*) {
  for (int row = 1; row <= kMaxRows; ++row) {
    for (int col = 1; col <= kMaxCols; ++col) {
      PieceImages(row, col) = cells_(row, col);
    }
  }
  TheRandomness().SeedRandom(TheRandomness().TickCount());
  LoadSettings(Options());
  PuzzlesDir = ToPlatformPath(CurrentDir() + QStringLiteral("/puzzles"));
  DocumentsDir = InitialDocumentsDir();
  const QString defaultFolder = StartPuzzleFolder(PuzzlesDir, startFolder_);
  TPuzzle read;
  QString errorText;
  ReadPuzzle(defaultFolder, read, errorText);
  if (errorText.isEmpty()) {
    board_.Puzzle = read;
    DisplayPuzzle(board_, *this);
  }
  board_.StateSaved = true;
}

void TfPuzzle::closeEvent(QCloseEvent* event) {
  if (exitPrepared_) {
    event->accept();
    return;
  }
  // Kept open unless Exit's work goes through; an error in it is reported
  // like any handler's, and the window stays.
  event->ignore();
  Guarded([this, event] {
    if (PrepareExit(board_, dlgPuzzleSave, DocumentsDir, Options())) event->accept();
  });
}

void TfPuzzle::btActionClick(QObject*) { ::btActionClick(board_, *this); }

void TfPuzzle::mPuzzleNewClick(QObject*) { NewPuzzle(board_, *this, dgPuzzleSelect, PuzzlesDir); }

void TfPuzzle::mPuzzleOpenClick(QObject*) {
  OpenGame(board_, *this, dlgPuzzleOpen, DocumentsDir, Options());
}

void TfPuzzle::mPuzzleSaveClick(QObject*) {
  SaveGame(board_, dlgPuzzleSave, DocumentsDir, Options());
}

void TfPuzzle::mPuzzleExitClick(QObject*) {
  if (PrepareExit(board_, dlgPuzzleSave, DocumentsDir, Options())) {
    exitPrepared_ = true;  // the close event this sends asks nothing again
    close();
    exitPrepared_ = false;
  }
}

void TfPuzzle::PieceControlClick(int row, int col) { PieceClick(board_, *this, row, col); }
