#pragma once
// Our own vector kernels for the natural logarithm and the sine, where SLEEF's
// u10 kernels are not much faster than a scalar loop. Written once over GCC's
// vector extensions and instantiated per instruction set: include this only
// inside an unnamed namespace of a file compiled for that set, after defining
// a traits class W with
//   D, U                 vectors of W::Lanes doubles and of as many uint64_t
//   Fma(a, b, c)         a*b + c rounded once
//   Any(m)               whether any lane of a comparison result is set
//   Gather(p, i)         the doubles p[i[k]]
//   Load(p), Store(p, v) unaligned full-vector moves
//   SleefSin(v)          SLEEF's u10 sine, for arguments beyond our reduction
// Internal linkage keeps each instantiation to its own file, so no code
// compiled for a wide set can be picked up by the rest of the library.
//
// Both kernels stay within about 0.52 ulp of the correctly rounded result:
// the one rounding at the end, plus error terms kept below 2^-60 relative by
// carrying the leading parts exactly.

template <class To, class From>
inline To BitsAs(From v) {
    return __builtin_bit_cast(To, v);
}

// ---- natural logarithm ------------------------------------------------------
// x = 2^k z with z in [OffsetZ, 2 OffsetZ), z in one of 128 intervals. Each
// interval has an approximation 1/c of at most 8 significant bits, so
// r = z/c - 1 = z*(1/c) - 1 is exact with one FMA (|r| < 2^-7.4), and ln c is
// stored as a head that is a multiple of 2^-42 (so k*ln2_hi + head is exact)
// and a tail. The interval around 1 has c = 1 and ln c = 0, so near 1 the
// result is r + r^2 p(r) with r exact.
//   ln x = (k ln2_hi + ln c_hi) + r + (k ln2_lo + ln c_lo) + r^2 p(r)
inline constexpr uint64_t LnOffsetBits = 0x3fe6000000000000ull + (1ull << 44);
inline constexpr int LnIndexShift = 45;
inline constexpr uint64_t LnIndexMask = 127;
inline constexpr double Ln2Hi = 0x1.62e42fefa3800p-1;  // 42 significant bits
inline constexpr double Ln2Lo = 0x1.ef35793c76730p-45;
// ln(1+r) - r = r^2 (A0 + A1 r + ... + A6 r^6), relative error 2^-69 on
// |r| < 2^-7.4 (least squares on Chebyshev points, coefficients rounded one
// after another).
inline constexpr double LnA0 = -0x1.0000000000000p-1;
inline constexpr double LnA1 = 0x1.5555555555565p-2;
inline constexpr double LnA2 = -0x1.0000000000014p-2;
inline constexpr double LnA3 = 0x1.999999946b24ap-3;
inline constexpr double LnA4 = -0x1.5555554fc039bp-3;
inline constexpr double LnA5 = 0x1.249630cfe30cep-3;
inline constexpr double LnA6 = -0x1.0003c839f5395p-3;

// Positive normal x only (other lanes give garbage, never a fault); kShift is
// added to the exponent, for arguments scaled up from the subnormal range.
template <class W>
typename W::D LnOfNormal(typename W::D x, typename W::D kShift) {
    using D = typename W::D;
    using U = typename W::U;
    const U ix = BitsAs<U>(x);
    const U fromOffset = ix - LnOffsetBits;
    const U index = ((fromOffset >> LnIndexShift) & LnIndexMask) * 3;
    // k + 1024 sits in the exponent field, then becomes a double through
    // the bits of 2^52 + (k + 1024).
    const U biasedK = (fromOffset + (0x400ull << 52)) >> 52;
    const D k = BitsAs<D>(biasedK | 0x4330000000000000ull) - (0x1p52 + 1024.0) + kShift;
    const D z = BitsAs<D>(ix - (fromOffset & 0xfff0000000000000ull));

    const D invC = W::Gather(LnTable, index);
    const D lnCHi = W::Gather(LnTable + 1, index);
    const D lnCLo = W::Gather(LnTable + 2, index);

    const D r = W::Fma(z, invC, D{} - 1.0);        // exact
    const D w = W::Fma(k, D{} + Ln2Hi, lnCHi);     // exact
    const D hi = w + r;
    const D lo = (w - hi) + r;                      // |w| >= |r| or w = 0
    const D tail = W::Fma(k, D{} + Ln2Lo, lnCLo) + lo;

    const D r2 = r * r;
    const D p01 = W::Fma(r, D{} + LnA1, D{} + LnA0);
    const D p23 = W::Fma(r, D{} + LnA3, D{} + LnA2);
    const D p45 = W::Fma(r, D{} + LnA5, D{} + LnA4);
    const D p46 = W::Fma(r2, D{} + LnA6, p45);
    const D p = W::Fma(r2 * r2, p46, W::Fma(r2, p23, p01));
    return hi + W::Fma(r2, p, tail);
}

