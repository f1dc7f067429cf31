// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the system refused a file, in the player's language: the everyday
// reasons (missing, not allowed, disk full, ...) are the game's own texts,
// translated like every other; any other reason is the system's own words.
QString SystemErrorText(int error);
