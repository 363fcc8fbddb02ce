// Piecewise polynomials, splines and interpolation against scipy's
// CubicSpline and numpy.interp (scipy 1.10, numpy 1.24).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Sizes V as a real vector (the false flag; true gives the complex vectors that the argument
// checks reject) and copies X in, so one call also resets any length left over from an earlier
// step.
void SetReal(TVec& V, const std::vector<double>& X) {
    V.Size(int32_t(X.size()), false);
    std::copy(X.begin(), X.end(), V.ValuesPtr());
}

// The tolerance is absolute for expected values up to 1 in magnitude and relative above that:
// expected 16 with Tol 1e-15 allows 1.6e-14. A Tol of 0 demands exact equality.
void ExpectNear(const TVec& V, const std::vector<double>& Expected, double Tol, const char* What) {
    ASSERT_EQ(V.Length(), int32_t(Expected.size())) << What;
    for (size_t i = 0; i < Expected.size(); ++i)
        EXPECT_NEAR(V.Values()[i], Expected[i], Tol * std::max(1.0, std::fabs(Expected[i]))) << What << " " << i;
}

// sin(x) + 0.3 x at unevenly spaced points, and query points inside,
// on the ends and outside.
const std::vector<double> Xs = {0.0, 0.7, 1.5, 2.2, 3.0, 4.1, 5.0};
const std::vector<double> Ys = {0.0,
                                0.854217687237691,
                                1.4474949866040543,
                                1.4684964038195902,
                                1.041120008059867,
                                0.4117228889355894,
                                0.5410757253368614};
// The value 1.5 is a knot, so every expected list below has Ys[2] in that slot.
const std::vector<double> Queries = {-0.4, 0.0, 0.35, 1.5, 2.9, 4.5, 5.0, 5.6};

// Each test reuses these members across its steps, so shape changes such as X.SetLength(3) carry
// into the later steps of the same test.
class PiecePolyTest : public KelruneTest::TCacheCheckedTest {
protected:
    TVec X, Y, XI, YI;
    TPiecePoly PP;
};

TEST_F(PiecePolyTest, SplineEndConditionsMatchScipyCubicSpline) {
    SetReal(X, Xs);
    SetReal(XI, Queries);
    // not-a-knot
    SetReal(Y, Ys);
    // Equal lengths of X and Y select the not-a-knot ends: 7 points give 6 pieces, and order 4
    // means four coefficients per piece, a cubic.
    Spline1D(X, Y, PP);
    EXPECT_EQ(PP.Pieces(), 6);
    EXPECT_EQ(PP.Order(), 4);
    PP.Evaluate(XI, YI, true);
    ExpectNear(YI,
               {-0.5521653396588234, 0.0, 0.45333267177440695, 1.4474949866040543, 1.107997278912333,
                0.3580149581228301, 0.5410757253368614, 1.2584074670505578},
               1e-13, "not-a-knot");
    // clamped: bc_type=((1, 0.5), (1, -1.25))
    std::vector<double> WithSlopes = {0.5};
    // Y two longer than X: its first and last entries are read as the end slopes 0.5 and -1.25,
    // which gives clamped ends.
    WithSlopes.insert(WithSlopes.end(), Ys.begin(), Ys.end());
    WithSlopes.push_back(-1.25);
    SetReal(Y, WithSlopes);
    Spline1D(X, Y, PP);
    // These tests pass true only with ascending query points; false gives correct values for
    // sorted and unsorted points alike.
    PP.Evaluate(XI, YI, false);
    ExpectNear(YI,
               {0.19817431894081453, 0.0, 0.357944628077944, 1.4474949866040543, 1.1187924627454706, 0.6209982448969154,
                0.5410757253368614, -1.6192447578817353},
               1e-13, "clamped");
    // three points: the parabola through them
    X.SetLength(3);
    // X keeps its first three abscissae 0, 0.7 and 1.5 from the SetLength above, and Y now matches
    // that length.
    SetReal(Y, {Ys[0], Ys[1], Ys[2]});
    Spline1D(X, Y, PP);
    EXPECT_EQ(PP.Pieces(), 1);
    EXPECT_EQ(PP.Breaks().Values()[1], 1.5);
    PP.Evaluate(XI, YI, true);
    ExpectNear(YI,
               {-0.6285472709249037, 0.0, 0.46620384948625987, 1.447494986604054, 1.5027701129716287,
                0.03405574177057957, -0.760017549521872, -1.9235398163992903},
               1e-13, "parabola");
    // X = 0, 1, 2, ...
    SetReal(Y, {Ys[0], Ys[1], Ys[2], Ys[3], Ys[4], Ys[5]});
    // With the flag false, Y holds only values, placed at abscissae 0, 1, ..., 5.
    Spline1D(Y, PP, false);
    SetReal(XI, {0.5, 2.25, 4.9});
    PP.Evaluate(XI, YI, true);
    ExpectNear(YI, {0.43352427690452133, 1.5075993215454928, 0.47662861156077424}, 1e-13, "equidistant");
}

