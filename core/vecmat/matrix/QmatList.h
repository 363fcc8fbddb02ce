#pragma once
// TQmatList: a list that owns its matrices (core/vecmat/base/OwnedList.h
// has the whole interface). Its stream is a 32-bit signed count n, then n
// matrix streams written in doubles; a load checks the whole list before any
// item changes.
#include "kelrune/core/vecmat/base/OwnedList.h"

namespace Kelrune {

class TQmat;

class TQmatList : public Detail::TOwnedList<TQmat> {
public:
    TQmatList();
    ~TQmatList() override;
};

} // namespace Kelrune
