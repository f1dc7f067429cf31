// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/puzzle_tiles.h"

#include <cstdint>

#include "files/piece_id.h"
#include "files/puzzle_file.h"
#include "game/texts.h"

// Makes a chooser tile by reading the folder's puzzle file into a local TPuzzle; an error text
// means no tile. Rows times columns give the count: 3 by 4 shows 12.
std::optional<FolderTile> DescribePuzzleFolder(const QString& folder) {
  TPuzzle puzzle;
  if (!ReadPuzzleFile(folder, puzzle).isEmpty()) return std::nullopt;
  const std::uint32_t pieces =
      static_cast<std::uint32_t>(puzzle.piece_rows) * static_cast<std::uint32_t>(puzzle.piece_cols);
  return FolderTile{ShownName(puzzle), TilePiecesText(pieces), CompletePicturePath(puzzle)};
}
