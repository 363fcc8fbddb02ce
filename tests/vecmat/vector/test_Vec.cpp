/*
 * Tests TVec storage, element access and state. Capacity is drawn from a pool with a minimum of
 * 1024 doubles (512 complex) and kept at 32-byte alignment. Switching complexity reinterprets the
 * same doubles as half as many pairs, or back, without moving them. Length and complexity changes
 * fire a callback. Every failing call must raise its exact message and leave length, capacity and
 * data pointer unchanged. Reset and Assign decide which settings survive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// True when the address is a multiple of 32.
bool Aligned32(const void* P) { return reinterpret_cast<uintptr_t>(P) % 32 == 0; }

// Sets the vector's length to the number of values and stores them.
void Fill(TVec& V, std::initializer_list<double> Values) {
    V.SetLength(static_cast<int32_t>(Values.size()));
    int32_t I = 0;
    for (double X : Values)
        V[I++] = X;
}

TEST(VecStorage, CapacityFollowsThePoolMinimumAndLongerLengths) {
    // The later capacity expectations, such as 1024 and 512, depend on this pool minimum.
    ASSERT_EQ(VecCacheElements, 1024);
    TVec V;
    EXPECT_EQ(V.ActualLength(), 0);
    EXPECT_EQ(V.ValuesPtr(), nullptr);
    EXPECT_EQ(V.CacheIndex(), -1);

    // The first allocation takes the pool minimum of 1024 doubles, even for a length of 1.
    V.SetLength(1);
    EXPECT_EQ(V.ActualLength(), 1024);
    EXPECT_TRUE(Aligned32(V.ValuesPtr()));

    V.SetLength(2000);
    EXPECT_EQ(V.ActualLength(), 2000);
    EXPECT_EQ(V.Length(), 2000);
    EXPECT_TRUE(Aligned32(V.ValuesPtr()));
    EXPECT_EQ(V.Values().size(), 2000u);

    // The test expects a requested capacity of 5 to become 6. The length is then cut to fit the
    // capacity.
    V.SetActualLength(5);
    EXPECT_EQ(V.ActualLength(), 6);
    EXPECT_EQ(V.Length(), 6) << "a capacity below the length cuts the length";
}

TEST(VecStorage, ComplexVectorUsesHalfThePoolMinimumAndSharesTheRealLayout) {
    TVec V;
    V.Size(5, true);
    // Capacity is counted in complex elements, so the 1024-double minimum reads as 512. The same
    // memory is seen as 5 pairs or 10 doubles.
    EXPECT_EQ(V.ActualLength(), 512);
    EXPECT_EQ(V.CValues().size(), 5u);
    EXPECT_EQ(V.Values().size(), 10u);
    V.CValues()[4] = {1.5, -2.5};
    EXPECT_EQ(V.Values()[8], 1.5);
    EXPECT_EQ(V.Values()[9], -2.5);
    EXPECT_EQ(static_cast<void*>(V.CValuesPtr()), static_cast<void*>(V.ValuesPtr()));
}

TEST(VecStorage, ComplexReinterpretationHalvesAndDoublesWithoutMovingData) {
    TVec V;
    V.SetLength(7);
    for (int I = 0; I < 7; ++I)
        V[I] = I + 0.5;
    const double* Data = V.ValuesPtr();

    // 7 doubles become 3 pairs, and the 7th double falls outside the length. Pair 2 is doubles 4
    // and 5, which hold 4.5 and 5.5.
    V.SetComplex(true);
    EXPECT_EQ(V.Length(), 3);
    EXPECT_EQ(V.ActualLength(), 512);
    EXPECT_EQ(V.CValues()[2].Re, 4.5);
    EXPECT_EQ(V.CValues()[2].Im, 5.5);

    // Switching back doubles the 3 pairs to 6, not 7, and the data pointer is unchanged.
    V.SetComplex(false);
    EXPECT_EQ(V.Length(), 6);
    EXPECT_EQ(V.ActualLength(), 1024);
    EXPECT_EQ(V.ValuesPtr(), Data);
    for (int I = 0; I < 6; ++I)
        EXPECT_EQ(V[I], I + 0.5);
}

TEST(VecStorage, OddLengthWithinTheEvenCapacityKeepsStorageAndData) {
    TVec V;
    V.SetLength(1502);
    ASSERT_EQ(V.ActualLength(), 1502);
    for (int I = 0; I < 1502; ++I)
        V[I] = I;
    const double* Data = V.ValuesPtr();

    // Going from 1502 to 1501 keeps the capacity of 1502 and the same buffer.
    V.SetLength(1501);
    EXPECT_EQ(V.ValuesPtr(), Data);
    EXPECT_EQ(V.ActualLength(), 1502);
    EXPECT_EQ(V[1499], 1499.0);

    // A complex capacity may be odd after reinterpretation (1502 doubles are
    // 751 pairs): asking for exactly that keeps the data too.
    V.SetComplex(true);
    ASSERT_EQ(V.ActualLength(), 751);
    V.SetLength(751);
    EXPECT_EQ(V.ValuesPtr(), Data);
}

// Going from 3000 to 2000 reallocates to exactly 2000 when both are above the minimum. A length of
// 10 falls back to the 1024 minimum.
TEST(VecStorage, ReallocatesWhenTheCapacityChanges) {
    TVec V;
    V.SetLength(3000);
    V.SetLength(2000);
    EXPECT_EQ(V.ActualLength(), 2000) << "shrinking above the pool minimum reallocates";
    V.SetLength(10);
    EXPECT_EQ(V.ActualLength(), 1024);
}

TEST(VecEvents, OnSetLengthFiresOncePerShapeChange) {
    TVec V;
    int Fired = 0;
    TVec* Sender = nullptr;
    V.SetOnSetLength([&](TVec& S) {
        ++Fired;
        Sender = &S;
    });
    // Each step resets Fired and checks how many callbacks one action caused.
    struct Step {
        const char* What;
        std::function<void()> Action;
        int Expected;
    };
    // Size with both a new length and a new complexity fires twice. A change to capacity alone
    // fires nothing.
    const Step Steps[] = {
        {"length change", [&] { V.SetLength(4); }, 1},
        {"same length", [&] { V.SetLength(4); }, 0},
        {"to complex", [&] { V.SetComplex(true); }, 1},
        {"same complexity", [&] { V.SetComplex(true); }, 0},
        {"capacity only", [&] { V.SetActualLength(4000); }, 0},
        {"Size with both changes", [&] { V.Size(9, false); }, 2},
        {"Size with no change", [&] { V.Size(9, false); }, 0},
    };
    for (const Step& S : Steps) {
        Fired = 0;
        S.Action();
        EXPECT_EQ(Fired, S.Expected) << S.What;
    }
    EXPECT_EQ(Sender, &V);
}

TEST(VecIndexer, ChecksUnderConditionCheckAndReadsUncheckedWithout) {
    TVec V;
    Fill(V, {1, 2, 3});
    // A length of 2 on storage for 3 makes index 2 a checked error while the value 3 is still in
    // memory. After CondDisable the same index reads it back.
    V.SetLength(2); // storage kept: element 2 is still there
    EXPECT_EQ(RaisedMessage([&] { (void)V[2]; }), "Indx > Length-1");
    EXPECT_EQ(RaisedMessage([&] { V[-1] = 0; }), "Indx < 0 ");

    V.CondDisable();
    EXPECT_FALSE(V.ConditionCheck());
    EXPECT_EQ(V[2], 3.0);
    V.CondEnable();
    EXPECT_TRUE(V.ConditionCheck());

    // On a complex vector the indexer reads doubles but checks against Length.
    V.Size(2, true);
    // A length of 2 complex elements is 4 doubles. Double index 2 still raises because the index
    // is checked against Length 2. Double 1 is the imaginary part of element 0.
    EXPECT_EQ(RaisedMessage([&] { (void)V.GetDefaultArray(2); }), "Indx > Length-1");
    V.SetDefaultArray(1, 7.0);
    EXPECT_EQ(V.CValues()[0].Im, 7.0);
}

TEST(VecElements, FirstAndLastSamplesAndComplexElements) {
    TVec V;
    Fill(V, {10, 20, 30});
    EXPECT_EQ(V.FirstSample(), 10.0);
    EXPECT_EQ(V.LastSample(), 30.0);
    V.SetLength(4);
    V[3] = 40;
    // 4 doubles become the pairs 10+20i and 30+40i.
    V.SetComplex(true);
    EXPECT_EQ(V.FirstCplx().Im, 20.0);
    EXPECT_EQ(V.LastCplx().Re, 30.0);
    EXPECT_EQ(V.LastCplx().Im, 40.0);
}

TEST(VecErrors, EveryFailureRaisesItsExactMessageAndChangesNothing) {
    struct Case {
        std::function<void(TVec&)> Prepare;
        std::function<void(TVec&)> Action;
        const char* Message;
    };
    // Each case's Prepare lambda sets up a fresh vector. Window marks it as a subrange, so its
    // length and capacity are locked.
    const auto Real3 = [](TVec& V) { V.SetLength(3); };
    const auto Empty = [](TVec&) {};
    const auto Window = [](TVec& V) {
        V.SetLength(3);
        V.SetIsSubRange(true);
    };
    const Case Cases[] = {
        {Empty, [](TVec& V) { V.SetActualLength(-1); }, "SetActualLength: Value < 0"},
        {Real3, [](TVec& V) { V.SetLength(-1); }, "SetLength: Value < 0"},
        {Window, [](TVec& V) { V.SetLength(4); }, "IsSubRange = True!"},
        {Window, [](TVec& V) { V.SetActualLength(4000); }, "IsSubRange = True!"},
        {Real3, [](TVec& V) { V.FirstCplx(); }, "not Complex!"},
        {Real3, [](TVec& V) { V.LastCplx(); }, "not Complex!"},
        {Empty, [](TVec& V) { V.FirstSample(); }, "FirstSample: Length = 0"},
        {Empty, [](TVec& V) { V.LastSample(); }, "LastSample: Length = 0"},
        {[](TVec& V) { V.SetComplex(true); }, [](TVec& V) { V.FirstCplx(); }, "FirstCplx: Length = 0"},
        {[](TVec& V) { V.SetComplex(true); }, [](TVec& V) { V.LastCplx(); }, "LastCplx: Length = 0"},
        {Real3, [](TVec& V) { V.SetLength(std::numeric_limits<int32_t>::max()); },
         "SetActualLength: Value too large (2147483647)"},
        {[](TVec& V) { V.Size(2, true); }, [](TVec& V) { V.SetLength(1073741824); },
         "SetActualLength: Value too large (1073741824)"},
    };
    // Length, capacity and data pointer are recorded before the failing call and compared
    // afterwards.
    for (const Case& C : Cases) {
        TVec V;
        C.Prepare(V);
        const int32_t Length = V.Length(), Capacity = V.ActualLength();
        const double* Data = V.ValuesPtr();
        EXPECT_EQ(RaisedMessage([&] { C.Action(V); }), C.Message);
        EXPECT_EQ(V.Length(), Length) << C.Message;
        EXPECT_EQ(V.ActualLength(), Capacity) << C.Message;
        EXPECT_EQ(V.ValuesPtr(), Data) << C.Message;
    }
}

TEST(VecState, ResetKeepsTagDirtyAndStorageButClearsEverythingElse) {
    TVec V;
    V.Size(3000, true);
    V.SetCaption("x");
    V.SetTag(7);
    V.SetDirty(true);
    V.SetConditionCheck(false);
    V.SetAlpha({2, 3});
    V.SetBeta({4, 5});
    int Fired = 0;
    V.SetOnSetLength([&](TVec&) { ++Fired; });

    // Reset returns the vector to real, length 0, the default Alpha and Beta, condition checks on
    // and an empty caption. The capacity falls to 1024 from 3000 complex elements, while Tag and
    // Dirty survive.
    V.Reset();
    EXPECT_FALSE(V.Complex());
    EXPECT_EQ(V.Length(), 0);
    EXPECT_EQ(V.ActualLength(), 1024);
    EXPECT_TRUE(V.ConditionCheck());
    EXPECT_EQ(V.Caption(), "");
    EXPECT_EQ(V.Alpha().Re, 1.0);
    EXPECT_EQ(V.Beta().Re, 0.0);
    EXPECT_EQ(V.Tag(), 7);
    EXPECT_TRUE(V.Dirty());
    EXPECT_EQ(Fired, 2) << "the shape changes of the reset still reach the holder";
    EXPECT_FALSE(V.OnSetLength()) << "the callback does not pass to the next borrower";
    V.SetLength(5);
    EXPECT_EQ(Fired, 2);
}

TEST(VecState, AssignCopiesSettingsAndOptionallyTheData) {
    TVec Src;
    Src.Size(2, true);
    Src.CValues()[1] = {3, 4};
    Src.SetCaption("src");
    Src.SetTag(9);
    Src.SetDirty(true);
    Src.SetConditionCheck(false);

    TVec Full;
    // Assign copies settings and, by default, the complex data.
    Full.Assign(Src);
    EXPECT_EQ(Full.Caption(), "src");
    EXPECT_EQ(Full.Tag(), 9);
    EXPECT_TRUE(Full.Dirty());
    EXPECT_FALSE(Full.ConditionCheck());
    ASSERT_TRUE(Full.Complex());
    ASSERT_EQ(Full.Length(), 2);
    EXPECT_EQ(Full.CValues()[1].Im, 4.0);

    // KelruneAssignCopyData is a global switch. It is put back to true before any expectation
    // runs, so later tests see the default.
    KelruneAssignCopyData = false;
    TVec SettingsOnly;
    SettingsOnly.Assign(Src);
    KelruneAssignCopyData = true;
    EXPECT_EQ(SettingsOnly.Caption(), "src");
    EXPECT_EQ(SettingsOnly.Length(), 0);
    EXPECT_FALSE(SettingsOnly.Complex());
}

TEST(VecState, SetVecSizeShapesEveryVector) {
    TVec A, B;
    // SetVecSize applies one length and complexity to each vector in the list.
    SetVecSize(4, true, {&A, &B});
    EXPECT_TRUE(A.Complex() && B.Complex());
    EXPECT_EQ(A.Length(), 4);
    EXPECT_EQ(B.Length(), 4);
}

} // namespace
