// Building sparse results apart from their target (see SparseBuild.h).
#include "kelrune/core/sparse/detail/SparseBuild.h"

#include <cmath>
#include <cstring>
#include <numeric>

#include "kelrune/core/math/Rodu387Complex.h"
#include "kelrune/core/vecmat/base/HugePages.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune::Detail {

double Magnitude(double X) { return std::fabs(X); }
double Magnitude(const TCplx& Z) { return CAbs(Z); }

template <>
const double* StoredValues<double>(const TSparseQmat& S) {
    return S.Values().ValuesPtr();
}
template <>
const TCplx* StoredValues<TCplx>(const TSparseQmat& S) {
    return S.Values().CValuesPtr();
}

bool ColumnsSorted(const TIntArray& Ap, const TIntArray& Ai) {
    for (std::size_t j = 0; j + 1 < Ap.size(); ++j)
        for (int32_t p = Ap[j] + 1; p < Ap[j + 1]; ++p)
            if (Ai[p - 1] >= Ai[p])
                return false;
    return true;
}

template <class T>
void SortColumns(TColumnBuild<T>& B) {
    if (ColumnsSorted(B.Ap, B.Ai))
        return;
    std::vector<std::pair<int32_t, T>> Column;
    int32_t Write = 0;
    int32_t Read = 0;
    for (int32_t j = 0; j < B.Cols; ++j) {
        // Ap[j + 1] is overwritten below: the column's old end is read first.
        const int32_t ReadEnd = B.Ap[j + 1];
        Column.clear();
        for (int32_t p = Read; p < ReadEnd; ++p)
            Column.emplace_back(B.Ai[p], B.Ax[p]);
        Read = ReadEnd;
        std::stable_sort(Column.begin(), Column.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const int32_t Start = Write;
        for (const auto& [Row, Value] : Column) {
            if (Write > Start && B.Ai[Write - 1] == Row) {
                AddTo(B.Ax[Write - 1], Value);
                continue;
            }
            B.Ai[Write] = Row;
            B.Ax[Write] = Value;
            ++Write;
        }
        B.Ap[j + 1] = Write;
    }
    B.Ai.resize(Write);
    B.Ax.resize(Write);
}

namespace {

// One spare array of each kind per thread: a product or sum in a loop then
// reuses the arrays of the result it replaces.
thread_local TIntArray SpareIndices[2];
thread_local std::vector<double> SpareReals;
thread_local std::vector<TCplx> SpareComplexes;

template <class A>
A TakeFrom(A& Spare) {
    A Taken;
    Taken.swap(Spare);
    Taken.clear();
    return Taken;
}

template <class A>
void KeepIn(A& Spare, A&& Array) {
    if (Array.capacity() > Spare.capacity())
        Spare.swap(Array);
}

TIntArray& LargerSpareIndices() {
    return SpareIndices[0].capacity() >= SpareIndices[1].capacity() ? SpareIndices[0] : SpareIndices[1];
}

} // namespace

TIntArray TakeSpareIndices() {
    return TakeFrom(LargerSpareIndices());
}
TIntArray SpareIndicesToOverwrite(std::size_t Count) {
    TIntArray Taken;
    Taken.swap(LargerSpareIndices());
    if (Taken.capacity() < Count) {
        // Growing would copy the old entries into the new storage first.
        Taken.clear();
        Taken.reserve(HugePageRoom(Count, sizeof(int32_t)));
        AdviseHugePages(Taken.data(), sizeof(int32_t) * Taken.capacity());
    }
    Taken.resize(Count);
    return Taken;
}
void KeepSpareIndices(TIntArray&& A) {
    KeepIn(SpareIndices[0].capacity() <= SpareIndices[1].capacity() ? SpareIndices[0] : SpareIndices[1], std::move(A));
}
template <>
std::vector<double> TakeSpareValues<double>() {
    return TakeFrom(SpareReals);
}
template <>
std::vector<TCplx> TakeSpareValues<TCplx>() {
    return TakeFrom(SpareComplexes);
}
template <>
void KeepSpareValues<double>(std::vector<double>&& A) {
    KeepIn(SpareReals, std::move(A));
}
template <>
void KeepSpareValues<TCplx>(std::vector<TCplx>&& A) {
    KeepIn(SpareComplexes, std::move(A));
}

namespace {

// Self := Rows x Cols with the pattern Ap, Ai and Count values of the kind
// Complex, written by Fill into the values' storage.
template <class F>
void InstallWith(TSparseQmat& Self, int32_t Rows, int32_t Cols, TIntArray&& Ap, TIntArray&& Ai, bool Complex, F Fill) {
    const auto Count = static_cast<int32_t>(Ai.size());
    // Emptied first, the vector changes kind without passing through another
    // length (a vector of the same kind keeps its storage for the new values).
    if (Self.Values().Complex() != Complex)
        Self.Values().Size(0, Complex);
    Self.SetCols(Cols);
    Self.Ap().swap(Ap);
    // The row count changes while no row indices are stored: the old ones
    // may need more rows, and the new ones may be left over from an earlier
    // result until the caller writes them.
    TIntArray OldAi;
    OldAi.swap(Self.Ai());
    Self.SetRows(Rows);
    Self.Ai().swap(Ai);
    KeepSpareIndices(std::move(Ap));
    KeepSpareIndices(std::move(OldAi));
    // The values vector's resize sets NonZeros and Complex to match.
    Self.Values().Size(Count, Complex);
    if (Count > 0)
        Fill(Self.Values().ValuesPtr());
}

} // namespace

template <class T>
void Install(TSparseQmat& Self, TColumnBuild<T>&& B) {
    InstallWith(Self, B.Rows, B.Cols, std::move(B.Ap), std::move(B.Ai), std::is_same_v<T, TCplx>,
                [&](double* X) { std::memcpy(X, B.Ax.data(), sizeof(T) * B.Ax.size()); });
    KeepSpareValues(std::move(B.Ax));
    B = TColumnBuild<T>();
}

void InstallValues(TSparseQmat& Self, int32_t Rows, int32_t Cols, TIntArray&& Ap, TIntArray&& Ai, const TVec& Values) {
    InstallWith(Self, Rows, Cols, std::move(Ap), std::move(Ai), Values.Complex(), [&](double* X) {
        std::memcpy(X, Values.ValuesPtr(), sizeof(double) * static_cast<std::size_t>(Values.DoubleLength()));
    });
}

void InstallPattern(TSparseQmat& Self, int32_t Rows, int32_t Cols, TIntArray&& Ap, TIntArray&& Ai, bool Complex) {
    InstallWith(Self, Rows, Cols, std::move(Ap), std::move(Ai), Complex, [](double*) {});
}

template <class T>
TColumnBuild<T> SortedCopy(const TSparseQmat& S) {
    TColumnBuild<T> B(S.Rows(), S.Cols(), 0);
    B.Ap = S.Ap().empty() ? TIntArray(static_cast<std::size_t>(S.Cols()) + 1, 0) : S.Ap();
    B.Ai = S.Ai();
    const T* X = StoredValues<T>(S);
    B.Ax.assign(X, X + S.NonZeros());
    SortColumns(B);
    return B;
}

std::string RowOutsideText(int32_t Entry, int32_t Row, int32_t Rows) {
    const std::string Where = "Ai[" + std::to_string(Entry) + "] = " + std::to_string(Row);
    if (Rows == 0)
        return Where + " is outside a matrix without rows";
    return Where + " is outside the rows 0.." + std::to_string(Rows - 1);
}

namespace {

[[noreturn]] void RaiseStructure(const std::string& What) { ERaise("Sparse matrix: " + What); }

// The sizes of the arrays against Cols and NonZeros: a few compares, made on every call.
void CheckSizes(const TSparseQmat& S) {
    const auto Starts = static_cast<int64_t>(S.Ap().size());
    const bool NoStarts = Starts == 0 && S.Cols() == 0 && S.NonZeros() == 0;
    Require(NoStarts || Starts == int64_t(S.Cols()) + 1, "Length(ap)-1 <> FCols");
    if (!NoStarts && S.Ap()[S.Cols()] != S.NonZeros())
        RaiseStructure("Ap[Cols] <> NonZeros (Ap[" + std::to_string(S.Cols()) + "] = " +
                       std::to_string(S.Ap()[S.Cols()]) + ", NonZeros = " + std::to_string(S.NonZeros()) + ")");
    if (static_cast<int64_t>(S.Ai().size()) != S.NonZeros())
        RaiseStructure(std::to_string(S.Ai().size()) + " row indices for NonZeros = " + std::to_string(S.NonZeros()));
    if (S.Values().Length() != S.NonZeros())
        RaiseStructure(std::to_string(S.Values().Length()) + " values for NonZeros = " + std::to_string(S.NonZeros()));
    Require(S.Values().Complex() == S.Complex(), "Sparse matrix: Values.Complex <> Complex");
}

// Every column start and row index.
void CheckIndices(const TSparseQmat& S) {
    const TIntArray& Ap = S.Ap();
    const TIntArray& Ai = S.Ai();
    if (!Ap.empty() && Ap[0] != 0)
        RaiseStructure("Ap[0] = " + std::to_string(Ap[0]) + ", not 0");
    for (int32_t j = 0; j < S.Cols(); ++j)
        if (Ap[j + 1] < Ap[j])
            RaiseStructure("column starts step down at Ap[" + std::to_string(j + 1) + "] = " +
                           std::to_string(Ap[j + 1]) + " < Ap[" + std::to_string(j) + "] = " + std::to_string(Ap[j]));
    const int32_t Rows = S.Rows();
    for (int32_t p = 0; p < S.NonZeros(); ++p)
        if (static_cast<uint32_t>(Ai[p]) >= static_cast<uint32_t>(Rows)) [[unlikely]]
            RaiseStructure(RowOutsideText(p, Ai[p], Rows));
}

} // namespace

void CheckStorage(const TSparseQmat& S) {
    CheckSizes(S);
    if (S.FStructureChecked.load(std::memory_order_relaxed))
        return;
    CheckIndices(S);
    S.FStructureChecked.store(true, std::memory_order_relaxed);
}

template void SortColumns(TColumnBuild<double>&);
template void SortColumns(TColumnBuild<TCplx>&);
template void Install(TSparseQmat&, TColumnBuild<double>&&);
template void Install(TSparseQmat&, TColumnBuild<TCplx>&&);
template TColumnBuild<double> SortedCopy(const TSparseQmat&);
template TColumnBuild<TCplx> SortedCopy(const TSparseQmat&);

} // namespace Kelrune::Detail
