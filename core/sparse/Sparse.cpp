// The sparse matrix's storage, settings, copying, comparison and element
// access. The conversion from triplets is in SparseTriplets.cpp.
#include "kelrune/core/sparse/Sparse.h"

#include <algorithm>
#include <cmath>

#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/detail/QmatChecks.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

// Indexes outside an array raise the run-time library's range error.
constexpr const char* RangeErrorText = "Range check error";

// Marks the matrix's own changes of its values vector, which DoSetCols must
// not answer, for the guard's lifetime.
class TValuesSync {
public:
    explicit TValuesSync(bool& Flag) noexcept : FFlag(Flag) { FFlag = true; }
    ~TValuesSync() { FFlag = false; }
    TValuesSync(const TValuesSync&) = delete;
    TValuesSync& operator=(const TValuesSync&) = delete;

private:
    bool& FFlag;
};

// The first Count values of V read from its doubles as values of the kind
// AsComplex says, whatever V's flag says now.
TCplxArray StoredValues(const TVec& V, bool AsComplex, int32_t Count) {
    TCplxArray Saved(static_cast<std::size_t>(std::max(Count, 0)));
    const double* Raw = V.ValuesPtr();
    for (std::size_t i = 0; i < Saved.size(); ++i)
        Saved[i] = AsComplex ? TCplx{Raw[2 * i], Raw[2 * i + 1]} : TCplx{Raw[i], 0};
    return Saved;
}

int32_t RoundToInt(double X) noexcept { return static_cast<int32_t>(std::nearbyint(X)); }

// Each double of A and B equal, within Tolerance when it is positive.
bool SameValues(const TVec& A, const TVec& B, double Tolerance) {
    if (A.Complex() != B.Complex() || A.Length() != B.Length())
        return false;
    auto X = A.Values();
    auto Y = B.Values();
    for (std::size_t i = 0; i < X.size(); ++i) {
        bool Same = Tolerance > 0 ? std::fabs(X[i] - Y[i]) <= Tolerance : X[i] == Y[i];
        if (!Same)
            return false;
    }
    return true;
}

} // namespace

const char* SparseSystemText(TSparseSystem System) noexcept {
    static constexpr const char* Texts[] = {"Ax=b",   "A'x=b", "P'Lx=b", "L'Px=b", "UQ'x=b",
                                            "QU'x=b", "Lx=b",  "L'x=b",  "Ux=b",   "U'x=b"};
    auto Index = static_cast<std::size_t>(System);
    return Index < std::size(Texts) ? Texts[Index] : "";
}

// ---- Construction -------------------------------------------------------------

TSparseQmat::TSparseQmat()
    : FValues(std::make_unique<TVec>()), FControl(std::make_unique<TDoubleControl>()),
      FInfo(std::make_unique<TDoubleInfo>()) {
    FInfo->fill(0);
    WriteSolverDefaults(*FControl);
    FBlockSize = RoundToInt((*FControl)[4]);
    FRefinmentIters = RoundToInt((*FControl)[7]);
    SetReportLevel(prlBasic);
    FVectorCount = 10;
    FTolerance = 1.1102230246251565e-13; // 500 * 2^-52
    FMaxIters = 500;
    SetSparseSystem(spsA);
    FValues->SetOnSetLength([this](TVec& Sender) { DoSetCols(Sender); });
}

TSparseQmat::~TSparseQmat() {
    // The vector must not call back into a matrix that is going away.
    FValues->SetOnSetLength(nullptr);
    ReleaseNumeric();
    ReleaseSymbolic();
}

// ---- Storage ------------------------------------------------------------------

void TSparseQmat::SetRows(int32_t Value) {
    Require(Value >= 0, RangeErrorText);
    // Cutting rows off would leave entries pointing outside the matrix, and
    // dropping them would lose the caller's data without a word: refused.
    if (Value < FRows) {
        const std::size_t Stored = std::min(FAi.size(), static_cast<std::size_t>(FNonZeros));
        for (std::size_t p = 0; p < Stored; ++p)
            if (FAi[p] >= Value)
                ERaise("SetRows: " + Detail::RowOutsideText(static_cast<int32_t>(p), FAi[p], Value));
    }
    FRows = Value;
}

void TSparseQmat::SetCols(int32_t Value) {
    Require(Value >= 0, RangeErrorText);
    if (Value == FCols && !FAp.empty())
        return;
    FCols = Value;
    FAp.resize(static_cast<std::size_t>(Value) + 1, 0);
    MarkStructureChanged();
}

void TSparseQmat::SetNonZeros(int32_t Value) {
    Require(Value >= 0, RangeErrorText);
    if (Value == FNonZeros)
        return;
    FNonZeros = Value;
    FAi.resize(static_cast<std::size_t>(Value), 0);
    ResizeValues(Value, FComplex);
    MarkStructureChanged();
}

