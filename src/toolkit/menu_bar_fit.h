// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

// Keeps every menu's title on a menu bar of fixed height. Qt moves a title
// taller than the bar behind the bar's overflow button, and a language drawn
// in a font with a taller line than the window's own (Noto CJK's line is a
// quarter taller than DejaVu's) would show no menu at all. Such a bar gets a
// font just small enough for its titles; the menus keep the window's font,
// and a bar whose titles fit is left exactly as it is.
void KeepTitlesOnTheBar(QMenuBar& bar);
