#include "kelrune/native/transpose/Transpose.h"

#include "kelrune/native/simd/VectorLevel.h"
#include "kelrune/native/transpose/TransposeKernels.h"
#include "kelrune/native/transpose/TransposeTiles.h"

namespace Kelrune::Native {

namespace {

// The register tile in plain C++, for processors without AVX; the compiler
// keeps it in SSE registers.
template <int32_t Width, int32_t Edge, bool Conjugate>
struct TPortableTile {
    static constexpr int32_t W = Width;
    static constexpr int32_t M = Edge;
    static constexpr int32_t MR = Edge;
    static constexpr int32_t MC = Edge;
    static constexpr int32_t B = 32 / Width;
    static constexpr bool Conj = Conjugate;
    static constexpr bool CanStream = false;
    struct TTile {
        double V[M][M * W];
    };
    static TTile Load(const double* P, int64_t Ld) noexcept {
        TTile T;
        for (int32_t R = 0; R < M; ++R)
            for (int32_t C = 0; C < M * W; ++C)
                T.V[R][C] = P[R * Ld + C];
        return T;
    }
    static void StoreT(double* P, int64_t Ld, const TTile& T) noexcept {
        for (int32_t R = 0; R < M; ++R)
            for (int32_t C = 0; C < M; ++C) {
                P[R * Ld + C * W] = T.V[C][R * W];
                if constexpr (W == 2)
                    P[R * Ld + C * W + 1] = Conj ? -T.V[C][R * W + 1] : T.V[C][R * W + 1];
            }
    }
    template <bool Stream>
    static void CopyT(const double* S, int64_t SLd, double* D, int64_t DLd) noexcept {
        StoreT(D, DLd, Load(S, SLd));
    }
    static void EndStream() noexcept {}
};

using TReal = TPortableTile<1, 4, false>;
using TCplxTile = TPortableTile<2, 2, false>;
using TConjTile = TPortableTile<2, 2, true>;

// The kernels of the active level, as for every kernel family.
const TTransposeKernels& Kernels() noexcept {
    return ForActiveLevel(PortableTransposeKernels, AvxTransposeKernels, Avx512TransposeKernels);
}

const double* Doubles(const TCplx* P) noexcept { return reinterpret_cast<const double*>(P); }
double* Doubles(TCplx* P) noexcept { return reinterpret_cast<double*>(P); }

} // namespace

const TTransposeKernels PortableTransposeKernels = TransposeTiles::KernelSet<TReal, TCplxTile, TConjTile>("portable");

// AVX-512 and AVX measured about equally fast (both wait for memory at large
// sizes); the wider registers go first.
const TTransposeKernels* const* UsableTransposeKernels() noexcept {
    static const TTransposeKernels* const All[] = {&Avx512TransposeKernels, &AvxTransposeKernels,
                                                   &PortableTransposeKernels, nullptr};
    switch (WidestVectorLevel()) {
        case VectorLevel::Avx512:
            return All;
        case VectorLevel::Avx2:
        case VectorLevel::Avx:
            return All + 1;
        case VectorLevel::Sse2:
            break;
    }
    return All + 2;
}

void TransposeCopy(const double* Src, int64_t SrcLd, double* Dst, int64_t DstLd, int32_t Rows, int32_t Cols) {
    Kernels().CopyReal(Src, SrcLd, Dst, DstLd, Rows, Cols);
}

void TransposeCopy(const TCplx* Src, int64_t SrcLd, TCplx* Dst, int64_t DstLd, int32_t Rows, int32_t Cols,
                   bool Conjugate) {
    const TTransposeKernels& K = Kernels();
    (Conjugate ? K.CopyConj : K.CopyCplx)(Doubles(Src), SrcLd, Doubles(Dst), DstLd, Rows, Cols);
}

void TransposeSquare(double* A, int64_t Ld, int32_t N) { Kernels().SquareReal(A, Ld, N); }

void TransposeSquare(TCplx* A, int64_t Ld, int32_t N, bool Conjugate) {
    const TTransposeKernels& K = Kernels();
    (Conjugate ? K.SquareConj : K.SquareCplx)(Doubles(A), Ld, N);
}

} // namespace Kelrune::Native
