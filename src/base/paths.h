// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Paths are built with "/" between their parts; before a file is used every
// "/" and "\" becomes the platform's separator.
QString ToPlatformPath(const QString& path);

// The process's working folder (not the program's folder).
QString CurrentDir();

// True for an existing file; a folder of that name does not count.
bool FileExists(const QString& path);

// The folder of a path: up to its last "\", "/" or ":", dropping a trailing
// "\" or "/" unless it follows ":", "\" or "/". Empty when none is there.
QString FolderOf(const QString& path);

// Environment variable by name, matched without regard to case; nothing when
// unset (a variable set to empty text is set).
std::optional<QString> EnvironmentVariable(const QString& name);

// Removes leading and trailing characters with codes 0 to 32.
QString TrimControls(const QString& text);
