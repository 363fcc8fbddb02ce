// The matrix stream format, its file forms and the dense Matrix Market writer.
#include <array>
#include <cmath>
#include <limits>

#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/base/detail/FileForms.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/MatrixMarketText.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune {

// Set by ReadHeader to the version of the last header it accepted; it holds -1 until a header has
// been read, and the atomic store keeps concurrent readers from tearing it.
std::atomic<int32_t> LastHeaderVersion{-1};

namespace {

// The header is this many floats; WriteHeader value-initializes the array, so slots 19 to 25,
// which nothing assigns, go out as zero.
constexpr int HeaderSlots = 26;
// Written into every header; the reader takes only versions from 0 up to this value, so a stream
// from a later writer is refused.
constexpr int32_t QmatStreamVersion = 150;
// Streams up to this version carry no magic, tag or caption.
constexpr int32_t LastVersionWithoutCaption = 104;

// Each slot's position is fixed in the stream: the writer and reader both index by these values,
// so renumbering one would misread every existing stream.
enum TQmatHeaderSlot {
    slComplex = 0,
    slRows = 1,
    slCols = 2,
    slQuadratic = 3,
    slAutoQmatType = 4,
    slEigGenType = 5,
    slBalance = 6,
    slConditionCheck = 7,
    slConditionNumber = 8,
    slPrecision = 9,
    slRefineSolution = 10,
    slTriangleForm = 11,
    slTriangleUnit = 12,
    slSuperDiag = 13,
    slSubDiag = 14,
    slReserved8 = 15,
    slVersion = 16,
    slTag = 17,
    slMagic = 18
};

using THeader = std::array<float, HeaderSlots>;

// A float holds every integer up to 2^24 exactly, so this bound limits a row count that no value
// bytes in the stream can check.
constexpr int32_t MaxExactRows = 1 << 24;
constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();

// Everything a header says, checked, before any of it reaches the matrix.
struct TQmatStreamHeader {
    int32_t Version;
    bool Complex;
    int32_t Rows, Cols;
    bool Quadratic, AutoQmatType;
    TEigGenType EigGenType;
    TBalanceType Balance;
    bool ConditionCheck;
    TConditionNumber ConditionNumber;
    TPrecision Precision;
    bool RefineSolution;
    TTriangleForm TriangleForm;
    bool TriangleUnit;
    int32_t SuperDiag, SubDiag;
    // True for versions above LastVersionWithoutCaption; only then are the magic, tag and caption
    // read.
    bool HasCaption;
    int32_t Tag;
    std::string Caption;
};

// Reads the fixed slots and checks each one, then reads the caption, and finally checks that the
// stream still holds Rows * Cols values; the matrix itself is not touched. For example, a
// version-104 stream skips the magic test, keeps Tag at 0 and reads no caption.
TQmatStreamHeader ReadQmatStreamHeader(TStream& Stream) {
    THeader Slots;
    ReadHeaderSlots(Stream, Slots, "TQmat: Error reading stream!");
    TQmatStreamHeader H;
    H.Version = StoredInteger(Slots[slVersion], 0, QmatStreamVersion, "version");
    H.HasCaption = H.Version > LastVersionWithoutCaption;
    H.Tag = 0;
    if (H.HasCaption) {
        // The slot is rounded to the nearest integer before the comparison, so a stored float is
        // matched as a whole number.
        if (std::nearbyint(Slots[slMagic]) != StreamFormatMagic)
            ERaise("Wrong file format!");
        H.Tag = StoredInt32(Slots[slTag], "tag");
    }
    H.Complex = StoredFlag(Slots[slComplex], "complex flag");
    H.Rows = StoredInteger(Slots[slRows], 0, MaxInt32, "row count");
    H.Cols = StoredInteger(Slots[slCols], 0, MaxInt32, "column count");
    // The values bound Rows * Cols by the bytes the stream holds, but a
    // matrix without columns has none, while its row table still takes a
    // pointer a row: its rows are bounded by what a header slot holds exactly.
    if (H.Cols == 0 && H.Rows > MaxExactRows)
        ERaise("Wrong file format! Invalid row count in the header");
    H.Quadratic = StoredFlag(Slots[slQuadratic], "quadratic flag");
    H.AutoQmatType = StoredFlag(Slots[slAutoQmatType], "automatic type flag");
    H.EigGenType = StoredOrdinal<TEigGenType>(Slots[slEigGenType], 3, "eigenproblem type");
    H.Balance = StoredOrdinal<TBalanceType>(Slots[slBalance], 4, "balance type");
    H.ConditionCheck = StoredFlag(Slots[slConditionCheck], "condition check flag");
    H.ConditionNumber = StoredOrdinal<TConditionNumber>(Slots[slConditionNumber], 3, "condition number");
    // The precision is read as a plain integer and then tested against the known stored forms, so
    // an unknown code stops the read here instead of later in the codec.
    const int32_t Precision = StoredInteger(Slots[slPrecision], 0, MaxInt32, "precision");
    if (!IsKnownPrecision(Precision))
        ERaise("Wrong file format! Invalid precision in the header");
    H.Precision = static_cast<TPrecision>(Precision);
    H.RefineSolution = StoredFlag(Slots[slRefineSolution], "refinement flag");
    H.TriangleForm = StoredOrdinal<TTriangleForm>(Slots[slTriangleForm], 2, "triangle form");
    H.TriangleUnit = StoredFlag(Slots[slTriangleUnit], "unit triangle flag");
    H.SuperDiag = StoredInt32(Slots[slSuperDiag], "super-diagonal count");
    H.SubDiag = StoredInt32(Slots[slSubDiag], "sub-diagonal count");
    if (H.HasCaption)
        H.Caption = ReadShortString(Stream);
    // The product is formed in 64 bits: for example, 2^31-1 rows times 2 columns would overflow
    // int32.
    CheckValuesInStream(Stream, H.Precision, int64_t{H.Rows} * H.Cols, H.Complex);
    return H;
}

} // namespace

