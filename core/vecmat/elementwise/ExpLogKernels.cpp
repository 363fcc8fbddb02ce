// The kernels of the vector exponentials, logarithms, powers and roots.
#include "kelrune/core/vecmat/elementwise/detail/ExpLogKernels.h"

#include <cmath>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Thresholds.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/mathext/VectorMath.h"

namespace Kelrune::Detail {

namespace {

// A cached real temporary of n elements.
double* RealTemp(TVec* V, int32_t n) { return V->Size(n, false).ValuesPtr(); }

double* AsDoubles(TCplx* P) noexcept { return reinterpret_cast<double*>(P); }

// A scale factor as the sum of two doubles, Hi carrying its leading digits.
struct TSplitFactor {
    double Hi, Lo;
};

constexpr TSplitFactor NoScale{1.0, 0.0};
constexpr TSplitFactor Ln2Split{0.6931471805599453, 2.3190468138462996e-17};
constexpr TSplitFactor Ln10Split{2.302585092994046, -2.1707562233822494e-16};

TSplitFactor SplitOf(long double F) {
    const double Hi = static_cast<double>(F);
    return {Hi, static_cast<double>(F - Hi)};
}

// X * F as Hi + Lo, Lo the rounding error of Hi plus the share of F.Lo.
void ScaleSplit(const TSplitFactor& F, double* X, double* Lo, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const double Hi = X[i] * F.Hi;
        Lo[i] = std::fma(X[i], F.Hi, -Hi) + X[i] * F.Lo;
        X[i] = Hi;
    }
}

// Past this |Re|, e^Re alone would overflow or lose digits as a subnormal
// before the cosine and sine scale it back into range.
constexpr double ExpPartLimit = 708.0;

// e^(s a) (cos s b, sin s b) from the split parts with vector calls. s a and
// s b are carried as two doubles each and their low parts put back by first
// order, e^(h + l) = e^h (1 + l) and cos(h + l) = cos h - l sin h: rounding s b
// alone would shift the angle by |s b| eps. Elements out of the exponential's
// safe range go to Scalar, the library's one-element routine.
void CplxExpScaled(const TCplx* Src, TCplx* Dst, int32_t n, const TSplitFactor& Scale, TCplx (*Scalar)(const TCplx&)) {
    TVec *AV, *BV, *SV, *CV, *ALoV, *BLoV;
    TCacheGuard Guard(AV, BV, SV, CV);
    TCacheGuard LowGuard(ALoV, BLoV);
    double* A = RealTemp(AV, n);
    double* B = RealTemp(BV, n);
    double* S = RealTemp(SV, n);
    double* C = RealTemp(CV, n);
    double* ALo = RealTemp(ALoV, n);
    double* BLo = RealTemp(BLoV, n);
    nspzbCplxTo2Real(Src, A, B, n);
    const bool Scaled = Scale.Hi != 1.0;
    if (Scaled) {
        ScaleSplit(Scale, A, ALo, n);
        ScaleSplit(Scale, B, BLo, n);
    }
    vdsincos(n, B, S, C);
    vdexp(n, A, B);
    for (int32_t i = 0; i < n; ++i) {
        if (!(std::fabs(A[i]) <= ExpPartLimit)) {
            Dst[i] = Scalar(Src[i]);
            continue;
        }
        double E = B[i], Cos = C[i], Sin = S[i];
        if (Scaled) {
            E += E * ALo[i];
            Cos -= BLo[i] * S[i];
            Sin += BLo[i] * C[i];
        }
        Dst[i] = TCplx{E * Cos, E * Sin};
    }
}

TCplx ScalarExp(const TCplx& Z) { return Kelrune::Exp(Z); }
TCplx ScalarExp2(const TCplx& Z) { return Kelrune::Exp2(Z); }
TCplx ScalarExp10(const TCplx& Z) { return Kelrune::Exp10(Z); }

// Hi + Lo := A + B exactly.
void TwoSum(double A, double B, double& Hi, double& Lo) {
    Hi = A + B;
    const double Bv = Hi - A;
    Lo = (A - (Hi - Bv)) + (B - Bv);
}

// x^2 + y^2 - 1 with the squares exact (as two doubles each) and the sums
// exact but for the last: near |z| = 1 the plain formula would cancel.
double NormMinusOne(double X, double Y) {
    const double P = X * X, PLo = std::fma(X, X, -P);
    const double Q = Y * Y, QLo = std::fma(Y, Y, -Q);
    double S1, E1, S2, E2;
    TwoSum(P, -1.0, S1, E1);
    TwoSum(S1, Q, S2, E2);
    return S2 + (E1 + E2 + PLo + QLo);
}

// Where |z| lies in (1/2, 2), ln |z| from the rounded |z| has lost
// |ln |z||-relative digits: it is taken again as ln(1 + (|z|^2 - 1)) / 2.
constexpr double LnNearOne = 0.6931471805599453;

// X := F * X over n doubles, F given as two doubles (one rounding).
void MulSplit(const TSplitFactor& F, double* X, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        X[i] = std::fma(X[i], F.Hi, X[i] * F.Lo);
}

// z^(1/3) and z^(-1/3) on the principal branch, in extended precision: the
// double 1/3 would scale ln z by an error of |ln z| eps / 3.
TCplx CplxRoot3(const TCplx& Z, bool Inverse) {
    const long double M = std::cbrt(std::hypot(static_cast<long double>(Z.Re), static_cast<long double>(Z.Im)));
    const long double Phi = std::atan2(static_cast<long double>(Z.Im), static_cast<long double>(Z.Re)) / 3.0L;
    const long double R = Inverse ? 1.0L / M : M;
    const long double Angle = Inverse ? -Phi : Phi;
    return {static_cast<double>(R * std::cos(Angle)), static_cast<double>(R * std::sin(Angle))};
}

// The elements the vector cube root leaves aside (zero, infinite or NaN
// parts, magnitudes far from 1), from the extended-precision root.
void CbrtOfSpecial(const double* Z, double, double, double* R) {
    const TCplx Root = CplxRoot3({Z[0], Z[1]}, false);
    R[0] = Root.Re;
    R[1] = Root.Im;
}

} // namespace

