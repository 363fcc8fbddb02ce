// Trigonometric and hyperbolic functions of vectors against std:: functions
// and std::complex loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

using TWhole = std::function<void(TVec& Self, const TVec& X)>;
using TInPlace = std::function<void(TVec& Self)>;
using TRange = std::function<void(TVec& Self, const TVec& X, int32_t XIndex, int32_t Index, int32_t Len)>;

// ExpectValues where out-of-domain arguments agree too: NaN where the
// reference gives NaN, the same infinity where it gives one.
void ExpectMapped(const TVec& V, const CV& Expected, bool Complex, const std::string& What) {
    // ASSERT rather than EXPECT stops before Got is indexed past its end.
    ASSERT_EQ(V.Complex(), Complex) << What;
    ASSERT_EQ(V.Length(), static_cast<int32_t>(Expected.size())) << What;
    const CV Got = Get(V);
    for (size_t I = 0; I < Expected.size(); ++I) {
        // The tolerance is relative above modulus 1 and absolute below it: an expected 200 allows
        // 2e-12, while an expected 0.3 allows 1e-14.
        const double Tol = 1e-14 * std::max(1.0, std::abs(Expected[I]));
        // Compares one part. Any NaN matches a NaN, and infinities need EXPECT_EQ because
        // EXPECT_NEAR cannot compare two infinities.
        const auto Part = [&](double G, double E, const char* Name) {
            if (std::isnan(E))
                EXPECT_TRUE(std::isnan(G)) << What << " element " << I << Name;
            else if (std::isinf(E))
                EXPECT_EQ(G, E) << What << " element " << I << Name;
            else
                EXPECT_NEAR(G, E, Tol) << What << " element " << I << Name;
        };
        Part(Got[I].real(), Expected[I].real(), " re");
        Part(Got[I].imag(), Expected[I].imag(), " im");
    }
}

// A real reference as a map of the real part.
TMap RealRef(double (*F)(double)) {
    // Applies F to the real part alone and builds a C from the result.
    return [F](C Z) { return C(F(Z.real())); };
}

// The real parts 0.3, -1.2, 2.1, 0 and 0.8 suit functions defined on every real; {0, 1} exercises
// the imaginary axis.
const CV General = {{0.3, 0.4}, {-1.2, 0.7}, {2.1, -0.5}, {0, 1}, {0.8, -1.3}};
// No real part is zero, so csc, cot, csch, coth and the reciprocal arcs stay finite on the real
// path.
const CV NonZero = {{0.3, 0.4}, {-1.2, 0.7}, {2.5, -0.5}, {-0.6, -1.1}};
// Real parts lie in (-1, 1) for the real ArcSin, ArcCos and ArcTanh, and every modulus is below 1.
const CV UnitDisc = {{0.3, 0.4}, {-0.7, 0.2}, {0.95, -0.1}, {0.1, -0.5}};
// Kelrune's ArcCosh is i ArcCos(z), the principal branch only for Im z >= 0.
const CV UpperAbove1 = {{1.0, 0.3}, {1.5, 0.2}, {4.0, 1.0}, {-2.0, 0.5}};
// ArcSech is ArcCosh(1/z): principal where Im(1/z) >= 0.
const CV LowerUnit = {{0.3, -0.1}, {0.8, -0.2}, {1.0, -0.4}, {-0.5, -0.3}};
// Every modulus is above 1. On the real path, 0.2 gives 1/0.2 = 5, where acos, asin and atanh are
// NaN, and ExpectMapped accepts this only when both sides are NaN.
const CV OutsideUnit = {{1.5, 0.3}, {-2.0, 0.5}, {3.0, -1.0}, {0.2, 1.4}};

// One function: its whole and in-place forms, the std references and the
// arguments where those are defined.
struct TFunctionCase {
    const char* Name;
    // The method form Self := f(X).
    TWhole Whole;
    // The in-place form f applied to Self.
    TInPlace InPlace;
    // Real and Cplx are the references for the real and complex runs; RealArgs and CplxArgs are
    // the arguments each run uses.
    TMap Real;
    TMap Cplx;
    CV RealArgs; // real parts are used
    CV CplxArgs;
};

