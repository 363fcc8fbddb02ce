// Random generators of the signal layer: xoroshiro128++ streams seeded through
// splitmix64, uniform values from the top 53 bits, Gaussian values by the
// Marsaglia polar method.
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#include "kelrune/native/signal/NspArgs.h"

namespace Kelrune::Native::Signal {

namespace {

uint64_t SplitMix(uint64_t& x) noexcept {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Seeds a stream from every bit of the seed value, so that 1.0 and 1.5 differ.
void Seed(double seed, uint64_t& s0, uint64_t& s1) noexcept {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    s0 = SplitMix(bits);
    s1 = SplitMix(bits);
    if (s0 == 0 && s1 == 0) // the one state xoroshiro never leaves
        s1 = 1;
}

uint64_t Next(uint64_t& s0, uint64_t& s1) noexcept {
    const uint64_t a = s0;
    uint64_t b = s1;
    const uint64_t result = std::rotl(a + b, 17) + a;
    b ^= a;
    s0 = std::rotl(a, 49) ^ b ^ (b << 21);
    s1 = std::rotl(b, 28);
    return result;
}

// Uniform in [0, 1).
double Unit(uint64_t& s0, uint64_t& s1) noexcept { return static_cast<double>(Next(s0, s1) >> 11) * 0x1p-53; }

double Uniform(TNSPDRandUniState& st) noexcept {
    const double u = st.low + (st.high - st.low) * Unit(st.s0, st.s1);
    // Rounding may carry low + (high-low)·u up to high itself; keep [low, high).
    return u < st.high ? u : st.low;
}

double StandardNormal(TNSPDRandGausState& st) noexcept {
    if (st.hasSpare) {
        st.hasSpare = 0;
        return st.spare;
    }
    double u, v, s;
    do {
        u = 2.0 * Unit(st.s0, st.s1) - 1.0;
        v = 2.0 * Unit(st.s0, st.s1) - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    st.spare = v * f;
    st.hasSpare = 1;
    return u * f;
}

double Gauss(TNSPDRandGausState& st) noexcept { return st.mean + st.stdDev * StandardNormal(st); }

} // namespace

void nspdRandUniInit(double seed, double low, double high, TNSPDRandUniState* state) noexcept {
    if (!Begin(1, {state}))
        return;
    state->low = low;
    state->high = high;
    state->seed = seed;
    Seed(seed, state->s0, state->s1);
}

void nspdbRandUni(TNSPDRandUniState* state, double* samps, int n) noexcept {
    if (!Begin(n, {state, samps}))
        return;
    // Reversed bounds name no interval: drawing from them would give values
    // in (high, low], which no caller asked for.
    if (state->low > state->high)
        return SetStatus(NSP_StsBadArg);
    for (int i = 0; i < n; ++i)
        samps[i] = Uniform(*state);
}

void nspzbRandUni(TNSPDRandUniState* state, TDCplx* samps, int n) noexcept {
    if (n > 0 && n > INT_MAX / 2)
        return SetStatus(NSP_StsBadLen);
    nspdbRandUni(state, Doubles(samps), 2 * n);
}

void nspdRandGausInit(double seed, double mean, double stdDev, TNSPDRandGausState* state) noexcept {
    if (!Begin(1, {state}))
        return;
    state->mean = mean;
    state->stdDev = stdDev;
    state->seed = seed;
    state->spare = 0.0;
    state->hasSpare = 0;
    Seed(seed, state->s0, state->s1);
}

void nspdbRandGaus(TNSPDRandGausState* state, double* samps, int n) noexcept {
    if (!Begin(n, {state, samps}))
        return;
    for (int i = 0; i < n; ++i)
        samps[i] = Gauss(*state);
}

void nspzbRandGaus(TNSPDRandGausState* state, TDCplx* samps, int n) noexcept {
    if (n > 0 && n > INT_MAX / 2)
        return SetStatus(NSP_StsBadLen);
    nspdbRandGaus(state, Doubles(samps), 2 * n);
}

} // namespace Kelrune::Native::Signal
