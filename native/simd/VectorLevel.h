#pragma once
// Which instruction set the vector mathematics runs on. The widest the
// processor has is chosen once; tests narrow it to check every path on one
// machine. The transposes (native/transpose) take their kernels from the
// widest level too, and the signal layer's element kernels from the active
// one: this is the library's one probe of the processor.
namespace Kelrune::Native {

enum class VectorLevel { Sse2, Avx, Avx512 };

// The widest level this processor (and operating system) supports.
VectorLevel WidestVectorLevel() noexcept;
VectorLevel ActiveVectorLevel() noexcept;
// Uses Level, or the widest supported one if the processor lacks Level.
// Returns the level now active. Not meant to be called while other threads
// run the vector mathematics.
VectorLevel UseVectorLevel(VectorLevel Level) noexcept;

// The one of three per-level kernel tables that belongs to the active level:
// every kernel family of the library dispatches through this.
template <class Table>
const Table& ForActiveLevel(const Table& Sse2, const Table& Avx, const Table& Avx512) noexcept {
    switch (ActiveVectorLevel()) {
        case VectorLevel::Avx512:
            return Avx512;
        case VectorLevel::Avx:
            return Avx;
        case VectorLevel::Sse2:
            break;
    }
    return Sse2;
}

} // namespace Kelrune::Native
