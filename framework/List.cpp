/*
 * Implements the pointer list over a vector of void pointers. Each indexed access and each count
 * change runs its check from ListErrors first, so a bad index or count raises the list's error
 * before the vector is changed.
 */
#include "kelrune/framework/List.h"

#include <algorithm>

#include "kelrune/framework/ListErrors.h"

namespace Kelrune {

void TList::SetCount(int32_t NewCount) {
    CheckListCount(NewCount);
    FItems.resize(static_cast<std::size_t>(NewCount), nullptr);
}

void TList::SetCapacity(int32_t NewCapacity) {
    CheckListCount(NewCapacity);
    // Capacity never shrinks: a request below the current capacity leaves the reserved storage as
    // it is.
    if (NewCapacity > Capacity())
        FItems.reserve(static_cast<std::size_t>(NewCapacity));
}

void* TList::Items(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FItems[static_cast<std::size_t>(Index)];
}

void TList::SetItems(int32_t Index, void* Item) {
    CheckListIndex(Index, Count());
    FItems[static_cast<std::size_t>(Index)] = Item;
}

int32_t TList::Add(void* Item) {
    FItems.push_back(Item);
    return Count() - 1;
}

void TList::Insert(int32_t Index, void* Item) {
    // The bound is Count()+1 so that Index equal to Count passes and appends: with 3 items, index
    // 3 is accepted and 4 is not.
    CheckListIndex(Index, Count() + 1);
    FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int32_t Index) {
    CheckListIndex(Index, Count());
    FItems.erase(FItems.begin() + Index);
}

int32_t TList::IndexOf(const void* Item) const noexcept {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int32_t>(It - FItems.begin());
}

int32_t TList::Remove(const void* Item) {
    const int32_t Index = IndexOf(Item);
    // Only the first match is deleted; later duplicates of Item stay in the list.
    if (Index >= 0)
        Delete(Index);
    return Index;
}

} // namespace Kelrune
