// The value codec of the binary stream formats. Values move through a small
// fixed buffer in chunks, so neither writing nor reading needs memory in
// proportion to the data, and a reader never asks for more than the stream
// delivers.
#include "kelrune/core/vecmat/base/ValueCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune {

namespace {

// How one precision is stored: bytes per number, and for the integer
// precisions the signal layer's word size and signedness.
struct TStoredForm {
    int32_t Bytes;
    int WordSize; // 0: not an integer precision
    bool Unsigned;
};

constexpr std::array<TStoredForm, 10> StoredForms{{
    {8, 0, false},  // prDouble
    {4, 0, false},  // prSingle
    {4, 32, false}, // prInteger
    {4, 32, true},  // prCardinal
    {2, 16, false}, // prSmallInt
    {2, 16, true},  // prWord
    {1, 8, false},  // prShortInt
    {1, 8, true},   // prByte
    {1, 0, false},  // prMuLaw
    {1, 0, false},  // prALaw
}};

constexpr int64_t ChunkBytes = 16384;

// The signal layer's conversion flags for writing integers: clip, plus the
// rounding bits, plus unsigned.
int IntegerFlags(TRounding Rounding, bool Unsigned) noexcept {
    int Flags = NSP_Clip;
    switch (Rounding) {
        case rnTrunc:
            Flags |= NSP_TruncZero;
            break;
        case rnTruncNeg:
            Flags |= NSP_TruncNeg;
            break;
        case rnRound:
            Flags |= NSP_Round;
            break;
        default:
            break;
    }
    return Unsigned ? Flags | NSP_Unsigned : Flags;
}

// Brings Count numbers of Bytes each between host order and little-endian
// (the same swap both ways); nothing to do on a little-endian host.
void SwapToLittleEndian(uint8_t* Data, int64_t Count, int32_t Bytes) noexcept {
    if constexpr (std::endian::native != std::endian::little) {
        for (int64_t i = 0; i < Count; ++i)
            std::reverse(Data + i * Bytes, Data + (i + 1) * Bytes);
    } else {
        (void)Data, (void)Count, (void)Bytes;
    }
}

// Count numbers of Src in Precision into Dest (Count * Bytes bytes, host order).
void EncodeChunk(const double* Src, uint8_t* Dest, int Count, TPrecision Precision, TRounding Rounding) {
    const TStoredForm& Form = StoredForms[Precision];
    switch (Precision) {
        case prDouble:
            std::memcpy(Dest, Src, static_cast<std::size_t>(Count) * sizeof(double));
            break;
        case prSingle:
            for (int i = 0; i < Count; ++i) {
                const float F = ToSingle(Src[i]);
                std::memcpy(Dest + i * sizeof(float), &F, sizeof(float));
            }
            break;
        case prMuLaw:
            nspdbLinToMuLaw(Src, Dest, Count);
            break;
        case prALaw:
            nspdbLinToALaw(Src, Dest, Count);
            break;
        default:
            nspdbFloatToInt(Src, Dest, Count, Form.WordSize, IntegerFlags(Rounding, Form.Unsigned));
            break;
    }
}

// Count numbers stored in Precision at Src (host order) into Dest.
void DecodeChunk(const uint8_t* Src, double* Dest, int Count, TPrecision Precision) {
    const TStoredForm& Form = StoredForms[Precision];
    switch (Precision) {
        case prDouble:
            std::memcpy(Dest, Src, static_cast<std::size_t>(Count) * sizeof(double));
            break;
        case prSingle:
            for (int i = 0; i < Count; ++i) {
                float F;
                std::memcpy(&F, Src + i * sizeof(float), sizeof(float));
                Dest[i] = F;
            }
            break;
        case prMuLaw:
            nspdbMuLawToLin(Src, Dest, Count);
            break;
        case prALaw:
            nspdbALawToLin(Src, Dest, Count);
            break;
        default:
            nspdbIntToFloat(Src, Dest, Count, Form.WordSize, Form.Unsigned ? NSP_Unsigned : 0);
            break;
    }
}

// The count of numbers of Len elements, checked against the array that holds them.
int64_t NumberCount(int32_t Len, bool Complex, std::size_t Available, const char* Routine) {
    if (Len < 0)
        ERaise(std::string(Routine) + ": Len < 0");
    const int64_t Count = static_cast<int64_t>(Len) * (Complex ? 2 : 1);
    if (Count > static_cast<int64_t>(Available))
        ERaise(std::string(Routine) + ": Values holds fewer than Len elements");
    return Count;
}

std::string ShortOfData(const char* What, int64_t Needed, int64_t Remaining) {
    return std::string("Error reading stream! ") + What + " needs " + std::to_string(Needed) +
           " bytes, the stream holds " + std::to_string(Remaining);
}

} // namespace

