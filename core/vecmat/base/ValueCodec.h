#pragma once
// The value codec shared by the vector, matrix and sparse stream formats:
// doubles to and from each stored precision, the length-prefixed caption
// string, the format magic, and the checks every header reader makes on
// numbers that come from outside.
//
// All numbers are little-endian. A complex element is two numbers, real part
// first.
#include <cstdint>
#include <span>
#include <string>

namespace Kelrune {

class TStream;

// The stored precision of values; streams hold its ordinal.
enum TPrecision : int32_t {
    prDouble = 0,   // IEEE-754 double, 8 bytes
    prSingle = 1,   // IEEE-754 single, 4 bytes
    prInteger = 2,  // signed 32-bit
    prCardinal = 3, // unsigned 32-bit
    prSmallInt = 4, // signed 16-bit
    prWord = 5,     // unsigned 16-bit
    prShortInt = 6, // signed 8-bit
    prByte = 7,     // unsigned 8-bit
    prMuLaw = 8,    // G.711 mu-law code, 1 byte
    prALaw = 9      // G.711 A-law code, 1 byte
};

// How doubles become integers when written; the other precisions ignore it.
enum TRounding : int32_t {
    rnTrunc = 0,    // toward zero
    rnTruncNeg = 1, // toward minus infinity
    rnRound = 2     // to nearest
};

// Written as a single into vector and matrix headers.
inline constexpr uint16_t StreamFormatMagic = 64019; // hex FA13

// True for an ordinal of the precision table.
bool IsKnownPrecision(int32_t Ordinal) noexcept;

// Bytes per element: the precision's bytes per number, doubled when Complex;
// 0 for an ordinal outside the table.
int32_t SizeOfPrecision(TPrecision Precision, bool Complex) noexcept;

// Writes Len elements (Len * (1 + Complex) numbers) of Values in Precision.
// Integer precisions round as Rounding says and clip to their range; singles
// round to nearest and overflow to infinities; mu-law and A-law take the
// values as 16-bit linear samples, unscaled. Another ordinal writes nothing.
// Raises when Len is negative or Values holds fewer numbers, and (EWriteError)
// when the stream takes fewer bytes than written.
void WriteBinaryValues(TStream& Stream, std::span<const double> Values, TPrecision Precision, TRounding Rounding,
                       int32_t Len, bool Complex);

// Reads Len elements in Precision into Values (which must hold room for them)
// and returns the count of whole numbers read. When the stream ends early the
// numbers past those read are set to 0. Another ordinal reads nothing and
// returns 0.
int32_t ReadBinaryValues(TStream& Stream, std::span<double> Values, TPrecision Precision, int32_t Len, bool Complex);

// The caption string: a 32-bit byte count, then the bytes, no terminator.
void WriteShortString(TStream& Stream, const std::string& S);
// Reads a caption string and returns at most its first 254 bytes; the stream
// is left after the whole string. A negative count counts as 0; a count that
// runs past the end of the stream raises.
std::string ReadShortString(TStream& Stream);

// ---- Header helpers for the binary formats -------------------------------------

// Value rounded to the nearest single; magnitudes beyond the single range
// become infinities of the same sign.
float ToSingle(double Value) noexcept;

// An integer stored as a single in a header slot: Slot rounded to nearest,
// raising "Wrong file format! Invalid <What> in the header" when Slot is not
// finite or the result lies outside [Lo, Hi].
int32_t StoredInteger(float Slot, int32_t Lo, int32_t Hi, const char* What);

// A slot holding any 32-bit integer.
int32_t StoredInt32(float Slot, const char* What);
// A flag slot: any finite integral value, nonzero meaning true; anything else
// raises as StoredInteger does.
bool StoredFlag(float Slot, const char* What);
// An enumeration slot: one of the Count ordinals of E.
template <class E>
E StoredOrdinal(float Slot, int32_t Count, const char* What) {
    return static_cast<E>(StoredInteger(Slot, 0, Count - 1, What));
}

// The header slot that holds Value. The slots are singles: a value a single
// does not hold exactly (past 2^24) would read back as another number, or as
// one the reader refuses, so it raises "WriteHeader: <What> <Value> cannot be
// stored exactly" instead.
float ExactSlot(int32_t Value, const char* What);

// A header of Slots.size() little-endian singles. Reading raises ShortMessage
// when the stream ends before the whole header.
void ReadHeaderSlots(TStream& Stream, std::span<float> Slots, const char* ShortMessage);
void WriteHeaderSlots(TStream& Stream, std::span<const float> Slots);

// Raises "Error reading stream! <What> needs <Needed> bytes, the stream holds
// <n>" unless the stream holds at least Needed bytes from its position.
void CheckBytesInStream(TStream& Stream, int64_t Needed, const char* What);

// Raises "Error reading stream! ..." unless the stream holds, from its
// position, the values of Count elements of Precision. Any Count >= 0 is
// safe: the byte count saturates instead of wrapping.
void CheckValuesInStream(TStream& Stream, TPrecision Precision, int64_t Count, bool Complex);

} // namespace Kelrune
