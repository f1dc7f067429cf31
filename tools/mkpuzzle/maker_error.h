// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/errors.h"

// What the maker refuses or fails at, with the sentence the user reads, in
// the language the program speaks. One of the game's failures in kind, its
// own in type: a catch of the game's failures inside the maker passes it on.
class MakerError : public TessarinoError {
 public:
  using TessarinoError::TessarinoError;
};

// The maker will not replace an existing folder: it is no puzzle folder, or
// it holds files of someone's own. A window tells this apart from other
// failures by its type, since the sentence is translated.
class ReplaceRefused : public MakerError {
 public:
  using MakerError::MakerError;
};

// The disk has no room for the puzzle: a window says so in its own words.
class DiskFull : public MakerError {
 public:
  using MakerError::MakerError;
};