bool IsKnownPrecision(int32_t Ordinal) noexcept {
    return Ordinal >= 0 && Ordinal < static_cast<int32_t>(StoredForms.size());
}

int32_t SizeOfPrecision(TPrecision Precision, bool Complex) noexcept {
    if (!IsKnownPrecision(Precision))
        return 0;
    return StoredForms[Precision].Bytes * (Complex ? 2 : 1);
}

void WriteBinaryValues(TStream& Stream, std::span<const double> Values, TPrecision Precision, TRounding Rounding,
                       int32_t Len, bool Complex) {
    const int64_t Count = NumberCount(Len, Complex, Values.size(), "WriteBinaryValues");
    if (!IsKnownPrecision(Precision) || Count == 0)
        return;
    // Doubles are stored as the host holds them: one transfer, no copy.
    if (Precision == prDouble && std::endian::native == std::endian::little) {
        Stream.WriteBuffer(Values.data(), Count * int64_t{sizeof(double)});
        return;
    }
    const int32_t Bytes = StoredForms[Precision].Bytes;
    const int64_t PerChunk = ChunkBytes / Bytes;
    std::array<uint8_t, ChunkBytes> Buffer;
    for (int64_t Done = 0; Done < Count; Done += PerChunk) {
        const int N = static_cast<int>(std::min(PerChunk, Count - Done));
        EncodeChunk(Values.data() + Done, Buffer.data(), N, Precision, Rounding);
        SwapToLittleEndian(Buffer.data(), N, Bytes);
        Stream.WriteBuffer(Buffer.data(), static_cast<int64_t>(N) * Bytes);
    }
}

int32_t ReadBinaryValues(TStream& Stream, std::span<double> Values, TPrecision Precision, int32_t Len, bool Complex) {
    const int64_t Count = NumberCount(Len, Complex, Values.size(), "ReadBinaryValues");
    if (!IsKnownPrecision(Precision) || Count == 0)
        return 0;
    if (Count > std::numeric_limits<int32_t>::max())
        ERaise("ReadBinaryValues: Len too large");
    if (Precision == prDouble && std::endian::native == std::endian::little) {
        const int64_t Done = Stream.Read(Values.data(), Count * int64_t{sizeof(double)}) / int64_t{sizeof(double)};
        std::fill(Values.begin() + Done, Values.begin() + Count, 0.0);
        return static_cast<int32_t>(Done);
    }
    const int32_t Bytes = StoredForms[Precision].Bytes;
    const int64_t PerChunk = ChunkBytes / Bytes;
    std::array<uint8_t, ChunkBytes> Buffer;
    int64_t Done = 0;
    while (Done < Count) {
        const int64_t Wanted = std::min(PerChunk, Count - Done) * Bytes;
        const int64_t Got = Stream.Read(Buffer.data(), Wanted);
        const int N = static_cast<int>(Got / Bytes);
        SwapToLittleEndian(Buffer.data(), N, Bytes);
        DecodeChunk(Buffer.data(), Values.data() + Done, N, Precision);
        Done += N;
        if (Got < Wanted)
            break;
    }
    // A stream that ended early leaves defined values, not stale ones.
    std::fill(Values.begin() + Done, Values.begin() + Count, 0.0);
    return static_cast<int32_t>(Done);
}

