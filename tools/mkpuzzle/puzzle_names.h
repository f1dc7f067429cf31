// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The names one puzzle goes by: the title the game shows, the folder it lives
// in and the common start of its picture files.
struct PuzzleNames {
  QString title;     // "Merry Xmas"
  QString folder;    // "P016 - Merry Xmas" or "Merry Xmas"
  QString fileBase;  // "merryxmas"
};

inline constexpr int kMaxTitleLength = 60;

// Names for a --name text and an optional puzzle number. A name already in
// the "Pnnn - Title" form keeps its number in the folder name and shows only
// the title; a number puts such a prefix in front. The folder name is safe on
// every system: no separators, no control characters, nothing that could
// climb out of the output folder. Empty when nothing usable is left.
std::optional<PuzzleNames> NamesFor(const QString& name, std::optional<int> number);

// The title for a name as given: control characters become blanks, runs of
// blanks one, characters that turn the writing direction are left out, and
// at most kMaxTitleLength characters are kept.
QString CleanTitle(const QString& name);

// A readable title from a picture's file name: "summer_beach" -> "summer beach".
QString TitleFromFileName(const QString& fileName);
