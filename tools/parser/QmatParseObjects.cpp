/*
 * Implements the parser's list-based collections and their string helpers. Every removal that
 * frees an item goes through the virtual FreeItem: the owning base deletes TObject items, the
 * non-owning kind does nothing and the string kind calls StrDispose. Search is the single binary
 * search behind IndexOf, Add and AddReplace. It gives correct answers only while the items stay in
 * the order Compare defines.
 */
#include "kelrune/tools/parser/QmatParseObjects.h"

#include <cstring>

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/Object.h"

namespace Kelrune {
inline namespace QmatParseObjects {

TOCollection::TOCollection(int32_t ACapacity) { SetCapacity(ACapacity); }

TOCollection::~TOCollection() {
    // A destructor must not raise: an item whose destructor raises is lost.
    try {
        FreeAll();
    } catch (...) {}
}

// The item is deleted from the list before it is freed, so the list never holds the freed pointer,
// even when FreeItem raises.
void TOCollection::AtFree(int32_t Index) {
    void* Item = Items(Index);
    Delete(Index);
    FreeItem(Item);
}

void TOCollection::DoFree(void* Item) { AtFree(TList::IndexOf(Item)); }

void TOCollection::FreeAll() {
    try {
        for (int32_t i = Count() - 1; i >= 0; --i)
            FreeItem(Items(i));
    } catch (...) {
        // Some items may already be freed at this point, so the list is emptied before rethrowing
        // to keep it from holding them.
        SetCount(0);
        throw;
    }
    SetCount(0);
}

void TOCollection::FreeItem(void* Item) { delete static_cast<TObject*>(Item); }

void TNoOwnerCollection::FreeItem(void*) {}

int TSortedCollection::Compare(const void*, const void*) const { throw Exception("Abstract Error"); }

const void* TSortedCollection::KeyOf(void* Item) const { return Item; }

// Worked case with keys 1, 3, 3, 5 and Key 3: Mid 1 matches and High becomes 0. With Duplicates,
// Mid 0 (1 < 3) then sets Low to 1, the first 3. Without Duplicates, Low = Mid makes High < Low
// and the loop stops at once, also at 1.
bool TSortedCollection::Search(const void* Key, int32_t& Index) const {
    int32_t Low = 0;
    int32_t High = Count() - 1;
    bool Found = false;
    while (High >= Low) {
        const int32_t Mid = Low + (High - Low) / 2;
        const int C = Compare(KeyOf(Items(Mid)), Key);
        if (C < 0) {
            Low = Mid + 1;
        } else {
            High = Mid - 1;
            if (C == 0) {
                Found = true;
                if (!FDuplicates)
                    Low = Mid;
            }
        }
    }
    Index = Low;
    return Found;
}

int32_t TSortedCollection::IndexOf(void* Item) const {
    int32_t Index;
    if (!Search(KeyOf(Item), Index))
        return -1;
    if (!FDuplicates)
        return Index;
    // Search returned the first equal key, and this scan matches the item by pointer, not by key.
    for (int32_t i = Index; i < Count(); ++i)
        if (Items(i) == Item)
            return i;
    return -1;
}

bool TSortedCollection::Add(void* Item) {
    int32_t Index;
    if (Search(KeyOf(Item), Index) && !FDuplicates)
        return false;
    Insert(Index, Item);
    return true;
}

void TSortedCollection::AddReplace(void* Item) {
    int32_t Index;
    // Delete does not free the old item, so it stays the caller's to dispose of.
    if (Search(KeyOf(Item), Index))
        Delete(Index);
    Add(Item);
}

int TStrCollection::Compare(const void* Key1, const void* Key2) const {
    return std::strcmp(static_cast<const char*>(Key1), static_cast<const char*>(Key2));
}

void TStrCollection::FreeItem(void* Item) { StrDispose(static_cast<char*>(Item)); }

char* StrNew(std::string_view S) {
    char* Result = new char[S.size() + 1];
    std::memcpy(Result, S.data(), S.size());
    Result[S.size()] = '\0';
    return Result;
}

void StrDispose(char* S) noexcept { delete[] S; }

} // namespace QmatParseObjects
} // namespace Kelrune