// Stringizes Name for the failure labels and builds both method lambdas from that one member name,
// so each table row names the method only once.
#define CASE(Name, RealF, CplxF, RealArgs, CplxArgs)                                                           \
    TFunctionCase {                                                                                            \
#Name, [](TVec & S, const TVec& X) { S.Name(X); }, [](TVec & S) { S.Name(); }, RealF, CplxF, RealArgs, \
                                                                                    CplxArgs                   \
    }

// Reciprocals are computed in doubles, so a pole gives an infinity that ExpectMapped compares
// exactly.
double RefSec(double X) { return 1 / std::cos(X); }
double RefCsc(double X) { return 1 / std::sin(X); }
double RefCot(double X) { return 1 / std::tan(X); }
double RefSech(double X) { return 1 / std::cosh(X); }
double RefCsch(double X) { return 1 / std::sinh(X); }
double RefCoth(double X) { return 1 / std::tanh(X); }
// The reciprocal arcs apply the direct function to 1/x; for |x| < 1 the real result is NaN.
double RefArcSec(double X) { return std::acos(1 / X); }
double RefArcCsc(double X) { return std::asin(1 / X); }
// For x = -1.2, atan(1/x) is about -0.695, whereas atan2 gives about 2.447, i.e. that value plus
// pi.
double RefArcCot(double X) { return std::atan2(1.0, X); } // in (0, pi)
double RefArcSech(double X) { return std::acosh(1 / X); }
double RefArcCsch(double X) { return std::asinh(1 / X); }
double RefArcCoth(double X) { return std::atanh(1 / X); }
// The std functions are overloaded, so these wrappers give RealRef a single plain pointer each.
double StdSin(double X) { return std::sin(X); }
double StdCos(double X) { return std::cos(X); }
double StdTan(double X) { return std::tan(X); }
double StdSinh(double X) { return std::sinh(X); }
double StdCosh(double X) { return std::cosh(X); }
double StdTanh(double X) { return std::tanh(X); }
double StdAsin(double X) { return std::asin(X); }
double StdAcos(double X) { return std::acos(X); }
double StdAtan(double X) { return std::atan(X); }
double StdAsinh(double X) { return std::asinh(X); }
double StdAcosh(double X) { return std::acosh(X); }
double StdAtanh(double X) { return std::atanh(X); }

// The C(*)(const C&) parameter selects the complex std overload; Inv gives 1/f(z) for the
// reciprocal functions.
TMap Inv(C (*F)(const C&)) {
    return [F](C Z) { return 1.0 / F(Z); };
}
// OfInv gives f(1/z), the complex reference for the reciprocal arcs.
TMap OfInv(C (*F)(const C&)) {
    return [F](C Z) { return F(1.0 / Z); };
}