TEST_F(PiecePolyTest, SplinesReproduceACubicExactly) {
    SetReal(X, {0, 1, 2, 3});
    SetReal(XI, {-1, 0.5, 1, 2.5, 4});
    for (bool Clamped : {false, true}) {
        // The cubic x^3 at 0..3. The clamped variant adds the exact slopes 3x^2, which are 0 at x
        // = 0 and 27 at x = 3, so even the extrapolated values -1 at x = -1 and 64 at x = 4 are
        // exact.
        SetReal(Y, Clamped ? std::vector<double>{0, 0, 1, 8, 27, 27} : std::vector<double>{0, 1, 8, 27});
        Spline1D(X, Y, PP);
        PP.Evaluate(XI, YI, false);
        ExpectNear(YI, {-1, 0.125, 1, 15.625, 64}, 1e-13, Clamped ? "clamped" : "not-a-knot");
    }
    // Two points: a line, or with slopes a cubic.
    SetReal(X, {1, 3});
    SetReal(Y, {2, 6});
    Spline1D(X, Y, PP);
    // Two points without slopes give one linear piece. From (1, 2) to (3, 6) the slope is 2, so x
    // = 2 gives 4.
    EXPECT_EQ(PP.Order(), 2);
    double v = 0;
    PP.Evaluate(2.0, v);
    EXPECT_DOUBLE_EQ(v, 4);
    SetReal(Y, {3, 1, 27, 27}); // x^3 between 1 and 3: slopes 3 and 27
    Spline1D(X, Y, PP);
    PP.Evaluate(2.0, v);
    EXPECT_NEAR(v, 8, 1e-13);
}

TEST_F(PiecePolyTest, SplineChecksItsArguments) {
    SetReal(X, {0, 1, 2});
    SetReal(Y, {0, 1});
    // The order of the checks decides which message wins. X of length 1 against Y of length 2
    // reports X.Length < 2, not the mismatch, and complex X reports complexity, not the mismatch.
    EXPECT_EQ(RaisedMessage([&] { Spline1D(X, Y, PP); }), "Spline1D : Abscisa and ordinanta points DO NOT match!");
    SetReal(X, {0});
    EXPECT_EQ(RaisedMessage([&] { Spline1D(X, Y, PP); }), "Spline1D : X.Length < 2");
    X.Size(3, true);
    EXPECT_EQ(RaisedMessage([&] { Spline1D(X, Y, PP); }), "Spline1D :(X.Complex) or (Y.Complex)");
    SetReal(Y, {0, 1, 2});
    // With the flag true, three values still count as fewer than two points, consistent with the
    // first and last values being taken as slopes.
    EXPECT_EQ(RaisedMessage([&] { Spline1D(Y, PP, true); }), "Spline1D : X.Length < 2");
    Y.Size(2, true);
    EXPECT_EQ(RaisedMessage([&] { Spline1D(Y, PP, false); }), "Spline1D :(Y.Complex)");
    // Equal abscissae make the slope system singular: the solver's error
    // comes out under the routine's name.
    SetReal(X, {0, 1, 1, 2, 3});
    SetReal(Y, {0, 1, 2, 3, 4});
    const std::string Msg = RaisedMessage([&] { Spline1D(X, Y, PP); });
    // rfind at position 0 checks only that the message starts with the routine's name; the
    // solver's own wording may follow.
    EXPECT_EQ(Msg.rfind("Spline1D : ", 0), 0u) << Msg;
}

