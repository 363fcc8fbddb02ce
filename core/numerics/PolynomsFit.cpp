// Least-squares polynomial fitting with error estimates, and evaluation.
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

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

using LongComplex = std::complex<long double>;

LongComplex ElementOf(const TVec& V, int32_t i) {
    if (V.Complex())
        return {V.CValuesPtr()[i].Re, V.CValuesPtr()[i].Im};
    return V.ValuesPtr()[i];
}

void SetElement(TVec& V, int32_t i, LongComplex z) {
    if (V.Complex())
        V.CValuesPtr()[i] = {double(z.real()), double(z.imag())};
    else
        V.ValuesPtr()[i] = double(z.real());
}

// The fit is solved in t = (x - Centre) / Spread, which puts the abscissae
// on the unit disc: there the powers of t stay apart, while powers of x far
// from 0 (x = 1e5 + small steps) are nearly parallel and the Vandermonde
// matrix of x is numerically singular although the fit is well defined.
struct TAbscissaMap {
    LongComplex Centre;
    long double Spread;
};

TAbscissaMap MapOf(const TVec& X) {
    const int32_t n = X.Length();
    LongComplex Sum = 0;
    for (int32_t i = 0; i < n; ++i)
        Sum += ElementOf(X, i);
    const LongComplex Centre = n > 0 ? Sum / static_cast<long double>(n) : 0;
    long double Spread = 0;
    for (int32_t i = 0; i < n; ++i)
        Spread = std::max(Spread, std::abs(ElementOf(X, i) - Centre));
    return {Centre, Spread > 0 && std::isfinite(Spread) ? Spread : 1.0L};
}

void MapAbscissae(const TVec& X, const TAbscissaMap& Map, TVec& T) {
    T.Size(X);
    for (int32_t i = 0; i < X.Length(); ++i)
        SetElement(T, i, (ElementOf(X, i) - Map.Centre) / Map.Spread);
}

// Coeff := the coefficients (highest power first) of q(Slope*u + Shift) in
// powers of u, where Coeff holds those of q on entry. Horner's rule on
// polynomials: P := P*(Slope*u + Shift) + q[k].
void Compose(TVec& Coeff, long double Slope, LongComplex Shift) {
    const int32_t n = Coeff.Length();
    std::vector<LongComplex> P;
    P.reserve(std::size_t(n));
    for (int32_t k = 0; k < n; ++k) {
        P.push_back(0);
        for (std::size_t j = P.size() - 1; j > 0; --j)
            P[j] = Slope * P[j] + Shift * P[j - 1];
        P[0] *= Slope;
        P.back() += ElementOf(Coeff, k);
    }
    for (int32_t k = 0; k < n; ++k)
        SetElement(Coeff, k, P[std::size_t(k)]);
}

// Coeff := the coefficients in powers of x of the fit whose coefficients in
// powers of t Coeff holds.
void ExpandInX(TVec& Coeff, const TAbscissaMap& Map) { Compose(Coeff, 1.0L / Map.Spread, -Map.Centre / Map.Spread); }

// Change = the matrix that takes powers of t to powers of x: column c holds
// x^(Order-1-c) = (Centre + Spread*t)^(Order-1-c) in powers of t (highest
// first), so that Vandermonde(x) = Vandermonde(t) * Change.
void PowerChange(int32_t Order, const TAbscissaMap& Map, bool Complex, TQmat& Change) {
    Change.Size(Order, Order, Complex);
    TVec* Powers;
    TCacheGuard Guard(Powers);
    for (int32_t c = 0; c < Order; ++c) {
        // The coefficients of (Centre + Spread*t)^k: Horner's rule on the
        // coefficients (1, 0, ..., 0) expanded as above.
        const int32_t k = Order - 1 - c;
        Powers->Size(k + 1, true);
        for (int32_t j = 0; j <= k; ++j)
            Powers->CValuesPtr()[j] = {j == 0 ? 1.0 : 0.0, 0.0};
        Compose(*Powers, Map.Spread, Map.Centre);
        for (int32_t j = 0; j < Order; ++j) {
            const LongComplex z = j < c ? LongComplex(0) : ElementOf(*Powers, j - c);
            const int64_t At = int64_t(j) * Order + c;
            if (Complex)
                Change.CValuesPtr()[At] = {double(z.real()), double(z.imag())};
            else
                Change.ValuesPtr()[At] = double(z.real());
        }
    }
}