// A function-local static builds the table once on first use, and every test then iterates the
// same rows.
const std::vector<TFunctionCase>& FunctionCases() {
    static const std::vector<TFunctionCase> Cases = {
        CASE(
            Sin, RealRef(StdSin), [](C Z) { return std::sin(Z); }, General, General),
        CASE(
            Cos, RealRef(StdCos), [](C Z) { return std::cos(Z); }, General, General),
        CASE(
            Tan, RealRef(StdTan), [](C Z) { return std::tan(Z); }, General, General),
        CASE(
            Sinh, RealRef(StdSinh), [](C Z) { return std::sinh(Z); }, General, General),
        CASE(
            Cosh, RealRef(StdCosh), [](C Z) { return std::cosh(Z); }, General, General),
        CASE(
            Tanh, RealRef(StdTanh), [](C Z) { return std::tanh(Z); }, General, General),
        CASE(
            ArcSin, RealRef(StdAsin), [](C Z) { return std::asin(Z); }, UnitDisc, General),
        CASE(
            ArcCos, RealRef(StdAcos), [](C Z) { return std::acos(Z); }, UnitDisc, General),
        CASE(
            ArcTan, RealRef(StdAtan), [](C Z) { return std::atan(Z); }, General, NonZero),
        CASE(
            ArcSinh, RealRef(StdAsinh), [](C Z) { return std::asinh(Z); }, General, General),
        CASE(
            ArcCosh, RealRef(StdAcosh), [](C Z) { return std::acosh(Z); }, UpperAbove1, UpperAbove1),
        CASE(
            ArcTanh, RealRef(StdAtanh), [](C Z) { return std::atanh(Z); }, UnitDisc, General),
        CASE(Sec, RealRef(RefSec), Inv(std::cos), General, General),
        CASE(Csc, RealRef(RefCsc), Inv(std::sin), NonZero, NonZero),
        CASE(Cot, RealRef(RefCot), Inv(std::tan), NonZero, NonZero),
        CASE(Sech, RealRef(RefSech), Inv(std::cosh), General, General),
        CASE(Csch, RealRef(RefCsch), Inv(std::sinh), NonZero, NonZero),
        CASE(Coth, RealRef(RefCoth), Inv(std::tanh), NonZero, NonZero),
        CASE(ArcSec, RealRef(RefArcSec), OfInv(std::acos), OutsideUnit, NonZero),
        CASE(ArcCsc, RealRef(RefArcCsc), OfInv(std::asin), OutsideUnit, NonZero),
        CASE(ArcCot, RealRef(RefArcCot), OfInv(std::atan), NonZero, NonZero),
        CASE(ArcSech, RealRef(RefArcSech), OfInv(std::acosh), LowerUnit, LowerUnit),
        CASE(ArcCsch, RealRef(RefArcCsch), OfInv(std::asinh), NonZero, NonZero),
        CASE(ArcCoth, RealRef(RefArcCoth), OfInv(std::atanh), OutsideUnit, NonZero),
    };
    return Cases;
}

// Every test returns its temporaries to the cache.
class VecTrig : public TCacheCheckedTest {};

// ---- Whole vectors -----------------------------------------------------------------------

TEST_F(VecTrig, WholeFormsMatchStdFunctions) {
    for (const TFunctionCase& Case : FunctionCases()) {
        for (const bool Complex : {false, true}) {
            const CV& Args = Complex ? Case.CplxArgs : Case.RealArgs;
            const TMap& Ref = Complex ? Case.Cplx : Case.Real;
            // The expected values apply the reference to the arguments as the chosen kind sees
            // them.
            const CV Expected = Map(Kind(Args, Complex), Ref);
            const std::string What = std::string(Case.Name) + (Complex ? " complex" : " real");
            TVec X, Self;
            Set(X, Args, Complex);
            // Self starts with nine elements of the other kind, so the whole form must take both
            // length and kind from X.
            Self.Size(9, !Complex);
            Case.Whole(Self, X);
            ExpectMapped(Self, Expected, Complex, What + " Self := f(X)");
            // Self := f(X) must leave X as it was.
            ExpectValues(X, Kind(Args, Complex), Complex, What + " X unchanged");
            // The in-place form runs on X itself and must give the same values.
            Case.InPlace(X);
            ExpectMapped(X, Expected, Complex, What + " in place");
        }
    }
}

// sin(i) = i sinh(1) and cos(i) = cosh(1). EXPECT_EQ demands exactly zero parts, so no rounding
// may appear in the part that is zero.
TEST_F(VecTrig, ComplexSinAndCosOfTheImaginaryUnit) {
    TVec X, Y;
    Set(X, {{0, 1}}, true);
    Y.Sin(X);
    EXPECT_EQ(Get(Y)[0].real(), 0.0);
    EXPECT_NEAR(Get(Y)[0].imag(), std::sinh(1.0), 1e-15);
    Y.Cos(X);
    EXPECT_NEAR(Get(Y)[0].real(), std::cosh(1.0), 1e-15);
    EXPECT_EQ(Get(Y)[0].imag(), 0.0);
}

