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
//
// The class reads by topic: shape and storage, element access, arithmetic,
// element-wise mathematics, statistics, transforms, exchange (streams and
// text). Caption, Tag, Dirty, ConditionCheck, CacheIndex, Alpha and Beta
// come from TPooledObjectSettings (core/vecmat/base/ObjectSettings.h).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/IndexType.h"
#include "kelrune/core/vecmat/base/ObjectSettings.h"
#include "kelrune/core/vecmat/base/Storage.h"
#include "kelrune/core/vecmat/base/Thresholds.h"
#include "kelrune/core/vecmat/base/ValueCodec.h"

namespace Kelrune {

class TVec;
class TQmat;
class TStream;
// The matrix kinds and operations (core/vecmat/matrix/Qmat.h).
enum TQmatType : int32_t;
enum TQmatOperation : int32_t;
using TVecs = TVec;
using TVec0 = TVec;
using TVec1 = TVec;

// Fired with the vector as sender after its shape changed.
using TVecNotifyEvent = std::function<void(TVec& Sender)>;

// When true (the initial value) Assign copies shape and values too.
extern bool KelruneAssignCopyData;

class TVec : public TPooledObjectSettings {
public:
    // A new vector: real, length and capacity 0, no storage, CacheIndex -1,
    // ConditionCheck from VecConditionCheckDefault.
    TVec();
    virtual ~TVec();
    TVec(const TVec&) = delete;
    TVec& operator=(const TVec&) = delete;

    // ==== Shape and storage ==========================================================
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

    // ---- Settings of the vector ---------------------------------------------
    // Saves ConditionCheck and switches it off; CondEnable restores it.
    void CondDisable() noexcept;
    void CondEnable() noexcept;
    const TVecNotifyEvent& OnSetLength() const noexcept { return FOnSetLength; }
    void SetOnSetLength(TVecNotifyEvent Value) { FOnSetLength = std::move(Value); }

    // ---- Whole-vector state ----------------------------------------------
    // Copies ConditionCheck, Caption, Dirty and Tag; then, when
    // KelruneAssignCopyData is set, shape and values (Copy).
    TVec& Assign(const TVec& Vec);
    // Takes Vec's complexity and length, then all its values.
    TVec& Copy(const TVec& Vec);
    // Makes the vector as the pool lends it: real, length 0, ConditionCheck
    // from VecConditionCheckDefault, no caption, Alpha 1, Beta 0, no
    // OnSetLength (a callback must not outlive its borrower), random
    // generators not started (ResetRand). Tag, Dirty and
    // the storage are kept. Raises "BlockLevel > 0" after resetting when
    // block processing is still open.
    void Reset();

    // ---- Windows, blocks, adoption and work slices (VecWindows.cpp) ---------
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
    bool IsSubRange() const noexcept { return FIsSubRange; }
    void SetIsSubRange(bool Value) noexcept { FIsSubRange = Value; }

    // Block processing: BlockInit(-1) uses KelruneBlockSize; then
    //   while (!V.BlockEnd()) { ...work on V, now the current block...; V.BlockNext(); }
    // A block size below 1 raises "BlockInit: BlockSize < 1". On an empty
    // vector no block is opened.
    void BlockInit(int32_t BlockSize = -1);
    void BlockNext();
    int32_t BlockLevel() const noexcept { return FBlockLevel; }
    int32_t BlockIndex() const noexcept { return FBlockIndex; }
    int32_t BlockSize() const noexcept { return FBlockSize; }
    // True when no block processing is open, else the block end flag.
    bool BlockEnd() const noexcept { return FBlockLevel < 1 ? true : FBlockEnd; }
    bool GetBlockEnd() const noexcept { return BlockEnd(); }
    // Has no effect: the flag is driven by block processing alone.
    void SetBlockEnd(bool) noexcept {}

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

    // ==== Element access =============================================================
    // ---- Elements ----------------------------------------------------------
    // The current view as doubles (2*Length of them when complex) and as
    // complex elements (Length/2 of them when real). Valid until the storage
    // changes.
    std::span<double> Values() noexcept { return {FValues, static_cast<std::size_t>(DoubleLength())}; }
    std::span<const double> Values() const noexcept { return {FValues, static_cast<std::size_t>(DoubleLength())}; }
    std::span<TCplx> CValues() noexcept { return {CValuesPtr(), static_cast<std::size_t>(CplxLength())}; }
    std::span<const TCplx> CValues() const noexcept { return {CValuesPtr(), static_cast<std::size_t>(CplxLength())}; }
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

    // ---- Copying, gathering and reshaping --------------------------------------
    // Moving values between vectors, arrays and matrices (VecCopy.cpp,
    // VecGather.cpp). A target given a new shape is sized with Size (contents
    // lost when the storage is reallocated) and takes the source's kind.
    // Matrices are read in their row-major storage. Where a form may be
    // handed the target itself as a source, it reads a cached copy of it, so
    // the result is as if the sources were distinct.
    //
    // Overloads that differ by a leading bool Complex or int32_t Index (SetIt,
    // SetDouble, SetSingle, SetInteger) are told apart by those exact types.

