// Random fills of a vector from its own uniform and normal generators.
//
// Each vector keeps one uniform and one normal generator state of the signal
// layer, so that successive fills continue one stream. Unseeded streams start
// from a seed drawn from the framework's generator and skip a random number
// of values, so that vectors started at nearly the same moment do not share
// the start of their streams; seeded streams start exactly at the seed.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Random.h"

namespace Kelrune {

namespace {

// The fill kernels of one generator, real and complex.
template <class TState>
struct TRandKernels {
    void (*Real)(TState*, double*, int) noexcept;
    void (*Cplx)(TState*, TDCplx*, int) noexcept;
};

// One generator of a vector with its bookkeeping: whether it runs, whether it
// was started by a seeded call and with which seed, and the two parameters it
// runs with (bounds, or mean and deviation).
template <class TState>
struct TGenerator {
    TState& State;
    void (*Init)(double Seed, double P1, double P2, TState*) noexcept;
    TRandKernels<TState> Kernels;
    bool& Initialized;
    bool& Seeded;
    double& Seed;
    double& P1;
    double& P2;
};

} // namespace

struct TVec::TRandStates {
    TNSPDRandUniState Uniform{};
    TNSPDRandGausState Gauss{};

    // The uniform generator runs with the bounds of its last start; the normal
    // one with the mean and deviation its own state holds.
    static TGenerator<TNSPDRandUniState> UniformOf(TVec& V) {
        return {V.RandStates().Uniform, nspdRandUniInit,  {nspdbRandUni, nspzbRandUni},
                V.FUniformInitialized,  V.FUniformSeeded, V.FUniformSeed,
                V.FUniformLow,          V.FUniformHigh};
    }
    static TGenerator<TNSPDRandGausState> GaussOf(TVec& V) {
        TNSPDRandGausState& State = V.RandStates().Gauss;
        return {State,
                nspdRandGausInit,
                {nspdbRandGaus, nspzbRandGaus},
                V.FGaussInitialized,
                V.FGaussSeeded,
                V.FGaussSeed,
                State.mean,
                State.stdDev};
    }
};

void TVec::TRandStatesFree::operator()(TRandStates* States) const noexcept { delete States; }

TVec::TRandStates& TVec::RandStates() {
    if (!FRandStates)
        FRandStates.reset(new TRandStates{});
    return *FRandStates;
}

namespace {

// The complex kernels take at most INT_MAX/2 elements per call; a stream drawn
// in pieces is the same stream, so every fill goes in pieces well below that.
constexpr int32_t MaxPiece = 1 << 28;

// The generators are seeded from the seed's bits, so two seeds are the same
// only when their bits are (0 and -0 give different streams, and a NaN seed
// must continue its own stream rather than restart at every call).
bool SameBits(double A, double B) noexcept { return std::bit_cast<uint64_t>(A) == std::bit_cast<uint64_t>(B); }

// A seed for an unseeded start: an integer in [65536, 2147483646].
double FreshSeed() noexcept { return static_cast<double>(Random(0x7FFEFFFF) + 0x10000); }

// The first Count elements of V (of V's kind) from G's stream.
template <class TState>
void Fill(TVec& V, const TGenerator<TState>& G, int32_t Count) {
    for (int32_t Done = 0; Done < Count;) {
        const int32_t N = std::min(Count - Done, MaxPiece);
        if (V.Complex())
            G.Kernels.Cplx(&G.State, V.CValuesPtr() + Done, N);
        else
            G.Kernels.Real(&G.State, V.ValuesPtr() + Done, N);
        Done += N;
    }
}

// (Re)starts G's stream at Seed with the parameters P1, P2.
template <class TState>
void Start(const TGenerator<TState>& G, double Seed, double P1, double P2) {
    G.Init(Seed, P1, P2, &G.State);
    G.P1 = P1;
    G.P2 = P2;
    G.Initialized = true;
}

bool RunsWith(double Current1, double Current2, double P1, double P2) noexcept {
    return SameBits(Current1, P1) && SameBits(Current2, P2);
}

// Advances a freshly started unseeded stream: with d in [100, 199] from the
// framework's generator, d div Length + 1 passes over the whole vector and d
// mod Length elements more. The values land in V and are overwritten by the
// fill that follows. V is not empty.
template <class TState>
void SkipAhead(TVec& V, const TGenerator<TState>& G) {
    const int32_t L = V.Length();
    const int32_t D = Random(100) + 100;
    for (int32_t Pass = 0; Pass <= D / L; ++Pass)
        Fill(V, G, L);
    Fill(V, G, D % L);
}

// Fills the non-empty V, (re)starting G from a fresh seed when it does not run
// or runs with other parameters.
template <class TState>
void FillUnseeded(TVec& V, const TGenerator<TState>& G, double P1, double P2) {
    if (!G.Initialized || !RunsWith(G.P1, G.P2, P1, P2)) {
        Start(G, FreshSeed(), P1, P2);
        G.Seeded = false;
        SkipAhead(V, G);
    }
    Fill(V, G, V.Length());
}

// Fills the non-empty V, (re)starting G at Seed unless it runs a stream that a
// seeded call started with the same seed and parameters. A stream started
// without a seed is never taken for a seeded one, even when the seed last
// given and the parameters happen to match.
template <class TState>
void FillSeeded(TVec& V, const TGenerator<TState>& G, double Seed, double P1, double P2) {
    if (!G.Initialized || !G.Seeded || !SameBits(G.Seed, Seed) || !RunsWith(G.P1, G.P2, P1, P2)) {
        Start(G, Seed, P1, P2);
        G.Seed = Seed;
        G.Seeded = true;
    }
    Fill(V, G, V.Length());
}

} // namespace

TVec& TVec::RandUniform(double Low, double High) {
    if (FLength > 0)
        FillUnseeded(*this, TRandStates::UniformOf(*this), Low, High);
    return *this;
}

TVec& TVec::RandUniform(double Seed, double Low, double High) {
    if (FLength > 0)
        FillSeeded(*this, TRandStates::UniformOf(*this), Seed, Low, High);
    return *this;
}

TVec& TVec::RandUniform() { return RandUniform(0.0, 1.0); }

TVec& TVec::RandGauss(double Mean, double StdDev) {
    if (FLength > 0)
        FillUnseeded(*this, TRandStates::GaussOf(*this), Mean, StdDev);
    return *this;
}

TVec& TVec::RandGauss(double Seed, double Mean, double StdDev) {
    if (FLength > 0)
        FillSeeded(*this, TRandStates::GaussOf(*this), Seed, Mean, StdDev);
    return *this;
}

TVec& TVec::RandGauss() { return RandGauss(0.0, 1.0); }

TVec& TVec::ResetRand() noexcept {
    FUniformInitialized = false;
    FGaussInitialized = false;
    return *this;
}

} // namespace Kelrune
