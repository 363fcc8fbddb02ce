#pragma once
// The stream of an owning list (vectors, matrices): a 32-bit signed count,
// then that many item streams. Loading is done in two passes, so that a
// corrupt or cut stream never leaves a half-loaded list.
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/framework/Streams.h"

namespace Kelrune::Detail {

// Reads the list's count, refusing counts that cannot describe the bytes that
// follow (each item takes at least MinItemBytes): without this a corrupt
// count would delete the list's items or start reading items that are not
// there. ItemName names the items in the messages ("vector", "matrix").
inline int32_t ReadListCount(TStream& Stream, int64_t MinItemBytes, const std::string& ItemName) {
    const int32_t Count = ReadLE<int32_t>(Stream);
    if (Count < 0)
        ERaise("Error reading stream! The " + ItemName + " count " + std::to_string(Count) + " is negative");
    CheckBytesInStream(Stream, Count * MinItemBytes, ("The " + ItemName + " list").c_str());
    return Count;
}

// Check(Stream, Count) reads the Count item streams without touching the
// list (raising for anything it cannot take); then Load(Stream, Count) reads
// them again into the list. When the count or Check raises, the stream is
// put back where it was and the list has not changed.
template <class TCheck, class TLoad>
void LoadListInTwoPasses(TStream& Stream, int64_t MinItemBytes, const std::string& ItemName, TCheck&& Check,
                         TLoad&& Load) {
    const int64_t Start = Stream.Position();
    int32_t Count = 0;
    try {
        Count = ReadListCount(Stream, MinItemBytes, ItemName);
        Check(Stream, Count);
    } catch (...) {
        Stream.SetPosition(Start);
        throw;
    }
    Stream.SetPosition(Start + static_cast<int64_t>(sizeof(int32_t)));
    Load(Stream, Count);
}

} // namespace Kelrune::Detail
