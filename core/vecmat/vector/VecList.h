#pragma once
// TVecList: a list that owns its vectors (core/vecmat/base/OwnedList.h
// has the whole interface). Its stream is a 32-bit signed count n, then n
// vector streams written in doubles; a load checks the whole list before any
// item changes, and a window among the items takes only a stream of its own
// shape.
#include "kelrune/core/vecmat/base/OwnedList.h"

namespace Kelrune {

class TVec;

class TVecList : public Detail::TOwnedList<TVec> {
public:
    TVecList();
    ~TVecList() override;

protected:
    // Also refuses a stream that would reshape a window among the items.
    void CheckListStream(TStream& Stream, int32_t Count) const override;
};

} // namespace Kelrune
