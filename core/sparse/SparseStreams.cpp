// The sparse stream format and its file forms.
//
// The reader takes a stream from outside: it reads and checks the whole
// matrix (header, index arrays, values, caption) into local objects first and
// only then replaces the matrix, so a bad or cut stream raises and leaves it
// as it was. Every array it allocates is first checked against the bytes the
// stream holds.
#include <array>
#include <limits>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/base/detail/FileForms.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

constexpr int HeaderSlots = 21;
constexpr int32_t SparseStreamVersion = 150;

enum TSparseHeaderSlot {
    slReportLevel = 1,
    slAutoPattern = 2,
    slRefinmentIters = 3,
    slSparseSystem = 4,
    slIterativeMethod = 5,
    slCols = 6,
    slNonZeros = 7,
    slVersion = 8,
    slRows = 9,
    slBlockSize = 10,
    slConvergenceCheck = 11,
    slTolerance = 12,
    slMaxIters = 13,
    slVectorCount = 14
};

using THeader = std::array<float, HeaderSlots>;

constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();

// Everything a stream says, checked, before any of it reaches the matrix.
struct TSparseStream {
    TReportLevel ReportLevel;
    bool AutoPattern;
    int32_t RefinmentIters;
    TSparseSystem SparseSystem;
    TIterativeMethod IterativeMethod;
    int32_t Rows, Cols, NonZeros;
    int32_t BlockSize;
    TConvergenceCheck ConvergenceCheck;
    double Tolerance;
    int32_t MaxIters;
    int32_t VectorCount;
    TIntArray Ai, Ap;
    TVec Values;
    std::string Caption;
};

void ReadHeader(TStream& Stream, TSparseStream& S) {
    THeader Slots;
    ReadHeaderSlots(Stream, Slots, "Error reading stream!");
    StoredInteger(Slots[slVersion], SparseStreamVersion, SparseStreamVersion, "version");
    S.ReportLevel = StoredOrdinal<TReportLevel>(Slots[slReportLevel], prlAll + 1, "report level");
    S.AutoPattern = StoredFlag(Slots[slAutoPattern], "pattern flag");
    S.RefinmentIters = StoredInt32(Slots[slRefinmentIters], "refinement steps");
    S.SparseSystem = StoredOrdinal<TSparseSystem>(Slots[slSparseSystem], spsUT + 1, "system");
    S.IterativeMethod = StoredOrdinal<TIterativeMethod>(Slots[slIterativeMethod], itmLUOM + 1, "iterative method");
    S.Cols = StoredInteger(Slots[slCols], 0, MaxInt32 - 1, "column count");
    S.NonZeros = StoredInteger(Slots[slNonZeros], 0, MaxInt32, "entry count");
    S.Rows = StoredInteger(Slots[slRows], 0, MaxInt32, "row count");
    S.BlockSize = StoredInt32(Slots[slBlockSize], "block size");
    S.ConvergenceCheck =
        StoredOrdinal<TConvergenceCheck>(Slots[slConvergenceCheck], cvcNorm2InvA + 1, "convergence test");
    S.Tolerance = Slots[slTolerance];
    S.MaxIters = StoredInt32(Slots[slMaxIters], "iteration limit");
    S.VectorCount = StoredInt32(Slots[slVectorCount], "vector count");
}

TIntArray ReadIndices(TStream& Stream, int32_t Count) {
    TIntArray A(static_cast<std::size_t>(Count));
    Stream.ReadBuffer(A.data(), int64_t{Count} * 4);
    for (int32_t& X : A)
        X = LoadLE<int32_t>(&X);
    return A;
}

// Column starts from 0 to NonZeros, never falling, and row indices inside
// the matrix: anything else would send later operations outside the arrays.
void CheckStructure(const TSparseStream& S) {
    const auto Bad = [](const char* What) { ERaise(std::string("Wrong file format! ") + What); };
    if (S.Ap.front() != 0 || S.Ap.back() != S.NonZeros)
        Bad("The column starts do not run from 0 to NonZeros");
    for (int32_t j = 0; j < S.Cols; ++j)
        if (S.Ap[j] > S.Ap[j + 1])
            Bad("The column starts fall");
    for (const int32_t Row : S.Ai)
        if (Row < 0 || Row >= S.Rows)
            Bad("A row index lies outside the matrix");
}

