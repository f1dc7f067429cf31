// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "base/game_sounds.h"

inline constexpr int kSoundRate = 44100;
// The silence every sound ends in (seconds), which the game's player needs.
inline constexpr double kTrailingSilence = kGameSoundSilenceMs / 1000.0;

// The colour of a note: how its partials are made.
enum class Voice {
  Soft,     // a sine with a little octave: a round, quiet "pop"
  Bell,     // frequency modulation at a non-whole ratio whose depth dies away: a bright chime
  Marimba,  // a sine with the struck bar's high partials, which fade first
};

// One note: when it starts and how long it rings (seconds), its pitch (Hz),
// gliding to glideTo when that is given, and its loudness (0..1).
struct Note {
  double start;
  double length;
  double pitch;
  double loudness;
  Voice voice = Voice::Soft;
  double glideTo = 0;
};

// The notes played together into one take, its loudest sample at peak (0..1
// of full scale), then the trailing silence. Every note has a quick rise and
// an exponential fall that ends in silence, so nothing clicks.
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double peak);
