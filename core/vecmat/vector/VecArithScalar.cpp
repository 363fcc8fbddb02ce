// Vector arithmetic with scalars and single sources: Offset, Scale, Sign,
// SetVal, SetZero, Normalize, ThreshBottom, ThreshTop.
#include <complex>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/ElementAccess.h"

namespace Kelrune {

using namespace Detail;

namespace {

// These four sets differ only in the wording of the end-of-range message.
constexpr TRangeMessages OffsetRangeMessages = VecScalarRangeMessages("(Index + Len) > Length");
constexpr TRangeMessages ScaleRangeMessages = VecScalarRangeMessages("Index+Len > Length");
constexpr TRangeMessages SetValRangeMessages = VecScalarRangeMessages("Index+Len > Length");
constexpr TRangeMessages SetZeroRangeMessages = VecScalarRangeMessages("Len + Index > Length");

// The element operations on Len elements from Index on; a real vector uses
// the real part of a complex scalar.
void OffsetElements(TVec& V, int32_t Index, int32_t Len, TCplx Value) {
    // A complex Value is added to each complex element. A real vector takes only Value.Re. For
    // example, Offset((1, 5)) on a real [2] gives [3].
    if (V.Complex())
        nspzbAdd1(Value, AsCplx(At(V, Index)), Len);
    else
        nspdbAdd1(Value.Re, At(V, Index), Len);
}

// The factor is handled the same way: complex multiplication for a complex vector, and only
// Factor.Re for a real one.
void ScaleElements(TVec& V, int32_t Index, int32_t Len, TCplx Factor) {
    if (V.Complex())
        nspzbMpy1(Factor, AsCplx(At(V, Index)), Len);
    else
        nspdbMpy1(Factor.Re, At(V, Index), Len);
}

// A complex element gets both parts. A real element gets Value.Re.
void SetElements(TVec& V, int32_t Index, int32_t Len, TCplx Value) {
    if (V.Complex())
        nspzbSet(Value.Re, Value.Im, AsCplx(At(V, Index)), Len);
    else
        nspdbSet(Value.Re, At(V, Index), Len);
}

// Dst := Src clamped at Value (relation NSP_LT: from below, NSP_GT: from
// above), by magnitude for complex elements.
void Clamp(const double* Src, double* Dst, int32_t Len, bool Complex, double Value, int Relation) {
    // The lambdas adapt the two threshold kernels to RunKernel's shape. Value and Relation are
    // captured by value.
    const auto Real = [=](const double* S, double* D, int32_t n) { nspdbThresh2(S, D, n, Value, Relation); };
    const auto Cplx = [=](const TCplx* S, TCplx* D, int32_t n) { nspzbThresh2(S, D, n, Value, Relation); };
    RunKernel(Complex, Src, Dst, Len, Real, Cplx);
}

TVec& ClampWhole(TVec& Self, double Value, int Relation) {
    // An empty vector skips the kernel. Otherwise the clamp runs in place over Length elements.
    if (Self.Length() > 0)
        Clamp(Self.ValuesPtr(), Self.ValuesPtr(), Self.Length(), Self.Complex(), Value, Relation);
    return Self;
}

TVec& ClampFrom(TVec& Self, const TVec& Vec, double Value, int Relation) {
    // Self takes Vec's shape before the clamp, so Self.Complex() matches Vec's kind.
    SizeTarget(Self, Vec);
    if (Self.Length() > 0)
        Clamp(Vec.ValuesPtr(), Self.ValuesPtr(), Self.Length(), Self.Complex(), Value, Relation);
    return Self;
}

TVec& ClampRange(TVec& Self, const TVec& Vec, double Value, int32_t VecIndex, int32_t Index, int32_t Len,
                 int Relation) {
    // Vec's range is read with Self's kind.
    if (CheckRangeIfEnabled(Self, Index, Len, VecRangeMessages, TRangeSource{Vec, VecIndex}))
        Clamp(At(Vec, VecIndex), At(Self, Index), Len, Self.Complex(), Value, Relation);
    return Self;
}

} // namespace

// ---- Offset --------------------------------------------------------------------------

TVec& TVec::Offset(double Value) { return Offset(TCplx{Value, 0.0}); }

// The real-value forms widen to (Value, 0) and delegate, so both kinds share one path and a real
// vector sees just Value.
TVec& TVec::Offset(double Value, int32_t Index, int32_t Len) { return Offset(TCplx{Value, 0.0}, Index, Len); }

TVec& TVec::Offset(TCplx Value, int32_t Index, int32_t Len) {
    // Unlike the vector-operand forms, this uses CheckRange rather than CheckRangeIfEnabled.
    if (CheckRange(*this, Index, Len, OffsetRangeMessages))
        OffsetElements(*this, Index, Len, Value);
    return *this;
}

TVec& TVec::Offset(TCplx Value) {
    if (FLength > 0)
        OffsetElements(*this, 0, FLength, Value);
    return *this;
}

// ---- Scale -----------------------------------------------------------------------------

TVec& TVec::Scale(double Factor) {
    // Scaling every double scales both parts of a complex element, so a real factor needs no
    // complex kernel. For example, (1, 2) · 3 gives (3, 6). A factor of exactly 1 skips the pass.
    if (Factor != 1.0 && FLength > 0)
        nspdbMpy1(Factor, ValuesPtr(), DoubleLength());
    return *this;
}

TVec& TVec::Scale(double Factor, int32_t Index, int32_t Len) {
    // The range form has no skip for a factor of 1. Len is turned into doubles by Self's kind.
    if (CheckRange(*this, Index, Len, ScaleRangeMessages))
        nspdbMpy1(Factor, At(*this, Index), Doubles(*this, Len));
    return *this;
}

TVec& TVec::Scale(TCplx Factor, int32_t Index, int32_t Len) {
    if (CheckRange(*this, Index, Len, ScaleRangeMessages))
        ScaleElements(*this, Index, Len, Factor);
    return *this;
}

TVec& TVec::Scale(TCplx Factor) {
    if (FLength > 0)
        ScaleElements(*this, 0, FLength, Factor);
    return *this;
}

// Sign negates every part through Scale(-1.0).
TVec& TVec::Sign() { return Scale(-1.0); }

// ---- SetVal, SetZero -------------------------------------------------------------------

TVec& TVec::SetVal(double Value) { return SetVal(TCplx{Value, 0.0}); }

TVec& TVec::SetVal(double Value, int32_t Index, int32_t Len) { return SetVal(TCplx{Value, 0.0}, Index, Len); }

TVec& TVec::SetVal(TCplx Value, int32_t Index, int32_t Len) {
    if (CheckRange(*this, Index, Len, SetValRangeMessages))
        SetElements(*this, Index, Len, Value);
    return *this;
}

TVec& TVec::SetVal(TCplx Value) {
    if (FLength > 0)
        SetElements(*this, 0, FLength, Value);
    return *this;
}

TVec& TVec::SetZero() {
    // Both parts of a complex element are zeroed, since the count is DoubleLength.
    if (FLength > 0)
        nspdbZero(ValuesPtr(), DoubleLength());
    return *this;
}

TVec& TVec::SetZero(int32_t Index, int32_t Len) {
    // The range form zeroes Doubles(*this, Len) doubles from Index.
    if (CheckRange(*this, Index, Len, SetZeroRangeMessages))
        nspdbZero(At(*this, Index), Doubles(*this, Len));
    return *this;
}

// ---- Normalize ----------------------------------------------------------------------------

TVec& TVec::Normalize(const TVec& Vec, TCplx Sub, double Div) {
    // This form takes only a complex source. SizeTarget then makes Self complex too.
    Require(Vec.Complex(), "Vec.Complex <> True");
    SizeTarget(*this, Vec);
    if (FLength > 0)
        nspzbNormalize(Vec.CValuesPtr(), CValuesPtr(), FLength, Sub, Div);
    return *this;
}

TVec& TVec::Normalize(const TVec& Vec, double Sub, double Div) {
    // The real form rejects both a complex source and Self being Vec. The complex form above makes
    // neither test.
    Require(!Vec.Complex(), "Vec.Complex = True");
    CheckNotOperand(*this, "Self = Vec", Vec);
    SizeTarget(*this, Vec);
    if (FLength > 0)
        nspdbNormalize(Vec.ValuesPtr(), ValuesPtr(), FLength, Sub, Div);
    return *this;
}

TVec& TVec::Normalize(const TVec& Vec, TCplx Sub, TCplx Div) {
    // The alias test comes before Copy, which overwrites Self. The in-place steps then work on the
    // copy.
    CheckNotOperand(*this, "Self = Vec", Vec);
    Copy(Vec);
    if (FLength == 0)
        return *this;
    if (FComplex) {
        // The reciprocal of Div is formed once with std::complex, so each element needs one add
        // and one multiply. For example, x = (3, 4), Sub = (1, 0) and Div = (0, 2) give (2, 4) ·
        // (0, -0.5) = (2, -1).
        const std::complex<double> Factor = 1.0 / std::complex<double>(Div.Re, Div.Im);
        nspzbAdd1(TCplx{-Sub.Re, -Sub.Im}, CValuesPtr(), FLength);
        nspzbMpy1(TCplx{Factor.real(), Factor.imag()}, CValuesPtr(), FLength);
    } else {
        // A real vector uses only the real parts of Sub and Div. Under IEEE arithmetic, a Div.Re
        // of zero makes the factor infinite.
        nspdbAdd1(-Sub.Re, ValuesPtr(), FLength);
        nspdbMpy1(1.0 / Div.Re, ValuesPtr(), FLength);
    }
    return *this;
}

// ---- ThreshBottom, ThreshTop ---------------------------------------------------------------

TVec& TVec::ThreshBottom(double Value) { return ClampWhole(*this, Value, NSP_LT); }

// NSP_LT clamps from below, so elements under Value are raised to it.
TVec& TVec::ThreshBottom(const TVec& Vec, double Value) { return ClampFrom(*this, Vec, Value, NSP_LT); }

// In the range form, Vec is read with Self's kind.
TVec& TVec::ThreshBottom(const TVec& Vec, double Value, int32_t VecIndex, int32_t Index, int32_t Len) {
    return ClampRange(*this, Vec, Value, VecIndex, Index, Len, NSP_LT);
}

// NSP_GT clamps from above, so elements over Value are lowered to it.
TVec& TVec::ThreshTop(double Value) { return ClampWhole(*this, Value, NSP_GT); }

TVec& TVec::ThreshTop(const TVec& Vec, double Value) { return ClampFrom(*this, Vec, Value, NSP_GT); }

// This is the range form of ThreshTop, with the same reading of Vec as ThreshBottom.
TVec& TVec::ThreshTop(const TVec& Vec, double Value, int32_t VecIndex, int32_t Index, int32_t Len) {
    return ClampRange(*this, Vec, Value, VecIndex, Index, Len, NSP_GT);
}

} // namespace Kelrune
