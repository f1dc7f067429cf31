// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV files the game's sounds are shipped as: their bytes, and the files
// the build made.
#include "wav_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>

#include "base/game_sounds.h"

namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

TEST(WavFileTest, ThreeSamplesMakeAPlainPcmFile) {
  const std::int16_t samples[] = {0, 32767, -32768};
  const std::vector<std::uint8_t> expected = {
      'R',  'I',  'F',  'F',  42,   0,   0, 0, 'W', 'A', 'V', 'E',  // RIFF, 36 + 6 bytes follow
      'f',  'm',  't',  ' ',  16,   0,   0, 0,                      // a 16-byte format block
      1,    0,    1,    0,                                          // PCM, one channel
      0x44, 0xAC, 0,    0,                                          // 44100 frames a second
      0x88, 0x58, 0x01, 0,                                          // 88200 bytes a second
      2,    0,    16,   0,                                          // 2 bytes a frame, 16 bits
      'd',  'a',  't',  'a',  6,    0,   0, 0,                      // 6 bytes of samples
      0,    0,    0xFF, 0x7F, 0x00, 0x80};                          // little-endian
  EXPECT_EQ(WavFile(samples, 44100), expected);
}

TEST(WavFileTest, NoSamplesMakeAnEmptyDataChunk) {
  const auto bytes = WavFile({}, 22050);
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(Le32(bytes, 4), 36u);
  EXPECT_EQ(Le32(bytes, 24), 22050u);
  EXPECT_EQ(Le32(bytes, 28), 44100u);
  EXPECT_EQ(Le32(bytes, 40), 0u);
}

// Every sound the game plays was made by the build: a short, small mono
// file at 44.1 kHz, loud enough to hear and never clipping, that ends in the
// silence the game's player stops it in.
TEST(WavFileTest, TheBuildMadeEverySoundTheGamePlays) {
  for (const char* name : kGameSoundFiles) {
    SCOPED_TRACE(name);
    QFile file(QStringLiteral(TESSARINO_SOUNDS_DIR "/") + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray read = file.readAll();
    const std::vector<std::uint8_t> bytes(read.begin(), read.end());
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le32(bytes, 20) & 0xFFFF, 1u);  // PCM
    EXPECT_EQ(Le32(bytes, 22) & 0xFFFF, 1u);  // mono
    EXPECT_EQ(Le32(bytes, 24), 44100u);
    EXPECT_EQ(Le32(bytes, 40), bytes.size() - 44);
    EXPECT_LT(bytes.size(), 250u * 1024);
    const std::size_t count = (bytes.size() - 44) / 2;
    const std::size_t silent = 44100 * kGameSoundSilenceMs / 1000;
    ASSERT_GT(count, silent);
    const auto sample = [&](std::size_t i) {
      return static_cast<std::int16_t>(bytes[44 + 2 * i] | bytes[45 + 2 * i] << 8);
    };
    int peak = 0;
    double energy = 0;
    const std::size_t sounding = count - silent;
    for (std::size_t i = 0; i < sounding; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
      energy += static_cast<double>(sample(i)) * sample(i);
    }
    EXPECT_GT(std::sqrt(energy / static_cast<double>(sounding)), 1000) << "too quiet";
    EXPECT_LT(peak, 32000) << "clips";
    EXPECT_LT(static_cast<double>(sounding) / 44100, 2.0) << "too long";
    int tail = 0;
    for (std::size_t i = sounding; i < count; ++i) tail = std::max(tail, std::abs(int{sample(i)}));
    EXPECT_EQ(tail, 0) << "the silence at the end is not silent";
  }
}

}  // namespace
