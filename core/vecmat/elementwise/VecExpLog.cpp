// The vector exponentials, logarithms and roots with their own rules: Exp and
// Ln in place on a range, Expj, the range forms of Log10, LogN, the range form
// of Sqr and InvCbrt. The others are rows of ElementwiseList.h.
#include <cmath>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/elementwise/detail/ExpLogKernels.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Message sets ----------------------------------------------------------------------

constexpr TRangeMessages SqrRangeMessages{"(Len < 0) or (Index < 0) or (VecIndex < 0)",
                                          {VecRangeMessages.SourceEnd[0], nullptr},
                                          VecRangeMessages.TargetEnd,
                                          nullptr,
                                          VecRangeMessages.TargetComplex,
                                          0,
                                          VecRangeMessages.Alias};
constexpr TRangeMessages ExpInPlaceRangeMessages = VecScalarRangeMessages("Index + Len) > Length");
constexpr TRangeMessages LnInPlaceRangeMessages = VecLenientRangeMessages("(Index + Len) > Length");

// ---- The forms every function shares ------------------------------------------------------

// In place on Self[Index..] with the range tests of Messages.
template <class R, class C>
TVec& ApplyInPlaceRange(TVec& Self, int32_t Index, int32_t Len, const TRangeMessages& Messages, R Real, C Cplx) {
    if (CheckRangeIfEnabled(Self, Index, Len, Messages))
        ApplyToRange(Self, Self, Index, Index, Len, Real, Cplx);
    return Self;
}

// 1/ln N, the factor of the logarithms to the base N, in extended precision
// so that the complex forms can carry it as two doubles.
long double LogNFactor(double N) {
    Require(N != 0.0, "N = 0");
    return 1.0L / std::log(static_cast<long double>(N));
}

// ln, then every double scaled by Factor (both parts of complex values).
auto ScaledLn(long double Factor) {
    struct {
        long double Factor;
        void operator()(const double* Src, double* Dst, int32_t n) const {
            RealLn(Src, Dst, n);
            nspdbMpy1(static_cast<double>(Factor), Dst, n);
        }
        void operator()(const TCplx* Src, TCplx* Dst, int32_t n) const { CplxScaledLn(Src, Dst, n, Factor); }
    } K{Factor};
    return K;
}

// Self[Index..] := (cos w, sin w) of Len reals; Omega may lie in Self.
void WriteExpj(TVec& Self, const double* Omega, int32_t Index, int32_t Len) {
    TVec *S, *C;
    TCacheGuard Guard(S, C);
    S->Size(Len, false);
    C->Size(Len, false);
    vdsincos(Len, Omega, S->ValuesPtr(), C->ValuesPtr());
    nspzb2RealToCplx(C->ValuesPtr(), S->ValuesPtr(), Self.CValuesPtr() + Index, Len);
}

constexpr const char* ExpjComplexOmega = "Omega.Complex := True";

} // namespace

// ---- Exp ----------------------------------------------------------------------------------------

TVec& TVec::Exp(int32_t Index, int32_t Len) {
    return ApplyInPlaceRange(*this, Index, Len, ExpInPlaceRangeMessages, RealExp, CplxExp);
}

// ---- Expj ------------------------------------------------------------------------------------------

TVec& TVec::Expj(const TVec& Omega, int32_t OmegaIndex, int32_t Index, int32_t Len) {
    CheckNotOperand(*this, "Self = Omega", Omega);
    if (Len <= 0 || OmegaIndex < 0 || Index < 0)
        return *this;
    if (FConditionCheck) {
        CheckRangeEnd(OmegaIndex, Len, Omega.Length(), "OmegaIndex + Len) > Omega.Length");
        CheckRangeEnd(Index, Len, FLength, "(Index + Len) > Length");
        CheckKind(Omega, false, ExpjComplexOmega);
        CheckKind(*this, true, "Complex = False");
    }
    WriteExpj(*this, Omega.ValuesPtr() + OmegaIndex, Index, Len);
    return *this;
}

TVec& TVec::Expj(const TVec& Omega) {
    // A complex Omega would be read as twice as many reals as it has elements.
    CheckKind(Omega, false, ExpjComplexOmega);
    const int32_t n = Omega.Length();
    TVec* W;
    TCacheGuard Guard(W);
    W->Copy(Omega);
    Size(n, true);
    if (n > 0)
        WriteExpj(*this, W->ValuesPtr(), 0, n);
    return *this;
}

TVec& TVec::Expj() {
    CheckKind(*this, false, "Complex = True");
    return Expj(*this);
}

// ---- Logarithms ------------------------------------------------------------------------------------------

TVec& TVec::Ln(int32_t Index, int32_t Len) {
    if (FLength == 0)
        return *this;
    return ApplyInPlaceRange(*this, Index, Len, LnInPlaceRangeMessages, RealLn, CplxLn);
}

TVec& TVec::Log10(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    CheckNotOperand(*this, "Self = X", X);
    ApplySourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, RealLog10, CplxLog10);
    return *this;
}

TVec& TVec::Log10(int32_t Index, int32_t Len) {
    return ApplyInPlaceRange(*this, Index, Len, LnInPlaceRangeMessages, RealLog10, CplxLog10);
}

TVec& TVec::LogN(double N, const TVec& Vec) {
    const auto Kernel = ScaledLn(LogNFactor(N));
    ApplyFrom(*this, Vec, Kernel, Kernel);
    return *this;
}

TVec& TVec::LogN(double N, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    const auto Kernel = ScaledLn(LogNFactor(N));
    CheckNotOperand(*this, "Self = X", X);
    ApplySourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, Kernel, Kernel);
    return *this;
}

TVec& TVec::LogN(double N) {
    const auto Kernel = ScaledLn(LogNFactor(N));
    ApplyInPlace(*this, Kernel, Kernel);
    return *this;
}

TVec& TVec::LogN(double N, int32_t Index, int32_t Len) {
    const auto Kernel = ScaledLn(LogNFactor(N));
    return ApplyInPlaceRange(*this, Index, Len, LnInPlaceRangeMessages, Kernel, Kernel);
}

// ---- Squares and roots -----------------------------------------------------------------------------------

TVec& TVec::Sqr(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    ApplyCheckedRange(*this, Vec, VecIndex, Index, Len, SqrRangeMessages, RealSqr, CplxSqr);
    return *this;
}

TVec& TVec::InvCbrt() {
    ApplyInPlace(*this, RealInvCbrt, CplxInvCbrt);
    return *this;
}

TVec& TVec::InvCbrt(const TVec& Vec) {
    ApplyFrom(*this, Vec, RealInvCbrt, CplxInvCbrtOfRecip);
    return *this;
}

TVec& TVec::InvCbrt(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    ApplyCheckedRange(*this, Vec, VecIndex, Index, Len, VecRangeMessages, RealInvCbrt, CplxInvCbrtOfRecip);
    return *this;
}

} // namespace Kelrune
