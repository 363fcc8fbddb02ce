#pragma once
// The aligned blocks behind vectors and matrices.
#include <cstddef>
#include <cstdint>

namespace Kelrune {

// The alignment of every vector's and matrix's own storage, for the vector
// kernels of the signal library and of LAPACK.
inline constexpr std::size_t KelruneStorageAlignment = 32;

// A block of RawSize bytes (a multiple of 32, or 0 for nil) aligned to
// KelruneStorageAlignment. A failed allocation raises
// Routine + ": cannot allocate N bytes".
double* AllocateStorage(int64_t RawSize, const char* Routine);
// Frees a block from AllocateStorage; nil is ignored.
void FreeStorage(double* Block) noexcept;

// The most doubles one vector or matrix may hold: a complex object must still
// be describable as a real one of twice its length in 32-bit counts.
constexpr int64_t MaxStorageDoubles = 2147483647 - 1;

} // namespace Kelrune
