/*
 * Declares the BLAS routine variables through one X-macro list. Each entry gives the variable
 * name, its gfortran symbol and its C++ signature. The list is expanded three ways: here into
 * declarations, in RuraBlas.cpp into TFortranRoutine definitions carrying the name and symbol, and
 * in Rura.cpp into the BlasRoutines address table. After dlopen, Resolve walks that table and
 * binds each entry with dlsym, and FreeRURA rebinds each entry to null. zdotc and zdotu are kept
 * out of the list: they are defined with a null symbol and bound by BindOwnBlas to the in-process
 * Dot template, so they work whether or not the library loaded.
 */
#pragma once
// The BLAS routines of the loaded library, as typed routine variables (see
// RuraCall.h). zdotc and zdotu are computed by the library itself: a Fortran
// function returning a complex value has no ABI one could rely on.
#include "kelrune/core/math/RuraLapack.h"

// Each X(Var, Symbol, Signature) entry drives both definition and resolution, so a routine is
// added or removed here alone. The signature is passed through the macro's variadic tail because
// it contains commas. Its position in the list is its position in BlasRoutines and so its order of
// resolution. The symbol must match the library's export exactly. If it is absent, dlsym yields
// null, the variable stays unbound without any message, and a call raises through RaiseUnavailable
// with "has no symbol". Reference parameters (drotg, drotmg, zrotg) mark the scalars those BLAS
// routines overwrite; by-value ones are read only.
#define KELRUNE_BLAS_ROUTINES(X)                                                                                       \
    X(daxpy, "daxpy_", void(int32_t n, double da, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy))       \
    X(dcopy, "dcopy_", void(int32_t n, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy))                  \
    X(ddot, "ddot_", double(int32_t n, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy))                  \
    X(dscal, "dscal_", void(int32_t n, double da, TArr<double> dx, int32_t incx))                                      \
    X(dswap, "dswap_", void(int32_t n, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy))                  \
    X(dnrm2, "dnrm2_", double(int32_t n, TArr<double> x, int32_t incx))                                                \
    X(idamax, "idamax_", int32_t(int32_t n, TArr<double> dx, int32_t incx))                                            \
    X(idamin, "idamin_", int32_t(int32_t n, TArr<double> dx, int32_t incx))                                            \
    X(drot, "drot_",                                                                                                   \
      void(int32_t n, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy, double c, double s))               \
    X(drotm, "drotm_",                                                                                                 \
      void(int32_t n, TArr<double> dx, int32_t incx, TArr<double> dy, int32_t incy, TArr<double> dparam))              \
    X(drotg, "drotg_", void(double& da, double& db, double& c, double& s))                                             \
    X(drotmg, "drotmg_", void(double& dd1, double& dd2, double& dx1, double dy1, TArr<double> dparam))                 \
    X(dasum, "dasum_", double(int32_t n, TArr<double> dx, int32_t incx))                                               \
    X(zaxpy, "zaxpy_", void(int32_t n, TCplx za, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy))          \
    X(zcopy, "zcopy_", void(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy))                    \
    X(zscal, "zscal_", void(int32_t n, TCplx za, TArr<TCplx> zx, int32_t incx))                                        \
    X(zdscal, "zdscal_", void(int32_t n, double da, TArr<TCplx> zx, int32_t incx))                                     \
    X(zswap, "zswap_", void(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy))                    \
    X(dznrm2, "dznrm2_", double(int32_t n, TArr<TCplx> x, int32_t incx))                                               \
    X(izamax, "izamax_", int32_t(int32_t n, TArr<TCplx> zx, int32_t incx))                                             \
    X(izamin, "izamin_", int32_t(int32_t n, TArr<TCplx> zx, int32_t incx))                                             \
    X(zdrot, "zdrot_",                                                                                                 \
      void(int32_t n, TArr<TCplx> cx, int32_t incx, TArr<TCplx> cy, int32_t incy, double c, double s))                 \
    X(zrotg, "zrotg_", void(TCplx & ca, TCplx cb, double& c, TCplx& s))                                                \
    X(dzasum, "dzasum_", double(int32_t n, TArr<TCplx> zx, int32_t incx))                                              \
    X(dgemv, "dgemv_",                                                                                                 \
      void(char trans, int32_t m, int32_t n, double alpha, TArr<double> a, int32_t lda, TArr<double> x, int32_t incx,  \
           double beta, TArr<double> y, int32_t incy))                                                                 \
    X(dger, "dger_",                                                                                                   \
      void(int32_t m, int32_t n, double alpha, TArr<double> x, int32_t incx, TArr<double> y, int32_t incy,             \
           TArr<double> a, int32_t lda))                                                                               \
    X(dtrsv, "dtrsv_",                                                                                                 \
      void(char uplo, char trans, char diag, int32_t n, TArr<double> a, int32_t lda, TArr<double> x, int32_t incx))    \
    X(dsymv, "dsymv_",                                                                                                 \
      void(char uplo, int32_t n, double alpha, TArr<double> a, int32_t lda, TArr<double> x, int32_t incx, double beta, \
           TArr<double> y, int32_t incy))                                                                              \
    X(dtrmv, "dtrmv_",                                                                                                 \
      void(char uplo, char trans, char diag, int32_t n, TArr<double> a, int32_t lda, TArr<double> x, int32_t incx))    \
    X(dsyr, "dsyr_",                                                                                                   \
      void(char uplo, int32_t n, double alpha, TArr<double> x, int32_t incx, TArr<double> a, int32_t lda))             \
    X(dsyr2, "dsyr2_",                                                                                                 \
      void(char uplo, int32_t n, double alpha, TArr<double> x, int32_t incx, TArr<double> y, int32_t incy,             \
           TArr<double> a, int32_t lda))                                                                               \
    X(zgemv, "zgemv_",                                                                                                 \
      void(char trans, int32_t m, int32_t n, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> x, int32_t incx,     \
           TCplx beta, TArr<TCplx> y, int32_t incy))                                                                   \
    X(zgerc, "zgerc_",                                                                                                 \
      void(int32_t m, int32_t n, TCplx alpha, TArr<TCplx> x, int32_t incx, TArr<TCplx> y, int32_t incy, TArr<TCplx> a, \
           int32_t lda))                                                                                               \
    X(zgeru, "zgeru_",                                                                                                 \
      void(int32_t m, int32_t n, TCplx alpha, TArr<TCplx> x, int32_t incx, TArr<TCplx> y, int32_t incy, TArr<TCplx> a, \
           int32_t lda))                                                                                               \
    X(ztrsv, "ztrsv_",                                                                                                 \
      void(char uplo, char trans, char diag, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> x, int32_t incx))      \
    X(zhemv, "zhemv_",                                                                                                 \
      void(char uplo, int32_t n, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> x, int32_t incx, TCplx beta,     \
           TArr<TCplx> y, int32_t incy))                                                                               \
    X(ztrmv, "ztrmv_",                                                                                                 \
      void(char uplo, char trans, char diag, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> x, int32_t incx))      \
    X(zher, "zher_",                                                                                                   \
      void(char uplo, int32_t n, double alpha, TArr<TCplx> x, int32_t incx, TArr<TCplx> a, int32_t lda))               \
    X(zher2, "zher2_",                                                                                                 \
      void(char uplo, int32_t n, TCplx alpha, TArr<TCplx> x, int32_t incx, TArr<TCplx> y, int32_t incy, TArr<TCplx> a, \
           int32_t lda))                                                                                               \
    X(dgemm, "dgemm_",                                                                                                 \
      void(char transa, char transb, int32_t m, int32_t n, int32_t k, double alpha, TArr<double> a, int32_t lda,       \
           TArr<double> b, int32_t ldb, double beta, TArr<double> c, int32_t ldc))                                     \
    X(dsymm, "dsymm_",                                                                                                 \
      void(char side, char uplo, int32_t m, int32_t n, double alpha, TArr<double> a, int32_t lda, TArr<double> b,      \
           int32_t ldb, double beta, TArr<double> c, int32_t ldc))                                                     \
    X(dsyrk, "dsyrk_",                                                                                                 \
      void(char uplo, char trans, int32_t n, int32_t k, double alpha, TArr<double> a, int32_t lda, double beta,        \
           TArr<double> c, int32_t ldc))                                                                               \
    X(dsyr2k, "dsyr2k_",                                                                                               \
      void(char uplo, char trans, int32_t n, int32_t k, double alpha, TArr<double> a, int32_t lda, TArr<double> b,     \
           int32_t ldb, double beta, TArr<double> c, int32_t ldc))                                                     \
    X(dtrmm, "dtrmm_",                                                                                                 \
      void(char side, char uplo, char transa, char diag, int32_t m, int32_t n, double alpha, TArr<double> a,           \
           int32_t lda, TArr<double> b, int32_t ldb))                                                                  \
    X(dtrsm, "dtrsm_",                                                                                                 \
      void(char side, char uplo, char transa, char diag, int32_t m, int32_t n, double alpha, TArr<double> a,           \
           int32_t lda, TArr<double> b, int32_t ldb))                                                                  \
    X(zgemm, "zgemm_",                                                                                                 \
      void(char transa, char transb, int32_t m, int32_t n, int32_t k, TCplx alpha, TArr<TCplx> a, int32_t lda,         \
           TArr<TCplx> b, int32_t ldb, TCplx beta, TArr<TCplx> c, int32_t ldc))                                        \
    X(zsymm, "zsymm_",                                                                                                 \
      void(char side, char uplo, int32_t m, int32_t n, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,         \
           int32_t ldb, TCplx beta, TArr<TCplx> c, int32_t ldc))                                                       \
    X(zhemm, "zhemm_",                                                                                                 \
      void(char side, char uplo, int32_t m, int32_t n, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,         \
           int32_t ldb, TCplx beta, TArr<TCplx> c, int32_t ldc))                                                       \
    X(zsyrk, "zsyrk_",                                                                                                 \
      void(char uplo, char trans, int32_t n, int32_t k, TCplx alpha, TArr<TCplx> a, int32_t lda, TCplx beta,           \
           TArr<TCplx> c, int32_t ldc))                                                                                \
    X(zherk, "zherk_",                                                                                                 \
      void(char uplo, char trans, int32_t n, int32_t k, double alpha, TArr<TCplx> a, int32_t lda, double beta,         \
           TArr<TCplx> c, int32_t ldc))                                                                                \
    X(zsyr2k, "zsyr2k_",                                                                                               \
      void(char uplo, char trans, int32_t n, int32_t k, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,        \
           int32_t ldb, TCplx beta, TArr<TCplx> c, int32_t ldc))                                                       \
    X(zher2k, "zher2k_",                                                                                               \
      void(char uplo, char trans, int32_t n, int32_t k, TCplx alpha, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,        \
           int32_t ldb, double beta, TArr<TCplx> c, int32_t ldc))                                                      \
    X(ztrmm, "ztrmm_",                                                                                                 \
      void(char side, char uplo, char transa, char diag, int32_t m, int32_t n, TCplx alpha, TArr<TCplx> a,             \
           int32_t lda, TArr<TCplx> b, int32_t ldb))                                                                   \
    X(ztrsm, "ztrsm_",                                                                                                 \
      void(char side, char uplo, char transa, char diag, int32_t m, int32_t n, TCplx alpha, TArr<TCplx> a,             \
           int32_t lda, TArr<TCplx> b, int32_t ldb))