// ---- Stream ----------------------------------------------------------------------------------------

void TQmat::WriteHeader(TStream& Stream, TPrecision Precision, TRounding) const {
    // A header naming no stored form would make a stream no reader accepts.
    if (!IsKnownPrecision(Precision))
        ERaise("WriteHeader: unknown precision " + std::to_string(static_cast<int32_t>(Precision)));
    THeader Slots{};
    Slots[slComplex] = FComplex ? 1.0f : 0.0f;
    Slots[slRows] = ExactSlot(FRows, "Rows");
    Slots[slCols] = ExactSlot(FCols, "Cols");
    Slots[slQuadratic] = FQuadratic ? 1.0f : 0.0f;
    Slots[slAutoQmatType] = FAutoQmatType ? 1.0f : 0.0f;
    Slots[slEigGenType] = static_cast<float>(FEigGenType);
    Slots[slBalance] = static_cast<float>(FBalance);
    Slots[slConditionCheck] = FConditionCheck ? 1.0f : 0.0f;
    Slots[slConditionNumber] = static_cast<float>(FConditionNumber);
    Slots[slPrecision] = static_cast<float>(Precision);
    Slots[slRefineSolution] = FRefineSolution ? 1.0f : 0.0f;
    Slots[slTriangleForm] = static_cast<float>(FTriangleForm);
    Slots[slTriangleUnit] = FTriangleUnit ? 1.0f : 0.0f;
    Slots[slSuperDiag] = ExactSlot(FSuperDiag, "SuperDiag");
    Slots[slSubDiag] = ExactSlot(FSubDiag, "SubDiag");
    Slots[slReserved8] = 8.0f;
    Slots[slVersion] = static_cast<float>(QmatStreamVersion);
    Slots[slTag] = ExactSlot(FTag, "Tag");
    // The caption is always written: version 150 is above 104, so every reader of this stream
    // expects it after the slots.
    Slots[slMagic] = static_cast<float>(StreamFormatMagic);
    WriteHeaderSlots(Stream, Slots);
    WriteShortString(Stream, FCaption);
}

// The values go out in the precision and rounding that the header announced, so a reader can
// decode them with the precision that ReadHeader returns.
void TQmat::WriteValues(TStream& Stream, TPrecision Precision, TRounding Rounding) const {
    const int64_t Count = ElementCount();
    if (Count == 0)
        return;
    // The codec counts elements in 32 bits; a larger matrix goes row by row.
    const int32_t Width = FComplex ? 2 : 1;
    // For example, a 50000 x 50000 matrix has 2.5e9 elements, which is above 2147483647, so it is
    // written as 50000 calls of 50000 elements, each over FCols * Width doubles of one row.
    if (Count <= std::numeric_limits<int32_t>::max()) {
        WriteBinaryValues(Stream, Values1D(), Precision, Rounding, static_cast<int32_t>(Count), FComplex);
        return;
    }
    for (int32_t R = 0; R < FRows; ++R)
        WriteBinaryValues(Stream, {RowPtr(R), static_cast<std::size_t>(FCols) * Width}, Precision, Rounding, FCols,
                          FComplex);
}

