// The build compiles this file for AVX-512F (-mavx512f, cmake/KelruneLayers.cmake).
// It includes nothing but the intrinsics and headers of plain declarations and
// templates, so no inline code compiled for AVX-512 can be shared with the
// rest of the library.

#include <x86intrin.h>

#include "kelrune/native/transpose/TransposeKernels.h"
#include "kelrune/native/transpose/TransposeTiles.h"

namespace Kelrune::Native {

namespace {

// Selects 128-bit quarters: from A the quarters X and Y, from B the quarters Z and V.
constexpr int Quarters(int X, int Y, int Z, int V) { return X | Y << 2 | Z << 4 | V << 6; }
constexpr int Even = Quarters(0, 2, 0, 2);
constexpr int Odd = Quarters(1, 3, 1, 3);

// The zero-masking forms with a full mask are the same instructions; the
// plain intrinsics draw a spurious "used uninitialized" from GCC 12.
constexpr __mmask8 All = 0xFF;
template <int Selection>
__m512d Shuffle(__m512d A, __m512d B) noexcept {
    return _mm512_maskz_shuffle_f64x2(All, A, B, Selection);
}
__m512d UnpackLow(__m512d A, __m512d B) noexcept { return _mm512_maskz_unpacklo_pd(All, A, B); }
__m512d UnpackHigh(__m512d A, __m512d B) noexcept { return _mm512_maskz_unpackhi_pd(All, A, B); }

// One AVX-512 register of eight doubles.
struct TZmm {
    using V = __m512d;
    static constexpr int32_t Lanes = 8;
    static V Load(const double* P) noexcept { return _mm512_loadu_pd(P); }
    template <bool Stream>
    static void Store(double* P, V X) noexcept {
        if constexpr (Stream)
            _mm512_stream_pd(P, X);
        else
            _mm512_storeu_pd(P, X);
    }
    static void Fence() noexcept { _mm_sfence(); }
};

// 8 x 8 doubles: interleave pairs of rows, then gather 128-bit quarters twice.
struct TRealTile : TransposeTiles::TVectorTile<TRealTile, TZmm, 1, false> {
    static TTile Transposed(const TTile& T) noexcept {
        __m512d L[4], H[4];
        for (int32_t K = 0; K < 4; ++K) {
            L[K] = UnpackLow(T.R[2 * K], T.R[2 * K + 1]);  // columns 0 2 4 6 of rows 2K, 2K+1
            H[K] = UnpackHigh(T.R[2 * K], T.R[2 * K + 1]); // columns 1 3 5 7
        }
        // Rows 0-3 (a) and 4-7 (b) of columns {0,4}, {2,6}, {1,5}, {3,7}.
        const __m512d C04a = Shuffle<Even>(L[0], L[1]), C04b = Shuffle<Even>(L[2], L[3]);
        const __m512d C26a = Shuffle<Odd>(L[0], L[1]), C26b = Shuffle<Odd>(L[2], L[3]);
        const __m512d C15a = Shuffle<Even>(H[0], H[1]), C15b = Shuffle<Even>(H[2], H[3]);
        const __m512d C37a = Shuffle<Odd>(H[0], H[1]), C37b = Shuffle<Odd>(H[2], H[3]);
        return {{Shuffle<Even>(C04a, C04b), Shuffle<Even>(C15a, C15b), Shuffle<Even>(C26a, C26b),
                 Shuffle<Even>(C37a, C37b), Shuffle<Odd>(C04a, C04b), Shuffle<Odd>(C15a, C15b),
                 Shuffle<Odd>(C26a, C26b), Shuffle<Odd>(C37a, C37b)}};
    }
};

// 4 x 4 complex elements, one 128-bit quarter each: gather quarters twice;
// conjugation flips the sign bits of the imaginary parts.
template <bool Conjugate>
struct TCplxTile : TransposeTiles::TVectorTile<TCplxTile<Conjugate>, TZmm, 2, Conjugate> {
    using TTile = typename TransposeTiles::TVectorTile<TCplxTile<Conjugate>, TZmm, 2, Conjugate>::TTile;
    static __m512d Map(__m512d X) noexcept {
        if constexpr (Conjugate) {
            const __m512i ImSigns = _mm512_set_epi64(INT64_MIN, 0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN, 0);
            return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(X), ImSigns));
        }
        return X;
    }
    static TTile Transposed(const TTile& T) noexcept {
        constexpr int Low = Quarters(0, 1, 0, 1);
        constexpr int High = Quarters(2, 3, 2, 3);
        const __m512d A01 = Shuffle<Low>(T.R[0], T.R[1]);  // a00 a01 a10 a11
        const __m512d A23 = Shuffle<High>(T.R[0], T.R[1]); // a02 a03 a12 a13
        const __m512d B01 = Shuffle<Low>(T.R[2], T.R[3]);  // a20 a21 a30 a31
        const __m512d B23 = Shuffle<High>(T.R[2], T.R[3]); // a22 a23 a32 a33
        return {{Map(Shuffle<Even>(A01, B01)), Map(Shuffle<Odd>(A01, B01)), Map(Shuffle<Even>(A23, B23)),
                 Map(Shuffle<Odd>(A23, B23))}};
    }
};

} // namespace

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const TTransposeKernels Avx512TransposeKernels =
    TransposeTiles::KernelSet<TRealTile, TCplxTile<false>, TCplxTile<true>>("AVX-512");

} // namespace Kelrune::Native
