// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <optional>

// The player the rights tests run as: a user without special rights. When
// the tests run as root that is the user "nobody"; otherwise the tests' own
// user already is one.
struct PlayerIds {
  uid_t uid;
  gid_t gid;
};
std::optional<PlayerIds> Player();

// True when the tests can make files that belong to someone else (root only).
bool CanGiveFilesAway();

struct PlayerRun {
  enum class Outcome {
    Ran,       // text holds what body gave
    NoPlayer,  // no user without rights to run as: a test may skip
    Failed     // the child process went wrong: a test fails
  };
  Outcome outcome;
  QString text;
  QString why;  // when it did not run
};

// Runs body in a child process as the player. The child ends without running
// any destructor, so body reports through its text only, never through
// assertions.
PlayerRun RunAsPlayer(const std::function<QString()>& body);
