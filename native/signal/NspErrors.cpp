// Error status and mode of the signal layer.
#include <atomic>
#include <limits>

#include "kelrune/native/signal/NspArgs.h"

namespace Kelrune::Native::Signal {

namespace {
// Per thread: routines run on their caller's thread without a lock, so one
// thread's failure must not show up in another's status.
thread_local NSPStatus ThreadStatus = NSP_StsOk;
// Unlike the status, the mode is one process-wide value. It is atomic because any thread may read
// or set it, and nspSetErrMode stores only values in range.
std::atomic<int> ErrMode{NSP_ErrModeLeaf};
} // namespace

void SetStatus(NSPStatus status) noexcept { ThreadStatus = status; }

// Returns true only when there is work to do. A negative n sets BadLen. n == 0 clears the status
// and returns false before any pointer is checked, so an empty call with null buffers still ends
// with status Ok.
bool Begin(int n, std::initializer_list<const void*> buffers) noexcept {
    if (n < 0) {
        ThreadStatus = NSP_StsBadLen;
        return false;
    }
    ThreadStatus = NSP_StsOk;
    if (n == 0)
        return false;
    for (const void* p : buffers)
        if (p == nullptr) {
            ThreadStatus = NSP_StsNullPtr;
            return false;
        }
    return true;
}

// Gives routines that return a value both a failure status and a NaN result. FailCplx puts NaN in
// both parts.
double Fail(NSPStatus status) noexcept {
    ThreadStatus = status;
    return std::numeric_limits<double>::quiet_NaN();
}

TDCplx FailCplx(NSPStatus status) noexcept {
    const double nan = Fail(status);
    return {nan, nan};
}

NSPStatus nspGetErrStatus() noexcept { return ThreadStatus; }

void nspSetErrStatus(NSPStatus status) noexcept { ThreadStatus = status; }

int nspGetErrMode() noexcept { return ErrMode.load(); }

void nspSetErrMode(int mode) noexcept {
    // An out-of-range mode leaves the stored mode unchanged and reports BadArg on the calling
    // thread only.
    if (mode < NSP_ErrModeLeaf || mode > NSP_ErrModeSilent) {
        ThreadStatus = NSP_StsBadArg;
        return;
    }
    ThreadStatus = NSP_StsOk;
    ErrMode.store(mode);
}

const char* nspErrorStr(NSPStatus status) noexcept {
    switch (status) {
        case NSP_StsOk:
            return "No error";
        case NSP_StsBackTrace:
            return "Backtrace";
        case NSP_StsError:
            return "Unknown error";
        case NSP_StsInternal:
            return "Internal error";
        case NSP_StsNoMem:
            return "Insufficient memory";
        case NSP_StsBadArg:
            return "Bad argument";
        case NSP_StsBadFunc:
            return "Unsupported function";
        case NSP_StsNoConv:
            return "Iteration did not converge";
        case NSP_StsAutoTrace:
            return "Autotrace call";
        case NSP_StsNullPtr:
            return "Null pointer";
        case NSP_StsBadLen:
            return "Bad length";
        case NSP_StsBadOrder:
            return "Bad transform order";
        case NSP_StsBadFlags:
            return "Bad flags";
        case NSP_StsBadState:
            return "State not initialized";
        default:
            return "Unknown status";
    }
}

PNSPLibVersion nspGetLibVersion() noexcept {
    // The function-local static is built on the first call, and the returned pointer stays valid
    // for the life of the process.
    static const TNSPLibVersion version{1, 0, 0, "Kelrune signal layer", "1.0", "1.0", __DATE__, "cdecl"};
    return &version;
}

} // namespace Kelrune::Native::Signal
