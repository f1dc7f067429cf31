// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_file.h"

#include <string_view>

namespace {

void Put(std::vector<std::uint8_t>& bytes, std::string_view tag) {
  bytes.insert(bytes.end(), tag.begin(), tag.end());
}

// Writes the low byte first, whatever the machine's own order: 44100 in four bytes becomes 44 AC
// 00 00 in hex. Size must not exceed 4, the width of value.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> WavFile(std::span<const std::int16_t> samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  Put(bytes, "RIFF");
  // Counts everything after this field: 4 bytes for WAVE, 24 for the format block, 8 for the data
  // header, then the samples. For 100 samples that is 236, in a file of 244 bytes.
  Put(bytes, 36 + dataBytes, 4);
  Put(bytes, "WAVE");
  Put(bytes, "fmt ");
  Put(bytes, 16, 4);  // the size of a plain PCM format block
  Put(bytes, 1, 2);   // PCM
  Put(bytes, kChannels, 2);
  Put(bytes, rate, 4);
  Put(bytes, rate * kChannels * kBytesPerSample, 4);  // bytes a second
  Put(bytes, kChannels * kBytesPerSample, 2);         // bytes a frame
  Put(bytes, 8 * kBytesPerSample, 2);                 // bits a sample
  Put(bytes, "data");
  Put(bytes, dataBytes, 4);
  // Negative samples keep their two's complement bits: -2 is written as FE FF.
  for (const std::int16_t sample : samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}