    // Len elements of Vec from VecIndex into Self from Index; the shape is
    // kept and Vec may be the target (overlapping runs are moved correctly).
    // Len = 0 copies nothing. Under ConditionCheck: "Len < 0 or Index < 0
    // VecIndex < 0", "Index+Len > Length", "VecIndex+Len > Vec.Length",
    // "Vec.Complex <> Complex".
    TVec& Copy(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Self := Vec1 followed by Vec2. "Vec1.Complex <> Vec2.Complex", "Self =
    // Vec1", "Self = Vec2".
    TVec& Copy(const TVec& Vec1, const TVec& Vec2);
    // All Rows*Cols elements of Qmat in row-major order, with its kind.
    TVec& CopyQmat(const TQmat& Qmat);
    // Len elements of Qmat from flat position Row*Cols + Col into Self from
    // Index; Len = 0 does nothing. Under ConditionCheck: "(Len < 0) or (Index <
    // 0) or (Row < 0) or (Col < 0)", "Complex <> Qmat.Complex", "Index+Len >
    // Length", "(StartPos+Len) > Qmat.Rows*Qmat.Cols".
    TVec& CopyQmat(const TQmat& Qmat, int32_t Index, int32_t Row, int32_t Col, int32_t Len);

    // Vec1 := Self[0 .. Offset-1], Vec2 := the rest, both of Self's kind.
    // "Offset < 0", "Offset > fLength", "Self = Vec1", "Self = Vec2".
    TVec& Split(TVec& Vec1, int32_t Offset, TVec& Vec2);
    // Each Dst[i] keeps its Length, takes Self's kind and receives the next
    // that many elements; "Size mismatch at vec " + (i+1) when fewer remain
    // (the earlier ones are written). Nil entries are skipped; "Self = Dst[i]".
    TVec& Split(std::span<TVec* const> Dst);
    // Each Dst[i] is sized to DstSize[i] (Self's kind) and receives the next
    // DstSize[i] elements; a nil Dst[i] skips them. "High(Dst) <>
    // High(DstSize)", "DstSize[i] < 0", "Self = Dst[i]", "Self.Length exceeded
    // at vec " + (i+1) (tested before anything is written).
    TVec& Split(std::span<TVec* const> Dst, std::span<const int32_t> DstSize);
    // Self := the sources end to end with Src[0]'s kind; no sources give an
    // empty real Self. "src[i] = nil"; "src[i].Complex <> src[0].Complex"
    // (after Self was sized). Self may be one of the sources.
    TVec& Concat(std::span<const TVec* const> Src);
    // The sources end to end into Self from Index, shape kept; no sources do
    // nothing. "src[i] = nil", "Index < 0", "(Index + Sum(Src[i].Length)) >
    // Length", "src[i].Complex <> src[0].Complex" (a source of another kind
    // than Self). Self may be one of the sources.
    TVec& Concat(int32_t Index, std::span<const TVec* const> Src);

    // Self := a selection of X with X's kind. Index values are rounded to the
    // nearest integer; a mask selects where its value is > 0. X and Indexes
    // may be the target.
    //  indIncrement: X[Offset + i*Increment], X.Length div Increment elements;
    //    "Increment < 1", "Offset < 0", "Offset > (Increment-1)".
    //  indVector: X[Indexes[j]] for every j; "Indexes = nil",
    //    "Indexes.Values[Indexes.length-1] > (X.Length-1)" for the last index,
    //    "Indexes.Values[i] out of range" for any other outside X.
    //  indMask: the X[i] whose mask value is > 0, in order; "Indexes = nil",
    //    "X.Length <> Indexes.Length".
    TVec& Gather(const TVec& X, const TVec* Indexes = nullptr, TIndexType IndexType = indIncrement,
                 int32_t Increment = 1, int32_t Offset = 0);
    // Writes X's elements into Self. First "Indexes.Complex = True", "X.Complex
    // <> Complex". X and Indexes may be the target.
    //  indIncrement: Self[Offset + i*Increment] := X[i]; "Increment < 1",
    //    "Offset < 0", "Length < X.Length*Increment", "Offset > (Increment-1)".
    //  indVector: Self[Indexes[j]] := X[j]; "Indexes = nil", "X.Length <
    //    Indexes.Length", "Length < (Indexes.Values[Indexes.Length-1]-1)" for
    //    the last index, "Indexes.Values[i] out of range" for any other.
    //  indMask: Self is sized to Indexes.Length with X's kind; where the mask
    //    is > 0, in order, Self[i] := the next element of X; the others are
    //    not written. "Indexes = nil", "i > X.Length" when the mask selects
    //    more than X holds (tested before anything is written).
    TVec& Scatter(const TVec& X, const TVec* Indexes = nullptr, TIndexType IndexType = indIncrement,
                  int32_t Increment = 1, int32_t Offset = 0);

    // Rows, columns and diagonals of a matrix, with its kind. The tests are
    // made under ConditionCheck only: the empty matrix where listed, then
    // negative arguments ("(Row < 0) or (Col < 0) or (Index < 0) or (Len <
    // 0)"), then the rest in the order listed.
    // Self := row Row. "Qmat.Rows*Qmat.Cols = 0", "Row > Qmat.Rows-1".
    TVec& GetRow(const TQmat& Qmat, int32_t Row);
    // Self := column Col. "Qmat.Rows*Qmat.Cols = 0", "Col > Qmat.Cols-1".
    TVec& GetCol(const TQmat& Qmat, int32_t Col);
    // Self := Len elements of row Row from column Col (Len = 0: empty).
    // "Row > (Qmat.Rows-1)", "(Col + Len) > (Qmat.Cols-1)".
    TVec& GetRow(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Len);
    // Self := Len elements of column Col from row Row (Len = 0: nothing).
    // "Qmat.Rows*Qmat.Cols = 0", "(Row + Len) > Qmat.Rows ", "Col >
    // (Qmat.Cols-1)".
    TVec& GetCol(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Len);
    // Len elements of row Row from column Col into Self from Index, shape
    // kept. "Qmat.Rows*Qmat.Cols = 0", "Row > (Qmat.Rows-1)", "(Col + Len) >
    // Qmat.Cols", "(Index + len) > Length", "Complex <> Qmat.Complex".
    TVec& GetRow(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Index, int32_t Len);
    // Len elements of column Col from row Row into Self from Index, shape
    // kept. "Qmat.Rows*Qmat.Cols = 0", "(Row + Len) > Qmat.Rows ", "Col >
    // (Qmat.Cols-1)", "Index + Len > Length", "Complex <> Qmat.Complex".
    TVec& GetCol(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Index, int32_t Len);
    // Self := the K-th diagonal (0 the main one, K > 0 above, K < 0 below):
    // element i is (i, i+K) for K > 0, (i-K, i) otherwise, as many as lie in
    // the matrix. None: "k out of range". An empty matrix leaves Self as it is.
    TVec& Diag(const TQmat& Qmat, int32_t K);

    // Self := the numbers of A, sized from it: complex takes (size div 2)
    // (re, im) pairs, real all of them.
    TVec& SetIt(bool Complex, std::span<const double> A);
    TVec& SetDouble(bool Complex, std::span<const double> A);
    TVec& SetSingle(bool Complex, std::span<const float> A);
    TVec& SetInteger(bool Complex, std::span<const int32_t> A);
    // A's numbers into the storage from element 0, shape kept. Under
    // ConditionCheck: "((High(A)+1) div 2) > Length" (complex), "(High(a)+1) >
    // Length" (real).
    TVec& SetIt(std::span<const double> A);
    // The same from element Index, always tested: "Index < 0", then as above
    // ("(High(a)+1+Index) > Length" for real SetDouble/SetSingle/SetInteger).
    TVec& SetIt(int32_t Index, std::span<const double> A);
    TVec& SetDouble(int32_t Index, std::span<const double> A);
    TVec& SetSingle(int32_t Index, std::span<const float> A);
    TVec& SetInteger(int32_t Index, std::span<const int32_t> A);
    // Len elements (2*Len numbers when complex) from A[AIndex] into Self from
    // Index; Len = 0 does nothing. "(Len < 0) or (Index < 0) or (AIndex < 0)",
    // "(Len+Index) > Length", "(Len+AIndex) > Length(a)".
    TVec& SetIt(int32_t Index, int32_t AIndex, int32_t Len, std::span<const double> A);
    // Self := complex, the elements of A.
    TVec& SetCplx(std::span<const TCplx> A);
    // A into Self from element Index. "not Complex", "Index < 0", "(Index +
    // a.Length) > Length".
    TVec& SetCplx(int32_t Index, std::span<const TCplx> A);

    // Length := Len keeping the first min(Len, Length) elements; with ZeroIt
    // the new tail is zeroed. A length change that keeps the storage is made
    // in place; otherwise the kept elements go through a cached temporary.
    TVec& Resize(int32_t Len, bool ZeroIt);
    // Self := Size(Len, Vec.Complex) holding the first min(Vec.Length, Len)
    // elements of Vec; with ZeroIt the rest is zeroed. Vec may be the target.
    TVec& Resize(const TVec& Vec, int32_t Len, bool ZeroIt);
    // Whether SetLength(Len) keeps the storage, and so the values.
    bool LengthChangeKeepsStorage(int32_t Len) const noexcept;
    // In place: N < 0 moves every element |N| places towards the start, N > 0
    // towards the end; the elements not overwritten keep their values. N = 0,
    // an empty vector or |N| > Length change nothing.
    TVec& Shift(int32_t N);

    // ==== Arithmetic =================================================================
    // Element-by-element arithmetic. Every method returns the target. The
    // operand rules (core/vecmat/base/Operands.h): two-operand whole forms need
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
    TVec& Add(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len);
    // Self := Vec1 + Vec2, sized like Vec1.
    TVec& Add(const TVec& Vec1, const TVec& Vec2);

    // Self := Self - Vec (mixed real and complex as for Add: a real target
    // minus a complex Vec becomes complex with negated imaginary parts).
    TVec& Sub(const TVec& Vec);
    TVec& Sub(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Sub(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len);
    TVec& Sub(const TVec& Vec1, const TVec& Vec2);

    // Self := Self * Vec. A real Vec scales both parts of a complex target; a
    // real target times a complex Vec becomes complex.
    TVec& Mul(const TVec& Vec);
    TVec& Mul(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    TVec& Mul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len);
    TVec& Mul(const TVec& Vec1, const TVec& Vec2);

    // Self := Self * Recip(Vec), mixed operands as for Mul.
    TVec& Divide(const TVec& Vec, double Threshold);
    TVec& Divide(const TVec& Vec, double Threshold, int32_t VecIndex, int32_t Index, int32_t Len);
    // Self[Index..] := Vec1[Vec1Index..] * Recip(Vec2[Vec2Index..]).
    TVec& Divide(const TVec& Vec1, const TVec& Vec2, double Threshold, int32_t Vec1Index, int32_t Vec2Index,
                 int32_t Index, int32_t Len);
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

    // ==== Generators, rearrangements and products with matrices =======================
    // Regular sequences, reordering, first differences, the Kronecker product
    // (VecGenerators.cpp) and the product of a vector with a matrix through
    // BLAS (VecProducts.cpp). The operand rules of the arithmetic hold.

    // Element i := i; complex elements (i, 0).
    TVec& Ramp();
    // Element i := Offset + Step*i (double precision); complex elements get
    // imaginary parts 0.
    TVec& Ramp(double Offset, double Step);
    // The same for elements Index .. Index+Len-1 only, counting i from 0 at
    // Index. Always tested: "(Len <= 0) or (Index < 0)", "Index+Len > fLength".
    TVec& Ramp(double Offset, double Step, int32_t Index, int32_t Len);
    // A complex vector ("not Complex" otherwise): element i := Offset + i*Step.
    TVec& Ramp(TCplx Offset, TCplx Step);

    // In place: element i := element Length-1-i.
    TVec& Reverse();
    // Self := Vec reversed, sized like Vec. "Self = Vec".
    TVec& Reverse(const TVec& Vec);
    // Self[Index+k] := Vec[VecIndex+Len-1-k] for k < Len; Len = 0 does
    // nothing. Always tested: "(Len < 0) or (Index < 0) or (VecIndex < 0)",
    // "(Len + VecIndex) > Vec.Length", "(Len + Index) > fLength", "Complex <>
    // Vec.Complex". Vec may be the target, also with overlapping ranges.
    TVec& Reverse(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // Circular shift in place: y[k] = x[(k - Offset) mod Length], so a
    // positive Offset moves elements to higher indexes. An empty vector does
    // nothing.
    TVec& Rotate(int32_t Offset);

    // First differences Self[i] := Vec[i+1] - Vec[i], of Vec's kind.
    // Self := the Vec.Length-1 differences of Vec (none for an empty Vec).
    // "TVec.Difference: Self = Vec".
    TVec& Difference(const TVec& Vec);
    // Self := the Len-1 differences of Vec[VecIndex .. VecIndex+Len-1] (none
    // for Len <= 1). "(Len < 0) or (VecIndex < 0)", "(Len + VecIndex) >
    // Vec.Length", "Vec = Self".
    TVec& Difference(const TVec& Vec, int32_t VecIndex, int32_t Len);
    // The Len-1 differences of that range into Self from Index, shape kept.
    // Under ConditionCheck: "(Len < 0) or (Index < 0) or (VecIndex < 0)",
    // "(Len + VecIndex) > Vec.Length", "(Len + Index) > Length", "Complex <>
    // Vec.Complex", "Vec = Self".
    TVec& Difference(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // Self[i*L + j] := Vec1[i]*Vec2[j], L = Vec2.Length; complex when either
    // is. "(Self = Vec1) or (Self = Vec2)".
    TVec& Kron(const TVec& Vec1, const TVec& Vec2);

    // Self := Alpha*(Vec*op(Qmat)) + Beta*Self through BLAS, Vec taken as a
    // row vector: opNone Vec*Qmat (Length Qmat.Cols), opTran Vec*Qmat' =
    // Qmat*Vec and opHerm Vec*conj(Qmat)' (Length Qmat.Rows). Alpha and Beta
    // are the target's (real parts for real data) and are reset to 1 and 0
    // afterwards; Beta acts only on a target that keeps its length and kind.
    // The kind (or the detected one under Qmat's AutoQmatType) picks the
    // routine: symmetric real dsymv, Hermitian zhemv, triangle dtrmv/ztrmv
    // (TriangleForm, TriangleUnit), general and complex symmetric xgemv; a
    // non-square matrix of a square kind goes the general way. An empty Vec or
    // matrix gives an empty target of Vec's kind. Vec may be the target.
    // Checks: "Length <> Qmat.Rows" (opNone) or "Length <> Qmat.Cols",
    // "Complex <> Qmat.Complex", "QmatType not supported" (real Hermitian
    // kinds, band kinds).
    TVec& TensorProdInt(const TVec& Vec, const TQmat& Qmat, TQmatType QmatType, TQmatOperation Operation);
    TVec& TensorProd(const TVec& Vec, const TQmat& Qmat, TQmatType QmatType, TQmatOperation Operation);
    // Self := Qmat*Vec (TensorProdInt with opTran).
    TVec& TensorProd(const TQmat& Qmat, const TVec& Vec, TQmatType QmatType);

    // Self := the primes <= n in increasing order, real. "n <= 0".
    TVec& PrimeNumbers(int32_t n);

    // ==== Element-wise mathematics ===================================================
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
    TVec& ConjMul(const TVec& Vec1, const TVec& Vec2, int32_t Vec1Index, int32_t Vec2Index, int32_t Index, int32_t Len);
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
    TVec& CplxToReal(TVec& ReVec, TVec& ImVec, int32_t ReIndex, int32_t ImIndex, int32_t Index, int32_t Len);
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
    TVec& PolarToCart(const TVec& AmpltVec, const TVec& PhaseVec, int32_t AIndex, int32_t PIndex, int32_t Index,
                      int32_t Len);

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

    // ---- The element-wise family ------------------------------------------------
    // The functions of core/vecmat/elementwise/ElementwiseList.h in the forms
    // its rows give the vector, with the family's contract
    // (core/vecmat/elementwise/ElementwiseMembers.h); below, the forms with
    // their own rules.
#define KELRUNE_ELEMENTWISE_CLASS TVec
#include "kelrune/core/vecmat/elementwise/ElementwiseMembers.h"

    // Exp on a range in place; under ConditionCheck "(Len <= 0) or (Index <
    // 0)", "Index + Len) > Length".
    TVec& Exp(int32_t Index, int32_t Len);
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

    // Ln on a range in place: nothing on an empty vector; under ConditionCheck
    // "(Index + Len) > Length"; a negative Len or Index does nothing.
    TVec& Ln(int32_t Index, int32_t Len);
    // Log10 on ranges: the source form as SourceRange, raising "Self = X"
    // always; in place as Ln(Index, Len), also on an empty vector.
    TVec& Log10(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len);
    TVec& Log10(int32_t Index, int32_t Len);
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

    // Sqr on a range, the Ranged form whose first test reads "(Len < 0) or
    // (Index < 0) or (VecIndex < 0)".
    TVec& Sqr(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);
    // 1/cbrt(x) in the Ranged forms. Complex: in place Exp(Ln(z)*(-1/3)); from
    // a source the reciprocal limited by CplxRecipThreshold, then its
    // principal cube root.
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

    // ArcSinh in the SourceRange forms, except that Len = -1 means the whole X
    // from element 0 whatever the indexes say; in place as (Self, Index, Index,
    // Len), by default on the whole vector.
    TVec& ArcSinh(const TVec& X, int32_t XIndex = 0, int32_t Index = 0, int32_t Len = -1);
    TVec& ArcSinh(int32_t Index = 0, int32_t Len = -1);

    // SinX[SinXIndex..] := sin, CosX[CosXIndex..] := cos of Self[Index..], for
    // a real target ("Complex = True" always). Len = -1 sizes both outputs
    // real with the target's Length and covers the whole target. Under
    // ConditionCheck: "Sinx = Self", "Cosx = Self", "Complex <> SinX.Complex",
    // "Complex <> CosX.Complex", "(Index + Len) > FLength", "(XIndex + Len) >
    // SinX.Length", "(XIndex + Len) > CosX.Length". Len < 1 or a negative
    // index does nothing. The source is read before either output is written.
    TVec& SinCos(TVec& SinX, TVec& CosX, int32_t SinXIndex = 0, int32_t CosXIndex = 0, int32_t Index = 0,
                 int32_t Len = -1);
    // The same with sinh and cosh ("Sinhx = Self", "Coshx = Self", "Complex <>
    // SinhX.Complex", "Complex <> CoshX.Complex", "(XIndex + Len) >
    // SinhX.Length", "(XIndex + Len) > CoshX.Length").
    TVec& SinhCosh(TVec& SinhX, TVec& CoshX, int32_t SinhXIndex = 0, int32_t CoshXIndex = 0, int32_t Index = 0,
                   int32_t Len = -1);

    // ---- Random numbers --------------------------------------------------------
    // Fills with pseudo-random numbers from the vector's own uniform and normal
    // generators (the signal layer's xoroshiro128++ streams), so that successive
    // calls on one vector continue one stream. A complex vector gets independent
    // values in both parts of every element. Length and Complex are kept; an
    // empty vector is left as it is and its generators untouched. Nothing raises.
    //
    // Without a seed the generator starts (when not started, or when the bounds,
    // resp. mean and deviation, differ from those it runs with) from a seed in
    // [65536, 2147483646] drawn from the framework's generator (framework/
    // Random.h), then skips 100 to 199 values or more. With a seed it starts
    // from that seed (no skipping) unless it already runs a stream started by a
    // seeded call with the same seed and parameters, which it then continues;
    // ResetRand first restarts it. Values are compared by their bits, as the
    // generators are seeded from the seed's bits.
    //
    // Uniform values in [Low, High).
    TVec& RandUniform(double Low, double High);
    TVec& RandUniform(double Seed, double Low, double High);
    // RandUniform(0, 1).
    TVec& RandUniform();
    // Normal values of mean Mean and standard deviation StdDev.
    TVec& RandGauss(double Mean, double StdDev);
    TVec& RandGauss(double Seed, double Mean, double StdDev);
    // RandGauss(0, 1).
    TVec& RandGauss();
    // Marks both generators as not started; Reset does the same.
    TVec& ResetRand() noexcept;
    bool UniformInitialized() const noexcept { return FUniformInitialized; }
    bool GaussInitialized() const noexcept { return FGaussInitialized; }

    // ==== Statistics, norms, comparison and sorting ==================================
    // Reductions to scalars. Overloads that share a name differ by the type of
    // their out parameter (double or TCplx) and by whether a range is given.
    double Mean() const;                                   // real; 0 when empty
    TVec& Mean(double& Value, int32_t Index, int32_t Len); // real range; 0 for Len = 0
    TVec& Mean(TCplx& Value, int32_t Index, int32_t Len);  // complex range
    TVec& Mean(TCplx& Value);                              // complex, whole vector
    double Sum() const;                                    // real; NaN when empty
    TVec& Sum(double& Value, int32_t Index, int32_t Len);  // Value kept for Len = 0
    TVec& Sum(TCplx& Value);
    TVec& Sum(TCplx& Value, int32_t Index, int32_t Len);
    TVec& Product(double& Value); // 1 when empty
    TVec& Product(double& Value, int32_t Index, int32_t Len);
    TVec& Product(TCplx& Value); // (1, 0) when empty
    TVec& Product(TCplx& Value, int32_t Index, int32_t Len);
    double Max() const; // NaN when empty
    double Min() const;
    TVec& Max(double& Value, int32_t& Idx); // NaN and 0 when empty
    TVec& Min(double& Value, int32_t& Idx);
    TVec& Max(double& Value, int32_t& Idx, int32_t Index, int32_t Len); // NaN and -1 for Len = 0
    TVec& Min(double& Value, int32_t& Idx, int32_t Index, int32_t Len);
    int32_t Max(TCplx& Value, int32_t Index, int32_t Len); // largest |z|, ties by argument
    int32_t Min(TCplx& Value, int32_t Index, int32_t Len);
    double RMS() const;                                  // real or |sum z^2|; NaN when empty
    double RMS(int32_t Index, int32_t Len) const;        // real range; NaN for Len = 0
    TVec& RMS(TCplx& Value, int32_t Index, int32_t Len); // complex sqrt(sum z^2 / Len)
    double StdDev(double AMean) const;                   // sample deviation about AMean
    double StdDev(double AMean, int32_t Index, int32_t Len) const;
    double StdDev(const TCplx& AMean) const;
    double StdDev(const TCplx& AMean, int32_t Index, int32_t Len) const;
    double Skewness(double AMean, double AStdDev) const;
    double Kurtosis(double AMean, double AStdDev) const; // 3 for a normal sample
    double Median() const;                               // NaN when empty
    double NormL1() const;                               // NaN when empty
    double NormL2() const;
    double NormC() const;
    double NormL1(const TVec& Vec, bool Relative) const; // norm of Self - Vec
    double NormL2(const TVec& Vec, bool Relative) const;
    double NormC(const TVec& Vec, bool Relative) const;
    double DotProd(const TVec& Vec) const;                      // real
    TVec& DotProd(const TVec& Vec, TCplx& Value, bool ConjVec); // complex or mixed
    bool Equal(const TVec& Vec, double Tolerance) const;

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

    // ==== Transforms: FFT, DCT, Hilbert transform and filtering =======================
    // Transforms of the signal layer (VecFft.cpp). Forward X[j] = sum x[m] *
    // exp(-2*pi*i*j*m/n); the inverses divide by n unless NoScale is given.
    //
    // Lengths: a transform of a whole vector needs Length = 2^k with k >= 1
    // ("Length is not power of two!"; a source-to-target form tests the
    // source). The order k is cached per vector (FFTOrder, FFTOrderUnknown),
    // so repeated transforms of one length skip the search. An empty vector,
    // or a target that is sized to 0, does nothing.
    //
    // Half spectrum: a real signal of n samples has n/2 complex bins 0 ..
    // n/2-1 (bin 0 real) held as a complex vector of Length n/2, and its
    // Nyquist bin n/2 in the complex element just past the Length, in the
    // spare room every own storage block keeps behind its capacity. The
    // inverse real transforms read it from there. A window or an adopted
    // array has no such room: transforms that would write or read past its
    // end raise "No room for the Nyquist bin past a window".
    //
    // Range forms (Vec, VecIndex, Index, Len) never resize; their tests are
    // made only under ConditionCheck, in the order listed; a negative value
    // raises "(Len <= 0) or (Index < 0) or (VecIndex < 0)" and Len = 0 does
    // nothing. The order is floor(log2 Len).

    // True when Length is 2^k with k >= 1. Stores k (for other lengths the k
    // of the next power of two, at least 1) in FFTOrder and sets
    // FFTOrderUnknown to the negation of the result.
    bool IsPowerOfTwo();
    int32_t FFTOrder() const noexcept { return FFFTOrder; }
    bool FFTOrderUnknown() const noexcept { return FFFTOrderUnknown; }

    // In place: complex -> forward FFT; real n -> half spectrum (the vector
    // becomes complex of n/2).
    TVec& FFT();
    // Self := forward FFT of a complex Vec (same Length), or the half
    // spectrum of a real Vec (complex, Vec.Length/2). "Self = Vec".
    TVec& FFT(const TVec& Vec);
    // Len complex elements of the target from Index := FFT of Len elements of
    // a complex Vec from VecIndex, or the half spectrum of Len real samples
    // (Len/2 + 1 bins). "VecIndex + Len) > Vec.Length", "(Index + Len) >
    // Length", "Len is not power of two!", "Complex = False" (real target),
    // "Self = Vec".
    TVec& FFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // Inverse complex FFT in place; a real vector raises "not Complex".
    TVec& IFFT(bool NoScale);
    // Self := inverse FFT of the complex Vec, complex of Vec.Length. The
    // source's length is tested first (an empty source raises too), then
    // "Vec.Complex = False". Vec may be the target.
    TVec& IFFT(const TVec& Vec, bool NoScale);
    // Range form; the tests of the range FFT, with "Vec.Complex = False" for a
    // real source before the aliasing.
    TVec& IFFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale);

    // In place: a half spectrum of m complex elements (Nyquist bin past the
    // end) -> 2m real samples. A real vector raises "not Complex".
    TVec& IRealFFT(bool NoScale);
    // Self := real signal of 2*Vec.Length samples from the half spectrum Vec.
    // The source's length first, then "Vec.Complex = False", "Self = Vec".
    TVec& IRealFFT(const TVec& Vec, bool NoScale);
    // 2*Len real values of the target from Index := signal of the half
    // spectrum of Len complex elements of Vec from VecIndex, its Nyquist bin
    // being the element after them. "VecIndex + Len) > Vec.Length", "(Index +
    // Len) > Length" (the target must hold 2*Len values), "Len must be power
    // of two!", "Complex = True" (complex target), "Vec.Complex = False",
    // "Self = Vec".
    TVec& IRealFFT(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale);

    // In place: forward transform of the conjugate-symmetric sequence held as
    // a half spectrum of m complex elements -> 2m real values. The vector is
    // made real also when empty; a real one raises "not Complex" (after the
    // length test).
    TVec& FFTReal();
    // Self := the 2*Vec.Length real values of the same transform of Vec.
    // "not Complex" (real Vec), "Vec = Self".
    TVec& FFTReal(const TVec& Vec);
    // Range form: Len complex elements from VecIndex (Nyquist bin after them)
    // -> 2*Len real values from Index. "VecIndex + Len) > Vec.Length",
    // "(Index + Len) > Length" (2*Len values), "Len must be power of two!",
    // "Complex = True", "not Complex" (real Vec), "Self = Vec".
    TVec& FFTReal(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len);

    // In place: inverse transform of n real values (scaled by 1/n) -> its
    // conjugate-symmetric half as n/2 complex elements and the Nyquist bin
    // past them. The vector is made complex also when empty; a complex one
    // raises "Complex = True" (after the length test).
    TVec& IFFTReal();
    // Self := the half result of the real Vec, complex of Vec.Length/2.
    // "Complex = True" (complex Vec), "Vec = Self".
    TVec& IFFTReal(const TVec& Vec, bool NoScale);
    // Range form: Len real samples of Vec from VecIndex -> Len/2 complex
    // elements of the target from Index and the Nyquist bin after them.
    // "VecIndex + Len) > Vec.Length", "(Index + (Len div 2)) > Length", "Len
    // must be power of two!", "Complex = True" (complex Vec), "Complex =
    // False" (real target), "Self = Vec".
    TVec& IFFTReal(const TVec& Vec, int32_t VecIndex, int32_t Index, int32_t Len, bool NoScale);

    // Self := orthonormal DCT-II of the real Vec, and its inverse (DCT-III);
    // any Length. "TVec.DCT: Vec.Complex = True", "TVec.DCT: Self = Vec";
    // IDCT: "Vec.Complex = True", "Self = Vec".
    TVec& DCT(const TVec& Vec);
    TVec& IDCT(const TVec& Vec);

    // Self := the analytic signal of the real Vec: complex of Vec.Length with
    // the real parts Vec and the imaginary parts its Hilbert transform
    // (sin for cos; the DC and Nyquist components give 0). "Vec.Complex =
    // True", "Self = Vec", then "Length is not power of two!".
    TVec& Hilbert(const TVec& Vec);

    // Doubles the view may use: its own, plus the spare room behind them when
    // the view is the vector's own storage (not a window, not adopted).
    int64_t DoublesWithinReach() const noexcept;

    // ---- Convolution, correlation, resampling and Goertzel --------------------
    // Signal processing on whole vectors (VecFilters.cpp, VecResample.cpp,
    // VecGoertzel.cpp). Convolution and correlation run on the signal layer,
    // which sums directly or through FFTs, as is cheaper.

    // Self := X * H, X.Length + H.Length - 1 elements (none when either is
    // empty), complex when either is. "TVec.Convolve: (Self = X) or (Self =
    // H)", tested before anything changes.
    TVec& Convolve(const TVec& X, const TVec& H);
    // Self := lags 0 .. Lags-1 of sum_n Vec[n]*conj(Vec[n+k]): as it is,
    // divided by n (biased) or by n - k (unbiased); Vec's kind. "TVec.
    // AutoCorrNormal: Lags < 0", "...: Lags > Vec.Length", "...: Self = Vec"
    // (each with its own name).
    TVec& AutoCorrNormal(const TVec& Vec, int32_t Lags);
    TVec& AutoCorrBiased(const TVec& Vec, int32_t Lags);
    TVec& AutoCorrUnBiased(const TVec& Vec, int32_t Lags);
    // Self[n - LoLag] := sum_k Vec1[k]*conj(Vec2[k+n]) for LoLag <= n <=
    // HiLag, complex when either is. "TVec.CrossCorr: HiLag <= LoLag",
    // "TVec.CrossCorr: (Self = Vec1) or (Self = Vec2)".
    TVec& CrossCorr(const TVec& Vec1, const TVec& Vec2, int32_t LoLag, int32_t HiLag);

    // Self[k] := Src[Phase + k*Factor] for every such index inside Src, of
    // Src's kind; Factor 1 copies. "(Phase+1) >= Factor" (Phase >= Factor),
    // "Self = Src", "Factor < 1", "Phase < 0".
    TVec& DownSample(const TVec& Src, int32_t Factor, int32_t Phase);
    // Range form: the target takes Src's kind without resizing; Self[Index+k]
    // := Src[SrcIndex + Phase + k*Factor] for k < Len div Factor (Factor 1
    // copies). "(Phase+1) >= Factor", "(Len < 0) or (Index < 0) or
    // (SrcIndex < 0) or (Phase < 0)", "SrcIndex+Len > Src.Length", "Self =
    // Src", "Index+ (Len div Factor) > Length".
    TVec& DownSample(const TVec& Src, int32_t Factor, int32_t SrcIndex, int32_t Index, int32_t Len, int32_t Phase);
    // Self := Src with Factor-1 zeros between samples, Src[k] at k*Factor +
    // Phase, Length Factor*Src.Length, Src's kind; Factor 1 copies.
    // "(Phase+1) >= Factor", "Self = Src", "Phase < 0", "Length too large".
    TVec& UpSample(const TVec& Src, int32_t Factor, int32_t Phase);
    // Range form: Len samples of Src from SrcIndex give Len*Factor samples of
    // the target from Index (Factor 1 copies). "(Phase+1) >= Factor",
    // "(Len < 0) or (Index < 0) or (SrcIndex < 0) or (Phase < 0)", "Self =
    // Src", "Index+Len > Src.Length" (the source range), "Index + Len*Factor
    // > Length", "Complex <> Src.Complex".
    TVec& UpSample(const TVec& Src, int32_t Factor, int32_t SrcIndex, int32_t Index, int32_t Len, int32_t Phase);

    // The vector's Goertzel state: GoertzInit sets the relative frequency
    // (Under ConditionCheck: "(not Complex) and (Freq >= 0.5)", "Freq >= 1)",
    // "Freq <= 0)"), GoertzReset clears the running sums, Goertz resets them
    // and returns the DFT value sum_k x[k]*exp(-2*pi*i*Freq*k) of the whole
    // vector ((0, 0) when empty). Freq starts at 0. Not for two threads at once.
    void GoertzInit(double Freq);
    void GoertzReset();
    TCplx Goertz();

    // Self := the min/max envelope of Y[Index .. Index+Len-1] for drawing into
    // Width pixels; NX := its x positions when X and NX are both given.
    // Equidistant: b = Len div Width samples per pixel; for b <= 2 Self
    // becomes a copy of Y (and NX of X); otherwise Self is real with the
    // maximum and minimum of each block of b samples at 2c and 2c+1, those of
    // the samples left over in a last pair, and NX[i] = X[Index] + i*h*b/2,
    // h the sample step of X over the range (1 when X is shorter). Not
    // equidistant: PixelDownSample1. Always tested: "Width < 1", "Y.Length =
    // 0", "(Len < 0) or (Index < 0)", "Index+Len > Src.Length", "Src.Complex
    // = True", "X.Length = 0" and "Self = NX" (with NX). Y or X may be the
    // target or NX.
    TVec& PixelDownSample(int32_t Width, const TVec& Y, int32_t Index, int32_t Len, const TVec* X, TVec* NX,
                          bool Equidistant);
    // The same over all of Y.
    TVec& PixelDownSample(int32_t Width, const TVec& Y, const TVec* X, TVec* NX, bool Equidistant);
    // The envelope of samples at the ascending positions X: the span X[Index]
    // .. X[Index+Len-1] is cut into as many equal pixel pairs as the
    // equidistant envelope has (L = 2*(Len div b), plus 2 for a remainder);
    // pair p holds the maximum and minimum of the samples whose position falls
    // into it, NX the positions X[Index] + (2p)*dx and X[Index] + (2p+1)*dx,
    // dx = span/L. A pair no sample falls into repeats the last sample before
    // it. For b <= 2 NX becomes a copy of X and Self of Y. Always tested:
    // "Width < 1", "Y.Length = 0", "(X = nil) or (NX = nil)", "Self = NX";
    // under ConditionCheck "(Len < 0) or (Index < 0)", "Index+Len >
    // Src.Length", "SrcX.Length <> SrcY.Length", "Src.Complex = True".
    TVec& PixelDownSample1(int32_t Width, const TVec& Y, int32_t Index, int32_t Len, const TVec* X, TVec* NX);

    // ==== Exchange: streams, files, text and grids ===================================
    // ---- Streams and files -----------------------------------------------------
    // The vector stream: a header of eleven little-endian singles (Complex,
    // Length, 0, ConditionCheck, the precision's ordinal, version 150, 8, Tag,
    // StreamFormatMagic, 0, 0), the caption string, then the values in the
    // stored precision (core/vecmat/base/ValueCodec.h). Rounding is not stored.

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
    // SaveToStream in doubles through a file: created or replaced, or with
    // Append extended at its end (created when missing); a failed save leaves
    // the file as it was (SaveFile). File errors raise the file stream's
    // exceptions naming the file.
    void SaveToFile(const std::string& FileName, bool Append = false) const;
    void LoadFromFile(const std::string& FileName);
    // The binary property form of component streaming: a whole vector stream
    // in doubles.
    void SaveBinaryStream(TStream& Stream) const;
    void LoadBinaryStream(TStream& Stream);
    // ---- DataValues: the vector as a published sub-object of a component ----
    // (VecDataValues.cpp) Its published Complex, ConditionCheck, Caption,
    // Length and Tag, then the binary property "DataValues", always written,
    // which holds SaveBinaryStream's whole vector stream. A stored Length is
    // refused when the rest of the component stream cannot hold its values.
    static const class TClassInfo& StreamClassInfo();
    void DefineProperties(class TFiler& Filer);

    // ---- Text and grid exchange ------------------------------------------------
    // Elements as text lines of a string list or cells of a string grid
    // (VecText.cpp), in the number text of core/math/Rodu387Text.h. Reading
    // parses everything into a cached work vector first, so text that does
    // not parse raises the conversion error and leaves Self as it was. Every
    // check is made before anything is written; negative indexes and counts
    // raise first, e.g. "(Len < 0) or (Index < 0) or (ListIndex < 0)" (each
    // routine names its own arguments).
    // The string list and grid classes are named by "class" here so that
    // this header needs neither framework header.

    // Appends one line per element: FormatSample(ReFormat, x), or
    // FormatCplx(z, ReFormat, ImFormat) for a complex vector.
    void ValuesToStrings(class TStrings& Strings, std::string_view ReFormat, std::string_view ImFormat) const;
    // Element Index + k to line ListIndex + k, replacing that line when it
    // exists, appended otherwise. "Index + Len > fLength".
    void ValuesToStrings(class TStrings& Strings, int32_t ListIndex, int32_t Index, int32_t Len,
                         std::string_view ReFormat, std::string_view ImFormat) const;
    // Lines ListIndex .. ListIndex + Len - 1 parsed with StrToCplx into
    // Self[Index..]; Len < 0 stands for the list's count. Complex text (a
    // non-zero imaginary part) makes a real Self complex with zero imaginary
    // parts; otherwise Self keeps its kind (a real one takes the real parts).
    // "(Index + Len) > fLength", "ListIndex + Len > AList.Count".
    TVec& StringsToValues(const class TStrings& Strings, int32_t ListIndex, int32_t Index, int32_t Len);
    // SetLength(Strings.Count), then every line into Self from element 0.
    TVec& StringsToValues(const class TStrings& Strings);

    // Writes elements Index .. Index + Len - 1 into the grid from (DstCol,
    // DstRow), every number as FormatSample(Format, x). Vertical: one row per
    // element (real part, then imaginary part in the next column);
    // horizontal: one row, one column per real element, two adjacent ones per
    // complex element. Headers writes a numbering row and column first and
    // moves the values one row down and one column right. Checks: vertical
    // "(Dst.ColCount) < (2+Integer(FComplex))", "(Dst.RowCount+1) <
    // (DstRow+Len)"; horizontal "(Dst.ColCount+1) < fLength",
    // "(Dst.RowCount+1) < (2+Integer(FComplex)"; then "(Index+Len) > Length";
    // then the whole block, headers included, must lie inside the grid:
    // "(DstRow+Rows) > Dst.RowCount", "(DstCol+Cols) > Dst.ColCount".
    void ValuesToGrid(class TStringGrid& Dst, int32_t DstRow, int32_t DstCol, int32_t Index, int32_t Len,
                      std::string_view Format, bool Headers, bool Vertical) const;
    // The whole vector from (DstCol, DstRow).
    void ValuesToGrid(class TStringGrid& Dst, int32_t DstRow, int32_t DstCol, std::string_view Format, bool Headers,
                      bool Vertical) const;
    // Reads Len elements of kind IsComplex (StrToSample of each cell) laid
    // out as ValuesToGrid writes them, from (SrcCol, SrcRow), into
    // Self[Index..]. Complex data makes a real Self complex with zero
    // imaginary parts; real data into a complex Self is read as (x, 0).
    // Checks (always made): "(Index + Len) > fLength"; vertical
    // "((SrcRow + Len) > Src.RowCount) and Vertical",
    // "(SrcCol+(Byte(IsComplex)+1)) > Src.ColCount"; horizontal "(SrcRow+1) >
    // Src.RowCount", "((SrcCol + Len) > Src.ColCount) and not Vertical".
    TVec& GridToValues(const class TStringGrid& Src, int32_t SrcRow, int32_t SrcCol, int32_t Index, int32_t Len,
                       bool IsComplex, bool Vertical);
    // Self := the grid's whole column (Vertical) or row of values, after the
    // numbering headers when Headers: RowCount (less 1 with Headers) elements
    // vertically; horizontally ColCount (less 1 with Headers) real elements,
    // or half that many complex ones, since each takes two cells. The grid is
    // checked before Self is sized.
    TVec& GridToValues(const class TStringGrid& Src, bool IsComplex, bool Vertical, bool Headers);

private:
    [[noreturn]] void RaiseIndex(int32_t Indx) const;
    // Frees the own block and allocates Capacity elements of the current kind
    // (Capacity already even and checked).
    void Reallocate(int32_t Capacity);
    void ReleaseStorage() noexcept;
    void NotifySetLength();

    // Length's order, from the cache when it still matches the Length, else
    // through IsPowerOfTwo; raises "Length is not power of two!".
    int32_t RequireFFTOrder();
    // Records that the Length is 2^Order.
    void KnowFFTOrder(int32_t Order) noexcept;
    // In place between a real signal and a half spectrum (ToComplex: real ->
    // half, else half -> real): the vector must be of the other kind (KindMsg)
    // and changes kind. An empty vector only changes kind when
    // SwitchWhenEmpty.
    TVec& ChangeSpectrumKind(bool ToComplex, int Flags, const char* KindMsg, bool SwitchWhenEmpty);
    // Self := the real values of the half spectrum Vec (IRealFFT, FFTReal).
    TVec& HalfSpectrumToReal(const TVec& Vec, int Flags, const char* KindMsg, const char* AliasMsg);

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

    // Own storage: FData is the 32-byte aligned block of FRawSize bytes (nil
    // and 0 when there is none); FValues is the current view, FData itself
    // unless the vector is a window.
    double* FData = nullptr;
    int64_t FRawSize = 0;
    double* FValues = nullptr;

    int32_t FLength = 0;
    int32_t FActualLength = 0;
    bool FComplex = false;

    bool FSavedConditionCheck = false;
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

    // Random generators (VecRandom.cpp). The signal layer's uniform and normal
    // generator states, allocated by the first fill and owned by the vector;
    // whether each generator is started, and whether by a seeded call; the
    // bounds of the last uniform start and the seeds last given by the seeded
    // calls (the normal state holds its own mean and deviation). Assign copies
    // none of this; Reset clears the two Initialized flags only.
    struct TRandStates;
    struct TRandStatesFree {
        void operator()(TRandStates* States) const noexcept;
    };
    TRandStates& RandStates();
    std::unique_ptr<TRandStates, TRandStatesFree> FRandStates;
    bool FUniformInitialized = false;
    bool FGaussInitialized = false;
    bool FUniformSeeded = false;
    bool FGaussSeeded = false;
    double FUniformLow = 0.0;
    double FUniformHigh = 0.0;
    double FUniformSeed = 0.0;
    double FGaussSeed = 0.0;

    // The Goertzel states of both kinds (VecGoertzel.cpp), allocated by the
    // first use and owned by the vector.
    struct TGoertzStates;
    struct TGoertzStatesFree {
        void operator()(TGoertzStates* States) const noexcept;
    };
    TGoertzStates& GoertzStates();
    std::unique_ptr<TGoertzStates, TGoertzStatesFree> FGoertzStates;

    // The adopted array (Adopt) and its size in doubles; nil and 0 when none.
    double* FAdoptedData = nullptr;
    int64_t FAdoptedDoubles = 0;
};

// Size(Len, Complex) on every vector of the list, in order.
void SetVecSize(int32_t Len, bool Complex, std::initializer_list<TVec*> Vecs);

// Whether N is a prime number, by trial division; False for N < 2.
bool Prime(int32_t N);

// Vec.Goertz().
TCplx Goertz(TVec& Vec);

} // namespace Kelrune
