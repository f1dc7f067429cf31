// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Files that are not regular files, as a player (or a prank) may leave them
// where the game expects one.
enum class SpecialFile {
  Fifo,        // a named pipe nobody writes to: opening it for reading waits
  Socket,      // a unix socket
  DevZero,     // a link to /dev/zero, endless zero bytes
  LinkToFifo,  // a link to a named pipe
};

const char* NameOf(SpecialFile kind);

// Makes one at path (a link's pipe lies beside it, named path + ".pipe");
// false when the system does not allow it.
bool MakeSpecialFile(SpecialFile kind, const QString& path);

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Fifo, SpecialFile::Socket,
                                                SpecialFile::DevZero, SpecialFile::LinkToFifo};
