// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>

// What the Type column of the game's file dialogs says: a saved game by its
// own name in the player's language, where the system knows the file only as
// unknown data; everything else as Qt says it.
class DialogFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};
