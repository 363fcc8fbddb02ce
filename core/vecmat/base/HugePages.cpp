#include "kelrune/core/vecmat/base/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25
#endif

namespace Kelrune::Detail {

namespace {

// What malloc keeps in a large block's own mapping besides the elements.
constexpr std::size_t MallocOverhead = 24;

} // namespace

void AdviseHugePages(const void* Data, std::size_t Bytes) {
    constexpr uintptr_t Page = 4096;
    if (Data == nullptr || Bytes < HugePagesFrom)
        return;
    const uintptr_t Begin = reinterpret_cast<uintptr_t>(Data) & ~(Page - 1);
    const uintptr_t End = (reinterpret_cast<uintptr_t>(Data) + Bytes + Page - 1) & ~(Page - 1);
    // A refusal (no huge page support) leaves the range as it was.
    if (madvise(reinterpret_cast<void*>(Begin), End - Begin, MADV_HUGEPAGE) != 0)
        return;
    // A block that starts on a huge-page bound just past malloc's own bytes:
    // their write took a small page, which keeps the first 2 MiB on small
    // pages unless they are collapsed into a huge one (a kernel without the
    // call refuses it).
    if (Begin % HugePageBytes == 0 && reinterpret_cast<uintptr_t>(Data) != Begin)
        (void)madvise(reinterpret_cast<void*>(Begin), HugePageBytes, MADV_COLLAPSE);
}

std::size_t HugePageRoom(std::size_t Count, std::size_t ElementBytes) {
    const std::size_t Bytes = Count * ElementBytes;
    if (ElementBytes == 0 || Bytes < HugePagesFrom)
        return Count;
    const std::size_t Mapping = (Bytes + MallocOverhead + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
    return (Mapping - MallocOverhead) / ElementBytes;
}

} // namespace Kelrune::Detail
