// The plan cache behind the signal layer's transforms.
//
// A new plan key gets FFTW's estimate-level plan, made in microseconds,
// unless the wisdom already holds a measured plan for it. Once a key has been
// used a few times, a background thread makes its measured plan (twice as
// fast for large sizes, but seconds to make) on scratch arrays and the calls
// after that run it. Wisdom is imported from the system and from the user's
// cache folder at the first plan and saved there after each measured plan,
// so a later process gets the measured plans of the sizes it knows at once.
#include "native/signal/NspFftPlans.h"

#include <fftw3.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "native/fftw/FftwPlanner.h"

namespace Kelrune::Native::Signal {

namespace {

// A plan may run on other arrays only when they have the alignment (as FFTW
// reports it) of the arrays it was made on; so the alignments are part of the
// key, and each plan is made on arrays with exactly those alignments, which
// keeps FFTW's SIMD codelets for the common, aligned case.
struct PlanKey {
    TransformKind kind;
    int n;
    bool inPlace;
    int alignIn;
    int alignOut;
    bool operator<(const PlanKey& o) const noexcept {
        return std::tie(kind, n, inPlace, alignIn, alignOut) < std::tie(o.kind, o.n, o.inPlace, o.alignIn, o.alignOut);
    }
};

// Scratch arrays FFTW plans on (the estimate level never touches them, the
// measured level overwrites them), offset from FFTW's own maximal alignment
// to the key's alignments.
struct PlanningArrays {
    static constexpr size_t Slack = 64;
    void* inBase;
    void* outBase;
    void* in;
    void* out;
    PlanningArrays(size_t inBytes, size_t outBytes, const PlanKey& key)
        : inBase(fftw_malloc(inBytes + Slack)), outBase(key.inPlace ? inBase : fftw_malloc(outBytes + Slack)),
          in(static_cast<char*>(inBase) + key.alignIn),
          out(key.inPlace ? in : static_cast<char*>(outBase) + key.alignOut) {}
    ~PlanningArrays() {
        if (outBase != inBase)
            fftw_free(outBase);
        fftw_free(inBase);
    }
    bool Ok() const noexcept { return inBase && outBase; }
};

// A plan for the key made with FFTW's planning flags.
fftw_plan MakePlan(const PlanKey& key, unsigned flags) {
    const int n = key.n;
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
            return fftw_plan_r2r_1d(n, static_cast<double*>(a.in), static_cast<double*>(a.out),
                                    key.kind == TransformKind::Dct2 ? FFTW_REDFT10 : FFTW_REDFT01, flags);
        }
    }
    return nullptr;
}

// ---- Wisdom -------------------------------------------------------------------

// The user's wisdom file: $XDG_CACHE_HOME/kelrune/fftw-wisdom, or
// ~/.cache/kelrune/fftw-wisdom; empty when neither folder is known.
std::filesystem::path WisdomFile() {
    namespace fs = std::filesystem;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return fs::path(cache) / "kelrune" / "fftw-wisdom";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".cache" / "kelrune" / "fftw-wisdom";
    return {};
}

// The system's wisdom (/etc/fftw/wisdom) and the user's. Under the planner lock.
void ImportWisdom() {
    fftw_import_system_wisdom();
    const std::filesystem::path file = WisdomFile();
    if (!file.empty())
        fftw_import_wisdom_from_filename(file.c_str());
}

// Writes all wisdom to the user's file through a private temporary and a
// rename, so that processes saving at once never leave a torn file. Under
// the planner lock; a folder that cannot be written is skipped.
void ExportWisdom() {
    namespace fs = std::filesystem;
    const fs::path file = WisdomFile();
    if (file.empty())
        return;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
    if (fftw_export_wisdom_to_filename(temporary.c_str()))
        fs::rename(temporary, file, ec);
    if (ec)
        fs::remove(temporary, ec);
}

// ---- Planning policy ----------------------------------------------------------

// Uses of one plan before its measured plan is made in the background.
constexpr int UsesBeforeMeasuring = 4;

FftPlanning PlanningFromEnvironment() noexcept {
    const char* value = std::getenv("KELRUNE_FFT_PLANNING");
    if (value && std::strcmp(value, "estimate") == 0)
        return FftPlanning::Estimate;
    if (value && std::strcmp(value, "measure") == 0)
        return FftPlanning::Measure;
    return FftPlanning::Background;
}

std::atomic<FftPlanning> Planning{PlanningFromEnvironment()};

// One plan key's plans. Callers run the active plan; a plan once handed out
// stays alive until the cache goes, since another thread may still run it.
struct PlanEntry {
    fftw_plan first = nullptr;    // estimate level, or measured from wisdom
    fftw_plan measured = nullptr; // made later in the background
    fftw_plan active = nullptr;
    int uses = 0;
    bool final = false; // measured, or never to be measured
};

