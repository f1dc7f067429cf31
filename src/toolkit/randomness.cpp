// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/randomness.h"

#include <cstdlib>
#include <ctime>

namespace {

Randomness* gRandomness = nullptr;

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kPcgIncrement = 1442695040888963407ULL;

}  // namespace

Randomness& TheRandomness() {
  if (gRandomness == nullptr) std::abort();  // installed before the window exists
  return *gRandomness;
}

void SetRandomness(Randomness* randomness) { gRandomness = randomness; }

void Pcg32Randomness::SeedRandom(std::uint64_t seed) {
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t Pcg32Randomness::Next() {
  const std::uint64_t old = state_;
  state_ = old * kPcgMultiplier + kPcgIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<std::uint32_t>(old >> 59);
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

// Lemire's multiply-and-shift, rejecting the few products that would make
// some results likelier than others: uniform, and a division only rarely.
std::uint32_t Pcg32Randomness::Random(std::uint32_t n) {
  if (n == 0) return 0;
  std::uint64_t product = std::uint64_t{Next()} * n;
  auto low = static_cast<std::uint32_t>(product);
  if (low < n) {
    const std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      product = std::uint64_t{Next()} * n;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

std::uint64_t Pcg32Randomness::TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // time since the system started
  return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
         static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}
