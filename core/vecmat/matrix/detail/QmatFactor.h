#pragma once
// Helpers of the factorizations and inverses (QmatInverse.cpp, QmatLU.cpp):
// the pooled pivot and work arrays, the complete triangles of a symmetric
// result, and the determinant read from LU factors.
#include <cstdint>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Detail {

// IPIV (N integers) and WORK (LWork elements of T), disjoint slices of one
// pooled vector.
template <class T>
struct TPivotWork {
    int32_t* Ipiv;
    T* Work;
    int32_t LWork;
};

// LWork 0 takes FactorWorkLength(N).
template <class T>
TPivotWork<T> SlicePivotWork(TVec& V, int32_t N, int32_t LWork = 0) {
    if (LWork <= 0)
        LWork = FactorWorkLength(N);
    const int64_t ElementDoubles = IsReal<T> ? 1 : 2;
    const int64_t IpivDoubles = (int64_t(N) + 1) / 2;
    V.Size(int32_t(IpivDoubles + int64_t(LWork) * ElementDoubles), false);
    double* P = V.ValuesPtr();
    return {reinterpret_cast<int32_t*>(P), reinterpret_cast<T*>(P + IpivDoubles), LWork};
}

// The kinds whose inverse and factors read one triangle.
inline bool IsSymmetricKind(TQmatType Kind) {
    return Kind == mtSymmPosDef || Kind == mtSymmetric || Kind == mtHermPosDef || Kind == mtHermitian;
}

// The kind a factorization works with: the detected one under
// AutoQmatType, else QmatType; band kinds (and values outside the
// enumeration) raise "QmatType not supported".
TQmatType FactorKind(TQmat& A, TQmatType QmatType);

// The kind the eigen routines and the matrix functions work with: the
// detected one under AutoQmatType, but never one they cannot take (a complex
// symmetric matrix goes to the general kind), else QmatType.
TQmatType EigenKind(TQmat& A, TQmatType QmatType);

// The square matrix A holds a symmetric (Hermitian when Conjugate) matrix in
// the triangle Form names; the other triangle becomes its mirror image.
void CompleteTriangle(TQmat& A, TTriangleForm Form, bool Conjugate);

// The determinant of the N x N matrix whose LU factors LAPACK's xGETRF left
// in F (leading dimension N) with the pivots Ipiv: the product of U's
// diagonal, negated once per row interchange.
double LUDeterminant(const double* F, const int32_t* Ipiv, int32_t N);
TCplx LUDeterminant(const TCplx* F, const int32_t* Ipiv, int32_t N);

} // namespace Kelrune::Detail