TEST_F(PiecePolyTest, EvaluationPicksTheLeftPieceOnABreakAndExtrapolatesOutside) {
    // Piece 0 on [0, 1] is 1, piece 1 on [1, 2] is 10 + t: the value at a
    // break tells which piece was used.
    SetReal(PP.Breaks(), {0, 1, 2});
    // Rows are pieces, with coefficients from the highest power down in t = x - left break: row 0
    // is (0, 1), giving 1, and row 1 is (1, 10), giving 10 + t. At x = 5, piece 1 gives t = 4 and
    // a value of 14.
    PP.Coefficients().SetIt(2, 2, false, std::vector<double>{0, 1, 1, 10});
    double v = 0;
    // The result is 1, not 10, so a break belongs to the piece on its left.
    PP.Evaluate(1.0, v);
    EXPECT_EQ(v, 1);
    PP.Evaluate(1.5, v);
    EXPECT_EQ(v, 10.5);
    PP.Evaluate(-3.0, v);
    EXPECT_EQ(v, 1);
    PP.Evaluate(5.0, v);
    EXPECT_EQ(v, 14);
    // Unsorted points give the values of the sorted ones.
    SetReal(XI, {1.5, -1, 2.5, 0.5, 1});
    PP.Evaluate(XI, YI, false);
    ExpectNear(YI, {10.5, 1, 11.5, 1, 1}, 0, "unsorted");
    SetReal(XI, {-1, 0.5, 1, 1.5, 2.5});
    // XI is both input and output, so the evaluation must read each point before it writes over
    // it.
    PP.Evaluate(XI, XI, true); // in place
    ExpectNear(XI, {1, 1, 1, 10.5, 11.5}, 0, "sorted");
}

TEST_F(PiecePolyTest, BreaksAndCoefficientsStayInStep) {
    // Sizing the coefficients to 4 rows resizes the breaks to 5. In the other direction,
    // shortening the breaks to 3 leaves 2 rows and keeps the order at 3.
    PP.Coefficients().Size(4, 3, false);
    EXPECT_EQ(PP.Breaks().Length(), 5);
    EXPECT_EQ(PP.Pieces(), 4);
    PP.Breaks().SetLength(3);
    EXPECT_EQ(PP.Coefficients().Rows(), 2);
    EXPECT_EQ(PP.Order(), 3);
    // These setters leave both the piece count and the order as they were in this state, as the
    // expectations below require.
    PP.SetPieces(10);
    PP.SetOrder(10);
    EXPECT_EQ(PP.Pieces(), 2);
    EXPECT_EQ(PP.Order(), 3);
    TVec NewBreaks;
    SetReal(NewBreaks, {0, 1, 2, 3, 4, 5});
    PP.SetBreaks(NewBreaks);
    EXPECT_EQ(PP.Coefficients().Rows(), 5);
    PP.Breaks().SetLength(0);
    EXPECT_EQ(PP.Pieces(), 0);
    EXPECT_EQ(PP.Breaks().Length(), 0);
}

