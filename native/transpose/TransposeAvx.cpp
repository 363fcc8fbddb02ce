// The build compiles this file for AVX (-mavx, cmake/KelruneLayers.cmake).
// It includes nothing but the intrinsics and headers of plain declarations and
// templates, so no inline code compiled for AVX can be shared with the
// rest of the library.

#include <x86intrin.h>

#include "kelrune/native/transpose/TransposeKernels.h"
#include "kelrune/native/transpose/TransposeTiles.h"

namespace Kelrune::Native {

namespace {

// One AVX register of four doubles.
struct TYmm {
    using V = __m256d;
    static constexpr int32_t Lanes = 4;
    static V Load(const double* P) noexcept { return _mm256_loadu_pd(P); }
    template <bool Stream>
    static void Store(double* P, V X) noexcept {
        if constexpr (Stream)
            _mm256_stream_pd(P, X);
        else
            _mm256_storeu_pd(P, X);
    }
    static void Fence() noexcept { _mm_sfence(); }
};

// 4 x 4 doubles: interleave within 128-bit halves, then exchange halves.
struct TRealTile : TransposeTiles::TVectorTile<TRealTile, TYmm, 1, false> {
    static TTile Transposed(const TTile& T) noexcept {
        const __m256d L01 = _mm256_unpacklo_pd(T.R[0], T.R[1]); // a00 a10 a02 a12
        const __m256d H01 = _mm256_unpackhi_pd(T.R[0], T.R[1]); // a01 a11 a03 a13
        const __m256d L23 = _mm256_unpacklo_pd(T.R[2], T.R[3]);
        const __m256d H23 = _mm256_unpackhi_pd(T.R[2], T.R[3]);
        return {{_mm256_permute2f128_pd(L01, L23, 0x20), _mm256_permute2f128_pd(H01, H23, 0x20),
                 _mm256_permute2f128_pd(L01, L23, 0x31), _mm256_permute2f128_pd(H01, H23, 0x31)}};
    }
};

// 2 x 2 complex elements, one 128-bit half each: exchanging the halves
// transposes; conjugation flips the sign bits of the imaginary parts.
template <bool Conjugate>
struct TCplxTile : TransposeTiles::TVectorTile<TCplxTile<Conjugate>, TYmm, 2, Conjugate> {
    using TTile = typename TransposeTiles::TVectorTile<TCplxTile<Conjugate>, TYmm, 2, Conjugate>::TTile;
    static __m256d Map(__m256d X) noexcept {
        if constexpr (Conjugate)
            return _mm256_xor_pd(X, _mm256_set_pd(-0.0, 0.0, -0.0, 0.0));
        return X;
    }
    static TTile Transposed(const TTile& T) noexcept {
        return {{Map(_mm256_permute2f128_pd(T.R[0], T.R[1], 0x20)), Map(_mm256_permute2f128_pd(T.R[0], T.R[1], 0x31))}};
    }
};

} // namespace

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const TTransposeKernels AvxTransposeKernels =
    TransposeTiles::KernelSet<TRealTile, TCplxTile<false>, TCplxTile<true>>("AVX");

} // namespace Kelrune::Native
