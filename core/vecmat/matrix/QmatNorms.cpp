// Matrix norms, the trace and the tensor (outer) product.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/OuterProduct.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

// The larger of two sums, NaN when either is: a norm must not hide a NaN
// element (the condition estimates take it as ANORM).
double LargerSum(double Best, double Sum) noexcept {
    if (std::isnan(Best) || std::isnan(Sum))
        return NaNValue();
    return std::max(Best, Sum);
}

double Magnitude(double X) noexcept { return std::fabs(X); }
double Magnitude(const TCplx& Z) { return CAbs(Z); }

template <class T>
double RowMagnitudeSum(const T* Row, int32_t Cols) {
    double Sum = 0.0;
    for (int32_t J = 0; J < Cols; ++J)
        Sum += Magnitude(Row[J]);
    return Sum;
}

// Column sums of the magnitudes, accumulated row by row so the matrix is
// read in storage order.
template <class T>
double LargestColumnSum(const T* Values, int32_t Rows, int32_t Cols) {
    std::vector<double> Sums(static_cast<std::size_t>(Cols), 0.0);
    for (int32_t I = 0; I < Rows; ++I) {
        const T* Row = Values + int64_t(I) * Cols;
        for (int32_t J = 0; J < Cols; ++J)
            Sums[J] += Magnitude(Row[J]);
    }
    double Best = 0.0;
    for (double Sum : Sums)
        Best = LargerSum(Best, Sum);
    return Best;
}

// Element I of a vector's current view as a complex number (a real vector's
// element with imaginary part 0).
TCplx CplxAt(const TVec& V, int32_t I) noexcept {
    return V.Complex() ? V.CValuesPtr()[I] : TCplx{V.ValuesPtr()[I], 0.0};
}

} // namespace

void OuterProduct(TQmat& Self, const TVec& Vec1, const TVec& Vec2, bool Conjugate) {
    const int32_t Rows = Vec1.Length();
    const int32_t Cols = Vec2.Length();
    if (!Self.Complex()) {
        const double* X = Vec1.ValuesPtr();
        const double* Y = Vec2.ValuesPtr();
        for (int32_t I = 0; I < Rows; ++I) {
            double* Row = Self.RowPtr(I);
            for (int32_t J = 0; J < Cols; ++J)
                Row[J] = X[I] * Y[J];
        }
        return;
    }
    for (int32_t I = 0; I < Rows; ++I) {
        TCplx* Row = Self.CRowPtr(I);
        if (!Vec1.Complex()) {
            // A real factor scales both parts; a complex product would turn
            // 0 * INF in the imaginary part into a NaN real part.
            const double X = Vec1.ValuesPtr()[I];
            for (int32_t J = 0; J < Cols; ++J) {
                const TCplx Y = CplxAt(Vec2, J);
                Row[J] = {X * Y.Re, X * Y.Im};
            }
            continue;
        }
        const TCplx X = Conjugate ? Conj(CplxAt(Vec1, I)) : CplxAt(Vec1, I);
        for (int32_t J = 0; J < Cols; ++J)
            Row[J] = CMul(X, CplxAt(Vec2, J));
    }
}

namespace {

// Self += Alpha * Vec1 * Vec2^T. BLAS sees the row-major Self as its
// Cols x Rows column-major transpose, so the vectors go in swapped:
// A' := A' + Alpha * Vec2 * Vec1^T (ZGERC conjugates its second vector, Vec1).
void RankOneUpdate(TQmat& Self, const TVec& Vec1, const TVec& Vec2, bool Conjugate) {
    const int32_t M = Self.Cols();
    const int32_t N = Self.Rows();
    if (!Self.Complex())
        dger(M, N, Self.Alpha().Re, Vec2.ValuesPtr(), 1, Vec1.ValuesPtr(), 1, Self.ValuesPtr(), M);
    else if (Conjugate)
        zgerc(M, N, Self.Alpha(), Vec2.CValuesPtr(), 1, Vec1.CValuesPtr(), 1, Self.CValuesPtr(), M);
    else
        zgeru(M, N, Self.Alpha(), Vec2.CValuesPtr(), 1, Vec1.CValuesPtr(), 1, Self.CValuesPtr(), M);
}

void CheckUpdateOperands(const TQmat& Self, const TVec& Vec1, const TVec& Vec2) {
    Require(Vec1.Complex() == Vec2.Complex(), "Vec1.Complex <> Vec2.Complex");
    Require(Self.Complex() == Vec1.Complex(), "Complex <> Vec1.Complex");
    Require(Vec1.Length() == Self.Rows(), "Vec1.Length <> FRows");
    Require(Vec2.Length() == Self.Cols(), "Vec1.Length <> FCols");
}

} // namespace