TEST_F(PiecePolyTest, EvaluationRaisesWithoutAPiece) {
    double v = 0;
    EXPECT_EQ(RaisedMessage([&] { PP.Evaluate(1.0, v); }),
              "(FBreaks.Length <= 0) or (FCoefficients.Rows <> FBreaks.Length -1)");
    // A single break bounds no piece: raise rather than search forever.
    SetReal(PP.Breaks(), {1.0});
    EXPECT_EQ(PP.Pieces(), 0);
    EXPECT_EQ(RaisedMessage([&] { PP.Evaluate(1.0, v); }), "TPiecePoly.Evaluate: Pieces = 0");
    SetReal(XI, {1.0});
    EXPECT_EQ(RaisedMessage([&] { PP.Evaluate(XI, YI, true); }), "TPiecePoly.Evaluate: Pieces = 0");
}

TEST_F(PiecePolyTest, InterpolationMatchesNumpyInterpAndCubicSpline) {
    SetReal(X, Xs);
    SetReal(Y, Ys);
    SetReal(XI, {0.0, 0.35, 1.5, 2.9, 4.5, 5.0});
    // Linear interpolation here agrees with numpy.interp inside the data range. At x = 0.35,
    // halfway through [0, 0.7], it gives half of Ys[1].
    Interpolate(X, Y, XI, YI, IntLinear, true);
    ExpectNear(
        YI, {0.0, 0.42710884361884555, 1.4474949866040543, 1.0945420575298326, 0.46921303844726586, 0.5410757253368614},
        1e-14, "linear");
    SetReal(XI, Queries);
    // Cubic interpolation gives exactly the not-a-knot spline values from the first test, the
    // extrapolated ends included.
    Interpolate(X, Y, XI, YI, IntCubic, false);
    ExpectNear(YI,
               {-0.5521653396588234, 0.0, 0.45333267177440695, 1.4474949866040543, 1.107997278912333,
                0.3580149581228301, 0.5410757253368614, 1.2584074670505578},
               1e-13, "cubic");
    // X = 0, 1, 2, ...
    SetReal(Y, {0, 1, 4, 9});
    SetReal(XI, {0.5, 2.5});
    // With Y only, the abscissae are 0, 1, 2, 3. Linear gives (0 + 1)/2 = 0.5 and (4 + 9)/2 = 6.5.
    // The cubic reproduces x^2 exactly: 0.25 and 6.25.
    Interpolate(Y, XI, YI, IntLinear, true);
    ExpectNear(YI, {0.5, 6.5}, 0, "short linear");
    Interpolate(Y, XI, YI, IntCubic, true);
    ExpectNear(YI, {0.25, 6.25}, 1e-14, "short cubic");
    // Linear1D keeps the slopes and left values of each piece.
    Linear1D(Y, PP);
    ExpectNear(PP.Breaks(), {0, 1, 2, 3}, 0, "breaks");
    EXPECT_EQ(PP.Coefficients().Rows(), 3);
    // The last piece runs from (2, 4) to (3, 9): slope 5 and left value 4.
    EXPECT_EQ(PP.Coefficients()(2, 0), 5);
    EXPECT_EQ(PP.Coefficients()(2, 1), 4);
}

