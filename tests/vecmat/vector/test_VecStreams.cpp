/*
 * Tests the binary value codec and the vector stream format built on it. The codec cases cover the
 * bytes per precision, integer rounding and clipping, singles, G.711 mu-law and A-law codes, short
 * reads, bad arguments and length-prefixed caption strings. A saved vector, as these tests read
 * it, is a 44-byte header of eleven little-endian singles, then an int32 caption count and the
 * caption bytes, then the values at the chosen precision. The load cases check the round trips,
 * old headers without a caption and damaged streams, which must raise and leave the target
 * unchanged. The file cases cover save, append and missing paths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StreamBytes.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using namespace KelruneTest;

// ---- Codec ----------------------------------------------------------------------

TEST(ValueCodec, SizeOfPrecisionFollowsTheTable) {
    // Bytes per precision in enum order: double 8; single, integer and cardinal 4; smallint and
    // word 2; shortint, byte, mu-law and A-law 1.
    const int32_t Bytes[] = {8, 4, 4, 4, 2, 2, 1, 1, 1, 1};
    for (int32_t P = 0; P < 10; ++P) {
        EXPECT_EQ(SizeOfPrecision(static_cast<TPrecision>(P), false), Bytes[P]) << P;
        EXPECT_EQ(SizeOfPrecision(static_cast<TPrecision>(P), true), 2 * Bytes[P]) << P;
    }
    // A precision outside 0 .. 9 has size 0, for complex too.
    EXPECT_EQ(SizeOfPrecision(static_cast<TPrecision>(10), false), 0);
    EXPECT_EQ(SizeOfPrecision(static_cast<TPrecision>(-1), true), 0);
}

// The integers stored for given inputs: raw little-endian words read back.
struct TIntegerCase {
    TPrecision Precision;
    TRounding Rounding;
    std::vector<double> Input;
    std::vector<int64_t> Stored;
};

// Reads one stored word and widens it to int64 with the signedness of its precision; prByte is the
// only other precision the cases below use.
int64_t StoredWord(const uint8_t* P, TPrecision Precision) {
    switch (Precision) {
        case prInteger:
            return LoadLE<int32_t>(P);
        case prCardinal:
            return LoadLE<uint32_t>(P);
        case prSmallInt:
            return LoadLE<int16_t>(P);
        case prWord:
            return LoadLE<uint16_t>(P);
        case prShortInt:
            return LoadLE<int8_t>(P);
        default:
            return LoadLE<uint8_t>(P);
    }
}

TEST(ValueCodec, IntegersRoundAsAskedAndClipToTheirRange) {
    const std::vector<double> Mixed = {1.6, -2.6, 40000};
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> Wide = {2.5, -1e10, 1e10, NaN, 3.5};
    const TIntegerCase Cases[] = {
        {prSmallInt, rnRound, Mixed, {2, -3, 32767}},
        {prSmallInt, rnTrunc, Mixed, {1, -2, 32767}},
        {prSmallInt, rnTruncNeg, Mixed, {1, -3, 32767}},
        {prWord, rnTrunc, Mixed, {1, 0, 40000}},
        {prWord, rnRound, {70000, -1}, {65535, 0}},
        {prShortInt, rnTruncNeg, Mixed, {1, -3, 127}},
        {prShortInt, rnRound, {-200, -127.5}, {-128, -128}},
        {prByte, rnRound, Mixed, {2, 0, 255}},
        {prInteger, rnRound, Wide, {2, -2147483647 - 1, 2147483647, 0, 4}},
        {prInteger, rnTruncNeg, {-0.5, 2147483646.9}, {-1, 2147483646}},
        {prCardinal, rnTrunc, Wide, {2, 0, 4294967295, 0, 3}},
    };
    for (const TIntegerCase& C : Cases) {
        TMemoryStream S;
        WriteBinaryValues(S, C.Input, C.Precision, C.Rounding, static_cast<int32_t>(C.Input.size()), false);
        const int32_t Bytes = SizeOfPrecision(C.Precision, false);
        // The stream must hold exactly count times the word size, with no header.
        ASSERT_EQ(S.Size(), static_cast<int64_t>(C.Input.size()) * Bytes) << C.Precision;
        for (std::size_t i = 0; i < C.Stored.size(); ++i)
            EXPECT_EQ(StoredWord(S.Memory() + i * Bytes, C.Precision), C.Stored[i])
                << "precision " << C.Precision << " rounding " << C.Rounding << " item " << i;
    }
}

TEST(ValueCodec, SinglesRoundToNearestAndOverflowToInfinities) {
    const double Inputs[] = {1.6, 1e39, -1e39, 0x1.ffffffp127, 0x1.fffffefffp127, -0.0};
    const float Stored[] = {1.6f, INFINITY, -INFINITY, INFINITY, std::numeric_limits<float>::max(), -0.0f};
    TMemoryStream S;
    // Count 3 with the complex flag means 6 values, hence 24 bytes; rnTrunc does not apply, since
    // 1.6 is stored as the nearest single.
    WriteBinaryValues(S, Inputs, prSingle, rnTrunc, 3, true);
    ASSERT_EQ(S.Size(), 24);
    EXPECT_EQ(BytesOf(S)[0], 0xCD); // 1.6f is 3FCCCCCD
    for (int i = 0; i < 6; ++i) {
        const float F = LoadLE<float>(S.Memory() + 4 * i);
        // 0x1.ffffffp127 lies exactly halfway between the largest single and 2^128 and rounds to
        // infinity, while 0x1.fffffefffp127 lies just below that midpoint and stays at the largest
        // single; signbit also checks that -0.0 keeps its sign.
        EXPECT_EQ(F, Stored[i]) << i;
        EXPECT_EQ(std::signbit(F), std::signbit(Stored[i])) << i;
    }
}

// G.711 codes of 16-bit linear samples and what the codes decode to, from
// the reference codec (Python's audioop: lin2ulaw/lin2alaw, ulaw2lin/alaw2lin).
TEST(ValueCodec, MuLawAndALawMatchTheG711Codes) {
    const std::vector<double> Linear = {0, 1, -1, 100, -100, 1000, -1000, 5000, -5000, 32767, -32768, 12345, -23456};
    const TBytes MuCodes = {0xff, 0xff, 0x7e, 0xf2, 0x72, 0xce, 0x4e, 0xab, 0x2b, 0x80, 0x00, 0x97, 0x08};
    const TBytes ACodes = {0xd5, 0xd5, 0x55, 0xd3, 0x53, 0xfa, 0x7a, 0x86, 0x06, 0xaa, 0x2a, 0xbd, 0x23};
    const std::vector<double> MuLinear = {0, 0, -8, 104, -104, 988, -988, 5116, -5116, 32124, -32124, 12412, -23932};
    const std::vector<double> ALinear = {8, 8, -8, 104, -104, 1008, -1008, 4992, -4992, 32256, -32256, 12544, -23040};
    const struct {
        TPrecision Precision;
        const TBytes& Codes;
        const std::vector<double>& Decoded;
    } Laws[] = {{prMuLaw, MuCodes, MuLinear}, {prALaw, ACodes, ALinear}};
    const auto N = static_cast<int32_t>(Linear.size());
    for (const auto& Law : Laws) {
        TMemoryStream S;
        WriteBinaryValues(S, Linear, Law.Precision, rnRound, N, false);
        EXPECT_EQ(BytesOf(S), Law.Codes) << Law.Precision;
        // The read starts from the beginning of the same stream the codes were written to.
        S.SetPosition(0);
        std::vector<double> Back(Linear.size());
        // Decoding gives the level each code stands for, not the original sample, so Back is
        // compared with the decoded table.
        EXPECT_EQ(ReadBinaryValues(S, Back, Law.Precision, N, false), N);
        EXPECT_EQ(Back, Law.Decoded) << Law.Precision;
    }
    // Beyond the 16-bit range the codes saturate.
    TMemoryStream S;
    const double Outside[] = {40000, -1e6};
    WriteBinaryValues(S, Outside, prMuLaw, rnTrunc, 2, false);
    // Both writes append to one stream: two mu-law codes, then two A-law codes.
    WriteBinaryValues(S, Outside, prALaw, rnTrunc, 2, false);
    EXPECT_EQ(BytesOf(S), (TBytes{0x80, 0x00, 0xaa, 0x2a}));
}

TEST(ValueCodec, AShortStreamGivesTheCountOfWholeNumbersAndZerosTheRest) {
    TMemoryStream S;
    const double Data[] = {1.5, -2.5, 3.5};
    WriteBinaryValues(S, Data, prDouble, rnTrunc, 3, false);
    // Three doubles take 24 bytes; cutting to 20 leaves two whole values and 4 stray bytes.
    S.SetSize(20); // two numbers and half of the third
    S.SetPosition(0);
    std::vector<double> Back(4, 99.0);
    // Count 2 with the complex flag asks for 4 values; only 2 are whole, so 2 is returned and the
    // other two slots, including the partial third, become 0.
    EXPECT_EQ(ReadBinaryValues(S, Back, prDouble, 2, true), 2);
    EXPECT_EQ(Back, (std::vector<double>{1.5, -2.5, 0.0, 0.0}));
    // The stray 4 bytes of the partial value are consumed too.
    EXPECT_EQ(S.Position(), 20);
}

TEST(ValueCodec, BadArgumentsAndUnknownPrecisionsMoveNothing) {
    TMemoryStream S;
    std::vector<double> Two = {1, 2};
    // Count 2 as complex needs 4 values from a 2-element vector, so the write raises, as do a
    // negative count and a read of 3 into 2 slots.
    EXPECT_NE(RaisedMessage([&] { WriteBinaryValues(S, Two, prDouble, rnTrunc, 2, true); }), "");
    EXPECT_NE(RaisedMessage([&] { WriteBinaryValues(S, Two, prDouble, rnTrunc, -1, false); }), "");
    EXPECT_NE(RaisedMessage([&] { ReadBinaryValues(S, Two, prDouble, 3, false); }), "");
    // An unknown precision writes nothing and raises nothing.
    WriteBinaryValues(S, Two, static_cast<TPrecision>(10), rnTrunc, 2, false);
    EXPECT_EQ(S.Size(), 0);
    WriteLE<double>(S, 1.0);
    S.SetPosition(0);
    EXPECT_EQ(ReadBinaryValues(S, Two, static_cast<TPrecision>(10), 2, false), 0);
    // Reading with an unknown precision returns 0 and does not move the position.
    EXPECT_EQ(S.Position(), 0);
}

// A stream that takes only Capacity bytes in all.
class TFullStream : public TMemoryStream {
public:
    explicit TFullStream(int64_t Capacity) : FCapacity(Capacity) {}
    int64_t Write(const void* Buffer, int64_t Count) override {
        // Only the bytes still below Capacity are written, and never a negative count, so a write
        // past the limit comes back short.
        return TMemoryStream::Write(Buffer, std::min(Count, std::max<int64_t>(0, FCapacity - Position())));
    }

private:
    int64_t FCapacity;
};

TEST(ValueCodec, AShortWriteRaises) {
    TFullStream S(50);
    TVec V;
    SetValues(V, false, {1, 2, 3});
    // Three doubles need 44 + 4 + 24 = 72 bytes, more than 50; with capacity 10 even the header
    // cannot be written.
    EXPECT_THROW(V.SaveToStream(S, prDouble, rnTrunc), EWriteError);
    TFullStream Tiny(10);
    EXPECT_THROW(V.SaveToStream(Tiny, prByte, rnTrunc), EWriteError);
}

TEST(ValueCodec, CaptionStringsKeepTheirFirst254Bytes) {
    TMemoryStream S;
    WriteShortString(S, "");
    WriteShortString(S, "abc");
    WriteShortString(S, std::string(300, 'x'));
    WriteLE<int32_t>(S, -5); // a negative count stands for an empty string
    WriteLE<int32_t>(S, 42);
    // Each string has an int32 count before its bytes: 4 for "", 4 + 3 for "abc", and 4 + 300,
    // since all 300 bytes are written.
    EXPECT_EQ(S.Size(), 4 + 7 + 304 + 4 + 4);
    S.SetPosition(0);
    EXPECT_EQ(ReadShortString(S), "");
    EXPECT_EQ(ReadShortString(S), "abc");
    // The reader keeps the first 254 bytes but consumes all 300, so the next read starts at the
    // right place.
    EXPECT_EQ(ReadShortString(S), std::string(254, 'x'));
    // The negative count yields "" after reading only its 4 bytes, so 42 follows directly.
    EXPECT_EQ(ReadShortString(S), "");
    EXPECT_EQ(ReadLE<int32_t>(S), 42);
}

// ---- Vector stream format -----------------------------------------------------------

TEST(VecStream, HeaderBytesOfASmallVectorFollowTheLayout) {
    TVec V;
    SetValues(V, false, {1, 2, 3});
    // The condition-check setting is stored in the header, so it is set to pin down the expected
    // bytes.
    V.SetConditionCheck(true);
    TMemoryStream S;
    V.SaveToStream(S, prDouble, rnTrunc);
    // Singles 0, 3, 0, 1, 0, 150, 8, 0, 64019, 0, 0; caption count 0; doubles 1, 2, 3.
    const TBytes Expected = FromHex("00000000"
                                    "00004040"
                                    "00000000"
                                    "0000803f"
                                    "00000000"
                                    "00001643"
                                    "00000041"
                                    "00000000"
                                    "00137a47"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "000000000000f03f"
                                    "0000000000000040"
                                    "0000000000000840");
    EXPECT_EQ(BytesOf(S), Expected);
}

TEST(VecStream, HeaderCarriesShapeSettingsAndCaption) {
    TVec V;
    SetValues(V, true, {1, 2, 3, 4});
    V.SetTag(-77);
    V.SetCaption("Signal");
    V.SetConditionCheck(false);
    TMemoryStream S;
    V.SaveToStream(S, prSingle, rnRound);
    // 44 header bytes, a 4-byte count, 6 caption bytes, then 4 singles, since a complex length of
    // 2 holds 4 values.
    EXPECT_EQ(S.Size(), 44 + 4 + 6 + 16);
    EXPECT_EQ(LoadLE<float>(S.Memory()), 1.0f);
    EXPECT_EQ(LoadLE<float>(S.Memory() + 4), 2.0f);
    // The header slot at offset 16 holds the precision, offset 28 the tag, and offset 44 the
    // caption count.
    EXPECT_EQ(LoadLE<float>(S.Memory() + 16), 1.0f); // prSingle
    EXPECT_EQ(LoadLE<float>(S.Memory() + 28), -77.0f);
    EXPECT_EQ(LoadLE<int32_t>(S.Memory() + 44), 6);

    S.SetPosition(0);
    TVec W;
    // LoadFromStream returns the number of values read (4), not the complex length (2).
    EXPECT_EQ(W.LoadFromStream(S), 4);
    EXPECT_TRUE(W.Complex());
    EXPECT_EQ(W.Length(), 2);
    EXPECT_EQ(W.Tag(), -77);
    EXPECT_EQ(W.Caption(), "Signal");
    EXPECT_FALSE(W.ConditionCheck());
    EXPECT_EQ(ValuesOf(W), (std::vector<double>{1, 2, 3, 4}));
}

// Values each precision holds exactly; they come back unchanged in every
// rounding, real and complex.
TEST(VecStream, RoundTripsInEveryPrecisionAndRounding) {
    const struct {
        TPrecision Precision;
        std::vector<double> Values;
    } Cases[] = {
        {prDouble, {1.5, -2.25e300, 0.1, -0.0}},
        {prSingle, {1.5, -0.375, 0x1p100, 0x1p-120}},
        {prInteger, {-2147483648.0, 2147483647, 0, -5}},
        {prCardinal, {0, 4294967295.0, 123, 7}},
        {prSmallInt, {-32768, 32767, -1, 0}},
        {prWord, {0, 65535, 40000, 1}},
        {prShortInt, {-128, 127, -3, 0}},
        {prByte, {0, 255, 200, 1}},
        {prMuLaw, {0, -8, 104, -32124, 32124, 5116}},
        {prALaw, {8, -8, 1008, -32256, 4992, -4992}},
    };
    // Each value is exact in its precision, so every rounding mode must return it unchanged; the
    // mu-law and A-law values are levels from the decoded G.711 tables.
    for (const auto& C : Cases)
        for (TRounding R : {rnTrunc, rnTruncNeg, rnRound})
            for (bool Complex : {false, true}) {
                TVec V;
                SetValues(V, Complex, C.Values);
                TMemoryStream S;
                V.SaveToStream(S, C.Precision, R);
                const auto N = static_cast<int64_t>(C.Values.size());
                // 48 = 44 header bytes plus the count of an empty caption; the value bytes use the
                // real size per value, since a complex vector's values are counted singly.
                ASSERT_EQ(S.Size(), 48 + N * SizeOfPrecision(C.Precision, false));
                S.SetPosition(0);
                TVec W;
                EXPECT_EQ(W.LoadFromStream(S), N);
                EXPECT_EQ(W.Complex(), Complex);
                EXPECT_EQ(ValuesOf(W), C.Values) << "precision " << C.Precision << " rounding " << R;
                // Nothing may be left unread after one record.
                EXPECT_EQ(S.Remaining(), 0);
            }
}

TEST(VecStream, AnEmptyVectorHasNoValueBytes) {
    TVec V;
    V.SetCaption("none");
    TMemoryStream S;
    V.SaveToStream(S, prSmallInt, rnTrunc);
    EXPECT_EQ(S.Size(), 44 + 4 + 4);
    S.SetPosition(0);
    TVec W;
    SetValues(W, false, {1, 2});
    // Loading an empty record replaces W's two values with none and its caption with the stored
    // one.
    EXPECT_EQ(W.LoadFromStream(S), 0);
    EXPECT_EQ(W.Length(), 0);
    EXPECT_EQ(W.Caption(), "none");
}

TEST(VecStream, ALongCaptionIsCutAndTheValuesStillFollow) {
    TVec V;
    SetValues(V, false, {4, 5});
    V.SetCaption(std::string(300, 'c'));
    TMemoryStream S;
    V.SaveToStream(S, prWord, rnTrunc);
    V.SetCaption("second");
    // A second record follows the first in the same stream.
    V.SaveBinaryStream(S);
    S.SetPosition(0);
    TVec W;
    EXPECT_EQ(W.LoadFromStream(S), 2);
    // The caption comes back cut to 254 bytes, and the values are still read from the right
    // offset.
    EXPECT_EQ(W.Caption(), std::string(254, 'c'));
    EXPECT_EQ(ValuesOf(W), (std::vector<double>{4, 5}));
    W.LoadBinaryStream(S);
    EXPECT_EQ(W.Caption(), "second");
    EXPECT_EQ(ValuesOf(W), (std::vector<double>{4, 5}));
}

// Writes a little-endian single into header slot Slot, at byte 4 * Slot.
void PutSlot(TBytes& Bytes, int Slot, float Value) { StoreLE(Bytes.data() + 4 * Slot, Value); }

TEST(VecStream, OldVersionsCarryNoMagicTagOrCaption) {
    TBytes Bytes(44);
    // An old-version header: version 104 in slot 5, no magic in slot 8, complex flag 1, length 2
    // and SmallInt precision; the tag 55 in slot 7 is not taken.
    const float Slots[11] = {1, 2, 0, 0, float(prSmallInt), 104, 8, 55, 0, 0, 0};
    for (int i = 0; i < 11; ++i)
        PutSlot(Bytes, i, Slots[i]);
    // Four int16 values follow the header directly, with no caption count.
    for (int16_t X : {3, -4, 5, -6}) {
        Bytes.resize(Bytes.size() + 2);
        StoreLE(Bytes.data() + Bytes.size() - 2, X);
    }
    TMemoryStream S;
    Reload(S, Bytes);
    TVec W;
    W.SetTag(9);
    W.SetCaption("kept");
    // The tag and caption already in W are kept, since this version carries neither.
    EXPECT_EQ(W.LoadFromStream(S), 4);
    EXPECT_EQ(W.Tag(), 9);
    EXPECT_EQ(W.Caption(), "kept");
    EXPECT_TRUE(W.Complex());
    EXPECT_FALSE(W.ConditionCheck());
    EXPECT_EQ(ValuesOf(W), (std::vector<double>{3, -4, 5, -6}));
}

TEST(VecStream, HeadersNoReaderCouldTakeAreRefusedOnWriting) {
    TVec V;
    V.SetLength(16777217); // 2^24 + 1: a single would store 2^24
    TMemoryStream S;
    EXPECT_EQ(RaisedMessage([&] { V.SaveToStream(S, prByte, rnTrunc); }),
              "WriteHeader: Length 16777217 cannot be stored exactly");
    // A refused header writes nothing.
    EXPECT_EQ(S.Size(), 0);
    V.SetLength(16777216);
    EXPECT_EQ(RaisedMessage([&] { V.WriteHeader(S, static_cast<TPrecision>(10), rnTrunc); }),
              "WriteHeader: unknown precision 10");
    V.WriteHeader(S, prByte, rnTrunc);
    // 2^24 is exact in a single, so it is written and reads back as 16777216.
    EXPECT_EQ(LoadLE<float>(S.Memory() + 4), 16777216.0f);
}

// A valid stream (real, three singles, caption "abc", tag 7) is damaged in
// one way per case; loading must raise and leave the target as it was.
TEST(VecStream, CorruptOrTruncatedStreamsRaiseAndLeaveTheVectorAlone) {
    TVec Source;
    SetValues(Source, false, {1, 2, 3});
    Source.SetCaption("abc");
    Source.SetTag(7);
    TMemoryStream Good;
    Source.SaveToStream(Good, prSingle, rnTrunc);
    const TBytes Valid = BytesOf(Good);
    // 44 header bytes, caption count 4, "abc" 3, and three singles 12.
    ASSERT_EQ(Valid.size(), 44u + 4 + 3 + 12);
    const float NaN = std::numeric_limits<float>::quiet_NaN();

    const struct {
        const char* Name;
        std::function<void(TBytes&)> Damage;
        std::string Message; // the whole message, or its start when it ends in "..."
    } Cases[] = {
        {"short header", [](TBytes& B) { B.resize(20); }, "Error reading stream!"},
        {"empty stream", [](TBytes& B) { B.clear(); }, "Error reading stream!"},
        {"wrong magic", [](TBytes& B) { PutSlot(B, 8, 1234); }, "Wrong file format!"},
        {"version NaN", [&](TBytes& B) { PutSlot(B, 5, NaN); }, "Wrong file format! Invalid version in the header"},
        {"future version", [](TBytes& B) { PutSlot(B, 5, 151); }, "Wrong file format! Invalid version in the header"},
        {"negative length", [](TBytes& B) { PutSlot(B, 1, -1); }, "Wrong file format! Invalid length in the header"},
        {"length NaN", [&](TBytes& B) { PutSlot(B, 1, NaN); }, "Wrong file format! Invalid length in the header"},
        {"length beyond int32", [](TBytes& B) { PutSlot(B, 1, 1e20f); },
         "Wrong file format! Invalid length in the header"},
        {"length beyond the data", [](TBytes& B) { PutSlot(B, 1, 1e9f); }, "Error reading stream! The values..."},
        {"complex doubles the data", [](TBytes& B) { PutSlot(B, 0, 1); }, "Error reading stream! The values..."},
        {"complex flag infinite", [](TBytes& B) { PutSlot(B, 0, INFINITY); },
         "Wrong file format! Invalid complex flag..."},
        {"precision 10", [](TBytes& B) { PutSlot(B, 4, 10); }, "Wrong file format! Invalid precision in the header"},
        {"precision -1", [](TBytes& B) { PutSlot(B, 4, -1); }, "Wrong file format! Invalid precision in the header"},
        {"precision wider than the data", [](TBytes& B) { PutSlot(B, 4, 0); }, "Error reading stream! The values..."},
        {"tag beyond int32", [](TBytes& B) { PutSlot(B, 7, 1e20f); }, "Wrong file format! Invalid tag in the header"},
        {"caption count huge", [](TBytes& B) { StoreLE<int32_t>(B.data() + 44, 1000000); },
         "Error reading stream! The caption..."},
        {"cut inside the caption count", [](TBytes& B) { B.resize(46); }, "Stream read error"},
        {"cut inside the caption", [](TBytes& B) { B.resize(49); }, "Error reading stream! The caption..."},
        {"last value cut short", [](TBytes& B) { B.pop_back(); }, "Error reading stream! The values..."},
        {"values missing", [](TBytes& B) { B.resize(51); },
         "Error reading stream! The values needs 12 bytes, the stream holds 0"},
    };
    for (const auto& C : Cases) {
        TBytes Bytes = Valid;
        C.Damage(Bytes);
        TMemoryStream S;
        Reload(S, Bytes);
        TVec Target;
        // The target starts complex, length 2, with its own caption, tag and check setting, so any
        // partial load would show in the checks below.
        SetValues(Target, true, {9, 8, 7, 6});
        Target.SetCaption("old");
        Target.SetTag(3);
        Target.SetConditionCheck(false);

        const std::string Message = RaisedMessage([&] { Target.LoadFromStream(S); });
        EXPECT_TRUE(MessageMatches(Message, C.Message)) << C.Name << ": " << Message;
        EXPECT_TRUE(Target.Complex()) << C.Name;
        EXPECT_EQ(Target.Length(), 2) << C.Name;
        EXPECT_EQ(Target.Caption(), "old") << C.Name;
        EXPECT_EQ(Target.Tag(), 3) << C.Name;
        EXPECT_FALSE(Target.ConditionCheck()) << C.Name;
        EXPECT_EQ(ValuesOf(Target), (std::vector<double>{9, 8, 7, 6})) << C.Name;
    }
}

TEST(VecStream, AWindowLoadsOnlyAStreamOfItsOwnShape) {
    TVec Source;
    SetValues(Source, false, {1, 2});
    TMemoryStream S;
    Source.SaveToStream(S, prDouble, rnTrunc);

    TVec Big;
    SetValues(Big, false, {0, 0, 0, 0, 0});
    // The window covers elements 1 .. 2, whose length matches the stored 2 values, so the load
    // writes into those two slots and leaves the rest.
    Big.SetSubRange(1, 2);
    S.SetPosition(0);
    EXPECT_EQ(Big.LoadFromStream(S), 2);
    Big.SetFullRange();
    EXPECT_EQ(ValuesOf(Big), (std::vector<double>{0, 1, 2, 0, 0}));

    Big.SetSubRange(0, 3);
    S.SetPosition(0);
    // A window of length 3 against a stored length of 2 raises and keeps the window.
    EXPECT_EQ(RaisedMessage([&] { Big.LoadFromStream(S); }), "IsSubRange = True!");
    EXPECT_EQ(Big.Length(), 3);
    // The full range is restored before the vector is destroyed.
    Big.SetFullRange();
}

// ---- Files ---------------------------------------------------------------------------

class VecFiles : public KelruneTest::TTempDirTest {};

TEST_F(VecFiles, SaveAndLoadRoundTripInDoubles) {
    TVec V;
    SetValues(V, true, {0.1, -0.2, 1e-300, 7});
    V.SetCaption("file");
    V.SaveToFile(PathOf("v.bin"));
    // SaveToFile with no precision stores doubles: 44 header, count 4, caption "file" 4, and 4
    // values of 8 bytes.
    EXPECT_EQ(std::filesystem::file_size(PathOf("v.bin")), 44u + 4 + 4 + 32);
    TVec W;
    W.LoadFromFile(PathOf("v.bin"));
    EXPECT_TRUE(W.Complex());
    EXPECT_EQ(W.Caption(), "file");
    EXPECT_EQ(ValuesOf(W), ValuesOf(V));
}

TEST_F(VecFiles, AppendAddsAfterTheEndAndPlainSaveTruncates) {
    const std::string Name = PathOf("list.bin");
    TVec A, B;
    SetValues(A, false, {1, 2, 3});
    SetValues(B, false, {4});
    // With append set, a missing file is created and an existing one gets the new record after its
    // end.
    A.SaveToFile(Name, true); // missing: created
    B.SaveToFile(Name, true);
    {
        TFileStream F(Name, fmOpenRead);
        TVec W;
        // The records read back in order: 3 values, then 1.
        EXPECT_EQ(W.LoadFromStream(F), 3);
        EXPECT_EQ(W.LoadFromStream(F), 1);
        EXPECT_EQ(ValuesOf(W), (std::vector<double>{4}));
        EXPECT_EQ(F.Remaining(), 0);
    }
    B.SaveToFile(Name);
    // A plain save truncates: one record of 44 + 4 + 8 bytes, with an empty caption.
    EXPECT_EQ(std::filesystem::file_size(Name), 44u + 4 + 8);
}

TEST_F(VecFiles, AMissingFileRaisesNamingItAndLeavesTheVector) {
    TVec W;
    SetValues(W, false, {5, 6});
    const std::string Name = PathOf("missing.bin");
    const std::string Message = RaisedMessage([&] { W.LoadFromFile(Name); });
    // The message names the file in quotes, and the vector keeps its values.
    EXPECT_TRUE(Message.starts_with("Cannot open file \"" + Name + "\"")) << Message;
    EXPECT_EQ(ValuesOf(W), (std::vector<double>{5, 6}));
    // Saving into a folder that does not exist raises EFCreateError.
    EXPECT_THROW(W.SaveToFile(PathOf("no/folder/v.bin")), EFCreateError);
}

} // namespace
