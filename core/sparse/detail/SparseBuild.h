#pragma once
// Building sparse results apart from their target. An operation fills a
// TColumnBuild column by column, then Install hands it to the target in one
// step: the target may be one of the operands (they are read while the build
// is filled), and an operation that raises half way leaves the target as it
// was. Values are typed (double or TCplx); WithKind picks the type from a
// complex flag, so one template serves real and complex matrices.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/base/Operands.h"

namespace Kelrune {
class TVec;
namespace Detail {

// ---- Scalar arithmetic of either kind ------------------------------------------
// Written out so that complex products stay plain multiplications and
// additions (no library call for the NaN recovery of std::complex).
inline double Times(double A, double B) { return A * B; }
inline TCplx Times(const TCplx& A, const TCplx& B) { return {A.Re * B.Re - A.Im * B.Im, A.Re * B.Im + A.Im * B.Re}; }
inline TCplx Times(double A, const TCplx& B) { return {A * B.Re, A * B.Im}; }
inline TCplx Times(const TCplx& A, double B) { return {A.Re * B, A.Im * B}; }
inline void AddTo(double& S, double V) { S += V; }
inline void AddTo(TCplx& S, const TCplx& V) {
    S.Re += V.Re;
    S.Im += V.Im;
}
inline void AddTo(TCplx& S, double V) { S.Re += V; }
inline TCplx Conjugate(const TCplx& Z) { return {Z.Re, -Z.Im}; }
inline double Conjugate(double X) { return X; }
double Magnitude(double X);
double Magnitude(const TCplx& Z);

// Whether an entry of magnitude Size passes a threshold: only what is not
// above it is small. A NaN is not small (every compare with it is false), so
// the builders keep it rather than lose it without a trace.
inline bool AboveThreshold(double Size, double Threshold) { return !(Size <= Threshold); }

// The complex type when either of A and B is complex.
template <class A, class B>
using TWider = std::conditional_t<std::is_same_v<A, TCplx> || std::is_same_v<B, TCplx>, TCplx, double>;

// F(double{}) or F(TCplx{}): the value type of a matrix of kind Complex.
template <class F>
decltype(auto) WithKind(bool Complex, F&& Fn) {
    if (Complex)
        return Fn(TCplx{});
    return Fn(0.0);
}

// The stored values of S as T (T must be S's kind).
template <class T>
const T* StoredValues(const TSparseQmat& S);
template <>
const double* StoredValues<double>(const TSparseQmat& S);
template <>
const TCplx* StoredValues<TCplx>(const TSparseQmat& S);

// ---- A result under construction -------------------------------------------------
// Large results would spend much of their time faulting in fresh pages: the
// arrays of a build are taken from a per-thread store of spare arrays, and
// Install leaves the target's replaced arrays there for the next build.
TIntArray TakeSpareIndices();
// Count indices for a caller that writes every one of them: the spare array
// keeps what it held, so its resize zero-fills only the part beyond its old
// length (nothing when it replaces a result of the same size). Large arrays
// are asked for huge pages before they are first written.
TIntArray SpareIndicesToOverwrite(std::size_t Count);
void KeepSpareIndices(TIntArray&& A);
template <class T>
std::vector<T> TakeSpareValues();
template <class T>
void KeepSpareValues(std::vector<T>&& A);

template <class T>
struct TColumnBuild {
    int32_t Rows = 0;
    int32_t Cols = 0;
    TIntArray Ap{0};
    TIntArray Ai;
    std::vector<T> Ax;

    TColumnBuild() = default;
    TColumnBuild(int32_t ARows, int32_t ACols, std::size_t Room)
        : Rows(ARows), Cols(ACols), Ap(TakeSpareIndices()), Ai(TakeSpareIndices()), Ax(TakeSpareValues<T>()) {
        Ap.assign(1, 0);
        Ap.reserve(static_cast<std::size_t>(ACols) + 1);
        Ai.reserve(Room);
        Ax.reserve(Room);
    }
    int64_t Count() const { return static_cast<int64_t>(Ai.size()); }
    void Push(int32_t Row, const T& Value) {
        Ai.push_back(Row);
        Ax.push_back(Value);
    }
    // Closes the current column; a sparse matrix counts its entries in 32 bits.
    void EndColumn() {
        Require(Ai.size() <= static_cast<std::size_t>(INT32_MAX), "NonZeros exceeds the 32-bit range");
        Ap.push_back(static_cast<int32_t>(Ai.size()));
    }
    // Empty columns up to Cols.
    void EndColumns() {
        while (static_cast<int32_t>(Ap.size()) <= Cols)
            EndColumn();
    }
};

// Orders each column of B by row and sums duplicate rows (in place; nothing
// moves when the columns are ordered already).
template <class T>
void SortColumns(TColumnBuild<T>& B);

// Self := B (shape, pattern, values of kind T); B is left empty.
template <class T>
void Install(TSparseQmat& Self, TColumnBuild<T>&& B);

// Self := Rows x Cols with the pattern Ap, Ai and the values Values (whose
// length is Ai's). The values vector changes kind only while it is empty:
// switching the kind of a filled vector passes through a halved or doubled
// length, which the matrix would follow by cutting its row indices.
void InstallValues(TSparseQmat& Self, int32_t Rows, int32_t Cols, TIntArray&& Ap, TIntArray&& Ai, const TVec& Values);

// Self := Rows x Cols with the pattern Ap, Ai and as many values of the kind
// Complex, which the caller then writes (Self.Values()).
void InstallPattern(TSparseQmat& Self, int32_t Rows, int32_t Cols, TIntArray&& Ap, TIntArray&& Ai, bool Complex);

// True when each column's row indices ascend strictly.
bool ColumnsSorted(const TIntArray& Ap, const TIntArray& Ai);

// S's entries as a build of its own kind, columns ordered and duplicates summed.
template <class T>
TColumnBuild<T> SortedCopy(const TSparseQmat& S);

// Raises unless S's arrays describe its matrix: Cols + 1 column starts (none
// for a new matrix without columns or entries) rising from 0 to NonZeros
// without a step down, NonZeros row indices within 0 .. Rows-1, NonZeros
// values of S's kind. The message names the first fault. Every operation
// calls it before it reads the arrays; the walk over the entries runs once
// after each change of them (the sizes are compared every time), so
// repeated operations on one matrix pay for it once. Unordered or repeated
// rows within a column are allowed: the operations read them correctly.
void CheckStorage(const TSparseQmat& S);

// "Ai[Entry] = Row is outside the rows 0..Rows-1".
std::string RowOutsideText(int32_t Entry, int32_t Row, int32_t Rows);

// Applies F(Row, Col, Position) to every stored entry of S, column by column,
// after checking S's arrays.
template <class F>
void ForEachEntry(const TSparseQmat& S, F&& Fn) {
    CheckStorage(S);
    const TIntArray& Ap = S.Ap();
    const TIntArray& Ai = S.Ai();
    for (int32_t j = 0; j < S.Cols(); ++j)
        for (int32_t p = Ap[j]; p < Ap[j + 1]; ++p)
            Fn(Ai[p], j, p);
}

} // namespace Detail
} // namespace Kelrune
