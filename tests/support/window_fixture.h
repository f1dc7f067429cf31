// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTemporaryDir>
#include <memory>

#include "game/tf_puzzle.h"
#include "support/fixture_puzzle.h"
#include "support/scripted_toolkit.h"

// Read and write access to the board state and the window's own fields for tests.
struct TfPuzzleProbe {
  static std::int32_t& SelRow(TfPuzzle& w) { return w.board_.SelRow; }
  static std::int32_t& SelCol(TfPuzzle& w) { return w.board_.SelCol; }
  static QString& PuzzlesDir(TfPuzzle& w) { return w.PuzzlesDir; }
  static QString& DocumentsDir(TfPuzzle& w) { return w.DocumentsDir; }
  static bool& StateSaved(TfPuzzle& w) { return w.board_.StateSaved; }
  static bool& SaveNotRefused(TfPuzzle& w) { return w.board_.SaveNotRefused; }
  static bool& NoPieceSelected(TfPuzzle& w) { return w.board_.NoPieceSelected; }
  static TPuzzle& Puzzle(TfPuzzle& w) { return w.board_.Puzzle; }
  static TPuzzleState& PuzzleState(TfPuzzle& w) { return w.board_.PuzzleState; }
  static PieceIdGrid& PieceIds(TfPuzzle& w) { return w.board_.PieceIds; }
  static PieceImageGrid& PieceImages(TfPuzzle& w) { return w.PieceImages; }
};

// Each test runs in a fresh temporary working folder with the scripted
// toolkit installed; the window is made on request, so a test can prepare
// puzzles and settings first.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The working folder (holds puzzles/ and tessarino.conf).
  QString WorkDir() const { return work_.path(); }
  // Makes WorkDir()/puzzles/<folderName> from solid-colour pictures and returns its path.
  QString AddPuzzle(const QString& folderName, const FixtureOptions& options);
  // The default puzzle folder FormCreate reads.
  QString AddDefaultPuzzle(const FixtureOptions& options);

  TfPuzzle& CreateWindow(const ScreenFit& fit = {});
  // The game as started with startFolder as its argument.
  TfPuzzle& CreateWindowStartedWith(const QString& startFolder);
  TfPuzzle& Window() { return *window_; }
  bool HasWindow() const { return window_ != nullptr; }

  // A real left click where the player points, in client-area coordinates:
  // delivered to whatever widget lies under that point.
  void ClickAt(QPoint clientPos);
  // A real left click in the middle of cell (row, col).
  void ClickCell(int row, int col);
  void PushAction();
  // Reads a puzzle folder the way the menu commands do and lays it out on
  // the board of window w.
  void DisplayFolder(TfPuzzle& w, const QString& folder);
  // The ids the cells of the current puzzle show, judged by their pixels.
  std::optional<QString> Shown(int row, int col);

  ScriptedToolkit toolkit;

 private:
  QTemporaryDir work_;
  QString previousDir_;
  std::unique_ptr<TfPuzzle> window_;
};
