#include "kelrune/core/math/Rura.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "kelrune/core/math/RuraBind.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {

const int32_t n_1 = 1;

inline namespace Rura {

void* LAPACK32Lib = nullptr;

namespace {

TModuleCounter Counter;

constexpr const char* DefaultLapackLibrary = "liblapack.so.3";

std::string& LibraryName() {
    static std::string name;
    return name;
}

#define KELRUNE_ENTRY_ADDRESS(Var, Symbol, ...) &Var,

// Every routine resolved from the library, in the order of resolution.
TRoutineEntry* const LapackRoutines[] = {KELRUNE_LAPACK_ROUTINES(KELRUNE_ENTRY_ADDRESS)};
TRoutineEntry* const BlasRoutines[] = {KELRUNE_BLAS_ROUTINES(KELRUNE_ENTRY_ADDRESS)};
TRoutineEntry* const BandRoutines[] = {KELRUNE_LAPACK_BAND_ROUTINES(KELRUNE_ENTRY_ADDRESS)};

template <size_t N>
void Resolve(TRoutineEntry* const (&Routines)[N]) {
    for (TRoutineEntry* routine : Routines)
        routine->BindAddress(LAPACK32Lib == nullptr ? nullptr : dlsym(LAPACK32Lib, routine->Symbol()));
}

std::string ChosenLibrary() {
    const char* chosen = std::getenv("KELRUNE_LAPACK");
    return chosen != nullptr && *chosen != '\0' ? chosen : DefaultLapackLibrary;
}

// LoadLAPACKDLL: a missing library or symbol leaves its routine variables
// unbound, silently; calls through them raise.
void LoadLapackLibrary() {
    LibraryName() = ChosenLibrary();
    LAPACK32Lib = dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL);
    // Loading a library may run code that changes the control word.
    Set8087CW(Kelrune8087CW);
    Resolve(LapackRoutines);
    Resolve(BlasRoutines);
    BindOwnBlas();
    BindFft2D();
    BindBessel();
    BindSlap();
    Resolve(BandRoutines);
    BindVectorMath();
}

} // namespace

namespace {

// The last complaint of the library's XERBLA on this thread: the routine
// (as LAPACK names it) and the position of the refused argument.
struct TArgumentComplaint {
    char Routine[16] = {};
    int32_t Position = 0;
};

thread_local TArgumentComplaint LastComplaint;

} // namespace

void TRoutineEntry::ClearArgumentComplaint() noexcept { LastComplaint.Position = 0; }

void TRoutineEntry::CheckArguments(int32_t Info) const {
    if (LastComplaint.Position == 0 && Info >= 0)
        return;
    const bool Complained = LastComplaint.Position != 0;
    const std::string Routine = Complained ? LastComplaint.Routine : Name();
    const int32_t Position = Complained ? LastComplaint.Position : -Info;
    LastComplaint.Position = 0;
    ERaise(std::string(Name()) + ": on entry to " + Routine + " parameter number " + std::to_string(Position) +
           " had an illegal value");
}

void TRoutineEntry::RaiseUnavailable() const {
    const std::string name = Name();
    if (Symbol() == nullptr)
        ERaise(name + " is not available");
    if (LAPACK32Lib == nullptr)
        ERaise(name + " is not available: the LAPACK library \"" + LibraryName() + "\" is not loaded");
    ERaise(name + " is not available: the LAPACK library \"" + LibraryName() + "\" has no symbol " + Symbol());
}

const std::string& LapackLibraryName() { return LibraryName(); }

void FreeRURA() {
    if (LAPACK32Lib == nullptr)
        return;
    void* handle = LAPACK32Lib;
    LAPACK32Lib = nullptr;
    Resolve(LapackRoutines);
    Resolve(BlasRoutines);
    Resolve(BandRoutines);
    dlclose(handle);
}

void InitRura() {
    if (!Counter.Enter())
        return;
    LoadLapackLibrary();
}

void DoneRura() {
    if (!Counter.Leave())
        return;
    // The library stays loaded until the process ends.
}

} // namespace Rura
} // namespace Kelrune

// Replaces the error handler of the loaded LAPACK/BLAS library (its calls
// resolve to the first definition in the process, and the core library is
// loaded before it): records the complaint for the routine variable's call
// to raise, and returns. The name is blank-padded Fortran text; the length
// is read with care (some C callers pass an int).
extern "C" void xerbla_(const char* SrName, const int32_t* Info, size_t Length) {
    Kelrune::Rura::TArgumentComplaint& C = Kelrune::Rura::LastComplaint;
    const size_t Count = std::min<size_t>(Length & 0xFFFF, sizeof(C.Routine) - 1);
    size_t i = 0;
    for (; SrName != nullptr && i < Count && SrName[i] != '\0' && SrName[i] != ' '; ++i)
        C.Routine[i] = SrName[i];
    C.Routine[i] = '\0';
    C.Position = Info != nullptr && *Info != 0 ? *Info : -1;
}
