// Vector arithmetic with vector operands: Add, Sub, Mul, Divide, DivideVec, Inv.
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Mixed real and complex operands of the in-place whole forms ----------------

using TInPlaceKernel = void (*)(const double* Src, double* Dst, int n);
using TTwoSourceKernel = void (*)(const double* A, const double* B, double* Dst, int n);

// How a double kernel combines a complex and a real operand: the real values
// are widened to (x, 0) when only the real parts take part (add, subtract) or
// to (x, x) when both parts are scaled alike (multiply, divide).
struct TMixedOp {
    // The kernel of the alike and widened cases: Dst op= Src, with n counted in doubles, so a
    // complex operand is handled as 2 × Length interleaved parts.
    TInPlaceKernel InPlace;
    // The kernel used when a real Self turns complex: Dst := A op B over n doubles, where A is
    // Self's widened values and B is the complex operand.
    TTwoSourceKernel FromTwo;
    // Chooses the widening handed to Widen: true gives (x, x) and false gives (x, 0).
    bool WidenBoth;
};

// Adding (x, 0) double by double leaves the imaginary part alone. For example, (1, 2) + 3 becomes
// (1, 2) + (3, 0) = (4, 2).
constexpr TMixedOp MixedAdd{nspdbAdd2, nspdbAdd3, false};
constexpr TMixedOp MixedSub{nspdbSub2, nspdbSub3, false};
// The double kernel multiplies parts pairwise, so widening to (x, x) gives (a·x, b·x), which is
// the complex product with a real. For example, (1, 2) · 3 becomes (1, 2) · (3, 3) = (3, 6).
constexpr TMixedOp MixedMul{nspdbMpy2, nspdbMpy3, true};

void Widen(const double* Src, TCplx* Dst, int n, bool Both) noexcept {
    // With Both set, Src is passed again as the imaginary source, giving (x, x). The null
    // imaginary source is the (x, 0) case named in TMixedOp's comment.
    nspzb2RealToCplx(Src, Both ? Src : nullptr, Dst, n);
}

// Complex Self op= the real values X (Self's Length of them).
void ApplyRealOperand(TVec& Self, const double* X, const TMixedOp& Op) {
    // n is counted in complex elements of Self. The operand supplies the same number of real
    // values.
    const int32_t n = Self.Length();
    TVec* Wide;
    // Wide is taken from the object cache, and Guard gives it back when the function leaves, on
    // the normal path or on a raise.
    TCacheGuard Guard(Wide);
    Wide->Size(n, true);
    Widen(X, Wide->CValuesPtr(), n, Op.WidenBoth);
    // The in-place double kernel runs over 2n doubles, so each interleaved part of Self meets the
    // matching part of Wide.
    Op.InPlace(Wide->ValuesPtr(), Self.ValuesPtr(), 2 * n);
}

// Real Self := Self op the complex values Z (Self's Length of them); Self
// becomes complex. Z must not lie in Self's storage. A window cannot grow to
// complex elements: it raises before its shape is touched.
void ApplyComplexOperand(TVec& Self, const TCplx* Z, const TMixedOp& Op) {
    // This check runs first, so a window raises while its data and shape are still intact.
    Self.CheckNotSubRange();
    const int32_t n = Self.Length();
    TVec* Wide;
    TCacheGuard Guard(Wide);
    Wide->Size(n, true);
    // Self's real values are copied out as complex values before Self.Size(n, true) reshapes Self
    // into n complex elements. After the reshape they could no longer be read as reals.
    Widen(Self.ValuesPtr(), Wide->CValuesPtr(), n, Op.WidenBoth);
    Self.Size(n, true);
    // Z is read only after Self has been reshaped, which is why it must lie outside Self's
    // storage. The count is 2n doubles, one for each interleaved part.
    Op.FromTwo(Wide->ValuesPtr(), reinterpret_cast<const double*>(Z), Self.ValuesPtr(), 2 * n);
}

// Self op= Operand over Self's Length, where the flags may differ. Alike
// operands go to Alike(Src, Dst).
template <class F>
void ApplyMixedWhole(TVec& Self, const TVec& Operand, const TMixedOp& Op, F Alike) {
    // There are three cases. Alike kinds use the caller's kernel. A complex Self widens the real
    // operand. A real Self is widened and becomes complex. Only the last case reads the operand
    // through CValuesPtr.
    if (Self.Complex() == Operand.Complex())
        Alike(Operand.ValuesPtr(), Self.ValuesPtr());
    else if (Self.Complex())
        ApplyRealOperand(Self, Operand.ValuesPtr(), Op);
    else
        ApplyComplexOperand(Self, Operand.CValuesPtr(), Op);
}

