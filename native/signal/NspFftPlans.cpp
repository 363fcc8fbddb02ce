// The plan cache behind the signal layer's transforms.
#include "native/signal/NspFftPlans.h"

#include <fftw3.h>

#include <map>
#include <mutex>
#include <tuple>

#include "native/fftw/FftwPlanner.h"

namespace Kelrune::Native::Signal {

namespace {

struct PlanKey {
    TransformKind kind;
    int n;
    bool inPlace;
    bool aligned;
    bool operator<(const PlanKey& o) const noexcept {
        return std::tie(kind, n, inPlace, aligned) < std::tie(o.kind, o.n, o.inPlace, o.aligned);
    }
};

// Scratch arrays FFTW plans on (estimate level never reads them).
struct PlanningArrays {
    void* in;
    void* out;
    PlanningArrays(size_t inBytes, size_t outBytes, bool inPlace)
        : in(fftw_malloc(inBytes)), out(inPlace ? in : fftw_malloc(outBytes)) {}
    ~PlanningArrays() {
        if (out != in)
            fftw_free(out);
        fftw_free(in);
    }
    bool Ok() const noexcept { return in && out; }
};

fftw_plan MakePlan(const PlanKey& key) {
    const int n = key.n;
    const size_t half = static_cast<size_t>(n / 2 + 1);
    const unsigned flags = FFTW_ESTIMATE | (key.aligned ? 0u : FFTW_UNALIGNED);
    const size_t cplx = sizeof(fftw_complex), real = sizeof(double);
    switch (key.kind) {
    case TransformKind::Forward:
    case TransformKind::Backward: {
        PlanningArrays a(cplx * n, cplx * n, key.inPlace);
        if (!a.Ok())
            return nullptr;
        return fftw_plan_dft_1d(n, static_cast<fftw_complex*>(a.in), static_cast<fftw_complex*>(a.out),
                                key.kind == TransformKind::Forward ? FFTW_FORWARD : FFTW_BACKWARD, flags);
    }
    case TransformKind::RealToHalf: {
        PlanningArrays a(key.inPlace ? cplx * half : real * n, cplx * half, key.inPlace);
        if (!a.Ok())
            return nullptr;
        return fftw_plan_dft_r2c_1d(n, static_cast<double*>(a.in), static_cast<fftw_complex*>(a.out), flags);
    }
    case TransformKind::HalfToReal: {
        PlanningArrays a(cplx * half, real * n, key.inPlace);
        if (!a.Ok())
            return nullptr;
        return fftw_plan_dft_c2r_1d(n, static_cast<fftw_complex*>(a.in), static_cast<double*>(a.out), flags);
    }
    case TransformKind::Dct2:
    case TransformKind::Dct3: {
        PlanningArrays a(real * n, real * n, key.inPlace);
        if (!a.Ok())
            return nullptr;
        return fftw_plan_r2r_1d(n, static_cast<double*>(a.in), static_cast<double*>(a.out),
                                key.kind == TransformKind::Dct2 ? FFTW_REDFT10 : FFTW_REDFT01, flags);
    }
    }
    return nullptr;
}

class PlanCache {
public:
    PlanCache() {
        // Constructed first, the planner lock outlives this cache at exit.
        (void)FftwPlannerLock();
    }
    ~PlanCache() {
        std::lock_guard planning(FftwPlannerLock());
        for (auto& [key, plan] : FPlans)
            fftw_destroy_plan(plan);
    }
    fftw_plan Get(const PlanKey& key) noexcept {
        try {
            return Find(key);
        } catch (...) { // no memory for the cache entry: report as a failed plan
            return nullptr;
        }
    }

private:
    fftw_plan Find(const PlanKey& key) {
        std::lock_guard guard(FLock);
        auto it = FPlans.find(key);
        if (it != FPlans.end())
            return it->second;
        fftw_plan plan;
        {
            std::lock_guard planning(FftwPlannerLock());
            plan = MakePlan(key);
        }
        if (plan)
            FPlans.emplace(key, plan);
        return plan;
    }

    std::mutex FLock;
    std::map<PlanKey, fftw_plan> FPlans;
};

PlanCache& Plans() {
    static PlanCache cache;
    return cache;
}

bool Aligned(const void* a, const void* b) noexcept {
    return fftw_alignment_of(static_cast<double*>(const_cast<void*>(a))) == 0 &&
           fftw_alignment_of(static_cast<double*>(const_cast<void*>(b))) == 0;
}

fftw_plan PlanFor(TransformKind kind, int n, const void* in, const void* out) {
    return Plans().Get(PlanKey{kind, n, in == out, Aligned(in, out)});
}

} // namespace

bool ExecuteComplex(TransformKind kind, int n, const TDCplx* in, TDCplx* out) noexcept {
    fftw_plan plan = PlanFor(kind, n, in, out);
    if (!plan)
        return false;
    // Out of place, a complex DFT leaves its input untouched.
    fftw_execute_dft(plan, reinterpret_cast<fftw_complex*>(const_cast<TDCplx*>(in)),
                     reinterpret_cast<fftw_complex*>(out));
    return true;
}

bool ExecuteRealToHalf(int n, const double* in, TDCplx* out) noexcept {
    fftw_plan plan = PlanFor(TransformKind::RealToHalf, n, in, out);
    if (!plan)
        return false;
    fftw_execute_dft_r2c(plan, const_cast<double*>(in), reinterpret_cast<fftw_complex*>(out));
    return true;
}

bool ExecuteHalfToReal(int n, TDCplx* in, double* out) noexcept {
    fftw_plan plan = PlanFor(TransformKind::HalfToReal, n, in, out);
    if (!plan)
        return false;
    fftw_execute_dft_c2r(plan, reinterpret_cast<fftw_complex*>(in), out);
    return true;
}

bool ExecuteCosine(TransformKind kind, int n, const double* in, double* out) noexcept {
    fftw_plan plan = PlanFor(kind, n, in, out);
    if (!plan)
        return false;
    fftw_execute_r2r(plan, const_cast<double*>(in), out);
    return true;
}

} // namespace Kelrune::Native::Signal
