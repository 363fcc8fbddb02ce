#pragma once
// Routine variables that the library binds to its own native layer
// (native/mathext) beside the LAPACK symbols. The 2-D FFTs and the vector
// mathematics are TNativeRoutine (called by value), listed as X(variable,
// native function bound to it, caller-side signature). The AMOS-style Airy
// and Bessel functions and the SLAP-style iterative sparse solvers are
// Fortran-style routines bound to small adapters (BindBessel, BindSlap). The
// Remez entry exists but stays unbound until it gets a body; calling it raises
// "... is not available".
#include "kelrune/core/math/RuraLapack.h"

// 2-D FFTs. r holds m rows of n elements (row-major, the core's storage).
// zfft2d: complex in place; isign -1 forward (exponent sign -), +1 inverse
// scaled by 1/(m*n). dzfft2d: real forward; r is an (m+2) x (n+2) real matrix
// whose top-left m x n block is the input (n even); the result is the same
// storage read as (m+2) x (n/2+1) complex elements: rows 0..m-1 hold the
// half spectrum X[k1][k2], k2 = 0..n/2, rows m and m+1 are zero. zdfft2d: the
// inverse of dzfft2d, scaled by 1/(m*n); the padding comes back zero. The
// "c" forms compute the same. (ComplexFft2D, in RuraNative.cpp, hands the
// complex matrix to Native::zfft2d as interleaved doubles.)
#define KELRUNE_FFT2D_ROUTINES(X)                                                     \
    X(zfft2d, ComplexFft2D, void(TArr<TCplx> r, int32_t m, int32_t n, int32_t isign)) \
    X(zdfft2d, Native::zdfft2d, void(TArr<double> r, int32_t m, int32_t n))           \
    X(dzfft2d, Native::dzfft2d, void(TArr<double> r, int32_t m, int32_t n))           \
    X(zff2dc, ComplexFft2D, void(TArr<TCplx> r, int32_t m, int32_t n, int32_t isign)) \
    X(zdff2dc, Native::zdfft2d, void(TArr<double> r, int32_t m, int32_t n))           \
    X(dzff2dc, Native::dzfft2d, void(TArr<double> r, int32_t m, int32_t n))

// AMOS complex Airy and Bessel functions, double complex (native/mathext/Bessel.h).
#define KELRUNE_AMOS_ROUTINES(X)                                                                                      \
    X(cairy, nullptr, void(TCplx z, int32_t id, int32_t kode, TCplx & ai, int32_t & nz, int32_t & ierr))              \
    X(cbiry, nullptr, void(TCplx z, int32_t id, int32_t kode, TCplx & bi, int32_t & ierr))                            \
    X(cbesj, nullptr, void(TCplx z, double fnu, int32_t kode, int32_t n, TArr<TCplx> cy, int32_t& nz, int32_t& ierr)) \
    X(cbesy, nullptr,                                                                                                 \
      void(TCplx z, double fnu, int32_t kode, int32_t n, TArr<TCplx> cy, int32_t& nz, TArr<TCplx> cwrk,               \
           int32_t& ierr))                                                                                            \
    X(cbesi, nullptr, void(TCplx z, double fnu, int32_t kode, int32_t n, TArr<TCplx> cy, int32_t& nz, int32_t& ierr)) \
    X(cbesk, nullptr, void(TCplx z, double fnu, int32_t kode, int32_t n, TArr<TCplx> cy, int32_t& nz, int32_t& ierr)) \
    X(cbesh, nullptr,                                                                                                 \
      void(TCplx z, double fnu, int32_t kode, int32_t m, int32_t n, TArr<TCplx> cy, int32_t& nz, int32_t& ierr))

// Remez exchange: nothing calls it; its signature is fixed when it gets a body.
#define KELRUNE_REMEZ_ROUTINES(X) X(RemezSub, nullptr, void())

// SLAP drivers (triad storage, native/mathext/Slap.h). dslugm and dsluom
// take NSAVE after ISYM. tol is written back when it is reset.
#define KELRUNE_SLAP_SIGNATURE                                                                                        \
    void(int32_t n, TArr<double> b, TArr<double> x, int32_t nelt, TArr<int32_t> ia, TArr<int32_t> ja, TArr<double> a, \
         int32_t isym, int32_t itol, double& tol, int32_t itmax, int32_t& iter, double& err, int32_t& ierr,           \
         int32_t iunit, TArr<double> rwork, int32_t lenw, TArr<int32_t> iwork, int32_t leniw)
#define KELRUNE_SLAP_NSAVE_SIGNATURE                                                                                  \
    void(int32_t n, TArr<double> b, TArr<double> x, int32_t nelt, TArr<int32_t> ia, TArr<int32_t> ja, TArr<double> a, \
         int32_t isym, int32_t nsave, int32_t itol, double& tol, int32_t itmax, int32_t& iter, double& err,           \
         int32_t& ierr, int32_t iunit, TArr<double> rwork, int32_t lenw, TArr<int32_t> iwork, int32_t leniw)
