/*
 * Keeps a row-major dense matrix of real or complex elements in one block of doubles, a complex
 * element being two adjacent doubles. FRows, FCols and the capacity FActualSize count elements of
 * the current kind, so a kind switch halves or doubles the last two over the same doubles. Every
 * change of shape or storage rebuilds the row-pointer table from FRows and FCols and may report
 * through OnSetSize. Storage is either owned, or adopted from the caller and then only viewed
 * until a resize replaces it.
 */
#include "kelrune/core/vecmat/matrix/Qmat.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Storage.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecWindows.h"
#include "kelrune/native/transpose/Transpose.h"

namespace Kelrune {

namespace {

// Spare bytes behind the last element: vector kernels may read a whole line
// past it.
constexpr int64_t SpareBytes = 64;

// Capacities are kept even so that halving FActualSize on a switch to complex leaves no half
// element: 5 becomes 6, and 6 stays 6.
int64_t RoundUpEven(int64_t N) noexcept { return N + (N & 1); }

// Capacity after Size: the shape's element count, at least the pool's
// pre-size (halved when complex), made even.
int64_t CapacityFor(int64_t Elements, bool Complex) noexcept {
    // With a pre-size Dim of 4, a real matrix gets at least 16 elements and a complex one 8, which
    // is the same 16 doubles; a complex 3x3 then needs max(9, 8) = 9, rounded up to 10.
    const int64_t Dim = QmatCacheElements.load(std::memory_order_relaxed);
    const int64_t Minimum = Complex ? Dim * Dim / 2 : Dim * Dim;
    return RoundUpEven(std::max(Elements, Minimum));
}

void CopyDoubles(double* Dst, const double* Src, int64_t Count) noexcept {
    // memmove permits overlapping ranges, and a zero count never touches the pointers, which are
    // null after ReleaseStorage.
    if (Count > 0)
        std::memmove(Dst, Src, static_cast<std::size_t>(Count) * sizeof(double));
}

// Count elements of Width doubles each, from Src stepping SrcStep doubles to
// Dst stepping DstStep doubles: column copies.
void CopyStrided(const double* Src, int64_t SrcStep, double* Dst, int64_t DstStep, int64_t Count,
                 int32_t Width) noexcept {
    // For a column of a complex matrix with 4 columns, Width is 2, SrcStep is 2 in the vector, and
    // DstStep is 8 (one row's doubles) in the matrix.
    for (int64_t K = 0; K < Count; ++K)
        for (int32_t W = 0; W < Width; ++W)
            Dst[K * DstStep + W] = Src[K * SrcStep + W];
}

int32_t Width(bool Complex) noexcept { return Complex ? 2 : 1; }

// The negative-argument checks of the ranged row and column copies.
void CheckRangeArgs(int32_t VecIndex, int32_t Row, int32_t Col, int32_t Len) {
    CheckNonNegative(VecIndex, "VecIndex < 0");
    CheckNonNegative(Row, "Row < 0");
    CheckNonNegative(Col, "Col < 0");
    CheckNonNegative(Len, "Len < 0");
}

} // namespace

// Each new matrix starts with the global condition-check default as read at construction.
TQmat::TQmat() : TPooledObjectSettings(QmatConditionCheckDefault.load(std::memory_order_relaxed)) {}

TQmat::~TQmat() { ReleaseStorage(); }

// ---- Shape --------------------------------------------------------------------

TQmat& TQmat::Size(int32_t Rows, int32_t Cols, bool Complex) {
    CheckNonNegative(Rows, "Size: Rows < 0");
    CheckNonNegative(Cols, "Size: Cols < 0");
    const int64_t Elements = int64_t(Rows) * Cols;
    const int64_t Capacity = CapacityFor(Elements, Complex);
    // The capacity must fit when counted in doubles, not elements, so a complex capacity counts
    // twice.
    Require(Capacity * Width(Complex) <= MaxStorageDoubles, "Size: Rows*Cols too large");
    // A row's doubles are counted in 32 bits too, even in a matrix without rows.
    Require(int64_t(Cols) * Width(Complex) <= MaxStorageDoubles, "Size: Rows*Cols too large");
    // A real matrix with an odd column count has no exact complex view: the
    // row table must then be rebuilt even when the shape comes out the same.
    const bool Inexact = Complex && !FComplex && (FCols & 1) != 0 && ElementCount() > 0;
    const bool KindChanges = Complex != FComplex;
    // The kind changes before any reallocation: Reallocate sizes by FComplex, and ChangeKind
    // converts FActualSize into the new kind's elements so that it compares with Capacity.
    if (KindChanges)
        ChangeKind(Complex);
    // The same shape with an exact view needs no new storage; only a kind change is reported.
    if (!Inexact && Rows == FRows && Cols == FCols) {
        if (KindChanges)
            NotifySetSize();
        return *this;
    }
    // A failed allocation leaves the matrix as it was, kind included.
    if (FAdopted || Capacity != FActualSize) {
        try {
            Reallocate(static_cast<int32_t>(Capacity));
        } catch (...) {
            if (KindChanges)
                ChangeKind(!Complex);
            throw;
        }
    }
    if (KindChanges)
        NotifySetSize();
    FRows = Rows;
    FCols = Cols;
    // Rebuild2DArray reads FRows and FCols, so they are stored first.
    Rebuild2DArray();
    NotifySetSize();
    return *this;
}

void TQmat::SetComplex(bool Value) {
    if (Value == FComplex)
        return;
    // A real 3x4 matrix becomes a complex 3x2; a real 3x3 is refused unless it is empty.
    Require(!Value || (FCols & 1) == 0 || ElementCount() <= 0, "SetComplex: Cols is odd");
    ChangeKind(Value);
    NotifySetSize();
}

void TQmat::ChangeKind(bool Value) noexcept {
    // No data moves: the same doubles are re-read as elements of the new kind, and FQuadratic
    // follows the new column count.
    FComplex = Value;
    if (Value) {
        FCols /= 2;
        FActualSize /= 2;
    } else {
        FCols *= 2;
        FActualSize *= 2;
    }
    FQuadratic = FRows == FCols;
}

void TQmat::SetActualSize(int32_t Value) {
    if (Value == FActualSize)
        return;
    Require(Value >= 0, "SetActualSize: Value < 0");
    const int64_t Capacity = RoundUpEven(Value);
    Require(Capacity >= ElementCount(), "SetActualSize: Value < Rows*Cols");
    Require(Capacity * Width(FComplex) <= MaxStorageDoubles, "SetActualSize: Value too large");
    // Reallocate copies nothing, so the current element values are not carried into the new block.
    Reallocate(static_cast<int32_t>(Capacity));
    Rebuild2DArray();
}

void TQmat::Reallocate(int32_t Capacity) {
    const int64_t Bytes = int64_t(Capacity) * Width(FComplex) * int64_t(sizeof(double));
    // Spare bytes are added and the total is rounded up to a multiple of 32: a real capacity of 6
    // is 48 bytes, giving (48 + 64 + 31) / 32 * 32 = 128; a zero capacity asks for 0 bytes.
    const int64_t RawSize = Bytes > 0 ? (Bytes + SpareBytes + 31) / 32 * 32 : 0;
    // The new block is obtained before the old one is released, so a throwing allocation leaves
    // the matrix unchanged.
    double* Block = AllocateStorage(RawSize, "SetActualSize");
    ReleaseStorage();
    // FData tracks only owned blocks; Adopt sets FValues alone, which keeps ReleaseStorage from
    // freeing the caller's memory.
    FData = FValues = Block;
    FRawSize = RawSize;
    FActualSize = Capacity;
}

void TQmat::ReleaseStorage() noexcept {
    // Adopted storage is the caller's: only the view of it is dropped.
    FreeStorage(FData);
    FData = FValues = nullptr;
    FRawSize = 0;
    FActualSize = 0;
    FAdopted = false;
}

void TQmat::FreeMemory() {
    FRows = FCols = 0;
    ReleaseStorage();
    Rebuild2DArray();
}

void TQmat::Rebuild2DArray() {
    // The table has one slot per row even for a matrix without columns: a 3x0 matrix gives three
    // null pointers and leaves FIsPowerOfTwo and FQuadratic as they were.
    FRowTable.assign(static_cast<std::size_t>(FRows), nullptr);
    if (ElementCount() == 0)
        return;
    for (int32_t I = 0; I < FRows; ++I)
        FRowTable[I] = RowPtr(I);
    FIsPowerOfTwo = CheckPowerOfTwo(FRows) && CheckPowerOfTwo(FCols);
    FQuadratic = FRows == FCols;
}

void TQmat::NotifySetSize() {
    if (FOnSetSize)
        FOnSetSize(*this);
}

// ---- Settings and pool hooks ----------------------------------------------------

void TQmat::SetRefineSolution(bool Value) noexcept {
    FRefineSolution = Value;
    // Switching refinement clears the stored error estimates.
    FBackError = 0.0;
    FForwError = 0.0;
}

void TQmat::Reset() {
    // A pooled matrix must never keep viewing a caller's storage.
    if (FAdopted)
        FreeMemory();
    SetComplex(false);
    FTriangleForm = tfUpper;
    FConditionNumber = cnNone;
    FBalance = btFull;
    FConditionCheck = QmatConditionCheckDefault.load(std::memory_order_relaxed);
    FAutoQmatType = false;
    FQmatError.clear();
    FEigGenType = etAzBz;
    FInfo = 0;
    FRefineSolution = false;
    FTriangleUnit = false;
    FCaption.clear();
    FAlpha = {1.0, 0.0};
    FBeta = {0.0, 0.0};
    ResetRand();
    // Size(0, 0) keeps or allocates a block of the pool's pre-size, because CapacityFor never goes
    // below it, so a pooled matrix reuses its storage.
    Size(0, 0, false);
    // The handler is cleared only after Size, so any notification from that resize still reaches
    // it.
    if (FOnSetSize)
        FOnSetSize = nullptr;
}

// ---- Elements -------------------------------------------------------------------

void TQmat::RaiseIndex(int32_t Row, int32_t Col) const {
    // The checks run in order and throw at the first failure; reaching the end leaves only a
    // negative column, so the final raise is unconditional.
    Require(Row <= FRows - 1, "Indx1 > Rows-1");
    Require(Col <= FCols - 1, "Indx2 > Cols-1");
    Require(Row >= 0, "Indx1 < 0");
    ERaise("Indx2 < 0");
}

// A real value on a complex matrix becomes (X, 0); a complex value on a real matrix keeps only its
// real part.
TQmat& TQmat::SetVal(double X) {
    if (FComplex)
        return SetVal(TCplx{X, 0.0});
    std::fill_n(FValues, ElementCount(), X);
    return *this;
}

TQmat& TQmat::SetVal(const TCplx& X) {
    if (!FComplex)
        return SetVal(X.Re);
    std::fill_n(CValuesPtr(), ElementCount(), X);
    return *this;
}

TQmat& TQmat::SetZero() {
    // DoubleCount covers both parts of complex elements.
    std::fill_n(FValues, DoubleCount(), 0.0);
    return *this;
}

TQmat& TQmat::SetZero(int32_t Row, int32_t Col, int32_t ToRow, int32_t ToCol) {
    CheckNonNegative(Row, "Row < 0");
    CheckNonNegative(Col, "Col < 0");
    // Negative starts are always refused, but the bounds only with FConditionCheck; unchecked,
    // ToCol < Col fills nothing through the max with 0, and ToRow < Row skips the loop.
    if (FConditionCheck) {
        Require(Row <= ToRow, "Row > ToRow");
        Require(Col <= ToCol, "Col > ToCol");
        Require(ToRow <= FRows - 1, "ToRows > Rows-1");
        Require(ToCol <= FCols - 1, "ToCols > Cols-1");
    }
    const int32_t W = Width(FComplex);
    for (int32_t R = Row; R <= ToRow; ++R)
        std::fill_n(RowPtr(R) + int64_t(Col) * W, std::max<int64_t>(int64_t(ToCol - Col + 1) * W, 0), 0.0);
    return *this;
}

TQmat& TQmat::SetIt(int32_t Rows, int32_t Cols, bool Complex, std::span<const double> A) {
    Size(Rows, Cols, Complex);
    return SetIt(A);
}

TQmat& TQmat::SetIt(std::span<const double> A) {
    // Unchecked, a span of the wrong size copies only the shorter length, leaving any further
    // elements unchanged.
    if (FConditionCheck)
        Require(int64_t(A.size()) == DoubleCount(),
                FComplex ? "Rows*Cols*2 <> (High(A)+1)" : "Rows*Cols <> (High(A)+1)");
    CopyDoubles(FValues, A.data(), std::min<int64_t>(int64_t(A.size()), DoubleCount()));
    return *this;
}

// ---- Rows and columns -------------------------------------------------------------

TQmat& TQmat::SetRow(const TVec& Vec, int32_t VecIndex, int32_t Row, int32_t Col, int32_t Len) {
    // A zero length or an empty matrix returns before the argument checks, so negative arguments
    // pass unnoticed in that case.
    if (Len == 0 || ElementCount() == 0)
        return *this;
    CheckRangeArgs(VecIndex, Row, Col, Len);
    if (FConditionCheck) {
        Require(FComplex == Vec.Complex(), "Complex <> Vec.Complex");
        Require(Row <= FRows - 1, "Row > Rows-1");
        Require(int64_t(Col) + Len <= FCols, "(Col + Len) > Cols");
        Require(int64_t(VecIndex) + Len <= Vec.Length(), "VecIndex + Len > Vec.Length");
    }
    const int32_t W = Width(FComplex);
    CopyDoubles(RowPtr(Row) + int64_t(Col) * W, Vec.ValuesPtr() + int64_t(VecIndex) * W, int64_t(Len) * W);
    return *this;
}

TQmat& TQmat::SetRow(const TVec& Vec, int32_t Row) {
    CheckNonNegative(Row, "Row < 0");
    if (FConditionCheck) {
        Require(Row <= FRows - 1, "Row > Rows-1");
        Require(Vec.Length() == FCols, "Vec.Length <> Cols");
        Require(FComplex == Vec.Complex(), "Complex <> Vec.Complex");
    }
    if (ElementCount() == 0)
        return *this;
    // DoubleCols doubles fill one whole row, including both parts for complex.
    CopyDoubles(RowPtr(Row), Vec.ValuesPtr(), DoubleCols());
    return *this;
}

TQmat& TQmat::SetCol(const TVec& Vec, int32_t VecIndex, int32_t Row, int32_t Col, int32_t Len) {
    if (Len == 0 || ElementCount() == 0)
        return *this;
    CheckRangeArgs(VecIndex, Row, Col, Len);
    if (FConditionCheck) {
        Require(FComplex == Vec.Complex(), "Complex <> Vec.Complex");
        Require(int64_t(Row) + Len <= FRows, "(Row+Len) > Rows");
        Require(Col <= FCols - 1, "Col > (Cols-1)");
        Require(int64_t(VecIndex) + Len <= Vec.Length(), "VecIndex+ Len > Vec.Length");
    }
    const int32_t W = Width(FComplex);
    CopyStrided(Vec.ValuesPtr() + int64_t(VecIndex) * W, W, RowPtr(Row) + int64_t(Col) * W, DoubleCols(), Len, W);
    return *this;
}

TQmat& TQmat::SetCol(const TVec& Vec, int32_t Col) {
    CheckNonNegative(Col, "Col < 0");
    if (ElementCount() == 0)
        return *this;
    if (FConditionCheck) {
        Require(Vec.Length() == FRows, "Vec.Length <> Vec.Rows");
        Require(Col <= FCols - 1, "Col > (Cols-1)");
        Require(FComplex == Vec.Complex(), "Complex <> Vec.Complex");
    }
    const int32_t W = Width(FComplex);
    // An empty matrix returns before the checks here, unlike the whole-row SetRow, which checks
    // first.
    CopyStrided(Vec.ValuesPtr(), W, RowPtr(0) + int64_t(Col) * W, DoubleCols(), FRows, W);
    return *this;
}

// ---- Copies -------------------------------------------------------------------------

TQmat& TQmat::Copy(const TQmat& Qmat) {
    // With checks off, copying a matrix onto itself returns at once, unchanged.
    if (FConditionCheck)
        CheckNotSelf(*this, Qmat);
    if (&Qmat == this)
        return *this;
    if (Qmat.ElementCount() == 0)
        return Size(0, 0, Qmat.FComplex);
    Size(Qmat);
    CopyDoubles(FValues, Qmat.FValues, DoubleCount());
    return *this;
}

TQmat& TQmat::Copy(const TQmat& Qmat, int32_t QmatRow, int32_t QmatCol, int32_t Row, int32_t Col, int32_t NrRows,
                   int32_t NrCols, bool Transp) {
    CheckNonNegative(QmatRow, "QmatRow < 0");
    CheckNonNegative(QmatCol, "QmatCol < 0");
    CheckNonNegative(Row, "Row < 0");
    CheckNonNegative(Col, "Col < 0");
    CheckNonNegative(NrRows, "NrRows < 0");
    CheckNonNegative(NrCols, "NrCols < 0");
    // With Transp the destination block is NrCols by NrRows: copying 2 rows of 5 columns fills 5
    // rows of 2.
    const int64_t DstRows = Transp ? NrCols : NrRows;
    const int64_t DstCols = Transp ? NrRows : NrCols;
    if (FConditionCheck) {
        CheckNotEmpty(Qmat, "Qmat.Rows*QMat.Cols = 0");
        Require(Qmat.FComplex == FComplex, "Qmat.Complex <> Complex");
        Require(int64_t(QmatRow) + NrRows <= Qmat.FRows, "QmatRow + NrRows > Qmat.Rows");
        Require(int64_t(QmatCol) + NrCols <= Qmat.FCols, "QmatCol + NrCols > Qmat.Cols");
        Require(Row + DstRows <= FRows, "Row + NrRows > Rows");
        Require(Col + DstCols <= FCols, "Col + NrCols > Cols");
        CheckNotSelf(*this, Qmat);
    }
    if (NrRows == 0 || NrCols == 0)
        return *this;
    if (Transp) {
        if (FComplex)
            Native::TransposeCopy(Qmat.CRowPtr(QmatRow) + QmatCol, Qmat.FCols, CRowPtr(Row) + Col, FCols, NrRows,
                                  NrCols, false);
        else
            Native::TransposeCopy(Qmat.RowPtr(QmatRow) + QmatCol, Qmat.FCols, RowPtr(Row) + Col, FCols, NrRows, NrCols);
        return *this;
    }
    const int32_t W = Width(FComplex);
    for (int32_t R = 0; R < NrRows; ++R)
        CopyDoubles(RowPtr(Row + R) + int64_t(Col) * W, Qmat.RowPtr(QmatRow + R) + int64_t(QmatCol) * W,
                    int64_t(NrCols) * W);
    return *this;
}

TQmat& TQmat::Assign(const TQmat& Qmat) {
    CheckNotSelf(*this, Qmat);
    // Data is copied only when KelruneAssignCopyData is set; the settings below are always taken.
    if (KelruneAssignCopyData)
        Copy(Qmat);
    FQuadratic = Qmat.FQuadratic;
    FAutoQmatType = Qmat.FAutoQmatType;
    FEigGenType = Qmat.FEigGenType;
    FBalance = Qmat.FBalance;
    FConditionCheck = Qmat.FConditionCheck;
    FConditionNumber = Qmat.FConditionNumber;
    FConditionNr = Qmat.FConditionNr;
    FRefineSolution = Qmat.FRefineSolution;
    FTriangleForm = Qmat.FTriangleForm;
    FTriangleUnit = Qmat.FTriangleUnit;
    FSuperDiag = Qmat.FSuperDiag;
    FSubDiag = Qmat.FSubDiag;
    FCaption = Qmat.FCaption;
    FDirty = Qmat.FDirty;
    FTag = Qmat.FTag;
    return *this;
}

TQmat& TQmat::CopyVec(const TVec& Vec, int32_t NrRows) {
    if (Vec.Length() == 0)
        return Size(0, 0, Vec.Complex());
    // Vec is split into NrRows rows: length 12 with NrRows 3 gives a 3x4 matrix; unchecked, length
    // 10 gives 3x3 and copies 9 elements.
    Require(NrRows >= 1, "CopyVec: NrRows < 1");
    if (FConditionCheck)
        Require(Vec.Length() % NrRows == 0, "Vec.Length mod NrRows <> 0");
    Size(NrRows, Vec.Length() / NrRows, Vec.Complex());
    CopyDoubles(FValues, Vec.ValuesPtr(), DoubleCount());
    return *this;
}

TQmat& TQmat::CopyVec(const TVec& Vec, int32_t VecIndex, int32_t Len, int32_t Row, int32_t Col) {
    if (Len == 0)
        return *this;
    CheckRangeArgs(VecIndex, Row, Col, Len);
    // StartPos is the row-major element index: Row 1, Col 2 with 4 columns gives 6, which is
    // scaled by W to doubles.
    const int64_t StartPos = int64_t(Row) * FCols + Col;
    if (FConditionCheck) {
        Require(Vec.Length() != 0, "Vec.Length = 0");
        Require(Vec.Complex() == FComplex, "Vec.Complex <> Complex");
        Require(int64_t(VecIndex) + Len <= Vec.Length(), "VecIndex + Len > Vec.Length");
        Require(StartPos + Len <= ElementCount(), "(StartPos +VecIndex + Len) > Qmat.Cols*Qmat.Rows");
    }
    const int32_t W = Width(FComplex);
    CopyDoubles(FValues + StartPos * W, Vec.ValuesPtr() + int64_t(VecIndex) * W, int64_t(Len) * W);
    return *this;
}

// ---- Foreign storage -------------------------------------------------------------------

void TQmat::Adopt(void* A, int32_t ARows, int32_t ACols, bool IsComplex) {
    CheckNonNegative(ARows, "Adopt: ARows < 0");
    CheckNonNegative(ACols, "Adopt: ACols < 0");
    Require(A != nullptr || int64_t(ARows) * ACols <= 0, "Adopt: A = nil");
    // FreeMemory drops any owned block first, leaving FData null and FActualSize 0, so the
    // caller's memory is only viewed, and a Size to a new shape replaces it.
    FreeMemory();
    FComplex = IsComplex;
    FRows = ARows;
    FCols = ACols;
    FValues = static_cast<double*>(A);
    FAdopted = true;
    Rebuild2DArray();
}

void TQmat::Disown(void*& A, int32_t& ARows, int32_t& ACols, bool& IsComplex) {
    // The pointer and shape are handed back only for adopted storage; IsComplex is reported either
    // way.
    A = FAdopted ? FValues : nullptr;
    ARows = FAdopted ? FRows : 0;
    ACols = FAdopted ? FCols : 0;
    IsComplex = FComplex;
    Disown();
}

void TQmat::Disown() {
    // An owned block is kept with its capacity; only the shape is cleared.
    if (FAdopted) {
        FValues = nullptr;
        FAdopted = false;
    }
    FRows = FCols = 0;
    Rebuild2DArray();
}

} // namespace Kelrune