// Zero, negative, subnormal, infinite and NaN lanes, as <cmath> gives them.
template <class W>
typename W::D LnWithSpecials(typename W::D x) {
    using D = typename W::D;
    const D zero{};
    const auto subnormal = (x > zero) & (x < 0x1p-1022);
    const D scaled = subnormal ? x * 0x1p52 : x;
    D y = LnOfNormal<W>(scaled, subnormal ? zero - 52.0 : zero);
    y = x == zero ? zero - __builtin_inf() : y;
    y = x < zero ? zero + __builtin_nan("") : y;
    y = x == __builtin_inf() ? x : y;
    return x != x ? x + x : y;
}

template <class W>
typename W::D LnKernel(typename W::D x) {
    using U = typename W::U;
    // Zero, subnormal, negative, infinite or NaN: outside the normal positive
    // bit patterns 0x0010... to 0x7fef...
    const U bits = BitsAs<U>(x);
    if (W::Any(bits - 0x0010000000000000ull >= 0x7fe0000000000000ull))
        return LnWithSpecials<W>(x);
    return LnOfNormal<W>(x, typename W::D{});
}

// ---- sine -------------------------------------------------------------------
// x = n pi/2 + r, |r| <= pi/4 (a hair more where x*2/pi rounds the other way),
// with pi/2 in three parts: x - n P1 is exact with one FMA (both are
// multiples of ulp(P1)/2 or x's ulp and the difference is below 2), n P2 is
// split exactly, and n P3 enters the tail. Up to SinReductionBound the
// reduced argument rh + rl is good to about n * 2^-158, far below 2^-60 of the
// smallest |r| any double reaches, so the polynomials see it as exact.
inline constexpr double SinReductionBound = 0x1p24;
inline constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
inline constexpr double PiOver2P1 = 0x1.921fb54442d18p+0;
inline constexpr double PiOver2P2 = 0x1.1a62633145c07p-54;
inline constexpr double PiOver2P3 = -0x1.f1976b7ed8fbcp-110;
// 1.5 * 2^52: adding it rounds to an integer, kept in the low bits.
inline constexpr double RoundingShifter = 0x1.8p52;
// sin r = r + r^3 (S0 + S1 r^2 + ... + S6 r^12), relative error 2^-63 on |r| <= 0.7855.
inline constexpr double SinS0 = -0x1.5555555555555p-3;
inline constexpr double SinS1 = 0x1.1111111111089p-7;
inline constexpr double SinS2 = -0x1.a01a01a0065ccp-13;
inline constexpr double SinS3 = 0x1.71de3a3f68e5ap-19;
inline constexpr double SinS4 = -0x1.ae643c57ccb18p-26;
inline constexpr double SinS5 = 0x1.61140feeb82a5p-33;
inline constexpr double SinS6 = -0x1.a51386ed76c80p-41;
// cos r = 1 - r^2/2 + r^4 (C0 + C1 r^2 + ... + C5 r^10), relative error 2^-63.
inline constexpr double CosC0 = 0x1.555555555554bp-5;
inline constexpr double CosC1 = -0x1.6c16c16c1504bp-10;
inline constexpr double CosC2 = 0x1.a01a019c97775p-16;
inline constexpr double CosC3 = -0x1.27e4f7f8eaaa8p-22;
inline constexpr double CosC4 = 0x1.1ee9e15ef7412p-29;
inline constexpr double CosC5 = -0x1.8fa994f024e88p-37;

