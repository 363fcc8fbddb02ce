#pragma once
// The sparse product's use of threads. Large products split C's columns
// among threads; every column is computed the same way whatever the split,
// so the result does not depend on the number of threads.
#include <cstdint>

namespace Kelrune::Detail {

// The number of threads a sparse product uses: Count > 0 fixes it (for
// comparing results), 0 (the start value) lets each product choose from its
// size and the processors at hand.
void SetSparseProductThreads(int32_t Count);

// A result column of at most this many entries collects its rows as they
// are met and sorts them; a longer one reads them back ordered from a bitmap.
constexpr int32_t ShortProductColumn = 32;

} // namespace Kelrune::Detail