void ReadSparseStream(TStream& Stream, TSparseStream& S) {
    ReadHeader(Stream, S);
    CheckBytesInStream(Stream, 4 * (int64_t{S.NonZeros} + S.Cols + 1), "The index arrays");
    S.Ai = ReadIndices(Stream, S.NonZeros);
    S.Ap = ReadIndices(Stream, S.Cols + 1);
    CheckStructure(S);
    // The vector reader checks its own header and that its values are there.
    S.Values.LoadFromStream(Stream);
    if (S.Values.Length() != S.NonZeros)
        ERaise("Wrong file format! The values do not match NonZeros");
    S.Caption = ReadShortString(Stream);
}

} // namespace

void TSparseQmat::SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const {
    THeader Slots{};
    Slots[slReportLevel] = static_cast<float>(FReportLevel);
    Slots[slAutoPattern] = FAutoPattern ? 1.0f : 0.0f;
    Slots[slRefinmentIters] = ExactSlot(FRefinmentIters, "RefinmentIters");
    Slots[slSparseSystem] = static_cast<float>(FSparseSystem);
    Slots[slIterativeMethod] = static_cast<float>(FIterativeMethod);
    Slots[slCols] = ExactSlot(FCols, "Cols");
    Slots[slNonZeros] = ExactSlot(FNonZeros, "NonZeros");
    Slots[slVersion] = static_cast<float>(SparseStreamVersion);
    Slots[slRows] = ExactSlot(FRows, "Rows");
    Slots[slBlockSize] = ExactSlot(FBlockSize, "BlockSize");
    Slots[slConvergenceCheck] = static_cast<float>(FConvergenceCheck);
    Slots[slTolerance] = ToSingle(FTolerance);
    Slots[slMaxIters] = ExactSlot(FMaxIters, "MaxIters");
    Slots[slVectorCount] = ExactSlot(FVectorCount, "VectorCount");
    // The vector writes nothing until its own checks pass: the stream is
    // either whole or has not grown by more than a header.
    if (!IsKnownPrecision(Precision))
        ERaise("WriteHeader: unknown precision " + std::to_string(static_cast<int32_t>(Precision)));
    // A stream the reader would refuse is never written.
    Detail::CheckStorage(*this);
    WriteHeaderSlots(Stream, Slots);
    // A matrix that never had column starts writes those of an empty one.
    const bool HasStarts = static_cast<int64_t>(FAp.size()) == int64_t{FCols} + 1;
    std::vector<uint8_t> Bytes(4 * (static_cast<std::size_t>(FNonZeros) + FCols + 1));
    for (int32_t k = 0; k < FNonZeros; ++k)
        StoreLE<int32_t>(Bytes.data() + 4 * k, FAi[k]);
    for (int32_t j = 0; j <= FCols; ++j)
        StoreLE<int32_t>(Bytes.data() + 4 * (static_cast<std::size_t>(FNonZeros) + j), HasStarts ? FAp[j] : 0);
    Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    FValues->SaveToStream(Stream, Precision, Rounding);
    WriteShortString(Stream, FCaption);
}

void TSparseQmat::LoadFromStream(TStream& Stream) {
    TSparseStream S;
    ReadSparseStream(Stream, S);
    // Apply: nothing below can fail but for memory.
    SetReportLevel(S.ReportLevel);
    SetAutoPattern(S.AutoPattern);
    SetRefinmentIters(S.RefinmentIters);
    SetSparseSystem(S.SparseSystem);
    SetIterativeMethod(S.IterativeMethod);
    SetCols(S.Cols);
    // The arrays are replaced below: the rows are not held against the old ones.
    FRows = S.Rows;
    SetBlockSize(S.BlockSize);
    SetConvergenceCheck(S.ConvergenceCheck);
    SetTolerance(S.Tolerance);
    SetMaxIters(S.MaxIters);
    SetVectorCount(S.VectorCount);
    FValues->Copy(S.Values);
    FValues->SetCaption(S.Values.Caption());
    FValues->SetTag(S.Values.Tag());
    FValues->SetConditionCheck(S.Values.ConditionCheck());
    FNonZeros = S.NonZeros;
    FComplex = S.Values.Complex();
    FAp = std::move(S.Ap);
    FAi = std::move(S.Ai);
    MarkStructureChanged();
    SetCaption(S.Caption);
}

void TSparseQmat::SaveToFile(const std::string& FileName, bool Append) const {
    SaveFile(FileName, Append, [this](TStream& File) { SaveToStream(File, prDouble, rnTrunc); });
}

void TSparseQmat::LoadFromFile(const std::string& FileName) {
    Detail::ReadFileForm(FileName, [this](TStream& File) { LoadFromStream(File); });
}

} // namespace Sparse
} // namespace Kelrune
