// Vector forms of the distributions. Whole-vector formulas without the domain
// tests would give densities outside the support (ExpPDF over negative x,
// UniformPDF outside [a, b]) and CDFs outside [0, 1]; the scalar routine
// decides there. The frequent densities and distributions are evaluated block
// by block with their formula in double (the exponentials and logarithms by
// the vector mathematics), the domain tests marking the elements at the edges
// (outside the support, at its ends, NaN, infinities), which alone take the
// scalar routine. Invalid parameters, which make every element an edge, and
// the remaining distributions loop over the scalar routine.
#include "kelrune/core/numerics/ProbabilitiesVec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/ProbabilitiesDist.h"
#include "kelrune/core/numerics/ProbabilitiesKernels.h"
#include "kelrune/core/numerics/detail/HalfErfc.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/mathext/VectorMath.h"

namespace Kelrune {
inline namespace Probabilities {
namespace {

constexpr const char* XComplex = " X.Complex = true ";
constexpr const char* PComplex = " P.Complex = true ";
constexpr const char* YComplex = " Y.Complex = true ";

// Res[i] := Scalar(X[i]) after rejecting a complex X with Msg; Res is sized
// like X first. Reading X[i] before writing Res[i] keeps Res == X safe.
template <class F>
void MapReal(const TVec& X, TVec& Res, const char* Msg, F Scalar) {
    Require(!X.Complex(), Msg);
    Res.Size(X);
    const double* In = X.ValuesPtr();
    double* Out = Res.ValuesPtr();
    const int32_t Len = X.Length();
    for (int32_t i = 0; i < Len; ++i)
        Out[i] = Scalar(In[i]);
}

// Res := the formula over X, in blocks of KelruneBlockSize: Fill(N, Points,
// Out) writes the interior formula for a whole block, then every point that
// Inside rejects takes the scalar routine's value instead. The block's points
// are copied first, so Res may be X.
template <class TFill, class TInside, class TScalar>
void MapInBlocks(const TVec& X, TVec& Res, const char* Msg, TFill Fill, TInside Inside, TScalar Scalar) {
    Require(!X.Complex(), Msg);
    Res.Size(X);
    const double* In = X.ValuesPtr();
    double* Out = Res.ValuesPtr();
    const int32_t Len = X.Length();
    const int32_t Block = std::max<int32_t>(KelruneBlockSize, 1);
    std::vector<double> Points(static_cast<size_t>(std::min(Len, Block)));
    for (int32_t Start = 0; Start < Len; Start += Block) {
        const int32_t N = std::min(Block, Len - Start);
        std::copy_n(In + Start, N, Points.data());
        Fill(N, Points.data(), Out + Start);
        for (int32_t I = 0; I < N; ++I)
            if (!Inside(Points[I]))
                Out[Start + I] = Scalar(Points[I]);
    }
}

// Parameters of a block form: finite numbers (the scalar routine handles
// anything else, element by element).
template <class... T>
bool AllFinite(T... V) {
    return (std::isfinite(V) && ...);
}

// Y[I] := e^Exponent(P[I], ln P[I]) with the exponent formed in extended
// precision and handed to the vector exponential as two doubles: deep in the
// tails the exponent is hundreds, and rounding it to one double would cost
// as many ulp (x^2/2 at |x| = 37 is 686). Scale factors belong in the
// exponent too, so that the result is rounded once. The logarithms come from
// the vector logarithm as two doubles where WithLn, else they are 0.
template <bool WithLn, class TExponent>
void ExpOfExtended(int32_t N, const double* P, double* Y, TExponent Exponent) {
    constexpr int32_t Chunk = 256;
    double Lo[Chunk], LnHi[Chunk] = {}, LnLo[Chunk] = {};
    for (int32_t Start = 0; Start < N; Start += Chunk) {
        const int32_t Len = std::min(Chunk, N - Start);
        if (WithLn)
            Native::vdLnSum(Len, P + Start, LnHi, LnLo);
        for (int32_t I = 0; I < Len; ++I) {
            const long double E = Exponent(P[Start + I], static_cast<long double>(LnHi[I]) + LnLo[I]);
            Y[Start + I] = static_cast<double>(E);
            Lo[I] = static_cast<double>(E - Y[Start + I]);
        }
        Native::vdExpOfSum(Len, Y + Start, Lo, Y + Start);
    }
}

// The whole number X as a 32-bit integer, or false when X is not whole (or
// does not fit, where converting would be undefined).
bool WholeInt32(double X, double Tol, int32_t& Value) {
    if (!std::isfinite(X))
        return false;
    const double T = std::trunc(X);
    if (std::fabs(X - T) > Tol)
        return false;
    if (T < INT32_MIN || T > INT32_MAX)
        return false;
    Value = static_cast<int32_t>(T);
    return true;
}

// PoissonPDF at a whole count that may lie beyond 32 bits: below the range
// it behaves as every negative count, above it the running product has long
// underflowed to 0 (NaN stays for an invalid lambda).
double PoissonPDFAtWhole(double X, double Lambda) {
    int32_t K = 0;
    if (WholeInt32(X, 0, K))
        return PoissonPDF(K, Lambda);
    if (X < 0)
        return PoissonPDF(-1, Lambda);
    return Lambda > 0 ? 0.0 : NaNValue();
}

} // namespace

#define KELRUNE_PROBABILITY_VEC(Name, Point, Message, Parameters, Arguments)                        \
    void Name(const TVec& Point, KELRUNE_UNPAREN Parameters, TVec& Res) {                           \
        MapReal(Point, Res, Message, [=](double V) { return Name(V, KELRUNE_UNPAREN Arguments); }); \
    }
#include "kelrune/core/numerics/ProbabilitiesVecList.h"

// ---- Formulas over blocks and forms of their own ------------------------------

void ExpPDF(const TVec& X, double Mu, TVec& Res) {
    Require(!X.Complex(), XComplex);
    Require(!(Mu <= 0), "mu <= 0");
    const auto Scalar = [=](double V) { return ExpPDF(V, Mu); };
    if (!AllFinite(Mu))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=, LnMu = std::log(static_cast<long double>(Mu))](int32_t N, const double* P, double* Y) {
            ExpOfExtended<false>(N, P, Y, [=](double V, long double) { return -V / static_cast<long double>(Mu) - LnMu; });
        },
        [](double V) { return V >= 0 && V < INF; }, Scalar);
}
void ExpCDF(const TVec& X, double Mu, TVec& Res) {
    Require(!X.Complex(), XComplex);
    Require(!(Mu <= 0), "mu <= 0");
    const auto Scalar = [=](double V) { return ExpCDF(V, Mu); };
    if (!AllFinite(Mu))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=](int32_t N, const double* P, double* Y) {
            for (int32_t I = 0; I < N; ++I)
                Y[I] = -std::expm1(-P[I] / Mu);
        },
        [](double V) { return V > 0 && V < INF; }, Scalar);
}