void TSparseQmat::SetComplex(bool Value) {
    FComplex = Value;
    if (FValues->Complex() != Value || FValues->Length() != FNonZeros)
        ResizeValues(FNonZeros, Value);
}

void TSparseQmat::ResizeValues(int32_t N, bool Complex) {
    TVec& V = *FValues;
    if (V.Complex() == Complex && V.Length() == N)
        return;
    RewriteValues(StoredValues(V, V.Complex(), std::min(N, V.Length())), N, Complex);
}

void TSparseQmat::RewriteValues(const TCplxArray& Saved, int32_t N, bool Complex) {
    // The vector reallocates without copying, and switching its kind would
    // halve or double its length; so the entries are carried over by hand.
    TVec& V = *FValues;
    {
        TValuesSync Sync(FSyncingValues);
        V.Size(N, Complex);
    }
    const int32_t Kept = std::min(N, static_cast<int32_t>(Saved.size()));
    for (int32_t i = 0; i < Kept; ++i) {
        if (Complex)
            V.CValuesPtr()[i] = Saved[i];
        else
            V.ValuesPtr()[i] = Saved[i].Re;
    }
}

void TSparseQmat::DoSetCols(TVec& Sender) {
    if (FSyncingValues)
        return;
    if (Sender.Complex() != FComplex) {
        // The vector's kind was switched directly, which only reinterprets
        // its doubles (halving or doubling its length): the stored values
        // are converted as SetComplex converts them, keeping NonZeros, so
        // that Ai and Ap stay valid.
        const int64_t Doubles = int64_t(Sender.ActualLength()) * (Sender.Complex() ? 2 : 1);
        const int64_t Held = FComplex ? Doubles / 2 : Doubles;
        const TCplxArray Saved = StoredValues(Sender, FComplex, int32_t(std::min<int64_t>(FNonZeros, Held)));
        FComplex = Sender.Complex();
        RewriteValues(Saved, FNonZeros, FComplex);
        return;
    }
    // The vector was resized from outside: the matrix follows it.
    if (Sender.Length() != FNonZeros) {
        FNonZeros = Sender.Length();
        FAi.resize(static_cast<std::size_t>(FNonZeros), 0);
        MarkStructureChanged();
    }
}

TSparseQmat& TSparseQmat::Size(const TSparseQmat& Src) {
    return Size(Src.Rows(), Src.Cols(), Src.NonZeros(), Src.Complex());
}

TSparseQmat& TSparseQmat::Size(int32_t ARows, int32_t ACols, int32_t ANonZeros, bool AComplex) {
    CheckNonNegative(ARows, "Size: Rows < 0");
    CheckNonNegative(ACols, "Size: Cols < 0");
    CheckNonNegative(ANonZeros, "Size: NonZeros < 0");
    // The room is taken before anything changes (the values' resize leaves
    // the vector as it was when it fails), so that running out of memory
    // leaves the matrix as it was too.
    FAp.reserve(static_cast<std::size_t>(ACols) + 1);
    FAi.reserve(static_cast<std::size_t>(ANonZeros));
    ResizeValues(ANonZeros, AComplex);
    FComplex = AComplex;
    SetCols(ACols);
    // The caller fills the arrays next: the rows are not held against them.
    FRows = ARows;
    FNonZeros = ANonZeros;
    FAi.resize(static_cast<std::size_t>(ANonZeros), 0);
    MarkStructureChanged();
    return *this;
}

bool TSparseQmat::IsEqualSize(const TSparseQmat& Sparse) const {
    return FComplex == Sparse.FComplex && FNonZeros == Sparse.FNonZeros && FRows == Sparse.FRows &&
           FCols == Sparse.FCols;
}

