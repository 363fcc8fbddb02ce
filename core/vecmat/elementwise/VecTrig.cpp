// Element-wise circular and hyperbolic functions of vectors, their inverses,
// the reciprocal family and the paired sine-cosine and sinh-cosh forms.
#include <cmath>
#include <optional>

#include "core/math/Rodu387.h"
#include "core/math/Rura.h"
#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"
#include "core/vecmat/vector/detail/ElementAccess.h"
#include "core/vecmat/elementwise/detail/ElementwiseApply.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Real kernels ---------------------------------------------------------------------

// One vector-mathematics call over the whole range.
template <class Routine>
auto VectorCall(Routine& R) {
    return [&R](const double* Src, double* Dst, int32_t n) { R(n, Src, Dst); };
}

// The scalar function Name, real or complex by the element's type.
#define KELRUNE_SCALAR_KERNEL(Name) PerElementKernel([](const auto& x) { return Kelrune::Name(x); })

// ---- Complex circular and hyperbolic functions from split parts -------------------------

// One factor of a part of the result: a function of the "circular" part (sin,
// cos) or of the "hyperbolic" part (sinh, cosh).
enum TFactor { fSin, fCos, fSinh, fCosh, FactorCount };

// How a complex function of z = a + ib is assembled: the circular functions
// of one part and the hyperbolic functions of the other; then Re := Re1*Re2
// and Im := Im1*Im2, Im negated when NegateIm.
struct TSplitRule {
    bool CircularOnIm;
    TFactor Re1, Re2, Im1, Im2;
    bool NegateIm;
};

// sin a cosh b + i cos a sinh b
constexpr TSplitRule SinRule{false, fSin, fCosh, fCos, fSinh, false};
// cos a cosh b - i sin a sinh b
constexpr TSplitRule CosRule{false, fCos, fCosh, fSin, fSinh, true};
// sinh a cos b + i cosh a sin b
constexpr TSplitRule SinhRule{true, fSinh, fCos, fCosh, fSin, false};
// cosh a cos b + i sinh a sin b
constexpr TSplitRule CoshRule{true, fCosh, fCos, fSinh, fSin, false};

// Dst := f(Src) over n elements by Rule, with vector calls on real
// temporaries: the parts, then the four functions in the parts' buffers and
// two more, the products in place.
void SplitPartsKernel(const TCplx* Src, TCplx* Dst, int32_t n, const TSplitRule& Rule) {
    TVec *Re, *Im, *SinV, *CosV;
    TCacheGuard Guard(Re, Im, SinV, CosV);
    SetVecSize(n, false, {Re, Im, SinV, CosV});
    nspzbCplxTo2Real(Src, Re->ValuesPtr(), Im->ValuesPtr(), n);
    double* Circular = (Rule.CircularOnIm ? Im : Re)->ValuesPtr();
    double* Hyperbolic = (Rule.CircularOnIm ? Re : Im)->ValuesPtr();
    double* F[FactorCount] = {SinV->ValuesPtr(), CosV->ValuesPtr(), Circular, Hyperbolic};
    vdsincos(n, Circular, F[fSin], F[fCos]);
    vdsinh(n, Hyperbolic, F[fSinh]);
    vdcosh(n, Hyperbolic, F[fCosh]);
    nspdbMpy2(F[Rule.Re2], F[Rule.Re1], n);
    nspdbMpy2(F[Rule.Im2], F[Rule.Im1], n);
    if (Rule.NegateIm)
        nspdbMpy1(-1.0, F[Rule.Im1], n);
    nspzb2RealToCplx(F[Rule.Re1], F[Rule.Im1], Dst, n);
}

auto SplitParts(const TSplitRule& Rule) {
    return [&Rule](const TCplx* Src, TCplx* Dst, int32_t n) { SplitPartsKernel(Src, Dst, n, Rule); };
}

// Past this |b| sinh^2 b overflows; such elements, and non-finite ones, take
// the scalar routine.
constexpr double QuotientLimit = 350.0;