void AddOrSubWhole(TVec& Self, const TVec& Vec, const TMixedOp& Op) {
    // DoubleLength is twice Length for a complex vector. It is taken before dispatch, but it is
    // used only in the alike case, where Self's shape does not change.
    const int n = Self.DoubleLength();
    ApplyMixedWhole(Self, Vec, Op, [&](const double* Src, double* Dst) { Op.InPlace(Src, Dst, n); });
}

// Self *= Factor, with the mixed rules of Mul.
void MulWhole(TVec& Self, const TVec& Factor) {
    // Length and kind are read before dispatch for the alike case. Complex multiplication mixes
    // the parts, so MulInPlace needs the element count and the flag rather than a double count.
    const int32_t n = Self.Length();
    const bool Complex = Self.Complex();
    ApplyMixedWhole(Self, Factor, MixedMul, [&](const double* Src, double* Dst) { MulInPlace(Src, Dst, n, Complex); });
}

// ---- Message sets --------------------------------------------------------------

constexpr TPairMessages AddPairMessages{"Vec1.Length <> Vec2.Length", "Vec1.Complex <> Vec2.Complex",
                                        "(Self = Vec1) or (Self = Vec2)"};
// The middle entry, which DivideVecMessages fills with a kind message, is null here. The whole Sub
// form accepts mixed kinds through AddOrSubWhole.
constexpr TInPlaceMessages SubMessages{"Vec.Length <> Length", nullptr, "Vec = Src"};
// The kind entry is null here as in SubMessages. Divide's whole form reaches MulWhole, which
// applies the mixed rules.
constexpr TInPlaceMessages DivideMessages{"TVec.Divide: Length <> Vec.Length", nullptr, "TVec.Divide: Self = Vec"};

constexpr TRangeMessages AddRangeMessages = VecPairRangeMessages(VecPairRangeNegative, "Complex  <> Vec2.Complex", 1);
constexpr TRangeMessages SubRangeMessages =
    VecPairRangeMessages(VecRangeMessages.Negative, "Complex <> Vec1.Complex", 0);
constexpr TRangeMessages MulRangeMessages = VecPairRangeMessages(VecPairRangeNegative, "Complex <> Vec1.Complex", 0);
constexpr TRangeMessages DivideRangeMessages =
    VecPairRangeMessages(VecPairRangeNegative, "Vec1.Complex  <> Complex", 0);

constexpr TPairMessages DivideVecPairMessages{"Num.Length <> Den.Length", "Num.Complex  <> Den.Complex",
                                              "(Self = Num) or (Self = Den)"};
constexpr TInPlaceMessages DivideVecMessages{"Vec.Length <> Length", "Vec.Complex  <> Complex", "(Self = Vec)"};
// The range form tests its range as its siblings do, and its operands with
// the messages of the whole in-place form.
constexpr TRangeMessages DivideVecRangeMessages{VecRangeMessages.Negative,  {VecRangeMessages.SourceEnd[0], nullptr},
                                                VecRangeMessages.TargetEnd, nullptr,
                                                DivideVecMessages.Complex,  0,
                                                DivideVecMessages.Alias};

// ---- Reciprocals -------------------------------------------------------------------

// Dst := Recip(Src) over Len elements.
void Recip(const double* Src, double* Dst, int32_t Len, bool Complex, double Threshold) noexcept {
    // Both lambdas capture Threshold by value, so RunKernel can call them with the plain (source,
    // target, count) shape.
    const auto Real = [=](const double* S, double* D, int32_t n) { nspdbInvThresh2(S, D, n, Threshold); };
    const auto Cplx = [=](const TCplx* S, TCplx* D, int32_t n) { nspzbInvThresh2(S, D, n, Threshold); };
    // RunKernel chooses the real or the complex kernel by Complex. Len counts elements in either
    // case.
    RunKernel(Complex, Src, Dst, Len, Real, Cplx);
}

// ---- Exact division ----------------------------------------------------------------

