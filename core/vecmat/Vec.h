#pragma once
// The vector: a run of real or complex doubles in one 32-byte aligned buffer,
// with a length, a complex flag, a caption and a tag.
//
// The class chain TVecs -> TVec0 -> TVec1 -> TVec is one class, TVec; the other
// names are aliases. Operations of every level are members of TVec.
//
// Storage. The vector owns one block (FData) of capacity ActualLength elements
// of its current kind (doubles when real, TCplx pairs when complex), made even
// at allocation. A complex vector and a real vector of twice the length share
// one layout, so SetComplex reinterprets the buffer without moving data. The
// current view (FValues) is the own block, or a window onto the own block or
// another object's storage while IsSubRange is set.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "core/math/Rodu387Base.h"
#include "core/vecmat/ValueCodec.h"
#include "core/vecmat/Thresholds.h"

namespace Kelrune {

class TVec;
class TQmat;
class TStream;
using TVecs = TVec;
using TVec0 = TVec;
using TVec1 = TVec;

// Fired with the vector as sender after its shape changed.
using TVecNotifyEvent = std::function<void(TVec& Sender)>;

// When true (the initial value) Assign copies shape and values too.
extern bool KelruneAssignCopyData;

// The alignment of every vector's and matrix's own storage, for the vector
// kernels of the signal library and of LAPACK.
inline constexpr std::size_t KelruneStorageAlignment = 32;

class TVec {
public:
    // A new vector: real, length and capacity 0, no storage, CacheIndex -1,
    // ConditionCheck from VecConditionCheckDefault.
    TVec();
    virtual ~TVec();
    TVec(const TVec&) = delete;
    TVec& operator=(const TVec&) = delete;

    // ---- Shape ------------------------------------------------------------
    // SetComplex(Complex), then SetLength(Len).
    TVec& Size(int32_t Len, bool Complex);
    // The same with Vec's length and complexity; values are not copied.
    TVec& Size(const TVec& Vec);
    // Sets the number of elements. The capacity becomes the larger of Value
    // and the pool minimum (VecCacheElements, halved when complex), made even;
    // the storage is reallocated (contents lost) only when that differs from
    // the capacity held. Fires OnSetLength when the length changed.
    void SetLength(int32_t Value);
    // Reallocates the storage for Value elements (made even) unless the
    // capacity already is that; contents are lost. Fires no event.
    void SetActualLength(int32_t Value);
    // Reinterprets the buffer: to complex halves Length and ActualLength, to
    // real doubles them. Fires OnSetLength when the flag changed.
    void SetComplex(bool Value);

    int32_t Length() const noexcept { return FLength; }
    int32_t ActualLength() const noexcept { return FActualLength; }
    bool Complex() const noexcept { return FComplex; }

