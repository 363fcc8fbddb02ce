// Gathering and scattering by stride, index list or mask, and reading rows,
// columns, diagonals and runs of a matrix into vectors.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecCopyKernels.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Selections ------------------------------------------------------------------

// A stride of at least one element and an offset that is not negative.
void RequireStride(int32_t Increment, int32_t Offset) {
    Require(Increment >= 1, "Increment < 1");
    Require(Offset >= 0, "Offset < 0");
}

// The offset must lie within the first stride.
void RequireOffsetInStride(int32_t Increment, int32_t Offset) {
    Require(Offset <= Increment - 1, "Offset > (Increment-1)");
}

const TVec& RequireIndexes(const TVec* Indexes) {
    Require(Indexes != nullptr, "Indexes = nil");
    return *Indexes;
}

// The position an index value stands for: rounded to the nearest integer.
int64_t Position(double Value) noexcept { return static_cast<int64_t>(std::nearbyint(Value)); }

// Every index value must round to a position in 0 .. Last. The last one is
// tested first with the operation's own message.
void RequireIndexValues(const TVec& Indexes, int64_t Last, const char* LastMsg) {
    const int32_t N = Indexes.Length();
    if (N == 0)
        return;
    const double* Values = Indexes.ValuesPtr();
    Require(!(Values[N - 1] > static_cast<double>(Last)), LastMsg);
    for (int32_t j = 0; j < N; ++j) {
        // Tested as a double: a value past the integer range has no integer
        // to convert to.
        const double Rounded = std::nearbyint(Values[j]);
        Require(Rounded >= 0.0 && Rounded <= static_cast<double>(Last), "Indexes.Values[i] out of range");
    }
}

int32_t MaskCount(const TVec& Mask) noexcept {
    const double* M = Mask.ValuesPtr();
    return static_cast<int32_t>(std::count_if(M, M + Mask.Length(), [](double V) { return V > 0; }));
}

// ---- Matrix runs -------------------------------------------------------------------

// The tests of one run of a matrix row or column, made under the target's
// ConditionCheck. The run covers RowSpan rows from Row and ColSpan columns
// from Col; a null message is a test the form does not make.
struct TQmatRunMessages {
    const char* Empty;
    const char* RowEnd;
    const char* ColEnd;
    const char* IndexEnd;
    const char* Complex;
};

constexpr const char* QmatNegative = "(Row < 0) or (Col < 0) or (Index < 0) or (Len < 0)";

struct TQmatRun {
    int32_t Row, Col, Len;
    bool AlongRow;
    int32_t RowSpan() const noexcept { return AlongRow ? 1 : Len; }
    int32_t ColSpan() const noexcept { return AlongRow ? Len : 1; }
    // Elements between consecutive run elements in the matrix storage.
    int64_t Stride(const TQmat& Q) const noexcept { return AlongRow ? 1 : Q.Cols(); }
};

// The matrix must not be empty (tested first), and the arguments not negative.
void RequireArguments(const TQmat& Q, const TQmatRunMessages& M, std::initializer_list<int32_t> Values) {
    if (M.Empty != nullptr)
        Require(Q.ElementCount() != 0, M.Empty);
    CheckNotNegative(QmatNegative, Values);
}

void RequireRun(const TVec& Self, const TQmat& Q, const TQmatRun& R, int32_t Index, const TQmatRunMessages& M) {
    if (M.RowEnd != nullptr)
        CheckRangeEnd(R.Row, R.RowSpan(), Q.Rows(), M.RowEnd);
    if (M.ColEnd != nullptr)
        CheckRangeEnd(R.Col, R.ColSpan(), Q.Cols(), M.ColEnd);
    if (M.IndexEnd != nullptr)
        CheckRangeEnd(Index, R.Len, Self.Length(), M.IndexEnd);
    if (M.Complex != nullptr)
        CheckSameComplex(Self, Q, M.Complex);
}

const double* RunStart(const TQmat& Q, const TQmatRun& R) noexcept {
    return Q.RowPtr(R.Row) + static_cast<int64_t>(R.Col) * (Q.Complex() ? 2 : 1);
}

