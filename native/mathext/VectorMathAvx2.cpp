// Every function of this file is compiled for AVX2 with FMA, and it includes
// nothing but the intrinsics and headers of plain declarations and of
// templates instantiated here with internal linkage, so no inline code
// compiled for AVX2 can be shared with the rest of the library.
#pragma GCC target("avx2,fma")
// The logarithm and sine carry exact sums and products (VectorMathOwnKernels.h);
// GCC would otherwise fuse a product with a later sum in C++ and break them.
#pragma GCC optimize("fp-contract=off")

#include <x86intrin.h>

#include "native/mathext/VectorMathKernels.h"

// SLEEF's dispatched 4-lane sine, declared here because <sleef.h> declares it
// only for translation units compiled with -mavx.
extern "C" __m256d Sleef_sind4_u10(__m256d);

namespace Kelrune::Native {

namespace {

struct Avx2Fma {
    using D = __m256d;
    using U = __v4du;
    static constexpr int32_t Lanes = 4;
    static D Fma(D a, D b, D c) { return _mm256_fmadd_pd(a, b, c); }
    template <class M>
    static bool Any(M m) {
        const auto bits = __builtin_bit_cast(__m256i, m);
        return !_mm256_testz_si256(bits, bits);
    }
    static D Gather(const double* p, U i) { return _mm256_i64gather_pd(p, __builtin_bit_cast(__m256i, i), 8); }
    static D Load(const double* p) { return _mm256_loadu_pd(p); }
    static void Store(double* p, D v) { _mm256_storeu_pd(p, v); }
    static D SleefSin(D x) { return Sleef_sind4_u10(x); }
};

#include "native/mathext/VectorMathOwnKernels.h"

} // namespace

const OwnKernels Avx2FmaOwnKernels = {
    .Ln = MapOwn<Avx2Fma, LnKernel<Avx2Fma>>,
    .Sin = MapOwn<Avx2Fma, SinKernel<Avx2Fma>>,
};

} // namespace Kelrune::Native
