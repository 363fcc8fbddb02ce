/*
 * Checks the binary component stream that TMemoryStream writes and reads against bytes written out
 * by hand. TGolden publishes a few typed properties and a TVec through TPublished. WriteBytes
 * streams a component so its bytes can be compared with GoldenHex, which is built on
 * EmptyVectorHex. Other tests read those bytes back into a fresh component, round-trip integers
 * and floats, and feed malformed streams that must raise EReadError with an exact message. The
 * last tests cover Assign between unrelated classes and how TCollection owns and indexes its
 * items.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Filer.h"
#include "kelrune/framework/Published.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StreamBytes.h"

using namespace Kelrune;
using KelruneTest::FromHex;
using KelruneTest::RaisedMessage;
using KelruneTest::TBytes;

namespace {

// A small component whose stream is written out by hand below.
class TGolden : public TComponent {
public:
    // Builds the published property table once, as a function-local static, chaining onto
    // TComponent's table. A Default(n) value is one the writer leaves out when the property equals
    // it, which is why Small is absent from GoldenHex. Count and Flag are written there because
    // 300 and False differ from their defaults. Each Default must match the field's initial value
    // below, or a fresh component would stream differently.
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo Info = TPublished<TGolden>("TGolden", &TComponent::StaticClassInfo())
                                           .Property("Count", &TGolden::Count, &TGolden::SetCount)
                                           .Default(1)
                                           .Property("Flag", &TGolden::Flag, &TGolden::SetFlag)
                                           .Default(1)
                                           .Property("Ratio", &TGolden::Ratio, &TGolden::SetRatio)
                                           .Property("Caption", &TGolden::Caption, &TGolden::SetCaption)
                                           .Property("Small", &TGolden::Small, &TGolden::SetSmall)
                                           .Default(0)
                                           .Property("Data", &TGolden::Data, &TGolden::SetData)
                                           .Build();
        return Info;
    }
    // Routes the virtual lookup to the static table, so the streamer sees TGolden's properties and
    // not only TComponent's.
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    using TComponent::TComponent;

    int32_t Count() const { return FCount; }
    void SetCount(int32_t V) { FCount = V; }
    bool Flag() const { return FFlag; }
    void SetFlag(bool V) { FFlag = V; }
    double Ratio() const { return FRatio; }
    void SetRatio(double V) { FRatio = V; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& V) { FCaption = V; }
    int8_t Small() const { return FSmall; }
    void SetSmall(int8_t V) { FSmall = V; }
    // The property hands out a pointer to the owned vector, and the stream addresses its parts as
    // Data.Complex, Data.Length and so on.
    TVec* Data() { return &FData; }
    // Copies the given vector's contents and keeps FData's own storage rather than taking
    // ownership of V.
    void SetData(TVec* V) { FData.Copy(*V); }

private:
    // These initial values match the Default calls above: Count 1, Flag true (1), Small 0.
    int32_t FCount = 1;
    bool FFlag = true;
    double FRatio = 0;
    std::string FCaption;
    int8_t FSmall = 0;
    TVec FData;
};

// Streams C into a fresh memory stream and returns every byte it wrote.
TBytes WriteBytes(TComponent& C) {
    TMemoryStream S;
    S.WriteComponent(C);
    return KelruneTest::BytesOf(S);
}

// The empty vector's part of the stream: its always-written Complex,
// ConditionCheck, Length and Tag, then DataValues holding a 48-byte stream
// (44-byte header, empty caption, no values).
std::string EmptyVectorHex() {
    // Each entry is a length byte, then the property name bytes, then a type byte and the value.
    // The 48-byte DataValues payload is not part of this string; WritesTheGoldenBytes compares it
    // separately.
    return "0C"
           "446174612E436F6D706C6578"
           "08" // Data.Complex False
           "13"
           "446174612E436F6E646974696F6E436865636B"
           "09" // Data.ConditionCheck True
           "0B"
           "446174612E4C656E677468"
           "0200" // Data.Length 0
           "08"
           "446174612E546167"
           "0200" // Data.Tag 0
           "0F"
           "446174612E4461746156616C756573"
           "0A"
           "30000000"; // Data.DataValues, 48 bytes
}

// The golden component: Count 300, Flag False, Ratio 1.5, Caption "ab";
// Tag and Small at their defaults are left out; the vector is empty.
const std::string GoldenHex = std::string("54504630") // TPF0
                              + "07"
                                "54476F6C64656E" // class TGolden
                              + "00"             // name ''
                              + "05"
                                "436F756E74"
                                "03"
                                "2C01" // Count Int16 300
                              + "04"
                                "466C6167"
                                "08" // Flag False
                              + "05"
                                "526174696F"
                                "05"
                                "00000000000000C0FF3F" // Ratio Extended 1.5
                              + "07"
                                "43617074696F6E"
                                "06"
                                "02"
                                "6162" // Caption 'ab'
                              + EmptyVectorHex();

// Sets exactly the values that GoldenHex's comments list. ConditionCheck is set to true so the
// vector's always-written ConditionCheck matches the True in EmptyVectorHex.
void SetGolden(TGolden& G) {
    G.SetCount(300);
    G.SetFlag(false);
    G.SetRatio(1.5);
    G.SetCaption("ab");
    G.Data()->SetConditionCheck(true);
}

TEST(ComponentStream, WritesTheGoldenBytes) {
    TGolden G(nullptr);
    SetGolden(G);
    TMemoryStream Values;
    // Saves the vector's own binary stream separately, so it can be compared with the DataValues
    // payload inside the component stream.
    G.Data()->SaveBinaryStream(Values);
    const TBytes Expected = FromHex(GoldenHex);
    TBytes Got = WriteBytes(G);
    // The total size is the hex part, plus the 48-byte vector stream, plus the two closing zero
    // bytes of the lists.
    ASSERT_EQ(Got.size(), Expected.size() + 48 + 2);
    // The DataValues bytes are the vector stream itself; the lists end with 00 00.
    EXPECT_EQ(TBytes(Got.begin(), Got.begin() + static_cast<std::ptrdiff_t>(Expected.size())), Expected);
    // The 48 bytes just before the final two are the DataValues payload, so Got.end() - 50 up to
    // Got.end() - 2.
    EXPECT_EQ(TBytes(Got.end() - 50, Got.end() - 2), KelruneTest::BytesOf(Values));
    EXPECT_EQ(TBytes(Got.end() - 2, Got.end()), (TBytes{0, 0}));
}

TEST(ComponentStream, ReadsTheGoldenBytesIntoAFreshComponent) {
    TGolden Source(nullptr);
    SetGolden(Source);
    TMemoryStream S;
    KelruneTest::Reload(S, WriteBytes(Source));
    TGolden G(nullptr);
    G.SetName("Kept");
    // Reading into a component already named Kept shows that the stored empty name replaces it.
    S.ReadComponent(G);
    EXPECT_EQ(G.Count(), 300);
    EXPECT_FALSE(G.Flag());
    EXPECT_EQ(G.Ratio(), 1.5);
    EXPECT_EQ(G.Caption(), "ab");
    EXPECT_EQ(G.Name(), ""); // the stored name; component bases put theirs back
    // Zero remaining bytes shows the reader consumed the stream through both list ends.
    EXPECT_EQ(S.Remaining(), 0);
}

TEST(ComponentStream, IntegersTakeTheSmallestEncodingAndFloatsTheExtendedFormat) {
    struct Case {
        int32_t Count;
        std::string Hex;
    };
    const Case Cases[] = {
        {-128, "0280"}, {127, "027F"}, {128, "038000"}, {-32769, "04FF7FFFFF"}, {0, "0200"},
    };
    for (const Case& C : Cases) {
        TGolden G(nullptr);
        G.SetCount(C.Count);
        const TBytes Got = WriteBytes(G);
        const TBytes Expected = FromHex("054"
                                        "36F756E74" +
                                        C.Hex);
        // Offset 13 skips the header: 4 signature bytes, 1 length byte, 7 bytes of TGolden and the
        // 1-byte empty name. The split literal joins into the same length-and-Count name bytes
        // that GoldenHex uses.
        EXPECT_EQ(TBytes(Got.begin() + 13, Got.begin() + 13 + static_cast<std::ptrdiff_t>(Expected.size())), Expected)
            << C.Count;
    }
    // -0.1 in the x87 extended format, and a subnormal double that the
    // extended format holds as a normal number.
    for (const double X : {-0.1, 4.9406564584124654e-324, 1.7976931348623157e308}) {
        TGolden G(nullptr);
        G.SetRatio(X);
        TMemoryStream S;
        S.WriteComponent(G);
        S.SetPosition(0);
        TGolden Back(nullptr);
        S.ReadComponent(Back);
        // Exact equality shows that writing and reading back loses nothing for these three values.
        EXPECT_EQ(Back.Ratio(), X);
    }
}

// Streams that must be refused: each raises EReadError.
TEST(ComponentStream, RefusesMalformedStreams) {
    // Head is a valid signature, class name and empty name, with no property list after it.
    const std::string Head = "54504630"
                             "07"
                             "54476F6C64656E"
                             "00";
    struct Case {
        const char* What;
        std::string Hex;
        const char* Message;
    };
    const Case Cases[] = {
        {"empty", "", "Invalid stream format"},
        {"signature", "54504631070000", "Invalid stream format"},
        {"name past the end",
         "54504630"
         "20"
         "5447",
         "Stream read error"},
        {"no property list end", Head, "Stream read error"},
        {"unknown value type",
         Head + "05436F756E74"
                "40",
         "Error reading Count: Invalid stream format"},
        {"unknown property",
         Head + "03466F6F"
                "0201"
                "0000",
         "Error reading Foo: Property Foo does not exist"},
        {"integer out of range",
         Head + "05536D616C6C"
                "038000"
                "0000",
         "Error reading Small: Invalid property value"},
        {"wrong value type",
         Head + "05436F756E74"
                "08"
                "0000",
         "Error reading Count: Invalid property value"},
        {"unknown identifier",
         Head + "04466C6167"
                "0705"
                "4D61796265"
                "0000",
         "Error reading Flag: Invalid property value"},
        {"long string past the end",
         Head + "0743617074696F6E"
                "0C"
                "FFFFFF7F"
                "61"
                "0000",
         "Error reading Caption: Stream read error"},
        {"negative string length",
         Head + "0743617074696F6E"
                "0C"
                "FEFFFFFF"
                "0000",
         "Error reading Caption: Stream read error"},
        {"binary past the end",
         Head + "0F446174612E4461746156616C756573"
                "0A"
                "00000010"
                "0000",
         "Error reading Data.DataValues: Stream read error"},
        {"path through a non-object",
         Head + "0B436F756E742E56616C7565"
                "0201"
                "0000",
         "Error reading Count.Value: Invalid property path"},
        {"vector length beyond the stream",
         Head + "0B446174612E4C656E677468"
                "04"
                "00CA9A3B"
                "0000",
         "Error reading Data.Length: Value 1000000000 exceeds the data that follow"},
        {"child components",
         Head + "00"
                "01",
         "Invalid stream format: child components are not read"},
    };
    for (const Case& C : Cases) {
        TMemoryStream S;
        KelruneTest::Reload(S, FromHex(C.Hex));
        TGolden G(nullptr);
        // Errors inside a property are prefixed with "Error reading <path>:", while errors in the
        // header are raised bare.
        EXPECT_EQ(RaisedMessage<EReadError>([&] { S.ReadComponent(G); }), C.Message) << C.What;
    }
}

TEST(ComponentStream, DataValuesCarryAVectorWhole) {
    TGolden Source(nullptr);
    Source.Data()->Size(2, true);
    Source.Data()->CValues()[1] = TCplx{3, -4};
    Source.Data()->SetCaption("z");
    TMemoryStream S;
    S.WriteComponent(Source);
    S.SetPosition(0);
    TGolden Back(nullptr);
    // Giving Back a real vector of length 7 first shows that reading replaces the vector whole:
    // type, length and caption.
    Back.Data()->Size(7, false);
    S.ReadComponent(Back);
    ASSERT_TRUE(Back.Data()->Complex());
    ASSERT_EQ(Back.Data()->Length(), 2);
    EXPECT_EQ(Back.Data()->CValues()[1].Im, -4);
    EXPECT_EQ(Back.Data()->Caption(), "z");
}

TEST(Persistent, AssignWithoutAWayRaisesTheAssignmentError) {
    TGolden A(nullptr);
    TComponent B(nullptr);
    // Assign between classes with no assignment path raises, and a null source is reported as nil.
    EXPECT_EQ(RaisedMessage([&] { A.Assign(&B); }), "Cannot assign a TComponent to a TGolden");
    EXPECT_EQ(RaisedMessage([&] { A.Assign(nullptr); }), "Cannot assign a nil to a TGolden");
}

TEST(Collection, OwnsItsItemsAndKnowsTheirPositions) {
    // The factory creates each item with the collection as its owner.
    TCollection C([](TCollection& Owner) { return new TCollectionItem(&Owner); });
    TCollectionItem* First = C.Add();
    TCollectionItem* Second = C.Add();
    EXPECT_EQ(Second->Index(), 1);
    C.Delete(0);
    EXPECT_EQ(C.Count(), 1);
    EXPECT_EQ(C.Items(0), Second);
    EXPECT_EQ(Second->Index(), 0);
    // A deleted item is no longer found, so IndexOf gives -1. The remaining item's Index moves
    // from 1 to 0.
    EXPECT_EQ(C.IndexOf(First), -1);
    // Reading past Count raises with the index that was asked for.
    EXPECT_EQ(RaisedMessage([&] { C.Items(1); }), "List index out of bounds (1)");
}

} // namespace