// Far from the real axis tan tends to +-i and tanh to +-1, also where sinh
// and cosh of the doubled part overflow.
TEST_F(VecTrig, TanAndTanhFarFromTheAxis) {
    // The imaginary parts 400, 800, 30 and 1e6 double to values such as 1600, far beyond where
    // cosh and sinh overflow a double.
    const CV Z = {{0.5, 400}, {-1.2, -800}, {0.3, 30}, {2.0, 1e6}};
    // Swapping the parts puts the large component into the real part, which gives tanh the same
    // stress.
    CV Flipped;
    for (C X : Z)
        Flipped.push_back(C(X.imag(), X.real()));
    TVec X, Y;
    Set(X, Z, true);
    Y.Tan(X);
    ExpectMapped(Y, Map(Z, [](C W) { return std::tan(W); }), true, "Tan");
    Set(X, Flipped, true);
    Y.Tanh(X);
    ExpectMapped(Y, Map(Flipped, [](C W) { return std::tanh(W); }), true, "Tanh");
}

// On a real vector, 2 and -3 lie outside asin's domain and give NaN, while 0.5 maps normally.
TEST_F(VecTrig, OutsideTheRealDomainGivesNaN) {
    TVec X;
    Set(X, {2.0, 0.5, -3.0}, false);
    X.ArcSin();
    EXPECT_TRUE(std::isnan(X.Values()[0]));
    EXPECT_NEAR(X.Values()[1], std::asin(0.5), 1e-15);
    EXPECT_TRUE(std::isnan(X.Values()[2]));
    Set(X, {0.5}, false);
    // 0.5 is below acosh's real domain, so it gives NaN rather than a complex result.
    X.ArcCosh();
    EXPECT_TRUE(std::isnan(X.Values()[0]));
}

// An empty complex source makes the three-element real target empty and complex. A second whole
// form keeps the length at 0.
TEST_F(VecTrig, EmptyVectorStaysEmpty) {
    TVec X, Y;
    X.Size(0, true);
    Y.Size(3, false);
    Y.Tan(X);
    EXPECT_EQ(Y.Length(), 0);
    EXPECT_TRUE(Y.Complex());
    Y.Sec(X);
    EXPECT_EQ(Y.Length(), 0);
}

// ---- Ranges ------------------------------------------------------------------------------

const CV Src = {{0.3, 0.4}, {-1.2, 0.7}, {2.1, -0.5}, {0.6, 1.2}, {0.8, -1.3}, {-0.4, 0.9}};
// Seven elements, one more than Src. The distinct imaginary parts make any write outside the range
// differ from the expected values.
const CV Filler = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {9, 6}, {9, 7}};

struct TRangeCase {
    const char* Name;
    TRange Range;
    TMap Real;
    TMap Cplx;
};

// Builds the (X, XIndex, Index, Len) lambda from the member name, like CASE.
#define RANGE_CASE(Name, RealF, CplxF)                                                                              \
    TRangeCase {                                                                                                    \
#Name, [](TVec & S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Name(X, XI, I, L); }, RealF, CplxF \
    }

// Covers direct, reciprocal and reciprocal-arc functions plus ArcSinh, which the message cases
// treat apart.
const std::vector<TRangeCase>& RangeCases() {
    static const std::vector<TRangeCase> Cases = {
        RANGE_CASE(Sin, RealRef(StdSin), [](C Z) { return std::sin(Z); }),
        RANGE_CASE(Cos, RealRef(StdCos), [](C Z) { return std::cos(Z); }),
        RANGE_CASE(ArcSinh, RealRef(StdAsinh), [](C Z) { return std::asinh(Z); }),
        RANGE_CASE(Sec, RealRef(RefSec), Inv(std::cos)),
        RANGE_CASE(Csch, RealRef(RefCsch), Inv(std::sinh)),
        RANGE_CASE(Sech, RealRef(RefSech), Inv(std::cosh)),
        RANGE_CASE(ArcCot, RealRef(RefArcCot), OfInv(std::atan)),
    };
    return Cases;
}

