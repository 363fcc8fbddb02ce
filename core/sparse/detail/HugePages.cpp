#include "kelrune/core/sparse/detail/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace Kelrune::Detail {

void AdviseHugePages(const void* Data, std::size_t Bytes) {
    constexpr std::size_t Least = std::size_t{4} << 20;
    constexpr uintptr_t Page = 4096;
    if (Data == nullptr || Bytes < Least)
        return;
    const uintptr_t Begin = (reinterpret_cast<uintptr_t>(Data) + Page - 1) & ~(Page - 1);
    const uintptr_t End = (reinterpret_cast<uintptr_t>(Data) + Bytes) & ~(Page - 1);
    // A refusal (no huge page support) leaves the range as it was.
    (void)madvise(reinterpret_cast<void*>(Begin), End - Begin, MADV_HUGEPAGE);
}

} // namespace Kelrune::Detail
