#pragma once
// The framework's process-wide pseudo-random generator: a 32-bit linear
// congruential generator, seeded from the clock by Randomize. The parser's
// "random" and the seeding of the vector and matrix generators draw from it.
#include <cstdint>

namespace Kelrune {

// Seeds the generator from the clock.
void Randomize() noexcept;
// Sets and reads the generator's state.
void SetRandSeed(uint32_t Seed) noexcept;
uint32_t RandSeed() noexcept;
// A uniform integer in [0, Range); 0 when Range <= 0.
int32_t Random(int32_t Range) noexcept;
// A uniform double in [0, 1).
double Random() noexcept;

} // namespace Kelrune