TEST_F(VecTrig, RangeFormsChangeOnlyTheRange) {
    for (const TRangeCase& Case : RangeCases()) {
        for (const bool Complex : {false, true}) {
            const std::string What = std::string(Case.Name) + (Complex ? " complex" : " real");
            const TMap& Ref = Complex ? Case.Cplx : Case.Real;
            TVec X, Self;
            Set(X, Src, Complex);
            Set(Self, Filler, Complex);
            // Source elements 1..4 go to target elements 2..5; target elements 0, 1 and 6 keep
            // Filler.
            Case.Range(Self, X, 1, 2, 4);
            ExpectValues(Self, MapRange(Kind(Filler, Complex), Kind(Src, Complex), 1, 2, 4, Ref), Complex, What);
            // Len 0 and negative indexes change nothing.
            Set(Self, Filler, Complex);
            // Len 0, then a negative XIndex, then a negative Index; none raises here and none
            // writes.
            Case.Range(Self, X, 1, 2, 0);
            Case.Range(Self, X, -1, 2, 3);
            Case.Range(Self, X, 1, -2, 3);
            ExpectValues(Self, Kind(Filler, Complex), Complex, What + " nothing to do");
        }
    }
}

// A source range shifted within the target is read as it was before the call.
TEST_F(VecTrig, ShiftedRangeOfTheTargetReadsTheOldValues) {
    for (const TRangeCase& Case : RangeCases()) {
        for (const bool Complex : {false, true}) {
            const std::string What = std::string(Case.Name) + (Complex ? " complex" : " real");
            const TMap& Ref = Complex ? Case.Cplx : Case.Real;
            TVec Self;
            Set(Self, Src, Complex);
            Self.SetConditionCheck(false); // the reciprocal family refuses the target under checks
            // Source elements 0..4 go to target elements 1..5. Expected values come from Src as it
            // was, so each source element must be read before the call overwrites it.
            Case.Range(Self, Self, 0, 1, 5);
            ExpectValues(Self, MapRange(Kind(Src, Complex), Kind(Src, Complex), 0, 1, 5, Ref), Complex,
                         What + " forward");
            Set(Self, Src, Complex);
            // Source elements 2..5 go to target elements 0..3, the overlap in the opposite
            // direction.
            Case.Range(Self, Self, 2, 0, 4);
            ExpectValues(Self, MapRange(Kind(Src, Complex), Kind(Src, Complex), 2, 0, 4, Ref), Complex,
                         What + " backward");
        }
    }
}

TEST_F(VecTrig, InPlaceRangeForms) {
    for (const bool Complex : {false, true}) {
        const CV S = Kind(Src, Complex);
        TVec V;
        Set(V, Src, Complex);
        // The in-place range form takes Index and Len, so Sin(1, 3) maps elements 1..3.
        V.Sin(1, 3);
        ExpectValues(V, MapRange(S, S, 1, 1, 3, [](C Z) { return std::sin(Z); }), Complex, "Sin(1, 3)");
        Set(V, Src, Complex);
        V.Cos(2, 4);
        ExpectValues(V, MapRange(S, S, 2, 2, 4, [](C Z) { return std::cos(Z); }), Complex, "Cos(2, 4)");
        Set(V, Src, Complex);
        // Len -1 maps every element.
        V.Sec(0, -1);
        ExpectValues(V, Map(S, Inv(std::cos)), Complex, "Sec(0, -1)");
        Set(V, Src, Complex);
        V.Csch(1, 2);
        ExpectValues(V, MapRange(S, S, 1, 1, 2, Inv(std::sinh)), Complex, "Csch(1, 2)");
        Set(V, Src, Complex);
        V.ArcSinh(3, 2);
        ExpectValues(V, MapRange(S, S, 3, 3, 2, [](C Z) { return std::asinh(Z); }), Complex, "ArcSinh(3, 2)");
        Set(V, Src, Complex);
        // Len 0, Len -3 and Index -1 all leave the vector as it was.
        V.Sech(2, 0);
        V.Sech(2, -3);
        V.Sech(-1, 2);
        ExpectValues(V, S, Complex, "Sech nothing to do");
    }
}

// Len = -1 takes the whole source from element 0 and sizes the target like it.
TEST_F(VecTrig, WholeSourceByLenMinusOne) {
    for (const bool Complex : {false, true}) {
        TVec X, Self;
        Set(X, Src, Complex);
        Self.Size(2, !Complex);
        // Len -1 ignores XIndex 3 and Index 4. It maps all six source elements into Self, which
        // grows from two elements and takes X's kind.
        Self.Cot(X, 3, 4, -1);
        ExpectValues(Self, Map(Kind(Src, Complex), Inv(std::tan)), Complex, "Cot(X, 3, 4, -1)");
        Self.Size(1, !Complex);
        // The whole form likewise resizes the one-element Self to X's length.
        Self.ArcSinh(X);
        ExpectValues(Self, Map(Kind(Src, Complex), [](C Z) { return std::asinh(Z); }), Complex, "ArcSinh(X)");
    }
}

