#pragma once
// Polynomials: least-squares fitting with error estimates, evaluation, the
// polynomial of given roots or of a matrix, roots through the companion
// matrix, division through an IIR filter, the IIR filter itself and the
// partial-fraction expansion. The piecewise polynomials, splines and
// interpolation of the module are in PiecePoly.h, included below.
//
// A polynomial is a vector of coefficients, highest power first:
//   c[0]*x^(n-1) + c[1]*x^(n-2) + ... + c[n-1]
// real or complex. Argument errors raise Kelrune::Exception with the
// messages quoted below.
#include <cstdint>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

class TVec;
class TQmat;

inline namespace Polynoms {

// ---- Fitting and evaluation (PolynomsFit.cpp) ----------------------------------

// Coeff := the Degree + 1 least-squares coefficients of the polynomial
// through (X, Y) (QR least squares on the Vandermonde matrix of X). R
// receives the triangular factor, DF := Y.Length - Degree - 1 the degrees of
// freedom and NormR the 2-norm of the residuals; the three feed the error
// estimate of PolyEval. Raises "PolyFit : XValues.Complex <> YValues.Complex"
// and "PolyFit : XValues.Length <> YValues.Length".
void PolyFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff, TQmat& R, int32_t& DF, double& NormR);
// The coefficients alone.
void PolyFit(const TVec& X, const TVec& Y, int32_t Degree, TVec& Coeff);

// Y := the polynomial at every element of X (Horner), sized like X; Y may be
// X. Raises "not (Val.Complex = Coeff.Complex)!". No coefficients give zeros.
void PolyEval(const TVec& X, const TVec& Coeff, TVec& Y);
// The polynomial at x; real coefficients only ("Coeff.Complex = True"). No
// coefficients give 0.
double PolyEval(double x, const TVec& Coeff);
// The polynomial at z, real coefficients taken as (c, 0).
TCplx PolyEval(const TCplx& z, const TVec& Coeff);
// Y as above and Delta := the error estimate of every value from PolyFit's R,
// DF and NormR: NormR/sqrt(DF) * sqrt(1 + |R^-T v(x)|^2), v(x) the powers of
// x; DF = 0 gives INF everywhere. Raises "PolyEval : Val.Complex <>
// Coeff.Complex".
void PolyEval(const TVec& X, const TVec& Coeff, const TQmat& R, int32_t DF, double NormR, TVec& Y, TVec& Delta);

// ---- Roots and coefficients (PolynomsRoots.cpp) --------------------------------

// Coeff := the product of (x - r) over Roots, highest power first (complex
// when Roots is). Coeff may be Roots.
void PolyCoeff(const TVec& Roots, TVec& Coeff);
// Coeff := the characteristic polynomial of the square Qmat ("not
// Qmat.Quadratic"), from its eigenvalues: complex. When the eigenvalue
// routine fails (Qmat.Info <> 0) Coeff is not written.
void PolyCoeff(TQmat& Qmat, TVec& Coeff);
// Roots := the roots of Coeff, complex: the zero roots of the trailing zero
// coefficients first, then the eigenvalues of the companion matrix of the
// rest, in the order the eigenvalue routine delivers them. Leading zero
// coefficients are stripped first, so Roots holds one root per degree of the
// stripped polynomial. All coefficients zero (or none) raise
// "PolyRoots : all coefficients are zero". Roots may be Coeff.
void PolyRoots(TVec& Roots, const TVec& Coeff);

// Dst := Src[First..Last], Last the index of the last and First that of the
// first element that is not zero (complex: either part). An all-zero Src
// gives Last = -1, First = Src.Length and an empty Dst. Dst may be Src.
void StripZeros(const TVec& Src, TVec& Dst, int32_t& First, int32_t& Last);
// Dst := Src without its leading zero elements. Dst may be Src.
void StripLeadZeros(const TVec& Src, TVec& Dst);

// ---- Filtering, division and partial fractions (PolynomsFilter.cpp) -----------

// Y := X filtered by B(z)/A(z), B and A lowest delay first (the direct form
// y[n] = (sum b[k] x[n-k] - sum_{k>0} a[k] y[n-k]) / a[0]), from rest. Y is
// sized like X and may be X. Raises "A.Complex<>B.Complex!",
// "A.CValues[0]=(0,0) !" (complex) or "A[0]=0 !" (real; also for an empty
// A). Complex coefficients filter a real X as (x, 0) into a complex Y.
void IIRFilter(const TVec& B, const TVec& A, const TVec& X, TVec& Y);
// Polynomial division B = A*Q + R: Q the quotient and R the remainder of
// B's length (its leading elements vanish up to rounding). B shorter than A
// gives Q = (0) and R = B. Raises "A.Complex<>B.Complex". Q and R may be B
// or A.
void DeConv(const TVec& B, const TVec& A, TVec& Q, TVec& R);

// The partial-fraction expansion of B(x)/A(x):
//   B/A = Q(x) + sum_i Rem[i] / (x - P[i])^k_i
// Q the direct terms (empty when B is shorter than A), P the poles (complex;
// a pole of multiplicity m appears m times in a row, k_i running 1..m), Rem
// the residues (complex). Poles closer than 0.001 count as one repeated pole.
// Raises "A.Complex<>B.Complex!" and "PolyRoots : all coefficients are zero"
// for a zero A.
void ResExtract(const TVec& B, const TVec& A, TVec& Q, TVec& P, TVec& Rem);
// The inverse without direct terms: B/A := sum_i R[i] / (x - P[i])^k_i, with
// poles within Tol of the first pole of a run counted as one repeated pole
// (as ResExtract lists them). A is monic. B and A are complex when R or P is.
// Raises "ResCompose : R.Length <> P.Length".
void ResCompose(const TVec& R, const TVec& P, TVec& B, TVec& A, double Tol);

// Module start-up and shutdown: they only count the module counter.
void InitPolynoms();
void DonePolynoms();

} // namespace Polynoms
} // namespace Kelrune

#include "kelrune/core/numerics/PiecePoly.h"
