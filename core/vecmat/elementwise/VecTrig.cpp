// The complex kernels of the element-wise circular and hyperbolic functions,
// and the paired sine-cosine and sinh-cosh forms of vectors.
#include "kelrune/core/vecmat/elementwise/detail/TrigKernels.h"

#include <cmath>
#include <optional>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune {

using namespace Detail;

namespace {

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

} // namespace

// ---- Complex kernels ------------------------------------------------------------------------

namespace Detail {

void CplxSin(const TCplx* Src, TCplx* Dst, int32_t n) { SplitPartsKernel(Src, Dst, n, SinRule); }
void CplxCos(const TCplx* Src, TCplx* Dst, int32_t n) { SplitPartsKernel(Src, Dst, n, CosRule); }
void CplxTan(const TCplx* Src, TCplx* Dst, int32_t n) { QuotientKernel<ScalarTan, false>(Src, Dst, n); }
void CplxSinh(const TCplx* Src, TCplx* Dst, int32_t n) { SplitPartsKernel(Src, Dst, n, SinhRule); }
void CplxCosh(const TCplx* Src, TCplx* Dst, int32_t n) { SplitPartsKernel(Src, Dst, n, CoshRule); }
void CplxTanh(const TCplx* Src, TCplx* Dst, int32_t n) { QuotientKernel<ScalarTanh, true>(Src, Dst, n); }

} // namespace Detail

// ---- Paired outputs ----------------------------------------------------------------------------

TVec& TVec::SinCos(TVec& SinX, TVec& CosX, int32_t SinXIndex, int32_t CosXIndex, int32_t Index, int32_t Len) {
    return PairOutputs(*this, SinX, CosX, SinXIndex, CosXIndex, Index, Len, SinCosMessages, SinCosKernel);
}

TVec& TVec::SinhCosh(TVec& SinhX, TVec& CoshX, int32_t SinhXIndex, int32_t CoshXIndex, int32_t Index, int32_t Len) {
    return PairOutputs(*this, SinhX, CoshX, SinhXIndex, CoshXIndex, Index, Len, SinhCoshMessages, SinhCoshKernel);
}

} // namespace Kelrune
