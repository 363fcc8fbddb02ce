#include "kelrune/core/vecmat/base/Storage.h"

#include <cstdlib>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/HugePages.h"

namespace Kelrune {

double* AllocateStorage(int64_t RawSize, const char* Routine) {
    if (RawSize <= 0)
        return nullptr;
    // A large block takes whole huge pages of its own (see HugePages.h).
    const auto Bytes = static_cast<std::size_t>(RawSize);
    const bool Large = Bytes >= Detail::HugePagesFrom;
    const std::size_t Alignment = Large ? Detail::HugePageBytes : KelruneStorageAlignment;
    const std::size_t Size = (Bytes + Alignment - 1) / Alignment * Alignment;
    void* Block = std::aligned_alloc(Alignment, Size);
    if (Block == nullptr)
        ERaise(std::string(Routine) + ": cannot allocate " + std::to_string(RawSize) + " bytes");
    if (Large)
        Detail::AdviseHugePages(Block, Size);
    return static_cast<double*>(Block);
}

void FreeStorage(double* Block) noexcept {
    if (Block != nullptr)
        std::free(Block);
}

} // namespace Kelrune
