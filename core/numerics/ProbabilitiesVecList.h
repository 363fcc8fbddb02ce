// The vector forms of the distributions that take the scalar routine at every
// point, one row each. Included where the rows are expanded, with
// KELRUNE_PROBABILITY_VEC defined as
//
//   KELRUNE_PROBABILITY_VEC(Name, Point, Message, (Parameters), (Arguments))
//
// for void Name(const TVec& Point, Parameters, TVec& Res): Res[i] := the
// scalar Name(Point[i], Arguments), a complex Point rejected with Message
// (ProbabilitiesVec.h). No include guard: the list is expanded in the header
// and in ProbabilitiesVec.cpp.

// ---- Continuous distributions ----------------------------------------------
KELRUNE_PROBABILITY_VEC(BetaPDF, X, XComplex, (double A, double B), (A, B))
KELRUNE_PROBABILITY_VEC(BetaCDF, X, XComplex, (double A, double B), (A, B))
KELRUNE_PROBABILITY_VEC(BetaCDFInv, P, XComplex, (double A, double B), (A, B))

KELRUNE_PROBABILITY_VEC(CauchyPDF, X, XComplex, (double B, double M), (B, M))
KELRUNE_PROBABILITY_VEC(CauchyCDF, X, XComplex, (double B, double M), (B, M))
KELRUNE_PROBABILITY_VEC(CauchyCDFInv, P, PComplex, (double B, double M), (B, M))

KELRUNE_PROBABILITY_VEC(ChiSquarePDF, X, XComplex, (double Nu), (Nu))
KELRUNE_PROBABILITY_VEC(ChiSquareCDF, X, XComplex, (int32_t Nu), (Nu))
KELRUNE_PROBABILITY_VEC(ChiSquareCDFInv, P, PComplex, (int32_t Nu), (Nu))

KELRUNE_PROBABILITY_VEC(ExpCDFInv, P, PComplex, (double Mu), (Mu))

KELRUNE_PROBABILITY_VEC(FPDF, X, XComplex, (int32_t Nu1, int32_t Nu2), (Nu1, Nu2))
KELRUNE_PROBABILITY_VEC(FCDF, X, XComplex, (int32_t Nu1, int32_t Nu2), (Nu1, Nu2))

KELRUNE_PROBABILITY_VEC(GammaCDF, X, XComplex, (double A, double B), (A, B))
KELRUNE_PROBABILITY_VEC(GammaCDFInv, P, PComplex, (double A, double B), (A, B))

KELRUNE_PROBABILITY_VEC(LogNormalCDF, X, XComplex, (double Mu, double Sigma), (Mu, Sigma))
KELRUNE_PROBABILITY_VEC(LogNormalCDFInv, P, PComplex, (double Mu, double Sigma), (Mu, Sigma))

KELRUNE_PROBABILITY_VEC(MaxwellPDF, X, XComplex, (double A), (A))
KELRUNE_PROBABILITY_VEC(MaxwellCDF, X, XComplex, (double A), (A))
KELRUNE_PROBABILITY_VEC(MaxwellCDFInv, P, PComplex, (double A), (A))

KELRUNE_PROBABILITY_VEC(NormalCDFInv, P, PComplex, (double Mu, double Sigma), (Mu, Sigma))

KELRUNE_PROBABILITY_VEC(ParetoPDF, X, XComplex, (double K, double A), (K, A))
KELRUNE_PROBABILITY_VEC(ParetoCDF, X, XComplex, (double K, double A), (K, A))
KELRUNE_PROBABILITY_VEC(ParetoCDFInv, P, PComplex, (double K, double A), (K, A))

KELRUNE_PROBABILITY_VEC(RayleighPDF, X, XComplex, (double B), (B))
KELRUNE_PROBABILITY_VEC(RayleighCDF, X, XComplex, (double B), (B))
KELRUNE_PROBABILITY_VEC(RayleighCDFInv, P, PComplex, (double B), (B))

KELRUNE_PROBABILITY_VEC(StudentPDF, X, XComplex, (int32_t Nu), (Nu))
KELRUNE_PROBABILITY_VEC(StudentCDF, X, XComplex, (int32_t Nu), (Nu))
KELRUNE_PROBABILITY_VEC(StudentCDFInv, P, PComplex, (int32_t Nu), (Nu))

KELRUNE_PROBABILITY_VEC(UniformCDFInv, P, PComplex, (double A, double B), (A, B))

KELRUNE_PROBABILITY_VEC(WeibullPDF, X, XComplex, (double A, double B), (A, B))
KELRUNE_PROBABILITY_VEC(WeibullCDF, X, XComplex, (double A, double B), (A, B))
KELRUNE_PROBABILITY_VEC(WeibullCDFInv, P, PComplex, (double A, double B), (A, B))

KELRUNE_PROBABILITY_VEC(BoseEinsteinPDF, X, XComplex, (double A), (A))
KELRUNE_PROBABILITY_VEC(FermiDiracPDF, X, XComplex, (double A, double B), (A, B))

// ---- Discrete distributions ------------------------------------------------
KELRUNE_PROBABILITY_VEC(BinomPDF, X, XComplex, (int32_t N, double P), (N, P))
KELRUNE_PROBABILITY_VEC(BinomCDF, X, XComplex, (int32_t N, double P), (N, P))
KELRUNE_PROBABILITY_VEC(BinomCDFInv, Y, YComplex, (int32_t N, double P), (N, P))

KELRUNE_PROBABILITY_VEC(GeometricPDF, X, XComplex, (double P), (P))
KELRUNE_PROBABILITY_VEC(GeometricCDF, X, XComplex, (double P), (P))
KELRUNE_PROBABILITY_VEC(GeometricCDFInv, Y, YComplex, (double P), (P))

KELRUNE_PROBABILITY_VEC(HypGeometricPDF, X, XComplex, (int32_t M, int32_t K, int32_t N), (M, K, N))
KELRUNE_PROBABILITY_VEC(HypGeometricCDF, X, XComplex, (int32_t M, int32_t K, int32_t N), (M, K, N))
KELRUNE_PROBABILITY_VEC(HypGeometricCDFInv, P, PComplex, (int32_t M, int32_t K, int32_t N), (M, K, N))

KELRUNE_PROBABILITY_VEC(NegBinomPDF, X, XComplex, (int32_t R, double P), (R, P))
KELRUNE_PROBABILITY_VEC(NegBinomCDF, X, XComplex, (int32_t R, double P), (R, P))
KELRUNE_PROBABILITY_VEC(NegBinomCDFInv, Y, YComplex, (int32_t R, double P), (R, P))

KELRUNE_PROBABILITY_VEC(PoissonCDF, X, XComplex, (double Lambda), (Lambda))
KELRUNE_PROBABILITY_VEC(PoissonCDFInv, P, PComplex, (double Lambda), (Lambda))

KELRUNE_PROBABILITY_VEC(UniformDPDF, X, XComplex, (int32_t N), (N))
KELRUNE_PROBABILITY_VEC(UniformDCDF, X, XComplex, (int32_t N), (N))
KELRUNE_PROBABILITY_VEC(UniformDCDFInv, P, PComplex, (int32_t N), (N))

#undef KELRUNE_PROBABILITY_VEC
