// The owning matrix list and its stream.
#include "core/vecmat/matrix/QmatList.h"

#include "core/vecmat/base/ValueCodec.h"
#include "core/vecmat/base/detail/ListStream.h"
#include "core/vecmat/matrix/Qmat.h"
#include "framework/ListErrors.h"
#include "framework/Streams.h"

namespace Kelrune {

namespace {

// The smallest matrix stream: the header alone (streams of the oldest
// versions carry no caption, an empty matrix no values).
constexpr int64_t MinQmatStreamBytes = 104;

// Reads every matrix stream of a list of Count items into one scratch
// matrix: the matrix reader checks each header and that all its values are
// there before it takes anything in.
void CheckListStream(TStream& Stream, int32_t Count) {
    TQmat Scratch;
    for (int32_t i = 0; i < Count; ++i)
        Scratch.LoadFromStream(Stream);
}

} // namespace

TQmatList::TQmatList() = default;

TQmatList::~TQmatList() { TQmatList::Clear(); }

void TQmatList::Clear() {
    DeleteFromEnd(0);
    FItems.clear();
}

int32_t TQmatList::Add() {
    FItems.push_back(std::make_unique<TQmat>());
    return GetCount() - 1;
}

void TQmatList::Assign(const TQmatList& List) {
    if (&List == this)
        return;
    while (GetCount() < List.GetCount())
        Add();
    for (int32_t i = 0; i < List.GetCount(); ++i)
        FItems[i]->Assign(*List.FItems[i]);
    DeleteFromEnd(List.GetCount());
}

void TQmatList::Delete(int32_t Index) {
    CheckListIndex(Index, GetCount());
    FItems[Index].reset();
    FItems.erase(FItems.begin() + Index);
}

void TQmatList::DeleteFromEnd(int32_t NewCount) {
    while (GetCount() > NewCount)
        Delete(GetCount() - 1);
}

void TQmatList::SetCount(int32_t Value) {
    CheckListCount(Value);
    while (GetCount() < Value)
        Add();
    DeleteFromEnd(Value);
}

TQmat* TQmatList::GetItems(int32_t Index) const {
    CheckListIndex(Index, GetCount());
    return FItems[Index].get();
}

void TQmatList::SetItems(int32_t Index, const TQmat& Qmat) { GetItems(Index)->Assign(Qmat); }

void TQmatList::SaveToStream(TStream& Stream) const {
    WriteLE<int32_t>(Stream, GetCount());
    for (const auto& Item : FItems)
        Item->SaveToStream(Stream, prDouble, rnTrunc);
}

void TQmatList::LoadItems(TStream& Stream, int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) {
        if (i == GetCount())
            Add();
        FItems[i]->LoadFromStream(Stream);
    }
    DeleteFromEnd(Count);
}

void TQmatList::LoadFromStream(TStream& Stream) {
    Detail::LoadListInTwoPasses(Stream, MinQmatStreamBytes, "matrix", CheckListStream,
                                [this](TStream& S, int32_t Count) { LoadItems(S, Count); });
}

} // namespace Kelrune