// ---- Sine-cosine pairs -------------------------------------------------------------------

struct TPairCase {
    const char* Name;
    // Self is the source, A receives the first function and B the second. The indexes are A's,
    // B's, Self's, then the count.
    std::function<void(TVec& Self, TVec& A, TVec& B, int32_t AI, int32_t BI, int32_t I, int32_t L)> Pair;
    double (*First)(double);
    double (*Second)(double);
};

const std::vector<TPairCase> PairCases = {
    {"SinCos",
     [](TVec& S, TVec& A, TVec& B, int32_t AI, int32_t BI, int32_t I, int32_t L) { S.SinCos(A, B, AI, BI, I, L); },
     StdSin, StdCos},
    {"SinhCosh",
     [](TVec& S, TVec& A, TVec& B, int32_t AI, int32_t BI, int32_t I, int32_t L) { S.SinhCosh(A, B, AI, BI, I, L); },
     StdSinh, StdCosh},
};

// The pair functions are exercised on real vectors only; Src's imaginary parts are dropped.
TEST_F(VecTrig, PairsFillBothOutputs) {
    const CV S = RealParts(Src);
    for (const TPairCase& Case : PairCases) {
        TVec Self, A, B;
        Set(Self, S, false);
        Set(A, Filler, true); // Len = -1 makes both real with Self's Length
        Set(B, Filler, true);
        Case.Pair(Self, A, B, 0, 0, 0, -1);
        ExpectValues(A, Map(S, RealRef(Case.First)), false, std::string(Case.Name) + " first, whole");
        ExpectValues(B, Map(S, RealRef(Case.Second)), false, std::string(Case.Name) + " second, whole");
        ExpectValues(Self, S, false, std::string(Case.Name) + " source unchanged");

        const CV F = RealParts(Filler);
        Set(A, Filler, false);
        Set(B, Filler, false);
        // Self elements 2..4 go to A at 1..3 and to B at 3..5.
        Case.Pair(Self, A, B, 1, 3, 2, 3);
        ExpectValues(A, MapRange(F, S, 2, 1, 3, RealRef(Case.First)), false, std::string(Case.Name) + " first range");
        ExpectValues(B, MapRange(F, S, 2, 3, 3, RealRef(Case.Second)), false, std::string(Case.Name) + " second range");
        // A zero count and a negative A index change nothing; A still holds the previous range.
        Case.Pair(Self, A, B, 0, 0, 0, 0);
        Case.Pair(Self, A, B, -1, 0, 0, 2);
        ExpectValues(A, MapRange(F, S, 2, 1, 3, RealRef(Case.First)), false, std::string(Case.Name) + " nothing to do");
    }
}

// Without checks the target may be an output: it is read before it is written.
TEST_F(VecTrig, PairWithTheTargetAsOutput) {
    const CV S = RealParts(Src);
    for (const TPairCase& Case : PairCases) {
        TVec Self, B;
        Set(Self, S, false);
        Self.SetConditionCheck(false);
        // Self is both the source and the first output, and B starts empty, so Len -1 must size B
        // from Self.
        Case.Pair(Self, Self, B, 0, 0, 0, -1);
        ExpectValues(Self, Map(S, RealRef(Case.First)), false, Case.Name);
        ExpectValues(B, Map(S, RealRef(Case.Second)), false, Case.Name);
    }
}

// ---- Messages ------------------------------------------------------------------------------

struct TMessageCase {
    const char* What;
    std::function<void(TVec& Self, TVec& RealX, TVec& CplxX, TVec& Out)> Action;
    bool ConditionCheck;
    // Case.Message.
    const char* Message; // "" when nothing is raised
};

