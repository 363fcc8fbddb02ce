// The build compiles this file for AVX-512F (-mavx512f, and
// -ffp-contract=off: the logarithm and sine carry exact sums and products,
// which a fused product and later sum would break; cmake/KelruneLayers.cmake).
// It includes nothing but the intrinsics and headers of plain declarations
// and of templates instantiated here with internal linkage, so no inline code
// compiled for AVX-512 can be shared with the rest of the library.
#include <x86intrin.h>

#include "kelrune/native/mathext/VectorMathKernels.h"
#include "kelrune/native/mathext/VectorMathOwnKernels.inc"
#include "kelrune/native/mathext/VectorMathComplexPower.inc"

// SLEEF's AVX-512F kernels, named directly (calling them by name skips the
// dispatcher's indirect call on every vector), as <sleef.h> declares them for
// -mavx512f; declared by hand so that this file takes no header beyond the
// intrinsics.
extern "C" {
typedef struct {
    __m512d x, y;
} Sleef___m512d_2;
#define KELRUNE_SLEEF(name) Sleef_##name##d8_u10avx512f
typedef __m512d SleefVector;
KELRUNE_DECLARE_SLEEF_KERNELS
Sleef___m512d_2 Sleef_sincosd8_u10avx512f(__m512d);
}

namespace Kelrune::Native {

namespace {

constexpr int32_t Lanes = 8;

// The lanes of the last, partial vector; the others are left alone on store
// and read as 1.0, a harmless argument for every kernel.
__mmask8 TailMask(int32_t count) { return static_cast<__mmask8>((1u << count) - 1u); }

__m512d LoadTail(__mmask8 m, const double* p) { return _mm512_mask_loadu_pd(_mm512_set1_pd(1.0), m, p); }

template <auto F>
void Map(int32_t n, const double* a, double* y) {
    int32_t i = 0;
    for (; i + Lanes <= n; i += Lanes)
        _mm512_storeu_pd(y + i, F(_mm512_loadu_pd(a + i)));
    if (i < n) {
        const __mmask8 m = TailMask(n - i);
        _mm512_mask_storeu_pd(y + i, m, F(LoadTail(m, a + i)));
    }
}

template <auto F>
void Map2(int32_t n, const double* a, const double* b, double* y) {
    int32_t i = 0;
    for (; i + Lanes <= n; i += Lanes)
        _mm512_storeu_pd(y + i, F(_mm512_loadu_pd(a + i), _mm512_loadu_pd(b + i)));
    if (i < n) {
        const __mmask8 m = TailMask(n - i);
        _mm512_mask_storeu_pd(y + i, m, F(LoadTail(m, a + i), LoadTail(m, b + i)));
    }
}

// The hardware square root is correctly rounded. (All lanes through the
// zero-masked form: GCC 12 warns about the undefined source of the plain one.)
__m512d SqrtKernel(__m512d x) { return _mm512_maskz_sqrt_pd(0xFF, x); }

void SinCos(int32_t n, const double* a, double* s, double* c) {
    for (int32_t i = 0; i < n; i += Lanes) {
        const __mmask8 m = TailMask(n - i < Lanes ? n - i : Lanes);
        const Sleef___m512d_2 r = Sleef_sincosd8_u10avx512f(LoadTail(m, a + i));
        _mm512_mask_storeu_pd(s + i, m, r.x);
        _mm512_mask_storeu_pd(c + i, m, r.y);
    }
}

struct Avx512 {
    using D = __m512d;
    using U = __v8du;
    using I = __v8di;
    static constexpr int32_t Lanes = 8;
    static D Fma(D a, D b, D c) { return _mm512_fmadd_pd(a, b, c); }
    template <class M>
    static bool Any(M m) {
        const auto bits = __builtin_bit_cast(__m512i, m);
        return _mm512_test_epi64_mask(bits, bits) != 0;
    }
    // Straight from the comparison's mask register (Any would first spread
    // the mask into a vector).
    static bool AnyAbove(D v, double b) { return _mm512_cmp_pd_mask(v, _mm512_set1_pd(b), _CMP_NLE_UQ) != 0; }
    // The table in two registers, picked by the low four bits of each index.
    static D Lookup16(const double* p, U i) {
        return _mm512_permutex2var_pd(_mm512_load_pd(p), __builtin_bit_cast(__m512i, i), _mm512_load_pd(p + 8));
    }
    static D Load(const double* p) { return _mm512_loadu_pd(p); }
    static void Store(double* p, D v) { _mm512_storeu_pd(p, v); }
    static D LoadTail(int32_t m, const double* p) { return Native::LoadTail(TailMask(m), p); }
    static void StoreTail(int32_t m, double* p, D v) { _mm512_mask_storeu_pd(p, TailMask(m), v); }
    static D SleefSin(D x) { return Sleef_sind8_u10avx512f(x); }
};

} // namespace

// Constant-initialised: no code of this file may run before the processor
// has been checked, static initialisers included.
constinit const VectorKernels Avx512Kernels = KELRUNE_VECTOR_KERNEL_TABLE;
constinit const OwnKernels Avx512OwnKernels = {
    .Ln = MapOwn<Avx512, LnKernel<Avx512>>,
    .Sin = MapOwn<Avx512, SinKernel<Avx512>>,
    .Exp = MapOwn<Avx512, ExpKernel<Avx512>>,
    .Powx = PowxOwn<Avx512>,
    .ExpOfSum = ExpOfSumOwn<Avx512>,
    .LnSum = LnSumOwn<Avx512>,
    .CplxPow = CplxPowOwn<Avx512>,
};

} // namespace Kelrune::Native