TSparseQmat& TSparseQmat::Copy(const TSparseQmat& Src) {
    if (&Src == this)
        return *this;
    SetCols(Src.FCols);
    FRows = Src.FRows;
    FAp = Src.FAp;
    FAi = Src.FAi;
    {
        TValuesSync Sync(FSyncingValues);
        FValues->Copy(*Src.FValues);
    }
    FNonZeros = Src.FNonZeros;
    FComplex = Src.FComplex;
    // The copy is exactly as sound as its source.
    FStructureChecked.store(Src.FStructureChecked.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
}

TSparseQmat& TSparseQmat::Assign(const TSparseQmat& Source) {
    Copy(Source);
    SetComplex(Source.Complex());
    SetAutoClearReport(Source.AutoClearReport());
    SetReportLevel(Source.ReportLevel());
    SetRefinmentIters(Source.RefinmentIters());
    SetSparseSystem(Source.SparseSystem());
    SetBlockSize(Source.BlockSize());
    SetIterativeMethod(Source.IterativeMethod());
    SetConvergenceCheck(Source.ConvergenceCheck());
    SetTolerance(Source.Tolerance());
    SetMaxIters(Source.MaxIters());
    SetVectorCount(Source.VectorCount());
    SetCaption(Source.Caption());
    SetDirty(Source.Dirty());
    return *this;
}

bool TSparseQmat::Equal(const TSparseQmat& Sparse, double Tolerance) const {
    if (FRows != Sparse.FRows || FCols != Sparse.FCols || FNonZeros != Sparse.FNonZeros)
        return false;
    Require(static_cast<int64_t>(FAp.size()) - 1 == FCols, "Length(ap)-1 <> FCols");
    Require(static_cast<int64_t>(Sparse.FAp.size()) - 1 == Sparse.FCols, "Length(b.ap)-1 <> b.Cols");
    if (FAp != Sparse.FAp || FAi != Sparse.FAi)
        return false;
    return SameValues(*FValues, *Sparse.FValues, Tolerance);
}

// ---- Settings -----------------------------------------------------------------

void TSparseQmat::SetReportLevel(TReportLevel Value) noexcept {
    FReportLevel = Value;
    (*FControl)[0] = static_cast<double>(Value);
}

void TSparseQmat::SetRefinmentIters(int32_t Value) noexcept {
    FRefinmentIters = std::max(Value, 0);
    (*FControl)[7] = Value;
}

void TSparseQmat::SetSparseSystem(TSparseSystem Value) noexcept {
    FSparseSystem = Value;
    FSystemText = SparseSystemText(Value);
}

void TSparseQmat::SetBlockSize(int32_t Value) noexcept {
    FBlockSize = Value;
    (*FControl)[4] = Value;
}

void TSparseQmat::SetVectorCount(int32_t Value) noexcept { FVectorCount = std::max(Value, 2); }

// ---- Element access -------------------------------------------------------------

void TSparseQmat::AddPending(int32_t ARow, int32_t ACol) {
    // A triplet the conversion would refuse is refused here, so the pending
    // buffer never holds one that blocks every later flush.
    Require(ARow >= 0 && ACol >= 0 && ARow < INT32_MAX && ACol < INT32_MAX, "Invalid triplet!");
    FPendingMaxRow = std::max(FPendingMaxRow, ARow + 1);
    FPendingMaxCol = std::max(FPendingMaxCol, ACol + 1);
    FPendingRows.push_back(ARow);
    FPendingCols.push_back(ACol);
}

void TSparseQmat::SetValue(int32_t ARow, int32_t ACol, double Value) {
    Require(!FComplex, "Complex = True");
    AddPending(ARow, ACol);
    FPendingValues.push_back(Value);
}

void TSparseQmat::SetQmatCValue(int32_t ARow, int32_t ACol, const TCplx& Value) {
    Require(FComplex, "not Complex");
    AddPending(ARow, ACol);
    FPendingCValues.push_back(Value);
}

void TSparseQmat::TripletsToSparseAndFlush() {
    if (FComplex)
        TripletsToSparse(FPendingMaxRow, FPendingMaxCol, FPendingRows, FPendingCols, FPendingCValues, 0);
    else
        TripletsToSparse(FPendingMaxRow, FPendingMaxCol, FPendingRows, FPendingCols, FPendingValues, 0);
    FPendingRows.clear();
    FPendingCols.clear();
    FPendingValues.clear();
    FPendingCValues.clear();
    FPendingMaxRow = 0;
    FPendingMaxCol = 0;
}

void TSparseQmat::CheckReadable(int32_t ARow, int32_t ACol, bool WantComplex) const {
    Require(PendingCount() == 0, "Call TripletsToSparseAndFlush first!");
    Require(ACol <= FCols - 1, "ACol > (FCols-1)");
    Require(ARow <= FRows - 1, "ARow > (FRows-1)");
    Require(ARow >= 0 && ACol >= 0, RangeErrorText);
    Require(FComplex == WantComplex, WantComplex ? "not Complex" : "Complex = True");
}

int32_t TSparseQmat::FindEntry(int32_t ARow, int32_t ACol) const {
    Detail::CheckStorage(*this);
    for (int32_t p = FAp[ACol]; p < FAp[ACol + 1]; ++p)
        if (FAi[p] == ARow)
            return p;
    return -1;
}

double TSparseQmat::GetValue(int32_t ARow, int32_t ACol) const {
    CheckReadable(ARow, ACol, false);
    int32_t p = FindEntry(ARow, ACol);
    return p < 0 ? 0.0 : FValues->ValuesPtr()[p];
}

TCplx TSparseQmat::GetQmatCValue(int32_t ARow, int32_t ACol) const {
    CheckReadable(ARow, ACol, true);
    int32_t p = FindEntry(ARow, ACol);
    return p < 0 ? TCplx{0, 0} : FValues->CValuesPtr()[p];
}

} // namespace Sparse
} // namespace Kelrune