// Dst := A / B over Len elements: the vector mathematics for real values; for
// complex values A times the reciprocal of B limited by CplxRecipThreshold,
// formed in Dst when it is not A, else in a temporary.
void DivideExact(const double* A, const double* B, double* Dst, int32_t Len, bool Complex) {
    // Real elements are divided directly, so no threshold limits them.
    if (!Complex) {
        vddiv(Len, A, B, Dst);
        return;
    }
    // When Dst is a separate buffer, it first holds the reciprocals of B and is then multiplied by
    // A in place. For example, A = (2, 0) and B = (0, 1) give 1/B = (0, -1) and then (0, -2).
    if (Dst != A) {
        nspzbInvThresh2(AsCplx(B), AsCplx(Dst), Len, CplxRecipThreshold);
        nspzbMpy2(AsCplx(A), AsCplx(Dst), Len);
        return;
    }
    // When Dst is A, writing the reciprocals into Dst would overwrite the numerators before they
    // are used. The reciprocals therefore go to a cached temporary R.
    TVec* R;
    TCacheGuard Guard(R);
    R->Size(Len, true);
    nspzbInvThresh2(AsCplx(B), R->CValuesPtr(), Len, CplxRecipThreshold);
    nspzbMpy2(R->CValuesPtr(), AsCplx(Dst), Len);
}

} // namespace

// ---- Add -----------------------------------------------------------------------------

TVec& TVec::Add(const TVec& Vec, double ScaleRe, double ScaleIm) {
    // The alias and length tests run only when FConditionCheck is set.
    if (FConditionCheck) {
        CheckNotOperand(*this, "TVec.Add: Self = Vec", Vec);
        CheckSameLength(Vec, *this, "Vec.Length <> Length");
    }
    // Only an exact scale of 1 + 0i counts as unscaled. Only that case accepts operands of
    // different kinds.
    const bool Unscaled = ScaleRe == 1.0 && ScaleIm == 0.0;
    // The axpy paths read Vec with Self's layout, so a scaled add needs equal kinds. This test is
    // not gated by FConditionCheck.
    if (!Unscaled)
        CheckSameComplex(Vec, *this, "TVec.Add: Vec.Complex <> Complex");
    // An empty Self returns after the checks and before any kernel is called.
    if (FLength == 0)
        return *this;
    // For a complex Self, zaxpy adds (ScaleRe + i·ScaleIm)·Vec. For a real Self, daxpy ignores
    // ScaleIm. For example, Self = [10, 10], Vec = [1, 2] and ScaleRe = 2 give [12, 14].
    if (Unscaled)
        AddOrSubWhole(*this, Vec, MixedAdd);
    else if (FComplex)
        zaxpy(FLength, TCplx{ScaleRe, ScaleIm}, Vec.CValuesPtr(), 1, CValuesPtr(), 1);
    else
        daxpy(FLength, ScaleRe, Vec.ValuesPtr(), 1, ValuesPtr(), 1);
    return *this;
}

