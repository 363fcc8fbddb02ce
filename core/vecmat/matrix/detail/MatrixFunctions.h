#pragma once
// The exponential, logarithm and powers of a general square matrix by
// algorithms that need no eigenvectors, so that a nearly defective matrix
// loses no more than its condition asks (internal to core/vecmat):
//  - exp: scaling and squaring with Padé approximants (Higham 2005, with the
//    sharper scaling of Al-Mohy and Higham 2009), in the matrix's own kind;
//  - sqrt: the Schur method (Björck and Hammarling) on the complex Schur
//    form;
//  - log: inverse scaling and squaring on the complex Schur form (square
//    roots until the form is near I, then a Padé approximant of log(1 + x));
//  - other powers: exp(p log T) on the Schur form, its diagonal t^p exactly.
// Every routine leaves in Self the result or, when it cannot give one, NaN
// with QmatError and Info set; a routine returns false when it refused the
// input for a reason the eigen-decomposition might still handle (a zero
// eigenvalue under a non-integer power).
#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {
class TQmat;
}

namespace Kelrune::Detail {

// Self := exp(A), real for a real A.
void MatrixExp(TQmat& Self, const TQmat& A);
// Self := the principal logarithm of A (complex).
void MatrixLog(TQmat& Self, const TQmat& A);
// Self := the principal A^p (complex); false (Self unchanged) when A has a
// zero eigenvalue and p is neither 1/2 nor an integer.
bool MatrixPower(TQmat& Self, const TQmat& A, const TCplx& p);

} // namespace Kelrune::Detail
