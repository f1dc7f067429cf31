// SPDX-License-Identifier: GPL-3.0-or-later
#include "tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kAttack = 0.004;  // seconds: fast enough to sound struck, slow enough not to click
constexpr double kRelease = 0.015;  // the last moments fade to zero

// Multiplies three factors, so the result is zero at t = 0 and again at t = length, which must be
// above zero. A 0.11 s note starts its final fade at 0.095 s.
double Envelope(double t, double length) {
  const double rise = std::min(1.0, t / kAttack);
  // Down to about -40 dB over the note's length.
  const double fall = std::exp(-4.6 * t / length);
  const double end = std::clamp((length - t) / kRelease, 0.0, 1.0);
  return rise * fall * end;
}

// The note's sample at t seconds; phase is the running phase of its pitch.
double Sample(const Note& note, double t, double phase) {
  const double progress = t / note.length;
  switch (note.voice) {
    case Voice::Soft: return std::sin(phase) + 0.2 * std::sin(2 * phase);
    case Voice::Bell: {
      // The depth falls from 2.5 to about 0.006 over the note, so the bell ends as nearly a plain
      // sine.
      const double depth = 2.5 * std::exp(-6 * progress);
      return std::sin(phase + depth * std::sin(3.5 * phase));
    }
    case Voice::Marimba:
      return std::sin(phase) + 0.35 * std::exp(-18 * progress) * std::sin(4 * phase) +
             0.12 * std::exp(-40 * progress) * std::sin(10 * phase);
  }
  return 0;
}

}  // namespace

std::vector<std::int16_t> Render(const std::vector<Note>& notes, double peak) {
  double end = 0;
  for (const Note& note : notes) end = std::max(end, note.start + note.length);
  // With no notes, end stays 0 and the take is just the trailing silence.
  std::vector<double> mix(
      static_cast<std::size_t>(std::ceil((end + kTrailingSilence) * kSoundRate)), 0.0);
  for (const Note& note : notes) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * kSoundRate));
    const auto count = static_cast<std::size_t>(note.length * kSoundRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const double t = static_cast<double>(i) / kSoundRate;
      // The glide moves by equal ratios in equal times: from 400 to 900 Hz, the halfway pitch is
      // 600.
      const double pitch = note.glideTo > 0
                               ? note.pitch * std::pow(note.glideTo / note.pitch, t / note.length)
                               : note.pitch;
      // Summing small steps keeps the wave continuous while the pitch changes; pitch times t would
      // bend a glide wrongly.
      phase += kTwoPi * pitch / kSoundRate;
      mix[first + i] += note.loudness * Envelope(t, note.length) * Sample(note, t, phase);
    }
  }
  double loudest = 0;
  for (const double value : mix) loudest = std::max(loudest, std::abs(value));
  // Overlapping notes may sum past 1, so loudness only sets their balance and this sets the level.
  // With peak 0.5 and a loudest value of 2, scale is 8191.75. A silent mix gets 0, avoiding a
  // division by zero. Peak must not exceed 1, or samples overflow 16 bits.
  const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
  std::vector<std::int16_t> samples;
  samples.reserve(mix.size());
  for (const double value : mix) {
    samples.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
  }
  return samples;
}
