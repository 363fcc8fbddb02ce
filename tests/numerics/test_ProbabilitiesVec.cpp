/*
 * Checks the TVec forms of the distribution functions against their scalar routines, against
 * reference values and against tail values in ulp. The CASE macro pairs each vector form with the
 * scalar call of the same name and parameters. The generic tests feed each pair the shared Points,
 * minus those where the scalar raises, and compare element by element through Agrees. They also
 * cover an aliased input and result, empty input and the resizing of a complex target. Other tests
 * run the tails on each instruction-set level the processor offers and keep the vector NormalCDF
 * close to the scalar one. They check the domain rules inside blocked evaluation, and that complex
 * or mismatched input raises before Res is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/numerics/Probabilities.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/simd/VectorLevel.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using TVecForm = std::function<void(const TVec&, TVec&)>;
using TScalarForm = std::function<double(double)>;

// Resizes V to the length of Values as a real vector and copies element by element. The false
// argument asks for real, as Size(3, true) further down produces a complex target.
void SetReal(TVec& V, const std::vector<double>& Values) {
    V.Size(static_cast<int32_t>(Values.size()), false);
    for (std::size_t i = 0; i < Values.size(); ++i)
        V.Values()[i] = Values[i];
}

// Same value, NaN matching NaN and infinities matching by sign.
bool SameValue(double A, double B) { return (std::isnan(A) && std::isnan(B)) || A == B; }

// The block forms evaluate their formula in double where the scalar routines
// use extended precision: finite nonzero values agree to 1e-13 relative,
// everything else (NaN, infinities, zeros, the edges) exactly.
bool Agrees(double Got, double Want) {
    // Exact or both-NaN matches pass first; this is the only way infinities and zeros can pass,
    // since the relative test below excludes them.
    if (SameValue(Got, Want))
        return true;
    // Example: Want = 0.5 accepts any finite Got within 5e-14 of it. Want = 0 accepts only 0 or -0
    // through the exact test above, since == treats the two zeros as equal.
    return std::isfinite(Got) && std::isfinite(Want) && Want != 0 && std::fabs(Got - Want) <= 1e-13 * std::fabs(Want);
}

// Points that cross the usual domain edges: negatives, 0, the unit interval
// and its ends, whole and fractional counts, beyond the support, NaN, INF.
const std::vector<double> Points = {-INFINITY, -3.5, -1, -1e-300, 0, 1e-300, 0.001, 0.25, 0.5, 0.75,     0.999,
                                    1,         1.5,  2,  2.5,     3, 5,      7.25,  10,   40,  INFINITY, NAN};

// Name is the call as written, for failure messages; Vec and Scalar evaluate the same distribution
// with the same fixed parameters.
struct TFormCase {
    const char* Name;
    TVecForm Vec;
    TScalarForm Scalar;
};

// CASE(NormalPDF, 0.0, 2.0) yields the Name "NormalPDF(0.0, 2.0)", a vector lambda calling
// NormalPDF(X, 0.0, 2.0, R) and a scalar lambda calling NormalPDF(V, 0.0, 2.0). Overload
// resolution on TVec versus double picks which routine each lambda reaches.
#define CASE(Name, ...)                                                                                            \
    TFormCase {                                                                                                    \
#Name "(" #__VA_ARGS__ ")",                                                                                \
            [](const TVec& X, TVec& R) { Name(X, __VA_ARGS__, R); }, [](double V) { return Name(V, __VA_ARGS__); } \
    }

// Each form with valid parameters and, where the scalar form has special
// parameter rules, with invalid or boundary ones too.
std::vector<TFormCase> FormCases() {
    // Parameter sets such as BetaPDF(0.5, -1.0), ChiSquareCDF(0), UniformPDF(2.0, 1.0) or
    // GeometricPDF(1.0) lie on or beyond the parameter edges. Whatever the scalar returns there,
    // the vector form must return too, and every entry runs through the agreement, aliasing and
    // empty-input tests.
    return {
        CASE(BetaPDF, 2.0, 3.0),
        CASE(BetaPDF, 0.5, 0.5),
        CASE(BetaPDF, 0.5, -1.0),
        CASE(BetaCDF, 2.0, 3.0),
        CASE(BetaCDF, -1.0, 3.0),
        CASE(BetaCDFInv, 2.0, 3.0),
        CASE(BetaCDFInv, 1.0, 1.0),
        CASE(CauchyPDF, 1.0, 0.0),
        CASE(CauchyPDF, 2.0, 1.5),
        CASE(CauchyCDF, 2.0, 1.5),
        CASE(CauchyCDFInv, 2.0, 1.5),
        CASE(ChiSquarePDF, 3.0),
        CASE(ChiSquarePDF, 1.0),
        CASE(ChiSquareCDF, 4),
        CASE(ChiSquareCDF, 0),
        CASE(ChiSquareCDFInv, 4),
        CASE(ChiSquareCDFInv, -1),
        CASE(ExpPDF, 2.0),
        CASE(ExpCDF, 2.0),
        CASE(ExpCDFInv, 2.0),
        CASE(ExpCDFInv, -1.0),
        CASE(FPDF, 2, 3),
        CASE(FPDF, 5, 7),
        CASE(FPDF, 0, 3),
        CASE(FCDF, 2, 3),
        CASE(FCDF, 3, -1),
        CASE(GammaPDF, 2.0, 3.0),
        CASE(GammaPDF, 0.5, -1.0),
        CASE(GammaPDF, 1.0, 2.0),
        CASE(GammaCDF, 2.0, 3.0),
        CASE(GammaCDFInv, 2.0, 3.0),
        CASE(LogNormalPDF, 0.2, 0.5),
        CASE(LogNormalPDF, 0.2, 0.0),
        CASE(LogNormalCDF, 0.2, 0.5),
        CASE(LogNormalCDFInv, 0.2, 0.5),
        CASE(MaxwellPDF, 1.5),
        CASE(MaxwellPDF, 0.0),
        CASE(MaxwellCDF, 1.5),
        CASE(MaxwellCDFInv, 1.5),
        CASE(NormalPDF, 0.0, 2.0),
        CASE(NormalPDF, 0.0, 0.0),
        CASE(NormalCDF, 1.0, 2.0),
        CASE(NormalCDFInv, 1.0, 2.0),
        CASE(NormalCDFInv, 1.0, -2.0),
        CASE(ParetoPDF, 3.0, 1.0),
        CASE(ParetoCDF, 3.0, 1.0),
        CASE(ParetoCDFInv, 3.0, 1.0),
        CASE(RayleighPDF, 2.0),
        CASE(RayleighPDF, -2.0),
        CASE(RayleighCDF, 2.0),
        CASE(RayleighCDFInv, 2.0),
        CASE(StudentPDF, 5),
        CASE(StudentPDF, 0),
        CASE(StudentCDF, 1),
        CASE(StudentCDF, 5),
        CASE(StudentCDFInv, 1),
        CASE(StudentCDFInv, 5),
        CASE(UniformPDF, 0.5, 2.5),
        CASE(UniformPDF, 2.0, 1.0),
        CASE(UniformCDF, 0.5, 2.5),
        CASE(UniformCDFInv, 0.5, 2.5),
        CASE(WeibullPDF, 2.0, 0.5),
        CASE(WeibullPDF, 2.0, 1.0),
        CASE(WeibullPDF, 0.5, 2.0),
        CASE(WeibullCDF, 0.5, 2.0),
        CASE(WeibullCDF, -0.5, 2.0),
        CASE(WeibullCDFInv, 0.5, 2.0),
        CASE(BoseEinsteinPDF, 1.5),
        CASE(FermiDiracPDF, 1.5, -0.75),
        CASE(FermiDiracPDF, 1.0, 0.0),
        CASE(BinomPDF, 5, 0.3),
        CASE(BinomPDF, 5, 1.5),
        CASE(BinomCDF, 5, 0.3),
        CASE(BinomCDFInv, 5, 0.3),
        CASE(GeometricPDF, 0.4),
        CASE(GeometricPDF, 1.0),
        CASE(GeometricCDF, 0.4),
        CASE(GeometricCDFInv, 0.4),
        CASE(HypGeometricPDF, 10, 5, 3),
        CASE(HypGeometricPDF, 10, 11, 3),
        CASE(HypGeometricCDF, 10, 5, 3),
        CASE(HypGeometricCDFInv, 10, 5, 3),
        CASE(NegBinomPDF, 3, 0.4),
        CASE(NegBinomCDF, 3, 0.4),
        CASE(NegBinomCDFInv, 3, 0.4),
        CASE(PoissonCDF, 2.5),
        CASE(PoissonCDF, -1.0),
        CASE(PoissonCDFInv, 2.5),
        CASE(UniformDPDF, 6),
        CASE(UniformDPDF, 0),
        CASE(UniformDCDF, 6),
        CASE(UniformDCDFInv, 6),
    };
}

// The forms that evaluate blocks, with parameters that take the blocks and
// parameters that send them to the scalar routine.
std::vector<TFormCase> BlockFormCases() {
    // Eleven cases, among them GammaPDF with shapes 2.5, 0.5 and 40 and NormalCDF with scale 0.0;
    // each is run over 2500 points rather than the 22 Points, so long inputs are exercised.
    return {
        CASE(NormalPDF, 0.5, 1.5), CASE(NormalCDF, 0.5, 1.5),   CASE(NormalCDF, 0.5, 0.0),    CASE(GammaPDF, 2.5, 1.5),
        CASE(GammaPDF, 0.5, 1.5),  CASE(GammaPDF, 40.0, 0.1),   CASE(LogNormalPDF, 0.2, 0.7), CASE(ExpPDF, 2.0),
        CASE(ExpCDF, 2.0),         CASE(UniformPDF, -1.0, 2.0), CASE(UniformCDF, -1.0, 2.0),
    };
}
#undef CASE

// Recomputes each scalar value at the point rather than storing it; points where the scalar raises
// are skipped, so only answered points constrain Got.
void ExpectAgrees(const TFormCase& C, const std::vector<double>& X, const std::vector<double>& Got) {
    // ASSERT returns from this helper only; the calling test goes on with its next case, and
    // indexing Got past its end is avoided.
    ASSERT_EQ(Got.size(), X.size()) << C.Name;
    for (std::size_t i = 0; i < X.size(); ++i) {
        // The Newton inverses may refuse a point; the vector form then raises too.
        double Want;
        try {
            Want = C.Scalar(X[i]);
        } catch (const Kelrune::Exception&) {
            continue;
        }
        // EXPECT_PRED2 prints both Got[i] and Want when Agrees fails.
        EXPECT_PRED2(Agrees, Got[i], Want) << C.Name << " at x = " << X[i];
    }
}

// Copies the elements into a std::vector so whole results can be compared with EXPECT_EQ and
// printed on failure.
std::vector<double> Values(const TVec& V) { return {V.Values().begin(), V.Values().end()}; }

// Points at which every scalar form answers without raising, so the whole
// vector can be evaluated in one call.
std::vector<double> AnsweredPoints(const TFormCase& C) {
    // Calls the scalar form once per point and keeps the points that return, in the order of
    // Points, so index i of the result lines up with the vector input built from it.
    std::vector<double> Out;
    for (double X : Points) {
        try {
            C.Scalar(X);
            Out.push_back(X);
        } catch (const Kelrune::Exception&) {}
    }
    return Out;
}

} // namespace

// Each form gets a fresh input of its answered points and a target that starts complex with length
// 3; the result must come back real and with the input's length.
TEST(ProbabilitiesVec, EveryFormAgreesWithItsScalarRoutineElementByElement) {
    for (const TFormCase& C : FormCases()) {
        const std::vector<double> X = AnsweredPoints(C);
        TVec In, Res;
        SetReal(In, X);
        Res.Size(3, true); // a complex target of another size must become real and X-sized
        C.Vec(In, Res);
        // Complex() false shows the target was switched to a real vector, not just written into.
        EXPECT_FALSE(Res.Complex()) << C.Name;
        ExpectAgrees(C, X, Values(Res));
    }
}

// With V as both input and result, each form must read X[i] before it overwrites Res[i]. A form
// that resized or cleared Res before reading would destroy its own input, and the agreement check
// would catch it.
TEST(ProbabilitiesVec, ResMayBeXItself) {
    for (const TFormCase& C : FormCases()) {
        const std::vector<double> X = AnsweredPoints(C);
        TVec V;
        SetReal(V, X);
        C.Vec(V, V);
        ExpectAgrees(C, X, Values(V));
    }
}

// Res starts with 4 elements, so a form that returned early on an empty X without resizing Res
// would leave length 4 and fail.
TEST(ProbabilitiesVec, EmptyXGivesEmptyRes) {
    for (const TFormCase& C : FormCases()) {
        TVec In, Res;
        Res.Size(4, false);
        C.Vec(In, Res);
        EXPECT_EQ(Res.Length(), 0) << C.Name;
    }
}

// Independent reference values (scipy.stats).
TEST(ProbabilitiesVec, AgreesWithScipy) {
    // One reference per form: the vector call, a single input point and the expected value.
    struct TRef {
        const char* Name;
        TVecForm Vec;
        double X, Want;
    };
    const std::vector<TRef> Refs = {
        {"NormalPDF", [](const TVec& X, TVec& R) { NormalPDF(X, 0, 2, R); }, 0, 0.19947114020071635},
        {"NormalCDF", [](const TVec& X, TVec& R) { NormalCDF(X, 1, 2, R); }, 1.5, 0.5987063256829237},
        {"NormalCDFInv", [](const TVec& X, TVec& R) { NormalCDFInv(X, 1, 2, R); }, 0.975, 4.919927969080108},
        {"StudentCDF", [](const TVec& X, TVec& R) { StudentCDF(X, 5, R); }, 1.2, 0.8580544716469489},
        {"GammaCDF", [](const TVec& X, TVec& R) { GammaCDF(X, 2, 3, R); }, 2, 0.14430480161234657},
        {"GammaCDFInv", [](const TVec& X, TVec& R) { GammaCDFInv(X, 2, 3, R); }, 0.7, 7.317649449840612},
        {"BetaCDFInv", [](const TVec& X, TVec& R) { BetaCDFInv(X, 2, 3, R); }, 0.3, 0.27238394207510536},
        {"BinomPDF", [](const TVec& X, TVec& R) { BinomPDF(X, 5, 0.3, R); }, 2, 0.3087},
        {"PoissonPDF", [](const TVec& X, TVec& R) { PoissonPDF(X, 2.5, R); }, 3, 0.21376301724973648},
        {"ChiSquareCDFInv", [](const TVec& X, TVec& R) { ChiSquareCDFInv(X, 4, R); }, 0.95, 9.487729036781154},
        {"WeibullCDF", [](const TVec& X, TVec& R) { WeibullCDF(X, 0.5, 2, R); }, 1.5, 0.6753475326416503},
        {"LogNormalCDF", [](const TVec& X, TVec& R) { LogNormalCDF(X, 0.2, 0.5, R); }, 2, 0.8380056569727972},
    };
    // Each reference is a one-element vector; the tolerance of 1e-7 relative is far looser than
    // the 1e-13 used against the scalar routines.
    for (const TRef& R : Refs) {
        TVec X, Res;
        SetReal(X, {R.X});
        R.Vec(X, Res);
        EXPECT_NEAR(Res.Values()[0], R.Want, 1e-7 * std::fabs(R.Want)) << R.Name;
    }
    // FCDFInv takes its probability as a double and the two degrees of freedom as vectors, the
    // reverse of the other forms, so it gets its own call here.
    TVec Nu1, Nu2, Res;
    SetReal(Nu1, {2});
    SetReal(Nu2, {3});
    FCDFInv(0.9, Nu1, Nu2, Res);
    EXPECT_NEAR(Res.Values()[0], 5.46238325041917, 1e-7 * 5.46);
}

// Where a formula without domain tests would go wrong, the vector form keeps
// the scalar answer.
// Deep in the tails, where the exponent is hundreds and rounding it (or the
// argument it is made of) to one double cost hundreds of ulp: every scalar
// and vector form within 4 ulp of mpmath (50 digits; tails.py beside this
// file), the vector form never more than 1 ulp worse than the scalar one.
// Subnormal results count in the subnormals' ulp.
struct TTailCase {
    // X, two distribution parameters and the reference value; ExpPDF uses only P1, and its rows
    // pass 0 for P2.
    double X, P1, P2, Want;
};

// Scalar and Vector are plain function pointers, filled from capture-free lambdas that adapt each
// form to one three-parameter shape so that all forms share the loop below.
struct TTailForm {
    const char* Name;
    double (*Scalar)(double X, double P1, double P2);
    void (*Vector)(const TVec& X, double P1, double P2, TVec& Res);
    std::vector<TTailCase> Cases;
};

// Distance in units of the double spacing just above |Want|. For Want = 1 that spacing is 2^-52 ≈
// 2.22e-16, so 1 + 4.44e-16 is 2 ulp away. The next double below 1 lies only half a spacing down,
// so it counts as 0.5 ulp.
double UlpsFrom(double Got, double Want) {
    if (Got == Want)
        return 0;
    // The floor at the smallest subnormal spacing keeps Ulp nonzero; for Want = 0, the ExpPDF and
    // GammaPDF rows, any nonzero Got counts in whole subnormal steps.
    const double Ulp = std::max(std::nextafter(std::fabs(Want), INFINITY) - std::fabs(Want), 4.9406564584124654e-324);
    return std::fabs(Got - Want) / Ulp;
}

TEST(ProbabilitiesVec, TailsWithinFourUlpOfMpmath) {
    // Each form carries its scalar and vector adapters and rows running from ordinary values out
    // to results in the subnormal range or exactly 0.
    const std::vector<TTailForm> Forms = {
        {"NormalPDF", [](double X, double M, double S) { return NormalPDF(X, M, S); },
         [](const TVec& X, double M, double S, TVec& R) { NormalPDF(X, M, S, R); },
         {
             {-37.0470962993612, 0, 1, 3.707404977673347e-299},
             {-30.5, 0, 1, 3.97822342728212e-203},
             {-20.25, 0, 1, 3.6055338157275847e-90},
             {-8.1, 0, 1, 2.2588094031543087e-15},
             {-1.5, 0, 1, 0.12951759566589172},
             {0.3, 0, 1, 0.3813878154605241},
             {12.7, 0, 1, 3.777735721149138e-36},
             {37.9, 0, 1, 4.88024573402e-313},
             {-73.0941925987224, 1, 2, 1.8537024888366735e-299},
             {-60.0, 1, 2, 1.98911171364106e-203},
             {-39.5, 1, 2, 1.8027669078637923e-90},
             {-15.2, 1, 2, 1.1294047015771543e-15},
             {-2.0, 1, 2, 0.06475879783294586},
             {1.6, 1, 2, 0.19069390773026204},
             {26.4, 1, 2, 1.888867860574569e-36},
             {76.8, 1, 2, 2.440122867e-313},
             {-16.707425630763645, -3, 0.37, 1.0020013453170615e-298},
             {-14.285, -3, 0.37, 1.0751955208870348e-202},
             {-10.4925, -3, 0.37, 9.744685988453036e-90},
             {-5.997, -3, 0.37, 6.1048902787954224e-15},
             {-3.5549999999999997, -3, 0.37, 0.35004755585376185},
             {-2.889, -3, 0.37, 1.0307778796230378},
             {1.6989999999999998, -3, 0.37, 1.0210096543646263e-35},
             {11.023, -3, 0.37, 1.31898533352e-312},
         }},
        {"NormalCDF", [](double X, double M, double S) { return NormalCDF(X, M, S); },
         [](const TVec& X, double M, double S, TVec& R) { NormalCDF(X, M, S, R); },
         {
             {-37.0470962993612, 0, 1, 9.999999999999524e-301},
             {-30.5, 0, 1, 1.3029379131780763e-204},
             {-20.25, 0, 1, 1.77619986494957e-91},
             {-8.1, 0, 1, 2.7479593923982286e-16},
             {-1.87332, 0, 1, 0.03051210485390712},
             {-1.5, 0, 1, 0.06680720126885807},
             {0.3, 0, 1, 0.6179114221889527},
             {6.5, 0, 1, 0.99999999995984},
             {-73.0941925987224, 1, 2, 9.999999999999524e-301},
             {-60.0, 1, 2, 1.3029379131780763e-204},
             {-39.5, 1, 2, 1.77619986494957e-91},
             {-15.2, 1, 2, 2.7479593923982286e-16},
             {-2.74664, 1, 2, 0.03051210485390712},
             {-2.0, 1, 2, 0.06680720126885807},
             {1.6, 1, 2, 0.6179114221889527},
             {14.0, 1, 2, 0.99999999995984},
             {-16.707425630763645, -3, 0.37, 9.999999999998931e-301},
             {-14.285, -3, 0.37, 1.3029379131780465e-204},
             {-10.4925, -3, 0.37, 1.776199864949589e-91},
             {-5.997, -3, 0.37, 2.747959392398225e-16},
             {-3.6931284, -3, 0.37, 0.030512104853907127},
             {-3.5549999999999997, -3, 0.37, 0.06680720126885817},
             {-2.889, -3, 0.37, 0.6179114221889529},
             {-0.5950000000000002, -3, 0.37, 0.99999999995984},
         }},
        {"ExpPDF", [](double X, double Mu, double) { return ExpPDF(X, Mu); },
         [](const TVec& X, double Mu, double, TVec& R) { ExpPDF(X, Mu, R); },
         {
             {0.5, 1, 0, 0.6065306597126334},
             {123.456, 1, 0, 2.4195825412645934e-54},
             {700.3, 1, 0, 7.304228033645715e-305},
             {744.1, 1, 0, 5e-324},
             {0.0015, 0.003, 0, 202.1768865708778},
             {0.37036800000000003, 0.003, 0, 8.065275137548608e-52},
             {2.1008999999999998, 0.003, 0, 2.4347426778820184e-302},
             {2.2323, 0.003, 0, 2.31e-321},
             {125.25, 250.5, 0, 0.0024212800786931475},
             {30925.728, 250.5, 0, 9.659012140776882e-57},
             {175425.15, 250.5, 0, 2.9158594944692825e-307},
             {186397.05000000002, 250.5, 0, 0.0},
         }},
        {"LogNormalPDF", [](double X, double M, double S) { return LogNormalPDF(X, M, S); },
         [](const TVec& X, double M, double S, TVec& R) { LogNormalPDF(X, M, S, R); },
         {
             {1e-16, 0, 1, 7.41341244205541e-280},
             {3e-07, 0, 1, 1.3761140108117121e-43},
             {0.5, 0, 1, 0.6274960771159244},
             {7.0, 0, 1, 0.008581626313996366},
             {1000000000.0, 0, 1, 2.2192886882877e-103},
             {1000000000000000.0, 0, 1, 3.6315088258752055e-275},
             {1e-16, 2, 0.5, 0.0},
             {3e-07, 2, 0.5, 6.712671760299504e-246},
             {0.5, 2, 0.5, 7.999411740651018e-07},
             {7.0, 2, 0.5, 0.11331849040286919},
             {1000000000.0, 2, 0.5, 2.563298251e-314},
             {1000000000000000.0, 2, 0.5, 0.0},
         }},
        {"GammaPDF", [](double X, double A, double B) { return GammaPDF(X, A, B); },
         [](const TVec& X, double A, double B, TVec& R) { GammaPDF(X, A, B, R); },
         {
             {1e-300, 2.5, 1.5, 0.0},
             {1e-05, 2.5, 1.5, 8.632423877216032e-09},
             {0.7, 2.5, 1.5, 0.10025636502215947},
             {12.0, 2.5, 1.5, 0.0038067264217567388},
             {600.0, 2.5, 1.5, 7.683688797819728e-171},
             {1000.0, 2.5, 1.5, 2.5496528365183505e-286},
             {1e-300, 0.5, 3, 3.2573500793527996e+149},
             {1e-05, 0.5, 3, 103.00611051857656},
             {0.7, 0.5, 3, 0.3083046231372347},
             {12.0, 0.5, 3, 0.001722248779507671},
             {600.0, 0.5, 3, 1.840316120719921e-89},
             {1000.0, 0.5, 3, 1.7702603214582205e-147},
             {1e-300, 7.25, 0.01, 0.0},
             {1e-05, 7.25, 0.01, 1.537589763090314e-20},
             {0.7, 7.25, 0.01, 1.170910741963648e-20},
             {12.0, 7.25, 0.01, 0.0},
             {600.0, 7.25, 0.01, 0.0},
             {1000.0, 7.25, 0.01, 0.0},
         }},
    };
    // Every instruction-set level of the vector mathematics the processor has.
    for (Native::VectorLevel Level : {Native::VectorLevel::Sse2, Native::VectorLevel::Avx, Native::VectorLevel::Avx2,
                                      Native::VectorLevel::Avx512}) {
        // UseVectorLevel hands back the level it actually selected; a different value means this
        // processor lacks the level, and the level is skipped rather than failed.
        if (Native::UseVectorLevel(Level) != Level)
            continue;
        for (const TTailForm& F : Forms)
            for (const TTailCase& C : F.Cases) {
                TVec X, R;
                // The input holds X three times and only the third result is read, so the value
                // checked comes from a position other than the first.
                SetReal(X, {C.X, C.X, C.X});
                F.Vector(X, C.P1, C.P2, R);
                // Both forms are measured against the same reference, so the vector form is judged
                // on absolute accuracy and also relative to the scalar.
                const double Scalar = UlpsFrom(F.Scalar(C.X, C.P1, C.P2), C.Want);
                const double Vector = UlpsFrom(R.Values()[2], C.Want);
                const auto Where = [&] {
                    return std::string(F.Name) + "(" + std::to_string(C.X) + ", " + std::to_string(C.P1) + ", " +
                           std::to_string(C.P2) + ") on level " + std::to_string(static_cast<int>(Level));
                };
                EXPECT_LE(Scalar, 4.0) << Where();
                EXPECT_LE(Vector, 4.0) << "vector " << Where();
                // The vector form may trail the scalar by at most one ulp, even where both are
                // within 4 ulp of the reference.
                EXPECT_LE(Vector, Scalar + 1.0) << "vector " << Where();
            }
    }
    // The selected level outlasts this test, so the widest available level is set back for the
    // tests that follow.
    Native::UseVectorLevel(Native::WidestVectorLevel());
}

// The vector normal distribution has an erfc of its own; the C library's
// double erfc was up to 3 ulp worse than the scalar form in the lower half.
// A grid over the whole lower tail (denser where erfc changes form) and into
// the upper half, against mpmath (tails.py).
TEST(ProbabilitiesVec, NormalCDFVectorFollowsTheScalarAcrossTheRange) {
    // A point on the grid and the reference value of the standard normal CDF there.
    struct TPoint {
        double X, Want;
    };
    const TPoint Points[] = {
        {-37.4877, 7.306185136549951e-308},
        {-36.4877, 8.689001650285694e-292},
        {-35.4877, 3.804341281747951e-276},
        {-34.4877, 6.1325052631817195e-261},
        {-33.4877, 3.6396981361484213e-246},
        {-32.4877, 7.953965516918049e-232},
        {-31.4877, 6.400544300345227e-218},
        {-30.4877, 1.896667691816778e-204},
        {-29.4877, 2.0698343717926303e-191},
        {-28.4877, 8.319204307476364e-179},
        {-27.4877, 1.2315868748184428e-166},
        {-26.4877, 6.716213227706798e-155},
        {-25.4877, 1.3492847832905999e-143},
        {-24.4877, 9.98737193891981e-133},
        {-23.4877, 2.724093624679042e-122},
        {-22.4877, 2.73827991740728e-112},
        {-21.4877, 1.0145857725182692e-102},
        {-20.4877, 1.3859092129182005e-93},
        {-19.4877, 6.980839434126491e-85},
        {-18.4877, 1.2969205030463526e-76},
        {-17.4877, 8.889456129635142e-69},
        {-16.4877, 2.2487319973378744e-61},
        {-15.4877, 2.1002540643973564e-54},
        {-14.4877, 7.245723310272136e-48},
        {-13.4877, 9.238764439513208e-42},
        {-12.4877, 4.356818497756355e-36},
        {-11.4877, 7.605393195020356e-31},
        {-10.4877, 4.919719151827189e-26},
        {-9.4877, 1.1809395054365051e-21},
        {-8.4983, 9.619368626942534e-18},
        {-8.3983, 2.2649434232932458e-17},
        {-8.298300000000001, 5.2805855713606424e-17},
        {-8.1983, 1.219051413080845e-16},
        {-8.0983, 2.7866247336145137e-16},
        {-7.9983, 6.307435840121296e-16},
        {-7.898300000000001, 1.4136649527512468e-15},
        {-7.7983, 3.1373349788697772e-15},
        {-7.698300000000001, 6.894417003726704e-15},
        {-7.5983, 1.5002305940341536e-14},
        {-7.4983, 3.2325400461514276e-14},
        {-7.398300000000001, 6.896947277254918e-14},
        {-7.2983, 1.4571314257332805e-13},
        {-7.198300000000001, 3.0483944516496627e-13},
        {-7.0983, 6.315039604271431e-13},
        {-6.9983, 1.2954343263339296e-12},
        {-6.898300000000001, 2.6314258071273854e-12},
        {-6.7983, 5.293042016729689e-12},
        {-6.698300000000001, 1.0542902555484626e-11},
        {-6.5983, 2.0794952015175784e-11},
        {-6.4983, 4.061634688482927e-11},
        {-6.398300000000001, 7.855818186890463e-11},
        {-6.2983, 1.5046383700941538e-10},
        {-6.1983, 2.8538136198757657e-10},
        {-6.0983, 5.360120736161052e-10},
        {-5.9983, 9.969694983358799e-10},
        {-5.898300000000001, 1.8363288818436696e-09},
        {-5.7983, 3.3495266610735867e-09},
        {-5.6983, 6.050398972721522e-09},
        {-5.5983, 1.0823196644873349e-08},
        {-5.4983, 1.9173506898368654e-08},
        {-5.398300000000001, 3.363765359036527e-08},
        {-5.2983, 5.844290559373316e-08},
        {-5.1983, 1.005596789142749e-07},
        {-5.0983, 1.713586853398251e-07},
        {-4.9983, 2.8918976587674396e-07},
        {-4.898300000000001, 4.833468249607289e-07},
        {-4.7983, 8.000899076235426e-07},
        {-4.6983, 1.3116795275899752e-06},
        {-4.5983, 2.129761724954989e-06},
        {-4.4983, 3.42494967126506e-06},
        {-4.3983, 5.4551050687346425e-06},
        {-4.2983, 8.605655296670369e-06},
        {-4.198300000000001, 1.3446310760955448e-05},
        {-4.0983, 2.0809781717756146e-05},
        {-3.9983, 3.18995284018193e-05},
        {-3.8982999999999994, 4.843518015665489e-05},
        {-3.7983, 7.2845959996867e-05},
        {-3.6982999999999993, 0.00010852413544478347},
        {-3.5982999999999996, 0.00016015201255271662},
        {-3.4983, 0.00023411706125871736},
        {-3.3982999999999994, 0.0003390301028234019},
        {-3.2983, 0.00048636073761558837},
        {-3.1982999999999993, 0.000691201929939478},
        {-3.0982999999999996, 0.0009731714623847511},
        {-2.9983, 0.0013574514150525938},
        {-2.8982999999999994, 0.0018759575857345994},
        {-2.7983, 0.0025686186684064716},
        {-2.6982999999999993, 0.0034847301032170197},
        {-2.5982999999999996, 0.004684330166741459},
        {-2.4983, 0.00623952683300228},
        {-2.3982999999999994, 0.008235684377666032},
        {-2.2983, 0.010772360230305464},
        {-2.1982999999999993, 0.013963867206661323},
        {-2.0982999999999996, 0.017939326267062555},
        {-1.9983, 0.022842072757811208},
        {-1.8982999999999994, 0.028828286989595837},
        {-1.7982999999999998, 0.03606473987622022},
        {-1.6982999999999993, 0.04472557736718609},
        {-1.5982999999999996, 0.05498811370914369},
        {-1.4983, 0.06702766204339455},
        {-1.3982999999999994, 0.08101149894163669},
        {-1.2982999999999998, 0.09709213320471255},
        {-1.1982999999999993, 0.11540012330363528},
        {-1.0982999999999996, 0.1360367559606849},
        {-0.9983, 0.15906695381066807},
        {-0.8969, 0.18488614005407},
        {-0.39690000000000003, 0.34572060210225874},
        {0.10309999999999998, 0.541058197487742},
        {0.6031, 0.7267789167755027},
        {1.1031000000000002, 0.8650081295735369},
        {1.6031000000000002, 0.9455437109880254},
        {2.1031, 0.9822714855124418},
        {2.6031, 0.9953807498768246},
        {3.1031, 0.9990424754043521},
        {3.6031, 0.9998427777573987},
        {4.1030999999999995, 0.999979617452713},
        {4.6030999999999995, 0.9999979187588075},
        {5.1030999999999995, 0.9999998329328378},
        {5.6030999999999995, 0.9999999894724166},
        {6.1030999999999995, 0.9999999994798464},
        {6.6030999999999995, 0.9999999999798677},
        {7.1030999999999995, 0.99999999999939},
        {7.6030999999999995, 0.9999999999999856},
        {8.1031, 0.9999999999999998},
    };
    // All grid points go through one vector call, so they are evaluated together as one long input
    // rather than one element at a time.
    std::vector<double> Xs;
    for (const TPoint& P : Points)
        Xs.push_back(P.X);
    TVec X, R;
    SetReal(X, Xs);
    NormalCDF(X, 0, 1, R);
    // The scalar bound here is 1 ulp, tighter than the 4 ulp of the tail test; the vector form may
    // trail it by one more.
    for (size_t I = 0; I < Xs.size(); ++I) {
        const double Scalar = UlpsFrom(NormalCDF(Points[I].X, 0, 1), Points[I].Want);
        const double Vector = UlpsFrom(R.Values()[I], Points[I].Want);
        EXPECT_LE(Scalar, 1.0) << "NormalCDF(" << Points[I].X << ")";
        EXPECT_LE(Vector, Scalar + 1.0) << "vector NormalCDF(" << Points[I].X << ")";
    }
    // The mean itself is exactly one half; with a scale so small that its
    // inverse overflows, every point still gets the scalar answer.
    SetReal(X, {3.0, 2.0, 4.0, std::nextafter(3.0, 4.0)});
    // With scale 1e-310, X = 2 and 4 lie a unit away and give 0 and 1. Even one double above the
    // mean, (x - 3)/1e-310 is about 4.4e294 and gives 1, while the mean itself gives exactly 0.5.
    NormalCDF(X, 3.0, 1e-310, R);
    const std::vector<double> Want = {0.5, 0.0, 1.0, 1.0};
    EXPECT_EQ(std::vector<double>(R.Values().begin(), R.Values().end()), Want);
}

// -1 and 3 lie outside [0, 1]: the uniform density is 0 there and the CDF clamps to 0 and 1.
// ExpPDF is 0 at a negative X, and at 0.5 with mean 2 it is e^-0.25 / 2 ≈ 0.3894.
TEST(ProbabilitiesVec, KeepsTheScalarDomainRules) {
    TVec X, Res;
    SetReal(X, {-1, 0.5, 3});
    UniformPDF(X, 0, 1, Res);
    EXPECT_EQ(Values(Res), (std::vector<double>{0, 1, 0}));
    UniformCDF(X, 0, 1, Res);
    EXPECT_EQ(Values(Res), (std::vector<double>{0, 0.5, 1}));
    ExpPDF(X, 2, Res);
    EXPECT_EQ(Res.Values()[0], 0);
    EXPECT_DOUBLE_EQ(Res.Values()[1], std::exp(-0.25) / 2);
}

// Across several blocks, with edge points scattered among interior ones, each
// element is the scalar value (exactly at the edges, 1e-13 inside), for the
// forms that evaluate blocks and for parameters that send them to the scalar
// routine.
TEST(ProbabilitiesVec, BlockFormsKeepTheScalarValuesAtTheEdges) {
    // The interior grid runs over [-6, 6) in steps of 12/2500 = 0.0048.
    std::vector<double> X(2500);
    for (std::size_t I = 0; I < X.size(); ++I)
        X[I] = -6 + 12.0 * I / X.size();
    // Every 97th element, 26 in all starting at index 0, is replaced by Points[I % 22]: index 0
    // takes -INFINITY and index 97 takes 0.75. Edge values thus land at scattered positions among
    // ordinary ones.
    for (std::size_t I = 0; I < X.size(); I += 97)
        X[I] = Points[I % Points.size()];
    // Each block form is evaluated over the same mixed input and compared with its scalar at every
    // point where the scalar answers.
    for (const TFormCase& C : BlockFormCases()) {
        TVec In, Res;
        SetReal(In, X);
        C.Vec(In, Res);
        ExpectAgrees(C, X, Values(Res));
    }
}

TEST(ProbabilitiesVec, PoissonPDFGivesNaNForFractionalCounts) {
    TVec X, Res;
    SetReal(X, {2, 2.5, -3, 1e12, -1e12, INFINITY});
    // One vector mixes counts. 2 must equal the scalar PoissonPDF exactly, while 2.5 and INFINITY
    // give NaN. The negative counts -3 and -1e12 give 0.
    PoissonPDF(X, 2, Res);
    EXPECT_EQ(Res.Values()[0], PoissonPDF(2, 2.0));
    EXPECT_TRUE(std::isnan(Res.Values()[1]));
    EXPECT_EQ(Res.Values()[2], 0);
    EXPECT_EQ(Res.Values()[3], 0); // far beyond 32 bits: the product has underflowed
    EXPECT_EQ(Res.Values()[4], 0);
    EXPECT_TRUE(std::isnan(Res.Values()[5]));
}

TEST(ProbabilitiesVec, FCDFInvOverVectorsOfDegreesOfFreedom) {
    TVec Nu1, Nu2, Res;
    SetReal(Nu1, {2, 2.5, 4.00005, 3, 1e10, NAN});
    SetReal(Nu2, {3, 3, 5.00009, 1.99995, 3, 3});
    // 4.00005 and 5.00009 give the same result as 4 and 5. 2.5, 1.99995, 1e10 and NaN each give
    // NaN for their own element, while the other elements are still computed.
    FCDFInv(0.9, Nu1, Nu2, Res);
    ASSERT_EQ(Res.Length(), 6);
    EXPECT_EQ(Res.Values()[0], FCDFInv(0.9, 2, 3));
    EXPECT_TRUE(std::isnan(Res.Values()[1]));
    EXPECT_EQ(Res.Values()[2], FCDFInv(0.9, 4, 5));
    EXPECT_TRUE(std::isnan(Res.Values()[3])); // 0.99995 above its truncation
    EXPECT_TRUE(std::isnan(Res.Values()[4])); // not a 32-bit count
    EXPECT_TRUE(std::isnan(Res.Values()[5]));
}

TEST(ProbabilitiesVec, FCDFInvRejectsComplexOrUnequalDegrees) {
    TVec Nu1, Nu2, Res;
    SetReal(Nu1, {2, 3});
    SetReal(Nu2, {3});
    SetReal(Res, {7});
    // Res is prefilled with 7. With two real vectors of lengths 2 and 1, the length mismatch is
    // what gets reported.
    EXPECT_EQ(RaisedMessage([&] { FCDFInv(0.5, Nu1, Nu2, Res); }), " Nu1.Length <> Nu2.Length ");
    Nu2.Size(2, true);
    EXPECT_EQ(RaisedMessage([&] { FCDFInv(0.5, Nu1, Nu2, Res); }), " Nu.Complex = true ");
    // Once the lengths match, a complex vector is rejected in either argument position, and Res
    // still holds its single 7 afterwards.
    EXPECT_EQ(RaisedMessage([&] { FCDFInv(0.5, Nu2, Nu1, Res); }), " Nu.Complex = true ");
    EXPECT_EQ(Values(Res), std::vector<double>{7}); // nothing written
}

TEST(ProbabilitiesVec, ComplexInputIsRejectedBeforeAnythingIsWritten) {
    struct TComplexCase {
        const char* Name;
        TVecForm Vec;
        const char* Message;
    };
    // The message names the argument as X, P or Y depending on the form, so each expected string
    // is listed with its form.
    const std::vector<TComplexCase> Cases = {
        {"NormalCDF", [](const TVec& X, TVec& R) { NormalCDF(X, 0, 1, R); }, " X.Complex = true "},
        {"BetaCDFInv", [](const TVec& X, TVec& R) { BetaCDFInv(X, 2, 3, R); }, " X.Complex = true "},
        {"PoissonPDF", [](const TVec& X, TVec& R) { PoissonPDF(X, 2, R); }, " X.Complex = true "},
        {"NormalPDF", [](const TVec& X, TVec& R) { NormalPDF(X, 0, 1, R); }, " X.Complex = true "},
        {"MaxwellCDF", [](const TVec& X, TVec& R) { MaxwellCDF(X, 1, R); }, " X.Complex = true "},
        {"NormalCDFInv", [](const TVec& X, TVec& R) { NormalCDFInv(X, 0, 1, R); }, " P.Complex = true "},
        {"CauchyCDFInv", [](const TVec& X, TVec& R) { CauchyCDFInv(X, 1, 0, R); }, " P.Complex = true "},
        {"MaxwellCDFInv", [](const TVec& X, TVec& R) { MaxwellCDFInv(X, 1, R); }, " P.Complex = true "},
        {"HypGeometricCDFInv", [](const TVec& X, TVec& R) { HypGeometricCDFInv(X, 10, 5, 3, R); },
         " P.Complex = true "},
        {"BinomCDFInv", [](const TVec& X, TVec& R) { BinomCDFInv(X, 5, 0.5, R); }, " Y.Complex = true "},
        {"GeometricCDFInv", [](const TVec& X, TVec& R) { GeometricCDFInv(X, 0.5, R); }, " Y.Complex = true "},
        {"ExpPDF", [](const TVec& X, TVec& R) { ExpPDF(X, 0, R); }, " X.Complex = true "},
    };
    for (const TComplexCase& C : Cases) {
        TVec X, Res;
        // X is a complex vector of two elements and Res holds 7; the raise must come before Res is
        // resized or written.
        X.Size(2, true);
        SetReal(Res, {7});
        EXPECT_EQ(RaisedMessage([&] { C.Vec(X, Res); }), C.Message) << C.Name;
        EXPECT_EQ(Values(Res), std::vector<double>{7}) << C.Name;
    }
}

TEST(ProbabilitiesVec, ExpFormsRejectNonPositiveMean) {
    // Both a zero and a negative mean raise the same message from ExpPDF and ExpCDF, and Res keeps
    // its 7 through both calls.
    for (double Mu : {0.0, -1.0}) {
        TVec X, Res;
        SetReal(X, {1});
        SetReal(Res, {7});
        EXPECT_EQ(RaisedMessage([&] { ExpPDF(X, Mu, Res); }), "mu <= 0");
        EXPECT_EQ(RaisedMessage([&] { ExpCDF(X, Mu, Res); }), "mu <= 0");
        EXPECT_EQ(Values(Res), std::vector<double>{7});
    }
}

// The inverses converge for every level, also where Newton's method alone
// wandered (tiny shapes, levels near the ends): each element is the scalar
// value, quantiles below the double range 0.
TEST(ProbabilitiesVec, InversesConvergeElementByElement) {
    TVec P, Res;
    SetReal(P, {0.5, 1e-6, 0.25, 1 - 1e-12});
    // Shapes of 0.01 put almost all mass near 0 and 1, so the levels 1e-6 and 1 - 1e-12 ask for
    // quantiles extremely close to the ends.
    BetaCDFInv(P, 0.01, 0.01, Res);
    ASSERT_EQ(Res.Length(), 4);
    // EXPECT_EQ demands results bit-identical to the scalar inverse, not agreement within a
    // tolerance.
    for (int I = 0; I < 4; ++I)
        EXPECT_EQ(Res.Values()[I], BetaCDFInv(P.Values()[I], 0.01, 0.01)) << I;
    EXPECT_EQ(Res.Values()[1], 0);
}
