// The owning vector list and its stream.
#include "core/vecmat/vector/VecList.h"

#include <string>

#include "core/vecmat/base/ValueCodec.h"
#include "core/vecmat/vector/Vec.h"
#include "framework/ListErrors.h"
#include "framework/Streams.h"

namespace Kelrune {

namespace {

// The smallest vector stream: the header alone (streams of the oldest
// versions carry no caption, an empty vector no values).
constexpr int64_t MinVecStreamBytes = 44;

// Reads the list's count, refusing counts that cannot describe the bytes that
// follow: without this a corrupt count would delete the list's items or start
// reading vectors that are not there.
int32_t ReadListCount(TStream& Stream) {
    const int32_t Count = ReadLE<int32_t>(Stream);
    if (Count < 0)
        ERaise("Error reading stream! The vector count " + std::to_string(Count) + " is negative");
    CheckBytesInStream(Stream, Count * MinVecStreamBytes, "The vector list");
    return Count;
}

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
    // Read everything once without touching the items, then again into them:
    // a corrupt or cut stream thus never leaves a half-loaded list.
    const int64_t Start = Stream.Position();
    int32_t Count = 0;
    try {
        Count = ReadListCount(Stream);
        CheckListStream(Stream, Count);
    } catch (...) {
        Stream.SetPosition(Start);
        throw;
    }
    Stream.SetPosition(Start + sizeof(int32_t));
    LoadItems(Stream, Count);
}

} // namespace Kelrune
