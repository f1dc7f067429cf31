// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/private_sound_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <csignal>
#include <cstring>

namespace {

// Runs a PulseAudio daemon whose sink is a named pipe, and turns what programs play into timed
// loudness windows. Start launches the daemon in a private folder, waits for its socket, opens the
// pipe and starts the reader thread. Read then appends to windows_ under mutex_, and the query
// methods look at that list under the same lock. Start has to succeed before Address leads
// anywhere, and this one limit bounds both the wait for the socket and the wait in LoudestBetween.
constexpr auto kStartTimeout = std::chrono::seconds(20);

}  // namespace

// The daemon has to end before the join: Read sits in a blocking read and does not look at the
// jthread's stop token, so the end of the pipe is what releases it.
PrivateSoundServer::~PrivateSoundServer() {
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }
  // The server's end of the pipe is closed: the reader sees its end.
  if (reader_.joinable()) reader_.join();
  // Closed after the join, so the reader cannot be left using a descriptor number that has been
  // closed or given to another file.
  if (pipe_ >= 0) close(pipe_);
}

bool PrivateSoundServer::Start(QString& whyNot) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  if (program.isEmpty()) {
    whyNot = QStringLiteral("pulseaudio is not installed");
    return false;
  }
  if (!runtime_.isValid()) {
    whyNot = QStringLiteral("no temporary folder");
    return false;
  }
  const QString dir = runtime_.path();
  // Only the owner may enter the folder, which matters because auth-anonymous=1 below admits
  // clients without a cookie.
  chmod(QFile::encodeName(dir).constData(), 0700);
  QDir().mkpath(dir + QStringLiteral("/home"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
  env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
  server_.setProcessEnvironment(env);
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The server goes with its user, even one that crashed.
  server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  server_.setStandardOutputFile(QProcess::nullDevice());
  // Staying in the foreground keeps the daemon a direct child, so state() and terminate() refer to
  // it. It does not exit when idle, and -n skips the default script, so the two modules loaded
  // here are its whole setup.
  server_.start(program, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("-n"), QStringLiteral("--log-level=error"),
                          QStringLiteral("--load=module-pipe-sink file=%1/out sink_name=test "
                                         "format=float32le rate=%2 channels=2 "
                                         "use_system_clock_for_timing=yes")
                              .arg(dir)
                              .arg(kRate),
                          QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
  if (!server_.waitForStarted(5000)) {
    whyNot = QStringLiteral("pulseaudio did not start: ") + server_.errorString();
    return false;
  }
  // The pipe is made by the server's output as it loads, the socket last.
  const auto deadline = Clock::now() + kStartTimeout;
  const QString socket = dir + QStringLiteral("/pulse/native");
  // Checking the process state on each round lets a daemon that dies while loading fail the start
  // within about 20 ms instead of after the full limit.
  while (!QFileInfo::exists(socket)) {
    if (server_.state() == QProcess::NotRunning || Clock::now() > deadline) {
      whyNot = QStringLiteral("pulseaudio ended or never made its socket");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Opening a pipe read-only waits for a writer, so this comes after the sink has loaded.
  // O_CLOEXEC keeps the descriptor out of programs started later.
  pipe_ = open(QFile::encodeName(dir + QStringLiteral("/out")).constData(), O_RDONLY | O_CLOEXEC);
  if (pipe_ < 0) {
    whyNot = QStringLiteral("the server's pipe cannot be opened");
    return false;
  }
  reader_ = std::jthread([this, fd = pipe_] { Read(fd); });
  return true;
}

void PrivateSoundServer::AddTo(QProcessEnvironment& env) const {
  env.insert(QStringLiteral("PULSE_SERVER"), Address());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
}

QString PrivateSoundServer::Address() const {
  return QStringLiteral("unix:") + runtime_.path() + QStringLiteral("/pulse/native");
}

// Cuts the byte stream into 8-byte stereo frames, keeps each left sample and reduces every 441 of
// them to one RMS. Reads need not end on a frame: 1004 bytes give 125 frames and leave 4 bytes in
// pending for the next read.
void PrivateSoundServer::Read(int fd) {
  constexpr std::size_t kFrameBytes = 2 * sizeof(float);
  std::vector<unsigned char> pending;
  std::vector<float> window;
  window.reserve(kWindowSamples);
  unsigned char bytes[4096];
  for (;;) {
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got <= 0) return;  // the server has gone
    // Taken once per read, so windows completed by the same read share a time. With full 512-frame
    // reads 71 samples are left over each time; the seventh read starts with 426 and completes two
    // windows.
    const auto now = Clock::now();
    pending.insert(pending.end(), bytes, bytes + got);
    std::size_t at = 0;
    for (; at + kFrameBytes <= pending.size(); at += kFrameBytes) {
      float left = 0;
      std::memcpy(&left, pending.data() + at, sizeof left);
      window.push_back(left);
      if (window.size() == kWindowSamples) {
        double energy = 0;
        for (const float s : window) energy += static_cast<double>(s) * s;
        const std::lock_guard lock(mutex_);
        // The root of the mean square: a constant level of 0.5 gives 0.5, a full-scale sine about
        // 0.71.
        windows_.push_back({now, std::sqrt(energy / kWindowSamples)});
        window.clear();
      }
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

std::vector<PrivateSoundServer::Window> PrivateSoundServer::Windows() const {
  const std::lock_guard lock(mutex_);
  return windows_;
}

// The index survives between polls, so each window is judged once; this relies on windows_ only
// ever growing. The list is searched before the deadline is checked, so even a zero timeout
// considers the windows already read.
std::optional<PrivateSoundServer::Window> PrivateSoundServer::WaitForLoudness(
    Clock::time_point from, double threshold, std::chrono::milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  std::size_t seen = 0;
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      for (; seen < windows_.size(); ++seen) {
        if (windows_[seen].at >= from && windows_[seen].rms > threshold) return windows_[seen];
      }
    }
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

double PrivateSoundServer::LoudestBetween(Clock::time_point from, Clock::time_point until) const {
  // The server writes a little ahead of the clock; a generous wait for the
  // windows that cover `until`.
  const auto deadline = Clock::now() + kStartTimeout;
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      // Windows are appended in time order, so the last one tells whether `until` is covered. At
      // the deadline the answer comes from whatever has been read, and it is 0 when no window lies
      // in the range.
      if ((!windows_.empty() && windows_.back().at >= until) || Clock::now() > deadline) {
        double loudest = 0;
        for (const Window& w : windows_) {
          if (w.at >= from && w.at <= until) loudest = std::max(loudest, w.rms);
        }
        return loudest;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
