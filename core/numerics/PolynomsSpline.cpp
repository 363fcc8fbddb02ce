// Fits that fill a piecewise polynomial: the cubic spline (not-a-knot or
// clamped ends) and the piecewise linear interpolant.

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

namespace {

// The abscissae, the values and, when clamped, the end slopes of a fit.
struct TSplineData {
    const double* x;
    const double* v;
    int32_t n;
    bool Clamped;
    double s0, s1;
};

// The tridiagonal system for the slopes in band storage (row 0 the
// superdiagonal, row 1 the diagonal, row 2 the subdiagonal; element (i, j)
// of the matrix sits in row 1 + i - j, column j).
class TSlopeSystem {
public:
    TSlopeSystem(TQmat& Band, TVec& Rhs, int32_t n) : FBand(Band), FRhs(Rhs) {
        // Every stored element is set below; only the two places that lie
        // outside the matrix need clearing.
        FBand.Size(3, n, false);
        FBand.RowPtr(0)[0] = 0;
        FBand.RowPtr(2)[n - 1] = 0;
        FBand.SetSuperDiag(1);
        FBand.SetSubDiag(1);
        FRhs.Size(n, false);
    }
    void Set(int32_t i, int32_t j, double Value) { FBand.RowPtr(1 + i - j)[j] = Value; }
    void SetRhs(int32_t i, double Value) { FRhs.ValuesPtr()[i] = Value; }

private:
    TQmat& FBand;
    TVec& FRhs;
};

// The slopes s at the points: continuity of the second derivative inside,
// not-a-knot (a continuous third derivative at X[1] and X[n-2]) or the
// given slopes at the ends.
void SolveSlopes(const TSplineData& D, const double* dx, const double* dd, TVec& s) {
    const int32_t n = D.n;
    TQmat* Band;
    TCacheGuard QGuard(Band);
    TVec* Rhs;
    TCacheGuard Guard(Rhs);
    TSlopeSystem A(*Band, *Rhs, n);
    // Interior rows, written straight into the band rows: (j, j+1) sits in
    // row 0 at column j+1, (j, j) in row 1, (j, j-1) in row 2 at column j-1.
    double* Super = Band->RowPtr(0);
    double* Diag = Band->RowPtr(1);
    double* Sub = Band->RowPtr(2);
    double* b = Rhs->ValuesPtr();
    for (int32_t j = 1; j <= n - 2; ++j) {
        Sub[j - 1] = dx[j];
        Diag[j] = 2 * (dx[j - 1] + dx[j]);
        Super[j + 1] = dx[j - 1];
        b[j] = 3 * (dx[j] * dd[j - 1] + dx[j - 1] * dd[j]);
    }
    if (D.Clamped) {
        A.Set(0, 0, dx[1]);
        A.Set(0, 1, 0);
        A.Set(n - 1, n - 2, 0);
        A.SetRhs(0, dx[1] * D.s0);
        A.Set(n - 1, n - 1, dx[n - 3]);
        A.SetRhs(n - 1, dx[n - 3] * D.s1);
    } else {
        const double x31 = D.x[2] - D.x[0];
        const double xn = D.x[n - 1] - D.x[n - 3];
        A.Set(0, 0, dx[1]);
        A.Set(0, 1, x31);
        A.SetRhs(0, (dx[0] * dx[0] * dd[1] + dx[1] * (dx[0] + 2 * x31) * dd[0]) / x31);
        A.Set(n - 1, n - 2, xn);
        A.Set(n - 1, n - 1, dx[n - 3]);
        A.SetRhs(n - 1, (dx[n - 2] * dx[n - 2] * dd[n - 3] + dx[n - 3] * (dx[n - 2] + 2 * xn) * dd[n - 2]) / xn);
    }
    Band->LUSolve(*Rhs, s, mtBandGeneral, opNone);
}

void SetBreaks(TPiecePoly& PP, const double* x, int32_t n) {
    PP.Breaks().Size(n, false);
    std::copy(x, x + n, PP.Breaks().ValuesPtr());
}

void SetPiece(TPiecePoly& PP, int32_t Piece, std::initializer_list<double> Coeffs) {
    std::copy(Coeffs.begin(), Coeffs.end(), PP.Coefficients().RowPtr(Piece));
}

void FitSpline(const TSplineData& D, TPiecePoly& PP) {
    const int32_t n = D.n;
    // Pooled work vectors keep their storage between fits.
    TVec *Dx, *Dd;
    TCacheGuard WorkGuard(Dx, Dd);
    SetVecSize(n - 1, false, {Dx, Dd});
    double *dx = Dx->ValuesPtr(), *dd = Dd->ValuesPtr();
    for (int32_t k = 0; k < n - 1; ++k) {
        dx[k] = D.x[k + 1] - D.x[k];
        dd[k] = (D.v[k + 1] - D.v[k]) / dx[k];
    }
    if (n == 2 && !D.Clamped) {
        SetBreaks(PP, D.x, 2);
        PP.Coefficients().Size(1, 2, false);
        SetPiece(PP, 0, {dd[0], D.v[0]});
        return;
    }
    if (n == 2) {
        const double c = (dd[0] - D.s0) / dx[0];
        const double d = (D.s1 - dd[0]) / dx[0];
        SetBreaks(PP, D.x, 2);
        PP.Coefficients().Size(1, 4, false);
        SetPiece(PP, 0, {(d - c) / dx[0], 2 * c - d, D.s0, D.v[0]});
        return;
    }
    if (n == 3 && !D.Clamped) {
        // Not-a-knot on three points: the parabola through them.
        const double Ends[2] = {D.x[0], D.x[2]};
        const double a = (dd[1] - dd[0]) / (D.x[2] - D.x[0]);
        SetBreaks(PP, Ends, 2);
        PP.Coefficients().Size(1, 3, false);
        SetPiece(PP, 0, {a, dd[0] - a * dx[0], D.v[0]});
        return;
    }
    TVec* Slopes;
    TCacheGuard Guard(Slopes);
    SolveSlopes(D, dx, dd, *Slopes);
    const double* s = Slopes->ValuesPtr();
    SetBreaks(PP, D.x, n);
    PP.Coefficients().Size(n - 1, 4, false);
    double* c = PP.Coefficients().ValuesPtr();
    for (int32_t k = 0; k < n - 1; ++k) {
        // One division per piece: the others multiply by its reciprocal.
        const double r = 1 / dx[k];
        const double c4 = (s[k] + s[k + 1] - 2 * dd[k]) * r;
        const double c3 = (dd[k] - s[k]) * r - c4;
        double* Row = c + 4 * int64_t(k);
        Row[0] = c4 * r;
        Row[1] = c3;
        Row[2] = s[k];
        Row[3] = D.v[k];
    }
}

// 0, 1, ..., n-1.
void Ramp(TVec& X, int32_t n) {
    X.Size(n, false);
    for (int32_t i = 0; i < n; ++i)
        X.ValuesPtr()[i] = i;
}

void FitLinear(const double* x, const double* y, int32_t n, TPiecePoly& PP) {
    SetBreaks(PP, x, n);
    PP.Coefficients().Size(std::max(n - 1, 0), 2, false);
    for (int32_t k = 0; k + 1 < n; ++k)
        SetPiece(PP, k, {(y[k + 1] - y[k]) / (x[k + 1] - x[k]), y[k]});
}

} // namespace

