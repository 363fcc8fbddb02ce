// Vector arithmetic against element-wise reference loops over std::complex.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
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
using KelruneTest::RaisedMessage;
using namespace KelruneTest;

namespace {

// The operands of most cases; the real vectors use the real parts.
const CV A = {{1.5, 2}, {-2, 0.5}, {0.25, -1}, {3, 2}, {-0.75, -4}};
const CV B = {{0.5, -1}, {4, 3}, {-1.25, 0.25}, {-2, 0}, {8, -2}};

using TRef = std::function<C(C, C)>;
// Reference operations the vector results are compared against, one for each entry of Binaries and
// in the same order.
const TRef RefAdd = [](C X, C Y) { return X + Y; };
const TRef RefSub = [](C X, C Y) { return X - Y; };
const TRef RefMul = [](C X, C Y) { return X * Y; };
// Divide is compared with multiplication by the reciprocal, the way its threshold acts (see the
// 3e10 case below), and not with X / Y; the DivideVec cases use X / Y.
const TRef RefDiv = [](C X, C Y) { return X * (1.0 / Y); };

// Element-wise reference. It walks X's length and reads Y at the same index, so Y must be at least
// as long as X; an empty X gives an empty result.
CV Apply(const CV& X, const CV& Y, const TRef& Op) {
    CV R;
    for (size_t I = 0; I < X.size(); ++I)
        R.push_back(Op(X[I], Y[I]));
    return R;
}

// Reciprocal limit for the Divide and Inv cases. It is far below the magnitude of every element of
// B, so with the usual operands the limit never changes a result.
constexpr double Thr = 1e-300;

// Every test returns its temporaries to the cache.
class VecArith : public TCacheCheckedTest {};

// ---- Operations with vector operands ------------------------------------------------

struct TBinary {
    // Used as the case label in failure messages.
    const char* Name;
    TRef Ref;
    // Self op= V over whole vectors.
    std::function<TVec&(TVec&, const TVec&)> InPlace;                                                // TVecs
    // Self[I, I+L) op= V[VI, VI+L), in argument order (V, VI, I, L), as the trace in
    // InPlaceRangeFormsChangeOnlyTheirRange shows.
    std::function<TVec&(TVec&, const TVec&, int32_t, int32_t, int32_t)> InPlaceRange;                // TVec0
    // Self[I, I+L) = X[XI, XI+L) op Y[YI, YI+L), in argument order (X, Y, XI, YI, I, L).
    std::function<TVec&(TVec&, const TVec&, const TVec&, int32_t, int32_t, int32_t, int32_t)> Range; // TVec1
    // Self = X op Y over whole vectors.
    std::function<TVec&(TVec&, const TVec&, const TVec&)> Whole;                                     // TVec
};

// Add, Sub, Mul, Divide in this order. TwoSourceRangeMessagesInTheirOrder indexes entries 0..3 and
// pairs each with its own message texts, so reordering this table breaks that test.
const TBinary Binaries[] = {
    {"Add", RefAdd, [](TVec& S, const TVec& V) -> TVec& { return S.Add(V); },
     [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) -> TVec& { return S.Add(V, VI, I, L); },
     [](TVec& S, const TVec& X, const TVec& Y, int32_t XI, int32_t YI, int32_t I, int32_t L) -> TVec& {
         return S.Add(X, Y, XI, YI, I, L);
     },
     [](TVec& S, const TVec& X, const TVec& Y) -> TVec& { return S.Add(X, Y); }},
    {"Sub", RefSub, [](TVec& S, const TVec& V) -> TVec& { return S.Sub(V); },
     [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) -> TVec& { return S.Sub(V, VI, I, L); },
     [](TVec& S, const TVec& X, const TVec& Y, int32_t XI, int32_t YI, int32_t I, int32_t L) -> TVec& {
         return S.Sub(X, Y, XI, YI, I, L);
     },
     [](TVec& S, const TVec& X, const TVec& Y) -> TVec& { return S.Sub(X, Y); }},
    {"Mul", RefMul, [](TVec& S, const TVec& V) -> TVec& { return S.Mul(V); },
     [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) -> TVec& { return S.Mul(V, VI, I, L); },
     [](TVec& S, const TVec& X, const TVec& Y, int32_t XI, int32_t YI, int32_t I, int32_t L) -> TVec& {
         return S.Mul(X, Y, XI, YI, I, L);
     },
     [](TVec& S, const TVec& X, const TVec& Y) -> TVec& { return S.Mul(X, Y); }},
    {"Divide", RefDiv, [](TVec& S, const TVec& V) -> TVec& { return S.Divide(V, Thr); },
     [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) -> TVec& { return S.Divide(V, Thr, VI, I, L); },
     [](TVec& S, const TVec& X, const TVec& Y, int32_t XI, int32_t YI, int32_t I, int32_t L) -> TVec& {
         return S.Divide(X, Y, Thr, XI, YI, I, L);
     },
     [](TVec& S, const TVec& X, const TVec& Y) -> TVec& { return S.Divide(X, Y, Thr); }},
};

// The returned reference must be S itself, which is what makes chaining possible.
TEST_F(VecArith, WholeFormsSizeTheTargetLikeTheFirstOperand) {
    for (const TBinary& Op : Binaries)
        for (bool Complex : {false, true}) {
            TVec S, X, Y;
            // S starts two elements long and of the other kind, so a pass shows the call gave S
            // the operands' length and complex flag.
            Set(S, CV{{7, 7}, {7, 7}}, !Complex);
            Set(X, A, Complex);
            Set(Y, B, Complex);
            TVec& R = Op.Whole(S, X, Y);
            EXPECT_EQ(&R, &S);
            ExpectValues(S, Apply(Kind(A, Complex), Kind(B, Complex), Op.Ref), Complex,
                         std::string(Op.Name) + (Complex ? " complex" : " real"));
        }
}

// Every mix of real and complex: the result is the complex arithmetic of the
// values (a real operand is x + 0i), complex when either operand is.
TEST_F(VecArith, InPlaceWholeFormsMixRealAndComplexOperands) {
    // All four combinations of target and operand kind are run for each of the four operations,
    // sixteen cases in all.
    for (const TBinary& Op : Binaries)
        for (bool SelfComplex : {false, true})
            for (bool VecComplex : {false, true}) {
                TVec S, V;
                Set(S, A, SelfComplex);
                Set(V, B, VecComplex);
                Op.InPlace(S, V);
                // The expected flag is the OR of the two kinds: a real target becomes complex when
                // the operand is.
                ExpectValues(S, Apply(Kind(A, SelfComplex), Kind(B, VecComplex), Op.Ref), SelfComplex || VecComplex,
                             std::string(Op.Name) + " self " + (SelfComplex ? "complex" : "real") + ", vec " +
                                 (VecComplex ? "complex" : "real"));
            }
}

// The same S and V are reused, so each step starts from the previous result.
TEST_F(VecArith, MixedOperandsTouchOnlyWhatTheOperationSays) {
    // A complex vector plus a real one changes only the real parts; a real
    // vector minus a complex one negates the imaginary parts; a complex
    // vector times a real one scales both parts.
    TVec S, V;
    // (1+5i) + 2 = 3+5i, then (3+5i) * 2 = 6+10i.
    Set(S, CV{{1, 5}}, true);
    Set(V, CV{2}, false);
    S.Add(V);
    ExpectValues(S, CV{{3, 5}}, true, "complex + real");
    S.Mul(V);
    ExpectValues(S, CV{{6, 10}}, true, "complex * real");
    // S is set real again, so the subtraction has to make it complex: 1 - (2+3i) = -1-3i.
    Set(S, CV{1}, false);
    Set(V, CV{{2, 3}}, true);
    S.Sub(V);
    ExpectValues(S, CV{{-1, -3}}, true, "real - complex");
}

// A real vector marked as a sub-range must not be turned complex by an operand.
TEST_F(VecArith, RealWindowCannotTakeAComplexOperand) {
    TVec S, V;
    Set(S, CV{1, 2}, false);
    Set(V, CV{{1, 1}, {2, 2}}, true);
    // The flag is set after the values, since Set may need to resize or change S's kind.
    S.SetIsSubRange(true);
    EXPECT_EQ(RaisedMessage([&] { S.Mul(V); }), "IsSubRange = True!");
    // The flag is cleared before the check, so ExpectValues reads S as an ordinary vector.
    S.SetIsSubRange(false);
    ExpectValues(S, CV{1, 2}, false, "the window keeps its shape and values");
}

// Trace for (V, 1, 2, 3): S[2..4] op= V[1..3], while S[0] and S[1] keep A's values.
TEST_F(VecArith, InPlaceRangeFormsChangeOnlyTheirRange) {
    for (const TBinary& Op : Binaries)
        for (bool Complex : {false, true}) {
            TVec S, V;
            Set(S, A, Complex);
            Set(V, B, Complex);
            Op.InPlaceRange(S, V, 1, 2, 3);
            CV Expected = Kind(A, Complex);
            const CV Vb = Kind(B, Complex);
            for (int I = 0; I < 3; ++I)
                Expected[2 + I] = Op.Ref(Expected[2 + I], Vb[1 + I]);
            ExpectValues(S, Expected, Complex, std::string(Op.Name) + " TVec0 range");
        }
}

// The target has six elements, one more than the operands, so its length cannot come from them.
TEST_F(VecArith, TwoOperandRangeFormsWriteOnlyTheirRange) {
    for (const TBinary& Op : Binaries)
        for (bool Complex : {false, true}) {
            TVec S, X, Y;
            const CV Start = {{9, 9}, {8, 8}, {7, 7}, {6, 6}, {5, 5}, {4, 4}};
            Set(S, Start, Complex);
            Set(X, A, Complex);
            Set(Y, B, Complex);
            // Trace for (1, 2, 3, 3): S[3..5] = X[1..3] op Y[2..4], which ends exactly at S's end,
            // and S[0..2] keep Start.
            Op.Range(S, X, Y, 1, 2, 3, 3);
            CV Expected = Kind(Start, Complex);
            const CV Xa = Kind(A, Complex), Yb = Kind(B, Complex);
            for (int I = 0; I < 3; ++I)
                Expected[3 + I] = Op.Ref(Xa[1 + I], Yb[2 + I]);
            ExpectValues(S, Expected, Complex, std::string(Op.Name) + " TVec1 range");
        }
}

// Add(V, ScaleRe, ScaleIm) adds (ScaleRe + ScaleIm i) * V.
TEST_F(VecArith, ScaledAddUsesTheComplexScaleOrItsRealPart) {
    TVec S, V;
    Set(S, A, true);
    Set(V, B, true);
    // With complex operands, 2.0 and -1.0 form the scale 2-1i.
    S.Add(V, 2.0, -1.0);
    ExpectValues(S, Apply(A, B, [](C X, C Y) { return X + C(2, -1) * Y; }), true, "complex scaled");

    Set(S, A, false);
    Set(V, B, false);
    // V is real here, so the scale is passed with a zero imaginary part.
    S.Add(V, 2, 0);
    ExpectValues(S, Apply(RealParts(A), RealParts(B), [](C X, C Y) { return X + 2.0 * Y; }), false,
                 "real scaled, Add(Vec, 2, 0)");
    Set(S, A, false);
    // V is still the real vector from above, and only S is reset; the imaginary part 7 has no
    // effect on a real target.
    S.Add(V, 3.0, 7.0);
    ExpectValues(S, Apply(RealParts(A), RealParts(B), [](C X, C Y) { return X + 3.0 * Y; }), false,
                 "a real target ignores ScaleIm");

    Set(S, A, true);
    Set(V, B, true);
    // Argument order is (V, VecIndex 1, Index 0, Len 2, ScaleRe, ScaleIm), so S[0..1] += (0.5+1i)
    // * B[1..2] and S[2..4] keep A.
    S.Add(V, 1, 0, 2, 0.5, 1.0);
    CV Expected = A;
    for (int I = 0; I < 2; ++I)
        Expected[I] += C(0.5, 1.0) * B[1 + I];
    ExpectValues(S, Expected, true, "scaled range");
}

// Divide multiplies by a reciprocal limited by the threshold, while DivideVec divides exactly.
TEST_F(VecArith, DivideLimitsTheReciprocalAndDivideVecDividesExactly) {
    TVec S, V;
    Set(S, CV{3, -2, 1}, false);
    Set(V, CV{0, -0.0, 4}, false);
    // 3 * (1/1e-10) = 3e10 for the zero, and 1/4 is exact because 4 is above the limit.
    S.Divide(V, 1e-10);
    EXPECT_EQ(S.Values()[0], 3e10);
    // -0 yields a limited reciprocal of -1e10, so -2 * -1e10 = +2e10.
    EXPECT_EQ(S.Values()[1], 2e10) << "the limited reciprocal keeps the sign of -0";
    EXPECT_EQ(S.Values()[2], 0.25);

    // Against the same V: 3/0 gives +inf and 0/-0 gives NaN, with no limit applied.
    Set(S, CV{3, 0, 1}, false);
    S.DivideVec(V);
    EXPECT_EQ(S.Values()[0], INFINITY);
    EXPECT_TRUE(std::isnan(S.Values()[1]));
    EXPECT_EQ(S.Values()[2], 0.25);
}

// Both constants are pinned, one by its exact bit pattern and in decimal and one in decimal, so
// any change to either fails here.
TEST_F(VecArith, ThresholdConstants) {
    EXPECT_EQ(std::bit_cast<uint64_t>(DefaultThreshold), 0x0004000000000001u);
    EXPECT_EQ(DefaultThreshold, 5.56268464626801e-309);
    EXPECT_EQ(CplxRecipThreshold, 7.458340731200208e-155);
    // DivideVec limits complex reciprocals with the complex threshold.
    TVec S, D;
    // 1e-200 is below CplxRecipThreshold, so the result's magnitude is limited to
    // 1/CplxRecipThreshold; multiplying it back by the threshold must give 1.
    Set(S, CV{{1, 0}}, true);
    Set(D, CV{{1e-200, 0}}, true);
    S.DivideVec(D);
    EXPECT_NEAR(std::abs(Get(S)[0]) * CplxRecipThreshold, 1.0, 1e-15);
}

// Each pass runs three DivideVec forms against std::complex division, for real and for complex
// vectors.
TEST_F(VecArith, DivideVecFormsAgreeWithComplexDivision) {
    for (bool Complex : {false, true}) {
        const CV Num = Kind(A, Complex), Den = Kind(B, Complex);
        const char* K = Complex ? " complex" : " real";
        TVec S, N, D;
        Set(N, A, Complex);
        Set(D, B, Complex);
        // S is empty here, so this form has to take its length and kind from the operands.
        S.DivideVec(N, D);
        ExpectValues(S, Apply(Num, Den, [](C X, C Y) { return X / Y; }), Complex, std::string("Num/Den") + K);

        // S is reset to A before each in-place form, so each result depends only on its own call.
        Set(S, A, Complex);
        S.DivideVec(D);
        ExpectValues(S, Apply(Num, Den, [](C X, C Y) { return X / Y; }), Complex, std::string("Self/Vec") + K);

        Set(S, A, Complex);
        // Trace for (D, 1, 2, 3): S[2..4] = A[2..4] / B[1..3], while S[0..1] keep A.
        S.DivideVec(D, 1, 2, 3);
        CV Expected = Num;
        for (int I = 0; I < 3; ++I)
            Expected[2 + I] = Num[2 + I] / Den[1 + I];
        ExpectValues(S, Expected, Complex, std::string("range") + K);
    }
}

TEST_F(VecArith, ComplexInvLimitsWithTheSameThresholdInEveryForm) {
    // With Threshold 1e-3, 0.01 is above the limit and inverts exactly (its
    // square root, 0.0316, would have limited it); 1e-5i is below it and is
    // limited to magnitude 1/Threshold.
    const CV X = {{0.01, 0}, {0, 1e-5}, {3, 4}};
    // The three forms must agree bit for bit, as the exact comparisons below require.
    TVec InPlace, Copied, Ranged, Src;
    Set(Src, X, true);
    Set(InPlace, X, true);
    InPlace.Inv(1e-3);
    Copied.Inv(Src, 1e-3);
    Set(Ranged, X, true);
    // The range (0, 0, 3) covers the whole vector, so the result must equal the whole-vector
    // forms.
    Ranged.Inv(Src, 1e-3, 0, 0, 3);
    for (const TVec* V : {&InPlace, &Copied, &Ranged}) {
        const CV R = Get(*V);
        EXPECT_NEAR(R[0].real(), 100.0, 1e-12);
        EXPECT_NEAR(std::abs(R[1]), 1e3, 1e-9);
        // 1/(3+4i) = (3-4i)/25 = 0.12-0.16i.
        EXPECT_NEAR(R[2].real(), 0.12, 1e-15);
        EXPECT_NEAR(R[2].imag(), -0.16, 1e-15);
    }
    EXPECT_EQ(Get(InPlace), Get(Copied));
    EXPECT_EQ(Get(InPlace), Get(Ranged));

    // The copying form accepts the target itself.
    InPlace.Inv(InPlace, 1e-3);
    // Inverting 0.12-0.16i (magnitude 0.2, above the limit) returns 3+4i.
    EXPECT_NEAR(Get(InPlace)[2].real(), 3.0, 1e-14);
}

// Real Inv replaces a denominator below the threshold, here 0, by the threshold, so 1/0 becomes
// 1/0.1 = 10.
TEST_F(VecArith, RealInvFormsLimitWithThreshold) {
    TVec S, V;
    Set(V, CV{0.5, 0, -4}, false);
    S.Inv(V, 0.1);
    ExpectValues(S, CV{2, 10, -0.25}, false, "Inv(Vec)");
    Set(S, CV{1, 1, 1, 1}, false);
    // Arguments (V, VecIndex 1, Index 2, Len 2): S[2..3] = 1/V[1..2] = 10 and -0.25, and S[0..1]
    // stay 1.
    S.Inv(V, 0.1, 1, 2, 2);
    ExpectValues(S, CV{1, 1, 10, -0.25}, false, "Inv range");
    // In place, S becomes 1/1, 1/1, 1/10 and 1/-0.25, which gives the last two values 0.1 and -4.
    S.Inv(0.1);
    ExpectValues(S, CV{1, 1, 0.1, -4}, false, "Inv in place");
}

// ---- Scalars ---------------------------------------------------------------------------

TEST_F(VecArith, ScalarFormsOnWholeVectorsAndRanges) {
    // Each case pairs a call on the vector with the value expected at each index; range forms use
    // Index 1 and Len 3.
    struct Case {
        const char* What;
        std::function<void(TVec&)> Action;
        std::function<C(C, int)> Ref; // element value from the old one and its index
    };
    // Z and Tz hold the same scalar, one for the reference and one for the vector calls.
    const C Z(2, -3);
    const TCplx Tz{2, -3};
    // Indices 1..3, matching (Index 1, Len 3) in every range case.
    auto InRange = [](int I) { return I >= 1 && I < 4; };
    const Case Cases[] = {
        {"Offset(double)", [](TVec& V) { V.Offset(1.5); }, [](C X, int) { return X + 1.5; }},
        {"Offset(double, range)", [](TVec& V) { V.Offset(1.5, 1, 3); },
         [&](C X, int I) { return InRange(I) ? X + 1.5 : X; }},
        {"Offset(TCplx, range)", [&](TVec& V) { V.Offset(Tz, 1, 3); },
         [&](C X, int I) { return InRange(I) ? X + Z : X; }},
        {"Offset(TCplx)", [&](TVec& V) { V.Offset(Tz); }, [&](C X, int) { return X + Z; }},
        {"Scale(double)", [](TVec& V) { V.Scale(-2.5); }, [](C X, int) { return X * -2.5; }},
        {"Scale(double, range)", [](TVec& V) { V.Scale(-2.5, 1, 3); },
         [&](C X, int I) { return InRange(I) ? X * -2.5 : X; }},
        {"Scale(TCplx, range)", [&](TVec& V) { V.Scale(Tz, 1, 3); },
         [&](C X, int I) { return InRange(I) ? X * Z : X; }},
        {"Scale(TCplx)", [&](TVec& V) { V.Scale(Tz); }, [&](C X, int) { return X * Z; }},
        {"Sign", [](TVec& V) { V.Sign(); }, [](C X, int) { return -X; }},
        {"SetVal(double)", [](TVec& V) { V.SetVal(4.0); }, [](C, int) { return C(4.0); }},
        {"SetVal(double, range)", [](TVec& V) { V.SetVal(4.0, 1, 3); },
         [&](C X, int I) { return InRange(I) ? C(4.0) : X; }},
        {"SetVal(TCplx, range)", [&](TVec& V) { V.SetVal(Tz, 1, 3); }, [&](C X, int I) { return InRange(I) ? Z : X; }},
        {"SetVal(TCplx)", [&](TVec& V) { V.SetVal(Tz); }, [&](C, int) { return Z; }},
        {"SetZero", [](TVec& V) { V.SetZero(); }, [](C, int) { return C(0); }},
        {"SetZero(range)", [](TVec& V) { V.SetZero(1, 3); }, [&](C X, int I) { return InRange(I) ? C(0) : X; }},
    };
    // Every case runs on a fresh real and a fresh complex copy of A.
    for (const Case& K : Cases)
        for (bool Complex : {false, true}) {
            TVec V;
            Set(V, A, Complex);
            K.Action(V);
            CV Expected;
            const CV Old = Kind(A, Complex);
            for (int I = 0; I < 5; ++I) {
                // The reference works in complex arithmetic; for a real vector only its real part
                // is kept.
                const C E = K.Ref(Old[I], I);
                // A real vector keeps only the real part of a complex scalar's effect.
                Expected.push_back(Complex ? E : C(E.real(), 0.0));
            }
            ExpectValues(V, Expected, Complex, std::string(K.What) + (Complex ? " complex" : " real"));
        }
}

// The real parts 3 and 1 are used and the imaginary parts 100 are dropped: 1,2 become 3,6 and then
// 4,7.
TEST_F(VecArith, RealVectorUsesTheRealPartOfComplexScalars) {
    TVec V;
    Set(V, CV{1, 2}, false);
    V.Scale(TCplx{3, 100});
    ExpectValues(V, CV{3, 6}, false, "Scale(TCplx)");
    V.Offset(TCplx{1, 100});
    ExpectValues(V, CV{4, 7}, false, "Offset(TCplx)");
}

// Values() is read as interleaved real and imaginary doubles, so Values()[1] is the -0 imaginary
// part of the first element.
TEST_F(VecArith, ScaleByOneAndSignTwiceChangeNothing) {
    TVec V;
    // NaN never compares equal, so the second element is checked through isnan and its imaginary
    // part rather than with EXPECT_EQ.
    Set(V, CV{{1, -0.0}, {NAN, 2}}, true);
    const CV Before = Get(V);
    V.Scale(1.0);
    EXPECT_TRUE(std::signbit(V.Values()[1])) << "Scale(1) leaves -0 as it is";
    // Sign returns the vector, so two negations chain and must restore every bit, including the
    // -0.
    V.Sign().Sign();
    const CV After = Get(V);
    EXPECT_EQ(After[0], Before[0]);
    EXPECT_TRUE(std::isnan(After[1].real()));
    EXPECT_EQ(After[1].imag(), 2.0);
}

// Normalize(V, Offset, Factor) gives (V - Offset) / Factor, sized and typed like V, whatever S
// held before.
TEST_F(VecArith, NormalizeFormsSubtractAndDivide) {
    TVec S, V;
    Set(S, CV{1}, false);
    Set(V, A, true);
    S.Normalize(V, TCplx{1, 1}, 2.0);
    ExpectValues(S, Apply(A, A, [](C X, C) { return (X - C(1, 1)) / 2.0; }), true, "TVecs complex");

    Set(V, A, false);
    // A real V with real scalars gives a real result: (x - 1) / 4.
    S.Normalize(V, 1.0, 4.0);
    ExpectValues(S, Apply(RealParts(A), A, [](C X, C) { return (X - 1.0) / 4.0; }), false, "TVec0 real");

    Set(V, A, true);
    S.Normalize(V, TCplx{1, -1}, TCplx{2, 1});
    ExpectValues(S, Apply(A, A, [](C X, C) { return (X - C(1, -1)) / C(2, 1); }), true, "TVec1 complex");
    Set(V, A, false);
    // A real V with complex scalars uses their real parts: (x - 1) / 2.
    S.Normalize(V, TCplx{1, -1}, TCplx{2, 1});
    ExpectValues(S, Apply(RealParts(A), A, [](C X, C) { return (X - 1.0) / 2.0; }), false,
                 "TVec1 real uses real parts");
}

// On reals, ThreshBottom takes max(x, bound) and ThreshTop takes min(x, bound).
TEST_F(VecArith, ThresholdsClampValuesAndMagnitudes) {
    TVec S, V;
    Set(V, A, false);
    // The real parts of A give 1.5, 0.3, 0.3, 3, 0.3, and the in-place ThreshTop then brings all
    // of them to 0.3.
    S.ThreshBottom(V, 0.3);
    ExpectValues(S, Apply(RealParts(A), A, [](C X, C) { return C(std::max(X.real(), 0.3)); }), false, "bottom");
    S.ThreshTop(0.3);
    ExpectValues(S, CV{0.3, 0.3, 0.3, 0.3, 0.3}, false, "top in place");
    Set(S, CV{9, 9, 9}, false);
    // Arguments (V, VecIndex 1, Index 0, Len 2): S[0..1] = min(-2, 0.3) and min(0.25, 0.3), and
    // S[2] keeps 9.
    S.ThreshTop(V, 0.3, 1, 0, 2);
    ExpectValues(S, CV{-2, 0.25, 9}, false, "top range");
    // The whole-vector form accepts S as its own source: -2 and 0.25 rise to 1, and 9 is kept.
    S.ThreshBottom(S, 1.0);
    ExpectValues(S, CV{1, 1, 9}, false, "bottom from itself");

    // Complex elements: the magnitude is clamped and the phase kept.
    Set(V, B, true);
    // B's magnitudes 1.12, 5, 1.27, 2 and 8.25 end up as 3, 4.5, 3, 3 and 4.5.
    S.ThreshBottom(V, 3.0);
    S.ThreshTop(4.5);
    const CV R = Get(S);
    for (size_t I = 0; I < B.size(); ++I) {
        EXPECT_NEAR(std::abs(R[I]), std::clamp(std::abs(B[I]), 3.0, 4.5), 1e-14) << I;
        EXPECT_NEAR(std::arg(R[I]), std::arg(B[I]), 1e-14) << I;
    }
    Set(S, CV{{0.1, 0}, {9, 9}}, true);
    // Copies V[1] into S[0] while clamping; S[1] keeps 9+9i.
    S.ThreshBottom(V, 3.0, 1, 0, 1);
    EXPECT_EQ(Get(S)[0], C(4, 3)) << "|4+3i| = 5 is above the bound";
}

// ---- Chaining, empty targets, the condition check switched off -----------------------------

TEST_F(VecArith, CallsChainOnTheTarget) {
    // Every call returns the target, so the whole chain acts on S and returns it.
    TVec S, X, Y;
    Set(X, A, true);
    Set(Y, B, true);
    TVec& R = S.Add(X, Y).Mul(X).Scale(TCplx{0, 1}).Offset(1.0).Sub(Y);
    EXPECT_EQ(&R, &S);
    CV Expected;
    for (size_t I = 0; I < A.size(); ++I)
        Expected.push_back((A[I] + B[I]) * A[I] * C(0, 1) + 1.0 - B[I]);
    ExpectValues(S, Expected, true, "chain");
}

// An empty target with an empty operand passes through every operation without raising or
// resizing.
TEST_F(VecArith, EmptyTargetsStayUnchanged) {
    TVec S, V;
    // S is set real explicitly, so the test can show that the empty complex operand leaves it
    // real.
    S.SetComplex(false);
    Set(V, CV{}, true);
    S.Add(V).Sub(V).Mul(V).Divide(V, Thr).Inv(Thr).Scale(2.0).Offset(1.0).SetVal(3.0).SetZero();
    EXPECT_EQ(S.Length(), 0);
    EXPECT_FALSE(S.Complex()) << "an empty real target does not take the operand's complex flag";
}

// With the check switched off, the aliasing test is skipped and a vector may be its own operand.
TEST_F(VecArith, WithoutConditionCheckTheOptionalTestsAreSkipped) {
    TVec S, V;
    Set(S, CV{1, 2}, false);
    S.SetConditionCheck(false);
    S.Add(S);
    ExpectValues(S, CV{2, 4}, false, "Add(Self) doubles the vector");

    // A real target's range reads a complex source as doubles when nobody checks.
    Set(V, CV{{10, 20}}, true);
    // Complex V holds two doubles, 10 and 20, which are added to the two real elements: 2+10 and
    // 4+20.
    S.Add(V, 0, 0, 2);
    ExpectValues(S, CV{12, 24}, false, "unchecked mixed range");

    // Len 0 and negative counts do nothing, whatever the indices.
    S.Add(V, -7, 99, 0).Mul(V, 99, -7, -3).DivideVec(V, -1, -1, 0);
    ExpectValues(S, CV{12, 24}, false, "nothing to do");

    // The exact division accepts the target as numerator.
    TVec N;
    Set(N, CV{{2, 2}}, true);
    N.SetConditionCheck(false);
    Set(V, CV{{0, 1}}, true);
    // (2+2i)/i = (2+2i)(-i) = 2-2i.
    N.DivideVec(N, V);
    ExpectValues(N, CV{{2, -2}}, true, "Self = Num unchecked");
}

// ---- Messages and their precedence ------------------------------------------------------------

struct TOperands {
    // Real and complex operands of five and four elements; the four-element ones are the first
    // four of A and of B.
    TVec R5, R4, C5, C4;
    TOperands() {
        Set(R5, A, false);
        Set(R4, CV(A.begin(), A.begin() + 4), false);
        Set(C5, B, true);
        Set(C4, CV(B.begin(), B.begin() + 4), true);
    }
};

struct TMessageCase {
    std::string What;
    std::function<void(TOperands&)> Action;
    std::string Expected;
};

// An empty Expected means the call must not raise. When a call fails, R5 and C5 must keep the
// values taken before it, and R5 must stay real.
void RunMessageCases(const std::vector<TMessageCase>& Cases) {
    for (const TMessageCase& K : Cases) {
        // Every case gets fresh operands, so a call that wrote nothing before raising cannot hide
        // a fault in a later case.
        TOperands O;
        const CV R5 = Get(O.R5), C5 = Get(O.C5);
        EXPECT_EQ(RaisedMessage([&] { K.Action(O); }), K.Expected) << K.What;
        if (!K.Expected.empty()) {
            EXPECT_EQ(Get(O.R5), R5) << K.What << ": a failing call writes nothing";
            EXPECT_EQ(Get(O.C5), C5) << K.What << ": a failing call writes nothing";
            EXPECT_FALSE(O.R5.Complex()) << K.What;
        }
    }
}

TEST_F(VecArith, AlwaysTestedMessagesInTheirOrder) {
    // Copied into each lambda, which captures T by value.
    const double T = Thr;
    // Messages are compared exactly, spacing included (some contain two spaces before "<>"), so
    // they must be copied as they stand.
    std::vector<TMessageCase> Cases = {
        // TVecs.Add: under ConditionCheck aliasing, then length; the scaled
        // complex test always.
        {"Add self", [](TOperands& O) { O.R5.Add(O.R5); }, "TVec.Add: Self = Vec"},
        {"Add length before scaled complex", [](TOperands& O) { O.R5.Add(O.C4, 2.0); }, "Vec.Length <> Length"},
        {"Add scaled complex", [](TOperands& O) { O.R5.Add(O.C5, 2, 0); }, "TVec.Add: Vec.Complex <> Complex"},
        {"Add scaled complex unchecked",
         [](TOperands& O) {
             // The scaled complex test stays active with the condition check off.
             O.R5.SetConditionCheck(false);
             O.R5.Add(O.C5, 1.0, 1.0);
         },
         "TVec.Add: Vec.Complex <> Complex"},
        {"Sub length", [](TOperands& O) { O.R5.Sub(O.R4); }, "Vec.Length <> Length"},
        {"Sub self", [](TOperands& O) { O.R5.Sub(O.R5); }, "Vec = Src"},
        {"Mul length", [](TOperands& O) { O.R5.Mul(O.C4); }, "Length <> Vec.Length"},
        {"Mul self", [](TOperands& O) { O.R5.Mul(O.R5); }, "Self = Vec"},
        {"Divide length", [T](TOperands& O) { O.R5.Divide(O.R4, T); }, "TVec.Divide: Length <> Vec.Length"},
        {"Divide self", [T](TOperands& O) { O.R5.Divide(O.R5, T); }, "TVec.Divide: Self = Vec"},
        {"Sub length unchecked",
         [](TOperands& O) {
             // The length test of Sub stays active with the condition check off.
             O.R5.SetConditionCheck(false);
             O.R5.Sub(O.R4);
         },
         "Vec.Length <> Length"},
        // Whole forms with two operands: length, complex, aliasing.
        {"Add pair length before complex", [](TOperands& O) { O.R4.Add(O.R5, O.C4); }, "Vec1.Length <> Vec2.Length"},
        {"Add pair complex", [](TOperands& O) { O.R4.Add(O.R5, O.C5); }, "Vec1.Complex <> Vec2.Complex"},
        {"Add pair self first", [](TOperands& O) { O.R5.Add(O.R5, O.R5); }, "(Self = Vec1) or (Self = Vec2)"},
        {"Add pair complex before aliasing", [](TOperands& O) { O.R5.Add(O.C5, O.R5); },
         "Vec1.Complex <> Vec2.Complex"},
        {"Add pair self second",
         [](TOperands& O) {
             // X is a separate real vector equal to A, so only the second operand aliases Self.
             TVec X;
             Set(X, A, false);
             O.R5.Add(X, O.R5);
         },
         "(Self = Vec1) or (Self = Vec2)"},
        {"Sub pair complex", [](TOperands& O) { O.R4.Sub(O.R5, O.C5); }, "Vec1.Complex  <> Vec2.Complex"},
        {"Mul pair complex", [](TOperands& O) { O.R4.Mul(O.C5, O.R5); }, "Vec1.Complex  <> Vec2.Complex"},
        {"Divide pair complex", [T](TOperands& O) { O.R4.Divide(O.C5, O.R5, T); }, "Vec1.Complex  <> Vec2.Complex"},
        {"Mul pair length", [](TOperands& O) { O.R4.Mul(O.R5, O.R4); }, "Vec1.Length <> Vec2.Length"},
        {"Divide pair length before aliasing", [T](TOperands& O) { O.R5.Divide(O.R4, O.R5, T); },
         "Vec1.Length <> Vec2.Length"},
        {"Sub pair length before aliasing", [](TOperands& O) { O.R4.Sub(O.R5, O.R4); }, "Vec1.Length <> Vec2.Length"},
        {"Mul pair length before aliasing", [](TOperands& O) { O.R5.Mul(O.R4, O.R5); }, "Vec1.Length <> Vec2.Length"},
        {"Sub pair alias", [](TOperands& O) { O.C5.Sub(O.C5, O.C5); }, "(Self = Vec1) or (Self = Vec2)"},
        // Normalize.
        {"Normalize complex of a real vector",
         [](TOperands& O) {
             // A complex offset needs a complex V; R5 is real.
             O.C5.Normalize(O.R5, TCplx{0, 0}, 1.0);
         },
         "Vec.Complex <> True"},
        {"Normalize real of a complex vector before self", [](TOperands& O) { O.C5.Normalize(O.C5, 0.0, 1.0); },
         "Vec.Complex = True"},
        {"Normalize real self", [](TOperands& O) { O.R5.Normalize(O.R5, 0.0, 1.0); }, "Self = Vec"},
        {"Normalize complex scalars self",
         [](TOperands& O) {
             O.R5.Normalize(O.R5, TCplx{}, TCplx{1, 0});
         },
         "Self = Vec"},
        // Scalar range forms: negative first, then the end.
        {"Offset negative Index", [](TOperands& O) { O.R5.Offset(1.0, -1, 2); }, "(Len <= 0) or (Index < 0)"},
        {"Offset negative before end", [](TOperands& O) { O.R5.Offset(TCplx{}, 9, -1); }, "(Len <= 0) or (Index < 0)"},
        {"Offset end", [](TOperands& O) { O.R5.Offset(1.0, 4, 2); }, "(Index + Len) > Length"},
        {"Offset complex end", [](TOperands& O) { O.C5.Offset(TCplx{}, 5, 1); }, "(Index + Len) > Length"},
        {"Offset Len 0 past the end", [](TOperands& O) { O.R5.Offset(1.0, 99, 0); }, ""},
        {"Scale end", [](TOperands& O) { O.R5.Scale(2.0, 4, 2); }, "Index+Len > Length"},
        {"Scale complex end", [](TOperands& O) { O.C5.Scale(TCplx{}, 3, 3); }, "Index+Len > Length"},
        {"SetVal end", [](TOperands& O) { O.R5.SetVal(2.0, 4, 2); }, "Index+Len > Length"},
        {"SetVal complex end", [](TOperands& O) { O.C5.SetVal(TCplx{}, 0, 6); }, "Index+Len > Length"},
        {"SetVal Len 0", [](TOperands& O) { O.R5.SetVal(2.0, 3, 0); }, ""},
        {"SetZero end", [](TOperands& O) { O.R5.SetZero(4, 2); }, "Len + Index > Length"},
    };
    RunMessageCases(Cases);
}

// The range forms reject a negative index or count in first place, Len = 0
// or not, and whatever their own end test says.
TEST_F(VecArith, ScalarRangeFormsRejectNegativeIndexAndCount) {
    // Every case below also passes an index or count that would fail another test, or a Len of 0,
    // yet the negative message comes first.
    const std::string Neg = "(Len <= 0) or (Index < 0)";
    const std::vector<TMessageCase> Cases = {
        {"Scale(double) Index", [](TOperands& O) { O.R5.Scale(2.0, -1, 0); }, Neg},
        {"Scale(double) Len", [](TOperands& O) { O.R5.Scale(2.0, 9, -1); }, Neg},
        {"Scale(TCplx) Index",
         [](TOperands& O) {
             O.C5.Scale(TCplx{2, 0}, -1, 2);
         },
         Neg},
        {"Scale(TCplx) Len",
         [](TOperands& O) {
             O.C5.Scale(TCplx{2, 0}, 0, -1);
         },
         Neg},
        {"SetVal(double) Index", [](TOperands& O) { O.R5.SetVal(2.0, -1, 2); }, Neg},
        {"SetVal(TCplx) Len",
         [](TOperands& O) {
             O.C5.SetVal(TCplx{2, 0}, 0, -1);
         },
         Neg},
        {"SetZero Index", [](TOperands& O) { O.R5.SetZero(-1, 1); }, Neg},
        {"SetZero Len", [](TOperands& O) { O.R5.SetZero(2, -1); }, Neg},
        {"Offset Len", [](TOperands& O) { O.R5.Offset(2.0, 0, -1); }, Neg},
    };
    RunMessageCases(Cases);
}

// The range forms tested under ConditionCheck with one source, in order:
// negative, source end, target end, complex, aliasing.
TEST_F(VecArith, OneSourceRangeMessagesInTheirOrder) {
    using TOp = std::function<void(TVec&, const TVec&, int32_t, int32_t, int32_t)>;
    // Add passes a scale of 2.0, so its scaled range form is the one tested.
    const std::pair<const char*, TOp> Ops[] = {
        {"Add", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Add(V, VI, I, L, 2.0); }},
        {"Sub", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Sub(V, VI, I, L); }},
        {"Mul", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Mul(V, VI, I, L); }},
        {"Divide", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Divide(V, Thr, VI, I, L); }},
        {"Inv", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Inv(V, Thr, VI, I, L); }},
        {"ThreshBottom",
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.ThreshBottom(V, 0.0, VI, I, L); }},
        {"ThreshTop", [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.ThreshTop(V, 0.0, VI, I, L); }},
    };
    std::vector<TMessageCase> Cases;
    for (const auto& Entry : Ops) {
        const std::string N = Entry.first;
        const TOp Op = Entry.second;
        // VecIndex -1 together with Index and Len 9: the negative test is reported before either
        // end.
        Cases.push_back({N + " negative VecIndex before the ends", [Op](TOperands& O) { Op(O.R5, O.C4, -1, 9, 9); },
                         "(Len <= 0) or (Index < 0) or (VecIndex < 0)"});
        Cases.push_back({N + " negative Len", [Op](TOperands& O) { Op(O.R5, O.R4, 0, 0, -2); },
                         "(Len <= 0) or (Index < 0) or (VecIndex < 0)"});
        // Len 0 with indices 9 and a complex source: no test fails.
        Cases.push_back({N + " Len 0 anywhere", [Op](TOperands& O) { Op(O.R5, O.C4, 9, 9, 0); }, ""});
        // VecIndex 3 + Len 2 > 4 and Index 4 + Len 2 > 5 both fail; the source end is reported.
        Cases.push_back({N + " source end before target end", [Op](TOperands& O) { Op(O.R5, O.C4, 3, 4, 2); },
                         "VecIndex + Len) > Vec.Length"});
        // Source 0 + 2 fits in four elements; target 4 + 2 > 5.
        Cases.push_back({N + " target end before complex", [Op](TOperands& O) { Op(O.R5, O.C4, 0, 4, 2); },
                         "(Index + Len) > Length"});
        // Ranges fit, and the real target has a complex source.
        Cases.push_back({N + " complex before aliasing", [Op](TOperands& O) { Op(O.R5, O.C5, 0, 0, 2); },
                         "Complex <> Vec.Complex"});
        // Both ends fit and the kinds match, leaving only the aliasing.
        Cases.push_back({N + " aliasing", [Op](TOperands& O) { Op(O.R5, O.R5, 0, 1, 2); }, "Self = Vec"});
        // The target is complex, the source is real and nothing checks, so the call must pass.
        Cases.push_back({N + " unchecked complex mismatch",
                         [Op](TOperands& O) {
                             O.C5.SetConditionCheck(false);
                             Op(O.C5, O.R5, 0, 0, 1);
                         },
                         ""});
    }
    RunMessageCases(Cases);
}