void FCDFInv(double P, const TVec& Nu1, const TVec& Nu2, TVec& Res) {
    constexpr double DegreesTol = 0.0001;
    Require(!Nu1.Complex() && !Nu2.Complex(), " Nu.Complex = true ");
    CheckSameLength(Nu1, Nu2, " Nu1.Length <> Nu2.Length ");
    Res.Size(Nu1);
    const double* N1 = Nu1.ValuesPtr();
    const double* N2 = Nu2.ValuesPtr();
    double* Out = Res.ValuesPtr();
    for (int32_t i = 0; i < Nu1.Length(); ++i) {
        int32_t D1 = 0, D2 = 0;
        const bool Whole = WholeInt32(N1[i], DegreesTol, D1) && WholeInt32(N2[i], DegreesTol, D2);
        Out[i] = Whole ? FCDFInv(P, D1, D2) : NaNValue();
    }
}

// Blocks for shapes below 20, the exponent (a - 1) ln x - x/b - ln(Gamma(a) b^a)
// in extended precision; larger shapes take the scalar routine, whose factor
// is formed without the cancellation of those terms.
void GammaPDF(const TVec& X, double A, double B, TVec& Res) {
    const auto Scalar = [=](double V) { return GammaPDF(V, A, B); };
    if (!(AllFinite(A, B) && A > 0 && B > 0 && A < 20))
        return MapReal(X, Res, XComplex, Scalar);
    const long double LnConst = std::lgamma(static_cast<long double>(A)) + A * std::log(static_cast<long double>(B));
    const long double InvB = 1 / static_cast<long double>(B);
    MapInBlocks(
        X, Res, XComplex,
        [=](int32_t N, const double* P, double* Y) {
            ExpOfExtended<true>(N, P, Y, [=](double V, long double LnV) { return (A - 1) * LnV - V * InvB - LnConst; });
        },
        [](double V) { return V > 0 && V < INF; }, Scalar);
}

void LogNormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res) {
    const auto Scalar = [=](double V) { return LogNormalPDF(V, Mu, Sigma); };
    if (!(AllFinite(Mu, Sigma) && Sigma > 0))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=, InvSigma = 1 / static_cast<long double>(Sigma),
         LnScale = -std::log(static_cast<long double>(Sigma)) - Detail::LnSqrt2PiL](int32_t N, const double* P, double* Y) {
            // 1/x as e^(-ln x), inside the one exponential.
            ExpOfExtended<true>(N, P, Y, [=](double, long double LnV) {
                const long double Z = (LnV - Mu) * InvSigma;
                return LnScale - Z * Z / 2 - LnV;
            });
        },
        [](double V) { return V > 0 && V < INF; }, Scalar);
}

void NormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res) {
    const auto Scalar = [=](double V) { return NormalPDF(V, Mu, Sigma); };
    if (!(AllFinite(Mu, Sigma) && Sigma > 0))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=, InvSigma = 1 / static_cast<long double>(Sigma),
         LnScale = -std::log(static_cast<long double>(Sigma)) - Detail::LnSqrt2PiL](int32_t N, const double* P, double* Y) {
            ExpOfExtended<false>(N, P, Y, [=](double V, long double) {
                const long double Z = (static_cast<long double>(V) - Mu) * InvSigma;
                return LnScale - Z * Z / 2;
            });
        },
        [](double V) { return std::isfinite(V); }, Scalar);
}
void NormalCDF(const TVec& X, double Mu, double Sigma, TVec& Res) {
    const auto Scalar = [=](double V) { return NormalCDF(V, Mu, Sigma); };
    if (!(AllFinite(Mu, Sigma) && Sigma > 0))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=](int32_t N, const double* P, double* Y) {
            Detail::HalfErfcOfScaled(N, P, Y, Mu, Sigma);
        },
        [](double V) { return std::isfinite(V); }, Scalar);
}

void UniformPDF(const TVec& X, double A, double B, TVec& Res) {
    const auto Scalar = [=](double V) { return UniformPDF(V, A, B); };
    if (!(AllFinite(A, B) && A < B))
        return MapReal(X, Res, XComplex, Scalar);
    const double Height = 1 / (B - A);
    MapInBlocks(
        X, Res, XComplex, [=](int32_t N, const double*, double* Y) { std::fill_n(Y, N, Height); },
        [=](double V) { return V >= A && V <= B; }, Scalar);
}
void UniformCDF(const TVec& X, double A, double B, TVec& Res) {
    const auto Scalar = [=](double V) { return UniformCDF(V, A, B); };
    if (!(AllFinite(A, B) && A < B))
        return MapReal(X, Res, XComplex, Scalar);
    MapInBlocks(
        X, Res, XComplex,
        [=](int32_t N, const double* P, double* Y) {
            for (int32_t I = 0; I < N; ++I)
                Y[I] = (P[I] - A) / (B - A);
        },
        [=](double V) { return V > A && V < B; }, Scalar);
}

void PoissonPDF(const TVec& X, double Lambda, TVec& Res) {
    MapReal(X, Res, XComplex, [=](double V) {
        return std::isfinite(V) && V == std::trunc(V) ? PoissonPDFAtWhole(V, Lambda) : NaNValue();
    });
}

} // namespace Probabilities
} // namespace Kelrune