// |x| <= SinReductionBound on every lane.
template <class W>
typename W::D SinOfReducible(typename W::D x) {
    using D = typename W::D;
    using U = typename W::U;
    const D zero{};
    const D shifted = W::Fma(x, zero + TwoOverPi, zero + RoundingShifter);
    const D n = shifted - RoundingShifter;
    const U quadrant = BitsAs<U>(shifted);

    const D a = W::Fma(zero - n, zero + PiOver2P1, x);   // exact
    const D ph = n * PiOver2P2;
    const D pl = W::Fma(n, zero + PiOver2P2, zero - ph);  // n P2 = ph + pl exactly
    // a - ph = s + e exactly (either may be the larger).
    const D s = a - ph;
    const D sa = s - a;
    const D e = (a - (s - sa)) + ((zero - ph) - sa);
    const D t = W::Fma(zero - n, zero + PiOver2P3, e - pl);
    const D rh = s + t;
    const D rl = (s - rh) + t;

    const D z = rh * rh;
    const D z2 = z * z;
    // sin(rh + rl) = sin rh + rl (1 - rh^2/2), the rest below 2^-105 relative.
    const D s01 = W::Fma(z, zero + SinS1, zero + SinS0);
    const D s23 = W::Fma(z, zero + SinS3, zero + SinS2);
    const D s45 = W::Fma(z, zero + SinS5, zero + SinS4);
    const D s46 = W::Fma(z2, zero + SinS6, s45);
    const D sp = W::Fma(z2, W::Fma(z2, s46, s23), s01);
    const D sinR = rh + W::Fma(rh * z, sp, W::Fma(rl * -0.5, z, rl));
    // cos(rh + rl) = 1 - rh^2/2 + rh^4 q - rl rh, with rh^2/2 = hz + hzl
    // exactly and 1 - hz = one + oneLo exactly.
    const D hz = 0.5 * z;
    const D hzl = 0.5 * W::Fma(rh, rh, zero - z);
    const D one = 1.0 - hz;
    const D oneLo = (1.0 - one) - hz;
    const D c01 = W::Fma(z, zero + CosC1, zero + CosC0);
    const D c23 = W::Fma(z, zero + CosC3, zero + CosC2);
    const D c45 = W::Fma(z, zero + CosC5, zero + CosC4);
    const D cp = W::Fma(z2, W::Fma(z2, c45, c23), c01);
    const D cosR = one + W::Fma(z2, cp, oneLo - W::Fma(rh, rl, hzl));

    // Quadrant 0: sin r, 1: cos r, 2: -sin r, 3: -cos r.
    const D y = (quadrant & 1) != 0 ? cosR : sinR;
    const D signed_ = BitsAs<D>(BitsAs<U>(y) ^ ((quadrant & 2) << 62));
    return x == zero ? x : signed_;  // sin(-0) = -0
}

template <class W>
typename W::D SinKernel(typename W::D x) {
    using D = typename W::D;
    using U = typename W::U;
    const D magnitude = BitsAs<D>(BitsAs<U>(x) & 0x7fffffffffffffffull);
    // Huge, infinite or NaN anywhere: SLEEF's reduction handles the vector.
    if (W::Any(!(magnitude <= SinReductionBound)))
        return W::SleefSin(x);
    return SinOfReducible<W>(x);
}

// Full vectors, then the tail through a padded buffer so every element goes
// through the same kernel.
template <class W, auto Kernel>
void MapOwn(int32_t n, const double* a, double* y) {
    constexpr int32_t Lanes = W::Lanes;
    int32_t i = 0;
    for (; i + Lanes <= n; i += Lanes)
        W::Store(y + i, Kernel(W::Load(a + i)));
    if (i < n) {
        double t[Lanes];
        for (int32_t k = 0; k < Lanes; ++k)
            t[k] = i + k < n ? a[i + k] : 1.0;
        W::Store(t, Kernel(W::Load(t)));
        for (int32_t k = 0; i + k < n; ++k)
            y[i + k] = t[k];
    }
}
