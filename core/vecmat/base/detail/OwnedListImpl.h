#pragma once
// The members of Detail::TOwnedList, for the source file that instantiates it.
#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/base/detail/ListStream.h"
#include "kelrune/core/vecmat/base/OwnedList.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune::Detail {

template <class T>
TOwnedList<T>::TOwnedList(int64_t MinItemBytes, const char* ItemName)
    : FMinItemBytes(MinItemBytes), FItemName(ItemName) {}

template <class T>
TOwnedList<T>::~TOwnedList() {
    TOwnedList::Clear();
}

template <class T>
void TOwnedList<T>::Clear() {
    DeleteFromEnd(0);
    FItems.clear();
}

template <class T>
int32_t TOwnedList<T>::Add() {
    FItems.push_back(std::make_unique<T>());
    return GetCount() - 1;
}

template <class T>
void TOwnedList<T>::Assign(const TOwnedList& List) {
    if (&List == this)
        return;
    while (GetCount() < List.GetCount())
        Add();
    for (int32_t i = 0; i < List.GetCount(); ++i)
        FItems[i]->Assign(*List.FItems[i]);
    DeleteFromEnd(List.GetCount());
}

template <class T>
void TOwnedList<T>::Delete(int32_t Index) {
    CheckListIndex(Index, GetCount());
    FItems[Index].reset();
    FItems.erase(FItems.begin() + Index);
}

template <class T>
void TOwnedList<T>::DeleteFromEnd(int32_t NewCount) {
    while (GetCount() > NewCount)
        Delete(GetCount() - 1);
}

template <class T>
void TOwnedList<T>::SetCount(int32_t Value) {
    CheckListCount(Value);
    while (GetCount() < Value)
        Add();
    DeleteFromEnd(Value);
}

template <class T>
T* TOwnedList<T>::GetItems(int32_t Index) const {
    CheckListIndex(Index, GetCount());
    return FItems[Index].get();
}

template <class T>
void TOwnedList<T>::SetItems(int32_t Index, const T& Item) {
    GetItems(Index)->Assign(Item);
}

template <class T>
void TOwnedList<T>::SaveToStream(TStream& Stream) const {
    WriteLE<int32_t>(Stream, GetCount());
    for (const auto& Item : FItems)
        Item->SaveToStream(Stream, prDouble, rnTrunc);
}

template <class T>
void TOwnedList<T>::CheckListStream(TStream& Stream, int32_t Count) const {
    // One scratch item reads every item stream: the item reader checks its
    // header and that all its values are there before it takes anything in.
    T Scratch;
    for (int32_t i = 0; i < Count; ++i)
        Scratch.LoadFromStream(Stream);
}

template <class T>
void TOwnedList<T>::LoadItems(TStream& Stream, int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) {
        if (i == GetCount())
            Add();
        FItems[i]->LoadFromStream(Stream);
    }
    DeleteFromEnd(Count);
}

template <class T>
void TOwnedList<T>::LoadFromStream(TStream& Stream) {
    LoadListInTwoPasses(
        Stream, FMinItemBytes, FItemName, [this](TStream& S, int32_t Count) { CheckListStream(S, Count); },
        [this](TStream& S, int32_t Count) { LoadItems(S, Count); });
}

} // namespace Kelrune::Detail
