#pragma once
// Rura: the LAPACK/BLAS library, loaded by name at start-up, and the routines
// of the library's own native layer bound beside it.
//
// The library is the file named by the environment variable KELRUNE_LAPACK,
// else "liblapack.so.3" (on Debian the alternative that points at OpenBLAS
// once it is installed). Its routines are resolved under their gfortran names
// ("dgetrs_") into the routine variables of RuraLapack.h and RuraBlas.h; the
// vector mathematics and 2-D FFTs of RuraNative.h are always bound. How the
// routine variables are called: RuraCall.h.
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/math/RuraBlas.h"
#include "kelrune/core/math/RuraLapack.h"
#include "kelrune/core/math/RuraNative.h"
#include "kelrune/framework/FPU.h"

namespace Kelrune {

// The integer constant 1, for callers that need its address.
extern const int32_t n_1;

inline namespace Rura {

// Handle of the loaded LAPACK library; null when it was not loaded.
extern void* LAPACK32Lib;

// The file name the library was (or would have been) loaded from.
const std::string& LapackLibraryName();

// Unloads the library and unbinds every routine resolved from it, so that a
// later call raises instead of jumping into unloaded code. Nothing in the
// library calls it; shutdown leaves the library loaded.
void FreeRURA();

// Loads Fortran8087CW for the lifetime of the guard and Kelrune8087CW again
// when it ends, also when the guarded code raises. For the LAPACK callers
// that run under the 53-bit precision word.
class TFortranControlWord {
public:
    TFortranControlWord() noexcept { Set8087CW(Fortran8087CW); }
    ~TFortranControlWord() { Set8087CW(Kelrune8087CW); }
    TFortranControlWord(const TFortranControlWord&) = delete;
    TFortranControlWord& operator=(const TFortranControlWord&) = delete;
};

// Loads Kelrune8087CW when it ends, whatever the guarded code did with the
// control word (for callers that only restore it).
class TKelruneControlWordRestore {
public:
    TKelruneControlWordRestore() noexcept = default;
    ~TKelruneControlWordRestore() { Set8087CW(Kelrune8087CW); }
    TKelruneControlWordRestore(const TKelruneControlWordRestore&) = delete;
    TKelruneControlWordRestore& operator=(const TKelruneControlWordRestore&) = delete;
};

// Module start-up and shutdown (counted: the work runs once).
void InitRura();
void DoneRura();

} // namespace Rura
} // namespace Kelrune
