#pragma once
// What the eigenvalue and singular value routines do when LAPACK cannot
// deliver: the outputs become NaN (never zeros or leftovers that read as a
// result), Info keeps the failure and QmatError says what failed.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Kelrune {
class TQmat;
class TVec;
} // namespace Kelrune

namespace Kelrune::Detail {

// The Info of a call refused because its input holds NaN or INF. LAPACK
// never sees such input: some routines loop on it, others report an illegal
// argument through an error handler that prints.
constexpr int32_t NonFiniteInputInfo = -1;

// True when no element of A is NaN or infinite.
bool AllFinite(const TQmat& A) noexcept;

// Sets every element of the given vectors and matrices to NaN; null
// pointers are skipped.
void FillNaN(std::initializer_list<TVec*> Vectors, std::initializer_list<TQmat*> Matrices);

// Records a failure on A: Info, and Text in QmatError unless a more precise
// text is already there.
void RecordFailure(TQmat& A, int32_t Info, const std::string& Text);

// Refuses non-finite input: Routine + ": the matrix holds NaN or INF" in
// QmatError, NonFiniteInputInfo in Info. True when the input was refused.
bool RefuseNonFinite(TQmat& A, const char* Routine, std::initializer_list<const TQmat*> Inputs);

} // namespace Kelrune::Detail
