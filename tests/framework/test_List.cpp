/*
 * Exercises TList as a growable array of untyped pointers and TComponent as an ownership tree,
 * checking both results and the exact messages raised for bad indexes and counts.
 */
#include <gtest/gtest.h>

#include "kelrune/framework/Component.h"
#include "kelrune/framework/Exception.h"
#include "kelrune/framework/List.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

TEST(List, ItemsInsertRemoveAndIndexErrors) {
    int A = 0, B = 0, C = 0;
    TList L;
    EXPECT_EQ(L.Add(&A), 0);
    EXPECT_EQ(L.Add(&C), 1);
    // Inserting at 1 shifts C up to index 2, giving A, B, C.
    L.Insert(1, &B);
    EXPECT_EQ(L[1], &B);
    EXPECT_EQ(L.IndexOf(&C), 2);
    // Remove returns the index the item had, and -1 when it is absent.
    EXPECT_EQ(L.Remove(&A), 0);
    EXPECT_EQ(L.IndexOf(&A), -1);
    EXPECT_EQ(L.Remove(&A), -1);
    EXPECT_EQ(L.Count(), 2);
    EXPECT_EQ(RaisedMessage([&] { L.Items(2); }), "List index out of bounds (2)");
    // Insert accepts indexes up to Count (2 here), so 3 is the first one refused.
    EXPECT_EQ(RaisedMessage([&] { L.Insert(3, &A); }), "List index out of bounds (3)");
    EXPECT_EQ(RaisedMessage([&] { L.SetCount(-1); }), "List count out of bounds (-1)");
    // Growing the count fills the new slots with nullptr.
    L.SetCount(4);
    EXPECT_EQ(L[3], nullptr);
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
}

// A deleted child takes itself out of its owner's list, so the count drops from 2 to 1 and index 1
// becomes invalid; deleting the owner then frees Second and the grandchild it owns.
TEST(Component, OwnerFreesWhatItOwnsAndAFreedChildLeavesItsOwner) {
    auto* Owner = new TComponent(nullptr);
    auto* First = new TComponent(Owner);
    auto* Second = new TComponent(Owner);
    new TComponent(Second);
    First->SetName("First");
    First->SetTag(7);
    EXPECT_EQ(Owner->ComponentCount(), 2);
    delete First;
    EXPECT_EQ(Owner->ComponentCount(), 1);
    EXPECT_EQ(Owner->Components(0), Second);
    EXPECT_EQ(RaisedMessage([&] { Owner->Components(1); }), "List index out of bounds (1)");
    delete Owner; // frees Second and its child; the sanitizer build sees any slip
}
