#include "kelrune/core/vecmat/base/Storage.h"

#include <new>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

double* AllocateStorage(int64_t RawSize, const char* Routine) {
    if (RawSize <= 0)
        return nullptr;
    void* Block =
        ::operator new (static_cast<std::size_t>(RawSize), std::align_val_t{KelruneStorageAlignment}, std::nothrow);
    if (Block == nullptr)
        ERaise(std::string(Routine) + ": cannot allocate " + std::to_string(RawSize) + " bytes");
    return static_cast<double*>(Block);
}

void FreeStorage(double* Block) noexcept {
    if (Block != nullptr)
        ::operator delete (Block, std::align_val_t{KelruneStorageAlignment});
}

} // namespace Kelrune
