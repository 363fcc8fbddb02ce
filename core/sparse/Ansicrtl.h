#pragma once
// The report buffer of the direct sparse solver and the print routine that
// fills it.
//
// UMFPACK prints its reports through SuiteSparse's configurable printf
// function; while the module is started that function is CPrintf, so every
// report line lands in RtlStrings, one text buffer that all sparse matrices
// share and applications can show. UMFPACK brings its own C run time and links
// its BLAS itself (the libblas.so.3 alternative, which on Debian resolves to
// the same OpenBLAS that Rura loads through liblapack.so.3), so nothing else of
// the run time needs supplying here.
#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace Kelrune {
inline namespace Ansicrtl {

// An append-only text buffer that several threads may write at once: each
// WriteString lands whole, never interleaved with another. Lines end with a
// line feed alone.
class TRtlStrings {
public:
    // Appends Text at the end.
    void WriteString(std::string_view Text);
    // A copy of the whole text.
    std::string DataString() const;
    // Length of the text in bytes.
    int64_t Size() const;
    // Empties the buffer.
    void Clear();

private:
    mutable std::mutex FLock;
    std::string FText;
};

// The report buffer: empty when the module starts and emptied when it stops.
extern TRtlStrings RtlStrings;

// Formats the C format string with the argument list, appends the text to
// RtlStrings and returns its length in bytes. The conversions keep their C
// meaning, except that %g and %G without a precision give up to 15
// significant digits (the shortest general form), and %n stores nothing.
int DPrintf(const char* Format, va_list Args);
// C's printf into RtlStrings: the routine UMFPACK prints through.
int CPrintf(const char* Format, ...) __attribute__((format(printf, 1, 2)));

// Module start-up: on the first call empties RtlStrings and routes
// SuiteSparse's printing into it; the call balancing the first one restores
// the printing routine found at start-up and empties the buffer.
void InitAnsicrtl();
void DoneAnsicrtl();

} // namespace Ansicrtl
} // namespace Kelrune
