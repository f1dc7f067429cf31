// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Random numbers and the clock that seeds them, apart from the toolkit that
// talks to the player: the scramble draws from here, and tests put a scripted
// source in its place to know every draw.
class Randomness {
 public:
  virtual ~Randomness() = default;

  virtual void SeedRandom(std::uint64_t seed) = 0;
  // Uniform integer from 0 to n - 1 (0 when n is 0).
  virtual std::uint32_t Random(std::uint32_t n) = 0;
  // Milliseconds since the system started.
  virtual std::uint64_t TickCount() = 0;
};

// The one source of the process. Production installs the PCG32 one at start;
// tests install a scripted one.
Randomness& TheRandomness();
void SetRandomness(Randomness* randomness);

// PCG32 (O'Neill, pcg-random.org): a statistically sound generator that costs
// a few instructions per number; a scramble of the full board draws 4800 of
// them, and the Mersenne Twister took more time than the 3600 picture copies
// of the scramble together. The clock is the system's monotonic one.
class Pcg32Randomness : public Randomness {
 public:
  void SeedRandom(std::uint64_t seed) override;
  std::uint32_t Random(std::uint32_t n) override;
  std::uint64_t TickCount() override;

 private:
  std::uint32_t Next();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};
