// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// A text that Qt's own dialogs and boxes show, under Qt's own context.
struct QtText {
  const char* context;
  const char* source;
};

// Every text of Qt's that a player meets in the game's and the puzzle maker's
// file dialogs, message boxes and text fields. Debian's Qt catalogues hold
// them for some languages only, and not all of them even there (the type
// column's "Folder"), so the game's own catalogues carry them for every
// language it speaks and are asked before Qt's.
std::span<const QtText> QtTextsThePlayerSees();
