#pragma once
// UMFPACK for the rest of the library: its control and statistics arrays, the
// slots the library reads and writes, its status codes with their texts, the
// system strings, and one entry point per step that serves real matrices
// (umfpack_di_*) and complex ones (umfpack_zi_*, values interleaved as TCplx)
// alike.
//
// The status codes are those of the interface the library exposes: the codes
// the UMFPACK in use returns, plus the older ones (-2 singular matrix, -7,
// -9, -10, -12, -14, -16) that keep their texts. The UMFPACK in use reports a
// singular matrix as the warning 1, with a factorization; the library treats
// it as the error "Singular matrix!".
#include <array>
#include <cstdint>
#include <string_view>

#include "kelrune/core/sparse/Sparse.h"

namespace Kelrune {
inline namespace Umfsparse {

using PSampleControl = TDoubleControl*;
using PSampleInfo = TDoubleInfo*;
// The column-ordering parameters and statistics of UMFPACK's internals.
using TColamdKnobs = std::array<double, 20>;
using TColamdStats = std::array<int32_t, 20>;
using PColamdKnobs = TColamdKnobs*;
using PColamdStats = TColamdStats*;

// Control slots.
constexpr int UmfControlPrintLevel = 0;
constexpr int UmfControlBlockSize = 4;
constexpr int UmfControlRefinementSteps = 7;
constexpr int UmfControlScale = 16;
// Info slots of the solve: refinement steps taken, the two backward errors.
constexpr int UmfInfoRefinementSteps = 80;
constexpr int UmfInfoOmega1 = 82;
constexpr int UmfInfoOmega2 = 83;

// Status codes.
constexpr int UmfOk = 0;
constexpr int UmfWarningSingular = 1;
constexpr int UmfSingular = -2;
constexpr int UmfInvalidSymbolic = -4;
constexpr int UmfInvalidSystem = -13;

// The text appended to a step's name for Status: "" for 0, nullptr for a
// status without a text.
const char* UmfStatusText(int Status) noexcept;
// UMFPACK's code of a system string ("Ax=b" ... "U'x=b"), -1 for another.
// For complex matrices ' is the conjugate transpose.
int UmfSystemCode(std::string_view SystemText) noexcept;

// UMFPACK's defaults, then scaling off: the factor systems then mean
// P A Q = L U, with no row scaling inside.
void UmfDefaults(TDoubleControl& Control) noexcept;

// A square matrix in compressed columns as UMFPACK reads it: sorted row
// indices without duplicates; Ax holds one double per entry, or two (real,
// imaginary) when Complex.
struct TUmfMatrix {
    int32_t n = 0;
    const int32_t* Ap = nullptr;
    const int32_t* Ai = nullptr;
    const double* Ax = nullptr;
    bool Complex = false;
};

int UmfSymbolic(const TUmfMatrix& A, void** Symbolic, const TDoubleControl& Control, TDoubleInfo& Info);
int UmfNumeric(const TUmfMatrix& A, void* Symbolic, void** Numeric, const TDoubleControl& Control, TDoubleInfo& Info);
// X := the solution of the system (UmfSystemCode) for B; X and B hold n
// values of A's kind and must not overlap.
int UmfSolve(int System, const TUmfMatrix& A, double* X, const double* B, void* Numeric, const TDoubleControl& Control,
             TDoubleInfo& Info);
// Release an object made for values of the kind Complex; the handle is nil after.
void UmfFreeSymbolic(bool Complex, void** Symbolic) noexcept;
void UmfFreeNumeric(bool Complex, void** Numeric) noexcept;

// UMFPACK's reports, into RtlStrings. The object reports write nothing below
// the print level 3; from there on Label comes first.
void UmfReportVector(const char* Label, bool Complex, int32_t n, const double* X, const TDoubleControl& Control);
void UmfReportSymbolic(const char* Label, bool Complex, void* Symbolic, const TDoubleControl& Control);
void UmfReportNumeric(const char* Label, bool Complex, void* Numeric, const TDoubleControl& Control);
void UmfReportInfo(bool Complex, const TDoubleControl& Control, const TDoubleInfo& Info);
void UmfReportStatus(const TDoubleControl& Control, int Status);

} // namespace Umfsparse
} // namespace Kelrune
