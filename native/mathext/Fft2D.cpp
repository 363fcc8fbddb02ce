/*
 * Runs two-dimensional FFTW transforms in place on the caller's storage, with plans made once per
 * kind and size and kept for the life of the process. Each entry point gets a plan from the
 * function-local cache and executes it on its own array through FFTW's new-array execute calls, so
 * a plan built on scratch memory serves any array of that shape. The cache mutex serializes
 * lookups, and plan creation and destruction also hold the shared planner lock. FFTW leaves
 * transforms unscaled, so the inverse paths divide by m*n afterwards.
 */
#include "kelrune/native/mathext/Fft2D.h"

#include <fftw3.h>

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "kelrune/framework/Exception.h"
#include "kelrune/native/fftw/FftwPlanner.h"

namespace Kelrune::Native {

namespace {

enum class TPlanKind { Forward, Backward, RealForward, RealBackward };

// In-place plans, one per kind and size, made on a scratch array and run on
// the caller's storage (FFTW_UNALIGNED lets any double-aligned array in).
class TPlanCache {
public:
    TPlanCache() {
        // The planner lock must outlive this cache: it is destroyed after us.
        FftwPlannerLock();
    }
    ~TPlanCache() {
        std::lock_guard planner(FftwPlannerLock());
        for (auto& [key, plan] : FPlans)
            fftw_destroy_plan(plan);
    }

    // The cache mutex stays held while a missing plan is created, so two threads asking for the
    // same new size end up sharing one plan.
    fftw_plan Plan(TPlanKind Kind, int M, int N) {
        std::lock_guard guard(FLock);
        const auto key = std::make_tuple(Kind, M, N);
        if (auto it = FPlans.find(key); it != FPlans.end())
            return it->second;
        fftw_plan plan = Create(Kind, M, N);
        if (plan == nullptr)
            throw Exception("2-D FFT: FFTW could not plan the transform");
        FPlans.emplace(key, plan);
        return plan;
    }

private:
    static fftw_plan Create(TPlanKind Kind, int M, int N) {
        // Sized to fit both layouts: an in-place real plan uses M rows of N+2 doubles, and a
        // complex plan uses M*N pairs of doubles.
        const size_t doubles = static_cast<size_t>(M) * static_cast<size_t>(N + 2) * 2;
        std::lock_guard planner(FftwPlannerLock());
        double* scratch = fftw_alloc_real(doubles);
        if (scratch == nullptr)
            return nullptr;
        auto* complex = reinterpret_cast<fftw_complex*>(scratch);
        // FFTW_ESTIMATE plans without trial runs on the array, so planning stays quick and the
        // scratch contents never matter.
        const unsigned flags = FFTW_ESTIMATE | FFTW_UNALIGNED;
        fftw_plan plan = nullptr;
        switch (Kind) {
            case TPlanKind::Forward:
                plan = fftw_plan_dft_2d(M, N, complex, complex, FFTW_FORWARD, flags);
                break;
            case TPlanKind::Backward:
                plan = fftw_plan_dft_2d(M, N, complex, complex, FFTW_BACKWARD, flags);
                break;
            case TPlanKind::RealForward:
                plan = fftw_plan_dft_r2c_2d(M, N, scratch, complex, flags);
                break;
            case TPlanKind::RealBackward:
                plan = fftw_plan_dft_c2r_2d(M, N, complex, scratch, flags);
                break;
        }
        // The scratch only fixes the in-place layout during planning, so it can be freed: every
        // execution passes the caller's array instead.
        fftw_free(scratch);
        return plan;
    }

    std::mutex FLock;
    std::map<std::tuple<TPlanKind, int, int>, fftw_plan> FPlans;
};

TPlanCache& Plans() {
    static TPlanCache cache;
    return cache;
}

void Scale(double* r, size_t Count, double Factor) {
    for (size_t i = 0; i < Count; ++i)
        r[i] *= Factor;
}

void RequireEvenColumns(int32_t n) {
    if (n % 2 != 0)
        throw Exception("2-D real FFT: the column count must be even");
}

} // namespace

void zfft2d(double* r, int32_t m, int32_t n, int32_t isign) {
    if (m <= 0 || n <= 0 || isign == 0)
        return;
    auto* data = reinterpret_cast<fftw_complex*>(r);
    if (isign < 0) {
        fftw_execute_dft(Plans().Plan(TPlanKind::Forward, m, n), data, data);
        return;
    }
    fftw_execute_dft(Plans().Plan(TPlanKind::Backward, m, n), data, data);
    const size_t count = static_cast<size_t>(m) * static_cast<size_t>(n);
    // Only the inverse is scaled. For example, m = 2 and n = 3 give count 6, so all 12 doubles are
    // divided by 6.
    Scale(r, 2 * count, 1.0 / static_cast<double>(count));
}

void dzfft2d(double* r, int32_t m, int32_t n) {
    if (m <= 0 || n <= 0)
        return;
    RequireEvenColumns(n);
    const size_t rowDoubles = static_cast<size_t>(n) + 2;
    // In place, the n reals of each row become n/2+1 complex values, which fill that row's n+2
    // doubles.
    fftw_execute_dft_r2c(Plans().Plan(TPlanKind::RealForward, m, n), r, reinterpret_cast<fftw_complex*>(r));
    // Zeroes the two padding rows m and m+1, which the transform does not touch.
    std::memset(r + static_cast<size_t>(m) * rowDoubles, 0, 2 * rowDoubles * sizeof(double));
}

void zdfft2d(double* r, int32_t m, int32_t n) {
    if (m <= 0 || n <= 0)
        return;
    RequireEvenColumns(n);
    const size_t rowDoubles = static_cast<size_t>(n) + 2;
    fftw_execute_dft_c2r(Plans().Plan(TPlanKind::RealBackward, m, n), reinterpret_cast<fftw_complex*>(r), r);
    const double factor = 1.0 / (static_cast<double>(m) * static_cast<double>(n));
    for (int32_t i = 0; i < m; ++i) {
        double* row = r + static_cast<size_t>(i) * rowDoubles;
        Scale(row, static_cast<size_t>(n), factor);
        // Clears the two doubles past each row's n results, which still hold parts of the complex
        // input.
        row[n] = 0.0;
        row[n + 1] = 0.0;
    }
    std::memset(r + static_cast<size_t>(m) * rowDoubles, 0, 2 * rowDoubles * sizeof(double));
}

} // namespace Kelrune::Native