void WriteShortString(TStream& Stream, const std::string& S) {
    if (S.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        ERaise("WriteShortString: string too long");
    WriteLE<int32_t>(Stream, static_cast<int32_t>(S.size()));
    Stream.WriteBuffer(S.data(), static_cast<int64_t>(S.size()));
}

std::string ReadShortString(TStream& Stream) {
    constexpr int64_t MaxKept = 254;
    const int64_t Count = std::max<int32_t>(0, ReadLE<int32_t>(Stream));
    CheckBytesInStream(Stream, Count, "The caption");
    std::string S(static_cast<std::size_t>(std::min(Count, MaxKept)), '\0');
    Stream.ReadBuffer(S.data(), static_cast<int64_t>(S.size()));
    if (Count > MaxKept)
        Stream.Seek(Count - MaxKept, soCurrent);
    return S;
}

float ToSingle(double Value) noexcept {
    // Half an ulp above the largest single: from here on rounding gives infinity.
    constexpr double Overflow = 0x1.ffffffp+127;
    if (std::fabs(Value) >= Overflow)
        return Value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(Value);
}

int32_t StoredInteger(float Slot, int32_t Lo, int32_t Hi, const char* What) {
    const double Rounded = std::nearbyint(static_cast<double>(Slot));
    if (!std::isfinite(Rounded) || Rounded < Lo || Rounded > Hi)
        ERaise(std::string("Wrong file format! Invalid ") + What + " in the header");
    return static_cast<int32_t>(Rounded);
}

int32_t StoredInt32(float Slot, const char* What) {
    return StoredInteger(Slot, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), What);
}

bool StoredFlag(float Slot, const char* What) { return StoredInt32(Slot, What) != 0; }

float ExactSlot(int32_t Value, const char* What) {
    const float Slot = static_cast<float>(Value);
    if (static_cast<double>(Slot) != Value)
        ERaise(std::string("WriteHeader: ") + What + " " + std::to_string(Value) + " cannot be stored exactly");
    return Slot;
}

void ReadHeaderSlots(TStream& Stream, std::span<float> Slots, const char* ShortMessage) {
    constexpr std::size_t MaxSlots = 32;
    std::array<uint8_t, 4 * MaxSlots> Bytes;
    const auto Count = static_cast<int64_t>(4 * std::min(Slots.size(), MaxSlots));
    if (Slots.size() > MaxSlots || Stream.Read(Bytes.data(), Count) != Count)
        ERaise(ShortMessage);
    for (std::size_t i = 0; i < Slots.size(); ++i)
        Slots[i] = LoadLE<float>(Bytes.data() + 4 * i);
}

void WriteHeaderSlots(TStream& Stream, std::span<const float> Slots) {
    constexpr std::size_t MaxSlots = 32;
    std::array<uint8_t, 4 * MaxSlots> Bytes;
    if (Slots.size() > MaxSlots)
        ERaise("WriteHeader: too many header slots");
    for (std::size_t i = 0; i < Slots.size(); ++i)
        StoreLE(Bytes.data() + 4 * i, Slots[i]);
    Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(4 * Slots.size()));
}

void CheckBytesInStream(TStream& Stream, int64_t Needed, const char* What) {
    if (!Stream.Holds(Needed))
        ERaise(ShortOfData(What, Needed, Stream.Remaining()));
}

void CheckValuesInStream(TStream& Stream, TPrecision Precision, int64_t Count, bool Complex) {
    const int64_t Bytes = SizeOfPrecision(Precision, Complex);
    const int64_t MaxInt64 = std::numeric_limits<int64_t>::max();
    const int64_t Needed = Bytes > 0 && Count > MaxInt64 / Bytes ? MaxInt64 : Count * Bytes;
    CheckBytesInStream(Stream, Needed, "The values");
}

} // namespace Kelrune
