// Complex parts of vectors: conjugation and conjugate products, magnitudes,
// real and imaginary parts, phase and power spectra.
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Message sets --------------------------------------------------------------------

constexpr const char* SelfIsVec = VecRangeMessages.Alias;

// The operand range that ConjMul conjugates in place: negative values and its
// end, tested whatever ConditionCheck says, since the operation writes there.
constexpr TRangeMessages ConjMulOperandMessages{
    VecRangeMessages.Negative, {"VecIndex+Len > Vec.Length", nullptr}, nullptr, nullptr, nullptr, 0, nullptr};

// ---- Kernels -------------------------------------------------------------------------

// Dst := conj(Src) over Len elements; real values are copied.
void ConjCopy(const double* Src, double* Dst, int32_t Len, bool Complex) noexcept {
    RunKernel(Complex, Src, Dst, Len, nspdbCopy, nspzbConj2);
}

// Conjugates Len elements of a complex V from Index on for the guard's
// lifetime, and back on every exit; a real V is left alone.
class TConjugatedRange {
public:
    TConjugatedRange(TVec& V, int32_t Index, int32_t Len) noexcept
        : FData(V.Complex() && Len > 0 ? AsCplx(At(V, Index)) : nullptr), FLen(Len) {
        if (FData != nullptr)
            nspzbConj1(FData, FLen);
    }
    ~TConjugatedRange() {
        if (FData != nullptr)
            nspzbConj1(FData, FLen);
    }
    TConjugatedRange(const TConjugatedRange&) = delete;
    TConjugatedRange& operator=(const TConjugatedRange&) = delete;

private:
    TCplx* FData;
    int32_t FLen;
};

using TPartKernel = void (*)(const TDCplx* Src, double* Dst, int n);

// Self := Part(Vec) of a complex Vec, real with Vec's Length.
TVec& RealOfComplex(TVec& Self, const TVec& Vec, const char* NotComplex, TPartKernel Part) {
    CheckKind(Vec, true, NotComplex);
    CheckNotOperand(Self, SelfIsVec, Vec);
    const int32_t n = Vec.Length();
    Self.Size(n, false);
    if (n > 0)
        Part(Vec.CValuesPtr(), Self.ValuesPtr(), n);
    return Self;
}

// The range tests of Abs and Mag, made under ConditionCheck in their own
// order: an empty source first, negative values after the range ends, the
// source's kind (Mag only: NotComplex) before the aliasing. Returns whether
// there is work to do.
bool CheckMagnitudeRange(const TVec& Self, const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len,
                         const char* NotComplex) {
    if (!Self.ConditionCheck())
        return Len > 0;
    Require(Vec.Length() != 0, "Vec.Length = 0");
    CheckRangeEnd(VecIndex, Len, Vec.Length(), VecRangeMessages.SourceEnd[0]);
    CheckRangeEnd(Index, Len, Self.Length(), VecRangeMessages.TargetEnd);
    CheckNotNegative(VecRangeMessages.Negative, {Len, Index, VecIndex});
    if (Len == 0)
        return false;
    if (NotComplex != nullptr)
        CheckKind(Vec, true, NotComplex);
    CheckNotOperand(Self, SelfIsVec, Vec);
    return true;
}

} // namespace

// ---- Conj ------------------------------------------------------------------------------

TVec& TVec::Conj() {
    if (FComplex && FLength > 0)
        nspzbConj1(CValuesPtr(), FLength);
    return *this;
}

TVec& TVec::Conj(const TVec& Vec) {
    if (!Vec.Complex())
        return Copy(Vec);
    SizeTarget(*this, Vec);
    if (FLength > 0)
        nspzbConj2(Vec.CValuesPtr(), CValuesPtr(), FLength);
    return *this;
}

TVec& TVec::Conj(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        ConjCopy(At(Vec, VecIndex), At(*this, Index), Len, FComplex);
    return *this;
}

// ---- ConjMul ---------------------------------------------------------------------------
// The in-place forms conjugate the operand for the product and back, which
// saves a temporary; the product's tests are made before the operand is
// touched, and the guard restores it should the product raise all the same.

