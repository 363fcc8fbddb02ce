/*
 * Builds FFTW plans for each transform kind, and turns a plan key into text arguments and back.
 * MakePlan lets PlanningArrays allocate scratch input and output arrays at the key's byte offsets
 * (one shared array when in place), passes them to the matching FFTW planner, and frees them on
 * return, so the plan is made on these arrays and keeps none of them. PlanKeyArguments writes five
 * decimal fields in a fixed order (kind, n, inPlace, alignIn, alignOut), and PlanKeyFromArguments
 * reads that same order back.
 */
#include "kelrune/native/signal/NspFftPlanMaking.h"

#include <charconv>
#include <cstddef>

namespace Kelrune::Native::Signal {

namespace {

// Scratch arrays FFTW plans on (the estimate level never touches them, the
// measured level overwrites them), offset from FFTW's own maximal alignment
// to the key's alignments.
struct PlanningArrays {
    // The offsets are below 64 (PlanKeyFromArguments enforces this), so 64 spare bytes keep the
    // shifted array inside its block.
    static constexpr size_t Slack = 64;
    void* inBase;
    void* outBase;
    void* in;
    void* out;
    // When in place, outBase is the same block as inBase and out equals in, so only one allocation
    // is made and its size is inBytes + Slack.
    PlanningArrays(size_t inBytes, size_t outBytes, const PlanKey& key)
        : inBase(fftw_malloc(inBytes + Slack)), outBase(key.inPlace ? inBase : fftw_malloc(outBytes + Slack)),
          in(static_cast<char*>(inBase) + key.alignIn),
          out(key.inPlace ? in : static_cast<char*>(outBase) + key.alignOut) {}
    // The blocks are compared so that a shared in-place block is freed exactly once.
    ~PlanningArrays() {
        if (outBase != inBase)
            fftw_free(outBase);
        fftw_free(inBase);
    }
    bool Ok() const noexcept { return inBase && outBase; }
};

// Accepts only text that from_chars consumes completely. For example, "12x" fails because stop
// falls short of end, and an out-of-range number fails on its error code.
bool ReadInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

fftw_plan MakePlan(const PlanKey& key, unsigned flags) {
    const int n = key.n;
    // Count of half-spectrum bins. For example, n = 8 gives 5 bins, which is 80 bytes of
    // fftw_complex.
    const size_t half = static_cast<size_t>(n / 2 + 1);
    const size_t cplx = sizeof(fftw_complex), real = sizeof(double);
    switch (key.kind) {
        case TransformKind::Forward:
        case TransformKind::Backward: {
            PlanningArrays a(cplx * n, cplx * n, key);
            if (!a.Ok())
                return nullptr;
            return fftw_plan_dft_1d(n, static_cast<fftw_complex*>(a.in), static_cast<fftw_complex*>(a.out),
                                    key.kind == TransformKind::Forward ? FFTW_FORWARD : FFTW_BACKWARD, flags);
        }
        case TransformKind::RealToHalf: {
            // An in-place real-to-half transform writes the bins over its input, so the shared
            // array takes the larger complex size. For n = 8 that is 80 bytes rather than 64.
            PlanningArrays a(key.inPlace ? cplx * half : real * n, cplx * half, key);
            if (!a.Ok())
                return nullptr;
            return fftw_plan_dft_r2c_1d(n, static_cast<double*>(a.in), static_cast<fftw_complex*>(a.out), flags);
        }
        case TransformKind::HalfToReal: {
            PlanningArrays a(cplx * half, real * n, key);
            if (!a.Ok())
                return nullptr;
            return fftw_plan_dft_c2r_1d(n, static_cast<fftw_complex*>(a.in), static_cast<double*>(a.out), flags);
        }
        case TransformKind::Dct2:
        case TransformKind::Dct3: {
            PlanningArrays a(real * n, real * n, key);
            if (!a.Ok())
                return nullptr;
            // REDFT10 is FFTW's DCT-II and REDFT01 its DCT-III, which match the Dct2 and Dct3
            // kinds.
            return fftw_plan_r2r_1d(n, static_cast<double*>(a.in), static_cast<double*>(a.out),
                                    key.kind == TransformKind::Dct2 ? FFTW_REDFT10 : FFTW_REDFT01, flags);
        }
    }
    // Reached only for a kind outside the enum. Callers see nullptr, the same result as a failed
    // allocation or planner.
    return nullptr;
}

std::vector<std::string> PlanKeyArguments(const PlanKey& key) {
    return {std::to_string(static_cast<int>(key.kind)), std::to_string(key.n), std::to_string(key.inPlace ? 1 : 0),
            std::to_string(key.alignIn), std::to_string(key.alignOut)};
}

// key.n and the alignments are written before they are checked, so on false the key may already be
// partly changed. The kind range check relies on Forward and Dct3 being the lowest and highest
// enum values.
bool PlanKeyFromArguments(const std::vector<std::string>& arguments, PlanKey& key) {
    int kind = 0, inPlace = 0;
    if (arguments.size() != 5 || !ReadInt(arguments[0], kind) || !ReadInt(arguments[1], key.n) ||
        !ReadInt(arguments[2], inPlace) || !ReadInt(arguments[3], key.alignIn) || !ReadInt(arguments[4], key.alignOut))
        return false;
    if (kind < static_cast<int>(TransformKind::Forward) || kind > static_cast<int>(TransformKind::Dct3) ||
        (inPlace != 0 && inPlace != 1) || key.n < 1 || key.alignIn < 0 || key.alignIn >= 64 || key.alignOut < 0 ||
        key.alignOut >= 64)
        return false;
    key.kind = static_cast<TransformKind>(kind);
    key.inPlace = inPlace == 1;
    return true;
}

} // namespace Kelrune::Native::Signal
