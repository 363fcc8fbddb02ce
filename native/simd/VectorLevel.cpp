#include "kelrune/native/simd/VectorLevel.h"

#include <atomic>

namespace Kelrune::Native {

namespace {

VectorLevel DetectWidestLevel() noexcept {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f"))
        return VectorLevel::Avx512;
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        return VectorLevel::Avx2;
    if (__builtin_cpu_supports("avx"))
        return VectorLevel::Avx;
    return VectorLevel::Sse2;
}

std::atomic<VectorLevel> ActiveLevel{WidestVectorLevel()};

} // namespace

// Probed on first use, so a kernel family may ask while the library's static
// objects are still being constructed.
VectorLevel WidestVectorLevel() noexcept {
    static const VectorLevel Widest = DetectWidestLevel();
    return Widest;
}

VectorLevel ActiveVectorLevel() noexcept { return ActiveLevel.load(std::memory_order_relaxed); }

VectorLevel UseVectorLevel(VectorLevel Level) noexcept {
    const VectorLevel widest = WidestVectorLevel();
    const VectorLevel level = Level <= widest ? Level : widest;
    ActiveLevel.store(level, std::memory_order_relaxed);
    return level;
}

} // namespace Kelrune::Native