TEST_F(PiecePolyTest, InterpolationChecksItsArguments) {
    SetReal(X, {0, 1});
    SetReal(Y, {0, 1});
    SetReal(XI, {0.5});
    // Cubic interpolation needs at least three points, so two points raise an error even though
    // linear would accept them.
    EXPECT_EQ(RaisedMessage([&] { Interpolate(X, Y, XI, YI, IntCubic, true); }), "Interpolate : X.Length < 3");
    EXPECT_EQ(RaisedMessage([&] { Interpolate(Y, XI, YI, IntCubic, true); }), "Interpolate : Y.Length < 3");
    X.SetLength(1);
    // X of length 1 against Y of length 2 reports the mismatch first. Once both have length 1, the
    // error becomes X.Length < 2.
    EXPECT_EQ(RaisedMessage([&] { Interpolate(X, Y, XI, YI, IntLinear, true); }), "Interpolate : X.Length <> Y.Length");
    EXPECT_EQ(RaisedMessage([&] { Linear1D(X, Y, PP); }), "Linear1D : X.Length <> Y.Length");
    Y.SetLength(1);
    EXPECT_EQ(RaisedMessage([&] { Interpolate(X, Y, XI, YI, IntLinear, true); }), "Interpolate : X.Length < 2");
    XI.Size(1, true);
    EXPECT_EQ(RaisedMessage([&] { Interpolate(X, Y, XI, YI, IntLinear, true); }),
              "Interpolate : all vectors must be real!");
    Y.Size(1, true);
    EXPECT_EQ(RaisedMessage([&] { Linear1D(Y, PP); }), "Linear1D : all vectors must be real!");
}

TEST_F(PiecePolyTest, EquidistantInterpolationUsesTheIntervalOfEachPoint) {
    SetReal(X, {0, 1, 2, 3, 4});
    SetReal(Y, {0, 1, 4, 9, 16});
    // A single point in the middle: the interval [1, 2], not the last one.
    SetReal(XI, {1.5});
    // With a step of 1 on [0, 4], the point 1.5 falls in [1, 2] and gives (1 + 4)/2 = 2.5.
    InterpolateEqd(X, Y, XI, YI, IntLinear);
    ExpectNear(YI, {2.5}, 0, "1.5");
    // The data points themselves, the ends included and in any order.
    SetReal(XI, {4, 0, 2, 3, 1});
    InterpolateEqd(X, Y, XI, YI, IntLinear);
    ExpectNear(YI, {16, 0, 4, 9, 1}, 0, "linear at X");
    InterpolateEqd(X, Y, XI, YI, IntCubic);
    ExpectNear(YI, {16, 0, 4, 9, 1}, 1e-15, "cubic at X");
    // Cubic convolution reproduces a quadratic inside; outside, the end
    // intervals extrapolate without reading past the data.
    SetReal(XI, {1.5, 2.25, -1, 5, NAN});
    // Cubic convolution gives 1.5^2 = 2.25 and 2.25^2 = 5.0625. A NaN query yields NaN rather than
    // an error.
    InterpolateEqd(X, Y, XI, YI, IntCubic);
    EXPECT_NEAR(YI.Values()[0], 2.25, 1e-15);
    EXPECT_NEAR(YI.Values()[1], 5.0625, 1e-15);
    EXPECT_TRUE(std::isfinite(YI.Values()[2]));
    EXPECT_TRUE(std::isfinite(YI.Values()[3]));
    EXPECT_TRUE(std::isnan(YI.Values()[4]));
    InterpolateEqd(X, Y, XI, YI, IntLinear);
    EXPECT_EQ(YI.Values()[2], -1); // the line through (0, 0) and (1, 1)
    EXPECT_EQ(YI.Values()[3], 23); // the line through (3, 9) and (4, 16)
    // Only the first and last abscissae count.
    SetReal(X, {0, 99, -7, 5, 4});
    SetReal(XI, {2.5});
    // The grid spans 0 to 4 in five points, so the middle abscissae are ignored, and 2.5 gives (4
    // + 9)/2 = 6.5.
    InterpolateEqd(X, Y, XI, YI, IntLinear);
    ExpectNear(YI, {6.5}, 0, "end points only");
    X.SetLength(2);
    EXPECT_EQ(RaisedMessage([&] { InterpolateEqd(X, Y, XI, YI, IntLinear); }), "InterpolateEqd : X.Length <> Y.Length");
    Y.SetLength(2);
    // Two abscissae against two values pass the length match but not the three-point minimum.
    EXPECT_EQ(RaisedMessage([&] { InterpolateEqd(X, Y, XI, YI, IntLinear); }), "InterpolateEqd : X.Length < 3");
}

} // namespace
