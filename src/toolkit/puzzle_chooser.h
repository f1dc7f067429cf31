// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QListView>
#include <QString>
#include <memory>
#include <optional>

#include "toolkit/toolkit.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class TileLoader;
struct LoadedTile;

// The tiles: Enter (or Return) chooses the current tile, Backspace goes up
// one folder; arrows, Home and End walk the tiles as in any list.
class TileView : public QListView {
  Q_OBJECT

 public:
  explicit TileView(QWidget* parent);

 signals:
  void Chosen(const QModelIndex& index);
  void UpWanted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The folder dialog with pictures. Every folder inside the one it shows is a
// large tile: a puzzle (as the request's describe tells) with its complete
// picture, its name and its detail line, any other folder with the folder's
// name, so that a parent can still walk anywhere. Choosing a puzzle tile
// (Enter, a double click) returns its folder; choosing another folder walks
// into it; "Up one folder" (or Backspace) walks out; Open returns the
// selected tile's folder, or the one shown when none is selected; Escape
// cancels. The tiles fill in as their pictures are read off the window's
// thread, so a folder of many puzzles shows and answers at once; a tile
// chosen before it is read is taken as soon as it is.
class PuzzleChooser : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize kPictureSize{200, 140};

  PuzzleChooser(const DialogRequest& request, QWidget* parent);
  ~PuzzleChooser() override;

  // The folder the dialog returns once accepted, with the platform's separators.
  QString ChosenFolder() const { return chosen_; }
  QString ShownFolder() const { return folder_; }
  TileView* Tiles() const { return view_; }
  // Tiles whose puzzle and picture are still being read.
  int TilesLoading() const { return loading_; }

  void ShowFolder(const QString& folder);

 private:
  void Choose(const QModelIndex& index);
  void ChooseFolder(const QString& folder);
  void Up();
  void OpenSelected();
  void ApplyTile(const LoadedTile& loaded);

  DescribeFolder describe_;
  QString folder_;
  QString chosen_;
  QLabel* place_;
  QPushButton* up_;
  TileView* view_;
  QStandardItemModel* model_;
  std::unique_ptr<TileLoader> loader_;
  int loading_ = 0;
  int chosenEarly_ = -1;  // the row chosen while its tile was still being read
};

// Runs the chooser modal: the chosen folder, or nothing when cancelled.
std::optional<QString> ChoosePuzzleFolder(const DialogRequest& request, QWidget* parent);
