#pragma once
// The floating-point control word of the calling thread, in the x87 format.
//
// On x86-64 the doubles run on SSE, so loading a word sets both units: the x87
// control word as given, and the SSE MXCSR with every exception masked and the
// rounding taken from the word's rounding field (bits 10-11). Flush-to-zero and
// denormals-are-zero stay off. Elsewhere the word's rounding field is mapped
// onto <cfenv>.
#include <cstdint>

namespace Kelrune {

// Rounding-control field of an x87 control word.
constexpr uint16_t RoundingMask = 0x0C00;
constexpr uint16_t RoundNearest = 0x0000;
constexpr uint16_t RoundDown = 0x0400;
constexpr uint16_t RoundUp = 0x0800;
constexpr uint16_t RoundTruncate = 0x0C00;

// The current x87 control word (on non-x86 platforms: the word last loaded).
uint16_t Get8087CW() noexcept;

// Loads CW into the x87 control word and mirrors its rounding into the SSE unit,
// with all SSE exceptions masked.
void Set8087CW(uint16_t CW) noexcept;

// The SSE control and status register (0 where there is none).
uint32_t GetMXCSR() noexcept;

// Clears the pending exception flags of both units.
void ClearFPUFlags() noexcept;

} // namespace Kelrune
