// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/as_player.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "support/watchdog.h"

// Runs a function in a forked child that has given up root's rights, and brings its text back
// through a pipe. Player picks the ids: the current user when that is not root, otherwise
// "nobody", and none if that entry is absent or has uid 0 itself. In RunAsPlayer the child reports
// failure by exit code, while the parent reads the text to its end, collects the child and turns
// its status into an outcome.
std::optional<PlayerIds> Player() {
  if (::geteuid() != 0) return PlayerIds{::geteuid(), ::getegid()};
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
  return PlayerIds{nobody->pw_uid, nobody->pw_gid};
}

bool CanGiveFilesAway() { return ::geteuid() == 0; }

PlayerRun RunAsPlayer(const std::function<QString()>& body) {
  using Outcome = PlayerRun::Outcome;
  const std::optional<PlayerIds> player = Player();
  if (!player) return {Outcome::NoPlayer, {}, QStringLiteral("there is no user \"nobody\"")};
  int channel[2];
  if (::pipe(channel) != 0) return {Outcome::Failed, {}, QStringLiteral("no pipe")};
  const pid_t child = ::fork();
  if (child < 0) return {Outcome::Failed, {}, QStringLiteral("no child process")};
  if (child == 0) {
    ::close(channel[0]);
    // The groups go first, because after setuid the process may no longer change them. The last
    // setuid(0) has to fail: that shows root cannot be regained.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(player->gid) != 0 ||
                             ::setuid(player->uid) != 0 || ::setuid(0) == 0)) {
      ::_exit(2);  // still privileged: the test would prove nothing
    }
    const QByteArray text = body().toUtf8();
    qsizetype done = 0;
    while (done < text.size()) {
      const ssize_t wrote = ::write(channel[1], text.constData() + done,
                                    static_cast<std::size_t>(text.size() - done));
      if (wrote <= 0 && errno != EINTR) ::_exit(3);
      if (wrote > 0) done += wrote;
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  const Watchdog watchdog("a step run as the player", std::chrono::seconds(20));
  QByteArray text;
  char buffer[4096];
  for (;;) {
    // Reading comes before waitpid: a child with more text than the pipe holds would otherwise
    // block in write and never exit.
    const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, got);
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(channel[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
    return {Outcome::NoPlayer, {}, QStringLiteral("root's rights could not be given up")};
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status, so exit code 3 reads as 768 on Linux.
    return {
        Outcome::Failed, {}, QStringLiteral("the child process failed (status %1)").arg(status)};
  }
  return {Outcome::Ran, QString::fromUtf8(text), {}};
}
