// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "files/puzzle_file.h"
#include "game/display_puzzle.h"
#include "game/read_puzzle.h"
#include "toolkit/image_control.h"
#include "toolkit/randomness.h"

// Gives each test a temporary current folder and a scripted toolkit, then drives the real game
// window with mouse clicks. The toolkit and random source are installed here, before a window can
// be made; the click and cell helpers use window_, so one of the CreateWindow methods must come
// first.
void WindowTest::SetUp() {
  ASSERT_TRUE(work_.isValid());
  previousDir_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work_.path()));
  SetToolkit(&toolkit);
  SetRandomness(&toolkit);
}

// Undoes SetUp in reverse. The window goes first, while the toolkit it may call is still
// installed, and the old current folder returns before work_ deletes the temporary one.
void WindowTest::TearDown() {
  window_.reset();
  SetRandomness(nullptr);
  SetToolkit(nullptr);
  QDir::setCurrent(previousDir_);
}

QString WindowTest::AddPuzzle(const QString& folderName, const FixtureOptions& options) {
  const QString folder = work_.path() + QStringLiteral("/puzzles/") + folderName;
  MakeFixturePuzzle(folder, options);
  return folder;
}

QString WindowTest::AddDefaultPuzzle(const FixtureOptions& options) {
  return AddPuzzle(QString::fromLatin1(kDefaultPuzzleFolder), options);
}

// A second call builds the new window before destroying the old one, and references returned
// earlier then dangle.
TfPuzzle& WindowTest::CreateWindow(const ScreenFit& fit) {
  window_ = std::make_unique<TfPuzzle>(fit);
  window_->show();
  QApplication::processEvents();
  return *window_;
}

TfPuzzle& WindowTest::CreateWindowStartedWith(const QString& startFolder) {
  window_ = std::make_unique<TfPuzzle>(ScreenFit{}, startFolder);
  window_->show();
  QApplication::processEvents();
  return *window_;
}

void WindowTest::ClickAt(QPoint clientPos) {
  QWidget* client = window_->ClientArea();
  // childAt finds no widget on bare background, so the client area itself takes the click. The
  // position is translated for the target: with a child at (100, 40), a click at (110, 45) reaches
  // it as (10, 5).
  QWidget* target = client->childAt(clientPos);
  if (target == nullptr) target = client;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(client, clientPos));
}

void WindowTest::ClickCell(int row, int col) {
  ImageControl* cell = TfPuzzleProbe::PieceImages(*window_)(row, col);
  QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
}

void WindowTest::PushAction() { QTest::mouseClick(window_->btAction, Qt::LeftButton); }

void WindowTest::DisplayFolder(TfPuzzle& w, const QString& folder) {
  TPuzzle read;
  QString errorText;
  ReadPuzzle(folder, read, errorText);
  // A failed assertion leaves only this helper: the board keeps its former puzzle and the calling
  // test runs on.
  ASSERT_TRUE(errorText.isEmpty()) << errorText.toStdString();
  w.Board().Puzzle = read;
  DisplayPuzzle(w.Board(), w);
}

std::optional<QString> WindowTest::Shown(int row, int col) {
  return ShownPieceId(*TfPuzzleProbe::PieceImages(*window_)(row, col));
}
