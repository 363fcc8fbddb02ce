/*
 * Tests how TVec windows its storage: sub-ranges over its own values, over another vector, over
 * matrix storage, block-by-block iteration, adopting a caller's array, and the Enlist/Dismiss,
 * SliceIt, TestNil and CheckPowerOfTwo helpers. Most tests fill vectors with FillCounting, so each
 * value equals its storage index and a window's first element shows its offset. Error cases go
 * through RaisedMessage, which returns the raised text, or an empty string when the call succeeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecWindows.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Sizes V and writes 0, 1, 2, ... into Values(). For a complex vector Values() spans both
// interleaved parts, so Len 4 complex gives 8 counted doubles and pair 1 has Re = 2.
void FillCounting(TVec& V, int32_t Len, bool Complex = false) {
    V.Size(Len, Complex);
    auto D = V.Values();
    std::iota(D.begin(), D.end(), 0.0);
}

TEST(VecWindows, OwnWindowAndFullRange) {
    TVec V;
    FillCounting(V, 10);
    // Window over V's own storage from element 2, length 3, so V[0] reads storage element 2.
    V.SetSubRange(2, 3);
    EXPECT_EQ(V.Length(), 3);
    EXPECT_TRUE(V.IsSubRange());
    EXPECT_EQ(V[0], 2.0);
    // Resizing is refused while a window is set, and the window keeps its length and realness.
    EXPECT_EQ(RaisedMessage([&] { V.SetLength(4); }), "IsSubRange = True!");
    // A Size the window cannot take raises before anything changes.
    EXPECT_EQ(RaisedMessage([&] { V.Size(7, true); }), "IsSubRange = True!");
    EXPECT_FALSE(V.Complex());
    EXPECT_EQ(V.Length(), 3);
    // SetSubIndex takes inclusive start and end: 5..9 gives length 5, and V[4] is storage element
    // 9.
    V.SetSubIndex(5, 9);
    EXPECT_EQ(V.Length(), 5);
    EXPECT_EQ(V[4], 9.0);
    // Dropping the window restores the full length, with the original values untouched.
    V.SetFullRange();
    EXPECT_EQ(V.Length(), 10);
    EXPECT_FALSE(V.IsSubRange());
    for (int32_t I = 0; I < 10; ++I)
        EXPECT_EQ(V[I], double(I));
}

TEST(VecWindows, WindowLimitsAndNegativeArguments) {
    TVec V;
    FillCounting(V, 10);
    // Ten reals read as complex are 5 pairs, so window limits count pairs: 0+6 > 5 raises, while
    // 0+5 fits.
    V.SetComplex(true);
    EXPECT_EQ(RaisedMessage([&] { V.SetSubRange(0, 6); }), "(Index + Len) > SLength");
    EXPECT_EQ(RaisedMessage([&] { V.SetSubRange(0, 5); }), "");
    V.SetFullRange();
    EXPECT_EQ(RaisedMessage([&] { V.SetSubRange(-1, 2); }), "SetSubRange: Index < 0");
    EXPECT_EQ(RaisedMessage([&] { V.SetSubRange(1, -2); }), "SetSubRange: Len < 0");
    // Failed argument checks leave no window behind.
    EXPECT_FALSE(V.IsSubRange());
    TVec W;
    EXPECT_EQ(RaisedMessage([&] { W.SetSubRange(V, -1, 1); }), "SetSubRange: Index < 0");
    W.SetComplex(true);
    TVec R;
    FillCounting(R, 6);
    // W is complex and R has 6 reals, which make 6 div 2 = 3 pairs, so 2+2 = 4 > 3 raises.
    EXPECT_EQ(RaisedMessage([&] { W.SetSubRange(R, 2, 2); }), "(Index + Len) > (Src.Length div 2)");
    TVec D;
    // D is real and V is complex with 5 pairs, which make 10 doubles, so 0+11 > 10 raises.
    EXPECT_EQ(RaisedMessage([&] { D.SetSubRange(V, 0, 11); }), "(Index + Len) > (Src.Length*2)");
}

TEST(VecWindows, FullWindowOnAnotherVectorViewsIt) {
    TVec Src, W;
    FillCounting(Src, 8);
    W.Size(3, false);
    // A window covering all of Src shares Src's storage pointer, so a write through W lands in
    // Src.
    W.SetSubRange(Src, 0, Src.Length());
    EXPECT_TRUE(W.IsSubRange());
    EXPECT_EQ(W.ValuesPtr(), Src.ValuesPtr());
    W[7] = 70.0;
    EXPECT_EQ(Src[7], 70.0);
    W.SetFullRange();
    // SetFullRange returns W to its own earlier length of 3, not to Src's 8.
    EXPECT_EQ(W.Length(), 3);
}

TEST(VecWindows, WindowOnWindowAndOnAdoptedVector) {
    TVec Src, Mid, W;
    FillCounting(Src, 20);
    Mid.SetSubRange(Src, 10, 8); // elements 10..17
    W.SetSubRange(Mid, 2, 3);    // Mid's 2..4 = Src's 12..14
    EXPECT_EQ(W[0], 12.0);
    // Mid has 8 elements and 6+3 = 9 > 8 raises; the message names Src because Mid is the source
    // here.
    EXPECT_EQ(RaisedMessage([&] { W.SetSubRange(Mid, 6, 3); }), "(Index + Len) > Src.Length");

    std::vector<double> A{5, 6, 7, 8};
    TVec Ad, V;
    // Ad views A's memory in place; the pointer check after SetFullRange confirms it.
    Ad.Adopt(A.data(), 4, false);
    V.SetSubRange(Ad, 1, 2);
    EXPECT_EQ(V[0], 6.0);
    Ad.SetSubRange(2, 2); // its own storage is the adopted array
    EXPECT_EQ(Ad[0], 7.0);
    Ad.SetFullRange();
    EXPECT_EQ(Ad.ValuesPtr(), A.data());
}

TEST(VecWindows, WindowOnMatrixStorage) {
    TQmat M;
    M.Size(3, 4, false);
    auto D = M.Values1D();
    std::iota(D.begin(), D.end(), 0.0);
    TVec V;
    // The 3x4 matrix gives 12 flat values, so starting at 5 the first element is 5.
    V.SetSubRange(M, 5, 3);
    EXPECT_EQ(V[0], 5.0);
    // A length of -1 runs to the end of the source: 12 - 0 = 12.
    V.SetSubRange(M, 0, -1);
    EXPECT_EQ(V.Length(), 12);
    V.SetComplex(true);
    V.SetFullRange();
    V.SetComplex(true);
    V.SetSubRange(M, 1, -1); // complex view: 6 pairs, from pair 1 on
    EXPECT_EQ(V.Length(), 5);
    // Pair 1 begins at storage element 2.
    EXPECT_EQ(V.CValues()[0].Re, 2.0);
    // The matrix holds 6 pairs, and 0+7 > 6 raises.
    EXPECT_EQ(RaisedMessage([&] { V.SetSubRange(M, 0, 7); }), "(Index + Len) > (Src.Length div 2)");
}

TEST(VecWindows, BlocksOf800_800_400) {
    TVec V;
    FillCounting(V, 2000);
    std::vector<int32_t> Lengths;
    std::vector<double> Firsts;
    // With -1, 2000 elements come out in blocks of 800, 800 and 400, each block being a window
    // whose element 0 is the block's first value.
    V.BlockInit(-1);
    while (!V.BlockEnd()) {
        Lengths.push_back(V.Length());
        Firsts.push_back(V[0]);
        V.BlockNext();
    }
    EXPECT_EQ(Lengths, (std::vector<int32_t>{800, 800, 400}));
    EXPECT_EQ(Firsts, (std::vector<double>{0, 800, 1600}));
    // After the last block the vector is whole again: full length, block level 0, no window.
    EXPECT_EQ(V.Length(), 2000);
    EXPECT_EQ(V.BlockLevel(), 0);
    EXPECT_FALSE(V.IsSubRange());
}

TEST(VecWindows, NestedBlockInitRunsOnceOverCurrentBlock) {
    TVec V;
    FillCounting(V, 10);
    int Outer = 0;
    // Blocks of 4 over 10 elements give 4, 4 and 2, so three outer passes.
    V.BlockInit(4);
    while (!V.BlockEnd()) {
        int Inner = 0;
        // An inner BlockInit(-1) on a block of at most 4 elements yields a single block and gives
        // the outer block back when it ends.
        V.BlockInit(-1);
        while (!V.BlockEnd()) {
            ++Inner;
            V.BlockNext();
        }
        EXPECT_EQ(Inner, 1);
        ++Outer;
        V.BlockNext();
    }
    EXPECT_EQ(Outer, 3);
    EXPECT_EQ(V.Length(), 10);
}

TEST(VecWindows, BadBlockSizesAndEmptyVector) {
    TVec V;
    FillCounting(V, 10);
    EXPECT_EQ(RaisedMessage([&] { V.BlockInit(0); }), "BlockInit: BlockSize < 1");
    EXPECT_EQ(RaisedMessage([&] { V.BlockInit(-5); }), "BlockInit: BlockSize < 1");
    // The rejected sizes leave no block level set.
    EXPECT_EQ(V.BlockLevel(), 0);

    TVec* Pooled = nullptr;
    CreateIt(Pooled);
    // An object from the cache has no elements, so BlockEnd holds right after BlockInit and no
    // level remains.
    Pooled->BlockInit(-1);
    EXPECT_TRUE(Pooled->BlockEnd());
    EXPECT_EQ(Pooled->BlockLevel(), 0);
    EXPECT_EQ(RaisedMessage([&] { FreeIt(Pooled); }), "");
    // FreeIt succeeds and clears the caller's pointer.
    EXPECT_EQ(Pooled, nullptr);
}

// The caller's array is never written, freed or handed out wrongly.
TEST(VecWindows, AdoptedArrayStaysTheCallers) {
    std::vector<double> A{1, 2, 3, 4, 5, 6};
    TVec V;
    V.Size(100, false);
    // Adopting replaces the 100 own elements with a view of A's 6 values.
    V.Adopt(A.data(), 6, false);
    EXPECT_TRUE(V.Adopted());
    EXPECT_EQ(V.ValuesPtr(), A.data());
    V.SetLength(4); // within the array: still viewing it
    EXPECT_EQ(V.ValuesPtr(), A.data());
    // Four doubles read as complex are 2 pairs; pair 1's Re is A[2] = 3.
    V.SetComplex(true);
    EXPECT_EQ(V.Length(), 2);
    EXPECT_EQ(V.CValues()[1].Re, 3.0);
    V.SetComplex(false);

    void* P = nullptr;
    int32_t Len = 0;
    bool Complex = true;
    // Disown hands back the array, the shortened length of 4 and realness, then leaves V empty.
    V.Disown(P, Len, Complex);
    EXPECT_EQ(P, A.data());
    EXPECT_EQ(Len, 4);
    EXPECT_FALSE(Complex);
    EXPECT_EQ(V.Length(), 0);

    V.Adopt(A.data(), 6, false);
    V.SetLength(50); // longer than the array: own storage, array left alone
    EXPECT_FALSE(V.Adopted());
    // These writes go to V's own storage; the final check confirms A is unchanged.
    std::fill(V.Values().begin(), V.Values().end(), -1.0);
    V.Disown(P, Len, Complex);
    // After growing into own storage there is no adopted array to hand back.
    EXPECT_EQ(P, nullptr);

    TVec* Pooled = nullptr;
    CreateIt(Pooled);
    // Same keeps the address after FreeIt nulls Pooled, so the test can see that the freed object
    // no longer adopts A.
    TVec* Same = Pooled;
    Pooled->Adopt(A.data(), 6, false);
    FreeIt(Pooled);
    EXPECT_FALSE(Same->Adopted());
    EXPECT_NE(Same->ValuesPtr(), A.data());
    EXPECT_EQ(A, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(VecWindows, EnlistAndDismissViewStorage) {
    TVec V1, V2;
    FillCounting(V1, 4);
    FillCounting(V2, 4, true);
    std::span<double> A1, A2;
    // Each span is bound to its vector's storage; complex V2 of length 4 yields 8 doubles.
    Enlist(V1, V2, A1, A2);
    EXPECT_EQ(A1.data(), V1.ValuesPtr());
    EXPECT_EQ(A2.size(), 8u);
    std::span<TCplx> C;
    Enlist(V2, C);
    EXPECT_EQ(C[1].Re, 2.0);
    // Dismiss empties every span it is given.
    Dismiss(A1, A2, C);
    EXPECT_TRUE(A1.empty() && A2.empty() && C.empty());

    TQmat M;
    M.Size(2, 3, true);
    T2DCplxView Rows;
    Enlist(M, Rows);
    ASSERT_EQ(Rows.size(), 2u);
    // One pointer per row; row 1 starts 3 complex values past the start.
    EXPECT_EQ(Rows[1], M.CValuesPtr() + 3);
}

TEST(VecWindows, HelpersSliceItTestNilPowerOfTwo) {
    TVec V;
    double *P1, *P2, *P3, *P4;
    // SliceIt sizes V to 2+3+0+1 = 6 and returns pointers at offsets 0, 2, 5 and 5, so a
    // zero-length slice shares the next slice's offset.
    V.SliceIt(2, 3, 0, 1, P1, P2, P3, P4);
    EXPECT_EQ(V.Length(), 6);
    EXPECT_FALSE(V.Complex());
    EXPECT_EQ(P2 - P1, 2);
    EXPECT_EQ(P3 - P1, 5);
    EXPECT_EQ(P4 - P1, 5);
    TCplx *C1, *C2, *C3, *C4;
    // Complex pointer outputs make V complex; the fourth slice starts 1+1+1 = 3 pairs in.
    V.SliceIt(1, 1, 1, 1, C1, C2, C3, C4);
    EXPECT_TRUE(V.Complex());
    EXPECT_EQ(C4 - C1, 3);
    EXPECT_EQ(RaisedMessage([&] { V.SliceIt(-1, 0, 0, 0, P1, P2, P3, P4); }), "SliceIt: N < 0");

    int X = 0;
    // TestNil raises when any argument is null, whatever its position.
    EXPECT_EQ(RaisedMessage([&] { TestNil(&X, &X, &X, &X); }), "");
    EXPECT_EQ(RaisedMessage([&] { TestNil(&X, nullptr); }), "TestNil: Nil pointer");
    EXPECT_EQ(RaisedMessage([&] { TestNil(&X, &X, &X, nullptr); }), "TestNil: Nil pointer");

    for (int32_t N : {2, 4, 1024})
        EXPECT_TRUE(CheckPowerOfTwo(N)) << N;
    // 1 is not counted as a power of two here, and neither are zero or negatives.
    for (int32_t N : {0, 1, 3, 6, -4})
        EXPECT_FALSE(CheckPowerOfTwo(N)) << N;
}

} // namespace
