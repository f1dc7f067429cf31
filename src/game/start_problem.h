// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// When the launcher cannot make the player's folder ready, the game is never
// started on it, and a family that started it from the desktop's menu would
// see nothing at all. The launcher then starts the game in a mode that only
// reports: "tessarino --start-problem <what> [<path>]" shows one box saying
// why and what to do, and ends with status 1. <what> is one of:
//   no-home       neither XDG_DATA_HOME nor HOME is set
//   folder PATH   the folder PATH cannot be made (or entered)
//   link PATH     the link PATH to a shipped file cannot be made
//   installation PATH   the game's own data folder PATH is missing

inline constexpr char kStartProblemOption[] = "--start-problem";

// The text of the box for the launcher's arguments after the option; an
// unknown <what> gets a general text.
QString StartProblemText(const QStringList& arguments);

// Shows the box through the toolkit; returns the status the program ends with.
int ReportStartProblem(const QStringList& arguments);
