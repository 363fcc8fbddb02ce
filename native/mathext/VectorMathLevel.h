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

} // namespace Kelrune::Native