double TQmat::Norm1() const {
    if (ElementCount() == 0)
        return NaNValue();
    return FComplex ? LargestColumnSum(CValuesPtr(), FRows, FCols) : LargestColumnSum(FValues, FRows, FCols);
}

double TQmat::NormInf() const {
    if (ElementCount() == 0)
        return NaNValue();
    double Best = 0.0;
    for (int32_t I = 0; I < FRows; ++I) {
        const double Sum = FComplex ? RowMagnitudeSum(CRowPtr(I), FCols) : dasum(FCols, RowPtr(I), 1);
        Best = LargerSum(Best, Sum);
    }
    return Best;
}

double TQmat::NormFro() const {
    Require(!FComplex, "Complex = True");
    double Sum = 0.0;
    for (int32_t I = 0; I < FRows; ++I) {
        const double* Row = RowPtr(I);
        double RowSum = 0.0;
        for (int32_t J = 0; J < FCols; ++J)
            RowSum += Row[J] * Row[J];
        Sum += RowSum;
    }
    return std::sqrt(Sum);
}

void TQmat::NormFro(TCplx& Result) const {
    Require(FComplex, "Complex = True");
    TCplx Sum = C_ZERO;
    for (int32_t I = 0; I < FRows; ++I) {
        const TCplx* Row = CRowPtr(I);
        TCplx RowSum = C_ZERO;
        for (int32_t J = 0; J < FCols; ++J) {
            const TCplx S = CSqr(Row[J]);
            RowSum.Re += S.Re;
            RowSum.Im += S.Im;
        }
        Sum.Re += RowSum.Re;
        Sum.Im += RowSum.Im;
    }
    Result = CSqrt(TCplx{Sum.Re / FRows, Sum.Im / FRows});
}

TCplx TQmat::Trace() const {
    const int32_t K = std::min(FRows, FCols);
    TCplx Sum = C_ZERO;
    for (int32_t I = 0; I < K; ++I) {
        if (FComplex) {
            Sum.Re += CRowPtr(I)[I].Re;
            Sum.Im += CRowPtr(I)[I].Im;
        } else {
            Sum.Re += RowPtr(I)[I];
        }
    }
    return Sum;
}

TQmat& TQmat::TensorProd(const TVec& Vec1, const TVec& Vec2, bool Accumulate, bool Conjugate) {
    if (Accumulate) {
        if (FConditionCheck)
            CheckUpdateOperands(*this, Vec1, Vec2);
        if (ElementCount() > 0)
            RankOneUpdate(*this, Vec1, Vec2, Conjugate);
    } else {
        Size(Vec1.Length(), Vec2.Length(), Vec1.Complex() || Vec2.Complex());
        if (ElementCount() > 0)
            OuterProduct(*this, Vec1, Vec2, Conjugate);
    }
    FAlpha = {1.0, 0.0};
    FBeta = {0.0, 0.0};
    return *this;
}

double Norm1(const TQmat& Qmat) { return Qmat.Norm1(); }
double NormInf(const TQmat& Qmat) { return Qmat.NormInf(); }
TCplx Trace(const TQmat& Qmat) { return Qmat.Trace(); }

} // namespace Kelrune
