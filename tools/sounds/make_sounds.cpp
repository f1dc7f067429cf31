// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's sounds into a folder: tessarino-make-sounds FOLDER.
// Each is a few notes synthesised here, so they are the project's own and the
// same bytes on every build.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/game_sounds.h"
#include "tones.h"
#include "wav_file.h"

namespace {

// Pitches of the notes used, in Hz.
constexpr double kG4 = 392.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kC6 = 1046.50;
constexpr double kE6 = 1318.51;
constexpr double kG6 = 1567.98;

std::vector<std::int16_t> Compose(GameSound sound) {
  switch (sound) {
    case GameSound::Pick:  // a soft pop that rises, as the piece lifts
      return Render({{0, 0.11, kE5, 1, Voice::Soft, kA5}}, 0.35);
    case GameSound::PutDown:  // the same pop falling, lower: the piece back in place
      return Render({{0, 0.12, kE5, 1, Voice::Soft, kC5 * 0.75}}, 0.3);
    case GameSound::Swap:  // two quick wooden notes, one for each piece
      return Render({{0, 0.12, kD5, 1, Voice::Marimba}, {0.07, 0.16, kG5, 1, Voice::Marimba}},
                    0.45);
    case GameSound::Home:  // a bright chime over the swap's notes: a piece is home
      return Render({{0, 0.12, kD5, 0.6, Voice::Marimba},
                     {0.06, 0.45, kE6, 1, Voice::Bell},
                     {0.1, 0.4, kG6, 0.5, Voice::Bell}},
                    0.5);
    case GameSound::Finish:  // a short happy tune ending on a ringing chord
      return Render({{0, 0.2, kC5, 1, Voice::Marimba},
                     {0.14, 0.2, kE5, 1, Voice::Marimba},
                     {0.28, 0.2, kG5, 1, Voice::Marimba},
                     {0.42, 0.3, kC6, 1, Voice::Marimba},
                     {0.62, 0.15, kA5, 0.8, Voice::Marimba},
                     {0.74, 0.9, kC6, 0.9, Voice::Bell},
                     {0.74, 0.9, kE5, 0.6, Voice::Marimba},
                     {0.74, 0.9, kG5, 0.6, Voice::Marimba},
                     {0.8, 0.8, kE6, 0.4, Voice::Bell}},
                    0.55);
    case GameSound::Scramble: {  // a gentle patter of soft notes up and down, as the pieces mix
      const double pitches[] = {kC5, kE5, kD5, kG5, kE5, kA5, kG4, kC5};
      std::vector<Note> notes;
      for (int i = 0; i < 8; ++i) notes.push_back({0.06 * i, 0.14, pitches[i], 0.8, Voice::Soft});
      return Render(notes, 0.3);
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tessarino-make-sounds FOLDER\n");
    return 2;
  }
  for (std::size_t i = 0; i < kGameSoundCount; ++i) {
    const auto bytes = WavFile(Compose(static_cast<GameSound>(i)), kSoundRate);
    const std::string path = std::string(argv[1]) + "/" + kGameSoundFiles[i];
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::fprintf(stderr, "tessarino-make-sounds: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
