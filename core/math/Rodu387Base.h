#pragma once
// Foundation of the core: the complex number type (framework/Complex.h, so
// that the layers below the core share it), the array types through
// which values pass, the exported constants, the global settings, the
// control-word routines and the one error routine.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/framework/Complex.h"
#include "kelrune/framework/DateTime.h"
#include "kelrune/framework/Exception.h"

namespace Kelrune {
inline namespace Rodu387 {

using TSampleArray = std::vector<double>;
using TCplxArray = std::vector<TCplx>;
using TIntArray = std::vector<int32_t>;
using T2DSampleArray = std::vector<TSampleArray>;
using T2DCplxArray = std::vector<TCplxArray>;

// Values of the x87 precision-control field.
enum TFloatingPrecision { pmSingle, pmReserved, pmDouble, pmExtended };

// ---- Constants -------------------------------------------------------------
inline constexpr double PI = 3.141592653589793;
inline constexpr double LN2 = 0.6931471805599453;
inline constexpr double LN10 = 2.302585092994046;
inline constexpr double LNPI = 1.1447298858494002;
inline constexpr double INVLN2 = 1.4426950408889634;
inline constexpr double INVLN10 = 0.4342944819032518;
inline constexpr double TWOPI = 6.283185307179586;
inline constexpr double INVTWOPI = 0.15915494309189535;
inline constexpr double PIDIV2 = 1.5707963267948966;
inline constexpr double SQRTPI = 1.772453850905516;
inline constexpr double SQRT2PI = 2.5066282746310007;
inline constexpr double INVSQRT2PI = 0.3989422804014327;
inline constexpr double LNSQRT2PI = 0.9189385332046728;
inline constexpr double LN2PIDIV2 = 0.9189385332046728;
inline constexpr double SQRT2 = 1.4142135623730951;
inline constexpr double SQRT2DIV2 = 0.7071067811865476;
inline constexpr double GOLD = 1.618033988749895;
inline constexpr double CGOLD = 0.38196601125010515;
inline constexpr double PI180 = 0.017453292519943295;
inline constexpr double INVPI180 = 57.29577951308232;
inline constexpr double MACHEP = 2.220446049250313e-16;
// One unit above the smallest normal double (bits 0x0010000000000001).
inline constexpr double MINNUM = 2.225073858507202e-308;
inline constexpr double MAXLOG = 709.782712893384;
inline constexpr double MINLOG = -708.3964185322641;
inline constexpr double MAXFAC = 170.0;
inline constexpr double MAXGAM = 171.624376956302;
inline constexpr double MAXLGM = 2.556348e+305;

// <cmath> defines NAN as a macro; the library's variable of that name is
// declared with the macro out of the way. After start-up both have the bits
// 0x7FF8000000000000, so code that sees the macro gets the same value. To name
// the variable itself, write Kelrune::NaNValue().
#pragma push_macro("NAN")
#undef NAN
// Quiet NaN. Stored negative and made positive at start-up.
extern double NAN;
#pragma pop_macro("NAN")
// +infinity.
extern double INF;
// The library's NaN variable (the same object as Kelrune::NAN).
double& NaNValue() noexcept;

inline constexpr TCplx C_ZERO{0.0, 0.0};
inline constexpr TCplx C_ONE{1.0, 0.0};
inline constexpr TCplx C_I{0.0, 1.0};
inline constexpr TCplx C_PI{PI, 0.0};
inline constexpr TCplx C_pi_div_2{PIDIV2, 0.0};
// (NAN, NAN) and (INF, INF), filled at start-up.
extern TCplx CNAN;
extern TCplx CINF;

// ---- Settings ----------------------------------------------------------------
// The library's control word: all exceptions masked, 64-bit precision, round to
// nearest, infinity-control bit set.
extern uint16_t Kelrune8087CW;
// The control word around the LAPACK calls that switch: as above, 53-bit precision.
extern uint16_t Fortran8087CW;
// The control word found when start-up ran; nothing restores it.
extern uint16_t QmatSaved8087CW;
// Where the editors, edit boxes and the chart window keep their settings.
extern std::string QmatRegistryKey;
// Default folder of the chart window's stored file name.
extern std::string KelruneWorkingDir;
// Block length of vector block processing when the caller passes -1.
extern int32_t KelruneBlockSize;

// ---- Routines -----------------------------------------------------------------
// Raises the general exception with Msg as its message, unchanged.
[[noreturn]] void ERaise(const std::string& Msg);

// Sets rounding toward zero and 64-bit precision (bits $0F00) and returns the
// control word found.
uint16_t SetRoundToTrunc() noexcept;
// Loads CW into the control word; nothing else.
void RestoreRound(uint16_t CW) noexcept;
// Clears the pending floating-point exception flags.
void ClearFPU() noexcept;

// The elapsed time Now - T as "hh:nn:ss:zzz".
std::string ClockIt(TDateTime T);

// 0! to 30!, each the product of i and the entry before it rounded once to
// double; filled at start-up. Read by Fact.
const std::array<double, 31>& FactorialTable() noexcept;

// Module start-up and shutdown (counted: the work runs once).
void InitRodu387();
void DoneRodu387();

} // namespace Rodu387
} // namespace Kelrune
