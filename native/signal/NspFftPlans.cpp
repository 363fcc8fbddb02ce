// The plan cache behind the signal layer's transforms.
//
// A new plan key gets FFTW's estimate-level plan, made in microseconds,
// unless the wisdom already holds a measured plan for it. Once a key has been
// used a few times, a background thread has its measured plan (twice as fast
// for large sizes, but seconds to make) made and the calls after that run it.
// Wisdom is imported from the system and from the user's cache folder at the
// first plan and saved there after each measured plan, so a later process
// gets the measured plans of the sizes it knows at once.
//
// FFTW's planner is one per process and runs in one thread at a time (the
// planner lock), so a measurement made here would hold every new size's
// estimate plan for seconds. The measurement is made by a helper program in
// a process of its own instead; this process then makes the plan from the
// wisdom the helper hands back, in milliseconds under the lock.
#include "kelrune/native/signal/NspFftPlans.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
#include <vector>

#include "kelrune/native/fftw/FftwPlanner.h"
#include "kelrune/native/signal/NspFftPlanMaking.h"

extern char** environ;

namespace Kelrune::Native::Signal {

namespace {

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

// ---- The measuring helper ------------------------------------------------------

// The helper program: beside the library in a build tree, in the libexec
// folder (KELRUNE_HELPER_FROM_LIBDIR, relative to the library's) where it is
// installed. Empty when neither is there: the keys then keep their estimate
// plans.
std::string MeasureHelper() {
    namespace fs = std::filesystem;
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&MeasureHelper), &info) || !info.dli_fname)
        return {};
    const fs::path folder = fs::path(info.dli_fname).parent_path();
    for (const fs::path& helper :
         {folder / KELRUNE_FFTW_MEASURE, folder / KELRUNE_HELPER_FROM_LIBDIR / KELRUNE_FFTW_MEASURE})
        if (access(helper.c_str(), X_OK) == 0)
            return helper.string();
    return {};
}

// Starts the helper on the key with its standard output on a pipe; false when
// it cannot be started. Standard input reads nothing; no other descriptor
// of the caller's is passed on.
bool StartHelper(const std::string& helper, const PlanKey& key, pid_t& pid, int& output) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> arguments = PlanKeyArguments(key);
    arguments.insert(arguments.begin(), helper);
    arguments.push_back(std::to_string(getpid()));
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    // The measurement may run for many seconds: it must not keep the
    // caller's files, sockets or pipe ends open all that time.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    const int failed = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        return false;
    }
    output = pipeEnds[0];
    return true;
}

// Everything the helper writes, up to its end (or its being killed).
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

// Whether the helper ended by itself with success.
bool Succeeded(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
            // A measurement under way is of no use any more.
            if (FHelper > 0)
                kill(FHelper, SIGKILL);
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
    void Cancel() {
        std::lock_guard guard(FLock);
        FQueue.clear();
        ++FCancels;
        if (FHelper > 0)
            kill(FHelper, SIGKILL);
        if (!FBusy)
            FIdle.notify_all();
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
            const unsigned cancels = FCancels;
            guard.unlock();
            const std::string wisdom = Measure(key, cancels);
            fftw_plan plan = nullptr;
            if (!wisdom.empty()) {
                std::lock_guard plannerLock(FftwPlannerLock());
                if (fftw_import_wisdom_from_string(wisdom.c_str()))
                    plan = MakePlan(key, FFTW_MEASURE | FFTW_WISDOM_ONLY);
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

    // The wisdom of the key's measured plan, from the helper; empty when
    // there is none (no helper, no plan, cancelled since the key was taken
    // from the queue, or the cache is going). Without FLock; the helper is
    // registered under it, so that the cache can end it.
    std::string Measure(const PlanKey& key, unsigned cancels) {
        const std::string& helper = FHelperPath;
        pid_t pid = 0;
        int output = -1;
        {
            std::lock_guard guard(FLock);
            if (helper.empty() || FStopping || FCancels != cancels || !StartHelper(helper, key, pid, output))
                return {};
            FHelper = pid;
        }
        std::string wisdom = ReadAll(output);
        close(output);
        {
            // Unregistered before it is reaped, so its id is never killed
            // once it may belong to another process.
            std::lock_guard guard(FLock);
            FHelper = 0;
        }
        return Succeeded(pid) ? wisdom : std::string();
    }

    // Found once, and owned by the cache: a function-local static would be
    // destroyed at exit before the cache, while its worker may still read it.
    const std::string FHelperPath = MeasureHelper();
    std::mutex FLock;
    pid_t FHelper = 0;     // the helper measuring now, if any
    unsigned FCancels = 0; // calls of Cancel so far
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

void CancelFftPlanner() noexcept {
    try {
        Plans().Cancel();
    } catch (...) { // a lock that cannot be taken: nothing to cancel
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