// Self := the run, sized to its Len elements of the matrix's kind. A zero
// Len empties Self when EmptyOnZero, else does nothing.
TVec& GetRun(TVec& Self, const TQmat& Q, const TQmatRun& R, const TQmatRunMessages& M, bool EmptyOnZero) {
    if (Self.ConditionCheck())
        RequireArguments(Q, M, {R.Row, R.Col, R.Len});
    if (R.Len == 0) {
        if (EmptyOnZero)
            Self.Size(0, Q.Complex());
        return Self;
    }
    if (Self.ConditionCheck())
        RequireRun(Self, Q, R, 0, M);
    Self.Size(R.Len, Q.Complex());
    PackStrided(RunStart(Q, R), R.Stride(Q), Self.ValuesPtr(), R.Len, Q.Complex());
    return Self;
}

// The run into Self from element Index, shape kept.
TVec& CopyRunInto(TVec& Self, const TQmat& Q, const TQmatRun& R, int32_t Index, const TQmatRunMessages& M) {
    if (Self.ConditionCheck()) {
        RequireArguments(Q, M, {R.Row, R.Col, Index, R.Len});
        if (R.Len > 0)
            RequireRun(Self, Q, R, Index, M);
    }
    if (R.Len > 0)
        PackStrided(RunStart(Q, R), R.Stride(Q), At(Self, Index), R.Len, Q.Complex());
    return Self;
}

constexpr const char* QmatEmpty = "Qmat.Rows*Qmat.Cols = 0";

} // namespace

// ---- Gather and scatter ------------------------------------------------------------

TVec& TVec::Gather(const TVec& X, const TVec* Indexes, TIndexType IndexType, int32_t Increment, int32_t Offset) {
    switch (IndexType) {
        case indIncrement: {
            RequireStride(Increment, Offset);
            RequireOffsetInStride(Increment, Offset);
            const TDistinctSource Src(*this, &X);
            const int32_t N = Src->Length() / Increment;
            Size(N, Src->Complex());
            if (N > 0)
                PackStrided(At(*Src, Offset), Increment, ValuesPtr(), N, Complex());
            break;
        }
        case indVector: {
            RequireIndexValues(RequireIndexes(Indexes), int64_t{X.Length()} - 1,
                               "Indexes.Values[Indexes.length-1] > (X.Length-1)");
            const TDistinctSource Src(*this, &X), Ind(*this, Indexes);
            Size(Ind->Length(), Src->Complex());
            for (int32_t j = 0; j < Length(); ++j)
                CopyElement(Src->ValuesPtr(), Position(Ind->ValuesPtr()[j]), ValuesPtr(), j, Complex());
            break;
        }
        case indMask: {
            CheckSameLength(X, RequireIndexes(Indexes), "X.Length <> Indexes.Length");
            const TDistinctSource Src(*this, &X), Mask(*this, Indexes);
            Size(MaskCount(*Mask), Src->Complex());
            for (int32_t i = 0, j = 0; i < Src->Length(); ++i)
                if (Mask->ValuesPtr()[i] > 0)
                    CopyElement(Src->ValuesPtr(), i, ValuesPtr(), j++, Complex());
            break;
        }
    }
    return *this;
}

TVec& TVec::Scatter(const TVec& X, const TVec* Indexes, TIndexType IndexType, int32_t Increment, int32_t Offset) {
    Require(Indexes == nullptr || !Indexes->Complex(), "Indexes.Complex = True");
    CheckSameComplex(X, *this, "X.Complex <> Complex");
    switch (IndexType) {
        case indIncrement: {
            RequireStride(Increment, Offset);
            Require(Length() >= int64_t{X.Length()} * Increment, "Length < X.Length*Increment");
            RequireOffsetInStride(Increment, Offset);
            if (X.Length() == 0)
                break;
            const TDistinctSource Src(*this, &X);
            UnpackStrided(Src->ValuesPtr(), At(*this, Offset), Increment, Src->Length(), Complex());
            break;
        }
        case indVector: {
            const TVec& Ind0 = RequireIndexes(Indexes);
            Require(X.Length() >= Ind0.Length(), "X.Length < Indexes.Length");
            RequireIndexValues(Ind0, int64_t{Length()} - 1, "Length < (Indexes.Values[Indexes.Length-1]-1)");
            const TDistinctSource Src(*this, &X), Ind(*this, Indexes);
            for (int32_t j = 0; j < Ind->Length(); ++j)
                CopyElement(Src->ValuesPtr(), j, ValuesPtr(), Position(Ind->ValuesPtr()[j]), Complex());
            break;
        }
        case indMask: {
            Require(MaskCount(RequireIndexes(Indexes)) <= X.Length(), "i > X.Length");
            const TDistinctSource Src(*this, &X), Mask(*this, Indexes);
            Size(Mask->Length(), Src->Complex());
            for (int32_t i = 0, j = 0; i < Length(); ++i)
                if (Mask->ValuesPtr()[i] > 0)
                    CopyElement(Src->ValuesPtr(), j++, ValuesPtr(), i, Complex());
            break;
        }
    }
    return *this;
}

