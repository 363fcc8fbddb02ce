#pragma once
// Densities (or probability functions), cumulative distributions and their
// inverses for 22 distributions. The point (x, the probability p, or the level
// y of a discrete inverse) comes first, then the parameters.
//
// Nothing raises for bad arguments: outside the domain the result is NaN, at
// unbounded ends INF (or MaxDouble where noted); NaN arguments give NaN. With
// valid parameters every distribution function is 1 at +INF and 0 at -INF.
//
// Accuracy and cost: lower and upper tails are each computed from their own
// side, so a tiny value keeps its digits down to the underflow threshold. The
// inverses of the continuous distributions take safeguarded Newton steps on
// the logarithm of the side that p is on, inside a bracket kept by bisection;
// they converge for every p in (0, 1) (a quantile beyond the double range
// gives 0), and "Failed to converge!" remains only as a guard. The discrete
// distributions use closed forms (incomplete gamma and beta functions,
// saddle-point probabilities) and bracketed searches, so no call's cost grows
// with its counts; the hypergeometric distribution sums at most some ten
// standard deviations of probabilities.
#include <cstdint>

namespace Kelrune {
inline namespace Probabilities {

// ---- Continuous distributions ----------------------------------------------
double BetaPDF(double X, double A, double B);
double BetaCDF(double X, double A, double B);
double BetaCDFInv(double P, double A, double B);

// Scale B first, location M second.
double CauchyPDF(double X, double B, double M);
double CauchyCDF(double X, double B, double M);
double CauchyCDFInv(double P, double B, double M);

double ChiSquarePDF(double X, double Nu);
double ChiSquareCDF(double X, int32_t Nu);
double ChiSquareCDFInv(double P, int32_t Nu);

// Exponential with mean Mu.
double ExpPDF(double X, double Mu);
double ExpCDF(double X, double Mu);
double ExpCDFInv(double P, double Mu);

double FPDF(double X, int32_t Nu1, int32_t Nu2);
double FCDF(double X, int32_t Nu1, int32_t Nu2);
double FCDFInv(double P, int32_t Nu1, int32_t Nu2);

// Shape A, scale B.
double GammaPDF(double X, double A, double B);
double GammaCDF(double X, double A, double B);
double GammaCDFInv(double P, double A, double B);

// Mu and Sigma of ln X.
double LogNormalPDF(double X, double Mu, double Sigma);
double LogNormalCDF(double X, double Mu, double Sigma);
double LogNormalCDFInv(double P, double Mu, double Sigma);

double MaxwellPDF(double X, double A);
double MaxwellCDF(double X, double A);
double MaxwellCDFInv(double P, double A);

double NormalPDF(double X, double Mu, double Sigma);
double NormalCDF(double X, double Mu, double Sigma);
double NormalCDFInv(double P, double Mu, double Sigma);

// Shape K, scale A.
double ParetoPDF(double X, double K, double A);
double ParetoCDF(double X, double K, double A);
double ParetoCDFInv(double P, double K, double A);

double RayleighPDF(double X, double B);
double RayleighCDF(double X, double B);
double RayleighCDFInv(double P, double B);

double StudentPDF(double X, int32_t Nu);
double StudentCDF(double X, int32_t Nu);
double StudentCDFInv(double P, int32_t Nu);

double UniformPDF(double X, double A, double B);
double UniformCDF(double X, double A, double B);
double UniformCDFInv(double P, double A, double B);

// Rate A, shape B: F(x) = 1 - exp(-A x^B).
double WeibullPDF(double X, double A, double B);
double WeibullCDF(double X, double A, double B);
double WeibullCDFInv(double P, double A, double B);

double BoseEinsteinPDF(double X, double A);
double FermiDiracPDF(double X, double A, double B);

// ---- Discrete distributions --------------------------------------------------
double BinomPDF(double X, int32_t N, double P);
double BinomCDF(double X, int32_t N, double P);
double BinomCDFInv(double Y, int32_t N, double P);

// Failures before the first success.
double GeometricPDF(double X, double P);
double GeometricCDF(double X, double P);
double GeometricCDFInv(double Y, double P);

// Population M, marked items K, draws N.
double HypGeometricPDF(double X, int32_t M, int32_t K, int32_t N);
double HypGeometricCDF(double X, int32_t M, int32_t K, int32_t N);
double HypGeometricCDFInv(double Y, int32_t M, int32_t K, int32_t N);

// Failures X before the R-th success.
double NegBinomPDF(double X, int32_t R, double P);
double NegBinomCDF(double X, int32_t R, double P);
double NegBinomCDFInv(double Y, int32_t R, double P);

double PoissonPDF(int32_t X, double Lambda);
double PoissonCDF(double X, double Lambda);
double PoissonCDFInv(double Y, double Lambda);

// Uniform on 1..N.
double UniformDPDF(double X, int32_t N);
double UniformDCDF(double X, int32_t N);
double UniformDCDFInv(double P, int32_t N);

} // namespace Probabilities
} // namespace Kelrune
