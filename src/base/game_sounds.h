// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// The sounds of play, each a WAV file of that name in the game's sounds
// folder: the build makes them, the game plays them. Each file ends in
// kGameSoundSilenceMs of silence: the game plays it in a loop and stops it
// half-way through that silence, so that the sound is heard whole.
enum class GameSound {
  Pick,      // a piece picked up
  PutDown,   // the picked-up piece put back down
  Swap,      // two pieces exchanged
  Home,      // an exchange that brought a piece to its home cell
  Finish,    // the puzzle done
  Scramble,  // Start scrambled the pieces
};

inline constexpr std::array kGameSoundFiles{"pick.wav", "put-down.wav", "swap.wav",
                                            "home.wav", "finish.wav",   "scramble.wav"};
inline constexpr std::size_t kGameSoundCount = kGameSoundFiles.size();
inline constexpr int kGameSoundSilenceMs = 400;

inline constexpr const char* GameSoundFile(GameSound sound) {
  return kGameSoundFiles[static_cast<std::size_t>(sound)];
}