TEST_F(VecArith, TwoSourceRangeMessagesInTheirOrder) {
    // Per operation (in the order of Binaries): the negative message and the
    // target's complex message.
    const std::string Neg4 = "(Len <= 0) or (Index < 0) or (Vec1Index < 0) or (Vec2Index < 0)";
    // The entries follow the order of Binaries. Sub's negative message names only VecIndex, and
    // the complex texts differ in wording and spacing.
    const std::pair<std::string, std::string> Texts[] = {
        {Neg4, "Complex  <> Vec2.Complex"},
        {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", "Complex <> Vec1.Complex"},
        {Neg4, "Complex <> Vec1.Complex"},
        {Neg4, "Vec1.Complex  <> Complex"},
    };
    std::vector<TMessageCase> Cases;
    for (int I = 0; I < 4; ++I) {
        const std::string N = Binaries[I].Name;
        const auto Op = Binaries[I].Range;
        const auto& [Negative, TargetComplex] = Texts[I];
        Cases.push_back(
            {N + " negative Vec2Index", [Op](TOperands& O) { Op(O.R4, O.R5, O.C5, 9, -1, 9, 9); }, Negative});
        // Vec1 (3+2 > 4), Vec2 (4+2 > 5) and the target (3+2 > 4) all overrun; Vec1 is reported.
        Cases.push_back({N + " Vec1 end first", [Op](TOperands& O) { Op(O.R4, O.C4, O.R5, 3, 4, 3, 2); },
                         "(Vec1Index + Len) > Vec1.Length"});
        // Vec1 fits, while Vec2 (4+2 > 5) and the target (3+2 > 4) overrun; Vec2 is reported.
        Cases.push_back({N + " Vec2 end", [Op](TOperands& O) { Op(O.R4, O.C4, O.R5, 0, 4, 3, 2); },
                         "(Vec2Index + Len) > Vec2.Length"});
        // Only the target overruns: 3+2 > 4.
        Cases.push_back(
            {N + " target end", [Op](TOperands& O) { Op(O.R4, O.C4, O.R5, 0, 0, 3, 2); }, "(Index + Len) > Length"});
        // Ranges fit, and the sources are complex and real.
        Cases.push_back({N + " sources' complex", [Op](TOperands& O) { Op(O.R5, O.C4, O.R5, 0, 0, 0, 2); },
                         "Vec1.Complex  <> Vec2.Complex"});
        // Both sources are complex, and the target is real.
        Cases.push_back(
            {N + " target complex", [Op](TOperands& O) { Op(O.R5, O.C4, O.C5, 0, 0, 0, 2); }, TargetComplex});
        // The target R5 is also Vec2.
        Cases.push_back({N + " aliasing", [Op](TOperands& O) { Op(O.R5, O.R4, O.R5, 0, 0, 0, 2); },
                         "(Self = Vec1) or (Self = Vec2)"});
        // Len 0 with indices 9: nothing is tested.
        Cases.push_back({N + " Len 0", [Op](TOperands& O) { Op(O.R5, O.C4, O.C5, 9, 9, 9, 0); }, ""});
    }
    RunMessageCases(Cases);
}

TEST_F(VecArith, DivideVecMessagesInTheirOrder) {
    const std::vector<TMessageCase> Cases = {
        {"Num/Den length", [](TOperands& O) { O.R5.DivideVec(O.R4, O.C5); }, "Num.Length <> Den.Length"},
        {"Num/Den complex", [](TOperands& O) { O.R4.DivideVec(O.R5, O.C5); }, "Num.Complex  <> Den.Complex"},
        {"Num/Den aliasing", [](TOperands& O) { O.R5.DivideVec(O.R4, O.R5); }, "Num.Length <> Den.Length"},
        {"Num/Den self", [](TOperands& O) { O.C5.DivideVec(O.C5, O.C5); }, "(Self = Num) or (Self = Den)"},
        {"in place length", [](TOperands& O) { O.R5.DivideVec(O.C4); }, "Vec.Length <> Length"},
        {"in place complex", [](TOperands& O) { O.R5.DivideVec(O.C5); }, "Vec.Complex  <> Complex"},
        {"in place self", [](TOperands& O) { O.R5.DivideVec(O.R5); }, "(Self = Vec)"},
        {"in place unchecked",
         [](TOperands& O) {
             // Lengths of 4 and 5 pass with the check off, whereas Sub above still raises its
             // length message.
             O.R4.SetConditionCheck(false);
             O.R4.DivideVec(O.R5);
         },
         ""},
        // The range form tests its range, not the whole lengths.
        {"range within vectors of other lengths", [](TOperands& O) { O.R5.DivideVec(O.R4, 1, 2, 3); }, ""},
        {"range negative", [](TOperands& O) { O.R5.DivideVec(O.R4, -1, 9, 9); },
         "(Len <= 0) or (Index < 0) or (VecIndex < 0)"},
        {"range source end", [](TOperands& O) { O.R5.DivideVec(O.R4, 2, 4, 3); }, "VecIndex + Len) > Vec.Length"},
        {"range target end", [](TOperands& O) { O.R5.DivideVec(O.C4, 0, 3, 3); }, "(Index + Len) > Length"},
        {"range complex", [](TOperands& O) { O.R5.DivideVec(O.C4, 0, 0, 3); }, "Vec.Complex  <> Complex"},
        {"range self", [](TOperands& O) { O.R5.DivideVec(O.R5, 0, 1, 3); }, "(Self = Vec)"},
    };
    RunMessageCases(Cases);
}

} // namespace
