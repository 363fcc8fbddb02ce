// The owning vector list and its stream.
#include "kelrune/core/vecmat/vector/VecList.h"

#include "kelrune/core/vecmat/base/detail/OwnedListImpl.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

template class Detail::TOwnedList<TVec>;

namespace {

// The smallest vector stream: the header alone (streams of the oldest
// versions carry no caption, an empty vector no values).
constexpr int64_t MinVecStreamBytes = 44;

} // namespace

TVecList::TVecList() : TOwnedList(MinVecStreamBytes, "vector") {}

TVecList::~TVecList() = default;

void TVecList::CheckListStream(TStream& Stream, int32_t Count) const {
    TVec Scratch;
    for (int32_t i = 0; i < Count; ++i) {
        Scratch.LoadFromStream(Stream);
        // A window among the items can take new values but not a new shape.
        if (i < GetCount()) {
            const TVec& Item = *GetItems(i);
            if (Item.IsSubRange() && (Item.Complex() != Scratch.Complex() || Item.Length() != Scratch.Length()))
                Item.CheckNotSubRange();
        }
    }
}

} // namespace Kelrune
