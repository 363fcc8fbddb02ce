#include "kelrune/framework/Random.h"

#include <atomic>
#include <chrono>

namespace Kelrune {

namespace {

std::atomic<uint32_t> Seed{0};

// One step of the generator. The step is a compare-and-swap loop so that
// threads drawing at once each get their own number and the sequence is never
// torn.
uint32_t NextState() noexcept {
    uint32_t Old = Seed.load(std::memory_order_relaxed);
    uint32_t New;
    do {
        New = Old * 0x08088405u + 1u;
    } while (!Seed.compare_exchange_weak(Old, New, std::memory_order_relaxed));
    return New;
}

} // namespace

void Randomize() noexcept {
    const auto Ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    Seed.store(static_cast<uint32_t>(Ticks ^ (Ticks >> 32)), std::memory_order_relaxed);
}

void SetRandSeed(uint32_t Value) noexcept { Seed.store(Value, std::memory_order_relaxed); }

uint32_t RandSeed() noexcept { return Seed.load(std::memory_order_relaxed); }

int32_t Random(int32_t Range) noexcept {
    const uint32_t State = NextState();
    if (Range <= 0)
        return 0;
    // The high bits of the product scale the state onto [0, Range) without the
    // bias of a modulo on the weak low bits.
    return static_cast<int32_t>((static_cast<uint64_t>(State) * static_cast<uint32_t>(Range)) >> 32);
}

double Random() noexcept { return static_cast<double>(NextState()) * (1.0 / 4294967296.0); }

} // namespace Kelrune
