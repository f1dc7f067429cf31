// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A sound server of the test's own, as a person's ears: PulseAudio started
// with a runtime folder of its own, whose only output writes every sample
// played into a pipe, timed by the system clock as a sound card would be.
// The server hands the pipe one pipe buffer (4 KiB) at a time, so the output
// is stereo 32-bit float: a block is then 512 frames, under 12 ms, the period
// of an ordinary sound card (mono 16-bit made it 46 ms). A thread reads the
// pipe from the start and keeps the loudness of the left channel (RMS, in
// 10 ms windows) with the moment each window came out of the server.
// Programs reach the server through AddTo().
class PrivateSoundServer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kRate = 44100;
  static constexpr int kWindowSamples = kRate / 100;

  PrivateSoundServer() = default;
  ~PrivateSoundServer();
  PrivateSoundServer(const PrivateSoundServer&) = delete;
  PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

  // Starts the server and the reader; false (with the reason) when
  // PulseAudio cannot be started here.
  bool Start(QString& whyNot);
  // The variables a program needs to play to this server (and only to it).
  void AddTo(QProcessEnvironment& env) const;
  // The address, as PULSE_SERVER takes it.
  QString Address() const;

  struct Window {
    Clock::time_point at;  // when its last sample was read from the pipe
    double rms;            // of full scale
  };
  // Every window read so far.
  std::vector<Window> Windows() const;
  // The first window at or after `from` louder than `threshold`, waiting
  // for it up to the timeout.
  std::optional<Window> WaitForLoudness(Clock::time_point from, double threshold,
                                        std::chrono::milliseconds timeout) const;
  // Waits until the windows read cover `until`; then the loudest RMS of those
  // in [from, until].
  double LoudestBetween(Clock::time_point from, Clock::time_point until) const;

 private:
  void Read(int fd);

  QTemporaryDir runtime_;
  QProcess server_;
  std::jthread reader_;
  int pipe_ = -1;
  mutable std::mutex mutex_;
  std::vector<Window> windows_;
};
