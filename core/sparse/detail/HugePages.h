#pragma once
// Large sparse results and their work arrays are written once, right after
// they are allocated. With 4 KiB pages a result of 10^7 entries takes tens of
// thousands of page faults, which cost more than the arithmetic; numpy asks
// the kernel for huge pages for every array of 4 MiB or more, and so do the
// sparse product and the Matrix Market reader.
#include <cstddef>

namespace Kelrune::Detail {

// Asks for huge pages behind [Data, Data + Bytes) when it spans 4 MiB or
// more; call it before the range is first written. Only a hint: a system
// without them, or that declines, keeps small pages.
void AdviseHugePages(const void* Data, std::size_t Bytes);

} // namespace Kelrune::Detail
