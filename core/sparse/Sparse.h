#pragma once
// The sparse matrix: Rows x Cols real or complex values of which only the
// stored entries are kept, in compressed-column form with 0-based indices,
// together with the settings of the direct and the iterative solvers.
//
// Storage invariant, kept or restored by every operation:
//   Ap has Cols + 1 column starts (Ap[0] = 0, Ap[Cols] = NonZeros); the entries
//   of column j lie at Ap[j] .. Ap[j+1]-1; Ai holds their row indices and
//   Values (an owned vector of NonZeros elements, complex when Complex) their
//   values in the same order. After a conversion from triplets the row
//   indices of each column are ascending and unique.
//
// The levels TSparseQmat1 -> TSparseQmat2 -> TSparseQmat are one class here;
// the level names are aliases. The two TripletsToSparse and SparseToTriplets
// levels differ by their value array (TSampleArray or TCplxArray), so they
// are plain overloads.
//
// Element access collects pending triplets (SetValue, SetQmatCValue) that
// TripletsToSparseAndFlush turns into the stored matrix, replacing what was
// stored before; reading an element while triplets are pending raises.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/ObjectSettings.h"
#include "kelrune/core/vecmat/base/ValueCodec.h"

namespace Kelrune {

class TVec;
class TQmat;
enum TPixelDownSample : int32_t;
class TStrings;

inline namespace Sparse {
class TSparseQmat;
}
namespace Detail {
void CheckStorage(const TSparseQmat& S);
}
inline namespace Sparse {

// The system the direct solve solves (stored by ordinal in the sparse stream).
enum TSparseSystem : int32_t { spsA, spsAT, spsPTL, spsLTP, spsUQT, spsQUT, spsL, spsLT, spsU, spsUT };
// The iterative solver.
enum TIterativeMethod : int32_t { itmSGS, itmICCG, itmILUR, itmJAC, itmLUBC, itmSLUCN, itmLUCS, itmLUGMRES, itmLUOM };
// Print level of the direct solver's report (the ordinal is the print level).
enum TReportLevel : int32_t { prlNone, prlErrorsOnly, prlBasic, prlExtensive, prlComplete, prlAll };
// Stopping test of the iterative solvers.
enum TConvergenceCheck : int32_t { cvcNorm2, cvcNorm2InvA };
enum TSparseFormat : int32_t { spfMatrixMarket };
// Declared for applications; the library itself does not use it.
enum TSparseStorage : int32_t { spsFullMatrix, spsLowerTriangle, spsUpperTriangle };

// The direct solver's control parameters and statistics.
using TDoubleControl = std::array<double, 21>;
using TDoubleInfo = std::array<double, 91>;

// Writes the direct solver's default control parameters: UMFPACK's defaults
// (print level [0], block size [4], refinement steps [7], ...) with row
// scaling off [16], so that the factor systems mean P A Q = L U.
void WriteSolverDefaults(TDoubleControl& Control) noexcept;

// The system string the direct solve hands to the solver ("Ax=b", ...).
const char* SparseSystemText(TSparseSystem System) noexcept;

// Caption and Dirty come from TObjectSettings (core/vecmat/base/ObjectSettings.h).
class TSparseQmat : public TObjectSettings {
public:
    // An empty 0 x 0 real matrix without column starts, the solver defaults
    // in Control, BlockSize and RefinmentIters read from them, ReportLevel
    // prlBasic, SparseSystem spsA, VectorCount 10, Tolerance 500 * 2^-52,
    // MaxIters 500, AutoPattern and AutoClearReport on.
    TSparseQmat();
    virtual ~TSparseQmat();
    TSparseQmat(const TSparseQmat&) = delete;
    TSparseQmat& operator=(const TSparseQmat&) = delete;

    // ---- Storage ------------------------------------------------------------
    int32_t Rows() const noexcept { return FRows; }
    int32_t Cols() const noexcept { return FCols; }
    int32_t NonZeros() const noexcept { return FNonZeros; }
    bool Complex() const noexcept { return FComplex; }
    // Rows := Value. Fewer rows than a stored entry needs raise, naming the
    // entry, and leave the matrix as it was: entries are never dropped here.
    void SetRows(int32_t Value);
    // Resizes Ap to Value + 1 slots (new slots 0) when the count changes.
    void SetCols(int32_t Value);
    // Resizes Ai and Values to Value entries, keeping the entries that stay.
    void SetNonZeros(int32_t Value);
    // Changes the kind of the stored values, keeping every entry: real values
    // become (x, 0), complex ones keep their real part.
    void SetComplex(bool Value);

    // The column starts and row indices. The operations check them before
    // they read them (Ap from 0 up to NonZeros, every row index within 0 ..
    // Rows-1) and raise, naming what is wrong, when they do not describe the
    // matrix. The check walks the arrays once: every call of the writable
    // forms marks them for checking again, so write through a reference
    // taken after the last operation, not one kept from before it.
    TIntArray& Ap() noexcept {
        MarkStructureChanged();
        return FAp;
    }
    const TIntArray& Ap() const noexcept { return FAp; }
    TIntArray& Ai() noexcept {
        MarkStructureChanged();
        return FAi;
    }
    const TIntArray& Ai() const noexcept { return FAi; }
    // The stored values. Resizing the vector directly (loading it from a
    // stream) resizes Ai and sets NonZeros and Complex to match (DoSetCols);
    // switching only its kind converts the values and keeps NonZeros.
    TVec& Values() noexcept { return *FValues; }
    const TVec& Values() const noexcept { return *FValues; }

    // The shape and kind of Src, resp. the given ones, as SetComplex, SetCols,
    // SetRows and SetNonZeros give them; contents not copied. The arrays are
    // resized for the caller to fill, so the stored row indices are not held
    // against the new row count here (the next operation checks them). Every
    // argument is checked first ("Size: Rows < 0", "Size: Cols < 0", "Size:
    // NonZeros < 0"), and a failure leaves the matrix as it was.
    TSparseQmat& Size(const TSparseQmat& Src);
    TSparseQmat& Size(int32_t ARows, int32_t ACols, int32_t ANonZeros, bool AComplex);
    // True when Complex, NonZeros, Rows and Cols agree.
    virtual bool IsEqualSize(const TSparseQmat& Sparse) const;
    // Takes Src's shape, column starts, row indices and values.
    TSparseQmat& Copy(const TSparseQmat& Src);
    // Copy, then the settings except AutoPattern and DontStripZeros.
    virtual TSparseQmat& Assign(const TSparseQmat& Source);
    // Same size, column starts and row indices, and values equal within
    // Tolerance (each double; exactly when Tolerance <= 0). Raises
    // "Length(ap)-1 <> FCols" / "Length(b.ap)-1 <> b.Cols" when a matrix has
    // no column starts for its column count.
    bool Equal(const TSparseQmat& Sparse, double Tolerance = 0) const;

    // ---- Triplets -----------------------------------------------------------
    // Replaces the matrix by RowCount x ColCount with the given triplets:
    // duplicates are summed, then entries whose magnitude is not above
    // Threshold are dropped unless DontStripZeros (a NaN is kept: it is no
    // small value). Every triplet is checked
    // before anything changes.
    void TripletsToSparse(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                          const TSampleArray& Values, double Threshold = 0);
    void TripletsToSparse(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                          const TCplxArray& CValues, double Threshold = 0);
    // The stored entries as triplets into caller-sized arrays of NonZeros.
    void SparseToTriplets(TIntArray& Row, TIntArray& Column, TSampleArray& Values) const;
    void SparseToTriplets(TIntArray& Row, TIntArray& Column, TCplxArray& CValues) const;

    // ---- Element access through pending triplets ----------------------------
    void SetValue(int32_t ARow, int32_t ACol, double Value);
    void SetQmatCValue(int32_t ARow, int32_t ACol, const TCplx& Value);
    // Replaces the stored matrix by the pending triplets, sized by the largest
    // pending row and column index + 1, and empties the pending buffer.
    void TripletsToSparseAndFlush();
    double GetValue(int32_t ARow, int32_t ACol) const;
    TCplx GetQmatCValue(int32_t ARow, int32_t ACol) const;
    int32_t PendingCount() const noexcept { return static_cast<int32_t>(FPendingRows.size()); }
    int32_t PendingMaxRow() const noexcept { return FPendingMaxRow; }
    int32_t PendingMaxCol() const noexcept { return FPendingMaxCol; }

    // ==== Operations on the stored matrix (SparseElementwise.cpp, SparseProducts.cpp,
    // SparseConvert.cpp, SparseStructure.cpp, SparseGenerators.cpp) =================
    // Every operation that writes a sparse result builds it apart and installs
    // it at the end: the result may be one of the operands, and a failure
    // leaves it as it was. Sparse results have ascending, unique row indices in
    // each column (unsorted or duplicate operand columns are read correctly).

    // ---- Element-wise mathematics on the stored values --------------------------
    // The functions of core/vecmat/elementwise/ElementwiseList.h in the forms
    // its rows give the sparse matrix (core/vecmat/elementwise/
    // ElementwiseMembers.h), and below those with parameters or their own
    // rules. Each is the vector operation of the same name on Values (so only
    // the stored entries change; entries that become zero stay stored); the
    // vector's checks and messages apply. A source form gives Self the
    // source's shape and pattern; the source may be Self.
#define KELRUNE_ELEMENTWISE_CLASS TSparseQmat
#include "kelrune/core/vecmat/elementwise/ElementwiseMembers.h"

    TSparseQmat& Expj();
    TSparseQmat& Expj(const TSparseQmat& Src);
    TSparseQmat& ExtendToComplex(bool Zeros);
    TSparseQmat& ExtendToComplex(const TSparseQmat& Src, bool Zeros);
    TSparseQmat& IntPower(int32_t N);
    TSparseQmat& IntPower(const TSparseQmat& Src, int32_t N);
    // 1/x with magnitudes limited from below by Threshold.
    TSparseQmat& InvElem(double Threshold);
    TSparseQmat& InvElem(const TSparseQmat& Src, double Threshold);
    TSparseQmat& LogN(double Base);
    TSparseQmat& LogN(double Base, const TSparseQmat& Src);
    TSparseQmat& Offset(double Value);
    TSparseQmat& Offset(const TCplx& Value);
    TSparseQmat& Power(double Exponent);
    TSparseQmat& Power(const TSparseQmat& Src, const TCplx& Exponent);
    TSparseQmat& Scale(double Factor);
    TSparseQmat& Scale(const TCplx& Factor);
    TSparseQmat& SetVal(double Value);
    TSparseQmat& SetVal(const TCplx& Value);
    TSparseQmat& SetZero();
    // A negation (every value times -1), not a signum.
    TSparseQmat& Sign();
    TSparseQmat& ThreshBottom(double Value);
    TSparseQmat& ThreshBottom(const TSparseQmat& Src, double Value);
    TSparseQmat& ThreshTop(double Value);
    TSparseQmat& ThreshTop(const TSparseQmat& Src, double Value);
    TSparseQmat& Normalize(const TSparseQmat& Src, double Offset, double Factor);

    // Two matrices element by element. The result keeps the pattern of the
    // matrix it is sized from (this one, Num, Sparse1, Base, ...); the other
    // operand's element at each (row, column) of that pattern takes part, 0
    // where it stores none. Sizes and counts are tested with IsEqualSize.
    // Self := Self / Sparse ("not IsEqualSize(Sparse)"), Self * Sparse and
    // Self * conj(Sparse) ("not IsEqualSize(Sparse)!").
    TSparseQmat& DivideElem(const TSparseQmat& Sparse);
    TSparseQmat& MulElem(const TSparseQmat& Sparse);
    TSparseQmat& ConjMulElem(const TSparseQmat& Sparse);
    // Self := Num / Den ("not IsEqualSize(Den)"), Sparse1 * Sparse2 ("not
    // Sparse1.IsEqualSize(Sparse2)").
    TSparseQmat& DivideElem(const TSparseQmat& Num, const TSparseQmat& Den);
    TSparseQmat& MulElem(const TSparseQmat& Sparse1, const TSparseQmat& Sparse2);
    // Self := (Sparse - Offset) / Factor of Sparse's values.
    TSparseQmat& Normalize(const TSparseQmat& Sparse, const TCplx& Offset, double Factor);
    TSparseQmat& PowerSparse(const TSparseQmat& Base, const TSparseQmat& Exponent);
    // Complex values from magnitudes and phases ("not
    // AmpltSparse.IsEqualSize(PhaseSparse)"), from real and imaginary parts
    // ("not ReSparse.IsEqualSize(ImSparse)").
    TSparseQmat& PolarToCart(const TSparseQmat& AmpltSparse, const TSparseQmat& PhaseSparse);
    TSparseQmat& RealToCplx(const TSparseQmat& ReSparse, const TSparseQmat& ImSparse);
    // The two outputs get this complex matrix's pattern and its real and
    // imaginary parts, resp. magnitudes and phases. Either may be Self.
    void CplxToReal(TSparseQmat& ReSparse, TSparseQmat& ImSparse) const;
    void CartToPolar(TSparseQmat& AmpltSparse, TSparseQmat& PhaseSparse) const;

    // ---- Statistics -----------------------------------------------------------
    // Over all Rows*Cols elements, implicit zeros included: the sum (0 with no
    // stored values), the mean and the root mean square (NaN for a matrix of
    // no elements).
    double Sum() const;
    double Mean() const;
    double RMS() const;
    // Of the stored values only (the vector's Max and Min; NaN when none).
    double Max() const;
    double Min() const;
    // Complex forms over the stored values: sum, mean of the stored values,
    // the largest and smallest by magnitude.
    void Sum(TCplx& Z) const;
    void Mean(TCplx& Z) const;
    void Max(TCplx& Z) const;
    void Min(TCplx& Z) const;
    // Storage position of the first stored value equal to Value, -1 when none.
    int32_t Find(double Value) const;
    int32_t Find(const TCplx& Value) const;

    // ---- Products and sums ------------------------------------------------------
    // Self := B C ("B.Rows <> C.Cols" when B.Cols <> C.Rows). The result
    // starts with room for B.NonZeros + C.NonZeros entries and doubles it as
    // needed; when that would pass MaxNonZeroCount the product raises
    // "Sparse matrix multiply: MaxNonZeroCount reached!" ("... limit
    // reached!" for a real B and a complex C) and Self is left as it was.
    TSparseQmat& Mul(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount);
    // Self := B conj(C).
    TSparseQmat& ConjMul(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount);
    // Self := B + C ("(A.Rows <> B.Rows) or (A.Cols <> B.Cols)"); room starts
    // at max(B.NonZeros, C.NonZeros) and doubles, or the sum raises "Sparse
    // matrix add: MaxNonZeroCount reached!".
    TSparseQmat& Add(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount);
    // Self := B - C (room up to 10000000 entries).
    TSparseQmat& Sub(const TSparseQmat& B, const TSparseQmat& C);
    // Y := A X, Rows x X.Cols ("Cols <> X.Rows"); Y := X A, X.Rows x Cols
    // ("Cols <> X.Rows" when X.Cols <> Rows). Complex when either is; X may be Y.
    void MulRight(const TQmat& X, TQmat& Y) const;
    void MulLeft(const TQmat& X, TQmat& Y) const;
    // Y := Y + A ("fRows <> Y.Rows", "fCols <> Y.Cols"); a real Y becomes
    // complex for a complex A.
    void Add(TQmat& Y) const;
    // y := A x ("x.Length <> FCols"); y := A' x, not conjugated ("X.Length <>
    // FRows"). Complex when either is; x may be y.
    void MulRight(const TVec& x, TVec& y) const;
    void MulLeft(const TVec& x, TVec& y) const;
    // The largest magnitude of A X - B, or with Transposed of A^H X - B (the
    // system the direct solve solves for spsAT). "x.Length <> FCols" /
    // "X.Length <> FRows" for X, "B.Length <> FRows" / "B.Length <> FCols" for B.
    double ResidualNorm(const TVec& B, const TVec& X, bool Transposed) const;

    // ---- Conversions -------------------------------------------------------------
    // Self := the elements of Qmat whose magnitude is above Threshold, NaNs
    // included (every element with DontStripZeros); an empty Qmat gives an
    // empty matrix of its shape.
    TSparseQmat& DenseToSparse(const TQmat& Qmat, double Threshold = 0);
    // Qmat := the dense matrix ("MaxElemCount reached!" when Rows*Cols > MaxElemCount).
    void SparseToDense(TQmat& Qmat, int64_t MaxElemCount = INT32_MAX) const;
    // The largest column - row and row - column over the stored entries.
    void DiagonalsCount(int32_t& SuperDiag, int32_t& SubDiag) const;
    // Banded := LAPACK's band storage, (SuperDiag + SubDiag + 1) x Cols, with
    // its SuperDiag and SubDiag set ("(SuperDiag+SubDiag)*Cols > MaxElemCount"
    // when that element count passes MaxElemCount).
    void SparseToBanded(TQmat& Banded, int64_t MaxElemCount = INT32_MAX) const;
    // Self := the Banded.Cols square matrix of the band elements (Banded's
    // SuperDiag and SubDiag) whose magnitude is above Threshold.
    TSparseQmat& BandedToSparse(const TQmat& Banded, double Threshold = 0);
    // Triplets := 3 x NonZeros: rows, columns, values (a complex table for a
    // complex matrix, or with SplitComplex a real 4-row table: rows, columns,
    // real parts, imaginary parts), in stored order.
    void SparseToTriplets(TQmat& Triplets, bool SplitComplex = false) const;
    // Self := ARows x ACols from a 3-row table ("Triplets.Rows <> 3"); indices
    // rounded; duplicates summed, zeros dropped unless DontStripZeros.
    TSparseQmat& TripletsToSparse(int32_t ARows, int32_t ACols, const TQmat& Triplets);

    // ---- Transposes ------------------------------------------------------------------
    // Self := (P Src Q)' in UMFPACK's sense, Src.Cols x Src.Rows: row i of the
    // result is column Q[i] of Src (every column in order when Q is empty,
    // else Q's columns only) and column k is row P[k] of Src (identity when
    // P is empty). "P is not a permutation of the rows", "Q[i] out of range".
    TSparseQmat& Transp(const TSparseQmat& Src, const TIntArray& P, const TIntArray& Q);
    TSparseQmat& Transp(const TSparseQmat& Src);
    TSparseQmat& Transp();
    // Self := the conjugate transpose of Src.
    TSparseQmat& Adjung(const TSparseQmat& Src);

    // ---- Structure ---------------------------------------------------------------------
    // Vec := diagonal kk (row - column = kk, so kk > 0 lies below the main
    // one), indexed by column: min(Rows, Cols) elements, more when a diagonal
    // above the main one of a wide matrix reaches further columns. "abs(kk) >
    // Rows", "(kk > Cols".
    void Diag(TVec& Vec, int32_t kk) const;
    // Self := the entries of Src below (above) the diagonal, and on it when
    // IncludeDiag.
    TSparseQmat& LowerTriangle(const TSparseQmat& Src, bool IncludeDiag);
    TSparseQmat& UpperTriangle(const TSparseQmat& Src, bool IncludeDiag);
    // The entries below, on and above the diagonal into three parts; the
    // diagonal goes to LowerTriang instead of Diag with DiagToLower.
    void Split(TSparseQmat& LowerTriang, TVec& Diag, TSparseQmat& UpperTriang, bool DiagToLower) const;
    // Self := LowerTriang + diag(Diag) + UpperTriang (exact zeros of Diag not
    // stored), resp. LowerTriang + UpperTriang. The two parts must have one
    // size: "(LowerTriang.Rows <> UpperTriang.Rows) or (LowerTriang.Cols <>
    // UpperTriang.Cols)"; then "Diag.Complex <> LowerTriang.Complex",
    // "Diag.Compelx <> UpperTriang.Complex", "Diag.Length <> Min(FCols,FRows)",
    // resp. "UpperTriang.Complex <> LowerTriang.Complex".
    TSparseQmat& AddSplit(const TSparseQmat& LowerTriang, const TVec& Diag, const TSparseQmat& UpperTriang);
    TSparseQmat& AddSplit(const TSparseQmat& LowerTriang, const TSparseQmat& UpperTriang);
    // Entries whose magnitude is not above Threshold are removed (kept as
    // explicit zeros with DontStripZeros).
    TSparseQmat& ZeroThresh(double Threshold);
    // Same shape and kind as Qmat and: StoredOnly, every stored value equal to
    // Qmat's element there (within Tolerance per part when it is positive);
    // otherwise Qmat converted with DenseToSparse(Qmat, 0) is Equal to Self.
    bool Equal(const TQmat& Qmat, double Tolerance, bool StoredOnly) const;

    // ---- Generators -----------------------------------------------------------------
    // Self := a random real Cols x Cols system matrix, diagonally dominant by
    // column (symmetric when Symmetric), with Density percent of the possible
    // entries drawn; X := uniform values in [0, 1), B := A X. The generator is
    // seeded from the clock. "Random sparse: MaxNonZeroCount reached!" when
    // the entries would need more room than MaxNonZeroCount (Self unchanged).
    TSparseQmat& RandomSparse(TVec& X, TVec& B, bool Symmetric, double Density, int32_t MaxNonZeroCount);
    // Fills indx with distinct random integers Round(Random*N). "Length(indx)
    // <= 1"; "Length(indx) > N+1" when there are not that many values.
    static void dmpl(int32_t N, TIntArray& indx);
    // Dst := a real picture of the pattern, Width pixels along the longer
    // side: each stored entry adds the cell's area (pdsPattern), adds its
    // magnitude times the area (pdsAverage), or keeps the largest of those
    // (pdsPeak). "Width <= 0".
    void PixelDownSample(TQmat& Dst, int32_t Width, TPixelDownSample Method) const;

    // ---- Settings -------------------------------------------------------------
    bool DontStripZeros() const noexcept { return FDontStripZeros; }
    void SetDontStripZeros(bool Value) noexcept { FDontStripZeros = Value; }
    bool AutoClearReport() const noexcept { return FAutoClearReport; }
    void SetAutoClearReport(bool Value) noexcept { FAutoClearReport = Value; }
    TReportLevel ReportLevel() const noexcept { return FReportLevel; }
    // Also Control[0] := ordinal.
    void SetReportLevel(TReportLevel Value) noexcept;
    int32_t RefinmentIters() const noexcept { return FRefinmentIters; }
    // RefinmentIters := max(Value, 0); Control[7] := Value as given.
    void SetRefinmentIters(int32_t Value) noexcept;
    TSparseSystem SparseSystem() const noexcept { return FSparseSystem; }
    // Also SystemText := the system's string.
    void SetSparseSystem(TSparseSystem Value) noexcept;
    const std::string& SystemText() const noexcept { return FSystemText; }
    int32_t BlockSize() const noexcept { return FBlockSize; }
    // Also Control[4] := Value.
    void SetBlockSize(int32_t Value) noexcept;
    TIterativeMethod IterativeMethod() const noexcept { return FIterativeMethod; }
    void SetIterativeMethod(TIterativeMethod Value) noexcept { FIterativeMethod = Value; }
    TConvergenceCheck ConvergenceCheck() const noexcept { return FConvergenceCheck; }
    void SetConvergenceCheck(TConvergenceCheck Value) noexcept { FConvergenceCheck = Value; }
    double Tolerance() const noexcept { return FTolerance; }
    void SetTolerance(double Value) noexcept { FTolerance = Value; }
    int32_t MaxIters() const noexcept { return FMaxIters; }
    void SetMaxIters(int32_t Value) noexcept { FMaxIters = Value; }
    int32_t VectorCount() const noexcept { return FVectorCount; }
    // VectorCount := max(Value, 2).
    void SetVectorCount(int32_t Value) noexcept;

    // Public, not published.
    bool AutoPattern() const noexcept { return FAutoPattern; }
    void SetAutoPattern(bool Value) noexcept { FAutoPattern = Value; }
    int32_t ActualIters() const noexcept { return FActualIters; }
    void SetActualIters(int32_t Value) noexcept { FActualIters = Value; }
    double BackError() const noexcept { return FBackError; }
    void SetBackError(double Value) noexcept { FBackError = Value; }
    const std::string& QmatError() const noexcept { return FQmatError; }
    void SetQmatError(const std::string& Value) { FQmatError = Value; }

    // The direct solver's parameters and statistics, and the handles of its
    // symbolic analysis (kept between solves) and numeric factorization.
    TDoubleControl& Control() noexcept { return *FControl; }
    const TDoubleControl& Control() const noexcept { return *FControl; }
    TDoubleInfo& Info() noexcept { return *FInfo; }
    const TDoubleInfo& Info() const noexcept { return *FInfo; }
    void*& Symbolic() noexcept { return FSymbolic; }
    void*& Numeric() noexcept { return FNumeric; }

private:
    friend void Detail::CheckStorage(const TSparseQmat& S);
    void MarkStructureChanged() noexcept { FStructureChecked.store(false, std::memory_order_relaxed); }
    // The vector's length-change notification: Complex and NonZeros follow it.
    void DoSetCols(TVec& Sender);
    // Gives Values N entries of the kind Complex, keeping what stays.
    void ResizeValues(int32_t N, bool Complex);
    // Values := N entries of the kind Complex, the first of them Saved.
    void RewriteValues(const TCplxArray& Saved, int32_t N, bool Complex);
    void AddPending(int32_t ARow, int32_t ACol);
    void CheckReadable(int32_t ARow, int32_t ACol, bool WantComplex) const;
    // Position of the entry at (ARow, ACol) in Ai and Values, -1 when none.
    int32_t FindEntry(int32_t ARow, int32_t ACol) const;
    void ConvertTriplets(int32_t RowCount, int32_t ColCount, const TIntArray& Row, const TIntArray& Column,
                         const TCplxArray* CValues, const TSampleArray* Values, double Threshold);

    int32_t FRows = 0;
    int32_t FCols = 0;
    int32_t FNonZeros = 0;
    bool FComplex = false;
    TIntArray FAp;
    TIntArray FAi;
    std::unique_ptr<TVec> FValues;
    bool FSyncingValues = false;
    // Ap and Ai passed the full check and have not been handed out for
    // writing since (atomic: const operations may run side by side).
    mutable std::atomic<bool> FStructureChecked{false};

    TIntArray FPendingRows, FPendingCols;
    TSampleArray FPendingValues;
    TCplxArray FPendingCValues;
    int32_t FPendingMaxRow = 0;
    int32_t FPendingMaxCol = 0;

    std::string FSystemText;
    int32_t FRefinmentIters = 0;
    TIterativeMethod FIterativeMethod = itmSGS;
    TSparseSystem FSparseSystem = spsA;
    std::string FQmatError;
    bool FAutoPattern = true;
    TReportLevel FReportLevel = prlBasic;
    TConvergenceCheck FConvergenceCheck = cvcNorm2;
    double FTolerance = 0;
    int32_t FMaxIters = 0;
    int32_t FActualIters = 0;
    int32_t FVectorCount = 0;
    bool FAutoClearReport = true;
    double FBackError = 0;
    int32_t FBlockSize = 0;
    bool FDontStripZeros = false;
    void* FSymbolic = nullptr;
    void* FNumeric = nullptr;
    std::unique_ptr<TDoubleControl> FControl;
    std::unique_ptr<TDoubleInfo> FInfo;

public:
    // ---- Direct solving through UMFPACK (SparseSolve.cpp) ---------------------
    // The system SystemText of this square matrix solved for B into X (sized
    // like B), real or complex (B of the matrix's kind). Raises "FCols <>
    // B.Length", "B.Complex" (a complex B for a real matrix), "B.Complex <>
    // Complex" (a real B for a complex one), "not Quadratic" before any solver
    // call. Solver failures do not raise: QmatError names the first failed
    // step, the report buffer RtlStrings holds the report.
    void Solve(const TVec& B, TVec& X);
    // One factorization, then one solve per column of B into the same column
    // of X. Also raises "FCols <> B.Cols", "B.Rows = 0!", "FCols <> B.Rows".
    void Solve(const TQmat& B, TQmat& X);
    // Y := the inverse, by solving for the Cols x Cols identity.
    void Inv(TQmat& Y);
    // The common handling of one solver call's status: the first failure's
    // text into QmatError, UMFPACK's statistics and status report, and
    // Name + " failed!" into the report buffer.
    void UmfErrorCheck(int Status, const char* Name, bool AlwaysReport, bool NoInfo);

private:
    struct TUmfOperand;
    struct TNumericRelease;
    void CheckSolvable() const;
    // The matrix as UMFPACK reads it (sorted columns without duplicates).
    void PrepareOperand(TUmfOperand& A) const;
    void BeginSolve();
    // Symbolic analysis (when AutoPattern) and numeric factorization.
    void Factor(const TUmfOperand& A);
    // Releases the numeric factorization; ActualIters and BackError from Info.
    void EndSolve();
    void ReleaseSymbolic() noexcept;
    void ReleaseNumeric() noexcept;
    // The kind of values the kept symbolic analysis was made for.
    bool FSymbolicComplex = false;

public:
    // ---- Matrix Market exchange (SparseMatrixMarket.cpp) ----------------------
    // Appends the coordinate form to Strings when Format is spfMatrixMarket
    // (anything else writes nothing): the header, comment and size lines,
    // then one line per stored entry, column by column: 1-based row and
    // column, then the value (complex: real and imaginary part), separated by
    // two blanks, every number in the shortest text that reads back as the
    // same double, with '.' whatever the locale. The caption is not written;
    // Flag has no effect.
    void ValuesToStrings(TStrings& Strings, TSparseFormat Format, bool Flag = false) const;
    // Replaces the matrix by the one the Matrix Market lines describe
    // (coordinate or array form; real, integer, complex or pattern;
    // general, symmetric, skew-symmetric or hermitian, the symmetric kinds
    // listing the lower triangle, an array file packed column by column).
    // Caption := the comment lines after the header, each with CR LF. The
    // whole text is checked before the matrix changes: the header
    // ("Format must be HarwellBoeing or MatrixMarket!", "not (Strings.Count >
    // 1)", "Strings not in MatrixMarket format!", "Matrix object required!"),
    // the size line, and the entries against it (their count, index ranges
    // "Invalid triplet!", the triangle of the symmetric kinds, numbers that do
    // not parse); "Matrix Market: ..." names the line at fault. Duplicate
    // positions are summed and exact zeros dropped (TripletsToSparse).
    void StringsToValues(const TStrings& Strings, TSparseFormat Format);
    // The coordinate form as a file (created or replaced), CR LF line ends.
    void SaveToMatrixMarketFile(const std::string& FileName) const;
    // StringsToValues of the file's lines; a missing file raises the file
    // stream's error naming it.
    void LoadFromMatrixMarketFile(const std::string& FileName);
    // Harwell-Boeing files are not supported: both raise "Harwell-Boeing
    // files are not supported" and touch neither the matrix nor the file.
    void LoadFromHarwellBoeingFile(const std::string& FileName);
    void SaveToHarwellBoeingFile(const std::string& FileName) const;

    // ---- Stream format and files (SparseStreams.cpp) --------------------------
    // An 84-byte header (21 singles: the solver settings, Rows, Cols,
    // NonZeros, version 150), the row indices Ai and column starts Ap as
    // Int32, the values as a vector stream in Precision, then the caption.
    // Raises when a size or setting cannot be stored exactly in a single
    // (above 2^24).
    virtual void SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const;
    // Reads the layout above. Everything is checked before the matrix
    // changes: a short header raises "Error reading stream!", a wrong version
    // or an invalid slot "Wrong file format! ...", index arrays, values or
    // caption past the stream's end "Error reading stream! ...", column
    // starts or row indices that do not describe a Rows x Cols matrix, or a
    // value count other than NonZeros, "Wrong file format! ...".
    virtual void LoadFromStream(TStream& Stream);
    // SaveToStream in doubles: the file is created (or replaced), or with
    // Append extended at its end (created when missing); a failed save leaves
    // the file as it was (SaveFile).
    virtual void SaveToFile(const std::string& FileName, bool Append = false) const;
    // LoadFromStream of the file; a missing file raises the file stream's
    // error naming it.
    virtual void LoadFromFile(const std::string& FileName);

    // ---- Iterative solving (SparseIterative.cpp) -----------------------------
    // Solves A X = B with the driver IterativeMethod names, X holding the
    // starting guess on entry (X may be B). Symmetric: only the lower triangle
    // of a symmetric matrix is stored. Raises "B.Length <> X.Length",
    // "B.Complex or X.Complex", "FCols <> B.Length", "not Quadratic",
    // "Iterative solve: matrix must be real!", "Iterative solve: unknown
    // method!" and "Iterative solve: Symmetric matrix must contain only lower
    // triangle!" before any driver runs. The
    // driver writes ActualIters, BackError and a reset Tolerance; its error
    // flag goes to IterativeStatus and its text to QmatError ('' for 0).
    void SolveIterative(const TVec& B, TVec& X, bool Symmetric);
    // The error flag of the last iterative solve. GMRES gives 2 when it
    // stalled and 8 when it reached MaxIters (the other methods 2).
    int32_t IterativeStatus() const noexcept { return FIterativeStatus; }
    // The last iterative solve ended with a warning rather than an error: the
    // tolerance was reset (4) or the incomplete factorization fudged (7), and
    // X met the test; or GMRES stalled (2), and X is its last approximation.
    bool IterativeWarning() const noexcept;

private:
    int32_t FIterativeStatus = 0;
};

using TSparseQmat1 = TSparseQmat;
using TSparseQmat2 = TSparseQmat;

} // namespace Sparse
} // namespace Kelrune
