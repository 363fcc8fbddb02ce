// The element-wise vector and matrix forms against values computed with
// mpmath at 50 digits, at every instruction-set level of the vector
// mathematics: within 2 ulp of the true value (complex: of |w|) and never
// more than 1 ulp worse than the scalar routine on the same argument. The
// arguments are the hard ones: overflow and underflow edges, poles, branch
// points, |z| near 1.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/CplxUlps.h"
#include "kelrune/tests/mathext/VectorMathLevels.h"

using namespace Kelrune;

namespace {

// Used as the expected value for the argument just past the overflow edge.
constexpr double Inf = std::numeric_limits<double>::infinity();

using Testing::UlpsOff;

struct TCase {
    TCplx Z, W; // argument and value (mpmath)
};

// Vector runs the vector form over a whole TVec, and Scalar gives the per-argument reference used
// for the not-worse-than-scalar bound.
struct TCplxFunction {
    const char* Name;
    void (*Vector)(TVec& Dst, const TVec& Src);
    TCplx (*Scalar)(const TCplx&); // nullptr: the scalar library has none
    std::vector<TCase> Cases;
};

// The cases three times over (odd lengths for odd case counts, every lane
// position of the wide kernels), through the vector form and, beside it, the
// scalar one.
void ExpectAccurate(const TCplxFunction& F) {
    // For k cases Src holds 3k complex elements, with element i set to case i % k. Five cases give
    // 15 elements.
    const size_t k = F.Cases.size();
    TVec Src, Dst;
    Src.Size(static_cast<int32_t>(3 * k), true);
    for (size_t i = 0; i < 3 * k; ++i)
        Src.CValues()[i] = F.Cases[i % k].Z;
    F.Vector(Dst, Src);
    ASSERT_EQ(Dst.Length(), Src.Length()) << F.Name;
    for (size_t i = 0; i < 3 * k; ++i) {
        const TCase& C = F.Cases[i % k];
        const TCplx Got = Dst.CValues()[i];
        // A function without a scalar routine scores 0 here. The later Scalar + 1 bound then
        // requires the vector form to be within 1 ulp, tighter than the 2-ulp limit.
        const double Scalar = F.Scalar ? UlpsOff(F.Scalar(C.Z), C.W) : 0.0;
        EXPECT_LE(UlpsOff(Got, C.W), 2.0)
            << F.Name << "(" << C.Z.Re << ", " << C.Z.Im << ") gave (" << Got.Re << ", " << Got.Im << ")";
        // The scalar routine must also stay within 2 ulp; a missing one passes trivially with 0.
        EXPECT_LE(Scalar, 2.0) << "scalar " << F.Name << "(" << C.Z.Re << ", " << C.Z.Im << ")";
        EXPECT_LE(UlpsOff(Got, C.W), Scalar + 1.0)
            << F.Name << " worse than the scalar at (" << C.Z.Re << ", " << C.Z.Im << ")";
    }
}

// These wrappers give each library overload the single-argument signature the Scalar field needs.
// Log3 fixes base 3, and SquareRoot fixes exponent 0.5.
TCplx Exp(const TCplx& Z) { return Kelrune::Exp(Z); }
TCplx Exp2(const TCplx& Z) { return Kelrune::Exp2(Z); }
TCplx Exp10(const TCplx& Z) { return Kelrune::Exp10(Z); }
TCplx Ln(const TCplx& Z) { return Kelrune::Ln(Z); }
TCplx Log10(const TCplx& Z) { return Kelrune::Log10(Z); }
TCplx Log3(const TCplx& Z) { return Kelrune::LogN(3.0, Z); }
TCplx Tan(const TCplx& Z) { return Kelrune::Tan(Z); }
TCplx Tanh(const TCplx& Z) { return Kelrune::Tanh(Z); }
TCplx SquareRoot(const TCplx& Z) { return Kelrune::Power(Z, 0.5); }
// One exponent is shared by Power, PowerVec and ComplexPower, so all three use the same expected
// values.
constexpr TCplx PowerExponent{2.5, -1.5};
TCplx ComplexPower(const TCplx& Z) { return Kelrune::Power(Z, PowerExponent); }
TCplx Sec(const TCplx& Z) { return Kelrune::Sec(Z); }
TCplx Csc(const TCplx& Z) { return Kelrune::Csc(Z); }
TCplx Sech(const TCplx& Z) { return Kelrune::Sech(Z); }
TCplx Csch(const TCplx& Z) { return Kelrune::Csch(Z); }
TCplx ArcTan(const TCplx& Z) { return Kelrune::ArcTan(Z); }
TCplx ArcTanh(const TCplx& Z) { return Kelrune::ArcTanh(Z); }
TCplx ArcCot(const TCplx& Z) { return Kelrune::ArcCot(Z); }
TCplx ArcCoth(const TCplx& Z) { return Kelrune::ArcCoth(Z); }

const std::vector<TCase> ArcTanCases{
    {{-0.0008366202652191938, -1.0011688831341417}, {-1.2603983720915568, -3.6193130449652093}},
    {{1e-09, 0.9999999}, {0.004999833595964148, 8.4055963922722}},
    {{0.5, 0.5}, {0.5535743588970452, 0.40235947810852507}},
    {{3.0, -1e-20}, {1.2490457723982544, -1e-21}},
    {{1e+300, 1.0}, {1.5707963267948966, 0.0}},
};

// The table is built once on first call as a function-local static and reused by every level
// instance.
const std::vector<TCplxFunction>& Functions() {
    static const std::vector<TCplxFunction> List{
        {"Exp",
         [](TVec& D, const TVec& S) { D.Exp(S); },
         Exp,
         {{{709.7827128933839, 0.5}, {1.5776241467849896e+308, 8.618599994263255e+307}},
          {{709.782712, 0.0}, {1.7976915288326598e+308, 0.0}},
          {{-740.0, 1.0}, {2.27e-322, 3.5e-322}},
          {{1.5, 10000000000.0}, {3.9130506700485608, -2.1848504243586513}},
          {{0.25, -3.0}, {-1.2711755279651245, -0.18120167715204843}}}},
        {"Exp in place",
         [](TVec& D, const TVec& S) { D.Copy(S).Exp(); },
         Exp,
         {{{709.7827128933839, 0.5}, {1.5776241467849896e+308, 8.618599994263255e+307}},
          {{709.782712, 0.0}, {1.7976915288326598e+308, 0.0}},
          {{-740.0, 1.0}, {2.27e-322, 3.5e-322}}}},
        {"Exp2",
         [](TVec& D, const TVec& S) { D.Exp2(S); },
         Exp2,
         {{{0.3, 1000.7}, {-0.9729017677128045, 0.7544393394380349}},
          {{1023.9, 0.25}, {1.6521866080773861e+308, 2.8920269022272133e+307}},
          {{-1070.0, 2.0}, {1.5e-323, 8e-323}},
          {{-3.5e-05, -2000.3}, {-0.48890816381233815, 0.8723074505196545}}}},
        {"Exp10",
         [](TVec& D, const TVec& S) { D.Exp10(S); },
         Exp10,
         {{{-7.2523e-05, 988.889}, {-0.7937650844846529, 0.6079498874586936}},
          {{308.2, 0.1}, {1.5430637850242977e+308, 3.6171893350492025e+307}},
          {{-320.0, 1.0}, {-6.68e-321, 7.44e-321}},
          {{0.5, -10000.0}, {-1.3823815485372932, 2.844120471123478}}}},
        {"Ln",
         [](TVec& D, const TVec& S) { D.Ln(S); },
         Ln,
         {{{1.0016920329837746, 4.18e-07}, {0.0016906031087559421, 4.1729392491509066e-07}},
          {{0.6, 0.8000000000000002}, {1.1102230246251565e-16, 0.9272952180016123}},
          {{1e+300, 1e+300}, {691.1221014884936, 0.7853981633974483}},
          {{1e-310, 2e-310}, {-712.9966598719371, 1.1071487177940904}},
          {{-0.9999999, 1e-09}, {-1.0000000494686474e-07, 3.141592652589793}},
          {{3.0, -4.0}, {1.6094379124341003, -0.9272952180016122}}}},
        {"Ln in place",
         [](TVec& D, const TVec& S) { D.Copy(S).Ln(); },
         Ln,
         {{{1.0016920329837746, 4.18e-07}, {0.0016906031087559421, 4.1729392491509066e-07}},
          {{0.6, 0.8000000000000002}, {1.1102230246251565e-16, 0.9272952180016123}},
          {{-0.9999999, 1e-09}, {-1.0000000494686474e-07, 3.141592652589793}}}},
        {"Log10",
         [](TVec& D, const TVec& S) { D.Log10(S); },
         Log10,
         {{{1.0016920329837746, 4.18e-07}, {0.0007342196012211889, 1.8122844892237377e-07}},
          {{0.9999, -0.001}, {-4.321442923920749e-05, -0.0004343377708866428}},
          {{1e+300, -1.0}, {300.0, -4.342944819032518e-301}}}},
        {"LogN(3)",
         [](TVec& D, const TVec& S) { D.LogN(3.0, S); },
         Log3,
         {{{1.0016920329837746, 4.18e-07}, {0.001538853266246936, 3.7983729949078967e-07}},
          {{0.9999, -0.001}, {-9.05732637390019e-05, -0.0009103299561488672}},
          {{-5.0, 1e-08}, {1.464973520717927, 2.8596008655596488}}}},
        {"Tan",
         [](TVec& D, const TVec& S) { D.Tan(S); },
         Tan,
         {{{7.853952489234274, -1.1341556547236162e-11}, {34311.50844177005, -0.01335218329764224}},
          {{1.5707963267948966, 1e-12}, {61232339.72778316, 999999996250.6006}},
          {{1.0, 400.0}, {0.0, 1.0}},
          {{0.5, -30.0}, {1.4736699469934373e-26, -1.0}},
          {{1e+300, 1.0}, {0.27485513213834784, 1.0591432840170194}}}},
        {"Tanh",
         [](TVec& D, const TVec& S) { D.Tanh(S); },
         Tanh,
         {{{-1.1341556547236162e-11, 7.853952489234274}, {-0.01335218329764224, 34311.50844177005}},
          {{1e-12, 1.5707963267948966}, {999999996250.6006, 61232339.72778316}},
          {{400.0, 1.0}, {1.0, 0.0}},
          {{-30.0, 0.5}, {-1.0, 1.4736699469934373e-26}},
          {{1.0, 1e+300}, {1.0591432840170194, 0.27485513213834784}}}},
        {"Cbrt",
         [](TVec& D, const TVec& S) { D.Cbrt(S); },
         nullptr,
         {{{1e+300, 1e+300}, {1.0842150814913511e+100, 2.9051455550725147e+99}},
          {{-8.0, 1e-20}, {1.0, 1.7320508075688772}},
          {{2.5e-310, -1.0}, {0.8660254037844386, -0.5}},
          {{0.001, 1000.0}, {8.660255704512016, 4.99999711324921}}}},
        {"Power(0.5)",
         [](TVec& D, const TVec& S) { D.Power(S, 0.5); },
         SquareRoot,
         {{{1e+300, 1e+300}, {1.09868411346781e+150, 4.550898605622274e+149}},
          {{0.999, 0.0001}, {0.9994998761893382, 5.0025018702982166e-05}},
          {{-3.0, 4.0}, {1.0, 2.0}}}},
        {"Power(2.5 - 1.5i)",
         [](TVec& D, const TVec& S) { D.Power(S, PowerExponent); },
         ComplexPower,
         {{{10000000000.0, 0.001}, {-9.998243589677363e+24, -1.874169722984688e+23}},
          {{0.999, 0.0001}, {0.9976501440954755, 0.0017468804382746804}},
          {{-3.0, 4.0}, {-1548.1884778172132, 30.977088217028715}}}},
        {"PowerVec",
         [](TVec& D, const TVec& S) {
             // PowerVec takes a per-element exponent vector, so E matches S's length and each
             // element is set to PowerExponent. Its cases therefore match Power(2.5 - 1.5i).
             TVec E;
             E.Size(S.Length(), true).SetVal(PowerExponent);
             D.PowerVec(S, E);
         },
         ComplexPower,
         {{{10000000000.0, 0.001}, {-9.998243589677363e+24, -1.874169722984688e+23}},
          {{0.999, 0.0001}, {0.9976501440954755, 0.0017468804382746804}}}},
        {"Sec",
         [](TVec& D, const TVec& S) { D.Sec(S); },
         Sec,
         {{{1e+300, 1e+300}, {-0.0, -0.0}},
          {{0.5, 50.0}, {3.3852744656436836e-22, 1.849383869385752e-22}},
          {{0.5, -800.0}, {0.0, -0.0}},
          {{1.2, 0.3}, {1.690741385534904, 1.266872872976837}}}},
        {"Csc",
         [](TVec& D, const TVec& S) { D.Csc(S); },
         Csc,
         {{{1e+300, 1e+300}, {-0.0, 0.0}},
          {{0.5, 50.0}, {1.849383869385752e-22, -3.3852744656436836e-22}},
          {{0.5, -800.0}, {0.0, 0.0}},
          {{1.2, 0.3}, {1.0133830788282816, -0.11477211124267281}}}},
        {"Sech",
         [](TVec& D, const TVec& S) { D.Sech(S); },
         Sech,
         {{{1e+300, 1e+300}, {-0.0, 0.0}},
          {{50.0, 0.5}, {3.3852744656436836e-22, -1.849383869385752e-22}},
          {{-800.0, 0.5}, {0.0, 0.0}},
          {{0.3, 1.2}, {1.690741385534904, -1.266872872976837}}}},
        {"Csch",
         [](TVec& D, const TVec& S) { D.Csch(S); },
         Csch,
         {{{1e+300, 1e+300}, {-0.0, 0.0}},
          {{50.0, 0.5}, {3.3852744656436836e-22, -1.849383869385752e-22}},
          {{-800.0, 0.5}, {-0.0, -0.0}},
          {{0.3, 1.2}, {0.11477211124267281, -1.0133830788282816}}}},
        {"ArcTan", [](TVec& D, const TVec& S) { D.ArcTan(S); }, ArcTan, ArcTanCases},
        {"ArcTanh",
         [](TVec& D, const TVec& S) { D.ArcTanh(S); },
         ArcTanh,
         {{{-1.0000561841547726, -1.0017855964087008e-11}, {-5.240025528304498, -1.5707962376454327}},
          {{0.9999999, 1e-09}, {8.4055963922722, 0.004999833595964148}},
          {{0.5, 0.5}, {0.40235947810852507, 0.5535743588970452}},
          {{-1e-20, 3.0}, {-1e-21, 1.2490457723982544}}}},
        {"ArcCot",
         [](TVec& D, const TVec& S) { D.ArcCot(S); },
         ArcCot,
         {{{-0.0008366202652191938, -1.0011688831341417}, {-0.31039795470333975, 3.6193130449652093}},
          {{1e-09, 0.9999999}, {1.5657964931989325, -8.4055963922722}},
          {{0.5, 0.5}, {1.0172219678978514, -0.40235947810852507}},
          {{3.0, -1e-20}, {0.3217505543966422, 1e-21}}}},
        {"ArcCoth",
         [](TVec& D, const TVec& S) { D.ArcCoth(S); },
         ArcCoth,
         {{{-1.0000561841547726, -1.0017855964087008e-11}, {-5.240025528304498, 8.914946384930867e-08}},
          {{0.9999999, 1e-09}, {8.4055963922722, -1.5657964931989325}},
          {{0.5, 0.5}, {0.40235947810852507, -1.0172219678978514}},
          {{-1e-20, 3.0}, {-1e-21, -0.3217505543966422}}}},
    };
    return List;
}

using VecAccuracy = Testing::VectorMathAtLevel;

// The full table runs once for each instruction-set level given by the test parameter.
TEST_P(VecAccuracy, ComplexFunctionsAtHardArguments) {
    for (const TCplxFunction& F : Functions())
        ExpectAccurate(F);
}

// Real values through a vector form and the matrix form beside it.
void ExpectRealAccurate(const char* Name, const std::vector<double>& Got, const std::vector<double>& Want,
                        double Ulps = 1.0) {
    // Each real value is compared as a complex number with a zero imaginary part. Want sets the
    // count, so Got must hold at least that many values.
    for (size_t i = 0; i < Want.size(); ++i)
        EXPECT_LE(UlpsOff({Got[i], 0.0}, {Want[i], 0.0}), Ulps) << Name << " #" << i << " gave " << Got[i];
}

std::vector<double> Values(const TVec& V) { return {V.Values().begin(), V.Values().end()}; }

// SetReal resizes V to real and copies X into it. It returns V so a call can be passed straight on
// as an argument.
TVec& SetReal(TVec& V, const std::vector<double>& X) {
    V.Size(static_cast<int32_t>(X.size()), false);
    for (size_t i = 0; i < X.size(); ++i)
        V.Values()[i] = X[i];
    return V;
}

// SLEEF's exponential gave +INF from 709.78271114955755 on; the largest
// finite value comes at 709.78271289338397.
TEST_P(VecAccuracy, ExpUpToTheOverflowEdge) {
    // The expected values include the largest finite double just below the edge and Inf just above
    // it. -745.1 is expected to give the smallest subnormal, 5e-324.
    const std::vector<double> X{709.782712893384, 709.782712, 709.7827111495576, -745.1,
                                -708.5,           1e-300,     709.7827128933841};
    const std::vector<double> W{1.7976931348622732e+308,
                                1.7976915288326598e+308,
                                1.7976900000003056e+308,
                                5e-324,
                                2.006132305331306e-308,
                                1.0,
                                Inf};
    TVec V, Out;
    SetReal(V, X);
    // The source form, the in-place form and a 1 x N matrix must all meet the same 1-ulp bound on
    // the same arguments.
    Out.Exp(V);
    ExpectRealAccurate("Exp", Values(Out), W);
    V.Exp();
    ExpectRealAccurate("Exp in place", Values(V), W);
    TQmat M;
    M.Size(1, static_cast<int32_t>(X.size()), false);
    std::copy(X.begin(), X.end(), M.ValuesPtr());
    M.Exp();
    ExpectRealAccurate("TQmat.Exp", std::vector<double>(M.ValuesPtr(), M.ValuesPtr() + X.size()), W);
}

TEST_P(VecAccuracy, RealPowersAsAccurateAsTheScalar) {
    const std::vector<double> Base{2.029875187944041e+90, 1.0000001, 0.5, 2.0, -2.0, 1.3407807929942596e+154};
    const std::vector<double> Exponent{3.0, 7000000000.0, 1074.5, 1023.9999, 3.0, 2.0};
    const std::vector<double> W{8.363884080864171e+270, 1.0141969717459648e+304, 5e-324, 1.7975685325879886e+308, -8.0,
                                1.7976931348623155e+308};
    TVec Out, B, E;
    // PowerVec pairs each base with its own exponent. The loop below then runs Power with one
    // scalar exponent over three copies of each base. For example, (-2)^3 must give exactly -8
    // because the exponent is an integer.
    Out.PowerVec(SetReal(B, Base), SetReal(E, Exponent));
    ExpectRealAccurate("PowerVec", Values(Out), W);
    for (size_t i = 0; i < Base.size(); ++i) {
        Out.Power(SetReal(B, {Base[i], Base[i], Base[i]}), Exponent[i]);
        ExpectRealAccurate("Power", Values(Out), {W[i], W[i], W[i]});
    }
    const std::vector<double> IntBase{-22.77230805305231, 1.0000001, 3.0, 0.001};
    const std::vector<int32_t> N{100, -12345, -7, 41};
    const std::vector<double> IntW{5.504336943633671e+135, 0.9987662617425898, 0.0004572473708276177,
                                   1.0000000000000009e-123};
    for (size_t i = 0; i < IntBase.size(); ++i) {
        TVec V;
        SetReal(V, {IntBase[i], IntBase[i], IntBase[i]});
        // Out is computed from V before V is raised in place on the next lines. The reverse order
        // would feed an already-powered V into the source form.
        Out.IntPower(V, N[i]);
        // Like the scalar IntPower, whose squarings in extended precision
        // leave 2 ulp at N = -12345.
        ExpectRealAccurate("IntPower", Values(Out), {IntW[i], IntW[i], IntW[i]}, 2.0);
        V.IntPower(N[i]);
        ExpectRealAccurate("IntPower in place", Values(V), {IntW[i], IntW[i], IntW[i]}, 2.0);
        // The in-place result must equal the scalar IntPower bit for bit, not just within 2 ulp.
        EXPECT_EQ(V.Values()[0], Kelrune::IntPower(IntBase[i], N[i]));
    }
}

// Each test of VecAccuracy runs once per level from SSE2 to AVX-512.
INSTANTIATE_TEST_SUITE_P(Levels, VecAccuracy,
                         testing::Values(Native::VectorLevel::Sse2, Native::VectorLevel::Avx, Native::VectorLevel::Avx2,
                                         Native::VectorLevel::Avx512));

// The in-place form with |N| <= 4 multiplied the parts in double, and
// infinity minus infinity gave NaN; the source and matrix forms agree.
TEST(VecIntPower, ComplexAtExtremeMagnitudes) {
    struct TIntCase {
        TCplx Z;
        int32_t N;
    };
    const std::vector<TIntCase> Cases{
        {{1e300, 1e300}, 2}, {{-1e300, 1e-300}, 4}, {{1e300, 1e300}, -3}, {{1.0, 2.0}, 2}};
    for (const TIntCase& C : Cases) {
        TVec V, Out;
        V.Size(3, true).SetVal(C.Z);
        // The source form runs before V is overwritten in place, so both start from the same Z.
        Out.IntPower(V, C.N);
        V.IntPower(C.N);
        TQmat M;
        M.Size(1, 1, true);
        M.CValuesPtr()[0] = C.Z;
        M.IntPower(C.N);
        // Element 2 of each vector is checked, so an element past the first is covered along with
        // the 1 x 1 matrix.
        for (const TCplx W : {V.CValues()[2], Out.CValues()[2], M.CValuesPtr()[0]}) {
            // Only the (1+2i, N = 2) case takes this branch.
            if (C.N == 2 && C.Z.Re == 1.0) {
                EXPECT_EQ(W.Re, -3.0);
                EXPECT_EQ(W.Im, 4.0);
            } else if (C.N > 0) {
                // A positive power of a huge value must overflow to an infinite part and never
                // produce NaN.
                EXPECT_TRUE(std::isinf(W.Re) || std::isinf(W.Im))
                    << C.Z.Re << "^" << C.N << ": " << W.Re << ", " << W.Im;
                EXPECT_FALSE(std::isnan(W.Re) || std::isnan(W.Im));
            } else {
                // A negative power of a huge value must shrink below 1e-300 in magnitude.
                EXPECT_LT(std::hypot(W.Re, W.Im), 1e-300) << W.Re << ", " << W.Im;
            }
        }
    }
}

} // namespace
