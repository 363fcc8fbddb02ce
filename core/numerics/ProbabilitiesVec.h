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

// ---- Continuous distributions ----------------------------------------------
void BetaPDF(const TVec& X, double A, double B, TVec& Res);
void BetaCDF(const TVec& X, double A, double B, TVec& Res);
void BetaCDFInv(const TVec& P, double A, double B, TVec& Res);

void CauchyPDF(const TVec& X, double B, double M, TVec& Res);
void CauchyCDF(const TVec& X, double B, double M, TVec& Res);
void CauchyCDFInv(const TVec& P, double B, double M, TVec& Res);

void ChiSquarePDF(const TVec& X, double Nu, TVec& Res);
void ChiSquareCDF(const TVec& X, int32_t Nu, TVec& Res);
void ChiSquareCDFInv(const TVec& P, int32_t Nu, TVec& Res);

void ExpPDF(const TVec& X, double Mu, TVec& Res);
void ExpCDF(const TVec& X, double Mu, TVec& Res);
void ExpCDFInv(const TVec& P, double Mu, TVec& Res);

void FPDF(const TVec& X, int32_t Nu1, int32_t Nu2, TVec& Res);
void FCDF(const TVec& X, int32_t Nu1, int32_t Nu2, TVec& Res);
// One probability over vectors of degrees of freedom: Res is sized like Nu1;
// an element whose Nu1 or Nu2 is not within 0.0001 of a whole number (or not
// a 32-bit integer) gives NaN. Raises " Nu.Complex = true " and
// " Nu1.Length <> Nu2.Length ".
void FCDFInv(double P, const TVec& Nu1, const TVec& Nu2, TVec& Res);

void GammaPDF(const TVec& X, double A, double B, TVec& Res);
void GammaCDF(const TVec& X, double A, double B, TVec& Res);
void GammaCDFInv(const TVec& P, double A, double B, TVec& Res);

void LogNormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void LogNormalCDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void LogNormalCDFInv(const TVec& P, double Mu, double Sigma, TVec& Res);

void MaxwellPDF(const TVec& X, double A, TVec& Res);
void MaxwellCDF(const TVec& X, double A, TVec& Res);
void MaxwellCDFInv(const TVec& P, double A, TVec& Res);

void NormalPDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void NormalCDF(const TVec& X, double Mu, double Sigma, TVec& Res);
void NormalCDFInv(const TVec& P, double Mu, double Sigma, TVec& Res);

void ParetoPDF(const TVec& X, double K, double A, TVec& Res);
void ParetoCDF(const TVec& X, double K, double A, TVec& Res);
void ParetoCDFInv(const TVec& P, double K, double A, TVec& Res);

void RayleighPDF(const TVec& X, double B, TVec& Res);
void RayleighCDF(const TVec& X, double B, TVec& Res);
void RayleighCDFInv(const TVec& P, double B, TVec& Res);

void StudentPDF(const TVec& X, int32_t Nu, TVec& Res);
void StudentCDF(const TVec& X, int32_t Nu, TVec& Res);
void StudentCDFInv(const TVec& P, int32_t Nu, TVec& Res);

void UniformPDF(const TVec& X, double A, double B, TVec& Res);
void UniformCDF(const TVec& X, double A, double B, TVec& Res);
void UniformCDFInv(const TVec& P, double A, double B, TVec& Res);

void WeibullPDF(const TVec& X, double A, double B, TVec& Res);
void WeibullCDF(const TVec& X, double A, double B, TVec& Res);
void WeibullCDFInv(const TVec& P, double A, double B, TVec& Res);

void BoseEinsteinPDF(const TVec& X, double A, TVec& Res);
void FermiDiracPDF(const TVec& X, double A, double B, TVec& Res);

// ---- Discrete distributions ------------------------------------------------
void BinomPDF(const TVec& X, int32_t N, double P, TVec& Res);
void BinomCDF(const TVec& X, int32_t N, double P, TVec& Res);
void BinomCDFInv(const TVec& Y, int32_t N, double P, TVec& Res);

void GeometricPDF(const TVec& X, double P, TVec& Res);
void GeometricCDF(const TVec& X, double P, TVec& Res);
void GeometricCDFInv(const TVec& Y, double P, TVec& Res);

void HypGeometricPDF(const TVec& X, int32_t M, int32_t K, int32_t N, TVec& Res);
void HypGeometricCDF(const TVec& X, int32_t M, int32_t K, int32_t N, TVec& Res);
void HypGeometricCDFInv(const TVec& P, int32_t M, int32_t K, int32_t N, TVec& Res);

void NegBinomPDF(const TVec& X, int32_t R, double P, TVec& Res);
void NegBinomCDF(const TVec& X, int32_t R, double P, TVec& Res);
void NegBinomCDFInv(const TVec& Y, int32_t R, double P, TVec& Res);

// Whole X[i] give the scalar PoissonPDF of that count, anything else NaN.
void PoissonPDF(const TVec& X, double Lambda, TVec& Res);
void PoissonCDF(const TVec& X, double Lambda, TVec& Res);
void PoissonCDFInv(const TVec& P, double Lambda, TVec& Res);

void UniformDPDF(const TVec& X, int32_t N, TVec& Res);
void UniformDCDF(const TVec& X, int32_t N, TVec& Res);
void UniformDCDFInv(const TVec& P, int32_t N, TVec& Res);

} // namespace Probabilities
} // namespace Kelrune
