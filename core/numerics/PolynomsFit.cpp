// Least-squares polynomial fitting with error estimates, and evaluation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/numerics/Polynoms.h"
#include "core/numerics/detail/PolynomsDetail.h"
#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

namespace {

inline double MulAdd(double y, double x, double c) { return y * x + c; }
// Written out: std::complex's product takes the slow path that sorts out
// infinities, which Horner's rule does not need.
inline TCplx MulAdd(const TCplx& y, const TCplx& x, const TCplx& c) {
    return {y.Re * x.Re - y.Im * x.Im + c.Re, y.Re * x.Im + y.Im * x.Re + c.Im};
}

// Horner's rule over blocks of points: within a block every point takes the
// next coefficient in one pass, a loop the compiler vectorises. The block is
// read whole before it is written, so y may be x.
template <class T>
void HornerBlocks(const T* x, int32_t n, const T* c, int32_t m, T* y) {
    constexpr int32_t BlockLen = 256;
    T Block[BlockLen];
    for (int32_t Start = 0; Start < n; Start += BlockLen) {
        const int32_t Len = std::min(BlockLen, n - Start);
        const T* xb = x + Start;
        std::fill(Block, Block + Len, m > 0 ? c[0] : T{});
        for (int32_t k = 1; k < m; ++k)
            for (int32_t i = 0; i < Len; ++i)
                Block[i] = MulAdd(Block[i], xb[i], c[k]);
        std::copy(Block, Block + Len, y + Start);
    }
}

void CheckFitOperands(const TVec& X, const TVec& Y) {
    Require(X.Complex() == Y.Complex(), "PolyFit : XValues.Complex <> YValues.Complex");
    Require(X.Length() == Y.Length(), "PolyFit : XValues.Length <> YValues.Length");
}

// The 2-norm of every column of M; 1 for a column of zeros, so dividing by it
// is always defined. M is row-major, real or complex.
std::vector<double> ColumnNorms(const TQmat& M) {
    const int32_t Rows = M.Rows(), Cols = M.Cols();
    std::vector<double> Norms(static_cast<std::size_t>(Cols), 0.0);
    for (int32_t i = 0; i < Rows; ++i)
        for (int32_t j = 0; j < Cols; ++j) {
            const std::size_t k = std::size_t(i) * std::size_t(Cols) + std::size_t(j);
            const double Abs = M.Complex() ? std::hypot(M.CValuesPtr()[k].Re, M.CValuesPtr()[k].Im) : M.ValuesPtr()[k];
            Norms[std::size_t(j)] = std::hypot(Norms[std::size_t(j)], Abs);
        }
    for (double& Norm : Norms)
        if (Norm == 0.0 || !std::isfinite(Norm))
            Norm = 1.0;
    return Norms;
}

// Column j of M multiplied (Divide: divided) by Factor[j].
void ScaleColumns(TQmat& M, const std::vector<double>& Factor, bool Divide) {
    const int32_t Cols = M.Cols();
    const int32_t Count = M.Rows() * Cols;
    for (int32_t k = 0; k < Count; ++k) {
        const double f = Divide ? 1.0 / Factor[std::size_t(k % Cols)] : Factor[std::size_t(k % Cols)];
        if (M.Complex()) {
            M.CValuesPtr()[k].Re *= f;
            M.CValuesPtr()[k].Im *= f;
        } else
            M.ValuesPtr()[k] *= f;
    }
}

// Element j of V divided by Factor[j].
void DivideElements(TVec& V, const std::vector<double>& Factor) {
    for (int32_t j = 0; j < V.Length(); ++j) {
        if (V.Complex()) {
            V.CValuesPtr()[j].Re /= Factor[std::size_t(j)];
            V.CValuesPtr()[j].Im /= Factor[std::size_t(j)];
        } else
            V.ValuesPtr()[j] /= Factor[std::size_t(j)];
    }
}

// |V*Coeff - Y|, the product through the matrix product on a column view of
// the coefficients.
double ResidualNorm(const TQmat& V, TVec& Coeff, const TVec& Y) {
    TQmat *Column, *Fitted;
    TCacheGuard Guard(Column, Fitted);
    TVec* FittedValues;
    TCacheGuard VecGuard(FittedValues);
    Column->Adopt(Coeff.ValuesPtr(), Coeff.Length(), 1, Coeff.Complex());
    Fitted->Mul(V, *Column);
    FittedValues->CopyQmat(*Fitted);
    return FittedValues->NormL2(Y, false);
}

// Coeff := the least-squares solution on the Vandermonde matrix of X, R its
// triangular factor and NormR the residual norm (each when asked for). The
// powers of X span many orders of magnitude (x^20 beside 1 for x near 1000),
// which makes the plain matrix look rank deficient to the solver although
// the fit is well defined: its columns are solved at unit length, and the
// solution and R scaled back. Solved into a temporary so that Coeff may be X
// or Y.
void SolveFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff, TQmat* R, double* NormR) {
    TQmat* V;
    TCacheGuard Guard(V);
    TVec* Solution;
    TCacheGuard VecGuard(Solution);
    V->VanderMonde(Degree + 1, X);
    const std::vector<double> Scale = ColumnNorms(*V);
    ScaleColumns(*V, Scale, true);
    V->LQRSolve(Y, *Solution, R, opNone);
    if (NormR)
        *NormR = ResidualNorm(*V, *Solution, Y);
    DivideElements(*Solution, Scale);
    if (R)
        ScaleColumns(*R, Scale, false);
    Coeff.Copy(*Solution);
}

