#pragma once
// Large results and their work arrays are written once, right after they are
// allocated. With 4 KiB pages a result of 10^7 entries takes thousands of page
// faults, which cost more than the arithmetic (in a virtual machine each one
// costs tens of times a huge page's share); so large blocks ask the kernel
// for huge pages, as numpy does for every array of 4 MiB or more. A huge page
// backs only a 2 MiB-aligned stretch that lies wholly in an advised mapping
// and was not written before: large vector and matrix storage is allocated
// on such bounds, and large std::vector blocks are sized so that the
// allocator maps them so.
#include <cstddef>

namespace Kelrune::Detail {

inline constexpr std::size_t HugePageBytes = std::size_t{2} << 20;
// Blocks from this size on ask for huge pages.
inline constexpr std::size_t HugePagesFrom = std::size_t{4} << 20;

// Asks for huge pages behind the pages that [Data, Data + Bytes) touches
// when it spans HugePagesFrom or more; call it before the range is first
// written. Only a hint: a system without them, or that declines, keeps small
// pages.
void AdviseHugePages(const void* Data, std::size_t Bytes);

// The number of elements of ElementBytes each to reserve in a std::vector
// for Count of them: Count, or for a large block a little more, so that
// malloc's mapping of the block fills whole huge pages (malloc gives a large
// block a mapping of its own, 24 bytes longer than the elements; a recent
// kernel places a mapping of whole huge pages on a huge-page bound).
std::size_t HugePageRoom(std::size_t Count, std::size_t ElementBytes);

} // namespace Kelrune::Detail