namespace Kelrune {
// Being an inline namespace, every routine variable here is reachable both as Kelrune::daxpy and
// as Kelrune::Rura::daxpy. Code elsewhere, such as the xerbla_ handler, uses the qualified form.
inline namespace Rura {

// Expands every list entry into a declaration of its routine variable. The single matching
// definition comes from the same list in RuraBlas.cpp, so the declared and defined types cannot
// drift apart. The variables are unbound until InitRura runs LoadLapackLibrary, which happens once
// per process because of the module counter. They are unbound again after FreeRURA, so calls
// outside that window raise instead of jumping into unloaded code.
KELRUNE_BLAS_ROUTINES(KELRUNE_DECLARE_ROUTINE)

// Sum of conj(x_i)*y_i and of x_i*y_i over n elements with BLAS increments
// (a negative increment walks its vector from the end).
extern TFortranRoutine<TCplx(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy)> zdotc;
// zdotu is the same sum as zdotc without conjugating x. Both are bound to Dot<false> and Dot<true>
// in BindOwnBlas, which runs even when dlopen failed. Because they are absent from BlasRoutines,
// FreeRURA leaves them bound. With n <= 0 the result is 0. With a negative increment, Start begins
// at (n-1)*|inc|; for example, n=2 and incx=-1 read x[1] first, then x[0]. Worked example with
// x=(1+2i) and y=(3+4i): zdotu gives 1*3-2*4 = -5 and 1*4+2*3 = 10, so -5+10i. zdotc uses -2 as
// the imaginary part of x and gives 11-2i.
extern TFortranRoutine<TCplx(int32_t n, TArr<TCplx> zx, int32_t incx, TArr<TCplx> zy, int32_t incy)> zdotu;

} // namespace Rura
} // namespace Kelrune