// Self: 6 real elements; RealX: 4 real; CplxX: 6 complex; Out: 6 real.
const std::vector<TMessageCase> MessageCases = {
    // Sin and Cos on ranges: always tested.
    {"Sin source end", [](TVec& S, TVec& R, TVec&, TVec&) { S.Sin(R, 1, 0, 4); }, false, "XIndex + Len) > X.Length"},
    {"Cos target end", [](TVec& S, TVec& R, TVec&, TVec&) { S.Cos(R, 0, 3, 4); }, false, "(Index + Len) > Length"},
    {"Sin kinds", [](TVec& S, TVec&, TVec& Z, TVec&) { S.Sin(Z, 0, 0, 2); }, false, "Complex <> X.Complex"},
    {"Sin in place end", [](TVec& S, TVec&, TVec&, TVec&) { S.Sin(4, 3); }, true, "XIndex + Len) > X.Length"},
    {"Sin zero count", [](TVec& S, TVec& R, TVec&, TVec&) { S.Sin(R, 9, 9, 0); }, true, ""},
    // The reciprocal family on a source range: under ConditionCheck.
    {"Sec alias", [](TVec& S, TVec&, TVec&, TVec&) { S.Sec(S, 0, 0, 2); }, true, "Self = Vec"},
    {"Sec alias unchecked", [](TVec& S, TVec&, TVec&, TVec&) { S.Sec(S, 0, 0, 2); }, false, ""},
    {"Csc kinds", [](TVec& S, TVec&, TVec& Z, TVec&) { S.Csc(Z, 0, 0, 2); }, true, "Complex <> X.Complex"},
    {"Cot target end", [](TVec& S, TVec& R, TVec&, TVec&) { S.Cot(R, 0, 4, 3); }, true, "(Index + Len) > FLength"},
    {"ArcCoth source end", [](TVec& S, TVec& R, TVec&, TVec&) { S.ArcCoth(R, 2, 0, 3); }, true,
     "(XIndex + Len) > X.Length"},
    {"Coth zero count", [](TVec& S, TVec& R, TVec&, TVec&) { S.Coth(R, 0, 0, 0); }, true, ""},
    // In place on a range: the end always.
    {"Sech in place end", [](TVec& S, TVec&, TVec&, TVec&) { S.Sech(4, 3); }, false, "(Index + Len) > FLength"},
    // ArcSinh accepts the target as its source.
    {"ArcSinh alias", [](TVec& S, TVec&, TVec&, TVec&) { S.ArcSinh(S, 0, 0, 2); }, true, ""},
    {"ArcSinh kinds", [](TVec& S, TVec&, TVec& Z, TVec&) { S.ArcSinh(Z, 0, 0, 2); }, true, "Complex <> X.Complex"},
    {"ArcSinh target end", [](TVec& S, TVec&, TVec&, TVec&) { S.ArcSinh(5, 2); }, true, "(Index + Len) > FLength"},
    {"ArcSinh source end", [](TVec& S, TVec& R, TVec&, TVec&) { S.ArcSinh(R, 3, 0, 2); }, true,
     "(XIndex + Len) > X.Length"},
    // Sine-cosine pairs.
    {"SinCos complex", [](TVec&, TVec&, TVec& Z, TVec& O) { Z.SinCos(O, O); }, false, "Complex = True"},
    {"SinCos sin alias", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinCos(S, O); }, true, "Sinx = Self"},
    {"SinCos cos alias", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinCos(O, S); }, true, "Cosx = Self"},
    {"SinCos sin kind", [](TVec& S, TVec&, TVec& Z, TVec& O) { S.SinCos(Z, O, 0, 0, 0, 2); }, true,
     "Complex <> SinX.Complex"},
    {"SinCos cos kind", [](TVec& S, TVec&, TVec& Z, TVec& O) { S.SinCos(O, Z, 0, 0, 0, 2); }, true,
     "Complex <> CosX.Complex"},
    {"SinCos target end", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinCos(O, O, 0, 0, 5, 2); }, true,
     "(Index + Len) > FLength"},
    {"SinCos sin end", [](TVec& S, TVec& R, TVec&, TVec& O) { S.SinCos(R, O, 3, 0, 0, 2); }, true,
     "(XIndex + Len) > SinX.Length"},
    {"SinCos cos end", [](TVec& S, TVec& R, TVec&, TVec& O) { S.SinCos(O, R, 0, 3, 0, 2); }, true,
     "(XIndex + Len) > CosX.Length"},
    {"SinhCosh complex", [](TVec&, TVec&, TVec& Z, TVec& O) { Z.SinhCosh(O, O); }, true, "Complex = True"},
    {"SinhCosh sinh alias", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinhCosh(S, O); }, true, "Sinhx = Self"},
    {"SinhCosh cosh alias", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinhCosh(O, S); }, true, "Coshx = Self"},
    {"SinhCosh sinh kind", [](TVec& S, TVec&, TVec& Z, TVec& O) { S.SinhCosh(Z, O, 0, 0, 0, 2); }, true,
     "Complex <> SinhX.Complex"},
    {"SinhCosh cosh kind", [](TVec& S, TVec&, TVec& Z, TVec& O) { S.SinhCosh(O, Z, 0, 0, 0, 2); }, true,
     "Complex <> CoshX.Complex"},
    {"SinhCosh sinh end", [](TVec& S, TVec& R, TVec&, TVec& O) { S.SinhCosh(R, O, 3, 0, 0, 2); }, true,
     "(XIndex + Len) > SinhX.Length"},
    {"SinhCosh cosh end", [](TVec& S, TVec& R, TVec&, TVec& O) { S.SinhCosh(O, R, 0, 3, 0, 2); }, true,
     "(XIndex + Len) > CoshX.Length"},
    {"SinhCosh zero count", [](TVec& S, TVec&, TVec&, TVec& O) { S.SinhCosh(O, O, 9, 9, 9, 0); }, true, ""},
};

