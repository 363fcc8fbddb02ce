#pragma once
// The framework's list errors, shared by every list class: an index outside
// the items and a count that no list can have.
#include <cstdint>

namespace Kelrune {

// Raises "List index out of bounds (Index)" unless 0 <= Index < Count.
void CheckListIndex(int32_t Index, int32_t Count);
// Raises "List count out of bounds (Count)" when Count is negative.
void CheckListCount(int32_t Count);

} // namespace Kelrune
