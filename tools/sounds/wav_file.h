// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A sound as a WAV file: the RIFF header of 16-bit PCM, one channel at the
// given rate, then the samples in little-endian order. It is the one layout
// every sound server and Qt's own sound-effect reader play as they are.
std::vector<std::uint8_t> WavFile(std::span<const std::int16_t> samples, int sampleRate);
