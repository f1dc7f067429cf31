// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a game stands, as the action button shows it: Ready (Start), Playing
// (Show), Viewing the finished picture (Restore), Completed (the button greyed
// out). The board keeps the phase; the button's caption only displays it.
enum class Phase { Ready, Playing, Viewing, Completed };
