// Number conversion of the signal layer: doubles to and from 8-, 16- and
// 32-bit integers, and the G.711 mu-law and A-law codecs.
#include <cmath>
#include <cstdint>
#include <limits>

#include "kelrune/native/signal/NspArgs.h"

namespace Kelrune::Native::Signal {

namespace {

// Round to nearest with ties to even, exactly and whatever the FPU's mode.
double RoundHalfEven(double x) noexcept {
    const double t = std::trunc(x);
    // Ties go to the even neighbour. For 2.5: t = 2, frac = 0.5, fmod(2, 2) = 0, result 2. For
    // -3.5: t = -3, fmod gives -1, so the result steps away from zero to -4. NaN fails every
    // comparison and comes back as NaN.
    const double frac = std::fabs(x - t); // exact: t is x with its fraction cleared
    if (frac > 0.5 || (frac == 0.5 && std::fmod(t, 2.0) != 0.0))
        return t + std::copysign(1.0, x);
    return t;
}

double RoundByFlags(double x, int flags) noexcept {
    // When several rounding flags are set, NSP_TruncZero wins over NSP_TruncNeg, and NSP_TruncNeg
    // over NSP_TruncPos. With none of them set, rounding is half-even.
    if (flags & NSP_TruncZero)
        return std::trunc(x);
    if (flags & NSP_TruncNeg)
        return std::floor(x);
    if (flags & NSP_TruncPos)
        return std::ceil(x);
    return RoundHalfEven(x);
}

// An integral double into Int: clipped to Int's range, or wrapped modulo 2^bits.
// NaN gives 0; infinities saturate either way.
template <class Int>
Int ToInteger(double v, bool clip) noexcept {
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (std::isnan(v))
        return 0;
    if (clip || std::isinf(v))
        return v <= lo   ? std::numeric_limits<Int>::min()
               : v >= hi ? std::numeric_limits<Int>::max()
                         : static_cast<Int>(v);
    // |v| may exceed int64: reduce modulo 2^64 first (exact for doubles).
    const double wrapped = std::fmod(v, 0x1p64);
    const auto bits = wrapped < 0         ? static_cast<uint64_t>(static_cast<int64_t>(wrapped))
                      : wrapped >= 0x1p63 ? static_cast<uint64_t>(wrapped)
                                          : static_cast<uint64_t>(static_cast<int64_t>(wrapped));
    // Without clipping, 300 gives 44 in uint8_t, and 200 gives -56 in int8_t.
    return static_cast<Int>(bits); // modular since C++20
}

template <class Int>
void FloatsToInts(const double* src, void* dst, int len, int flags) noexcept {
    // Each element is rounded by the flags and then converted, so clipping and wrapping only ever
    // see integral values.
    Int* out = static_cast<Int*>(dst);
    const bool clip = (flags & NSP_Clip) != 0;
    for (int i = 0; i < len; ++i)
        out[i] = ToInteger<Int>(RoundByFlags(src[i], flags), clip);
}

template <class Int>
void IntsToFloats(const void* src, double* dst, int len) noexcept {
    const Int* in = static_cast<const Int*>(src);
    for (int i = 0; i < len; ++i)
        dst[i] = static_cast<double>(in[i]);
}

// Calls body<Int>() for the integer type of the word size and signedness.
template <class Body>
bool WithIntType(int wordSize, bool isUnsigned, Body body) noexcept {
    switch (wordSize) {
        case 8:
            // The tag value carries only the type. Any word size other than 8, 16 or 32 records
            // NSP_StsBadArg and writes nothing.
            isUnsigned ? body(uint8_t{}) : body(int8_t{});
            return true;
        case 16:
            isUnsigned ? body(uint16_t{}) : body(int16_t{});
            return true;
        case 32:
            isUnsigned ? body(uint32_t{}) : body(int32_t{});
            return true;
        default:
            SetStatus(NSP_StsBadArg);
            return false;
    }
}

// ---- G.711 (the classic segment search over 14-bit mu-law and 13-bit A-law magnitudes)

int Segment(int value, const int* ends) noexcept {
    // Returns the first segment whose end is at least value, or 8 when value lies above every end.
    for (int s = 0; s < 8; ++s)
        if (value <= ends[s])
            return s;
    return 8;
}

// Out-of-range doubles saturate, so 40000 becomes 32767 before encoding.
int16_t ToPcm16(double x) noexcept { return ToInteger<int16_t>(RoundHalfEven(x), true); }

uint8_t LinearToMuLaw(int16_t sample) noexcept {
    static constexpr int ends[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
    constexpr int bias = 0x84 >> 2, clipAt = 8159;
    // Drops to 14-bit magnitude. The shift keeps the sign, so negative samples stay negative.
    int pcm = sample >> 2;
    int mask = 0xFF;
    if (pcm < 0) {
        pcm = -pcm;
        mask = 0x7F;
    }
    if (pcm > clipAt)
        pcm = clipAt;
    pcm += bias;
    const int seg = Segment(pcm, ends);
    // Sample 0 gives pcm 33 and segment 0, so code 0 becomes 0xFF after the mask. The largest
    // magnitude reaches 8159 + 33 = 8192, beyond the last end, which gives 0x7F and therefore
    // 0x80.
    const int code = seg >= 8 ? 0x7F : (seg << 4) | ((pcm >> (seg + 1)) & 0xF);
    return static_cast<uint8_t>(code ^ mask);
}

int MuLawToLinear(uint8_t code) noexcept {
    const int u = ~code & 0xFF;
    int t = ((u & 0x0F) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    // The result is on the 16-bit scale. For example, 0xFF decodes to 0 and 0x80 decodes to 32124.
    return (u & 0x80) ? 0x84 - t : t - 0x84;
}

uint8_t LinearToALaw(int16_t sample) noexcept {
    static constexpr int ends[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    int pcm = sample >> 3;
    int mask = 0xD5;
    if (pcm < 0) {
        mask = 0x55;
        // Negative samples take -pcm - 1, so -8 and 0 share a magnitude of 0, and the 0x55 mask
        // leaves the sign bit clear.
        pcm = -pcm - 1;
    }
    const int seg = Segment(pcm, ends);
    int code;
    if (seg >= 8)
        code = 0x7F;
    else
        code = (seg << 4) | ((seg < 2 ? pcm >> 1 : pcm >> seg) & 0x0F);
    return static_cast<uint8_t>(code ^ mask);
}

int ALawToLinear(uint8_t code) noexcept {
    const int a = code ^ 0x55;
    int t = (a & 0x0F) << 4;
    const int seg = (a & 0x70) >> 4;
    if (seg == 0)
        t += 8;
    else
        t = (t + 0x108) << (seg - 1);
    return (a & 0x80) ? t : -t;
}

} // namespace

void nspdbFloatToInt(const double* src, void* dst, int len, int wordSize, int flags) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    // The flag bit is converted to bool to choose the unsigned type.
    WithIntType(wordSize, flags & NSP_Unsigned, [&](auto tag) { FloatsToInts<decltype(tag)>(src, dst, len, flags); });
}

void nspdbIntToFloat(const void* src, double* dst, int len, int wordSize, int flags) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    WithIntType(wordSize, flags & NSP_Unsigned, [&](auto tag) { IntsToFloats<decltype(tag)>(src, dst, len); });
}

void nspdbLinToMuLaw(const double* src, unsigned char* dst, int len) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    for (int i = 0; i < len; ++i)
        dst[i] = LinearToMuLaw(ToPcm16(src[i]));
}

void nspdbMuLawToLin(const unsigned char* src, double* dst, int len) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    for (int i = 0; i < len; ++i)
        dst[i] = MuLawToLinear(src[i]);
}

void nspdbLinToALaw(const double* src, unsigned char* dst, int len) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    for (int i = 0; i < len; ++i)
        dst[i] = LinearToALaw(ToPcm16(src[i]));
}

void nspdbALawToLin(const unsigned char* src, double* dst, int len) noexcept {
    if (!Begin(len, {src, dst}))
        return;
    for (int i = 0; i < len; ++i)
        dst[i] = ALawToLinear(src[i]);
}

} // namespace Kelrune::Native::Signal