void Spline1D(const TVec& X, const TVec& Y, TPiecePoly& PP) {
    Require(!X.Complex() && !Y.Complex(), "Spline1D :(X.Complex) or (Y.Complex)");
    Require(X.Length() >= 2, "Spline1D : X.Length < 2");
    const int32_t n = X.Length();
    const bool Clamped = Y.Length() == n + 2;
    Require(Y.Length() == n || Clamped, "Spline1D : Abscisa and ordinanta points DO NOT match!");
    Detail::WithPrefix("Spline1D : ", [&] {
        const double* y = Y.ValuesPtr();
        TSplineData D{X.ValuesPtr(), Clamped ? y + 1 : y, n, Clamped, 0.0, 0.0};
        if (Clamped) {
            D.s0 = y[0];
            D.s1 = y[n + 1];
        }
        FitSpline(D, PP);
    });
}

void Spline1D(const TVec& Y, TPiecePoly& PP, bool EndSlopes) {
    Require(!Y.Complex(), "Spline1D :(Y.Complex)");
    const int32_t n = Y.Length() - (EndSlopes ? 2 : 0);
    Require(n >= 2, "Spline1D : X.Length < 2");
    TVec* X;
    TCacheGuard Guard(X);
    Ramp(*X, n);
    Spline1D(*X, Y, PP);
}

void Linear1D(const TVec& X, const TVec& Y, TPiecePoly& PP) {
    Require(X.Length() == Y.Length(), "Linear1D : X.Length <> Y.Length");
    Require(!X.Complex() && !Y.Complex(), "Linear1D : all vectors must be real!");
    Detail::WithPrefix("Linear1D : ", [&] { FitLinear(X.ValuesPtr(), Y.ValuesPtr(), X.Length(), PP); });
}

void Linear1D(const TVec& Y, TPiecePoly& PP) {
    Require(!Y.Complex(), "Linear1D : all vectors must be real!");
    TVec* X;
    TCacheGuard Guard(X);
    Ramp(*X, Y.Length());
    Linear1D(*X, Y, PP);
}

} // namespace Polynoms
} // namespace Kelrune
