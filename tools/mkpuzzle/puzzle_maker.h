// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "board_plan.h"
#include "maker_error.h"
#include "puzzle_names.h"

struct MakeRequest {
  QString picturePath;
  // The picture as already decoded from picturePath (upright, as
  // ReadSourcePicture gives it): when set, the puzzle is made from it and
  // the file is not read again, so what was shown is what is made.
  QImage picture;
  std::optional<int> rows;
  std::optional<int> cols;
  std::optional<int> pieces;  // used when neither rows nor cols are given
  PuzzleNames names;
  // The title in other languages, written as name[<language>] keys in the
  // order given: {"de", "Frohe Weihnachten"}.
  QList<std::pair<QString, QString>> localTitles;
  QString format = QStringLiteral("jpg");
  QString outputDir;  // the puzzle folder is made inside it
  bool replace = false;
  QString update;
};

struct MadePuzzle {
  QString folder;
  BoardPlan plan;
  std::int32_t selcolor = 0;
};

inline constexpr int kDefaultPieces = 12;

// Throws unless the path names a regular file (or a link to one); never
// opens it, so a named pipe or a device cannot make the maker wait.
void CheckPictureFile(const QString& path);

// Reads a JPEG, PNG, HEIC/HEIF, WebP, BMP or GIF picture (the content
// decides, not the file name), turned upright as the camera recorded it.
// Throws when it is not a picture or the decoder reports it damaged or
// incomplete.
QImage ReadSourcePicture(const QString& path);
// The same, but a large JPEG is decoded at a reduced scale that still gives
// at least `atLeast` upright pixels (see SourcePicture).
QImage ReadSourcePicture(const QString& path, QSize atLeast);

// The size at which the whole picture must be decoded for the board to be
// cut from it without enlarging: the picture's size scaled as the board
// scales its centred crop, plus a pixel or two for rounding.
QSize SizeForBoard(QSize picture, const BoardPlan& plan);

// The grid for a picture from the counts the user gave; throws for counts
// outside the board.
BoardPlan PlanForRequest(QSize picture, const MakeRequest& request);

// The picture scaled and cropped to the board, on white where it was
// transparent.
QImage BoardPicture(const QImage& source, const BoardPlan& plan);

// Makes outputDir/<folder> and returns what it made. The folder is built
// beside its final place and only moved there once the game's own reader has
// opened it, so a failure never leaves half a puzzle behind, and --replace
// never loses the old puzzle to a failed new one.
MadePuzzle MakePuzzle(const MakeRequest& request,
                      const std::function<void(const QString&)>& progress);

// A link to a puzzle folder kept elsewhere: in the player's puzzles folder,
// one of the puzzles that come with the game, which the launcher links there.
// It is a puzzle, but not one to replace.
bool IsLinkedPuzzle(const QString& folder);

// $XDG_DATA_HOME/tessarino/puzzles, ~/.local/share/tessarino/puzzles when unset;
// empty when HOME is not set either, as the launcher finds no folder then.
QString DefaultOutputDir();
// Why there is no default output folder, in the launcher's words.
QString NoDataFolderReason();
