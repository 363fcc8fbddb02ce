// Least-squares polynomial fitting with error estimates, and evaluation.
#include <algorithm>
#include <cmath>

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

// Coeff := the least-squares solution on the Vandermonde matrix V of X,
// solved into a temporary so that Coeff may be X or Y.
void SolveFit(const TVec& X, const TVec& Y, int32_t Degree, TQmat& V, TVec& Coeff, TQmat* R) {
    TVec* Solution;
    TCacheGuard Guard(Solution);
    V.VanderMonde(Degree + 1, X);
    V.LQRSolve(Y, *Solution, R, opNone);
    Coeff.Copy(*Solution);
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

// Delta := NormR/sqrt(DF) * sqrt(1 + column sums of (R^-T V^T)^2).
void ErrorEstimate(const TVec& X, int32_t Order, const TQmat& R, int32_t DF, double NormR, TVec& Delta) {
    if (DF == 0) {
        Delta.Size(X);
        Delta.SetVal(INF);
        return;
    }
    TQmat *V, *Factor, *W;
    TCacheGuard Guard(V, Factor, W);
    V->VanderMonde(Order, X);
    V->Transp();
    Factor->Copy(R);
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
    TQmat* V;
    TCacheGuard Guard(V);
    SolveFit(X, Y, Degree, *V, Coeff, &R);
    DF = Y.Length() - Degree - 1;
    NormR = ResidualNorm(*V, Coeff, Y);
}

void PolyFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff) {
    CheckFitOperands(X, Y);
    TQmat* V;
    TCacheGuard Guard(V);
    SolveFit(X, Y, Degree, *V, Coeff, nullptr);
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
