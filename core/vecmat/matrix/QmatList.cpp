// The owning matrix list and its stream.
#include "kelrune/core/vecmat/matrix/QmatList.h"

#include "kelrune/core/vecmat/base/detail/OwnedListImpl.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"

namespace Kelrune {

template class Detail::TOwnedList<TQmat>;

namespace {

// The smallest matrix stream: the header alone (streams of the oldest
// versions carry no caption, an empty matrix no values).
constexpr int64_t MinQmatStreamBytes = 104;

} // namespace

TQmatList::TQmatList() : TOwnedList(MinQmatStreamBytes, "matrix") {}

TQmatList::~TQmatList() = default;

} // namespace Kelrune
