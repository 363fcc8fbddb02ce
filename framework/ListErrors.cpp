/*
 * Bounds checks for the list classes: each raises a Kelrune Exception whose message carries the
 * offending index or count.
 */
#include "kelrune/framework/ListErrors.h"

#include <string>

#include "kelrune/framework/Exception.h"

namespace Kelrune {

void CheckListIndex(int32_t Index, int32_t Count) {
    if (Index < 0 || Index >= Count)
        throw Exception("List index out of bounds (" + std::to_string(Index) + ")");
}

void CheckListCount(int32_t Count) {
    if (Count < 0)
        throw Exception("List count out of bounds (" + std::to_string(Count) + ")");
}

} // namespace Kelrune
