/*
 * Reads and loads the calling thread's floating-point control word in x87 form. On x86 the word
 * goes into the x87 unit, and its rounding field is copied into a freshly built MXCSR. Elsewhere
 * only the rounding field reaches <cfenv>, and the word itself is kept in a thread-local so it can
 * be read back.
 */
#include "kelrune/framework/FPU.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#define KELRUNE_X86 1
#else
#include <cfenv>
#endif

namespace Kelrune {

#if KELRUNE_X86

namespace {
constexpr uint32_t MxcsrAllMasks = 0x1F80;  // the six exception masks
constexpr uint32_t MxcsrRoundingShift = 13; // rounding field, bits 13-14
constexpr uint32_t MxcsrFlagsMask = 0x003F; // the six sticky flags
} // namespace

uint16_t Get8087CW() noexcept {
    uint16_t cw;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    return cw;
}

void Set8087CW(uint16_t CW) noexcept {
    __asm__ __volatile__("fldcw %0" : : "m"(CW));
    // The x87 and SSE rounding fields share one encoding (0 nearest, 1 down,
    // 2 up, 3 toward zero).
    const uint32_t rounding = (CW & RoundingMask) >> 10;
    // The MXCSR is rebuilt rather than edited: for a word 0x0C3F, rounding 3 gives 0x1F80 | 0x6000
    // = 0x7F80, and any earlier flags or other bits are dropped.
    const uint32_t mxcsr = MxcsrAllMasks | (rounding << MxcsrRoundingShift);
    _mm_setcsr(mxcsr);
}

uint32_t GetMXCSR() noexcept { return _mm_getcsr(); }

void ClearFPUFlags() noexcept {
    __asm__ __volatile__("fnclex");
    _mm_setcsr(_mm_getcsr() & ~MxcsrFlagsMask);
}

#else

namespace {
// Get8087CW returns this value until the thread first calls Set8087CW.
thread_local uint16_t LastWord = 0x037F;
} // namespace

uint16_t Get8087CW() noexcept { return LastWord; }

void Set8087CW(uint16_t CW) noexcept {
    LastWord = CW;
    switch (CW & RoundingMask) {
        case RoundDown:
            std::fesetround(FE_DOWNWARD);
            break;
        case RoundUp:
            std::fesetround(FE_UPWARD);
            break;
        case RoundTruncate:
            std::fesetround(FE_TOWARDZERO);
            break;
        default:
            std::fesetround(FE_TONEAREST);
            break;
    }
}

uint32_t GetMXCSR() noexcept { return 0; }

void ClearFPUFlags() noexcept { std::feclearexcept(FE_ALL_EXCEPT); }

#endif

} // namespace Kelrune