TEST_F(VecTrig, Messages) {
    for (const TMessageCase& Case : MessageCases) {
        TVec Self, RealX, CplxX, Out;
        Set(Self, Src, false);
        Set(RealX, {0.1, 0.2, 0.3, 0.4}, false);
        Set(CplxX, Src, true);
        Set(Out, Filler, false);
        // Checks are set on CplxX too, because the "complex" cases call methods on CplxX.
        Self.SetConditionCheck(Case.ConditionCheck);
        CplxX.SetConditionCheck(Case.ConditionCheck);
        EXPECT_EQ(RaisedMessage([&] { Case.Action(Self, RealX, CplxX, Out); }), Case.Message) << Case.What;
        // Unchanged data is required only when a message was raised; the cases that raise nothing
        // may write.
        if (*Case.Message != 0) {
            ExpectValues(Self, RealParts(Src), false, std::string(Case.What) + ": target unchanged");
            ExpectValues(Out, RealParts(Filler), false, std::string(Case.What) + ": output unchanged");
        }
    }
}

// Under ConditionCheck the (X, XIndex, Index, Len) forms test a zero count
// like any other before doing nothing, as the exponential forms do; without
// it nothing is tested.
TEST_F(VecTrig, ZeroCountSourceRangesAreTestedFirst) {
    TVec Self, CplxX;
    Set(Self, Src, false);
    Set(CplxX, Src, true);
    Self.SetConditionCheck(true);
    // The count is zero, yet the kind mismatch still raises under checks.
    EXPECT_EQ(RaisedMessage([&] { Self.ArcSinh(CplxX, 0, 0, 0); }), "Complex <> X.Complex");
    EXPECT_EQ(RaisedMessage([&] { Self.Sec(Self, 0, 0, 0); }), "Self = Vec");
    // Indexes 9 and 9 are out of range, but with a zero count only the alias test raises.
    EXPECT_EQ(RaisedMessage([&] { Self.Csch(Self, 9, 9, 0); }), "Self = Vec");
    Self.SetConditionCheck(false);
    // With checks off, the same zero-count calls raise nothing.
    EXPECT_EQ(RaisedMessage([&] { Self.ArcSinh(CplxX, 0, 0, 0); }), "");
    EXPECT_EQ(RaisedMessage([&] { Self.Sec(Self, 0, 0, 0); }), "");
    // None of the calls above changed Self.
    ExpectValues(Self, RealParts(Src), false, "target unchanged");
}

} // namespace
