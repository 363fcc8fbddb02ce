// The vector stream format and its file forms.
#include <array>
#include <cmath>
#include <limits>

#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/base/detail/FileForms.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune {

namespace {

// The header is eleven float slots. Slots 2, 9 and 10 have no name here, so they are written as
// zero and never read.
constexpr int HeaderSlots = 11;
// Every header gets this version. The reader accepts versions 0 to 150 and raises on anything
// higher.
constexpr int32_t VecStreamVersion = 150;
// Streams up to this version carry no magic, tag or caption.
constexpr int32_t LastVersionWithoutCaption = 104;

enum TVecHeaderSlot {
    slComplex = 0,
    slLength = 1,
    slConditionCheck = 3,
    slPrecision = 4,
    slVersion = 5,
    slReserved8 = 6,
    slTag = 7,
    slMagic = 8
};

using THeader = std::array<float, HeaderSlots>;

// Everything a header says, checked, before any of it reaches the vector.
struct TVecStreamHeader {
    bool Complex;
    int32_t Length;
    bool ConditionCheck;
    TPrecision Precision;
    // Set for versions above 104. Only then are Tag and Caption taken from the stream; otherwise
    // Tag is 0 and Caption stays empty.
    bool HasCaption;
    int32_t Tag;
    std::string Caption;
};

constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();

// The caption is read after the slots because WriteHeader places it between the slots and the
// values. CheckValuesInStream then runs with the checked precision, length and complex flag before
// the header is returned.
TVecStreamHeader ReadVecStreamHeader(TStream& Stream) {
    THeader Slots;
    ReadHeaderSlots(Stream, Slots, "Error reading stream!");

    TVecStreamHeader H;
    // Version is decoded first because it decides whether the magic, tag and caption exist. For
    // example, 104 means no caption and 105 means a caption.
    const int32_t Version = StoredInteger(Slots[slVersion], 0, VecStreamVersion, "version");
    H.HasCaption = Version > LastVersionWithoutCaption;
    if (H.HasCaption) {
        // The float slot is rounded to the nearest integer before it is compared with the magic.
        if (std::nearbyint(Slots[slMagic]) != StreamFormatMagic)
            ERaise("Wrong file format!");
        H.Tag = StoredInt32(Slots[slTag], "tag");
    } else {
        H.Tag = 0;
    }
    H.Complex = StoredFlag(Slots[slComplex], "complex flag");
    H.Length = StoredInteger(Slots[slLength], 0, MaxInt32, "length");
    H.ConditionCheck = StoredFlag(Slots[slConditionCheck], "condition check flag");
    const int32_t Precision = StoredInteger(Slots[slPrecision], 0, MaxInt32, "precision");
    if (!IsKnownPrecision(Precision))
        ERaise("Wrong file format! Invalid precision in the header");
    // The cast happens only after IsKnownPrecision has accepted the value, so an unlisted number
    // never becomes a TPrecision.
    H.Precision = static_cast<TPrecision>(Precision);
    if (H.HasCaption)
        H.Caption = ReadShortString(Stream);
    CheckValuesInStream(Stream, H.Precision, H.Length, H.Complex);
    return H;
}

} // namespace

// The Rounding argument is ignored. Since the current version is always written, every saved
// header carries magic, tag and caption.
void TVec::WriteHeader(TStream& Stream, TPrecision Precision, TRounding) const {
    // A header naming no stored form would make a stream no reader accepts.
    if (!IsKnownPrecision(Precision))
        ERaise("WriteHeader: unknown precision " + std::to_string(static_cast<int32_t>(Precision)));
    // Value-initialised, so the slots not assigned below stay zero.
    THeader Slots{};
    Slots[slComplex] = FComplex ? 1.0f : 0.0f;
    Slots[slLength] = ExactSlot(FLength, "Length");
    Slots[slConditionCheck] = FConditionCheck ? 1.0f : 0.0f;
    Slots[slPrecision] = static_cast<float>(Precision);
    Slots[slVersion] = static_cast<float>(VecStreamVersion);
    // Slot 6 is written as 8 but ReadVecStreamHeader never reads it.
    Slots[slReserved8] = 8.0f;
    Slots[slTag] = ExactSlot(FTag, "Tag");
    Slots[slMagic] = static_cast<float>(StreamFormatMagic);
    WriteHeaderSlots(Stream, Slots);
    WriteShortString(Stream, FCaption);
}

// A zero-length vector writes no values, and ReadValues skips reading for length 0 in the same
// way.
void TVec::WriteValues(TStream& Stream, TPrecision Precision, TRounding Rounding) const {
    if (FLength > 0)
        WriteBinaryValues(Stream, Values(), Precision, Rounding, FLength, FComplex);
}

void TVec::SaveToStream(TStream& Stream, TPrecision Precision, TRounding Rounding) const {
    WriteHeader(Stream, Precision, Rounding);
    WriteValues(Stream, Precision, Rounding);
}

// Applies the checked header to the vector and returns the stored precision for ReadValues.
TPrecision TVec::ReadHeader(TStream& Stream) {
    TVecStreamHeader H = ReadVecStreamHeader(Stream);
    // A window cannot change its shape; refuse before touching anything.
    if (FIsSubRange && (H.Complex != FComplex || H.Length != FLength))
        CheckNotSubRange();
    // Older streams leave the vector's existing tag and caption unchanged.
    if (H.HasCaption) {
        SetTag(H.Tag);
        SetCaption(std::move(H.Caption));
    }
    SetComplex(H.Complex);
    SetLength(H.Length);
    SetConditionCheck(H.ConditionCheck);
    return H.Precision;
}

int32_t TVec::ReadValues(TStream& Stream, TPrecision Precision) {
    if (FLength == 0)
        return 0;
    return ReadBinaryValues(Stream, Values(), Precision, FLength, FComplex);
}

// The argument is evaluated before ReadValues runs, so the header is always consumed first and its
// precision drives the value read.
int32_t TVec::LoadFromStream(TStream& Stream) { return ReadValues(Stream, ReadHeader(Stream)); }

void TVec::SaveToFile(const std::string& FileName, bool Append) const {
    // Files are always written in double precision with truncation. Append is passed straight to
    // SaveFile.
    SaveFile(FileName, Append, [this](TStream& File) { SaveToStream(File, prDouble, rnTrunc); });
}

void TVec::LoadFromFile(const std::string& FileName) {
    Detail::ReadFileForm(FileName, [this](TStream& File) { LoadFromStream(File); });
}

// Uses the same fixed precision and rounding as SaveToFile.
void TVec::SaveBinaryStream(TStream& Stream) const { SaveToStream(Stream, prDouble, rnTrunc); }

void TVec::LoadBinaryStream(TStream& Stream) { LoadFromStream(Stream); }

} // namespace Kelrune