// Delta := NormR/sqrt(DF) * sqrt(1 + column sums of (R^-T V^T)^2). R^-T V^T
// equals Rs^-T (V D^-1)^T for any diagonal D with Rs = R D^-1: with D the
// column norms of R, Rs is as well conditioned as the scaled fit was.
void ErrorEstimate(const TVec& X, int32_t Order, const TQmat& R, int32_t DF, double NormR, TVec& Delta) {
    if (DF == 0) {
        Delta.Size(X);
        Delta.SetVal(INF);
        return;
    }
    TQmat *V, *Factor, *W;
    TCacheGuard Guard(V, Factor, W);
    Factor->Copy(R);
    const std::vector<double> Scale = ColumnNorms(*Factor);
    ScaleColumns(*Factor, Scale, true);
    V->VanderMonde(Order, X);
    ScaleColumns(*V, Scale, true);
    V->Transp();
    Factor->LQRSolve(*V, *W, nullptr, opTran);
    W->SqrElem();
    W->SumCols(Delta);
    Delta.Offset(1.0);
    Delta.Sqrt();
    Delta.Scale(NormR / std::sqrt(double(DF)));
}

} // namespace

void PolyFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff, TQmat& R, int32_t& DF, double& NormR) {
    CheckFitOperands(X, Y);
    SolveFit(X, Y, Degree, Coeff, &R, &NormR);
    DF = Y.Length() - Degree - 1;
}

void PolyFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff) {
    CheckFitOperands(X, Y);
    SolveFit(X, Y, Degree, Coeff, nullptr, nullptr);
}

void PolyEval(const TVec& X, const TVec& Coeff, TVec& Y) {
    Require(X.Complex() == Coeff.Complex(), "not (Val.Complex = Coeff.Complex)!");
    if (&Coeff == &Y) {
        // Y is written block by block while every block reads all of Coeff.
        TVec* Copy;
        TCacheGuard Guard(Copy);
        Copy->Copy(Coeff);
        PolyEval(X, *Copy, Y);
        return;
    }
    Y.Size(X);
    if (X.Complex())
        HornerBlocks(X.CValuesPtr(), X.Length(), Coeff.CValuesPtr(), Coeff.Length(), Y.CValuesPtr());
    else
        HornerBlocks(X.ValuesPtr(), X.Length(), Coeff.ValuesPtr(), Coeff.Length(), Y.ValuesPtr());
}

double PolyEval(double x, const TVec& Coeff) {
    Require(!Coeff.Complex(), "Coeff.Complex = True");
    const double* c = Coeff.ValuesPtr();
    double y = Coeff.Length() > 0 ? c[0] : 0.0;
    for (int32_t k = 1; k < Coeff.Length(); ++k)
        y = y * x + c[k];
    return y;
}

TCplx PolyEval(const TCplx& z, const TVec& Coeff) {
    const int32_t m = Coeff.Length();
    auto At = [&](int32_t k) { return Coeff.Complex() ? Coeff.CValuesPtr()[k] : TCplx{Coeff.ValuesPtr()[k], 0.0}; };
    TCplx y = m > 0 ? At(0) : TCplx{0.0, 0.0};
    for (int32_t k = 1; k < m; ++k)
        y = MulAdd(y, z, At(k));
    return y;
}

void PolyEval(const TVec& X, const TVec& Coeff, const TQmat& R, int32_t DF, double NormR, TVec& Y, TVec& Delta) {
    Require(X.Complex() == Coeff.Complex(), "PolyEval : Val.Complex <> Coeff.Complex");
    // The points are read again for the estimate after Y is written: keep a
    // copy when Y or Delta is X.
    TVec* Points;
    TCacheGuard Guard(Points);
    const TVec* Src = &X;
    if (&X == &Y || &X == &Delta) {
        Points->Copy(X);
        Src = Points;
    }
    PolyEval(*Src, Coeff, Y);
    ErrorEstimate(*Src, Coeff.Length(), R, DF, NormR, Delta);
}

} // namespace Polynoms
} // namespace Kelrune
