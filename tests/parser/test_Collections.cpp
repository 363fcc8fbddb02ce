/*
 * Tests the parser's collection classes: an owning list that deletes its items, a non-owning list,
 * a sorted list ordered by an overridden Compare, a string list, and the word table that names are
 * looked up in. TCounted raises a shared counter in its destructor, so a test can count how many
 * items a collection deleted. TIntCollection stores small integers in the item pointers
 * themselves, so sorting and searching can be checked without allocating anything.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kelrune/tests/common/Raises.h"
#include "kelrune/tools/parser/QmatParseClass.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Counts its destruction, to see which collections free their items.
class TCounted : public TObject {
public:
    // Holds a reference, so the counter must outlive every TCounted made with it; the stack object
    // Kept in the first test shares the same Freed as the heap items.
    explicit TCounted(int& Freed) : FFreed(Freed) {}
    ~TCounted() override { ++FFreed; }

private:
    int& FFreed;
};

// A sorted collection of integers stored in the item pointers themselves.
class TIntCollection : public TSortedCollection {
public:
    using TSortedCollection::TSortedCollection;
    ~TIntCollection() override { FreeAll(); }
    // Compares the pointer values as integers, so 3 against 5 gives -1 and the items sort by the
    // number they carry.
    int Compare(const void* A, const void* B) const override {
        const auto X = reinterpret_cast<intptr_t>(A);
        const auto Y = reinterpret_cast<intptr_t>(B);
        return X < Y ? -1 : X > Y ? 1 : 0;
    }
    // Empty because the items are plain numbers rather than allocations, so FreeAll in the
    // destructor only empties the list.
    void FreeItem(void*) override {}
};

void* IntItem(intptr_t X) { return reinterpret_cast<void*>(X); }

std::string StrAt(const TStrCollection& C, int32_t i) { return static_cast<const char*>(C.Items(i)); }

} // namespace

// AtFree(1) deletes the middle item (Freed 1, Count 2) and DoFree deletes item 0 (Freed 2); the
// one remaining item is deleted when Owner goes out of scope, bringing Freed to 3, while Tokens,
// holding Kept and that same item, deletes neither.
TEST(Collections, OwningCollectionFreesItsItemsTheNonOwningOneDoesNot) {
    int Freed = 0;
    TCounted Kept(Freed);
    {
        TOCollection Owner(4);
        EXPECT_GE(Owner.Capacity(), 4);
        Owner.Add(new TCounted(Freed));
        Owner.Add(new TCounted(Freed));
        Owner.Add(new TCounted(Freed));
        Owner.AtFree(1);
        EXPECT_EQ(Freed, 1);
        EXPECT_EQ(Owner.Count(), 2);
        Owner.DoFree(Owner.Items(0));
        EXPECT_EQ(Freed, 2);
        TNoOwnerCollection Tokens(0);
        Tokens.Add(&Kept);
        Tokens.Add(Owner.Items(0));
    }
    // The owner freed its last item; the non-owning list freed nothing.
    EXPECT_EQ(Freed, 3);
}

TEST(Collections, FreeAllEmptiesTheCollection) {
    int Freed = 0;
    TOCollection C(0);
    for (int i = 0; i < 5; ++i)
        C.Add(new TCounted(Freed));
    C.FreeAll();
    EXPECT_EQ(Freed, 5);
    EXPECT_EQ(C.Count(), 0);
}

// Search returns false and sets Index to the position where the item would be inserted; in an
// empty list that position is 0.
TEST(Collections, SearchInAnEmptyCollectionGivesTheFirstPosition) {
    TIntCollection C(0);
    int32_t Index = -1;
    EXPECT_FALSE(C.Search(IntItem(7), Index));
    EXPECT_EQ(Index, 0);
}

TEST(Collections, StringCollectionKeepsOrderAndRefusesDuplicates) {
    TStrCollection C(0);
    EXPECT_TRUE(C.Add(StrNew("b")));
    EXPECT_TRUE(C.Add(StrNew("a")));
    EXPECT_TRUE(C.Add(StrNew("c")));
    char* Again = StrNew("b");
    // Add refuses the duplicate and returns false without taking the string, so the caller still
    // owns Again and disposes of it.
    EXPECT_FALSE(C.Add(Again));
    StrDispose(Again);
    ASSERT_EQ(C.Count(), 3);
    EXPECT_EQ(StrAt(C, 0), "a");
    EXPECT_EQ(StrAt(C, 1), "b");
    EXPECT_EQ(StrAt(C, 2), "c");
    // Byte order is case-sensitive: upper case sorts first.
    EXPECT_TRUE(C.Add(StrNew("B")));
    EXPECT_EQ(StrAt(C, 0), "B");
    int32_t Index;
    EXPECT_TRUE(C.Search("c", Index));
    // After "B" goes in front, the order is B, a, b, c, so "c" is found at index 3.
    EXPECT_EQ(Index, 3);
}

TEST(Collections, DuplicatesAreKeptAndFoundFromTheFirst) {
    TIntCollection C(0);
    // With duplicates allowed, the order becomes 3, 5, 5, 5, 9. Search stops at the first 5 (index
    // 1), and a missing 4 would also be inserted at 1, while IndexOf gives -1 for it.
    C.SetDuplicates(true);
    for (intptr_t X : {5, 3, 5, 9, 5})
        EXPECT_TRUE(C.Add(IntItem(X)));
    ASSERT_EQ(C.Count(), 5);
    int32_t Index;
    EXPECT_TRUE(C.Search(IntItem(5), Index));
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(C.IndexOf(IntItem(5)), 1);
    EXPECT_FALSE(C.Search(IntItem(4), Index));
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(C.IndexOf(IntItem(4)), -1);
}

TEST(Collections, AddReplaceSwapsTheItemWithTheSameKey) {
    TExpressList Words(0);
    auto* First = new TDoubleConstant("x", 1.0);
    auto* Second = new TDoubleConstant("X", 2.0);
    Words.Add(First);
    // The two names differ only in case, so the table treats them as one key: Second takes First's
    // place, and First is handed back to the caller to delete.
    Words.AddReplace(Second);
    EXPECT_EQ(Words.Count(), 1);
    EXPECT_EQ(Words.Word(0), Second);
    delete First; // removed, not freed
}

TEST(Collections, SortedBaseHasNoOrder) {
    TSortedCollection C(0);
    C.Add(IntItem(1));
    // The base class supplies no ordering: the first Add needs no comparison, but the second
    // raises "Abstract Error"; SetCount(0) then empties the list before its destructor runs.
    EXPECT_EQ(RaisedMessage([&] { C.Add(IntItem(2)); }), "Abstract Error");
    C.SetCount(0);
}

TEST(Collections, WordTableFindsNamesWithoutRegardToCase) {
    TExpressList Words(0);
    Words.Add(new TFunction("Sin", nullptr, 1));
    Words.Add(new TFunction("cos", nullptr, 1));
    // Find matches names regardless of case. The stored name reads back as "sin" although it was
    // added as "Sin", and "cos" sorts ahead of it at index 0.
    ASSERT_NE(Words.Find("SIN"), nullptr);
    EXPECT_EQ(Words.Find("SIN"), Words.Find("sin"));
    EXPECT_EQ(Words.Find("sin")->Name(), "sin");
    EXPECT_EQ(Words.Find("tan"), nullptr);
    EXPECT_EQ(Words.Word(0)->Name(), "cos");
}
