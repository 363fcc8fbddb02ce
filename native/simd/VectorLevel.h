#pragma once
// Which instruction set the library's kernels run on: the library's one probe
// of the processor. The widest level the processor has is chosen once; tests
// narrow it to check every path on one machine. Every kernel family (the
// vector mathematics, the transposes, the signal layer's element kernels and
// sliding sums) runs on the active level, through ForActiveLevel or
// ActiveVectorLevel.
//
// A kernel for one level lives in a file named for it (*Avx.cpp, *Avx2.cpp,
// *Avx512.cpp), which the build compiles with that level's flags
// (cmake/KelruneLayers.cmake); such a file includes nothing but the
// intrinsics and plain declarations, so that no inline code compiled for a
// wider level is shared with the rest of the library.
namespace Kelrune::Native {

// Avx2 is AVX2 together with FMA, which the vector mathematics' own 4-lane
// kernels need; families without kernels of their own for it run their Avx
// ones there.
enum class VectorLevel { Sse2, Avx, Avx2, Avx512 };

// The widest level this processor (and operating system) supports.
VectorLevel WidestVectorLevel() noexcept;
VectorLevel ActiveVectorLevel() noexcept;
// Uses Level, or the widest supported one if the processor lacks Level.
// Returns the level now active. Not meant to be called while other threads
// run the vector mathematics.
VectorLevel UseVectorLevel(VectorLevel Level) noexcept;

// The one of the per-level kernel tables that belongs to the active level:
// every kernel family of the library dispatches through this.
template <class Table>
const Table& ForActiveLevel(const Table& Sse2, const Table& Avx, const Table& Avx2, const Table& Avx512) noexcept {
    switch (ActiveVectorLevel()) {
        case VectorLevel::Avx512:
            return Avx512;
        case VectorLevel::Avx2:
            return Avx2;
        case VectorLevel::Avx:
            return Avx;
        case VectorLevel::Sse2:
            break;
    }
    return Sse2;
}

// A family whose 4-lane kernels need AVX only.
template <class Table>
const Table& ForActiveLevel(const Table& Sse2, const Table& Avx, const Table& Avx512) noexcept {
    return ForActiveLevel(Sse2, Avx, Avx, Avx512);
}

} // namespace Kelrune::Native
