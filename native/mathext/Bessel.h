#pragma once
// Complex Airy, Bessel and Hankel functions with the argument lists and error
// reporting of the AMOS routines (zairy, zbiry, zbesj, zbesy, zbesi, zbesk,
// zbesh), computed in ball arithmetic (Arb), with a faster double-double
// series in front that is used only where its proved error bound shows the
// same rounded result. Each returned part is the double nearest to the exact
// value; the only exception is a part smaller than 2^-69 times the modulus of
// the whole value, which may come back as 0.
//
// Arguments: z the complex argument (a zero imaginary part counts as the upper
// side of the cut along the negative real axis, as in AMOS); fnu >= 0 the
// first order; kode 1 unscaled, 2 scaled; n >= 1 the number of orders fnu,
// fnu + 1, ..., fnu + n - 1 written to cy.
//
// Scaled forms (kode 2), as in AMOS: J and Y times exp(-|Im z|), I times
// exp(-|Re z|), K times exp(z), H(1) times exp(-iz), H(2) times exp(iz), Ai
// and Ai' times exp(zeta), Bi and Bi' times exp(-|Re zeta|), zeta = 2/3 z^(3/2).
//
// Reporting: nz counts the results that underflowed to zero. ierr is
//   0  the results are correctly rounded (as above);
//   1  input error: fnu < 0 or NaN, kode, id or m out of range, n < 1, a part
//      of z not finite, or z = 0 for Y, K and H (where they are infinite);
//      every result is NaN;
//   2  overflow: a part is beyond the double range and holds the infinity of
//      its sign, the other part is correctly rounded;
//   3  the working-precision limit was met before the result was correctly
//      rounded: it has at least 26 correct bits;
//   4  the limit was met with fewer than 26 correct bits: the result is NaN.
// With n > 1, ierr is the largest flag of the orders.
#include <complex>
#include <cstdint>

namespace Kelrune::Native {

using TComplex = std::complex<double>;

// Ai(z) (id 0) or Ai'(z) (id 1).
void cairy(TComplex z, int32_t id, int32_t kode, TComplex& ai, int32_t& nz, int32_t& ierr);
// Bi(z) (id 0) or Bi'(z) (id 1).
void cbiry(TComplex z, int32_t id, int32_t kode, TComplex& bi, int32_t& ierr);
void cbesj(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr);
// cwrk (n elements) is accepted for the AMOS argument list and not used.
void cbesy(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, TComplex* cwrk, int32_t& ierr);
void cbesi(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr);
void cbesk(TComplex z, double fnu, int32_t kode, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr);
// H(1) for m = 1, H(2) for m = 2.
void cbesh(TComplex z, double fnu, int32_t kode, int32_t m, int32_t n, TComplex* cy, int32_t& nz, int32_t& ierr);

} // namespace Kelrune::Native
