// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The game's own icon, at the sizes title bars and task switchers ask for.
// The pictures are rendered from the packaged icon when the game is built and
// compiled in as pixels, so no icon engine or image plugin loads at start-up.
QIcon GameIcon();
