/*
 * Tests the pool of pre-built vectors that CreateIt lends out and FreeIt takes back, which is
 * shared global state guarded by a lock. Lent vectors are tracked by slot index, by a count of
 * used slots (VecCacheUsed) and by a high-water index (VecCount). When no slot is free, a take
 * falls back to a free-standing vector. A take after gaps compacts the pool, and SetVecCacheSize
 * rebuilds it. The tests also cover the reset done on return, the error messages, the lock, and
 * TCacheGuard's scoped take and return. ExpectConsistent checks the pool's invariants once nothing
 * is lent or in progress.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// The capacity that start-up gives the pool, so valid slots are 0 to 31 and index 32 is out of
// range.
constexpr int PoolSize = 32;

// Every test starts from the pool as start-up leaves it: the module is shut
// down and started again, which also empties the high-water index.
class ObjectCache : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Restart(); }

    static void Restart() {
        DoneKelrune();
        InitKelrune();
        // The flag records that some take found no free slot; it is cleared here so each test sees
        // it false until it exhausts the pool itself.
        VecCacheFull = false;
    }

    // Takes every pooled vector, slot i into Lent[i].
    std::array<TVec*, PoolSize> TakeAll() {
        // The pointers start null because CreateIt fills a variable in place. On a dense pool each
        // take gets the next slot, so Lent[i] holds slot i.
        std::array<TVec*, PoolSize> Lent{};
        for (TVec*& V : Lent)
            CreateIt(V);
        return Lent;
    }
    static void ReturnAll(std::array<TVec*, PoolSize>& Lent) {
        // FreeIt nulls each variable it returns, so every entry is null afterwards.
        for (TVec*& V : Lent)
            FreeIt(V);
    }

    // The pool invariants while nothing is in progress.
    static void ExpectConsistent() {
        // Counts the slots marked used, to compare with VecCacheUsed below.
        int UsedSlots = 0;
        // Collects the pooled objects; the set's size equals the capacity only if no object sits
        // in two slots.
        std::set<TVec*> Items;
        for (int I = 0; I < VecCacheCapacity(); ++I) {
            // Each pooled vector knows its own slot.
            EXPECT_EQ(VecCacheItem(I)->CacheIndex(), I);
            Items.insert(VecCacheItem(I));
            if (VecCacheSlotUsed(I)) {
                ++UsedSlots;
                // A used slot always lies below the high-water index.
                EXPECT_LT(I, VecCount);
            }
        }
        EXPECT_EQ(UsedSlots, VecCacheUsed);
        EXPECT_EQ(static_cast<int>(Items.size()), VecCacheCapacity());
    }
};

TEST_F(ObjectCache, StartUpFillsThePoolWithVectorsOf1024) {
    EXPECT_EQ(VecCacheCapacity(), PoolSize);
    EXPECT_EQ(VecCacheElements, 1024);
    EXPECT_EQ(VecCount, 0);
    EXPECT_EQ(VecCacheUsed, 0);
    for (int I = 0; I < PoolSize; ++I) {
        // Each pooled vector is pre-sized to 1024 elements but lent with length zero.
        EXPECT_EQ(VecCacheItem(I)->ActualLength(), 1024);
        EXPECT_EQ(VecCacheItem(I)->Length(), 0);
    }
    ExpectConsistent();
}

TEST_F(ObjectCache, InspectingASlotOutsideThePoolRaises) {
    // Both the inspector and the used-slot query check the index, and the message names the bad
    // index.
    EXPECT_EQ(RaisedMessage([] { VecCacheItem(PoolSize); }), "VecCache[32]: index out of range");
    EXPECT_EQ(RaisedMessage([] { VecCacheSlotUsed(-1); }), "VecCache[-1]: index out of range");
}

TEST_F(ObjectCache, ThirtyThirdTakeConstructsAFreeStandingVector) {
    auto Lent = TakeAll();
    for (int I = 0; I < PoolSize; ++I) {
        EXPECT_EQ(Lent[I]->CacheIndex(), I);
        const double* Data = Lent[I]->ValuesPtr();
        // Growing up to the pre-size reuses the existing storage, so the data pointer must not
        // move.
        Lent[I]->SetLength(1024);
        EXPECT_EQ(Lent[I]->ValuesPtr(), Data) << "a pooled vector up to 1024 allocates nothing";
    }
    EXPECT_FALSE(VecCacheFull);

    TVec* Extra = nullptr;
    // The 33rd take finds no free slot. It builds a vector outside the pool, marked by cache index
    // -1, and sets VecCacheFull. The pool counters stay at 32.
    CreateIt(Extra);
    ASSERT_NE(Extra, nullptr);
    EXPECT_EQ(Extra->CacheIndex(), -1);
    EXPECT_TRUE(VecCacheFull);
    EXPECT_EQ(VecCount, PoolSize);
    EXPECT_EQ(VecCacheUsed, PoolSize);

    // A free-standing vector is destroyed rather than pooled, so the used count is unchanged.
    FreeIt(Extra); // destroyed (ASan would report a leak or double free)
    EXPECT_EQ(Extra, nullptr);
    EXPECT_EQ(VecCacheUsed, PoolSize);
    ReturnAll(Lent);
    ExpectConsistent();
}

TEST_F(ObjectCache, OnlyTheTopSlotLowersTheHighWaterIndex) {
    TVec *A = nullptr, *B = nullptr;
    CreateIt(A, B);
    ASSERT_EQ(A->CacheIndex(), 0);
    ASSERT_EQ(B->CacheIndex(), 1);
    FreeIt(A);
    EXPECT_EQ(VecCount, 2);
    EXPECT_EQ(VecCacheUsed, 1);
    // Returning A left a hole at slot 0 and the count at 2. Returning B, the top slot, lowers it
    // by one to 1, not down past the free slot 0 to zero.
    FreeIt(B);
    EXPECT_EQ(VecCount, 1);
    EXPECT_EQ(VecCacheUsed, 0);
    ExpectConsistent();
}

TEST_F(ObjectCache, MultiObjectFormsTakeInOrderAndReturnTheLastFirst) {
    TVec *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    CreateIt(A, B, C, D);
    EXPECT_EQ(A->CacheIndex(), 0);
    EXPECT_EQ(B->CacheIndex(), 1);
    EXPECT_EQ(C->CacheIndex(), 2);
    EXPECT_EQ(D->CacheIndex(), 3);
    // Because D is returned first, each return hits the current top slot: the count goes 4, 3, 2,
    // 1, 0.
    FreeIt(A, B, C, D);
    // Returned last first, each was the top slot: the pool is dense again.
    EXPECT_EQ(VecCount, 0);
    EXPECT_TRUE(A == nullptr && B == nullptr && C == nullptr && D == nullptr);

    TVec* Nil = nullptr;
    // Returning a null pointer is a no-op, even when the same null variable is passed several
    // times.
    FreeIt(Nil);
    FreeIt(Nil, Nil, Nil);
    EXPECT_EQ(VecCacheUsed, 0);
    ExpectConsistent();
}

TEST_F(ObjectCache, CompactionKeepsLentOrderAndHandsOutTheHighestFreeSlot) {
    struct Case {
        std::vector<int> Returned; // old slots returned before the take
        int HandedOut;             // old slot of the vector the take gets
    };
    // For example {3, 7}: 30 vectors stay lent and move, in order, to slots 0 to 29. The free ones
    // go to the back, highest old index first, so slot 30 holds old 7 and the take gets it. The
    // order of return does not matter, as {7, 3} shows.
    const Case Cases[] = {{{5}, 5}, {{3, 7}, 7}, {{7, 3}, 7}};
    for (const Case& C : Cases) {
        auto Lent = TakeAll();
        const auto Old = Lent;
        for (int Slot : C.Returned)
            FreeIt(Lent[Slot]);

        TVec* Next = nullptr;
        CreateIt(Next);
        EXPECT_EQ(Next, Old[C.HandedOut]);
        // The count of vectors still lent when the take happens, which is also the slot the take
        // receives.
        const int LentBefore = PoolSize - static_cast<int>(C.Returned.size());
        EXPECT_EQ(Next->CacheIndex(), LentBefore) << "the free vectors went to the back, the highest old index first";
        int Slot = 0;
        for (int I = 0; I < PoolSize; ++I) {
            if (Lent[I] != nullptr) {
                EXPECT_EQ(VecCacheItem(Slot++), Old[I]) << "lent vectors keep their order";
            }
        }
        EXPECT_EQ(Slot, LentBefore);
        EXPECT_EQ(VecCount, LentBefore + 1);
        EXPECT_EQ(VecCacheUsed, LentBefore + 1);
        ExpectConsistent();

        FreeIt(Next);
        ReturnAll(Lent);
        // Compaction reordered the slots, so each case starts again from the start-up pool.
        Restart();
    }
}

TEST_F(ObjectCache, EmptyPoolConstructsEveryVector) {
    // With zero items every take constructs a free-standing vector. The element count is still
    // stored.
    SetVecCacheSize(0, 100);
    EXPECT_EQ(VecCacheElements, 100);
    TVec *A = nullptr, *B = nullptr;
    CreateIt(A, B);
    EXPECT_EQ(A->CacheIndex(), -1);
    EXPECT_EQ(B->CacheIndex(), -1);
    EXPECT_TRUE(VecCacheFull);
    FreeIt(A, B);
}

TEST_F(ObjectCache, RebuildSizesTheVectorsAndTheMinimum) {
    SetVecCacheSize(4, 100);
    EXPECT_EQ(VecCacheCapacity(), 4);
    TVec* V = nullptr;
    CreateIt(V);
    EXPECT_EQ(V->ActualLength(), 100);
    V->SetLength(1);
    // The pre-size acts as a floor: shrinking the length keeps the storage at 100.
    EXPECT_EQ(V->ActualLength(), 100) << "the pre-size is every vector's minimum";
    FreeIt(V);
    ExpectConsistent();
}

TEST_F(ObjectCache, RebuildWhileLentRaisesAndChangesNothing) {
    TVec *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    CreateIt(A, B, C, D);
    FreeIt(A, B, C); // slot 3 stays lent
    std::vector<TVec*> Before;
    for (int I = 0; I < PoolSize; ++I)
        Before.push_back(VecCacheItem(I));

    // A rebuild is refused while any slot is lent, here slot 3, and the pool keeps its size,
    // pre-size and objects.
    EXPECT_EQ(RaisedMessage([] { SetVecCacheSize(8, 64); }), "VecCache[3] = Used");
    EXPECT_EQ(VecCacheCapacity(), PoolSize);
    EXPECT_EQ(VecCacheElements, 1024);
    for (int I = 0; I < PoolSize; ++I)
        EXPECT_EQ(VecCacheItem(I), Before[I]);
    FreeIt(D);

    // D is back by now, so these failures come from the argument checks, not from a lent slot.
    EXPECT_EQ(RaisedMessage([] { SetVecCacheSize(-1, 64); }), "SetVecCacheSize: ItemCount < 0");
    EXPECT_EQ(RaisedMessage([] { SetVecCacheSize(8, -1); }), "SetVecCacheSize: Elements < 0");
    EXPECT_EQ(VecCacheCapacity(), PoolSize);
    EXPECT_EQ(VecCacheElements, 1024);
}

TEST_F(ObjectCache, ABorrowerGetsAFreshVectorEvenAfterAMessyLoan) {
    TVec* V = nullptr;
    CreateIt(V);
    TVec* First = V;
    int Calls = 0;
    // Changes the length and the complex flag, both of which must be undone on return.
    V->Size(5000, true);
    V->SetCaption("scratch");
    V->SetConditionCheck(false);
    V->SetTag(3);
    V->SetOnSetLength([&](TVec&) { ++Calls; });
    FreeIt(V);

    CreateIt(V);
    // Slot 0 is free again and is the lowest, so the same object comes back.
    ASSERT_EQ(V, First);
    EXPECT_EQ(V->Length(), 0);
    EXPECT_FALSE(V->Complex());
    EXPECT_TRUE(V->ConditionCheck());
    EXPECT_EQ(V->Caption(), "");
    EXPECT_EQ(V->Tag(), 3) << "tag is the borrower's own business and is kept";
    const int CallsAtReturn = Calls;
    V->SetLength(10);
    EXPECT_EQ(Calls, CallsAtReturn) << "the old borrower's callback is gone";
    FreeIt(V);
}

TEST_F(ObjectCache, ReturningTwiceOrAForeignObjectRaisesAndLeavesThePoolAlone) {
    TVec *A = nullptr, *B = nullptr;
    CreateIt(A, B);
    TVec* CopyOfA = A;
    FreeIt(A);
    // A stale copy is caught because its slot is no longer marked lent. Unlike a normal return,
    // the failed call does not null the variable.
    EXPECT_EQ(RaisedMessage([&] { FreeIt(CopyOfA); }), "FreeIt: VecCache[0] is not lent (returned twice?)");
    EXPECT_EQ(CopyOfA, VecCacheItem(0)) << "the variable is left as it was";

    TVec Foreign;
    TVec* F = &Foreign;
    // Slot 1 is lent, but to B, so the object identity check rejects the foreign vector. An
    // out-of-range index gives the same message.
    Foreign.SetCacheIndex(1);
    EXPECT_EQ(RaisedMessage([&] { FreeIt(F); }), "FreeIt: object is not the one in VecCache[1]");
    Foreign.SetCacheIndex(PoolSize);
    EXPECT_EQ(RaisedMessage([&] { FreeIt(F); }), "FreeIt: object is not the one in VecCache[32]");
    Foreign.SetCacheIndex(-1); // it lives on the stack: never hand it to FreeIt

    EXPECT_EQ(VecCount, 2);
    EXPECT_EQ(VecCacheUsed, 1);
    EXPECT_TRUE(VecCacheSlotUsed(1));
    FreeIt(B);
    ExpectConsistent();
}

TEST_F(ObjectCache, AFailedResetKeepsTheVectorLentAndReleasesTheLock) {
    TVec *A = nullptr, *B = nullptr;
    CreateIt(A, B);
    B->SetLength(4);
    B->SetIsSubRange(true);
    TVec* const LentB = B;

    // FreeIt returns B first. Its reset throws because of the sub-range flag, so B stays lent and
    // A is never reached.
    EXPECT_EQ(RaisedMessage([&] { FreeIt(A, B); }), "IsSubRange = True!");
    EXPECT_EQ(B, LentB);
    EXPECT_NE(A, nullptr) << "A is returned after B, so the failure stopped before it";
    EXPECT_EQ(VecCacheUsed, 2);

    // The lock is free for another thread.
    TVec* Other = std::async(std::launch::async, [] {
                      TVec* V = nullptr;
                      CreateIt(V);
                      return V;
                  }).get();
    EXPECT_EQ(Other->CacheIndex(), 2);
    FreeIt(Other);

    B->SetIsSubRange(false);
    FreeIt(A, B);
    EXPECT_EQ(VecCacheUsed, 0);
    ExpectConsistent();
}

TEST_F(ObjectCache, ConditionCheckDefaultReachesEveryPooledAndNewVector) {
    TVec* Lent = nullptr;
    CreateIt(Lent);
    // The new default is applied at once to lent and pooled vectors alike, and to vectors
    // constructed afterwards.
    SetVecConditionCheck(false);
    EXPECT_FALSE(VecConditionCheckDefault);
    EXPECT_FALSE(Lent->ConditionCheck());
    for (int I = 0; I < PoolSize; ++I)
        EXPECT_FALSE(VecCacheItem(I)->ConditionCheck());
    EXPECT_FALSE(TVec().ConditionCheck());
    Lent->SetConditionCheck(true);
    FreeIt(Lent);
    // The reset on return overrides the borrower's own setting with the current default.
    EXPECT_FALSE(VecCacheItem(0)->ConditionCheck()) << "a returned vector gets the default";
    SetVecConditionCheck(true);
    EXPECT_TRUE(TVec().ConditionCheck());
}

TEST_F(ObjectCache, SetVecConditionCheckWaitsForTheLock) {
    // A return holds the lock while it resets the vector, and the reset fires
    // OnSetLength: the callback keeps the lock held until told to go on.
    std::promise<void> Inside, Release;
    // The future is shared so the callback, running on the returner thread, can wait on it.
    auto ReleaseFuture = Release.get_future().share();
    std::thread Returner([&] {
        TVec* V = nullptr;
        CreateIt(V);
        V->SetLength(1);
        V->SetOnSetLength([&](TVec&) {
            Inside.set_value();
            ReleaseFuture.wait();
        });
        FreeIt(V);
    });
    Inside.get_future().wait();

    std::atomic<bool> Done{false};
    std::thread Setter([&] {
        SetVecConditionCheck(false);
        Done = true;
    });
    // The setter should still be blocked on the lock after 50 ms; this only shows it had not
    // finished by then.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(Done) << "the setter ran while a return held the lock";
    Release.set_value();
    Returner.join();
    Setter.join();
    EXPECT_TRUE(Done);
    SetVecConditionCheck(true);
}

TEST_F(ObjectCache, GuardReturnsOnEveryExit) {
    {
        TVec *A = nullptr, *B = nullptr;
        // The guard takes both vectors in its constructor and returns them when the scope ends.
        TCacheGuard Guard(A, B);
        ASSERT_NE(A, nullptr);
        ASSERT_NE(B, nullptr);
        EXPECT_EQ(VecCacheUsed, 2);
    }
    EXPECT_EQ(VecCacheUsed, 0);
    EXPECT_EQ(VecCount, 0);

    EXPECT_THROW(
        {
            TVec* A = nullptr;
            TCacheGuard Guard(A);
            A->SetLength(3);
            throw std::runtime_error("inner");
        },
        std::runtime_error);
    EXPECT_EQ(VecCacheUsed, 0);

    // A return that fails is reported when nothing else is in flight...
    TVec* Stuck = nullptr;
    // Stuck gets slot 0. With no exception in flight, the guard's failed return is raised to the
    // caller.
    EXPECT_EQ(RaisedMessage([&] {
                  TCacheGuard Guard(Stuck);
                  Stuck->SetLength(3);
                  Stuck->SetIsSubRange(true);
              }),
              "IsSubRange = True!");
    ASSERT_NE(Stuck, nullptr);
    // ...and dropped in favour of the exception already unwinding the scope.
    EXPECT_THROW(
        {
            TVec* A = nullptr;
            TCacheGuard Guard(A);
            A->SetLength(3);
            A->SetIsSubRange(true);
            throw std::runtime_error("first");
        },
        std::runtime_error);
    // Two vectors are still lent: Stuck in slot 0 and the guarded vector in slot 1, whose failed
    // return was dropped.
    EXPECT_EQ(VecCacheUsed, 2);
    Stuck->SetIsSubRange(false);
    FreeIt(Stuck);
    // The guarded variable is out of scope, so the vector is reached through its slot to clear the
    // flag and return it.
    VecCacheItem(1)->SetIsSubRange(false);
    TVec* Second = VecCacheItem(1);
    FreeIt(Second);
    EXPECT_EQ(VecCacheUsed, 0);
}

TEST_F(ObjectCache, ManyThreadsTakeAndReturnAtOnce) {
    constexpr int Threads = 8;
    constexpr int Rounds = 2000;
    std::atomic<int> Clashes{0};
    std::vector<std::thread> Workers;
    for (int T = 0; T < Threads; ++T)
        Workers.emplace_back([T, &Clashes] {
            for (int R = 0; R < Rounds; ++R) {
                TVec *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
                // One round in three takes a single vector. It fills the vector with the thread
                // number, yields, and checks that no other thread wrote into it.
                if (R % 3 == 0) {
                    CreateIt(A);
                    A->SetLength(16);
                    for (double& X : A->Values())
                        X = T;
                    std::this_thread::yield();
                    for (double X : A->Values())
                        if (X != T)
                            ++Clashes;
                    FreeIt(A);
                } else {
                    // Four at a time from eight threads exhausts the pool now
                    // and then, so free-standing vectors are made and destroyed.
                    TCacheGuard Guard(A, B, C, D);
                    for (TVec* V : {A, B, C, D}) {
                        V->SetLength(8);
                        for (double& X : V->Values())
                            X = T + 0.5;
                    }
                    std::this_thread::yield();
                    for (TVec* V : {A, B, C, D})
                        for (double X : V->Values())
                            if (X != T + 0.5)
                                ++Clashes;
                }
            }
        });
    for (std::thread& W : Workers)
        W.join();
    EXPECT_EQ(Clashes, 0) << "two threads held the same vector";
    // Every loan was returned, and compaction and overflow left the pool at its start-up capacity.
    EXPECT_EQ(VecCacheUsed, 0);
    EXPECT_EQ(VecCacheCapacity(), PoolSize);
    ExpectConsistent();
}

} // namespace