#define KELRUNE_SLAP_ROUTINES(X)                     \
    X(dsgs, nullptr, KELRUNE_SLAP_SIGNATURE)         \
    X(dsiccg, nullptr, KELRUNE_SLAP_SIGNATURE)       \
    X(dsilur, nullptr, KELRUNE_SLAP_SIGNATURE)       \
    X(dsjac, nullptr, KELRUNE_SLAP_SIGNATURE)        \
    X(dslubc, nullptr, KELRUNE_SLAP_SIGNATURE)       \
    X(dslucn, nullptr, KELRUNE_SLAP_SIGNATURE)       \
    X(dslucs, nullptr, KELRUNE_SLAP_SIGNATURE)       \
    X(dslugm, nullptr, KELRUNE_SLAP_NSAVE_SIGNATURE) \
    X(dsluom, nullptr, KELRUNE_SLAP_NSAVE_SIGNATURE)

// Vector mathematics with Intel VML's published semantics; n counts elements.
#define KELRUNE_VML_UNARY_SIGNATURE void(int32_t n, TArr<const double> a, TArr<double> y)
#define KELRUNE_VML_BINARY_SIGNATURE void(int32_t n, TArr<const double> a, TArr<const double> b, TArr<double> y)
#define KELRUNE_VML_ROUTINES(X)                                                                                    \
    X(vdinv, Native::vdInv, KELRUNE_VML_UNARY_SIGNATURE)                                                           \
    X(vdsqrt, Native::vdSqrt, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdinvsqrt, Native::vdInvSqrt, KELRUNE_VML_UNARY_SIGNATURE)                                                   \
    X(vdcbrt, Native::vdCbrt, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdinvcbrt, Native::vdInvCbrt, KELRUNE_VML_UNARY_SIGNATURE)                                                   \
    X(vdexp, Native::vdExp, KELRUNE_VML_UNARY_SIGNATURE)                                                           \
    X(vdln, Native::vdLn, KELRUNE_VML_UNARY_SIGNATURE)                                                             \
    X(vdlog10, Native::vdLog10, KELRUNE_VML_UNARY_SIGNATURE)                                                       \
    X(vdsin, Native::vdSin, KELRUNE_VML_UNARY_SIGNATURE)                                                           \
    X(vdcos, Native::vdCos, KELRUNE_VML_UNARY_SIGNATURE)                                                           \
    X(vdtan, Native::vdTan, KELRUNE_VML_UNARY_SIGNATURE)                                                           \
    X(vdsinh, Native::vdSinh, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdcosh, Native::vdCosh, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdtanh, Native::vdTanh, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vddiv, Native::vdDiv, KELRUNE_VML_BINARY_SIGNATURE)                                                          \
    X(vdacos, Native::vdAcos, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdasin, Native::vdAsin, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdatan, Native::vdAtan, KELRUNE_VML_UNARY_SIGNATURE)                                                         \
    X(vdatan2, Native::vdAtan2, KELRUNE_VML_BINARY_SIGNATURE)                                                      \
    X(vdsincos, Native::vdSinCos, void(int32_t n, TArr<const double> a, TArr<double> sin, TArr<double> cos))       \
    X(vdpacki, Native::vdPackI, void(int32_t n, TArr<const double> a, int32_t inca, TArr<double> y))               \
    X(vdpackv, Native::vdPackV, void(int32_t n, TArr<const double> a, TArr<const int32_t> ia, TArr<double> y))     \
    X(vdpackm, Native::vdPackM, void(int32_t n, TArr<const double> a, TArr<const int32_t> ma, TArr<double> y))     \
    X(vdunpacki, Native::vdUnpackI, void(int32_t n, TArr<const double> a, TArr<double> y, int32_t incy))           \
    X(vdunpackv, Native::vdUnpackV, void(int32_t n, TArr<const double> a, TArr<double> y, TArr<const int32_t> iy)) \
    X(vdunpackm, Native::vdUnpackM, void(int32_t n, TArr<const double> a, TArr<double> y, TArr<const int32_t> my)) \
    X(vmlgetmode, Native::vmlGetMode, uint32_t())                                                                  \
    X(vmlsetmode, Native::vmlSetMode, uint32_t(uint32_t mode))                                                     \
    X(vdpow, Native::vdPow, KELRUNE_VML_BINARY_SIGNATURE)

#define KELRUNE_DECLARE_NATIVE_ROUTINE(Var, Function, ...) extern TNativeRoutine<__VA_ARGS__> Var;

namespace Kelrune {
inline namespace Rura {

KELRUNE_FFT2D_ROUTINES(KELRUNE_DECLARE_NATIVE_ROUTINE)
KELRUNE_AMOS_ROUTINES(KELRUNE_DECLARE_ROUTINE)
KELRUNE_REMEZ_ROUTINES(KELRUNE_DECLARE_ROUTINE)
KELRUNE_SLAP_ROUTINES(KELRUNE_DECLARE_ROUTINE)
KELRUNE_VML_ROUTINES(KELRUNE_DECLARE_NATIVE_ROUTINE)

} // namespace Rura
} // namespace Kelrune
