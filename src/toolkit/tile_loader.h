// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "toolkit/toolkit.h"

class QObject;

// One folder's tile as the loader found it: the folder's place in the list,
// what describe said of it, and its picture at tile size (null when there is
// none or it cannot be read).
struct LoadedTile {
  int index = 0;
  std::optional<FolderTile> tile;
  QImage picture;
};

// Describes folders and reads their pictures off the window's thread, two at
// a time in the list's order, each picture decoded at the tile's size through
// the same checks and limits as every picture of the game (a pipe, a picture
// too large to read, a damaged one give no picture); a describe that throws
// counts as no puzzle. Each result reaches onLoaded on the receiver's
// thread. Destroying the loader abandons what is not done, and nothing waits
// for a thread: a picture being decoded is dropped when it is.
class TileLoader {
 public:
  TileLoader(QObject& receiver, const QStringList& folders, DescribeFolder describe,
             const QSize& pictureSize, std::function<void(LoadedTile)> onLoaded);
  ~TileLoader();
  TileLoader(const TileLoader&) = delete;
  TileLoader& operator=(const TileLoader&) = delete;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

// What one tile's picture may cost to decode, in pixels: a whole 4000 x 4000
// picture, as much as one picture of a board may take; a JPEG shown smaller
// costs a small part of its pixels.
inline constexpr qint64 kTileDecodeBudget = 16'000'000;