// The numerical rank of the matrix whose triangular factor is F (Rows rows):
// its singular values, those of F, above Rows*eps times the largest (the
// tolerance numpy.polyfit uses). The diagonal of F alone would pass powers
// whose columns have long since merged.
int32_t NumericalRank(const TQmat& F, int32_t Rows) {
    TQmat* Work;
    TCacheGuard Guard(Work);
    TVec* S;
    TCacheGuard VecGuard(S);
    Work->Copy(F);
    Work->SVD(*S);
    const double Tolerance = std::max(Rows, F.Cols()) * std::numeric_limits<double>::epsilon() *
                             (S->Length() > 0 ? S->ValuesPtr()[0] : 0.0);
    int32_t Rank = 0;
    for (int32_t i = 0; i < S->Length(); ++i)
        Rank += S->ValuesPtr()[i] > Tolerance ? 1 : 0;
    return Rank;
}

// R := the triangular factor of the Vandermonde matrix of X, from Factor,
// that of the mapped one (V): Vandermonde(x) = Q*Factor*Change, so the
// triangular factor of the small Factor*Change is that of Vandermonde(x).
// Fewer points than coefficients leave the L of an LQ factorisation, taken
// from Vandermonde(x) itself.
void OriginalFactor(const TVec& X, const TQmat& V, const TAbscissaMap& Map, const TQmat& Factor, TQmat& R) {
    TQmat *Change, *Product;
    TCacheGuard Guard(Change, Product);
    if (V.Rows() < V.Cols()) {
        Product->VanderMonde(V.Cols(), X);
        Product->LQR(&R, nullptr, nullptr, false);
        return;
    }
    PowerChange(V.Cols(), Map, V.Complex(), *Change);
    Product->Mul(Factor, *Change);
    Product->LQR(nullptr, nullptr, &R, false);
}

[[noreturn]] void RaiseRankDeficient(int32_t Rank, int32_t Order) {
    ERaise("PolyFit : the Vandermonde matrix has numerical rank " + std::to_string(Rank) + " < " +
           std::to_string(Order) + " coefficients: the points do not determine a polynomial of this degree");
}

// Coeff := the least-squares solution on the Vandermonde matrix of X, R its
// triangular factor and NormR the residual norm (each when asked for),
// solved on the mapped abscissae and expanded back into powers of x. NormR
// is taken from the mapped fit: the same residual, without the cancellation
// between the large powers of x. Solved into a temporary so that Coeff may
// be X or Y.
void SolveFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff, TQmat* R, double* NormR) {
    TQmat *V, *Factor;
    TCacheGuard Guard(V, Factor);
    TVec *T, *Solution;
    TCacheGuard VecGuard(T, Solution);
    const TAbscissaMap Map = MapOf(X);
    MapAbscissae(X, Map, *T);
    V->VanderMonde(Degree + 1, *T);
    V->LQRSolve(Y, *Solution, Factor, opNone);
    // Fewer points than coefficients leave the minimum-norm solution, unless
    // the points themselves are dependent.
    const int32_t Rank = NumericalRank(*Factor, V->Rows());
    if (V->Info() > 0 || (V->Rows() >= V->Cols() && Rank < V->Cols()))
        RaiseRankDeficient(Rank, V->Cols());
    if (NormR)
        *NormR = ResidualNorm(*V, *Solution, Y);
    if (R)
        OriginalFactor(X, *V, Map, *Factor, *R);
    ExpandInX(*Solution, Map);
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