// The header must come first: it carries the precision that the reader uses to decode the values.
void TQmat::SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const {
    WriteHeader(Stream, Precision, Rounding);
    WriteValues(Stream, Precision, Rounding);
}

// All validation happens in ReadQmatStreamHeader before anything changes, so a malformed stream
// leaves the matrix as it was. Streams without a caption leave the current tag and caption
// unchanged.
TPrecision TQmat::ReadHeader(TStream& Stream) {
    TQmatStreamHeader H = ReadQmatStreamHeader(Stream);
    // Sizing is the one step that can still fail (memory); it goes first so
    // that a failure leaves every setting as it was.
    Size(H.Rows, H.Cols, H.Complex);
    if (H.HasCaption) {
        SetTag(H.Tag);
        SetCaption(std::move(H.Caption));
    }
    SetQuadratic(H.Quadratic);
    SetAutoQmatType(H.AutoQmatType);
    SetEigGenType(H.EigGenType);
    SetBalance(H.Balance);
    SetConditionCheck(H.ConditionCheck);
    SetConditionNumber(H.ConditionNumber);
    SetRefineSolution(H.RefineSolution);
    SetTriangleForm(H.TriangleForm);
    SetTriangleUnit(H.TriangleUnit);
    SetSuperDiag(H.SuperDiag);
    SetSubDiag(H.SubDiag);
    LastHeaderVersion.store(H.Version);
    return H.Precision;
}

// Returns the count of numbers that the codec reports as read; the count is zero for an empty
// matrix.
int32_t TQmat::ReadValues(TStream& Stream, TPrecision Precision) {
    const int64_t Count = ElementCount();
    if (Count == 0)
        return 0;
    if (Count <= std::numeric_limits<int32_t>::max())
        return ReadBinaryValues(Stream, Values1D(), Precision, static_cast<int32_t>(Count), FComplex);
    // Larger than the codec's count: row by row; the count of numbers read
    // saturates.
    const int32_t Width = FComplex ? 2 : 1;
    int64_t Read = 0;
    for (int32_t R = 0; R < FRows; ++R)
        Read +=
            ReadBinaryValues(Stream, {RowPtr(R), static_cast<std::size_t>(FCols) * Width}, Precision, FCols, FComplex);
    // A row-by-row read can pass the int32 range, so the returned count is clamped to int32 max.
    return static_cast<int32_t>(std::min<int64_t>(Read, std::numeric_limits<int32_t>::max()));
}

// The argument is evaluated before the call, so ReadHeader always sizes the matrix and supplies
// the precision before any value is read.
int32_t TQmat::LoadFromStream(TStream& Stream) { return ReadValues(Stream, ReadHeader(Stream)); }

// The binary form is always the full double precision with truncation rounding.
void TQmat::SaveBinaryStream(TStream& Stream) const { SaveToStream(Stream, prDouble, rnTrunc); }

void TQmat::LoadBinaryStream(TStream& Stream) { LoadFromStream(Stream); }

// ---- Files ------------------------------------------------------------------------------------------

void TQmat::SaveToFile(const std::string& FileName, bool Append) const {
    // Append is passed through to SaveFile, so several matrices can follow one another in one
    // file.
    SaveFile(FileName, Append, [this](TStream& File) { SaveToStream(File, prDouble, rnTrunc); });
}

void TQmat::LoadFromFile(const std::string& FileName) {
    Detail::ReadFileForm(FileName, [this](TStream& File) { LoadFromStream(File); });
}

// Writes the banner, then a "rows cols" size line, then one value per line in column-major order.
// For example, the 2 x 2 rows [a b] and [c d] come out as a, c, b, d.
void TQmat::SaveToMatrixMarketFile(const std::string& FileName) const {
    using namespace Detail;
    std::string Text = MatrixMarketBanner(false, FComplex);
    Text += std::to_string(FRows) + " " + std::to_string(FCols) + " " + MatrixMarketLineEnd;
    // Column by column: the array form lists the columns in turn.
    for (int32_t C = 0; C < FCols; ++C)
        for (int32_t R = 0; R < FRows; ++R) {
            // A complex element takes one line, with its real and imaginary parts separated by a
            // space.
            if (FComplex) {
                const TCplx Z = CRowPtr(R)[C];
                AppendMatrixMarketNumber(Text, Z.Re);
                Text += ' ';
                AppendMatrixMarketNumber(Text, Z.Im);
            } else {
                AppendMatrixMarketNumber(Text, RowPtr(R)[C]);
            }
            Text += MatrixMarketLineEnd;
        }
    SaveTextFile(FileName, Text);
}

} // namespace Kelrune
