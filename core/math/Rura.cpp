#include "core/math/Rura.h"

#include <dlfcn.h>

#include <cstdlib>
#include <iterator>

#include "core/math/RuraBind.h"
#include "framework/ModuleCounter.h"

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
