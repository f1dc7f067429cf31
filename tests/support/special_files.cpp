// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/special_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>

// Creates pipes, sockets and links at a given path and names each kind for test messages.
// MakeSpecialFile expects the path to be free, since mkfifo, bind and symlink refuse an existing
// name; such a refusal comes back as false.
const char* NameOf(SpecialFile kind) {
  switch (kind) {
    case SpecialFile::Fifo: return "named pipe";
    case SpecialFile::Socket: return "unix socket";
    case SpecialFile::DevZero: return "link to /dev/zero";
    case SpecialFile::LinkToFifo: return "link to a named pipe";
  }
  return "?";
}

bool MakeSpecialFile(SpecialFile kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
    case SpecialFile::Fifo: return ::mkfifo(name.constData(), 0666) == 0;
    case SpecialFile::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The name needs room for its closing zero, which the zeroed address supplies: with the 108
      // bytes Linux has here, 107 is the longest name that fits.
      if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
      std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) return false;
      // The socket file stays after its descriptor is closed.
      const bool bound =
          ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      return bound;
    }
    case SpecialFile::DevZero: return ::symlink("/dev/zero", name.constData()) == 0;
    case SpecialFile::LinkToFifo: {
      const QByteArray pipe = name + ".pipe";
      // The pipe is made first, and it stays behind if the link then fails.
      return ::mkfifo(pipe.constData(), 0666) == 0 &&
             ::symlink(pipe.constData(), name.constData()) == 0;
    }
  }
  return false;
}