// tan z = (sin a cos a + i sinh b cosh b) / (cos^2 a + sinh^2 b), and tanh z
// the same with the parts' roles exchanged (CircularOnIm). The textbook
// denominator cos 2a + cosh 2b is twice this sum of squares, which loses no
// digits near the poles where the textbook one cancels.
template <TCplx (*Scalar)(const TCplx&), bool CircularOnIm>
void QuotientKernel(const TCplx* Src, TCplx* Dst, int32_t n) {
    TVec *Re, *Im, *SinV, *CosV;
    TCacheGuard Guard(Re, Im, SinV, CosV);
    SetVecSize(n, false, {Re, Im, SinV, CosV});
    double* A = Re->ValuesPtr();
    double* B = Im->ValuesPtr();
    nspzbCplxTo2Real(Src, A, B, n);
    double* Circular = CircularOnIm ? B : A;
    double* Hyperbolic = CircularOnIm ? A : B;
    double* S = SinV->ValuesPtr();
    double* C = CosV->ValuesPtr();
    vdsincos(n, Circular, S, C);
    // The circular part is no longer needed: its buffer takes the sinh.
    vdsinh(n, Hyperbolic, Circular);
    vdcosh(n, Hyperbolic, Hyperbolic);
    for (int32_t i = 0; i < n; ++i) {
        // Src[i] is still whole when Src is Dst: only Dst[0..i) are written.
        const TCplx Z = Src[i];
        if (!(std::fabs(CircularOnIm ? Z.Re : Z.Im) <= QuotientLimit) || !std::isfinite(CircularOnIm ? Z.Im : Z.Re)) {
            Dst[i] = Scalar(Z);
            continue;
        }
        const double Sh = Circular[i], Ch = Hyperbolic[i];
        const double D = C[i] * C[i] + Sh * Sh;
        const double P = S[i] * C[i] / D, Q = Sh * Ch / D;
        Dst[i] = CircularOnIm ? TCplx{Q, P} : TCplx{P, Q};
    }
}

TCplx ScalarTan(const TCplx& Z) { return Kelrune::Tan(Z); }
TCplx ScalarTanh(const TCplx& Z) { return Kelrune::Tanh(Z); }

// ---- Paired outputs ----------------------------------------------------------------------

// A paired form whose count is below 1 or whose index is negative does
// nothing: no access before a vector's first element.
bool NothingToDo(int32_t Len, std::initializer_list<int32_t> Indexes) {
    bool Negative = false;
    for (int32_t I : Indexes)
        Negative = Negative || I < 0;
    return Len < 1 || Negative;
}

void SinCosKernel(const double* Src, double* SinX, double* CosX, int32_t n) { vdsincos(n, Src, SinX, CosX); }

void SinhCoshKernel(const double* Src, double* SinhX, double* CoshX, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        Kelrune::SinhCosh(Src[i], SinhX[i], CoshX[i]);
}

using TPairKernel = void (*)(const double* Src, double* First, double* Second, int32_t n);

// The messages of SinCos and SinhCosh, in the order they are tested.
struct TPairOutputMessages {
    const char* FirstAlias;
    const char* SecondAlias;
    const char* FirstComplex;
    const char* SecondComplex;
    const char* FirstEnd;
    const char* SecondEnd;
};

constexpr TPairOutputMessages SinCosMessages{"Sinx = Self",
                                             "Cosx = Self",
                                             "Complex <> SinX.Complex",
                                             "Complex <> CosX.Complex",
                                             "(XIndex + Len) > SinX.Length",
                                             "(XIndex + Len) > CosX.Length"};
constexpr TPairOutputMessages SinhCoshMessages{"Sinhx = Self",
                                               "Coshx = Self",
                                               "Complex <> SinhX.Complex",
                                               "Complex <> CoshX.Complex",
                                               "(XIndex + Len) > SinhX.Length",
                                               "(XIndex + Len) > CoshX.Length"};