void RealExp(const double* Src, double* Dst, int32_t n) { vdexp(n, Src, Dst); }
void RealExp2(const double* Src, double* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](double X) { return Kelrune::Exp2(X); });
}
void RealExp10(const double* Src, double* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](double X) { return Kelrune::Exp10(X); });
}
void RealLn(const double* Src, double* Dst, int32_t n) { vdln(n, Src, Dst); }
void RealLog10(const double* Src, double* Dst, int32_t n) { vdlog10(n, Src, Dst); }
void RealLog2(const double* Src, double* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](double X) { return Kelrune::Log2(X); });
}
void RealSqr(const double* Src, double* Dst, int32_t n) { nspdbSqr2(Src, Dst, n); }
void RealSqrt(const double* Src, double* Dst, int32_t n) { vdsqrt(n, Src, Dst); }
void RealInvSqrt(const double* Src, double* Dst, int32_t n) { vdinvsqrt(n, Src, Dst); }
void RealCbrt(const double* Src, double* Dst, int32_t n) { vdcbrt(n, Src, Dst); }
void RealInvCbrt(const double* Src, double* Dst, int32_t n) { vdinvcbrt(n, Src, Dst); }
void RealFrac(const double* Src, double* Dst, int32_t n) {
    // As CFrac does for each part.
    MapElements(Src, Dst, n, [](double X) { return X - std::trunc(X); });
}

void CplxExp(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, NoScale, ScalarExp); }
void CplxExp2(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, Ln2Split, ScalarExp2); }
void CplxExp10(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, Ln10Split, ScalarExp10); }

void CplxLn(const TCplx* Src, TCplx* Dst, int32_t n) {
    TVec *MagV, *PhaseV;
    TCacheGuard Guard(MagV, PhaseV);
    double* Mag = RealTemp(MagV, n);
    double* Phase = RealTemp(PhaseV, n);
    nspzbCartToPolar(Src, Mag, Phase, n);
    vdln(n, Mag, Mag);
    // Src is still whole here even when it is Dst.
    for (int32_t i = 0; i < n; ++i)
        if (std::fabs(Mag[i]) < LnNearOne)
            Mag[i] = 0.5 * std::log1p(NormMinusOne(Src[i].Re, Src[i].Im));
    nspzb2RealToCplx(Mag, Phase, Dst, n);
}

void CplxScaledLn(const TCplx* Src, TCplx* Dst, int32_t n, long double Factor) {
    CplxLn(Src, Dst, n);
    MulSplit(SplitOf(Factor), AsDoubles(Dst), 2 * n);
}

void CplxLog10(const TCplx* Src, TCplx* Dst, int32_t n) {
    constexpr long double InvLn10 = 0.434294481903251827651128918916605082L;
    CplxScaledLn(Src, Dst, n, InvLn10);
}

void CplxLog2(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) { return Kelrune::Log2(Z); });
}
void CplxSqr(const TCplx* Src, TCplx* Dst, int32_t n) { nspzbSqr2(Src, Dst, n); }
void CplxSqrt(const TCplx* Src, TCplx* Dst, int32_t n) { nspzbSqrt2(Src, Dst, n); }
void CplxInvSqrt(const TCplx* Src, TCplx* Dst, int32_t n) {
    nspzbSqrt2(Src, Dst, n);
    nspzbInvThresh1(Dst, n, CplxRecipThreshold);
}
void CplxCbrt(const TCplx* Src, TCplx* Dst, int32_t n) {
    Native::vzCbrtWith(n, reinterpret_cast<const double*>(Src), AsDoubles(Dst), CbrtOfSpecial);
}
void CplxInvCbrt(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) { return CplxRoot3(Z, true); });
}
void CplxInvCbrtOfRecip(const TCplx* Src, TCplx* Dst, int32_t n) {
    nspzbInvThresh2(Src, Dst, n, CplxRecipThreshold);
    CplxCbrt(Dst, Dst, n);
}
void CplxFrac(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) { return Kelrune::CFrac(Z); });
}

} // namespace Kelrune::Detail
