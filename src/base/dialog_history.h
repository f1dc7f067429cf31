// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Qt's file dialog keeps its history (the folders visited, the sidebar) in a
// settings file of Qt's own, by default ~/.config/QtProject.conf, and writes
// it every time it closes. The game and the maker write nothing of the
// player's home but their own folder, so that file goes there: call this
// before the first dialog opens.
void KeepDialogHistoryIn(const QString& folder);