// First[FirstIndex..], Second[SecondIndex..] := the pair of Self[Index..].
// The aliasing is tested before Len = -1 sizes the outputs, so a refused
// call leaves them as they were.
TVec& PairOutputs(TVec& Self, TVec& First, TVec& Second, int32_t FirstIndex, int32_t SecondIndex, int32_t Index,
                  int32_t Len, const TPairOutputMessages& M, TPairKernel Kernel) {
    CheckKind(Self, false, "Complex = True");
    if (Self.ConditionCheck()) {
        CheckNotOperand(Self, M.FirstAlias, First);
        CheckNotOperand(Self, M.SecondAlias, Second);
    }
    if (Len == -1) {
        Len = Self.Length();
        FirstIndex = SecondIndex = Index = 0;
        SetVecSize(Len, false, {&First, &Second});
    }
    if (NothingToDo(Len, {Index, FirstIndex, SecondIndex}))
        return Self;
    if (Self.ConditionCheck()) {
        CheckSameComplex(Self, First, M.FirstComplex);
        CheckSameComplex(Self, Second, M.SecondComplex);
        CheckRangeEnd(Index, Len, Self.Length(), VecSourceRangeMessages.TargetEnd);
        CheckRangeEnd(FirstIndex, Len, First.Length(), M.FirstEnd);
        CheckRangeEnd(SecondIndex, Len, Second.Length(), M.SecondEnd);
    }
    double* FirstDst = At(First, FirstIndex);
    double* SecondDst = At(Second, SecondIndex);
    // Two outputs: the source must not share memory with either.
    const TKernelSource Src(At(Self, Index), Len, {FirstDst, SecondDst}, false);
    Kernel(Src.Ptr(), FirstDst, SecondDst, Len);
    return Self;
}

// ---- Range forms ----------------------------------------------------------------------------

// Sin and Cos on a range: always tested; negative values do nothing.
constexpr TRangeMessages CircularRangeMessages{
    nullptr, {"XIndex + Len) > X.Length", nullptr}, "(Index + Len) > Length", nullptr, "Complex <> X.Complex", 0,
    nullptr};

template <class RealKernel, class CplxKernel>
TVec& CircularRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, RealKernel Real,
                    CplxKernel Cplx) {
    if (CheckRange(Self, Index, Len, CircularRangeMessages, TRangeSource<TVec>{X, XIndex}))
        ApplyToRange(Self, X, XIndex, Index, Len, Real, Cplx);
    return Self;
}

// The reciprocal family may not be given the target as its source.
constexpr TSourceRangeMessages ReciprocalRangeMessages{"Self = Vec", nullptr, VecSourceRangeMessages.Complex,
                                                       VecSourceRangeMessages.TargetEnd,
                                                       VecSourceRangeMessages.SourceEnd};

// Self[Index..] := f(X[XIndex..]) by one kernel for both kinds, with the
// tests of M under ConditionCheck; Len = -1 is the whole X into the whole
// target, whatever the indexes say.
template <class Kernel>
TVec& SourceRange(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len, const TSourceRangeMessages& M,
                  Kernel K) {
    if (Len == -1)
        XIndex = Index = 0;
    ApplySourceRange(Self, X, XIndex, Index, Len, M, K, K);
    return Self;
}

// The in-place forms of the reciprocal family: the end always tested, a
// negative count or index doing nothing.
constexpr TRangeMessages ReciprocalInPlaceMessages = VecLenientRangeMessages(VecSourceRangeMessages.TargetEnd);

// Self[Index..] := f(Self[Index..]); Len = -1 is the whole vector.
template <class Kernel>
TVec& InPlaceRange(TVec& Self, int32_t Index, int32_t Len, Kernel K) {
    if (Len == -1) {
        Index = 0;
        Len = Self.Length();
    }
    if (CheckRange(Self, Index, Len, ReciprocalInPlaceMessages))
        ApplyToRange(Self, Self, Index, Index, Len, K, K);
    return Self;
}

} // namespace

// ---- Whole-vector forms ----------------------------------------------------------------------

#define KELRUNE_WHOLE_FORMS(Name, RealKernel, CplxKernel) \
    TVec& TVec::Name() { return Name(*this); }            \
    TVec& TVec::Name(const TVec& X) {                     \
        ApplyFrom(*this, X, RealKernel, CplxKernel);      \
        return *this;                                     \
    }

