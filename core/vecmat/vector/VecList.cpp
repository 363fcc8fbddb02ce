// The owning vector list and its stream.
#include "core/vecmat/vector/VecList.h"

#include <string>

#include "core/vecmat/base/ValueCodec.h"
#include "core/vecmat/base/detail/ListStream.h"
#include "core/vecmat/vector/Vec.h"
#include "framework/ListErrors.h"
#include "framework/Streams.h"

namespace Kelrune {

namespace {

// The smallest vector stream: the header alone (streams of the oldest
// versions carry no caption, an empty vector no values).
constexpr int64_t MinVecStreamBytes = 44;

} // namespace

TVecList::TVecList() = default;

TVecList::~TVecList() { TVecList::Clear(); }

void TVecList::Clear() {
    DeleteFromEnd(0);
    FItems.clear();
}

int32_t TVecList::Add() {
    FItems.push_back(std::make_unique<TVec>());
    return GetCount() - 1;
}

void TVecList::Assign(const TVecList& List) {
    if (&List == this)
        return;
    while (GetCount() < List.GetCount())
        Add();
    for (int32_t i = 0; i < List.GetCount(); ++i)
        FItems[i]->Assign(*List.FItems[i]);
    DeleteFromEnd(List.GetCount());
}

void TVecList::Delete(int32_t Index) {
    CheckListIndex(Index, GetCount());
    FItems[Index].reset();
    FItems.erase(FItems.begin() + Index);
}

void TVecList::DeleteFromEnd(int32_t NewCount) {
    while (GetCount() > NewCount)
        Delete(GetCount() - 1);
}

void TVecList::SetCount(int32_t Value) {
    CheckListCount(Value);
    while (GetCount() < Value)
        Add();
    DeleteFromEnd(Value);
}

TVec* TVecList::GetItems(int32_t Index) const {
    CheckListIndex(Index, GetCount());
    return FItems[Index].get();
}

void TVecList::SetItems(int32_t Index, const TVec& Vec) { GetItems(Index)->Assign(Vec); }

void TVecList::SaveToStream(TStream& Stream) const {
    WriteLE<int32_t>(Stream, GetCount());
    for (const auto& Item : FItems)
        Item->SaveToStream(Stream, prDouble, rnTrunc);
}

void TVecList::CheckListStream(TStream& Stream, int32_t Count) const {
    // One scratch vector reads every item: the vector reader checks its header
    // and that all its values are there before it takes anything in.
    TVec Scratch;
    for (int32_t i = 0; i < Count; ++i) {
        Scratch.LoadFromStream(Stream);
        // A window among the items can take new values but not a new shape.
        if (i < GetCount()) {
            const TVec& Item = *FItems[i];
            if (Item.IsSubRange() && (Item.Complex() != Scratch.Complex() || Item.Length() != Scratch.Length()))
                Item.CheckNotSubRange();
        }
    }
}

void TVecList::LoadItems(TStream& Stream, int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) {
        if (i == GetCount())
            Add();
        FItems[i]->LoadFromStream(Stream);
    }
    DeleteFromEnd(Count);
}

void TVecList::LoadFromStream(TStream& Stream) {
    Detail::LoadListInTwoPasses(
        Stream, MinVecStreamBytes, "vector", [this](TStream& S, int32_t Count) { CheckListStream(S, Count); },
        [this](TStream& S, int32_t Count) { LoadItems(S, Count); });
}

} // namespace Kelrune
