/*
 * Checks a list that owns TVec items: how Add, SetCount, Delete, SetItems, Assign and Clear
 * create, reuse and free them, and how the list saves to and loads from a stream. ItemsOf and
 * TListState snapshot item addresses and contents, so tests can tell reuse from reallocation and
 * show that a refused call left the list as it was. Loading is checked against an exact byte
 * table, round trips, two lists in one stream and items written in other precisions. The
 * VecListCorrupt fixture feeds cut and altered copies of a good stream to a differently filled
 * target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecList.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StreamBytes.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using namespace KelruneTest;

// Gives the item addresses in index order; comparing them before and after a call shows whether
// the same objects were kept.
std::vector<const TVec*> ItemsOf(const TVecList& L) {
    std::vector<const TVec*> Items;
    for (int32_t i = 0; i < L.Count(); ++i)
        Items.push_back(L.Items(i));
    return Items;
}

// A list of three distinct vectors: real (1, 2, 3), complex (4+5i), empty real.
void FillThree(TVecList& L) {
    L.SetCount(3);
    SetValues(L[0], false, {1, 2, 3});
    L[0].SetCaption("first");
    L[0].SetTag(11);
    SetValues(L[1], true, {4, 5});
    L[1].SetCaption("second");
    L[1].SetTag(-22);
    // The third item holds no values but has ConditionCheck off, so it still differs from a fresh
    // item.
    L[2].SetConditionCheck(false);
}

// Compares kind, length, caption, tag, ConditionCheck and values, but not addresses, so a copy and
// its source both pass.
void ExpectSameVec(const TVec& Got, const TVec& Want) {
    EXPECT_EQ(Got.Complex(), Want.Complex());
    EXPECT_EQ(Got.Length(), Want.Length());
    EXPECT_EQ(Got.Caption(), Want.Caption());
    EXPECT_EQ(Got.Tag(), Want.Tag());
    EXPECT_EQ(Got.ConditionCheck(), Want.ConditionCheck());
    EXPECT_EQ(ValuesOf(Got), ValuesOf(Want));
}

// The list's full state, to show that a failed operation changed nothing.
struct TListState {
    // Addresses are part of the snapshot, so replacing, adding or dropping an item fails the
    // comparison even when the values match; tags and ConditionCheck are not recorded.
    std::vector<const TVec*> Items;
    std::vector<std::vector<double>> Values;
    std::vector<std::string> Captions;
    std::vector<bool> Complex;

    explicit TListState(const TVecList& L) : Items(ItemsOf(L)) {
        for (const TVec* V : Items) {
            Values.push_back(ValuesOf(*V));
            Captions.push_back(V->Caption());
            Complex.push_back(V->Complex());
        }
    }
    // The defaulted equality compares the four vectors element by element.
    bool operator==(const TListState&) const = default;
};

// ---- Ownership, counts and indices --------------------------------------------

TEST(VecList, AddCreatesEmptyRealVectorsOutsideThePool) {
    TVecList L;
    // Add returns the new item's index.
    EXPECT_EQ(L.Add(), 0);
    EXPECT_EQ(L.Add(), 1);
    EXPECT_EQ(L.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(L[i].Length(), 0);
        EXPECT_FALSE(L[i].Complex());
        // Every item made by Add reports a CacheIndex of -1.
        EXPECT_EQ(L[i].CacheIndex(), -1);
    }
    EXPECT_NE(L.Items(0), L.Items(1));
}

TEST(VecList, SetCountAddsAndDeletesFromTheEnd) {
    TVecList L;
    L.SetCount(3);
    ASSERT_EQ(L.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(L[i].Length(), 0);
        EXPECT_FALSE(L[i].Complex());
    }
    const TVec* First = L.Items(0);
    // Shrinking drops items from the end and keeps the first object; setting the same count again
    // changes nothing.
    L.SetCount(1);
    ASSERT_EQ(L.Count(), 1);
    EXPECT_EQ(L.Items(0), First);
    L.SetCount(1);
    EXPECT_EQ(L.Items(0), First);
    L.SetCount(0);
    EXPECT_EQ(L.Count(), 0);
}

TEST(VecList, NegativeCountRaisesAndKeepsTheItems) {
    TVecList L;
    FillThree(L);
    const TListState Before(L);
    // The message quotes the rejected count.
    EXPECT_EQ(RaisedMessage([&] { L.SetCount(-1); }), "List count out of bounds (-1)");
    EXPECT_TRUE(TListState(L) == Before);
}

TEST(VecList, DeleteRemovesOneItemAndKeepsTheOthers) {
    TVecList L;
    FillThree(L);
    const TVec* First = L.Items(0);
    const TVec* Last = L.Items(2);
    // Deleting the middle item shifts the last one down to index 1 without copying it, so its
    // address is unchanged.
    L.Delete(1);
    ASSERT_EQ(L.Count(), 2);
    EXPECT_EQ(L.Items(0), First);
    EXPECT_EQ(L.Items(1), Last);
}

TEST(VecList, IndexErrorsNameTheIndexAndChangeNothing) {
    TVecList L;
    FillThree(L);
    const TListState Before(L);
    // Other only gives SetItems a source for its out-of-range call.
    const TVec Other;
    const struct {
        const char* Name;
        std::function<void()> Action;
        const char* Message;
    } Cases[] = {
        {"Items -1", [&] { L.Items(-1); }, "List index out of bounds (-1)"},
        {"Items Count", [&] { L.Items(3); }, "List index out of bounds (3)"},
        {"operator[]", [&] { L[7]; }, "List index out of bounds (7)"},
        {"SetItems", [&] { L.SetItems(3, Other); }, "List index out of bounds (3)"},
        {"Delete -1", [&] { L.Delete(-1); }, "List index out of bounds (-1)"},
        {"Delete Count", [&] { L.Delete(3); }, "List index out of bounds (3)"},
    };
    // An index equal to Count (3) is refused like -1, and after each refusal the snapshot must
    // still match.
    for (const auto& C : Cases) {
        EXPECT_EQ(RaisedMessage(C.Action), C.Message) << C.Name;
        EXPECT_TRUE(TListState(L) == Before) << C.Name;
    }
    TVecList Empty;
    // On an empty list even index 0 is out of bounds.
    EXPECT_EQ(RaisedMessage([&] { Empty.Items(0); }), "List index out of bounds (0)");
}

TEST(VecList, SetItemsAssignsIntoTheStoredObject) {
    TVecList L;
    L.SetCount(1);
    const TVec* Stored = L.Items(0);
    TVec Src;
    SetValues(Src, true, {1, -1, 2, -2});
    Src.SetCaption("src");
    Src.SetTag(5);
    // SetItems copies into the object already stored rather than storing Src, so the address stays
    // and later changes to Src do not reach the list.
    L.SetItems(0, Src);
    EXPECT_EQ(L.Items(0), Stored);
    ExpectSameVec(L[0], Src);
    SetValues(Src, false, {9});
    EXPECT_EQ(ValuesOf(L[0]), (std::vector<double>{1, -1, 2, -2}));
}

TEST(VecList, AssignReusesItemsAndCopies) {
    TVecList Src;
    FillThree(Src);
    Src.SetCount(2);
    TVecList L;
    L.SetCount(5);
    const auto Held = ItemsOf(L);
    // L has five items and Src two. Assign keeps L's first two objects, copies Src into them and
    // deletes the other three, never sharing Src's objects.
    L.Assign(Src);
    ASSERT_EQ(L.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(L.Items(i), Held[i]);
        EXPECT_NE(L.Items(i), Src.Items(i));
        ExpectSameVec(L[i], Src[i]);
    }
    // Growing adds new items after the reused ones.
    TVecList Short;
    Short.SetCount(1);
    const TVec* Kept = Short.Items(0);
    FillThree(Src);
    // Short has one item and Src three, so item 0 is reused and two new ones are added.
    Short.Assign(Src);
    ASSERT_EQ(Short.Count(), 3);
    EXPECT_EQ(Short.Items(0), Kept);
    for (int32_t i = 0; i < 3; ++i)
        ExpectSameVec(Short[i], Src[i]);
    // A list assigned from itself stays as it is.
    const TListState Before(Short);
    Short.Assign(Short);
    EXPECT_TRUE(TListState(Short) == Before);
}

TEST(VecList, AssignWithoutDataCopiesOnlyAttributes) {
    TVecList Src;
    FillThree(Src);
    TVecList L;
    L.SetCount(1);
    // KelruneAssignCopyData is global. With it false, Assign still matches the count and copies
    // caption and tag, but not values or the complex flag: L[0] has length 0 and L[1] stays real.
    // It is set back to true at once so later tests copy data.
    KelruneAssignCopyData = false;
    L.Assign(Src);
    KelruneAssignCopyData = true;
    ASSERT_EQ(L.Count(), 3);
    EXPECT_EQ(L[0].Caption(), "first");
    EXPECT_EQ(L[0].Tag(), 11);
    EXPECT_EQ(L[0].Length(), 0);
    EXPECT_FALSE(L[1].Complex());
}

TEST(VecList, ClearAndDestructionFreeEveryItem) {
    // Run under the address sanitizer, a leaked item fails the build's tests.
    auto* L = new TVecList;
    FillThree(*L);
    L->Clear();
    EXPECT_EQ(L->Count(), 0);
    FillThree(*L);
    // The third item gets 5000 values, so deleting the list must free a filled buffer, not just
    // empty items.
    SetValues((*L)[2], false, std::vector<double>(5000, 1.0));
    delete L;
}

// ---- Stream -----------------------------------------------------------------------

TEST(VecListStream, EmptyListIsAZeroCount) {
    TVecList L;
    TMemoryStream S;
    L.SaveToStream(S);
    // An empty list writes only its int32 count, four zero bytes.
    EXPECT_EQ(BytesOf(S), FromHex("00000000"));
    TVecList Target;
    Target.SetCount(3);
    S.SetPosition(0);
    // Loading the zero count deletes Target's three items and leaves the position just past the
    // count.
    Target.LoadFromStream(S);
    EXPECT_EQ(Target.Count(), 0);
    EXPECT_EQ(S.Position(), 4);
}

TEST(VecListStream, ExactBytesOfASmallList) {
    // Count 2; real (1.5, -2) with caption "ab", tag 7, ConditionCheck on;
    // empty complex vector, tag -3, ConditionCheck off. Header slots are singles.
    TVecList L;
    L.SetCount(2);
    SetValues(L[0], false, {1.5, -2});
    L[0].SetCaption("ab");
    L[0].SetTag(7);
    L[0].SetConditionCheck(true);
    L[1].SetComplex(true);
    L[1].SetTag(-3);
    L[1].SetConditionCheck(false);
    TMemoryStream S;
    L.SaveToStream(S);
    // The table is compared byte for byte, so any change to the written layout fails here.
    const TBytes Expected = FromHex("02000000"
                                    "00000000"
                                    "00000040"
                                    "00000000"
                                    "0000803f"
                                    "00000000"
                                    "00001643"
                                    "00000041"
                                    "0000e040"
                                    "00137a47"
                                    "00000000"
                                    "00000000"
                                    "02000000"
                                    "6162"
                                    "000000000000f83f"
                                    "00000000000000c0"
                                    "0000803f"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00000000"
                                    "00001643"
                                    "00000041"
                                    "000040c0"
                                    "00137a47"
                                    "00000000"
                                    "00000000"
                                    "00000000");
    EXPECT_EQ(BytesOf(S), Expected);

    TVecList Back;
    // The load reads the literal table, not just what SaveToStream produced, and must rebuild both
    // items with every attribute.
    Reload(S, Expected);
    Back.LoadFromStream(S);
    ASSERT_EQ(Back.Count(), 2);
    ExpectSameVec(Back[0], L[0]);
    ExpectSameVec(Back[1], L[1]);
}

TEST(VecListStream, RoundTripReusesItemsAndDeletesSurplus) {
    TVecList L;
    FillThree(L);
    // The values 1e300 and the smallest subnormal, -4.9e-324, must come back bit for bit, since
    // ExpectSameVec compares values with ==.
    SetValues(L[2], false, {0.1, 1e300, -4.9e-324, 2.5});
    TMemoryStream S;
    L.SaveToStream(S);
    const int64_t Written = S.Size();
    S.SetPosition(0);

    TVecList Target;
    Target.SetCount(5);
    // Target starts with five items, stale values and a stale caption, all of which the load must
    // replace.
    SetValues(Target[1], false, std::vector<double>(100, 7.0));
    Target[0].SetCaption("old");
    const auto Held = ItemsOf(Target);
    // Loading reuses the first three objects, overwrites them and deletes the two surplus items;
    // the position must end exactly where the writer stopped.
    Target.LoadFromStream(S);
    EXPECT_EQ(S.Position(), Written);
    ASSERT_EQ(Target.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Target.Items(i), Held[i]) << i;
        ExpectSameVec(Target[i], L[i]);
    }

    // Fewer items than the stream holds: the missing ones are added.
    TVecList Grow;
    Grow.SetCount(1);
    S.SetPosition(0);
    // With one item, the load keeps it and adds the two that are missing.
    Grow.LoadFromStream(S);
    ASSERT_EQ(Grow.Count(), 3);
    for (int32_t i = 0; i < 3; ++i)
        ExpectSameVec(Grow[i], L[i]);
}

TEST(VecListStream, TwoListsFollowEachOtherInOneStream) {
    TVecList A, B;
    FillThree(A);
    B.SetCount(1);
    SetValues(B[0], true, {1, 2, 3, 4});
    TMemoryStream S;
    A.SaveToStream(S);
    B.SaveToStream(S);
    S.SetPosition(0);
    TVecList A2, B2;
    // Each load consumes exactly its own list's bytes, so the second starts at B's count and the
    // stream ends fully read.
    A2.LoadFromStream(S);
    B2.LoadFromStream(S);
    ASSERT_EQ(A2.Count(), 3);
    ASSERT_EQ(B2.Count(), 1);
    ExpectSameVec(B2[0], B[0]);
    EXPECT_EQ(S.Position(), S.Size());
}

// ---- Corrupt and cut streams ------------------------------------------------------

class VecListCorrupt : public ::testing::Test {
protected:
    // Good holds the saved three-item list. Target is filled differently, with other values and
    // caption on item 0 plus a fourth item, so any partial load would show as a changed snapshot
    // or count.
    void SetUp() override {
        TVecList Src;
        FillThree(Src);
        TMemoryStream S;
        Src.SaveToStream(S);
        Good = BytesOf(S);
        FillThree(Target);
        SetValues(Target[0], false, {-1, -2});
        Target[0].SetCaption("keep");
        Target.Add();
    }

    // Loads Bytes into Target; returns the message and checks that neither the
    // list nor the stream's position moved.
    std::string LoadFails(const TBytes& Bytes) {
        const TListState Before(Target);
        TMemoryStream S;
        Reload(S, Bytes);
        const std::string Message = RaisedMessage([&] { Target.LoadFromStream(S); });
        EXPECT_TRUE(TListState(Target) == Before);
        EXPECT_EQ(S.Position(), 0);
        return Message;
    }

    // Overwrites only the leading int32 count, little-endian, and keeps the rest of the stream.
    static TBytes WithCount(TBytes Bytes, int32_t Count) {
        StoreLE(Bytes.data(), Count);
        return Bytes;
    }

    TBytes Good;
    TVecList Target;
};

TEST_F(VecListCorrupt, ShortCountIsAStreamReadError) {
    // These streams are shorter than the four count bytes: no bytes, and two bytes.
    EXPECT_EQ(LoadFails({}), "Stream read error");
    EXPECT_EQ(LoadFails({3, 0}), "Stream read error");
}

TEST_F(VecListCorrupt, CountsTheStreamCannotHoldAreRefused) {
    // Negative counts are refused before any vector is read, and the message quotes the count.
    EXPECT_EQ(LoadFails(WithCount(Good, -1)), "Error reading stream! The vector count -1 is negative");
    EXPECT_EQ(LoadFails(WithCount(Good, INT32_MIN)), "Error reading stream! The vector count -2147483648 is negative");
    // Remaining is the stream size after the count. INT32_MAX items at 44 bytes each need
    // 2147483647 * 44 = 94489280468 bytes, far more than remain, so the count is refused before
    // reading.
    const std::string Remaining = std::to_string(Good.size() - 4);
    EXPECT_EQ(LoadFails(WithCount(Good, INT32_MAX)),
              "Error reading stream! The vector list needs 94489280468 bytes, the stream holds " + Remaining);
    // Plausible by size, but the fourth vector is not there.
    EXPECT_EQ(LoadFails(WithCount(Good, 4)), "Error reading stream!");
}

TEST_F(VecListCorrupt, EveryCutOfAGoodStreamFailsCleanly) {
    // Every prefix shorter than the whole stream, from 0 bytes up, must raise a non-empty message
    // and, through LoadFails, leave Target and the position untouched.
    for (std::size_t Len = 0; Len < Good.size(); ++Len) {
        const TBytes Cut(Good.begin(), Good.begin() + static_cast<std::ptrdiff_t>(Len));
        EXPECT_FALSE(LoadFails(Cut).empty()) << Len;
    }
}

TEST_F(VecListCorrupt, VectorReaderErrorsPassThroughWithoutPartialLoads) {
    // The second vector's magic slot (count 4 + first vector 44 + 4 + 5
    // caption + 24 values, then slot 8).
    const std::size_t SecondHeader = 4 + 44 + 4 + 5 + 24;
    TBytes BadMagic = Good;
    // Corrupting the second vector shows that the first, already decoded, is not applied to
    // Target.
    StoreLE(BadMagic.data() + SecondHeader + 32, 1.0f);
    EXPECT_EQ(LoadFails(BadMagic), "Wrong file format!");
    TBytes BadLength = Good;
    // Offset 4 is the second slot of the header. 1e9 there makes the values need more bytes than
    // remain; only the start of the message is checked because the rest quotes sizes.
    StoreLE(BadLength.data() + SecondHeader + 4, 1e9f);
    EXPECT_EQ(LoadFails(BadLength).rfind("Error reading stream! The values needs", 0), 0u);
}

TEST_F(VecListCorrupt, AWindowItemThatWouldChangeShapeIsRefused) {
    TVec Host;
    SetValues(Host, false, {1, 2, 3, 4, 5});
    // Target[0] becomes a window of two samples of Host starting at index 1; loading would have to
    // reshape it, so the whole load is refused.
    Target[0].SetSubRange(Host, 1, 2);
    EXPECT_EQ(LoadFails(Good), "IsSubRange = True!");
    // Host is a local and is destroyed before the fixture's Target, so Target[0] is released from
    // the window first.
    Target[0].SetFullRange();
}

} // namespace

namespace {

TEST(VecListStream, ItemsStoredInOtherPrecisionsLoad) {
    // The list writes doubles, but reads whatever precision each vector stream names.
    TVec Real, Cplx;
    SetValues(Real, false, {1.6, -2.6, 40000});
    SetValues(Cplx, true, {0.5, -0.25, 3, 1e10});
    TMemoryStream S;
    // The count is written by hand, and each vector is saved on its own in the precision under
    // test.
    WriteLE<int32_t>(S, 2);
    Real.SaveToStream(S, prSmallInt, rnRound);
    Cplx.SaveToStream(S, prSingle, rnTrunc);
    S.SetPosition(0);
    TVecList L;
    L.LoadFromStream(S);
    ASSERT_EQ(L.Count(), 2);
    // With prSmallInt and rnRound, 1.6 rounds to 2 and -2.6 to -3, and 40000 clamps to 32767, the
    // largest 16-bit signed value.
    EXPECT_EQ(ValuesOf(L[0]), (std::vector<double>{2, -3, 32767}));
    EXPECT_TRUE(L[1].Complex());
    // Single precision cannot hold 1e10 exactly, so the expected value is 1e10 rounded to float
    // and widened back; the other three values survive single precision exactly.
    EXPECT_EQ(ValuesOf(L[1]), (std::vector<double>{0.5, -0.25, 3, static_cast<double>(1e10f)}));
    // The load consumes both vectors exactly.
    EXPECT_EQ(S.Position(), S.Size());
}

} // namespace