class PlanCache {
public:
    PlanCache() {
        // Constructed first, the planner lock outlives this cache at exit.
        (void)FftwPlannerLock();
    }
    ~PlanCache() {
        {
            std::lock_guard guard(FLock);
            FStopping = true;
        }
        FWake.notify_all();
        if (FWorker.joinable())
            FWorker.join();
        std::lock_guard planning(FftwPlannerLock());
        for (auto& [key, entry] : FPlans)
            for (fftw_plan plan : {entry->first, entry->measured})
                if (plan)
                    fftw_destroy_plan(plan);
    }
    fftw_plan Get(const PlanKey& key) noexcept {
        try {
            return Find(key);
        } catch (...) { // no memory for the cache entry or the thread: report as a failed plan
            return nullptr;
        }
    }
    void WaitUntilIdle() {
        std::unique_lock guard(FLock);
        FIdle.wait(guard, [this] { return FQueue.empty() && !FBusy; });
    }

private:
    fftw_plan Find(const PlanKey& key) {
        std::unique_lock guard(FLock);
        auto it = FPlans.find(key);
        if (it == FPlans.end()) {
            // Planned without the cache's lock, so that callers of cached
            // plans never wait for a planner.
            guard.unlock();
            const FftPlanning planning = Planning.load(std::memory_order_relaxed);
            bool measured = false;
            fftw_plan plan = PlanFirst(key, planning, measured);
            if (!plan)
                return nullptr;
            guard.lock();
            it = FPlans.find(key);
            if (it != FPlans.end()) {
                // Another thread was quicker: its plan serves, this one goes
                // (without the cache's lock, as it was made).
                guard.unlock();
                {
                    std::lock_guard plannerLock(FftwPlannerLock());
                    fftw_destroy_plan(plan);
                }
                guard.lock();
                it = FPlans.find(key);
            } else {
                auto entry = std::make_unique<PlanEntry>();
                entry->first = plan;
                entry->active = plan;
                entry->final = measured || planning != FftPlanning::Background;
                it = FPlans.emplace(key, std::move(entry)).first;
            }
        }
        PlanEntry& entry = *it->second;
        if (!entry.final && ++entry.uses >= UsesBeforeMeasuring) {
            entry.final = true;
            Queue(key);
        }
        return entry.active;
    }

    // The first plan of a key: measured when the wisdom already knows it (or
    // when measuring on first use is asked for), else at estimate level.
    fftw_plan PlanFirst(const PlanKey& key, FftPlanning planning, bool& measured) {
        std::lock_guard plannerLock(FftwPlannerLock());
        if (!FWisdomImported) {
            FWisdomImported = true;
            ImportWisdom();
        }
        if (planning != FftPlanning::Estimate) {
            const unsigned flags = planning == FftPlanning::Measure ? FFTW_MEASURE : FFTW_MEASURE | FFTW_WISDOM_ONLY;
            if (fftw_plan plan = MakePlan(key, flags)) {
                measured = true;
                if (planning == FftPlanning::Measure)
                    ExportWisdom();
                return plan;
            }
        }
        return MakePlan(key, FFTW_ESTIMATE);
    }

    // Under FLock. Without memory or a thread the key just keeps its plan.
    void Queue(const PlanKey& key) noexcept {
        try {
            if (!FWorker.joinable())
                FWorker = std::thread([this] { Work(); });
            FQueue.push_back(key);
            FWake.notify_one();
        } catch (...) {}
    }

    void Work() {
        std::unique_lock guard(FLock);
        for (;;) {
            FWake.wait(guard, [this] { return FStopping || !FQueue.empty(); });
            if (FStopping)
                break;
            const PlanKey key = FQueue.front();
            FQueue.pop_front();
            FBusy = true;
            guard.unlock();
            fftw_plan plan;
            {
                std::lock_guard plannerLock(FftwPlannerLock());
                plan = MakePlan(key, FFTW_MEASURE);
                if (plan)
                    ExportWisdom();
            }
            guard.lock();
            FBusy = false;
            if (plan) {
                PlanEntry& entry = *FPlans.at(key);
                entry.measured = plan;
                entry.active = plan;
            }
            if (FQueue.empty())
                FIdle.notify_all();
        }
        FQueue.clear();
        FIdle.notify_all();
    }

    std::mutex FLock;
    std::map<PlanKey, std::unique_ptr<PlanEntry>> FPlans;
    bool FWisdomImported = false; // under the planner lock
    std::deque<PlanKey> FQueue;
    bool FBusy = false;
    bool FStopping = false;
    std::condition_variable FWake, FIdle;
    std::thread FWorker;
};

PlanCache& Plans() {
    static PlanCache cache;
    return cache;
}

int AlignmentOf(const void* p) noexcept { return fftw_alignment_of(static_cast<double*>(const_cast<void*>(p))); }

fftw_plan PlanFor(TransformKind kind, int n, const void* in, const void* out) {
    return Plans().Get(PlanKey{kind, n, in == out, AlignmentOf(in), AlignmentOf(out)});
}

} // namespace

void SetFftPlanning(FftPlanning planning) noexcept { Planning.store(planning, std::memory_order_relaxed); }

FftPlanning CurrentFftPlanning() noexcept { return Planning.load(std::memory_order_relaxed); }

void WaitForFftPlanner() noexcept {
    try {
        Plans().WaitUntilIdle();
    } catch (...) { // a lock that cannot be waited on: nothing to wait for
    }
}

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