TVec& TVec::ConjMul(TVec& Vec) {
    CheckInPlace(*this, Vec, VecMulMessages);
    TConjugatedRange Conjugated(Vec, 0, Vec.Length());
    return Mul(Vec);
}

TVec& TVec::ConjMul(TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (Len == 0)
        return *this;
    CheckRange(*this, Index, Len, ConjMulOperandMessages, TRangeSource{Vec, VecIndex});
    CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex});
    TConjugatedRange Conjugated(Vec, VecIndex, Len);
    return Mul(Vec, VecIndex, Index, Len);
}

TVec& TVec::ConjMul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index,
                    int32_t Len) {
    // The tests of both steps come first: a failing product must not leave
    // the conjugated Vec2 in the target.
    if (!CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec2, Vec2Index}))
        return *this;
    CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec1, Vec1Index});
    double* Dst = At(*this, Index);
    ConjCopy(At(Vec2, Vec2Index), Dst, Len, FComplex);
    MulInPlace(At(Vec1, Vec1Index), Dst, Len, FComplex);
    return *this;
}

TVec& TVec::ConjMul(const TVec& Vec1, const TVec& Vec2) {
    if (FConditionCheck) {
        CheckSameLength(Vec1, Vec2, VecPairMessages.Length);
        CheckNotOperand(*this, VecPairMessages.Alias, Vec1, Vec2);
    }
    if (!Vec2.Complex())
        return Mul(Vec1, Vec2);
    // What the product with Vec1 raises, tested before the target receives
    // conj(Vec2) (Vec1 may be the target when ConditionCheck is off).
    CheckSameLength(Vec2, Vec1, VecMulMessages.Length);
    CheckNotOperand(*this, VecMulMessages.Alias, Vec1);
    SizeTarget(*this, Vec2);
    if (FLength > 0)
        nspzbConj2(Vec2.CValuesPtr(), CValuesPtr(), FLength);
    return Mul(Vec1);
}

// ---- Abs and Mag ---------------------------------------------------------------------

TVec& TVec::Abs() {
    if (FLength == 0)
        return *this;
    Require(!FComplex, "TVec.Abs: Complex = True");
    nspdbAbs1(ValuesPtr(), FLength);
    return *this;
}

TVec& TVec::Abs(const TVec& Vec) {
    CheckNotOperand(*this, SelfIsVec, Vec);
    if (Vec.Complex())
        return Mag(Vec);
    const int32_t n = Vec.Length();
    Size(n, false);
    if (n > 0)
        nspdbAbs2(Vec.ValuesPtr(), ValuesPtr(), n);
    return *this;
}

TVec& TVec::Abs(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (Vec.Complex())
        return Mag(Vec, VecIndex, Index, Len);
    if (CheckMagnitudeRange(*this, Vec, VecIndex, Index, Len, nullptr))
        nspdbAbs2(At(Vec, VecIndex), At(*this, Index), Len);
    return *this;
}

TVec& TVec::Mag(const TVec& Vec) { return RealOfComplex(*this, Vec, "Complex = False", nspzbMag); }

TVec& TVec::Mag(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (CheckMagnitudeRange(*this, Vec, VecIndex, Index, Len, "Vec.Complex = False"))
        nspzbMag(AsCplx(At(Vec, VecIndex)), At(*this, Index), Len);
    return *this;
}

// ---- Parts and spectra -------------------------------------------------------------------

TVec& TVec::RealPart(const TVec& Vec) {
    CheckNotOperand(*this, SelfIsVec, Vec);
    if (!Vec.Complex())
        return Copy(Vec);
    return RealOfComplex(*this, Vec, nullptr, nspzbReal);
}

TVec& TVec::ImagPart(const TVec& Vec) { return RealOfComplex(*this, Vec, "Vec.Complex = False", nspzbImag); }

TVec& TVec::PhaseSpectrum(const TVec& Vec) { return RealOfComplex(*this, Vec, "Vec.Complex = False", nspzbPhase); }

TVec& TVec::PowerSpectrum(const TVec& Vec) {
    if (Vec.Length() == 0)
        return Size(0, false);
    return RealOfComplex(*this, Vec, "Vec.Complex = False", nspzbPowerSpectr);
}

TVec& TVec::Norm(const TVec& Vec) { return PowerSpectrum(Vec); }

} // namespace Kelrune