// ---- Matrices -------------------------------------------------------------------------

TVec& TVec::CopyQmat(const TQmat& Qmat) {
    Size(CheckedLength(Qmat.ElementCount()), Qmat.Complex());
    CopyRun(Qmat.ValuesPtr(), ValuesPtr(), Length(), Complex());
    return *this;
}

TVec& TVec::CopyQmat(const TQmat& Qmat, int32_t Index, int32_t Row, int32_t Col, int32_t Len) {
    const int64_t StartPos = int64_t{Row} * Qmat.Cols() + Col;
    if (!ConditionCheck()) {
        if (Len <= 0)
            return *this;
    } else {
        CheckNotNegative("(Len < 0) or (Index < 0) or (Row < 0) or (Col < 0)", {Len, Index, Row, Col});
        if (Len == 0)
            return *this;
        CheckSameComplex(*this, Qmat, "Complex <> Qmat.Complex");
        CheckRangeEnd(Index, Len, Length(), "Index+Len > Length");
        Require(StartPos + Len <= Qmat.ElementCount(), "(StartPos+Len) > Qmat.Rows*Qmat.Cols");
    }
    CopyRun(Qmat.ValuesPtr() + StartPos * (Qmat.Complex() ? 2 : 1), At(*this, Index), Len, Complex());
    return *this;
}

TVec& TVec::GetRow(const TQmat& Qmat, int32_t Row) {
    return GetRun(*this, Qmat, {Row, 0, Qmat.Cols(), true}, {QmatEmpty, "Row > Qmat.Rows-1", nullptr, nullptr, nullptr},
                  true);
}

TVec& TVec::GetCol(const TQmat& Qmat, int32_t Col) {
    return GetRun(*this, Qmat, {0, Col, Qmat.Rows(), false},
                  {QmatEmpty, nullptr, "Col > Qmat.Cols-1", nullptr, nullptr}, true);
}

TVec& TVec::GetRow(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Len) {
    return GetRun(*this, Qmat, {Row, Col, Len, true},
                  {nullptr, "Row > (Qmat.Rows-1)", "(Col + Len) > (Qmat.Cols-1)", nullptr, nullptr}, true);
}

TVec& TVec::GetCol(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Len) {
    return GetRun(*this, Qmat, {Row, Col, Len, false},
                  {QmatEmpty, "(Row + Len) > Qmat.Rows ", "Col > (Qmat.Cols-1)", nullptr, nullptr}, false);
}

TVec& TVec::GetRow(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Index, int32_t Len) {
    return CopyRunInto(*this, Qmat, {Row, Col, Len, true}, Index,
                       {QmatEmpty, "Row > (Qmat.Rows-1)", "(Col + Len) > Qmat.Cols", "(Index + len) > Length",
                        "Complex <> Qmat.Complex"});
}

TVec& TVec::GetCol(const TQmat& Qmat, int32_t Row, int32_t Col, int32_t Index, int32_t Len) {
    return CopyRunInto(*this, Qmat, {Row, Col, Len, false}, Index,
                       {QmatEmpty, "(Row + Len) > Qmat.Rows ", "Col > (Qmat.Cols-1)", "Index + Len > Length",
                        "Complex <> Qmat.Complex"});
}

TVec& TVec::Diag(const TQmat& Qmat, int32_t K) {
    if (Qmat.ElementCount() == 0)
        return *this;
    // Bounded by both dimensions, so a non-square matrix is never read past
    // its last row or column.
    const int64_t Row0 = K > 0 ? 0 : -int64_t{K};
    const int64_t Col0 = K > 0 ? int64_t{K} : 0;
    const int64_t Len = std::min(Qmat.Rows() - Row0, Qmat.Cols() - Col0);
    Require(Len > 0, "k out of range");
    Size(static_cast<int32_t>(Len), Qmat.Complex());
    PackStrided(Qmat.ValuesPtr() + (Row0 * Qmat.Cols() + Col0) * (Qmat.Complex() ? 2 : 1), int64_t{Qmat.Cols()} + 1,
                ValuesPtr(), Length(), Complex());
    return *this;
}

} // namespace Kelrune
