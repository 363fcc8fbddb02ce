// Polynomial fitting, evaluation, roots, filtering, division and partial
// fractions against numpy / scipy values (numpy 1.24, scipy 1.10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using KelruneTest::C;
using KelruneTest::CV;
using KelruneTest::Get;
using KelruneTest::RaisedMessage;
using KelruneTest::Set;

namespace {

CV Reals(const std::vector<double>& X) { return CV(X.begin(), X.end()); }

void SetReal(TVec& V, const std::vector<double>& X) { Set(V, Reals(X), false); }

void ExpectNear(const TVec& V, const CV& Expected, double Tol, const char* What) {
    const CV Got = Get(V);
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (size_t i = 0; i < Got.size(); ++i)
        EXPECT_LE(std::abs(Got[i] - Expected[i]), Tol * std::max(1.0, std::abs(Expected[i])))
            << What << " element " << i << ": " << Got[i] << " vs " << Expected[i];
}

// Sorted by real part, then imaginary part, as the references are.
CV SortedRoots(const TVec& Roots) {
    CV R = Get(Roots);
    std::sort(R.begin(), R.end(),
              [](C a, C b) { return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag(); });
    return R;
}

class PolynomsTest : public KelruneTest::TCacheCheckedTest {
protected:
    TVec X, Y, Coeff, Out, Delta;
    TQmat R;
};

// ---- Fitting and evaluation -------------------------------------------------------

TEST_F(PolynomsTest, FitAndErrorEstimateMatchNumpyPolyfitWithUnscaledCovariance) {
    SetReal(X, {0.0, 0.5, 1.3, 2.0, 2.7, 3.1, 4.0, 5.2});
    SetReal(Y, {1.0, 0.6, 1.9, 3.1, 2.2, 4.5, 6.0, 5.1});
    int32_t DF = 0;
    double NormR = 0;
    PolyFit(X, Y, 3, Coeff, R, DF, NormR);
    ExpectNear(Coeff, Reals({-0.12787252343633848, 0.944115795342481, -0.6276686204756533, 0.9764785193051596}), 1e-12,
               "coefficients");
    EXPECT_EQ(DF, 4);
    EXPECT_NEAR(NormR, 1.7861850185916184, 1e-13);
    // delta = normr/sqrt(df) * sqrt(1 + v' C v), C = polyfit's cov='unscaled'.
    TVec XI;
    SetReal(XI, {-0.5, 1.0, 2.5, 4.4, 6.0});
    PolyEval(XI, Coeff, R, DF, NormR, Out, Delta);
    ExpectNear(Out,
               Reals({1.5423258438081486, 1.1650531707356488, 3.310022510313744, 5.60012535064166, 3.578170366531445}),
               1e-12, "values");
    ExpectNear(
        Delta,
        Reals({1.8584139915862126, 1.0592628057139464, 1.0037678689353784, 1.096174801366226, 2.516203042895353}),
        1e-12, "delta");
    // The short form gives the same coefficients.
    TVec Short;
    PolyFit(X, Y, 3, Short);
    ExpectNear(Short, Get(Coeff), 1e-15, "short form");
}

// Abscissae 0..999: the powers span up to 60 orders of magnitude, which a
// plain Vandermonde solve takes for rank deficiency. numpy.polyfit (which
// scales the columns) is the reference.
TEST_F(PolynomsTest, FitOnWideAbscissaeMatchesNumpyPolyfit) {
    X.Size(1000, false);
    X.Ramp(0, 1);
    Y.Size(1000, false);
    for (int32_t i = 0; i < 1000; ++i)
        Y[i] = 100 * std::sin(i / 90.0) + 0.05 * i + 3 * std::cos(i / 7.0);
    int32_t DF = 0;
    double NormR = 0;
    PolyFit(X, Y, 5, Coeff, R, DF, NormR);
    const std::vector<double> NumpyCoeff = {2.8380947730459806e-11, -7.937810758227652e-08, 7.79451702734832e-05,
                                            -0.03145012671014771,   4.509531416343161,      -79.24724317465551};
    for (int32_t k = 0; k < 6; ++k)
        EXPECT_NEAR(Coeff[k], NumpyCoeff[k], 1e-9 * std::abs(NumpyCoeff[k])) << "coefficient " << k;
    EXPECT_EQ(DF, 994);
    EXPECT_NEAR(NormR, 631.8808346967045, 1e-9);
    TVec XI;
    SetReal(XI, {0.0, 250.5, 999.0, 1005.0});
    PolyEval(XI, Coeff, R, DF, NormR, Out, Delta);
    ExpectNear(Delta, Reals({20.39347839983251, 20.08212577783831, 20.39347839988462, 20.474428333146598}), 1e-8,
               "delta");

    // Degree 20 is badly conditioned even scaled (numpy.polyfit warns and is
    // off by 0.7 at x = 0), yet the fitted curve is well defined: the
    // reference is the same least-squares fit in a Chebyshev basis
    // (numpy.polynomial.Chebyshev.fit), which is well conditioned.
    PolyFit(X, Y, 20, Coeff, R, DF, NormR);
    SetReal(XI, {0, 1, 250, 500, 777, 998, 999});
    PolyEval(XI, Coeff, R, DF, NormR, Out, Delta);
    const std::vector<double> ChebyshevFit = {5.791307434009354,  5.654035836020711,  48.04990591372878,
                                              -41.44199634422584, 110.15236435804587, -51.43457020039392,
                                              -50.82820203597973};
    for (int32_t i = 0; i < XI.Length(); ++i) {
        EXPECT_NEAR(Out[i], ChebyshevFit[std::size_t(i)], 0.05) << "x = " << XI[i];
        EXPECT_TRUE(std::isfinite(Delta[i])) << "x = " << XI[i];
    }
    EXPECT_NEAR(NormR, 65.63991010043767, 0.01);
}

// Six points 0.25 apart at x = 1e5: the powers of x agree in their leading
// digits, the Vandermonde matrix is numerically singular (numpy.polyfit
// warns and leaves a residual of 0.42), yet the fit is well defined. The
// reference is the exact least-squares fit (mpmath, 60 digits, normal
// equations); its coefficients cancel to the last digit when evaluated in
// double at these x, so the fit is checked through NormR.
TEST_F(PolynomsTest, FitFarFromTheOriginIsTheExactLeastSquaresFit) {
    SetReal(X, {1e5, 1e5 + 0.25, 1e5 + 0.5, 1e5 + 0.75, 1e5 + 1, 1e5 + 1.25});
    SetReal(Y, {1, 2, 3, 4, 5, 7});
    int32_t DF = 0;
    double NormR = 0;
    PolyFit(X, Y, 3, Coeff, R, DF, NormR);
    ExpectNear(Coeff, Reals({2.962962962962962963, -888893.01587301587302, 88889714291.037037037, -2963004233336506.9683}),
               1e-12, "coefficients");
    EXPECT_EQ(DF, 2);
    EXPECT_NEAR(NormR, 0.19920476822239894, 1e-10);
    ASSERT_EQ(R.Rows(), 4);
    for (int32_t k = 0; k < 16; ++k)
        EXPECT_TRUE(std::isfinite(R.ValuesPtr()[k])) << k;
}

// Three distinct abscissae cannot determine a cubic: an error that names
// the rank, never NaN coefficients.
TEST_F(PolynomsTest, FitOnTooFewDistinctPointsRaisesWithTheRank) {
    SetReal(X, {1, 1, 2, 2, 3, 3});
    SetReal(Y, {1, 2, 3, 4, 5, 7});
    SetReal(Coeff, {9});
    EXPECT_EQ(RaisedMessage([&] { PolyFit(X, Y, 3, Coeff); }),
              "PolyFit : the Vandermonde matrix has numerical rank 3 < 4 coefficients: the points do not determine "
              "a polynomial of this degree");
    ExpectNear(Coeff, Reals({9}), 0, "untouched coefficients");
}

TEST_F(PolynomsTest, ExactFitHasNoResidualAndInfiniteDelta) {
    SetReal(X, {1, 2, 3});
    SetReal(Y, {1, 4, 9});
    int32_t DF = -1;
    double NormR = -1;
    PolyFit(X, Y, 2, Coeff, R, DF, NormR);
    ExpectNear(Coeff, Reals({1, 0, 0}), 1e-13, "x^2");
    EXPECT_EQ(DF, 0);
    EXPECT_NEAR(NormR, 0, 1e-13);
    PolyEval(X, Coeff, R, DF, NormR, Out, Delta);
    ASSERT_EQ(Delta.Length(), 3);
    for (double d : Delta.Values())
        EXPECT_EQ(d, INF);
}

TEST_F(PolynomsTest, FitOfComplexDataSolvesTheComplexLeastSquaresProblem) {
    // Points on (1+i) x^2 - 2 x + i: the complex fit recovers the coefficients.
    const CV Xs = {C(0, 0), C(1, 0.5), C(-1, 1), C(2, -1), C(0.5, 0.5)};
    CV Ys;
    for (C x : Xs)
        Ys.push_back(C(1, 1) * x * x - 2.0 * x + C(0, 1));
    Set(X, Xs, true);
    Set(Y, Ys, true);
    PolyFit(X, Y, 2, Coeff);
    ExpectNear(Coeff, {C(1, 1), C(-2, 0), C(0, 1)}, 1e-13, "complex coefficients");
    PolyEval(X, Coeff, Out);
    ExpectNear(Out, Ys, 1e-13, "complex values");
}

TEST_F(PolynomsTest, FitChecksItsOperands) {
    SetReal(X, {1, 2, 3});
    Set(Y, {C(1, 0), C(2, 0), C(3, 0)}, true);
    EXPECT_EQ(RaisedMessage([&] { PolyFit(X, Y, 1, Coeff); }), "PolyFit : XValues.Complex <> YValues.Complex");
    SetReal(Y, {1, 2});
    EXPECT_EQ(RaisedMessage([&] { PolyFit(X, Y, 1, Coeff); }), "PolyFit : XValues.Length <> YValues.Length");
}

TEST_F(PolynomsTest, EvaluationFormsAgree) {
    SetReal(Coeff, {1, -3, 2});
    EXPECT_EQ(PolyEval(2.0, Coeff), 0.0);
    EXPECT_EQ(PolyEval(3.0, Coeff), 2.0);
    const TCplx z = PolyEval(TCplx{1, 1}, Coeff); // (1+i)^2 - 3(1+i) + 2 = -1 - i
    EXPECT_DOUBLE_EQ(z.Re, -1);
    EXPECT_DOUBLE_EQ(z.Im, -1);
    // More points than one block of the vector form, evaluated in place.
    X.Size(1000, false);
    for (int32_t i = 0; i < 1000; ++i)
        X.Values()[i] = 0.01 * i - 3;
    TVec Expected;
    Expected.Size(1000, false);
    for (int32_t i = 0; i < 1000; ++i)
        Expected.Values()[i] = PolyEval(X.Values()[i], Coeff);
    PolyEval(X, Coeff, X);
    EXPECT_TRUE(X.Equal(Expected, 0));
    // No coefficients: zero, not a read past the end.
    Coeff.Size(0, false);
    EXPECT_EQ(PolyEval(1.5, Coeff), 0.0);
    PolyEval(Expected, Coeff, Out);
    EXPECT_EQ(Out.Max(), 0.0);
    EXPECT_EQ(Out.Min(), 0.0);
}

TEST_F(PolynomsTest, EvaluationChecksKinds) {
    Set(Coeff, {C(1, 1)}, true);
    SetReal(X, {1});
    EXPECT_EQ(RaisedMessage([&] { PolyEval(X, Coeff, Out); }), "not (Val.Complex = Coeff.Complex)!");
    EXPECT_EQ(RaisedMessage([&] { PolyEval(1.0, Coeff); }), "Coeff.Complex = True");
    EXPECT_EQ(RaisedMessage([&] { PolyEval(X, Coeff, R, 1, 1.0, Out, Delta); }),
              "PolyEval : Val.Complex <> Coeff.Complex");
}

// ---- Roots and coefficients ----------------------------------------------------

TEST_F(PolynomsTest, RootsMatchNumpyRoots) {
    struct Case {
        CV Coeff;
        bool Complex;
        CV Roots; // numpy.roots, sorted
    } Cases[] = {
        {Reals({2, -3, -11, 6, 5, -1}), false,
         Reals({-1.8721094450158215, -0.6008153483078847, 0.17544553912528799, 0.863601553485943, 2.933877700712477})},
        {Reals({1, 2, 3, 4}),
         false,
         {C(-1.6506291914393885, 0), C(-0.17468540428030543, -1.5468688872313967),
          C(-0.17468540428030543, 1.5468688872313967)}},
        {{C(1, 2), C(-3, 0.5), C(2, -1)},
         true,
         {C(-0.27461055302074056, -1.4295865423663066), C(0.6746105530207409, 0.1295865423663068)}},
    };
    for (const Case& K : Cases) {
        Set(Coeff, K.Coeff, K.Complex);
        PolyRoots(Out, Coeff);
        ASSERT_TRUE(Out.Complex());
        const CV Got = SortedRoots(Out);
        ASSERT_EQ(Got.size(), K.Roots.size());
        for (size_t i = 0; i < Got.size(); ++i)
            EXPECT_LE(std::abs(Got[i] - K.Roots[i]), 1e-12) << i;
    }
}

TEST_F(PolynomsTest, ZeroRootsComeFirstAndLeadingZerosAreStripped) {
    SetReal(Coeff, {1, 2, 0});
    PolyRoots(Out, Coeff);
    ExpectNear(Out, {C(0, 0), C(-2, 0)}, 1e-15, "1 2 0");
    SetReal(Coeff, {1, 0, 0});
    PolyRoots(Out, Coeff);
    ExpectNear(Out, {C(0, 0), C(0, 0)}, 0, "1 0 0");
    // Leading zeros do not add roots: one root per degree of (1, -3, 2).
    SetReal(Coeff, {0, 0, 1, -3, 2, 0});
    PolyRoots(Out, Coeff);
    const CV Got = SortedRoots(Out);
    ASSERT_EQ(Got.size(), 3u);
    EXPECT_LE(std::abs(Got[0]), 1e-15);
    EXPECT_LE(std::abs(Got[1] - 1.0), 1e-14);
    EXPECT_LE(std::abs(Got[2] - 2.0), 1e-14);
    // A constant has no roots; the roots may replace the coefficients.
    SetReal(Coeff, {0, 5});
    PolyRoots(Coeff, Coeff);
    EXPECT_EQ(Coeff.Length(), 0);
}

TEST_F(PolynomsTest, AllZeroCoefficientsRaise) {
    for (int32_t n : {0, 1, 4}) {
        Coeff.Size(n, false);
        Coeff.SetZero();
        EXPECT_EQ(RaisedMessage([&] { PolyRoots(Out, Coeff); }), "PolyRoots : all coefficients are zero") << n;
    }
}

TEST_F(PolynomsTest, CoefficientsFromRootsMatchNumpyPoly) {
    SetReal(X, {1.5, -2.0, 0.25, 3.0});
    PolyCoeff(X, Coeff);
    ExpectNear(Coeff, Reals({1.0, -2.75, -3.875, 10.125, -2.25}), 1e-15, "real roots");
    Set(X, {C(1, 1), C(2, -0.5), C(0, -1)}, true);
    PolyCoeff(X, X); // in place
    ExpectNear(X, {C(1, 0), C(-3, 0.5), C(3, -1.5), C(-1.5, 2.5)}, 1e-15, "complex roots");
    // PolyRoots and PolyCoeff undo each other.
    SetReal(Coeff, {1, -3, 2});
    PolyRoots(Out, Coeff);
    PolyCoeff(Out, Y);
    ExpectNear(Y, {C(1, 0), C(-3, 0), C(2, 0)}, 1e-14, "round trip");
}

TEST_F(PolynomsTest, CharacteristicPolynomialMatchesNumpyPoly) {
    R.SetIt(3, 3, false, std::vector<double>{2.0, 1.0, 0.5, -1.0, 3.0, 2.0, 0.0, 1.0, -1.0});
    PolyCoeff(R, Coeff);
    ExpectNear(Coeff, Reals({1.0, -4.000000000000002, 0.0, 11.50000000000001}), 1e-13, "char poly");
    TQmat NotSquare;
    NotSquare.Size(2, 3, false);
    EXPECT_EQ(RaisedMessage([&] { PolyCoeff(NotSquare, Coeff); }), "not Qmat.Quadratic");
}

TEST_F(PolynomsTest, StripZerosReportsTheNonZeroRange) {
    int32_t First = -5, Last = -5;
    SetReal(X, {0, 0, 3, 0, 4, 0});
    StripZeros(X, Out, First, Last);
    EXPECT_EQ(First, 2);
    EXPECT_EQ(Last, 4);
    ExpectNear(Out, Reals({3, 0, 4}), 0, "stripped");
    Set(X, {C(0, 0), C(0, 1), C(0, 0)}, true);
    StripZeros(X, X, First, Last); // in place
    ExpectNear(X, {C(0, 1)}, 0, "complex");
    // All zeros: an empty result rather than a negative length.
    SetReal(X, {0, 0, 0});
    StripZeros(X, Out, First, Last);
    EXPECT_EQ(First, 3);
    EXPECT_EQ(Last, -1);
    EXPECT_EQ(Out.Length(), 0);
    SetReal(X, {0, 0, 1, 0});
    StripLeadZeros(X, Out);
    ExpectNear(Out, Reals({1, 0}), 0, "leading");
}

// ---- Filtering and division ----------------------------------------------------------

TEST_F(PolynomsTest, FilterMatchesScipyLfilter) {
    const std::vector<double> Signal = {1.0, -2.0, 0.5, 3.0, 0.0, -1.0, 2.0, 0.25};
    TVec B, A;
    SetReal(B, {0.2, 0.3, -0.1});
    SetReal(A, {1.0, -0.5, 0.25, 0.1});
    SetReal(X, Signal);
    IIRFilter(B, A, X, Out);
    ExpectNear(Out,
               Reals({0.2, 0.0, -0.65, 0.605, 1.315, 0.07124999999999992, -0.2536249999999999, 0.47387500000000005}),
               1e-14, "lfilter");
    // a[0] different from 1 scales everything, in place.
    SetReal(B, {1.0, 2.0});
    SetReal(A, {2.0, 0.5});
    IIRFilter(B, A, X, X);
    ExpectNear(
        X, Reals({0.5, -0.125, -1.71875, 2.4296875, 2.392578125, -1.09814453125, 0.2745361328125, 2.056365966796875}),
        1e-14, "a0 = 2");
    // Complex taps and data.
    CV Data;
    for (size_t i = 0; i < Signal.size(); ++i)
        Data.push_back(C(Signal[i], Signal[Signal.size() - 1 - i]));
    Set(X, Data, true);
    Set(B, {C(0.5, 0.5), C(0, -0.25)}, true);
    Set(A, {C(1, 0), C(-0.3, 0.4)}, true);
    IIRFilter(B, A, X, Out);
    ExpectNear(Out,
               {C(0.375, 0.625), C(-1.575, -0.2125), C(0.6925, 0.81625), C(1.78425, 1.342875), C(-0.427575, 0.4391625),
                C(0.0473925, 0.05277875), C(2.16032925, 0.246876625), C(-0.128150575, -0.6650687125)},
               1e-14, "complex lfilter");
}

TEST_F(PolynomsTest, FilterImpulseResponseAndMixedKinds) {
    TVec B, A;
    SetReal(B, {1});
    SetReal(A, {1, -0.5});
    SetReal(X, {1, 0, 0, 0});
    IIRFilter(B, A, X, Out);
    ExpectNear(Out, Reals({1, 0.5, 0.25, 0.125}), 0, "impulse");
    // Real taps on complex data filter both parts.
    Set(X, {C(1, 2), C(0, 0), C(0, 0)}, true);
    IIRFilter(B, A, X, Out);
    ExpectNear(Out, {C(1, 2), C(0.5, 1), C(0.25, 0.5)}, 0, "complex data");
    // Complex taps on real data: the data is read as (x, 0).
    Set(B, {C(0, 1)}, true);
    Set(A, {C(1, 0)}, true);
    SetReal(X, {1, 2});
    IIRFilter(B, A, X, Out);
    ExpectNear(Out, {C(0, 1), C(0, 2)}, 0, "complex taps");
}

TEST_F(PolynomsTest, FilterChecksItsCoefficients) {
    TVec B, A;
    SetReal(B, {1});
    Set(A, {C(1, 0)}, true);
    EXPECT_EQ(RaisedMessage([&] { IIRFilter(B, A, X, Out); }), "A.Complex<>B.Complex!");
    SetReal(A, {0, 1});
    EXPECT_EQ(RaisedMessage([&] { IIRFilter(B, A, X, Out); }), "A[0]=0 !");
    A.Size(0, false);
    EXPECT_EQ(RaisedMessage([&] { IIRFilter(B, A, X, Out); }), "A[0]=0 !");
    Set(B, {C(1, 0)}, true);
    Set(A, {C(0, 0), C(1, 0)}, true);
    EXPECT_EQ(RaisedMessage([&] { IIRFilter(B, A, X, Out); }), "A.CValues[0]=(0,0) !");
}

TEST_F(PolynomsTest, DivisionMatchesScipyDeconvolve) {
    TVec B, A, Q;
    SetReal(B, {2.0, 7.0, -3.0, 5.0, 1.0, -4.0});
    SetReal(A, {1.5, -2.0, 0.5});
    DeConv(B, A, Q, Out);
    ExpectNear(Q, Reals({1.3333333333333333, 6.444444444444445, 6.148148148148147, 9.382716049382713}), 1e-14,
               "quotient");
    ExpectNear(Out, Reals({0.0, 0.0, 0.0, 0.0, 16.691358024691354, -8.691358024691358}), 1e-13, "remainder");
    SetReal(B, {1, 5, 6});
    SetReal(A, {1, 2});
    DeConv(B, A, B, A); // the results may replace the operands
    ExpectNear(B, Reals({1, 3}), 1e-15, "(x+2)(x+3) / (x+2)");
    ExpectNear(A, Reals({0, 0, 0}), 1e-15, "no remainder");
    // A divisor longer than the dividend.
    SetReal(B, {1, 2});
    SetReal(A, {1, 2, 3});
    DeConv(B, A, Q, Out);
    ExpectNear(Q, Reals({0}), 0, "zero quotient");
    ExpectNear(Out, Reals({1, 2}), 0, "remainder is B");
    Set(A, {C(1, 0)}, true);
    EXPECT_EQ(RaisedMessage([&] { DeConv(B, A, Q, Out); }), "A.Complex<>B.Complex");
}

// ---- Partial fractions ------------------------------------------------------------

// Pairs each reference pole with the nearest returned one and compares the
// residue that goes with it.
void ExpectPartialFractions(const TVec& P, const TVec& Rem, const CV& Poles, const CV& Residues, double Tol) {
    const CV GotP = Get(P), GotR = Get(Rem);
    ASSERT_EQ(GotP.size(), Poles.size());
    ASSERT_EQ(GotR.size(), Residues.size());
    std::vector<bool> Used(GotP.size(), false);
    for (size_t i = 0; i < Poles.size(); ++i) {
        size_t Best = 0;
        double BestDist = INFINITY;
        for (size_t j = 0; j < GotP.size(); ++j)
            if (!Used[j] && std::abs(GotP[j] - Poles[i]) < BestDist) {
                Best = j;
                BestDist = std::abs(GotP[j] - Poles[i]);
            }
        Used[Best] = true;
        EXPECT_LE(BestDist, Tol) << "pole " << i;
        EXPECT_LE(std::abs(GotR[Best] - Residues[i]), Tol) << "residue " << i;
    }
}

TEST_F(PolynomsTest, ResExtractMatchesScipyResidue) {
    TVec B, A, Q, P;
    SetReal(B, {1.0, 3.0, -2.0, 5.0});
    SetReal(A, {1.0, 0.5, -2.0, 1.2});
    ResExtract(B, A, Q, P, Out);
    ExpectNear(Q, Reals({1.0}), 1e-14, "direct term");
    ExpectPartialFractions(P, Out,
                           {C(0.6960808805207648, 0.3868677515643498), C(0.6960808805207648, -0.3868677515643498),
                            C(-1.892161761041529, 0)},
                           {C(0.31911147702482023, -2.3632475577439567), C(0.31911147702482023, 2.3632475577439567),
                            C(1.8617770459503593, 0)},
                           1e-12);
}

TEST_F(PolynomsTest, ResExtractHandlesARepeatedPole) {
    // (2x + 1) / ((x-1)^2 (x-2)) = -5/(x-1) - 3/(x-1)^2 + 5/(x-2)
    TVec B, A, Q, P;
    SetReal(B, {2.0, 1.0});
    SetReal(A, {2.0, -8.0, 10.0, -4.0}); // twice the monic form
    ResExtract(B, A, Q, P, Out);
    EXPECT_EQ(Q.Length(), 0);
    // The double pole is listed twice in a row, its residues by power.
    ExpectNear(P, {C(1, 0), C(1, 0), C(2, 0)}, 1e-7, "poles");
    ExpectNear(Out, {C(-2.5, 0), C(-1.5, 0), C(2.5, 0)}, 1e-6, "residues");
}

TEST_F(PolynomsTest, ResComposeMatchesScipyInvres) {
    TVec Res, P, B, A;
    Set(Res, Reals({1.0, 2.0, -0.5}), false);
    Set(P, Reals({-1.0, -1.0, 3.0}), false);
    ResCompose(Res, P, B, A, 1e-3);
    ExpectNear(B, Reals({0.5, -1.0, -9.5}), 1e-14, "numerator");
    ExpectNear(A, Reals({1.0, -1.0, -5.0, -3.0}), 1e-14, "denominator");
    Set(Res, {C(1, 1), C(1, -1)}, true);
    Set(P, {C(-0.5, 2), C(-0.5, -2)}, true);
    ResCompose(Res, P, B, A, 1e-3);
    ExpectNear(B, {C(2, 0), C(-3, 0)}, 1e-14, "complex numerator");
    ExpectNear(A, {C(1, 0), C(1, 0), C(4.25, 0)}, 1e-14, "complex denominator");
    // ResExtract undoes it.
    TVec Q, P2, R2;
    ResExtract(B, A, Q, P2, R2);
    ExpectPartialFractions(P2, R2, Get(P), Get(Res), 1e-12);
    P.Size(1, true);
    EXPECT_EQ(RaisedMessage([&] { ResCompose(Res, P, B, A, 1e-3); }), "ResCompose : R.Length <> P.Length");
}

} // namespace
