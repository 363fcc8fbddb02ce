// The kernels of the vector exponentials, logarithms, powers and roots.
#include "core/vecmat/vector/detail/VecExpLogKernels.h"

#include <cmath>

#include "core/math/Rodu387.h"
#include "core/math/Rura.h"
#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Thresholds.h"
#include "core/vecmat/vector/Vec.h"
#include "core/vecmat/vector/detail/VecElementwise.h"
#include "native/signal/nsp.h"

namespace Kelrune::Detail {

namespace {

// The exponent that CplxCbrt and CplxInvCbrt pass to CplxRealPower.
constexpr double OneThird = 0.3333333333333333;

// A cached real temporary of n elements.
double* RealTemp(TVec* V, int32_t n) { return V->Size(n, false).ValuesPtr(); }

// Lets real kernels treat n complex values as 2n doubles.
double* AsDoubles(TCplx* P) noexcept { return reinterpret_cast<double*>(P); }

// e^(s a) (cos s b, sin s b) from the split parts, with vector calls only.
void CplxExpScaled(const TCplx* Src, TCplx* Dst, int32_t n, double Scale) {
    // Splits z into parts held in four cached temporaries, then writes Dst last, so Src and Dst
    // may be the same buffer. Scale LN2 gives 2^z and LN10 gives 10^z, because b^z = e^(z ln b).
    TVec *AV, *BV, *SV, *CV;
    TCacheGuard Guard(AV, BV, SV, CV);
    double* A = RealTemp(AV, n);
    double* B = RealTemp(BV, n);
    double* S = RealTemp(SV, n);
    double* C = RealTemp(CV, n);
    nspzbCplxTo2Real(Src, A, B, n);
    if (Scale != 1.0) {
        nspdbMpy1(Scale, A, n);
        nspdbMpy1(Scale, B, n);
    }
    vdsincos(n, B, S, C);
    vdexp(n, A, A);
    nspdbMpy2(A, C, n);
    nspdbMpy2(A, S, n);
    nspzb2RealToCplx(C, S, Dst, n);
}

// Exp(Ln(z) * p) for a real p.
void CplxRealPower(const TCplx* Src, TCplx* Dst, int32_t n, double P) {
    // z^p = exp(p ln z), with ln z taken on its principal branch; both parts of ln z are scaled by
    // p, which is 2n doubles.
    CplxLn(Src, Dst, n);
    nspdbMpy1(P, AsDoubles(Dst), 2 * n);
    CplxExp(Dst, Dst, n);
}

} // namespace

void RealExp(const double* Src, double* Dst, int32_t n) { vdexp(n, Src, Dst); }
// The same formula as CplxExp, worked element by element without temporaries.
void CplxExpScalar(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) {
        double S, C;
        Kelrune::SinCos(Z.Im, S, C);
        const double E = Kelrune::Exp(Z.Re);
        return TCplx{E * C, E * S};
    });
}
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
// trunc keeps the sign, so -2.7 gives -0.7.
void RealFrac(const double* Src, double* Dst, int32_t n) {
    // As CFrac does for each part.
    MapElements(Src, Dst, n, [](double X) { return X - std::trunc(X); });
}

void CplxExp(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, 1.0); }
void CplxExp2(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, LN2); }
void CplxExp10(const TCplx* Src, TCplx* Dst, int32_t n) { CplxExpScaled(Src, Dst, n, LN10); }

// ln z = ln|z| + i arg z: the magnitude and phase are taken in temporaries, only the magnitude is
// logged, and the two are joined into Dst.
void CplxLn(const TCplx* Src, TCplx* Dst, int32_t n) {
    TVec *MagV, *PhaseV;
    TCacheGuard Guard(MagV, PhaseV);
    double* Mag = RealTemp(MagV, n);
    double* Phase = RealTemp(PhaseV, n);
    nspzbCartToPolar(Src, Mag, Phase, n);
    vdln(n, Mag, Mag);
    nspzb2RealToCplx(Mag, Phase, Dst, n);
}

void CplxLog2(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) { return Kelrune::Log2(Z); });
}
void CplxSqr(const TCplx* Src, TCplx* Dst, int32_t n) { nspzbSqr2(Src, Dst, n); }
void CplxSqrt(const TCplx* Src, TCplx* Dst, int32_t n) { nspzbSqrt2(Src, Dst, n); }
// Takes the square root, then the reciprocal in place, with CplxRecipThreshold passed to the
// reciprocal kernel.
void CplxInvSqrt(const TCplx* Src, TCplx* Dst, int32_t n) {
    nspzbSqrt2(Src, Dst, n);
    nspzbInvThresh1(Dst, n, CplxRecipThreshold);
}
// Through the principal logarithm, the cube root of -8 is 2(cos 60° + i sin 60°), about 1 +
// 1.732i, not -2.
void CplxCbrt(const TCplx* Src, TCplx* Dst, int32_t n) { CplxRealPower(Src, Dst, n, OneThird); }
void CplxInvCbrt(const TCplx* Src, TCplx* Dst, int32_t n) { CplxRealPower(Src, Dst, n, -OneThird); }
// The reciprocal goes into Dst first, and the cube root then works on Dst in place.
void CplxInvCbrtOfRecip(const TCplx* Src, TCplx* Dst, int32_t n) {
    nspzbInvThresh2(Src, Dst, n, CplxRecipThreshold);
    CplxCbrt(Dst, Dst, n);
}
void CplxFrac(const TCplx* Src, TCplx* Dst, int32_t n) {
    MapElements(Src, Dst, n, [](const TCplx& Z) { return Kelrune::CFrac(Z); });
}

} // namespace Kelrune::Detail
