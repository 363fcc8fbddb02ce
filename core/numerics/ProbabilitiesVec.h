#pragma once
// Vector forms of the distributions: the points (or probabilities) come in a
// real vector X, the parameters as scalars, the results go into Res, which is
// sized like X before anything is written and may be X itself.
//
// At the domain edges (outside the support, at its ends, NaN and infinite
// points) and for invalid parameters every form gives exactly the scalar
// routine's result (NaN outside the domain, INF at unbounded ends). Inside the
// domain the frequent densities and distributions (NormalPDF, NormalCDF,
// GammaPDF for shapes below 20, LogNormalPDF, ExpPDF, ExpCDF, UniformPDF,
// UniformCDF) evaluate their formula in double over blocks of the vector,
// agreeing with the scalar routine to about 1e-13 relative (the scalar
// routines work in extended precision); the others take the scalar routine
// everywhere. A complex X is rejected before anything is
// written, with " X.Complex = true " for points, " P.Complex = true " for
// probabilities and " Y.Complex = true " for the levels of discrete inverses.
// ExpPDF and ExpCDF also reject mu <= 0 with "mu <= 0". Should an inverse
// raise "Failed to converge!" (a guard that valid arguments do not reach), it
// propagates; earlier elements are already written.
#include <cstdint>

namespace Kelrune {
class TVec;

inline namespace Probabilities {

// The parenthesised list (A, B) as A, B.
#define KELRUNE_UNPAREN(...) __VA_ARGS__

// The forms that take the scalar routine at every point.
#define KELRUNE_PROBABILITY_VEC(Name, Point, Message, Parameters, Arguments) \
    void Name(const TVec& Point, KELRUNE_UNPAREN Parameters, TVec& Res);
#include "kelrune/core/numerics/ProbabilitiesVecList.h"

// The forms with a formula over blocks inside the domain.
void ExpPDF(const TVec& X, double Mu, TVec& Res);
void ExpCDF(const TVec& X, double Mu, TVec& Res);
void GammaPDF(const TVec& X, double A, double B, TVec& Res);
void LogNormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void NormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void NormalCDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void UniformPDF(const TVec& X, double A, double B, TVec& Res);
void UniformCDF(const TVec& X, double A, double B, TVec& Res);

// One probability over vectors of degrees of freedom: Res is sized like Nu1;
// an element whose Nu1 or Nu2 is not within 0.0001 of a whole number (or not
// a 32-bit integer) gives NaN. Raises " Nu.Complex = true " and
// " Nu1.Length <> Nu2.Length ".
void FCDFInv(double P, const TVec& Nu1, const TVec& Nu2, TVec& Res);

// Whole X[i] give the scalar PoissonPDF of that count, anything else NaN.
void PoissonPDF(const TVec& X, double Lambda, TVec& Res);

} // namespace Probabilities
} // namespace Kelrune