KELRUNE_WHOLE_FORMS(Sin, VectorCall(vdsin), SplitParts(SinRule))
KELRUNE_WHOLE_FORMS(Cos, VectorCall(vdcos), SplitParts(CosRule))
KELRUNE_WHOLE_FORMS(Tan, VectorCall(vdtan), (QuotientKernel<ScalarTan, false>))
KELRUNE_WHOLE_FORMS(Sinh, VectorCall(vdsinh), SplitParts(SinhRule))
KELRUNE_WHOLE_FORMS(Cosh, VectorCall(vdcosh), SplitParts(CoshRule))
KELRUNE_WHOLE_FORMS(Tanh, VectorCall(vdtanh), (QuotientKernel<ScalarTanh, true>))
KELRUNE_WHOLE_FORMS(ArcSin, VectorCall(vdasin), KELRUNE_SCALAR_KERNEL(ArcSin))
KELRUNE_WHOLE_FORMS(ArcCos, VectorCall(vdacos), KELRUNE_SCALAR_KERNEL(ArcCos))
KELRUNE_WHOLE_FORMS(ArcTan, VectorCall(vdatan), KELRUNE_SCALAR_KERNEL(ArcTan))
KELRUNE_WHOLE_FORMS(ArcCosh, KELRUNE_SCALAR_KERNEL(ArcCosh), KELRUNE_SCALAR_KERNEL(ArcCosh))
KELRUNE_WHOLE_FORMS(ArcTanh, KELRUNE_SCALAR_KERNEL(ArcTanh), KELRUNE_SCALAR_KERNEL(ArcTanh))

// ---- Sin and Cos on ranges -------------------------------------------------------------------

#define KELRUNE_CIRCULAR_RANGE_FORMS(Name, RealKernel, CplxKernel)                  \
    TVec& TVec::Name(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {   \
        return CircularRange(*this, X, XIndex, Index, Len, RealKernel, CplxKernel); \
    }                                                                               \
    TVec& TVec::Name(int32_t Index, int32_t Len) { return Name(*this, Index, Index, Len); }

KELRUNE_CIRCULAR_RANGE_FORMS(Sin, VectorCall(vdsin), SplitParts(SinRule))
KELRUNE_CIRCULAR_RANGE_FORMS(Cos, VectorCall(vdcos), SplitParts(CosRule))

// ---- Per-element functions on ranges -----------------------------------------------------------

TVec& TVec::ArcSinh(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    return SourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, KELRUNE_SCALAR_KERNEL(ArcSinh));
}

TVec& TVec::ArcSinh(int32_t Index, int32_t Len) { return ArcSinh(*this, Index, Index, Len); }

#define KELRUNE_RECIPROCAL_FORMS(Name)                                                                          \
    TVec& TVec::Name(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {                               \
        return SourceRange(*this, X, XIndex, Index, Len, ReciprocalRangeMessages, KELRUNE_SCALAR_KERNEL(Name)); \
    }                                                                                                           \
    TVec& TVec::Name(int32_t Index, int32_t Len) {                                                              \
        return InPlaceRange(*this, Index, Len, KELRUNE_SCALAR_KERNEL(Name));                                    \
    }

KELRUNE_RECIPROCAL_FORMS(Sec)
KELRUNE_RECIPROCAL_FORMS(Csc)
KELRUNE_RECIPROCAL_FORMS(Cot)
KELRUNE_RECIPROCAL_FORMS(Sech)
KELRUNE_RECIPROCAL_FORMS(Csch)
KELRUNE_RECIPROCAL_FORMS(Coth)
KELRUNE_RECIPROCAL_FORMS(ArcSec)
KELRUNE_RECIPROCAL_FORMS(ArcCsc)
KELRUNE_RECIPROCAL_FORMS(ArcCot)
KELRUNE_RECIPROCAL_FORMS(ArcSech)
KELRUNE_RECIPROCAL_FORMS(ArcCsch)
KELRUNE_RECIPROCAL_FORMS(ArcCoth)

// ---- Paired outputs ----------------------------------------------------------------------------

TVec& TVec::SinCos(TVec& SinX, TVec& CosX, int32_t SinXIndex, int32_t CosXIndex, int32_t Index, int32_t Len) {
    return PairOutputs(*this, SinX, CosX, SinXIndex, CosXIndex, Index, Len, SinCosMessages, SinCosKernel);
}

TVec& TVec::SinhCosh(TVec& SinhX, TVec& CoshX, int32_t SinhXIndex, int32_t CoshXIndex, int32_t Index, int32_t Len) {
    return PairOutputs(*this, SinhX, CoshX, SinhXIndex, CoshXIndex, Index, Len, SinhCoshMessages, SinhCoshKernel);
}

} // namespace Kelrune
