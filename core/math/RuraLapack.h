#pragma once
// The LAPACK routines of the loaded library, as typed routine variables.
// Arguments follow LAPACK's documentation in name and order; see RuraCall.h
// for how they are passed. Band routines and DGELS/ZGELS keep upper-case names.
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/RuraCall.h"

// X(variable, symbol, caller-side signature), in the order of resolution.
#define KELRUNE_LAPACK_ROUTINES(X)                                                                                     \
    X(dgetrs, "dgetrs_",                                                                                               \
      void(char trans, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> b,       \
           int32_t ldb, int32_t& info))                                                                                \
    X(dgecon, "dgecon_",                                                                                               \
      void(char norm, int32_t n, TArr<double> a, int32_t lda, double anorm, double& rcond, TArr<double> work,          \
           TArr<int32_t> iwork, int32_t& info))                                                                        \
    X(dgerfs, "dgerfs_",                                                                                               \
      void(char trans, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> af, int32_t ldaf,            \
           TArr<int32_t> ipiv, TArr<double> b, int32_t ldb, TArr<double> x, int32_t ldx, TArr<double> ferr,            \
           TArr<double> berr, TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                  \
    X(dbdsqr, "dbdsqr_",                                                                                               \
      void(char uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, TArr<double> d, TArr<double> e,               \
           TArr<double> vt, int32_t ldvt, TArr<double> u, int32_t ldu, TArr<double> c, int32_t ldc, TArr<double> work, \
           int32_t& info))                                                                                             \
    X(dgebak, "dgebak_",                                                                                               \
      void(char job, char side, int32_t n, int32_t ilo, int32_t ihi, TArr<double> scale, int32_t m, TArr<double> v,    \
           int32_t ldv, int32_t& info))                                                                                \
    X(dgebal, "dgebal_",                                                                                               \
      void(char job, int32_t n, TArr<double> a, int32_t lda, int32_t& ilo, int32_t& ihi, TArr<double> scale,           \
           int32_t& info))                                                                                             \
    X(dgebrd, "dgebrd_",                                                                                               \
      void(int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> d, TArr<double> e, TArr<double> tauq,       \
           TArr<double> taup, TArr<double> work, int32_t lwork, int32_t & info))                                       \
    X(dgehrd, "dgehrd_",                                                                                               \
      void(int32_t n, int32_t ilo, int32_t ihi, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work,      \
           int32_t lwork, int32_t & info))                                                                             \
    X(dgelqf, "dgelqf_",                                                                                               \
      void(int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work, int32_t lwork,      \
           int32_t & info))                                                                                            \
    X(dgeqrf, "dgeqrf_",                                                                                               \
      void(int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work, int32_t lwork,      \
           int32_t & info))                                                                                            \
    X(dgetrf, "dgetrf_", void(int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, int32_t & info))  \
    X(dgetri, "dgetri_",                                                                                               \
      void(int32_t n, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> work, int32_t lwork,               \
           int32_t & info))                                                                                            \
    X(dhseqr, "dhseqr_",                                                                                               \
      void(char job, char compz, int32_t n, int32_t ilo, int32_t ihi, TArr<double> h, int32_t ldh, TArr<double> wr,    \
           TArr<double> wi, TArr<double> z, int32_t ldz, TArr<double> work, int32_t lwork, int32_t& info))             \
    X(dorgbr, "dorgbr_",                                                                                               \
      void(char vect, int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda, TArr<double> tau,                  \
           TArr<double> work, int32_t lwork, int32_t& info))                                                           \
    X(dorghr, "dorghr_",                                                                                               \
      void(int32_t n, int32_t ilo, int32_t ihi, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work,      \
           int32_t lwork, int32_t & info))                                                                             \
    X(dorglq, "dorglq_",                                                                                               \
      void(int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work,          \
           int32_t lwork, int32_t & info))                                                                             \
    X(dorgqr, "dorgqr_",                                                                                               \
      void(int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work,          \
           int32_t lwork, int32_t & info))                                                                             \
    X(dorgtr, "dorgtr_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<double> tau, TArr<double> work, int32_t lwork,      \
           int32_t& info))                                                                                             \
    X(dormlq, "dormlq_",                                                                                               \
      void(char side, char trans, int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda, TArr<double> tau,      \
           TArr<double> c, int32_t ldc, TArr<double> work, int32_t lwork, int32_t& info))                              \
    X(dormqr, "dormqr_",                                                                                               \
      void(char side, char trans, int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda, TArr<double> tau,      \
           TArr<double> c, int32_t ldc, TArr<double> work, int32_t lwork, int32_t& info))                              \
    X(dormtr, "dormtr_",                                                                                               \
      void(char side, char uplo, char trans, int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> tau,      \
           TArr<double> c, int32_t ldc, TArr<double> work, int32_t lwork, int32_t& info))                              \
    X(dormbr, "dormbr_",                                                                                               \
      void(char vect, char side, char trans, int32_t m, int32_t n, int32_t k, TArr<double> a, int32_t lda,             \
           TArr<double> tau, TArr<double> c, int32_t ldc, TArr<double> work, int32_t lwork, int32_t& info))            \
    X(dpocon, "dpocon_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, double anorm, double& rcond, TArr<double> work,          \
           TArr<int32_t> iwork, int32_t& info))                                                                        \
    X(dporfs, "dporfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> af, int32_t ldaf,             \
           TArr<double> b, int32_t ldb, TArr<double> x, int32_t ldx, TArr<double> ferr, TArr<double> berr,             \
           TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                                     \
    X(dpotrf, "dpotrf_", void(char uplo, int32_t n, TArr<double> a, int32_t lda, int32_t& info))                       \
    X(dpotri, "dpotri_", void(char uplo, int32_t n, TArr<double> a, int32_t lda, int32_t& info))                       \
    X(dpotrs, "dpotrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,               \
           int32_t& info))                                                                                             \
    X(dpteqr, "dpteqr_",                                                                                               \
      void(char compz, int32_t n, TArr<double> d, TArr<double> e, TArr<double> z, int32_t ldz, TArr<double> work,      \
           int32_t& info))                                                                                             \
    X(dstebz, "dstebz_",                                                                                               \
      void(char range, char order, int32_t n, double vl, double vu, int32_t il, int32_t iu, double abstol,             \
           TArr<double> d, TArr<double> e, int32_t& m, int32_t& nsplit, TArr<double> w, TArr<int32_t> iblock,          \
           TArr<int32_t> isplit, TArr<double> work, TArr<int32_t> iwork, int32_t& info))                               \
    X(dstein, "dstein_",                                                                                               \
      void(int32_t n, TArr<double> d, TArr<double> e, int32_t m, TArr<double> w, TArr<int32_t> iblock,                 \
           TArr<int32_t> isplit, TArr<double> z, int32_t ldz, TArr<double> work, TArr<int32_t> iwork,                  \
           TArr<int32_t> ifail, int32_t & info))                                                                       \
    X(dsteqr, "dsteqr_",                                                                                               \
      void(char compz, int32_t n, TArr<double> d, TArr<double> e, TArr<double> z, int32_t ldz, TArr<double> work,      \
           int32_t& info))                                                                                             \
    X(dsterf, "dsterf_", void(int32_t n, TArr<double> d, TArr<double> e, int32_t & info))                              \
    X(dsycon, "dsycon_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, double anorm, double& rcond,         \
           TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                                     \
    X(dsyevd, "dsyevd_",                                                                                               \
      void(char jobz, char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<double> w, TArr<double> work,            \
           int32_t lwork, TArr<int32_t> iwork, int32_t liwork, int32_t& info))                                         \
    X(dsygst, "dsygst_",                                                                                               \
      void(int32_t itype, char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,              \
           int32_t& info))                                                                                             \
    X(dsyrfs, "dsyrfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> af, int32_t ldaf,             \
           TArr<int32_t> ipiv, TArr<double> b, int32_t ldb, TArr<double> x, int32_t ldx, TArr<double> ferr,            \
           TArr<double> berr, TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                  \
    X(dsytrd, "dsytrd_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<double> d, TArr<double> e, TArr<double> tau,        \
           TArr<double> work, int32_t lwork, int32_t& info))                                                           \
    X(dsytrf, "dsytrf_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> work, int32_t lwork,    \
           int32_t& info))                                                                                             \
    X(dsytri, "dsytri_",                                                                                               \
      void(char uplo, int32_t n, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> work, int32_t& info))   \
    X(dsytrs, "dsytrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<int32_t> ipiv, TArr<double> b,        \
           int32_t ldb, int32_t& info))                                                                                \
    X(dtrcon, "dtrcon_",                                                                                               \
      void(char norm, char uplo, char diag, int32_t n, TArr<double> a, int32_t lda, double& rcond, TArr<double> work,  \
           TArr<int32_t> iwork, int32_t& info))                                                                        \
    X(dtrevc, "dtrevc_",                                                                                               \
      void(char side, char howmny, TArr<int32_t> select, int32_t n, TArr<double> t, int32_t ldt, TArr<double> vl,      \
           int32_t ldvl, TArr<double> vr, int32_t ldvr, int32_t mm, int32_t& m, TArr<double> work, int32_t& info))     \
    X(dtrrfs, "dtrrfs_",                                                                                               \
      void(char uplo, char trans, char diag, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b,     \
           int32_t ldb, TArr<double> x, int32_t ldx, TArr<double> ferr, TArr<double> berr, TArr<double> work,          \
           TArr<int32_t> iwork, int32_t& info))                                                                        \
    X(dtrsna, "dtrsna_",                                                                                               \
      void(char job, char howmny, TArr<int32_t> select, int32_t n, TArr<double> t, int32_t ldt, TArr<double> vl,       \
           int32_t ldvl, TArr<double> vr, int32_t ldvr, TArr<double> s, TArr<double> sep, int32_t mm, int32_t& m,      \
           TArr<double> work, int32_t ldwork, TArr<int32_t> iwork, int32_t& info))                                     \
    X(dtrsyl, "dtrsyl_",                                                                                               \
      void(char trana, char tranb, int32_t isgn, int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> b,    \
           int32_t ldb, TArr<double> c, int32_t ldc, double& scale, int32_t& info))                                    \
    X(dtrtri, "dtrtri_", void(char uplo, char diag, int32_t n, TArr<double> a, int32_t lda, int32_t& info))            \
    X(dtrtrs, "dtrtrs_",                                                                                               \
      void(char uplo, char trans, char diag, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b,     \
           int32_t ldb, int32_t& info))                                                                                \
    X(zbdsqr, "zbdsqr_",                                                                                               \
      void(char uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, TArr<double> d, TArr<double> e,               \
           TArr<TCplx> vt, int32_t ldvt, TArr<TCplx> u, int32_t ldu, TArr<TCplx> c, int32_t ldc, TArr<double> rwork,   \
           int32_t& info))                                                                                             \
    X(zgebak, "zgebak_",                                                                                               \
      void(char job, char side, int32_t n, int32_t ilo, int32_t ihi, TArr<double> scale, int32_t m, TArr<TCplx> v,     \
           int32_t ldv, int32_t& info))                                                                                \
    X(zgebal, "zgebal_",                                                                                               \
      void(char job, int32_t n, TArr<TCplx> a, int32_t lda, int32_t& ilo, int32_t& ihi, TArr<double> scale,            \
           int32_t& info))                                                                                             \
    X(zgebrd, "zgebrd_",                                                                                               \
      void(int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<double> d, TArr<double> e, TArr<TCplx> tauq,         \
           TArr<TCplx> taup, TArr<TCplx> work, int32_t lwork, int32_t & info))                                         \
    X(zgecon, "zgecon_",                                                                                               \
      void(char norm, int32_t n, TArr<TCplx> a, int32_t lda, double anorm, double& rcond, TArr<TCplx> work,            \
           TArr<double> rwork, int32_t& info))                                                                         \
    X(zgehrd, "zgehrd_",                                                                                               \
      void(int32_t n, int32_t ilo, int32_t ihi, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work,         \
           int32_t lwork, int32_t & info))                                                                             \
    X(zgelqf, "zgelqf_",                                                                                               \
      void(int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work, int32_t lwork,         \
           int32_t & info))                                                                                            \
    X(zgeqrf, "zgeqrf_",                                                                                               \
      void(int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work, int32_t lwork,         \
           int32_t & info))                                                                                            \
    X(zgerfs, "zgerfs_",                                                                                               \
      void(char trans, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> af, int32_t ldaf,              \
           TArr<int32_t> ipiv, TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr,              \
           TArr<double> berr, TArr<TCplx> work, TArr<double> rwork, int32_t& info))                                    \
    X(zgetrf, "zgetrf_", void(int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, int32_t & info))   \
    X(zgetri, "zgetri_",                                                                                               \
      void(int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> work, int32_t lwork,                 \
           int32_t & info))                                                                                            \
    X(zgetrs, "zgetrs_",                                                                                               \
      void(char trans, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> b,         \
           int32_t ldb, int32_t& info))                                                                                \
    X(zhecon, "zhecon_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, double anorm, double& rcond,          \
           TArr<TCplx> work, int32_t& info))                                                                           \
    X(zheevd, "zheevd_",                                                                                               \
      void(char jobz, char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<double> w, TArr<TCplx> work,              \
           int32_t lwork, TArr<double> rwork, int32_t lrwork, TArr<int32_t> iwork, int32_t liwork, int32_t& info))     \
    X(zhegst, "zhegst_",                                                                                               \
      void(int32_t itype, char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> b, int32_t ldb,                \
           int32_t& info))                                                                                             \
    X(zherfs, "zherfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> af, int32_t ldaf,               \
           TArr<int32_t> ipiv, TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr,              \
           TArr<double> berr, TArr<TCplx> work, TArr<double> rwork, int32_t& info))                                    \
    X(zhetrd, "zhetrd_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<double> d, TArr<double> e, TArr<TCplx> tau,          \
           TArr<TCplx> work, int32_t lwork, int32_t& info))                                                            \
    X(zhetrf, "zhetrf_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> work, int32_t lwork,      \
           int32_t& info))                                                                                             \
    X(zhetri, "zhetri_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> work, int32_t& info))     \
    X(zhetrs, "zhetrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> b,          \
           int32_t ldb, int32_t& info))                                                                                \
    X(zhseqr, "zhseqr_",                                                                                               \
      void(char job, char compz, int32_t n, int32_t ilo, int32_t ihi, TArr<TCplx> h, int32_t ldh, TArr<TCplx> w,       \
           TArr<TCplx> z, int32_t ldz, TArr<TCplx> work, int32_t lwork, int32_t& info))                                \
    X(zpocon, "zpocon_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, double anorm, double& rcond, TArr<TCplx> work,            \
           TArr<double> rwork, int32_t& info))                                                                         \
    X(zporfs, "zporfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> af, int32_t ldaf,               \
           TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr, TArr<double> berr,               \
           TArr<TCplx> work, TArr<double> rwork, int32_t& info))                                                       \
    X(zpotrf, "zpotrf_", void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, int32_t& info))                        \
    X(zpotri, "zpotri_", void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, int32_t& info))                        \
    X(zpotrs, "zpotrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b, int32_t ldb, int32_t& info)) \
    X(zpteqr, "zpteqr_",                                                                                               \
      void(char compz, int32_t n, TArr<double> d, TArr<double> e, TArr<TCplx> z, int32_t ldz, TArr<double> work,       \
           int32_t& info))                                                                                             \
    X(zstein, "zstein_",                                                                                               \
      void(int32_t n, TArr<double> d, TArr<double> e, int32_t m, TArr<double> w, TArr<int32_t> iblock,                 \
           TArr<int32_t> isplit, TArr<TCplx> z, int32_t ldz, TArr<double> work, TArr<int32_t> iwork,                   \
           TArr<int32_t> ifail, int32_t & info))                                                                       \
    X(zsteqr, "zsteqr_",                                                                                               \
      void(char compz, int32_t n, TArr<double> d, TArr<double> e, TArr<TCplx> z, int32_t ldz, TArr<double> work,       \
           int32_t& info))                                                                                             \
    X(zsycon, "zsycon_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, double anorm, double& rcond,          \
           TArr<TCplx> work, int32_t& info))                                                                           \
    X(zsyrfs, "zsyrfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> af, int32_t ldaf,               \
           TArr<int32_t> ipiv, TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr,              \
           TArr<double> berr, TArr<TCplx> work, TArr<double> rwork, int32_t& info))                                    \
    X(zsytrf, "zsytrf_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> work, int32_t lwork,      \
           int32_t& info))                                                                                             \
    X(zsytri, "zsytri_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> work, int32_t& info))     \
    X(zsytrs, "zsytrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<int32_t> ipiv, TArr<TCplx> b,          \
           int32_t ldb, int32_t& info))                                                                                \
    X(ztrcon, "ztrcon_",                                                                                               \
      void(char norm, char uplo, char diag, int32_t n, TArr<TCplx> a, int32_t lda, double& rcond, TArr<TCplx> work,    \
           TArr<double> rwork, int32_t& info))                                                                         \
    X(ztrevc, "ztrevc_",                                                                                               \
      void(char side, char howmny, TArr<int32_t> select, int32_t n, TArr<TCplx> t, int32_t ldt, TArr<TCplx> vl,        \
           int32_t ldvl, TArr<TCplx> vr, int32_t ldvr, int32_t mm, int32_t& m, TArr<TCplx> work, TArr<double> rwork,   \
           int32_t& info))                                                                                             \
    X(ztrrfs, "ztrrfs_",                                                                                               \
      void(char uplo, char trans, char diag, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,       \
           int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr, TArr<double> berr, TArr<TCplx> work,            \
           TArr<double> rwork, int32_t& info))                                                                         \
    X(ztrsna, "ztrsna_",                                                                                               \
      void(char job, char howmny, TArr<int32_t> select, int32_t n, TArr<TCplx> t, int32_t ldt, TArr<TCplx> vl,         \
           int32_t ldvl, TArr<TCplx> vr, int32_t ldvr, TArr<double> s, TArr<double> sep, int32_t mm, int32_t& m,       \
           TArr<TCplx> work, int32_t ldwork, TArr<double> rwork, int32_t& info))                                       \
    X(ztrsyl, "ztrsyl_",                                                                                               \
      void(char trana, char tranb, int32_t isgn, int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,      \
           int32_t ldb, TArr<TCplx> c, int32_t ldc, double& scale, int32_t& info))                                     \
    X(ztrtri, "ztrtri_", void(char uplo, char diag, int32_t n, TArr<TCplx> a, int32_t lda, int32_t& info))             \
    X(ztrtrs, "ztrtrs_",                                                                                               \
      void(char uplo, char trans, char diag, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b,       \
           int32_t ldb, int32_t& info))                                                                                \
    X(zungbr, "zungbr_",                                                                                               \
      void(char vect, int32_t m, int32_t n, int32_t k, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work,  \
           int32_t lwork, int32_t& info))                                                                              \
    X(zunghr, "zunghr_",                                                                                               \
      void(int32_t n, int32_t ilo, int32_t ihi, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work,         \
           int32_t lwork, int32_t & info))                                                                             \
    X(zunglq, "zunglq_",                                                                                               \
      void(int32_t m, int32_t n, int32_t k, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work,             \
           int32_t lwork, int32_t & info))                                                                             \
    X(zungqr, "zungqr_",                                                                                               \
      void(int32_t m, int32_t n, int32_t k, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work,             \
           int32_t lwork, int32_t & info))                                                                             \
    X(zungtr, "zungtr_",                                                                                               \
      void(char uplo, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau, TArr<TCplx> work, int32_t lwork,         \
           int32_t& info))                                                                                             \
    X(zunmlq, "zunmlq_",                                                                                               \
      void(char side, char trans, int32_t m, int32_t n, int32_t k, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau,        \
           TArr<TCplx> c, int32_t ldc, TArr<TCplx> work, int32_t lwork, int32_t& info))                                \
    X(zunmqr, "zunmqr_",                                                                                               \
      void(char side, char trans, int32_t m, int32_t n, int32_t k, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau,        \
           TArr<TCplx> c, int32_t ldc, TArr<TCplx> work, int32_t lwork, int32_t& info))                                \
    X(zunmtr, "zunmtr_",                                                                                               \
      void(char side, char uplo, char trans, int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> tau,        \
           TArr<TCplx> c, int32_t ldc, TArr<TCplx> work, int32_t lwork, int32_t& info))                                \
    X(dgeev, "dgeev_",                                                                                                 \
      void(char jobvl, char jobvr, int32_t n, TArr<double> a, int32_t lda, TArr<double> wr, TArr<double> wi,           \
           TArr<double> vl, int32_t ldvl, TArr<double> vr, int32_t ldvr, TArr<double> work, int32_t lwork,             \
           int32_t& info))                                                                                             \
    X(zgeev, "zgeev_",                                                                                                 \
      void(char jobvl, char jobvr, int32_t n, TArr<TCplx> a, int32_t lda, TArr<TCplx> w, TArr<TCplx> vl, int32_t ldvl, \
           TArr<TCplx> vr, int32_t ldvr, TArr<TCplx> work, int32_t lwork, TArr<double> rwork, int32_t& info))          \
    X(dgelss, "dgelss_",                                                                                               \
      void(int32_t m, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,               \
           TArr<double> s, double rcond, int32_t& rank, TArr<double> work, int32_t lwork, int32_t& info))              \
    X(zgelss, "zgelss_",                                                                                               \
      void(int32_t m, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b, int32_t ldb, TArr<double> s, \
           double rcond, int32_t& rank, TArr<TCplx> work, int32_t lwork, TArr<double> rwork, int32_t& info))           \
    X(dgesvd, "dgesvd_",                                                                                               \
      void(char jobu, char jobvt, int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> s, TArr<double> u,   \
           int32_t ldu, TArr<double> vt, int32_t ldvt, TArr<double> work, int32_t lwork, int32_t& info))               \
    X(zgesvd, "zgesvd_",                                                                                               \
      void(char jobu, char jobvt, int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<double> s, TArr<TCplx> u,     \
           int32_t ldu, TArr<TCplx> vt, int32_t ldvt, TArr<TCplx> work, int32_t lwork, TArr<double> rwork,             \
           int32_t& info))                                                                                             \
    X(dgelsd, "dgelsd_",                                                                                               \
      void(int32_t m, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,               \
           TArr<double> s, double rcond, int32_t& rank, TArr<double> work, int32_t lwork, TArr<int32_t> iwork,         \
           int32_t& info))                                                                                             \
    X(zgelsd, "zgelsd_",                                                                                               \
      void(int32_t m, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b, int32_t ldb, TArr<double> s, \
           double rcond, int32_t& rank, TArr<TCplx> work, int32_t lwork, TArr<double> rwork, TArr<int32_t> iwork,      \
           int32_t& info))                                                                                             \
    X(dgesdd, "dgesdd_",                                                                                               \
      void(char jobz, int32_t m, int32_t n, TArr<double> a, int32_t lda, TArr<double> s, TArr<double> u, int32_t ldu,  \
           TArr<double> vt, int32_t ldvt, TArr<double> work, int32_t lwork, TArr<int32_t> iwork, int32_t& info))       \
    X(zgesdd, "zgesdd_",                                                                                               \
      void(char jobz, int32_t m, int32_t n, TArr<TCplx> a, int32_t lda, TArr<double> s, TArr<TCplx> u, int32_t ldu,    \
           TArr<TCplx> vt, int32_t ldvt, TArr<TCplx> work, int32_t lwork, TArr<double> rwork, TArr<int32_t> iwork,     \
           int32_t& info))                                                                                             \
    X(DGELS, "dgels_",                                                                                                 \
      void(char trans, int32_t m, int32_t n, int32_t nrhs, TArr<double> a, int32_t lda, TArr<double> b, int32_t ldb,   \
           TArr<double> work, int32_t lwork, int32_t& info))                                                           \
    X(ZGELS, "zgels_",                                                                                                 \
      void(char trans, int32_t m, int32_t n, int32_t nrhs, TArr<TCplx> a, int32_t lda, TArr<TCplx> b, int32_t ldb,     \
           TArr<TCplx> work, int32_t lwork, int32_t& info))

#define KELRUNE_LAPACK_BAND_ROUTINES(X)                                                                                \
    X(DGBTRS, "dgbtrs_",                                                                                               \
      void(char trans, int32_t n, int32_t kl, int32_t ku, int32_t nrhs, TArr<double> ab, int32_t ldab,                 \
           TArr<int32_t> ipiv, TArr<double> b, int32_t ldb, int32_t& info))                                            \
    X(DGBTRF, "dgbtrf_",                                                                                               \
      void(int32_t m, int32_t n, int32_t kl, int32_t ku, TArr<double> ab, int32_t ldab, TArr<int32_t> ipiv,            \
           int32_t & info))                                                                                            \
    X(DGBCON, "dgbcon_",                                                                                               \
      void(char norm, int32_t n, int32_t kl, int32_t ku, TArr<double> ab, int32_t ldab, TArr<int32_t> ipiv,            \
           double anorm, double& rcond, TArr<double> work, TArr<int32_t> iwork, int32_t& info))                        \
    X(DGBRFS, "dgbrfs_",                                                                                               \
      void(char trans, int32_t n, int32_t kl, int32_t ku, int32_t nrhs, TArr<double> ab, int32_t ldab,                 \
           TArr<double> afb, int32_t ldafb, TArr<int32_t> ipiv, TArr<double> b, int32_t ldb, TArr<double> x,           \
           int32_t ldx, TArr<double> ferr, TArr<double> berr, TArr<double> work, TArr<int32_t> iwork, int32_t& info))  \
    X(ZGBTRS, "zgbtrs_",                                                                                               \
      void(char trans, int32_t n, int32_t kl, int32_t ku, int32_t nrhs, TArr<TCplx> ab, int32_t ldab,                  \
           TArr<int32_t> ipiv, TArr<TCplx> b, int32_t ldb, int32_t& info))                                             \
    X(ZGBTRF, "zgbtrf_",                                                                                               \
      void(int32_t m, int32_t n, int32_t kl, int32_t ku, TArr<TCplx> ab, int32_t ldab, TArr<int32_t> ipiv,             \
           int32_t & info))                                                                                            \
    X(ZGBCON, "zgbcon_",                                                                                               \
      void(char norm, int32_t n, int32_t kl, int32_t ku, TArr<TCplx> ab, int32_t ldab, TArr<int32_t> ipiv,             \
           double anorm, double& rcond, TArr<TCplx> work, TArr<double> rwork, int32_t& info))                          \
    X(ZGBRFS, "zgbrfs_",                                                                                               \
      void(char trans, int32_t n, int32_t kl, int32_t ku, int32_t nrhs, TArr<TCplx> ab, int32_t ldab, TArr<TCplx> afb, \
           int32_t ldafb, TArr<int32_t> ipiv, TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx,                  \
           TArr<double> ferr, TArr<double> berr, TArr<TCplx> work, TArr<double> rwork, int32_t& info))                 \
    X(DPBTRS, "dpbtrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, int32_t nrhs, TArr<double> ab, int32_t ldab, TArr<double> b, int32_t ldb, \
           int32_t& info))                                                                                             \
    X(DPBTRF, "dpbtrf_", void(char uplo, int32_t n, int32_t kd, TArr<double> ab, int32_t ldab, int32_t& info))         \
    X(DPBCON, "dpbcon_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, TArr<double> ab, int32_t ldab, double anorm, double& rcond,               \
           TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                                     \
    X(DPBRFS, "dpbrfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, int32_t nrhs, TArr<double> ab, int32_t ldab, TArr<double> afb,            \
           int32_t ldafb, TArr<double> b, int32_t ldb, TArr<double> x, int32_t ldx, TArr<double> ferr,                 \
           TArr<double> berr, TArr<double> work, TArr<int32_t> iwork, int32_t& info))                                  \
    X(ZPBTRS, "zpbtrs_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, int32_t nrhs, TArr<TCplx> ab, int32_t ldab, TArr<TCplx> b, int32_t ldb,   \
           int32_t& info))                                                                                             \
    X(ZPBTRF, "zpbtrf_", void(char uplo, int32_t n, int32_t kd, TArr<TCplx> ab, int32_t ldab, int32_t& info))          \
    X(ZPBCON, "zpbcon_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, TArr<TCplx> ab, int32_t ldab, double anorm, double& rcond,                \
           TArr<TCplx> work, TArr<double> rwork, int32_t& info))                                                       \
    X(ZPBRFS, "zpbrfs_",                                                                                               \
      void(char uplo, int32_t n, int32_t kd, int32_t nrhs, TArr<TCplx> ab, int32_t ldab, TArr<TCplx> afb,              \
           int32_t ldafb, TArr<TCplx> b, int32_t ldb, TArr<TCplx> x, int32_t ldx, TArr<double> ferr,                   \
           TArr<double> berr, TArr<TCplx> work, TArr<double> rwork, int32_t& info))

#define KELRUNE_DECLARE_ROUTINE(Var, Symbol, ...) extern TFortranRoutine<__VA_ARGS__> Var;

namespace Kelrune {
inline namespace Rura {

KELRUNE_LAPACK_ROUTINES(KELRUNE_DECLARE_ROUTINE)
KELRUNE_LAPACK_BAND_ROUTINES(KELRUNE_DECLARE_ROUTINE)

} // namespace Rura
} // namespace Kelrune
