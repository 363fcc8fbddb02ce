#pragma once
// Element-wise vector mathematics with the published semantics of Intel VML
// (vdExp(n, a, y): y[i] = exp(a[i]) for i < n). The real functions are within
// 1 ulp of the correctly rounded result; zeros, NaN and infinities come out as
// <cmath> gives them. Source and target may be the same array. n <= 0 does
// nothing.
#include <cstdint>

namespace Kelrune::Native {

void vdInv(int32_t n, const double* a, double* y);
void vdSqrt(int32_t n, const double* a, double* y);
void vdInvSqrt(int32_t n, const double* a, double* y);
void vdCbrt(int32_t n, const double* a, double* y);
void vdInvCbrt(int32_t n, const double* a, double* y);
void vdExp(int32_t n, const double* a, double* y);
void vdLn(int32_t n, const double* a, double* y);
void vdLog10(int32_t n, const double* a, double* y);
void vdSin(int32_t n, const double* a, double* y);
void vdCos(int32_t n, const double* a, double* y);
void vdTan(int32_t n, const double* a, double* y);
void vdSinh(int32_t n, const double* a, double* y);
void vdCosh(int32_t n, const double* a, double* y);
void vdTanh(int32_t n, const double* a, double* y);
void vdAcos(int32_t n, const double* a, double* y);
void vdAsin(int32_t n, const double* a, double* y);
void vdAtan(int32_t n, const double* a, double* y);
// y = a / b, y = atan2(a, b), y = a^b.
void vdDiv(int32_t n, const double* a, const double* b, double* y);
void vdAtan2(int32_t n, const double* a, const double* b, double* y);
void vdPow(int32_t n, const double* a, const double* b, double* y);
// y = e^(a + b) for exponents carried as two doubles, b the low part (|b|
// about ulp(a) or less): as accurate as vdExp of the exact sum.
void vdExpOfSum(int32_t n, const double* a, const double* b, double* y);
// ln a as hi + lo, within 2^-61 + 2^-94 |ln a| of it (ln a in hi alone where
// it is infinite or NaN, lo = 0): for logarithms that are scaled up or
// squared afterwards.
void vdLnSum(int32_t n, const double* a, double* hi, double* lo);
// y = a^b for one exponent b (VML's vdPowx).
void vdPowx(int32_t n, const double* a, double b, double* y);
// The same with y = Special(a, b) where a is zero, subnormal, negative,
// infinite or NaN: for powers that follow another rule there.
void vdPowxWith(int32_t n, const double* a, double b, double* y, double (*Special)(double, double));
// z^w for the complex powers the kernels below leave to their caller: z and
// r as (re, im) pairs, wIm = 0 for a real exponent (and 1/3 for the root).
using CplxPowerSpecial = void (*)(const double* z, double wRe, double wIm, double* r);
// r[i] = z[i]^w[i] = e^(w ln z) for n complex values stored as (re, im)
// pairs, exponent i being (wRe[i wStep], wIm[i wStep]) (wStep = 0: one
// exponent for all), or the real wRe[i wStep] where wIm is null. Within 1.4
// ulp of |z^w| in each part where |Re w|, |Im w| <= 64, 2^-500 <= max(|Re z|,
// |Im z|) <= 2^500 and |z^w| lies in [e^-708, e^708]; Special(z, w) gives
// every other element, and every element on processors without AVX2 and FMA.
// A zero imaginary part of the result has the sign of sin(Im(w ln z)) as one
// rounding of its terms gives it. r may be z.
void vzPowWith(int32_t n, const double* z, const double* wRe, const double* wIm, int32_t wStep, double* r,
               CplxPowerSpecial Special);
// r = z^(1/3) on the principal branch, the exponent's third exact; the same
// ground, Special(z, 1/3, 0) beyond it.
void vzCbrtWith(int32_t n, const double* z, double* r, CplxPowerSpecial Special);
// s = sin a, c = cos a.
void vdSinCos(int32_t n, const double* a, double* s, double* c);

// Packing: y[i] = a[i*inca] (i < n); y[i] = a[ia[i]] (i < n); and, by mask,
// the a[i] with ma[i] != 0 (i < n) one after another into y.
void vdPackI(int32_t n, const double* a, int32_t inca, double* y);
void vdPackV(int32_t n, const double* a, const int32_t* ia, double* y);
void vdPackM(int32_t n, const double* a, const int32_t* ma, double* y);
// Unpacking: y[i*incy] = a[i] (i < n); y[iy[i]] = a[i] (i < n); and, by mask,
// y[i] = the next element of a wherever my[i] != 0 (i < n).
void vdUnpackI(int32_t n, const double* a, double* y, int32_t incy);
void vdUnpackV(int32_t n, const double* a, double* y, const int32_t* iy);
void vdUnpackM(int32_t n, const double* a, double* y, const int32_t* my);

// VML's mode word (accuracy and error-handling bits), per thread. It is kept
// and reported; the functions always compute at the accuracy stated above
// and never report errors.
inline constexpr uint32_t VML_LA = 0x00000001;
inline constexpr uint32_t VML_HA = 0x00000002;
inline constexpr uint32_t VML_EP = 0x00000003;
inline constexpr uint32_t VML_ERRMODE_IGNORE = 0x00000100;
inline constexpr uint32_t VML_ERRMODE_ERRNO = 0x00000200;
inline constexpr uint32_t VML_ERRMODE_STDERR = 0x00000400;
inline constexpr uint32_t VML_ERRMODE_EXCEPT = 0x00000800;
inline constexpr uint32_t VML_ERRMODE_CALLBACK = 0x00001000;
inline constexpr uint32_t VML_ERRMODE_DEFAULT = VML_ERRMODE_ERRNO | VML_ERRMODE_CALLBACK | VML_ERRMODE_EXCEPT;

uint32_t vmlGetMode();
// Sets the mode and returns the previous one.
uint32_t vmlSetMode(uint32_t mode);

} // namespace Kelrune::Native
