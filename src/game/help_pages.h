// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help page and the download page, shown however the player's computer
// allows: the desktop opens them; when it reports it cannot, the game shows
// the help page in a window of its own, and when that fails too, a box says
// which file or address it is. Nothing the player asks for ends unseen.

// The help page of the working folder, "help.html", with "#part" for a place in it.
void ShowHelpPage(const QString& page);

// The help page in the game's language when the working folder has one
// (help.<language>.html), the English help.html otherwise.
QString HelpPageName();
// The download page at the address the build names; without one, the help
// page's section on getting more puzzles.
void OpenDownloadPage(const QString& address);
