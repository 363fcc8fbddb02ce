// The build compiles this file for AVX2 with FMA (-mavx2 -mfma, and
// -ffp-contract=off: the logarithm and sine carry exact sums and products,
// which a fused product and later sum would break; cmake/KelruneLayers.cmake).
// It includes nothing but the intrinsics and headers of plain declarations
// and of templates instantiated here with internal linkage, so no inline code
// compiled for AVX2 can be shared with the rest of the library.
#include <x86intrin.h>

#include "kelrune/native/mathext/VectorMathKernels.h"
#include "kelrune/native/mathext/VectorMathOwnKernels.inc"
#include "kelrune/native/mathext/VectorMathComplexPower.inc"

// SLEEF's dispatched 4-lane sine, as <sleef.h> declares it for -mavx;
// declared by hand so that this file takes no header beyond the intrinsics.
extern "C" __m256d Sleef_sind4_u10(__m256d);

namespace Kelrune::Native {

namespace {

struct Avx2Fma {
    using D = __m256d;
    using U = __v4du;
    using I = __v4di;
    static constexpr int32_t Lanes = 4;
    static D Fma(D a, D b, D c) { return _mm256_fmadd_pd(a, b, c); }
    template <class M>
    static bool Any(M m) {
        const auto bits = __builtin_bit_cast(__m256i, m);
        return !_mm256_testz_si256(bits, bits);
    }
    static bool AnyAbove(D v, double b) {
        const D above = _mm256_cmp_pd(v, _mm256_set1_pd(b), _CMP_NLE_UQ);
        return !_mm256_testz_pd(above, above);
    }
    // Four lanes cannot hold a 16-entry table: gathered from memory (L1).
    static D Lookup16(const double* p, U i) { return _mm256_i64gather_pd(p, __builtin_bit_cast(__m256i, i & 15), 8); }
    static D Load(const double* p) { return _mm256_loadu_pd(p); }
    static void Store(double* p, D v) { _mm256_storeu_pd(p, v); }
    static D LoadTail(int32_t m, const double* p) {
        double t[Lanes] = {1.0, 1.0, 1.0, 1.0};
        for (int32_t k = 0; k < m; ++k)
            t[k] = p[k];
        return Load(t);
    }
    static void StoreTail(int32_t m, double* p, D v) {
        double t[Lanes];
        Store(t, v);
        for (int32_t k = 0; k < m; ++k)
            p[k] = t[k];
    }
    static D SleefSin(D x) { return Sleef_sind4_u10(x); }
};

} // namespace

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const OwnKernels Avx2FmaOwnKernels = {
    .Ln = MapOwn<Avx2Fma, LnKernel<Avx2Fma>>,
    .Sin = MapOwn<Avx2Fma, SinKernel<Avx2Fma>>,
    .Exp = MapOwn<Avx2Fma, ExpKernel<Avx2Fma>>,
    .Powx = PowxOwn<Avx2Fma>,
    .ExpOfSum = ExpOfSumOwn<Avx2Fma>,
    .LnSum = LnSumOwn<Avx2Fma>,
    .CplxPow = CplxPowOwn<Avx2Fma>,
};

} // namespace Kelrune::Native
