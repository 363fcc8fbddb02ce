#pragma once
// Start-up and shutdown of a module run once however many times the module is
// loaded: initialisation works only on the first call, finalisation only on the
// call that balances the first one.
#include <atomic>
#include <cstdint>

namespace Kelrune {

class TModuleCounter {
public:
    // True when the caller must do the module's start-up work (the counter
    // went from 0 to -1).
    bool Enter() noexcept { return FCount.fetch_sub(1) == 0; }
    // True when the caller must do the module's shutdown work (the counter is
    // back at 0).
    bool Leave() noexcept { return FCount.fetch_add(1) == -1; }
    int32_t Count() const noexcept { return FCount.load(); }

private:
    std::atomic<int32_t> FCount{0};
};

} // namespace Kelrune