    // ---- Settings ---------------------------------------------------------
    bool ConditionCheck() const noexcept { return FConditionCheck; }
    void SetConditionCheck(bool Value) noexcept { FConditionCheck = Value; }
    // Saves ConditionCheck and switches it off; CondEnable restores it.
    void CondDisable() noexcept;
    void CondEnable() noexcept;
    const std::string& Caption() const noexcept { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    int32_t Tag() const noexcept { return FTag; }
    void SetTag(int32_t Value) noexcept { FTag = Value; }
    bool Dirty() const noexcept { return FDirty; }
    void SetDirty(bool Value) noexcept { FDirty = Value; }
    const TVecNotifyEvent& OnSetLength() const noexcept { return FOnSetLength; }
    void SetOnSetLength(TVecNotifyEvent Value) { FOnSetLength = std::move(Value); }
    bool IsSubRange() const noexcept { return FIsSubRange; }
    void SetIsSubRange(bool Value) noexcept { FIsSubRange = Value; }
    // True when no block processing is open, else the block end flag.
    bool BlockEnd() const noexcept { return FBlockLevel < 1 ? true : FBlockEnd; }
    bool GetBlockEnd() const noexcept { return BlockEnd(); }
    // Has no effect: the flag is driven by block processing alone.
    void SetBlockEnd(bool) noexcept {}
    // The pool slot, -1 when the vector belongs to no pool. Only the pool
    // writes it.
    int32_t CacheIndex() const noexcept { return FCacheIndex; }
    void SetCacheIndex(int32_t Value) noexcept { FCacheIndex = Value; }
    // Scale and accumulation factors handed to BLAS by the tensor product.
    TCplx Alpha() const noexcept { return FAlpha; }
    TCplx Beta() const noexcept { return FBeta; }
    void SetAlpha(TCplx Value) noexcept { FAlpha = Value; }
    void SetBeta(TCplx Value) noexcept { FBeta = Value; }

    // ---- Whole-vector state ----------------------------------------------
    // Copies ConditionCheck, Caption, Dirty and Tag; then, when
    // KelruneAssignCopyData is set, shape and values (Copy).
    TVec& Assign(const TVec& Vec);
    // Takes Vec's complexity and length, then all its values.
    TVec& Copy(const TVec& Vec);
    // Makes the vector as the pool lends it: real, length 0, ConditionCheck
    // from VecConditionCheckDefault, no caption, Alpha 1, Beta 0, no
    // OnSetLength (a callback must not outlive its borrower). Tag, Dirty and
    // the storage are kept. Raises "BlockLevel > 0" after resetting when
    // block processing is still open.
    void Reset();

    // ---- Elements ----------------------------------------------------------
    // The current view as doubles (2*Length of them when complex) and as
    // complex elements (Length/2 of them when real). Valid until the storage
    // changes.
    std::span<double> Values() noexcept { return {FValues, static_cast<std::size_t>(DoubleLength())}; }
    std::span<const double> Values() const noexcept {
        return {FValues, static_cast<std::size_t>(DoubleLength())};
    }
    std::span<TCplx> CValues() noexcept { return {CValuesPtr(), static_cast<std::size_t>(CplxLength())}; }
    std::span<const TCplx> CValues() const noexcept {
        return {CValuesPtr(), static_cast<std::size_t>(CplxLength())};
    }
    // Raw access for the kernels: the first element of the current view (nil
    // when there is none), and the count of doubles and of TCplx it holds.
    double* ValuesPtr() noexcept { return FValues; }
    const double* ValuesPtr() const noexcept { return FValues; }
    TCplx* CValuesPtr() noexcept { return reinterpret_cast<TCplx*>(FValues); }
    const TCplx* CValuesPtr() const noexcept { return reinterpret_cast<const TCplx*>(FValues); }
    int32_t DoubleLength() const noexcept { return FComplex ? 2 * FLength : FLength; }
    int32_t CplxLength() const noexcept { return FComplex ? FLength : FLength / 2; }

    // The double at position Indx of Values, also for complex vectors. Under
    // ConditionCheck: "Indx > Length-1" and "Indx < 0 ".
    double& operator[](int32_t Indx) {
        CheckIndex(Indx);
        return FValues[Indx];
    }
    double operator[](int32_t Indx) const {
        CheckIndex(Indx);
        return FValues[Indx];
    }
    double GetDefaultArray(int32_t Indx) const { return (*this)[Indx]; }
    void SetDefaultArray(int32_t Indx, double Value) { (*this)[Indx] = Value; }

    // The first and last double, and the first and last complex element
    // ("not Complex!" on a real vector). An empty vector raises.
    double FirstSample() const;
    double LastSample() const;
    TCplx FirstCplx() const;
    TCplx LastCplx() const;

    // ---- Checks shared by the vector operations --------------------------
    // The indexer's checks, made only under ConditionCheck.
    void CheckIndex(int32_t Indx) const {
        if (FConditionCheck && (Indx > FLength - 1 || Indx < 0))
            RaiseIndex(Indx);
    }
    // "not Complex!" on a real vector.
    void CheckComplex() const;
    // "IsSubRange = True!" while the vector is a window.
    void CheckNotSubRange() const;
    // Routine + ": Length = 0" on an empty vector.
    void CheckNotEmpty(const char* Routine) const;

    // ---- Arithmetic ------------------------------------------------------------
    // Element-by-element arithmetic. Every method returns the target. The
    // operand rules (core/vecmat/Operands.h): two-operand whole forms need
    // operands of equal Length and Complex and size the target like the first
    // one; range forms never resize; a negative count or index raises, a zero
    // count does nothing; where a form says "under ConditionCheck" its range
    // and agreement tests are made only when the target's ConditionCheck is
    // on, and the ranges are otherwise the caller's to respect. A target of
    // Length 0 is left unchanged. Recip(x) is 1/x with |x| limited from below
    // by Threshold, so its magnitude never exceeds 1/Threshold.

    // Self := Self + (ScaleRe + i*ScaleIm)*Vec. Unscaled, Vec may be real on a
    // complex target (only the real parts change) or complex on a real one
    // (the target becomes complex). Scaled, both must be alike ("TVec.Add:
    // Vec.Complex <> Complex"); a real target ignores ScaleIm. Under
    // ConditionCheck: "TVec.Add: Self = Vec", "Vec.Length <> Length" (without
    // it, Add(Self) doubles the vector).
    TVec& Add(const TVec& Vec, double ScaleRe = 1.0, double ScaleIm = 0.0);
    // Self[Index..] += scale*Vec[VecIndex..] over Len elements; under ConditionCheck.
    TVec& Add(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, double ScaleRe = 1.0,
              double ScaleIm = 0.0);
    // Self[Index..] := Vec1[Vec1Index..] + Vec2[Vec2Index..]; under ConditionCheck.
    TVec& Add(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index,
              int32_t Len);
    // Self := Vec1 + Vec2, sized like Vec1.
    TVec& Add(const TVec& Vec1, const TVec& Vec2);

    // Self := Self - Vec (mixed real and complex as for Add: a real target
    // minus a complex Vec becomes complex with negated imaginary parts).
    TVec& Sub(const TVec& Vec);
    TVec& Sub(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Sub(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index,
              int32_t Len);
    TVec& Sub(const TVec& Vec1, const TVec& Vec2);

    // Self := Self * Vec. A real Vec scales both parts of a complex target; a
    // real target times a complex Vec becomes complex.
    TVec& Mul(const TVec& Vec);
    TVec& Mul(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Mul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index,
              int32_t Len);
    TVec& Mul(const TVec& Vec1, const TVec& Vec2);

    // Self := Self * Recip(Vec), mixed operands as for Mul.
    TVec& Divide(const TVec& Vec, double Threshold);
    TVec& Divide(const TVec& Vec, double Threshold, int32_t VecIndex, int32_t Index, int32_t Len);
    // Self[Index..] := Vec1[Vec1Index..] * Recip(Vec2[Vec2Index..]).
    TVec& Divide(const TVec& Vec1, const TVec& Vec2, double Threshold, int32_t Vec1Index,
                 int32_t Vec2Index, int32_t Index, int32_t Len);
    // Self := Vec1 * Recip(Vec2), sized like Vec1.
    TVec& Divide(const TVec& Vec1, const TVec& Vec2, double Threshold);

    // Exact division: real values a / b as the vector mathematics gives them
    // (zeros give infinities or NaN); complex values multiply by a reciprocal
    // limited by CplxRecipThreshold. Tests only under ConditionCheck.
    // Self := Num / Den, sized like Num.
    TVec& DivideVec(const TVec& Num, const TVec& Den);
    // Self := Self / Vec.
    TVec& DivideVec(const TVec& Vec);
    // Self[Index..] := Self[Index..] / Vec[VecIndex..].
    TVec& DivideVec(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // x := Recip(x). Every form limits complex values by Threshold itself.
    TVec& Inv(double Threshold);
    // Self := Recip(Vec), sized like Vec; Vec may be the target.
    TVec& Inv(const TVec& Vec, double Threshold);
    TVec& Inv(const TVec& Vec, double Threshold, int32_t VecIndex, int32_t Index, int32_t Len);

    // x := x + Value; complex elements get (Value, 0), a real vector adds the
    // real part of a complex Value. Range forms always test their range:
    // "(Len <= 0) or (Index < 0)", "(Index + Len) > Length".
    TVec& Offset(double Value);
    TVec& Offset(double Value, int32_t Index, int32_t Len);
    TVec& Offset(TCplx Value, int32_t Index, int32_t Len);
    TVec& Offset(TCplx Value);

    // Every element times Factor; a real vector uses the real part of a
    // complex Factor. Scale(1.0) changes nothing. Range forms always test:
    // "(Len <= 0) or (Index < 0)", "Index+Len > Length".
    TVec& Scale(double Factor);
    TVec& Scale(double Factor, int32_t Index, int32_t Len);
    TVec& Scale(TCplx Factor, int32_t Index, int32_t Len);
    TVec& Scale(TCplx Factor);
    // Scale(-1): negates every element (not a signum).
    TVec& Sign();

    // Every element := Value (complex elements (Value, 0); a real vector takes
    // the real part of a complex Value). Range forms always test:
    // "(Len <= 0) or (Index < 0)", "Index+Len > Length".
    TVec& SetVal(double Value);
    TVec& SetVal(double Value, int32_t Index, int32_t Len);
    TVec& SetVal(TCplx Value, int32_t Index, int32_t Len);
    TVec& SetVal(TCplx Value);
    // Every double := 0; the range form tests "(Len <= 0) or (Index < 0)",
    // "Len + Index > Length".
    TVec& SetZero();
    TVec& SetZero(int32_t Index, int32_t Len);

    // Self := (Vec - Sub)/Div.
    // Complex Vec ("Vec.Complex <> True" otherwise); Self complex, Vec's length.
    TVec& Normalize(const TVec& Vec, TCplx Sub, double Div);
    // Real Vec ("Vec.Complex = True", then "Self = Vec"); Self real.
    TVec& Normalize(const TVec& Vec, double Sub, double Div);
    // Self takes Vec's shape; a real Vec uses the real parts ("Self = Vec").
    TVec& Normalize(const TVec& Vec, TCplx Sub, TCplx Div);

    // Clamping: values below (Bottom) or above (Top) Value are replaced by
    // it; complex elements are clamped by magnitude. The source forms size
    // the target like Vec and accept the target itself.
    TVec& ThreshBottom(double Value);
    TVec& ThreshBottom(const TVec& Vec, double Value);
    TVec& ThreshBottom(const TVec& Vec, double Value, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& ThreshTop(double Value);
    TVec& ThreshTop(const TVec& Vec, double Value);
    TVec& ThreshTop(const TVec& Vec, double Value, int32_t VecIndex, int32_t Index, int32_t Len);
    // ---- End of arithmetic ------------------------------------------------------

    // ---- Complex parts and conversions -----------------------------------------
    // Values between the real and the complex view. The operand rules are those
    // of the arithmetic above; a real result of a complex source is a real
    // vector of the source's Length. Phases are radians, atan2(im, re).
    // Inside TVec's members these names hide the scalar complex functions
    // (Conj, Abs, Norm, Flip, MulI, CartToPolar, PolarToCart): call those as
    // Kelrune::Conj(z) there.

    // Complex elements conjugated in place; a real vector is left unchanged.
    TVec& Conj();
    // Self := conj(Vec), sized like Vec; a real Vec is copied.
    TVec& Conj(const TVec& Vec);
    // Self[Index..] := conj(Vec[VecIndex..]) (real vectors: a copy); under
    // ConditionCheck, with the messages of the arithmetic range forms.
    TVec& Conj(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // Self := Self * conj(Vec). Vec is conjugated in place for the product and
    // back afterwards, also when the product raises: no other thread may read
    // it meanwhile. Mixed real and complex operands as for Mul.
    TVec& ConjMul(TVec& Vec);
    // Self[Index..] *= conj(Vec[VecIndex..]), conjugating that range of Vec in
    // place meanwhile. Len = 0 does nothing; negative values ("(Len <= 0) or
    // (Index < 0) or (VecIndex < 0)") and "VecIndex+Len > Vec.Length" are
    // always tested, the tests of the range Mul under ConditionCheck.
    TVec& ConjMul(TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Self[Index..] := Vec1[Vec1Index..] * conj(Vec2[Vec2Index..]); the range
    // tests of Conj (Vec2), then of Mul (Vec1), all before anything is written.
    TVec& ConjMul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index,
                  int32_t Len);
    // Self := Vec1 * conj(Vec2), sized like Vec2; a real Vec2 is Mul(Vec1, Vec2).
    // Under ConditionCheck: "Vec1.Length <> Vec2.Length", "(Self = Vec1) or
    // (Self = Vec2)".
    TVec& ConjMul(const TVec& Vec1, const TVec& Vec2);

    // |x| in place; real vectors only ("TVec.Abs: Complex = True").
    TVec& Abs();
    // Self := |Vec|, real with Vec's Length (magnitudes of a complex Vec).
    TVec& Abs(const TVec& Vec);
    // Range form; a complex Vec is Mag's range form. Under ConditionCheck, in
    // this order: "Vec.Length = 0", "VecIndex + Len) > Vec.Length", "(Index +
    // Len) > Length", "(Len <= 0) or (Index < 0) or (VecIndex < 0)", "Self = Vec".
    TVec& Abs(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Self := |Vec| of a complex Vec ("Complex = False"), real.
    TVec& Mag(const TVec& Vec);
    // Range form: the tests of the range Abs with "Vec.Complex = False" before
    // "Self = Vec".
    TVec& Mag(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // Real results with Vec's Length; Vec must not be the target.
    // Real parts; a real Vec is copied.
    TVec& RealPart(const TVec& Vec);
    // Imaginary parts of a complex Vec ("Vec.Complex = False").
    TVec& ImagPart(const TVec& Vec);
    // arg of each element of a complex Vec.
    TVec& PhaseSpectrum(const TVec& Vec);
    // |z|^2 of each element of a complex Vec; an empty Vec gives an empty real
    // target. Norm is the same operation.
    TVec& PowerSpectrum(const TVec& Vec);
    TVec& Norm(const TVec& Vec);

    // The complex target split into two real vectors of its Length.
    TVec& CplxToReal(TVec& ReVec, TVec& ImVec);
    // Range form; nothing is resized. Under ConditionCheck: negative values
    // ("(Len <= 0) or (Index < 0) or (ReIndex < 0) or (ImIndex < 0)"), the
    // three range ends, "Complex = False", "ReVec.Complex = True",
    // "ImVec.Complex = True", "(Self = ReVec) or (Self = ImVec)".
    TVec& CplxToReal(TVec& ReVec, TVec& ImVec, int32_t ReIndex, int32_t ImIndex, int32_t Index,
                     int32_t Len);
    // Self := ReVec + i*ImVec, complex with ReVec's Length (the sources are
    // read as real vectors).
    TVec& RealToCplx(const TVec& ReVec, const TVec& ImVec);
    // Range form into a complex target; the tests of the range CplxToReal.
    TVec& RealToCplx(const TVec& ReVec, const TVec& ImVec, int32_t ReIndex, int32_t ImIndex, int32_t Index,
                     int32_t Len);

    // A real vector becomes complex: (x, 0) when ZeroIm, else (x, x) (the form
    // that scales both parts in the products). A complex one is unchanged.
    TVec& ExtendToComplex(bool ZeroIm);
    // Self := Src widened the same way ("Self = Src"); a complex Src is copied.
    TVec& ExtendToComplex(const TVec& Src, bool ZeroIm);

    // Magnitudes and phases of the complex target into two real vectors of
    // its Length. An empty target does nothing; a real one raises
    // "TVec.CartToPolar: Not complex!".
    TVec& CartToPolar(TVec& AmpltVec, TVec& PhaseVec);
    // Self[Index..] into the first Len elements of the two outputs, which are
    // sized to Self's whole Length. Always tested: "(Len <= 0) or (Index <
    // 0)", "(Index + Len) > Length", "TVec.CartToPolar: Not complex!",
    // "(Self = AmpltVec) or (Self = PhaseVec)".
    TVec& CartToPolar(TVec& AmpltVec, TVec& PhaseVec, int32_t Index, int32_t Len);
    // Self := AmpltVec*(cos PhaseVec + i*sin PhaseVec), complex with AmpltVec's
    // Length. Under ConditionCheck: "AmpltVec.Complex = True", "PhaseVec.Complex
    // = True", "AmpltVec.Length <> PhaseVec.Length", "(Self = AmpltVec) or
    // (Self = PhaseVec)".
    TVec& PolarToCart(const TVec& AmpltVec, const TVec& PhaseVec);
    // Range form: the target is made complex without resizing (a real target
    // then holds Length/2 elements). Under ConditionCheck the first three
    // tests above, negative values, the three range ends, the aliasing.
    TVec& PolarToCart(const TVec& AmpltVec, const TVec& PhaseVec, int32_t AIndex, int32_t PIndex,
                      int32_t Index, int32_t Len);

    // Self[Index..] := (im, re), (im, -re) and i*x = (-im, re) of X[XIndex..].
    // Len = -1 is the whole X and sizes the target like X. X may be the target
    // when XIndex = Index. Under ConditionCheck: "Self = Vec" (MulI: "Self = Vec
    // and (XIndex <> Index)") when X is the target at another index, "(Len <=
    // 0) or (Index < 0) or (XIndex < 0)", "Complex <> X.Complex", "(Index +
    // Len) > FLength", "(XIndex + Len) > X.Length". A real X is taken whole
    // (Len -1; MulI also the target's Length; "(X.Complex = false) and (Len =
    // -1)" otherwise) as complex elements (x, 0): the target becomes complex
    // with X's Length holding (0, x), for FlipConj (0, -x).
    TVec& Flip(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& FlipConj(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& MulI(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    // In place on a range of the target.
    TVec& Flip(int32_t Index, int32_t Len);
    TVec& FlipConj(int32_t Index, int32_t Len);
    TVec& MulI(int32_t Index, int32_t Len);
    // ---- End of complex parts and conversions

    // ---- Sorting, search and comparison masks ----------------------------------
    // Sorting in place (VecSort.cpp). Real values by value, complex values by
    // |z|^2 with ties by angle (Smaller2 ascending, Bigger2 descending); NaN
    // values (complex: with a NaN part) end up after all numbers in both
    // directions. O(n log n); equal elements may change places, except in the
    // IndexVec forms, which are stable. A complex vector borrows one cached
    // temporary for the keys; a real one allocates nothing.
    //
    // Elements Index .. Index+Len-1. Len <= 0 or Index < 0 does nothing; past
    // the end: "Index+Len > Length" (ascending), "Index + Len > Length"
    // (descending).
    TVec& SortAscend(int32_t Index, int32_t Len);
    TVec& SortDescend(int32_t Index, int32_t Len);
    // The whole vector.
    TVec& SortAscend();
    TVec& SortDescend();
    // The range, and IndexVec becomes real of Length Len with IndexVec[k] the
    // position (in this vector, so from Index on) the element now at Index+k
    // came from. "IndexVec = nil", "Index + Len > Length", "Self = IndexVec".
    // Len <= 0 or Index < 0 sorts nothing and empties IndexVec.
    TVec& SortAscend(int32_t Index, int32_t Len, TVec* IndexVec);
    TVec& SortDescend(int32_t Index, int32_t Len, TVec* IndexVec);
    TVec& SortAscend(TVec* IndexVec);
    TVec& SortDescend(TVec* IndexVec);

    // Search and comparison masks (VecSearch.cpp). Op is one of "<", "<=",
    // "=<", ">=", "=>", ">", "=", "==", "<>", compared exactly; any other text
    // raises "Parameter: " + Op + " not recognized!" after the target has been
    // sized. Complex values (and a real value against a complex one) compare
    // in the complex order of Smaller/Bigger. A NaN takes part in no order:
    // "<", "<=", ">=", ">" are false with it; "=" holds for exactly equal
    // values and for two NaN values (a complex NaN: either part NaN), "<>" is
    // its negation. The target may be an operand.
    //
    // The index of the first element equal to Value under "=", -1 when none.
    // The real form raises "Complex" on a complex vector, the complex form
    // "not Complex" on a real one.
    int32_t Find(double Value) const;
    int32_t Find(const TCplx& Value) const;
    // Self := real mask, Self[i] = 1 when a[i] Op b[i] holds, else 0, over
    // min(a.Length, b.Length) elements; "a.Complex <> b.Complex".
    TVec& FindIndexes(const TVec& a, const std::string& Op, const TVec& b);
    // The same against a scalar, over a.Length elements.
    TVec& FindIndexes(const TVec& a, const std::string& Op, double Value);
    TVec& FindIndexes(const TVec& a, const std::string& Op, const TCplx& Value);
    // Self := the elements a[i] (of a's kind) for which the comparison holds,
    // in order; Indexes (when given) := their positions, real. Both end with
    // as many elements as matched. "a.Complex <> b.Complex"; Indexes may not
    // be the target: "Self = Indexes".
    TVec& FindAndGather(const TVec& a, const std::string& Op, const TVec& b, TVec* Indexes = nullptr);
    TVec& FindAndGather(const TVec& a, const std::string& Op, double Value, TVec* Indexes = nullptr);
    TVec& FindAndGather(const TVec& a, const std::string& Op, const TCplx& Value, TVec* Indexes = nullptr);
    // ---- End of sorting, search and comparison masks

    // ---- Streams and files -----------------------------------------------------
    // The vector stream: a header of eleven little-endian singles (Complex,
    // Length, 0, ConditionCheck, the precision's ordinal, version 150, 8, Tag,
    // StreamFormatMagic, 0, 0), the caption string, then the values in the
    // stored precision (core/vecmat/ValueCodec.h). Rounding is not stored.

    // The 44-byte header and the caption. Raises when Length cannot be stored
    // exactly in a single (above 2^24 only some lengths can), because a reader
    // would then take the wrong number of values. Tag is stored rounded to a
    // single. An ordinal outside TPrecision raises.
    void WriteHeader(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // The vector's Length elements in Precision; nothing for an empty vector.
    void WriteValues(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // WriteHeader, then WriteValues.
    void SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // Reads, checks and applies a header (Tag and Caption only for versions
    // above 104, which also carry the magic; Complex, Length, ConditionCheck)
    // and returns the stored precision. Every check is made before anything is
    // applied, so a bad header leaves the vector as it was: a short header
    // raises "Error reading stream!", a wrong magic "Wrong file format!", an
    // invalid slot, an unknown version or precision "Wrong file format! ...",
    // a caption or values running past the end of the stream "Error reading
    // stream! ...". A window may load only a stream of its own shape.
    TPrecision ReadHeader(TStream& Stream);
    // Length elements in Precision; returns the numbers read (0 when empty).
    int32_t ReadValues(TStream& Stream, TPrecision Precision);
    // ReadValues(Stream, ReadHeader(Stream)); returns the count of numbers read.
    int32_t LoadFromStream(TStream& Stream);
    // SaveToStream in doubles through a file: created or truncated, or with
    // Append opened at its end (created when missing). File errors raise the
    // file stream's exceptions naming the file.
    void SaveToFile(const std::string& FileName, bool Append = false) const;
    void LoadFromFile(const std::string& FileName);
    // The binary property form of component streaming: a whole vector stream
    // in doubles.
    void SaveBinaryStream(TStream& Stream) const;
    void LoadBinaryStream(TStream& Stream);
    // ---- End of streams and files

    // ---- Exponentials, logarithms, powers, roots and rounding ------------------
    // Element-wise functions (VecExpLog*.cpp). Real values go to the vector
    // mathematics, complex values are computed from their parts. Domain errors
    // are not raised: logarithms of zero and negative reals, roots of negative
    // reals and overflowing powers give infinities and NaN.
    //
    // Forms, where a function has them:
    //  - F(): in place on the whole vector;
    //  - F(Vec): Self := f(Vec), sized like Vec (Vec may be the target);
    //  - F(Vec, VecIndex, Index, Len): Self[Index..] := f(Vec[VecIndex..]);
    //    under ConditionCheck "(Len <= 0) or (Index < 0) or (VecIndex < 0)",
    //    "VecIndex + Len) > Vec.Length", "(Index + Len) > Length", "Complex <>
    //    Vec.Complex", "Self = Vec";
    //  - F(X, XIndex, Index, Len): Len = -1 is the whole X and sizes the target
    //    like X; under ConditionCheck "Complex <> X.Complex", "(Index + Len) >
    //    FLength", "(XIndex + Len) > X.Length"; a Len, Index or XIndex below 0
    //    does nothing;
    //  - F(Index, Len): in place on a range.

    // e^x; complex e^a*(cos b, sin b). The in-place range form tests under
    // ConditionCheck "(Len <= 0) or (Index < 0)", "Index + Len) > Length".
    TVec& Exp();
    TVec& Exp(const TVec& Vec);
    TVec& Exp(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Exp(int32_t Index, int32_t Len);
    // 2^x and 10^x.
    TVec& Exp2(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& Exp2(int32_t Index, int32_t Len);
    TVec& Exp10(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& Exp10(int32_t Index, int32_t Len);
    // Self[Index..] := (cos w, sin w) of the real Omega[OmegaIndex..]. "Self =
    // Omega"; a negative Len, OmegaIndex or Index does nothing; under
    // ConditionCheck "OmegaIndex + Len) > Omega.Length", "(Index + Len) >
    // Length", "Omega.Complex := True", "Complex = False".
    TVec& Expj(const TVec& Omega, int32_t OmegaIndex, int32_t Index, int32_t Len);
    // Self := (cos w, sin w), complex with Omega's Length ("Omega.Complex :=
    // True" for a complex Omega); Omega may be the target.
    TVec& Expj(const TVec& Omega);
    // The real vector becomes (cos x, sin x) ("Complex = True" when complex).
    TVec& Expj();

    // Natural logarithm; complex (ln |z|, arg z). The in-place range form does
    // nothing on an empty vector and tests under ConditionCheck "(Index + Len)
    // > Length"; a negative Len or Index does nothing.
    TVec& Ln();
    TVec& Ln(const TVec& Vec);
    TVec& Ln(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Ln(int32_t Index, int32_t Len);
    // Decimal logarithm; complex Ln/ln 10. The X form raises "Self = X".
    TVec& Log10(const TVec& Vec);
    TVec& Log10();
    TVec& Log10(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len);
    TVec& Log10(int32_t Index, int32_t Len);
    // Binary logarithm, element by element.
    TVec& Log2(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& Log2(int32_t Index, int32_t Len);
    // Logarithm to the base N: Ln scaled by 1/ln N (LogN(1, ...) gives
    // infinities). "N = 0" for N = 0; the X form raises "Self = X".
    TVec& LogN(double N, const TVec& Vec);
    TVec& LogN(double N, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len);
    TVec& LogN(double N);
    TVec& LogN(double N, int32_t Index, int32_t Len);

    // x^p computed as Exp(Ln(x)*p), so a real x <= 0 gives NaN or the limits
    // of -INF. Self := Base^p sized like Base.
    TVec& Power(const TVec& Base, double Exponent);
    // Self := Base^p for a complex Base ("Base.Complex = false").
    TVec& Power(const TVec& Base, TCplx Exponent);
    // In place; a real vector uses the real part of a complex exponent.
    TVec& Power(double Exponent);
    TVec& Power(TCplx Exponent);
    // Self := Base^Exponent element by element, Base's Length, complex when
    // either is ("Base.Length <> Exponent.Length"). Either may be the target.
    TVec& PowerVec(const TVec& Base, const TVec& Exponent);
    // Self := Base^N by squaring and multiplying, sized like Base ("Self =
    // Base"); N = 0 gives ones, N < 0 the reciprocal limited by
    // DefaultThreshold. Complex values in polar form.
    TVec& IntPower(const TVec& Base, int32_t N);
    // In place; complex values in polar form only when |N| > 4.
    TVec& IntPower(int32_t N);

    // x^2. The range form's first test reads "(Len < 0) or (Index < 0) or
    // (VecIndex < 0)".
    TVec& Sqr();
    TVec& Sqr(const TVec& Vec);
    TVec& Sqr(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Square root (complex: principal root).
    TVec& Sqrt();
    TVec& Sqrt(const TVec& Vec);
    TVec& Sqrt(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // 1/sqrt(x); complex: the reciprocal of the root limited by
    // CplxRecipThreshold.
    TVec& InvSqrt();
    TVec& InvSqrt(const TVec& Vec);
    TVec& InvSqrt(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Cube root; complex the principal root Exp(Ln(z)/3).
    TVec& Cbrt();
    TVec& Cbrt(const TVec& Vec);
    TVec& Cbrt(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // 1/cbrt(x). Complex: in place Exp(Ln(z)*(-1/3)); from a source the
    // reciprocal limited by CplxRecipThreshold, then its principal cube root.
    TVec& InvCbrt();
    TVec& InvCbrt(const TVec& Vec);
    TVec& InvCbrt(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // Rounding of every double (both parts of complex values) through 32-bit
    // integers: to nearest with ties to even, or toward zero; values beyond
    // the 32-bit range saturate, NaN becomes 0. Self := rounded Vec, sized
    // like Vec; in place; or the integers into Dst, which must hold
    // DoubleLength() of them ("Length(Dst) <> Length!").
    TVec& Round(const TVec& Vec);
    TVec& Round();
    TVec& Round(TIntArray& Dst);
    TVec& Trunc(const TVec& Vec);
    TVec& Trunc();
    TVec& Trunc(TIntArray& Dst);
    // Fractional parts with their signs (complex: of both parts). X may be the
    // target only at Index ("Self = Vec", always tested).
    TVec& Frac(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& Frac(int32_t Index, int32_t Len);
    // ---- End of exponentials, logarithms, powers, roots and rounding

    // ---- Trigonometric and hyperbolic functions --------------------------------
    // ---- End of trigonometric and hyperbolic functions

    // ---- FFT, DCT and Hilbert transform ----------------------------------------
    // ---- End of fft, dct and hilbert transform

    // ---- Random numbers --------------------------------------------------------
    // ---- End of random numbers

    // ---- Copying, gathering and reshaping --------------------------------------
    // ---- End of copying, gathering and reshaping

private:
    [[noreturn]] void RaiseIndex(int32_t Indx) const;
    // Frees the own block and allocates Capacity elements of the current kind
    // (Capacity already even and checked).
    void Reallocate(int32_t Capacity);
    void ReleaseStorage() noexcept;
    void NotifySetLength();

    // Own storage: FData is the 32-byte aligned block of FRawSize bytes (nil
    // and 0 when there is none); FValues is the current view, FData itself
    // unless the vector is a window.
    double* FData = nullptr;
    int64_t FRawSize = 0;
    double* FValues = nullptr;

    int32_t FLength = 0;
    int32_t FActualLength = 0;
    bool FComplex = false;

    bool FConditionCheck = true;
    bool FSavedConditionCheck = false;
    bool FDirty = false;
    int32_t FTag = 0;
    int32_t FCacheIndex = -1;
    std::string FCaption;
    TVecNotifyEvent FOnSetLength;

    // log2 of the length for the FFT operations; recomputed before use when
    // FFTOrderUnknown (set by every length change).
    int32_t FFFTOrder = 0;
    bool FFFTOrderUnknown = true;

    // Window and block-processing state: the shape saved when a window starts
    // (SActualLength, SLength, SComplex) and the block loop position.
    bool FIsSubRange = false;
    int32_t FSActualLength = 0;
    int32_t FSLength = 0;
    bool FSComplex = false;
    int32_t FBlockSize = 0;
    int32_t FBlockIndex = 0;
    int32_t FBlockLevel = 0;
    bool FBlockEnd = true;

    TCplx FAlpha{1.0, 0.0};
    TCplx FBeta{0.0, 0.0};

public:
    // ==== Windows, blocks, adoption and work slices (VecWindows.cpp) =========
    // A window views Len elements of the vector's own storage from Index on
    // (elements of the current kind), without copying; SetFullRange ends it.
    // Negative Index or Len raise "SetSubRange: Index < 0" / "... Len < 0".
    // Under ConditionCheck: "(Index + Len) > SLength".
    TVec& SetSubRange(int32_t Index, int32_t Len);
    TVec& SetSubIndex(int32_t BeginIndex, int32_t EndIndex);
    // A window on Src's current view (its window when Src is one, its adopted
    // storage when adopted); Src must outlive the window and keep its storage.
    TVec& SetSubRange(TVec& Src, int32_t Index, int32_t Len);
    TVec& SetSubIndex(TVec& Src, int32_t BeginIndex, int32_t EndIndex);
    // A window on a matrix's elements in row-major order; Len < 0 stands for
    // all of them.
    TVec& SetSubRange(TQmat& Src, int32_t Index, int32_t Len);
    TVec& SetSubIndex(TQmat& Src, int32_t BeginIndex, int32_t EndIndex);
    TVec& SetFullRange();

    // Block processing: BlockInit(-1) uses KelruneBlockSize; then
    //   while (!V.BlockEnd()) { ...work on V, now the current block...; V.BlockNext(); }
    // A block size below 1 raises "BlockInit: BlockSize < 1". On an empty
    // vector no block is opened.
    void BlockInit(int32_t BlockSize = -1);
    void BlockNext();
    int32_t BlockLevel() const noexcept { return FBlockLevel; }
    int32_t BlockIndex() const noexcept { return FBlockIndex; }
    int32_t BlockSize() const noexcept { return FBlockSize; }

    // Views A (Len elements of the kind Complex) without owning it. The vector
    // never frees A nor writes it on a shape change: a length within A keeps
    // the view, a longer one or Reset drops it and takes own storage.
    void Adopt(void* A, int32_t Len, bool Complex);
    // Hands back the adopted array, its length and kind (nil and 0 when the
    // vector views no adopted array) and leaves the vector empty.
    void Disown(void*& A, int32_t& Len, bool& Complex);
    void Disown();
    bool Adopted() const noexcept { return FAdoptedData != nullptr; }

    // Makes the vector real (complex for the TCplx form) of length
    // N1+N2+N3+N4 and hands out its four consecutive slices as work arrays.
    void SliceIt(int32_t N1, int32_t N2, int32_t N3, int32_t N4, double*& P1, double*& P2, double*& P3, double*& P4);
    void SliceIt(int32_t N1, int32_t N2, int32_t N3, int32_t N4, TCplx*& P1, TCplx*& P2, TCplx*& P3, TCplx*& P4);

private:
    // Points the view at Base + Index elements for Len elements, saving the
    // own shape when the vector was not yet a window.
    void OpenWindow(double* Base, int32_t Index, int32_t Len);
    // Checks a window on a source of SrcLength elements of kind SrcComplex.
    void CheckSourceWindow(int64_t SrcLength, bool SrcComplex, int32_t Index, int32_t Len) const;
    // The start of the vector's own storage: its block or the adopted array.
    double* StorageBase() const noexcept { return FAdoptedData != nullptr ? FAdoptedData : FData; }
    // Elements of the current kind the adopted array holds.
    int32_t AdoptedCapacity() const noexcept {
        return static_cast<int32_t>(FComplex ? FAdoptedDoubles / 2 : FAdoptedDoubles);
    }
    // Forgets the adopted array (not freed): no storage, length 0.
    void DropAdopted() noexcept;

    double* FAdoptedData = nullptr;
    int64_t FAdoptedDoubles = 0;
    // ==== end of windows, blocks, adoption ====================================
};

// Size(Len, Complex) on every vector of the list, in order.
void SetVecSize(int32_t Len, bool Complex, std::initializer_list<TVec*> Vecs);

} // namespace Kelrune