TVec& TVec::Add(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, double ScaleRe, double ScaleIm) {
    // When the range test yields false, Self is returned unchanged. Both vectors are addressed
    // with Self's kind, since the range form has no mixed-kind path.
    if (!CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        return *this;
    // Addition works part by part, so the unscaled range add runs over Doubles(*this, Len) doubles
    // for either kind.
    if (ScaleRe == 1.0 && ScaleIm == 0.0)
        nspdbAdd2(At(Vec, VecIndex), At(*this, Index), Doubles(*this, Len));
    else if (FComplex)
        zaxpy(Len, TCplx{ScaleRe, ScaleIm}, AsCplx(At(Vec, VecIndex)), 1, AsCplx(At(*this, Index)), 1);
    else
        daxpy(Len, ScaleRe, At(Vec, VecIndex), 1, At(*this, Index), 1);
    return *this;
}

TVec& TVec::Add(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len) {
    // Self's kind turns Len elements into a double count. Elementwise addition needs no complex
    // kernel.
    if (CheckRangeIfEnabled(*this, Index, Len, AddRangeMessages, TRangeSource{Vec1, Vec1Index},
                            TRangeSource{Vec2, Vec2Index}))
        nspdbAdd3(At(Vec1, Vec1Index), At(Vec2, Vec2Index), At(*this, Index), Doubles(*this, Len));
    return *this;
}

TVec& TVec::Add(const TVec& Vec1, const TVec& Vec2) {
    // CheckPair tests both sources against each other and against Self. SizeTarget then gives Self
    // Vec1's shape, so DoubleLength below is the new size.
    CheckPair(*this, Vec1, Vec2, AddPairMessages);
    SizeTarget(*this, Vec1);
    if (FLength > 0)
        nspdbAdd3(Vec1.ValuesPtr(), Vec2.ValuesPtr(), ValuesPtr(), DoubleLength());
    return *this;
}

// ---- Sub -----------------------------------------------------------------------------

TVec& TVec::Sub(const TVec& Vec) {
    // CheckInPlace holds Self and Vec to one length. The message set leaves out the kind test, so
    // mixed kinds reach AddOrSubWhole.
    CheckInPlace(*this, Vec, SubMessages);
    if (FLength > 0)
        AddOrSubWhole(*this, Vec, MixedSub);
    return *this;
}

TVec& TVec::Sub(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    // This subtracts part by part, like the range Add. Vec is read with Self's kind.
    if (CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        nspdbSub2(At(Vec, VecIndex), At(*this, Index), Doubles(*this, Len));
    return *this;
}

TVec& TVec::Sub(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len) {
    // Self's kind turns Len elements into a double count for the two-source subtraction.
    if (CheckRangeIfEnabled(*this, Index, Len, SubRangeMessages, TRangeSource{Vec1, Vec1Index},
                            TRangeSource{Vec2, Vec2Index}))
        nspdbSub3(At(Vec1, Vec1Index), At(Vec2, Vec2Index), At(*this, Index), Doubles(*this, Len));
    return *this;
}

TVec& TVec::Sub(const TVec& Vec1, const TVec& Vec2) {
    // The message set is shared with the other pair forms. Self takes Vec1's shape before the
    // kernel reads FLength.
    CheckPair(*this, Vec1, Vec2, VecPairMessages);
    SizeTarget(*this, Vec1);
    if (FLength > 0)
        nspdbSub3(Vec1.ValuesPtr(), Vec2.ValuesPtr(), ValuesPtr(), DoubleLength());
    return *this;
}

// ---- Mul -----------------------------------------------------------------------------

TVec& TVec::Mul(const TVec& Vec) {
    // Mul's whole form goes through MulWhole, so a real Self multiplied by a complex Vec becomes
    // complex.
    CheckInPlace(*this, Vec, VecMulMessages);
    if (FLength > 0)
        MulWhole(*this, Vec);
    return *this;
}

TVec& TVec::Mul(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    // Vec's range is read with Self's kind. Len counts elements, as MulInPlace expects.
    if (CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        MulInPlace(At(Vec, VecIndex), At(*this, Index), Len, FComplex);
    return *this;
}

TVec& TVec::Mul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len) {
    if (!CheckRangeIfEnabled(*this, Index, Len, MulRangeMessages, TRangeSource{Vec1, Vec1Index},
                             TRangeSource{Vec2, Vec2Index}))
        return *this;
    // Unlike addition, multiplication mixes real and imaginary parts, so complex targets need the
    // complex kernel over Len elements.
    if (FComplex)
        nspzbMpy3(AsCplx(At(Vec1, Vec1Index)), AsCplx(At(Vec2, Vec2Index)), AsCplx(At(*this, Index)), Len);
    else
        nspdbMpy3(At(Vec1, Vec1Index), At(Vec2, Vec2Index), At(*this, Index), Len);
    return *this;
}

TVec& TVec::Mul(const TVec& Vec1, const TVec& Vec2) {
    // Self is sized like Vec1 first, so FComplex and FLength below describe the result.
    CheckPair(*this, Vec1, Vec2, VecPairMessages);
    SizeTarget(*this, Vec1);
    if (FLength == 0)
        return *this;
    if (FComplex)
        nspzbMpy3(Vec1.CValuesPtr(), Vec2.CValuesPtr(), CValuesPtr(), FLength);
    else
        nspdbMpy3(Vec1.ValuesPtr(), Vec2.ValuesPtr(), ValuesPtr(), FLength);
    return *this;
}

// ---- Divide ----------------------------------------------------------------------------

TVec& TVec::Divide(const TVec& Vec, double Threshold) {
    // Whole division multiplies by reciprocals, so Threshold limits the reciprocals of small
    // divisors.
    CheckInPlace(*this, Vec, DivideMessages);
    if (FLength == 0)
        return *this;
    TVec* R;
    TCacheGuard Guard(R);
    // R takes Vec's own kind. Then MulWhole applies the mixed rules: a real Self divided by a
    // complex Vec becomes complex. For example, Self = [6] and Vec = [2] give R = [0.5] and Self =
    // [3].
    R->Size(FLength, Vec.Complex());
    Recip(Vec.ValuesPtr(), R->ValuesPtr(), FLength, Vec.Complex(), Threshold);
    MulWhole(*this, *R);
    return *this;
}

TVec& TVec::Divide(const TVec& Vec, double Threshold, int32_t VecIndex, int32_t Index, int32_t Len) {
    if (!CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        return *this;
    TVec* R;
    TCacheGuard Guard(R);
    // In the range form, R and Vec's range are taken with Self's kind.
    R->Size(Len, FComplex);
    Recip(At(Vec, VecIndex), R->ValuesPtr(), Len, FComplex, Threshold);
    MulInPlace(R->ValuesPtr(), At(*this, Index), Len, FComplex);
    return *this;
}

TVec& TVec::Divide(const TVec& Vec1, const TVec& Vec2, double Threshold, int32_t Vec1Index, int32_t Vec2Index,
                   int32_t Index, int32_t Len) {
    if (!CheckRangeIfEnabled(*this, Index, Len, DivideRangeMessages, TRangeSource{Vec1, Vec1Index},
                             TRangeSource{Vec2, Vec2Index}))
        return *this;
    // The target range first holds the reciprocals of Vec2 and is then multiplied by Vec1 in
    // place, so no temporary is needed.
    double* Dst = At(*this, Index);
    Recip(At(Vec2, Vec2Index), Dst, Len, FComplex, Threshold);
    MulInPlace(At(Vec1, Vec1Index), Dst, Len, FComplex);
    return *this;
}

TVec& TVec::Divide(const TVec& Vec1, const TVec& Vec2, double Threshold) {
    CheckPair(*this, Vec1, Vec2, VecPairMessages);
    SizeTarget(*this, Vec1);
    if (FLength == 0)
        return *this;
    // This follows the same order as the range form. Self, already sized like Vec1, holds 1/Vec2
    // and is then multiplied by Vec1.
    Recip(Vec2.ValuesPtr(), ValuesPtr(), FLength, FComplex, Threshold);
    MulInPlace(Vec1.ValuesPtr(), ValuesPtr(), FLength, FComplex);
    return *this;
}

// ---- DivideVec -------------------------------------------------------------------------

TVec& TVec::DivideVec(const TVec& Num, const TVec& Den) {
    // The pair checks run only when FConditionCheck is set.
    if (FConditionCheck)
        CheckPair(*this, Num, Den, DivideVecPairMessages);
    SizeTarget(*this, Num);
    // DivideExact divides without a threshold. Dst is not Num here, so a complex quotient is
    // formed directly in Self.
    if (FLength > 0)
        DivideExact(Num.ValuesPtr(), Den.ValuesPtr(), ValuesPtr(), FLength, FComplex);
    return *this;
}

// The check runs only when FConditionCheck is set.
TVec& TVec::DivideVec(const TVec& Vec) {
    if (FConditionCheck)
        CheckInPlace(*this, Vec, DivideVecMessages);
    // Self is both numerator and target, so DivideExact takes its temporary path for complex
    // vectors.
    if (FLength > 0)
        DivideExact(ValuesPtr(), Vec.ValuesPtr(), ValuesPtr(), FLength, FComplex);
    return *this;
}

TVec& TVec::DivideVec(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len) {
    // The range form also passes the target as the numerator, so complex division goes through
    // DivideExact's temporary.
    if (CheckRangeIfEnabled(*this, Index, Len, DivideVecRangeMessages, TRangeSource{Vec, VecIndex})) {
        double* Dst = At(*this, Index);
        DivideExact(Dst, At(Vec, VecIndex), Dst, Len, FComplex);
    }
    return *this;
}

// ---- Inv -------------------------------------------------------------------------------
// Every form hands Threshold to the kernel unchanged, for complex vectors too,
// so the in-place and the copying form agree and Inv limits exactly as
// Divide does.

TVec& TVec::Inv(double Threshold) {
    // The reciprocals are taken in place, with source and target the same buffer.
    if (FLength > 0)
        Recip(ValuesPtr(), ValuesPtr(), FLength, FComplex, Threshold);
    return *this;
}

TVec& TVec::Inv(const TVec& Vec, double Threshold) {
    // SizeTarget gives Self Vec's shape, so FComplex below is Vec's kind.
    SizeTarget(*this, Vec);
    if (FLength > 0)
        Recip(Vec.ValuesPtr(), ValuesPtr(), FLength, FComplex, Threshold);
    return *this;
}

TVec& TVec::Inv(const TVec& Vec, double Threshold, int32_t VecIndex, int32_t Index, int32_t Len) {
    // Vec's range is read with Self's kind.
    if (CheckRangeIfEnabled(*this, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        Recip(At(Vec, VecIndex), At(*this, Index), Len, FComplex, Threshold);
    return *this;
}

} // namespace Kelrune
