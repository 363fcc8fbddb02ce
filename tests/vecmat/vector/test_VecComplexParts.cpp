// Complex parts and conversions of vectors against reference loops over
// std::complex.
#include <gtest/gtest.h>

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

// The operands of most cases; real vectors use the real parts.
const CV A = {{1.5, 2}, {-2, 0.5}, {0.25, -1}, {3, 2}, {-0.75, -4}, {0, -2.5}};
// B is the second operand of the conjugate products and has six elements like A, so the whole
// forms pair them element by element; for example A[0] * conj(B[0]) = (1.5, 2) * (0.5, 1) =
// (-1.25, 2.5).
const CV B = {{0.5, -1}, {4, 3}, {-1.25, 0.25}, {-2, 0}, {8, -2}, {-3, 1}};
// Every element is (9, 9), so an element that a range form leaves unwritten stays (9, 9) and any
// written element differs from it.
const CV Filler = {{9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};

// m (cos p + i sin p), for any sign of m.
C Polar(double M, double P) { return C(M * std::cos(P), M * std::sin(P)); }

// The reference maps are applied per element by Map and MapRange; the real-valued ones wrap their
// number in a one-argument C, so a real result is compared with a zero imaginary part.
const TMap RefConj = [](C Z) { return std::conj(Z); };
const TMap RefAbs = [](C Z) { return C(std::abs(Z)); };
const TMap RefReal = [](C Z) { return C(Z.real()); };
const TMap RefImag = [](C Z) { return C(Z.imag()); };
const TMap RefArg = [](C Z) { return C(std::arg(Z)); };
const TMap RefNorm = [](C Z) { return C(std::norm(Z)); };
// The parts swap, e.g. (1.5, 2) becomes (2, 1.5), so two Flips give back the start.
const TMap RefFlip = [](C Z) { return C(Z.imag(), Z.real()); };
// (a, b) becomes (b, -a), e.g. (1.5, 2) becomes (2, -1.5).
const TMap RefFlipConj = [](C Z) { return C(Z.imag(), -Z.real()); };
// i(a + bi) = -b + ai, so (1.5, 2) becomes (-2, 1.5); four applications multiply by i^4 = 1 and
// give back the start.
const TMap RefMulI = [](C Z) { return C(0, 1) * Z; };

// Every test returns its temporaries to the cache.
class VecComplexParts : public TCacheCheckedTest {};

// ---- Whole forms with one source ------------------------------------------------------------

struct TUnary {
    // Used as the failure label for the row.
    const char* Name;
    // Writes into its first argument and returns a reference, which the test requires to be that
    // same first argument.
    std::function<TVec&(TVec&, const TVec&)> Op;
    // Chooses whether V holds A or only A's real parts.
    bool SourceComplex;
    // The expected value of each result element, from the matching source element.
    TMap Ref;
    // The kind S must have afterwards, whatever kind it started with.
    bool ResultComplex;
};

// Rows with a real source apply Ref to (x, 0). So "ExtendToComplex both" turns -2 into (-2, -2),
// and "Flip real" turns 1.5 into (0, 1.5).
const TUnary Unaries[] = {
    {"Conj complex", [](TVec& S, const TVec& V) -> TVec& { return S.Conj(V); }, true, RefConj, true},
    {"Conj real", [](TVec& S, const TVec& V) -> TVec& { return S.Conj(V); }, false, RefConj, false},
    {"Abs real", [](TVec& S, const TVec& V) -> TVec& { return S.Abs(V); }, false, RefAbs, false},
    {"Abs complex", [](TVec& S, const TVec& V) -> TVec& { return S.Abs(V); }, true, RefAbs, false},
    {"Mag", [](TVec& S, const TVec& V) -> TVec& { return S.Mag(V); }, true, RefAbs, false},
    {"RealPart complex", [](TVec& S, const TVec& V) -> TVec& { return S.RealPart(V); }, true, RefReal, false},
    {"RealPart real", [](TVec& S, const TVec& V) -> TVec& { return S.RealPart(V); }, false, RefReal, false},
    {"ImagPart", [](TVec& S, const TVec& V) -> TVec& { return S.ImagPart(V); }, true, RefImag, false},
    {"PhaseSpectrum", [](TVec& S, const TVec& V) -> TVec& { return S.PhaseSpectrum(V); }, true, RefArg, false},
    {"PowerSpectrum", [](TVec& S, const TVec& V) -> TVec& { return S.PowerSpectrum(V); }, true, RefNorm, false},
    {"Norm", [](TVec& S, const TVec& V) -> TVec& { return S.Norm(V); }, true, RefNorm, false},
    {"ExtendToComplex zero", [](TVec& S, const TVec& V) -> TVec& { return S.ExtendToComplex(V, true); }, false,
     [](C Z) { return Z; }, true},
    {"ExtendToComplex both", [](TVec& S, const TVec& V) -> TVec& { return S.ExtendToComplex(V, false); }, false,
     [](C Z) { return C(Z.real(), Z.real()); }, true},
    {"ExtendToComplex complex", [](TVec& S, const TVec& V) -> TVec& { return S.ExtendToComplex(V, false); }, true,
     [](C Z) { return Z; }, true},
    {"Flip", [](TVec& S, const TVec& V) -> TVec& { return S.Flip(V); }, true, RefFlip, true},
    {"FlipConj", [](TVec& S, const TVec& V) -> TVec& { return S.FlipConj(V); }, true, RefFlipConj, true},
    {"MulI", [](TVec& S, const TVec& V) -> TVec& { return S.MulI(V); }, true, RefMulI, true},
    // A real X holds elements (x, 0).
    {"Flip real", [](TVec& S, const TVec& V) -> TVec& { return S.Flip(V); }, false, RefFlip, true},
    {"FlipConj real", [](TVec& S, const TVec& V) -> TVec& { return S.FlipConj(V); }, false, RefFlipConj, true},
    {"MulI real", [](TVec& S, const TVec& V) -> TVec& { return S.MulI(V); }, false, RefMulI, true},
};

// Each row runs once from a real target and once from a complex one, both of two elements. The
// result's kind and Length of six must therefore come from the operation, never from the target.
TEST_F(VecComplexParts, WholeFormsSizeTheTargetAndMatchTheReference) {
    for (const TUnary& Op : Unaries)
        for (bool TargetComplex : {false, true}) {
            // Fresh vectors on each pass, so no row sees another row's results.
            TVec S, V;
            Set(S, CV{{7, 7}, {7, 7}}, TargetComplex);
            Set(V, A, Op.SourceComplex);
            TVec& R = Op.Op(S, V);
            // The returned reference must be the target itself, so that calls can be chained.
            EXPECT_EQ(&R, &S) << Op.Name;
            ExpectValues(S, Map(Kind(A, Op.SourceComplex), Op.Ref), Op.ResultComplex, Op.Name);
            // The source must keep both its values and its kind.
            ExpectValues(V, Kind(A, Op.SourceComplex), Op.SourceComplex, std::string(Op.Name) + " source kept");
        }
}

TEST_F(VecComplexParts, InPlaceWholeForms) {
    TVec S;
    // The in-place forms run in sequence on one S; each expectation depends on the calls before
    // it.
    Set(S, A, true);
    S.Conj();
    ExpectValues(S, Map(A, RefConj), true, "Conj complex");
    Set(S, A, false);
    S.Conj();
    // For a real vector, Conj in place leaves every value as it was.
    ExpectValues(S, RealParts(A), false, "Conj of a real vector changes nothing");
    // Abs acts on the real parts left by the previous step, so -2 becomes 2 and -0.75 becomes
    // 0.75.
    S.Abs();
    ExpectValues(S, Map(RealParts(A), RefAbs), false, "Abs");
    for (bool ZeroIm : {true, false}) {
        Set(S, A, false);
        // A real vector becomes complex: (x, 0) when ZeroIm is set, (x, x) otherwise, so -2
        // becomes (-2, 0) or (-2, -2).
        S.ExtendToComplex(ZeroIm);
        ExpectValues(S, Map(RealParts(A), [&](C Z) { return C(Z.real(), ZeroIm ? 0.0 : Z.real()); }), true,
                     ZeroIm ? "ExtendToComplex (x, 0)" : "ExtendToComplex (x, x)");
        // The expectation is identical to the one before, so a vector that is already complex
        // ignores ZeroIm and keeps its values.
        S.ExtendToComplex(ZeroIm);
        ExpectValues(S, Map(RealParts(A), [&](C Z) { return C(Z.real(), ZeroIm ? 0.0 : Z.real()); }), true,
                     "a complex vector is unchanged");
    }
}

TEST_F(VecComplexParts, SplittingJoiningAndPolarFormsRoundTrip) {
    TVec Z, Re, Im, Back;
    Set(Z, A, true);
    Set(Re, Filler, true); // outputs that were complex become real with Z's Length
    // Im starts as one complex element; the expectations below need it to end as six real
    // elements.
    Set(Im, CV{1}, true);
    Z.CplxToReal(Re, Im);
    ExpectValues(Re, Map(A, RefReal), false, "CplxToReal real parts");
    ExpectValues(Im, Map(A, RefImag), false, "CplxToReal imaginary parts");
    // Back starts empty; RealToCplx sizes it to six complex elements, which must equal A again.
    Back.RealToCplx(Re, Im);
    ExpectValues(Back, A, true, "RealToCplx");

    // Re and Im are reused as the amplitude and phase outputs; e.g. (3, 2) gives amplitude
    // sqrt(13) and phase atan2(2, 3).
    Z.CartToPolar(Re, Im);
    ExpectValues(Re, Map(A, RefAbs), false, "CartToPolar amplitudes");
    ExpectValues(Im, Map(A, RefArg), false, "CartToPolar phases");
    // Back starts real with three elements; PolarToCart must make it complex with six.
    Set(Back, CV{1, 2, 3}, false);
    Back.PolarToCart(Re, Im);
    // The expectation is built with the same cosine and sine formula applied to A's polar form, so
    // it is compared with that result rather than with A itself.
    ExpectValues(Back, Map(A, [](C X) { return Polar(std::abs(X), std::arg(X)); }), true, "PolarToCart");
}

TEST_F(VecComplexParts, EmptyVectors) {
    TVec S, E, Re, Im;
    Set(S, A, true);
    // An empty complex source.
    E.Size(0, true);
    // S held six complex elements; the power spectrum of an empty source leaves it real and empty.
    S.PowerSpectrum(E);
    EXPECT_FALSE(S.Complex());
    EXPECT_EQ(S.Length(), 0);
    E.Size(0, false);
    // RaisedMessage gives the message of what the call raises, or an empty string when nothing is
    // raised.
    EXPECT_EQ(RaisedMessage([&] { S.Norm(E); }), "") << "an empty real source is no error either";
    EXPECT_EQ(RaisedMessage([&] { E.Abs(); }), "");
    E.Size(0, true);
    EXPECT_EQ(RaisedMessage([&] { E.Abs(); }), "") << "an empty complex vector does nothing";
    E.Size(0, false);
    Set(Re, A, false);
    // CartToPolar on a real Self raises "Not complex!" in the message table below, but an empty
    // Self returns before that test.
    EXPECT_EQ(RaisedMessage([&] { E.CartToPolar(Re, Im); }), "") << "an empty real Self does nothing";
    // Re keeps its six elements, so nothing was written to it.
    EXPECT_EQ(Re.Length(), 6);
}

// ---- Conjugate products ----------------------------------------------------------------------

TEST_F(VecComplexParts, ConjMulWholeFormsMatchTheReferenceAndKeepTheOperand) {
    // All four kind combinations of Self and operand.
    for (bool SelfComplex : {false, true})
        for (bool VecComplex : {false, true}) {
            const std::string What = std::string("self ") + (SelfComplex ? "complex" : "real") + ", vec " +
                                     (VecComplex ? "complex" : "real");
            // The operands as the product sees them: real vectors use only the real parts.
            const CV X = Kind(A, SelfComplex), Y = Kind(B, VecComplex);
            CV Expected;
            // Reference: each element times the conjugate of its partner.
            for (size_t I = 0; I < X.size(); ++I)
                Expected.push_back(X[I] * std::conj(Y[I]));
            TVec S, V;
            Set(S, A, SelfComplex);
            Set(V, B, VecComplex);
            S.ConjMul(V);
            // The result is complex whenever either input is complex.
            ExpectValues(S, Expected, SelfComplex || VecComplex, "TVecs.ConjMul " + What);
            // The operand must keep its values and kind after the one-operand form.
            ExpectValues(V, Y, VecComplex, "TVecs.ConjMul operand " + What);
            if (SelfComplex && !VecComplex)
                continue; // the two-operand product of a complex and a real vector raises
            TVec T, X1;
            Set(X1, A, SelfComplex);
            // The two-operand form writes an empty T, so T is sized from the inputs.
            T.ConjMul(X1, V);
            ExpectValues(T, Expected, SelfComplex || VecComplex, "TVec.ConjMul " + What);
        }
}

TEST_F(VecComplexParts, ConjMulOfAValueByItselfIsItsSquaredMagnitude) {
    // S and V are distinct objects holding equal values; ConjMul of a vector with itself raises
    // "Self = Vec".
    TVec S, V;
    Set(S, A, true);
    Set(V, A, true);
    S.ConjMul(V);
    ExpectValues(S, Map(A, RefNorm), true, "z * conj(z)");
    // (a + bi)(a - bi) has the imaginary part -ab + ba, which is exactly zero, so equality is
    // tested exactly; e.g. (1.5, 2) gives (6.25, 0).
    for (C Z : Get(S))
        EXPECT_EQ(Z.imag(), 0.0);
    ExpectValues(V, A, true, "the operand holds its former values");
}

TEST_F(VecComplexParts, ConjMulRangeFormsTouchExactlyTheirRange) {
    for (bool Complex : {false, true}) {
        const CV X = Kind(A, Complex), Y = Kind(B, Complex);
        TVec S, V;
        Set(S, A, Complex);
        Set(V, B, Complex);
        // Arguments are VecIndex 3, Index 1, Len 2, so S[1] = A[1] * conj(B[3]) = (-2, 0.5) * (-2,
        // 0) = (4, -1), and S[2] uses B[4].
        S.ConjMul(V, 3, 1, 2); // odd VecIndex
        // Elements outside the range keep their values.
        CV Expected = X;
        for (int I = 0; I < 2; ++I)
            Expected[1 + I] = X[1 + I] * std::conj(Y[3 + I]);
        ExpectValues(S, Expected, Complex, "TVec0.ConjMul");
        ExpectValues(V, Y, Complex, "TVec0.ConjMul restores exactly its range of the operand");

        TVec T, X1;
        Set(T, Filler, Complex);
        Set(X1, A, Complex);
        // Arguments are Vec1Index 0, Vec2Index 2, Index 3, Len 3, as the loop below encodes:
        // T[3..5] = A[0..2] * conj(B[2..4]), and T[0..2] stay at Filler.
        T.ConjMul(X1, V, 0, 2, 3, 3);
        Expected = Kind(Filler, Complex);
        for (int I = 0; I < 3; ++I)
            Expected[3 + I] = X[I] * std::conj(Y[2 + I]);
        ExpectValues(T, Expected, Complex, "TVec1.ConjMul");
    }
}

TEST_F(VecComplexParts, ConjMulLeavesTheOperandAsItWasWhenTheProductRaises) {
    TVec S, V;
    Set(S, CV{{1, 1}}, true);
    Set(V, A, true);
    // S has one element and V has six.
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V); }), "Length <> Vec.Length");
    ExpectValues(V, A, true, "TVecs form");
    EXPECT_EQ(RaisedMessage([&] { V.ConjMul(V); }), "Self = Vec");
    ExpectValues(V, A, true, "Self = Vec");
    // A real window cannot become complex: the product raises after its tests.
    Set(S, RealParts(A), false);
    S.SetIsSubRange(true);
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V); }), "IsSubRange = True!");
    S.SetIsSubRange(false);
    ExpectValues(V, A, true, "restored after a raise inside the product");
    Set(S, A, true);
    // Index 5 + Len 2 = 7 exceeds Length 6.
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V, 0, 5, 2); }), "(Index + Len) > Length");
    ExpectValues(V, A, true, "TVec0 form");
}

TEST_F(VecComplexParts, ConjMulRaisesBeforeWriting) {
    TVec S, V1, V2;
    Set(V1, A, true);
    Set(V2, B, true);
    // TVec1: the product's test fails after the conjugation's passed.
    Set(S, Filler, true);
    // The order is Vec1Index 5, Vec2Index 0, Index 0, Len 2. V2's range passes, and then 5 + 2 = 7
    // > 6 fails for V1, yet S must still hold Filler.
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V1, V2, 5, 0, 0, 2); }), "VecIndex + Len) > Vec.Length");
    ExpectValues(S, Filler, true, "TVec1 target untouched");
    // TVec without ConditionCheck: the product with Self raises before Self
    // receives conj(Vec2).
    V1.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { V1.ConjMul(V1, V2); }), "Self = Vec");
    ExpectValues(V1, A, true, "Vec1 = Self untouched");
    Set(S, CV{1}, true);
    S.SetConditionCheck(false);
    Set(V1, CV{{1, 2}}, true);
    // S and V1 have one element and V2 has six. With ConditionCheck off, the reported message is
    // the product's own length test, not "Vec1.Length <> Vec2.Length".
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V1, V2); }), "Length <> Vec.Length");
    ExpectValues(S, CV{1}, true, "TVec target untouched");
}

TEST_F(VecComplexParts, ConjMulOperandRangeIsTestedWithoutConditionCheck) {
    TVec S, V;
    Set(S, A, true);
    Set(V, B, true);
    S.SetConditionCheck(false);
    // VecIndex 5 + Len 2 = 7 exceeds V's Length 6, and this is caught even with ConditionCheck
    // off.
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V, 5, 0, 2); }), "VecIndex+Len > Vec.Length");
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V, -1, 0, 2); }), "(Len <= 0) or (Index < 0) or (VecIndex < 0)");
    // With Len 0 nothing is done, even though VecIndex is negative.
    EXPECT_EQ(RaisedMessage([&] { S.ConjMul(V, -1, 0, 0); }), "") << "Len = 0 does nothing";
    ExpectValues(V, B, true, "operand untouched");
    ExpectValues(S, A, true, "target untouched");
}

// ---- Range forms --------------------------------------------------------------------------------

struct TRangeCase {
    const char* Name;
    std::function<void(TVec&, const TVec&, int32_t, int32_t, int32_t)> Op; // Self, X, XIndex, Index, Len
    // Chooses whether X holds A or only A's real parts.
    bool SourceComplex;
    // The kind of the target; it does not change, so Abs and Mag write a real target from a
    // complex source.
    bool TargetComplex;
    // The expected value of each element written in the range.
    TMap Ref;
};

// Every row is called as (Self, X, XIndex, Index, Len).
const TRangeCase RangeCases[] = {
    {"Conj complex", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Conj(X, XI, I, L); }, true, true,
     RefConj},
    {"Conj real", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Conj(X, XI, I, L); }, false, false,
     RefConj},
    {"Abs real", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Abs(X, XI, I, L); }, false, false,
     RefAbs},
    {"Abs complex", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Abs(X, XI, I, L); }, true, false,
     RefAbs},
    {"Mag", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Mag(X, XI, I, L); }, true, false, RefAbs},
    {"Flip", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.Flip(X, XI, I, L); }, true, true,
     RefFlip},
    {"FlipConj", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.FlipConj(X, XI, I, L); }, true, true,
     RefFlipConj},
    {"MulI", [](TVec& S, const TVec& X, int32_t XI, int32_t I, int32_t L) { S.MulI(X, XI, I, L); }, true, true,
     RefMulI},
};

TEST_F(VecComplexParts, RangeFormsWriteOnlyTheirRangeWithAndWithoutConditionCheck) {
    for (const TRangeCase& Op : RangeCases)
        for (bool Check : {true, false}) {
            const std::string What = std::string(Op.Name) + (Check ? " checked" : " unchecked");
            TVec S, X;
            Set(S, Filler, Op.TargetComplex);
            Set(X, A, Op.SourceComplex);
            S.SetConditionCheck(Check);
            // XIndex 3, Index 1, Len 2: S[1..2] = Ref(A[3..4]), e.g. for Conj complex S[1] =
            // conj((3, 2)) = (3, -2).
            Op.Op(S, X, 3, 1, 2);
            // MapRange takes the target's start values, the source, XIndex, Index, Len and the
            // map, in the same order as the call.
            ExpectValues(S, MapRange(Kind(Filler, Op.TargetComplex), Kind(A, Op.SourceComplex), 3, 1, 2, Op.Ref),
                         Op.TargetComplex, What);
            // Len 0 at indexes 6, one past the last element, is accepted both with and without
            // ConditionCheck and writes nothing.
            Op.Op(S, X, 6, 6, 0);
            ExpectValues(S, MapRange(Kind(Filler, Op.TargetComplex), Kind(A, Op.SourceComplex), 3, 1, 2, Op.Ref),
                         Op.TargetComplex, What + ": Len = 0 does nothing");
        }
}

TEST_F(VecComplexParts, PartsRangeForms) {
    for (bool Check : {true, false}) {
        TVec Z, Re, Im;
        Set(Z, A, true);
        Z.SetConditionCheck(Check);
        Set(Re, Filler, false);
        Set(Im, Filler, false);
        // ReIndex 1, ImIndex 2, Index 3, Len 3: Re[1..3] gets the real parts and Im[2..4] the
        // imaginary parts of A[3..5]; the other elements stay 9.
        Z.CplxToReal(Re, Im, 1, 2, 3, 3);
        ExpectValues(Re, MapRange(RealParts(Filler), A, 3, 1, 3, RefReal), false, "CplxToReal range: real parts");
        ExpectValues(Im, MapRange(RealParts(Filler), A, 3, 2, 3, RefImag), false, "CplxToReal range: imag parts");

        Set(Z, Filler, true);
        Z.SetConditionCheck(Check);
        Set(Re, A, false);
        Set(Im, B, false);
        // ReIndex 1, ImIndex 4, Index 2, Len 2: Z[2] = (A[1].re, B[4].re) = (-2, 8) and Z[3] =
        // (0.25, -3).
        Z.RealToCplx(Re, Im, 1, 4, 2, 2);
        CV Expected = Filler;
        for (int I = 0; I < 2; ++I)
            Expected[2 + I] = C(A[1 + I].real(), B[4 + I].real());
        ExpectValues(Z, Expected, true, "RealToCplx range");

        // The polar range: amplitudes and phases from their own indexes into
        // a real target made complex without resizing (12 doubles: 6 elements).
        TVec P;
        Set(P, CV(12, C(9)), false);
        P.SetConditionCheck(Check);
        Set(Re, A, false);
        Set(Im, B, false);
        // AIndex 1, PIndex 2, Index 3, Len 3; the amplitudes can be negative, e.g. P[3] =
        // Polar(-2, -1.25).
        P.PolarToCart(Re, Im, 1, 2, 3, 3);
        // The unwritten elements are the twelve 9s read in pairs, so each is (9, 9).
        Expected = CV(6, C(9, 9));
        for (int I = 0; I < 3; ++I)
            Expected[3 + I] = Polar(A[1 + I].real(), B[2 + I].real());
        ExpectValues(P, Expected, true, "PolarToCart range");

        Set(Z, A, true);
        // Index 2, Len 3 reads A[2..4] but writes Re[0..2] and Im[0..2]; the later elements keep
        // A's and B's real parts.
        Z.CartToPolar(Re, Im, 2, 3);
        CV Amp = RealParts(A), Ph = RealParts(B);
        for (int I = 0; I < 3; ++I) {
            Amp[I] = std::abs(A[2 + I]);
            Ph[I] = std::arg(A[2 + I]);
        }
        ExpectValues(Re, Amp, false, "CartToPolar range amplitudes");
        ExpectValues(Im, Ph, false, "CartToPolar range phases");
    }
}

// ---- Part exchanges ------------------------------------------------------------------------------

TEST_F(VecComplexParts, ExchangesRepeatedRestoreTheValues) {
    TVec S;
    Set(S, A, true);
    // Each Flip returns the vector, so the calls chain.
    S.Flip(0, 6).Flip(0, 6);
    ExpectValues(S, A, true, "Flip twice");
    for (int I = 0; I < 4; ++I)
        S.MulI(0, 6);
    ExpectValues(S, A, true, "MulI four times");
    // Only elements 1 and 2 change, e.g. (-2, 0.5) becomes (0.5, 2).
    S.FlipConj(1, 2);
    ExpectValues(S, MapRange(A, A, 1, 1, 2, RefFlipConj), true, "FlipConj in place on a range");
    Set(S, CV{{1, 2}}, true);
    // The whole form accepts Self as its source, whereas the range form with unequal indexes
    // raises "Self = Vec".
    S.FlipConj(S);
    ExpectValues(S, CV{{2, -1}}, true, "FlipConj of (a, b) is (b, -a)");
}

TEST_F(VecComplexParts, ExchangesOfARealVectorTakeItWhole) {
    TVec S, X;
    Set(X, A, false);
    Set(S, A, false);
    S.MulI(0, 6); // MulI also accepts the target's Length; X is the target
    // Each real x becomes (0, x), so the vector becomes complex with six elements.
    ExpectValues(S, Map(RealParts(A), RefMulI), true, "MulI of a real vector in place");
    // A range form with a real source raises this message for Flip and MulI, and for FlipConj with
    // ConditionCheck off too.
    EXPECT_EQ(RaisedMessage([&] { S.Flip(X, 0, 0, 2); }), "(X.Complex = false) and (Len = -1)");
    EXPECT_EQ(RaisedMessage([&] { S.MulI(X, 0, 0, 2); }), "(X.Complex = false) and (Len = -1)");
    S.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { S.FlipConj(X, 0, 0, 3); }), "(X.Complex = false) and (Len = -1)")
        << "a range of a real source is never ignored silently";
}

// ---- Messages and their order ------------------------------------------------------------------------

struct TRaiseCase {
    // The message the action must raise, matched as is.
    const char* Expected;
    std::function<void(TVec& S, TVec& Z, TVec& R)> Act; // S: target; Z complex (A); R real (A)
};

// Each row checks only the first failing test. S.Conj(Z, -1, 0, 9) fails both the sign and the
// range tests, but reports the sign. For Abs of a real source, the ranges are tested before the
// signs: S.Abs(R, -1, 0, 9) reports -1 + 9 = 8 > 6.
const TRaiseCase Raises[] = {
    {"TVec.Abs: Complex = True", [](TVec&, TVec& Z, TVec&) { Z.Abs(); }},
    {"Self = Vec", [](TVec&, TVec&, TVec& R) { R.Abs(R); }},
    {"Complex = False", [](TVec&, TVec&, TVec& R) { R.Mag(R); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Mag(Z); }},
    {"Vec.Complex = False", [](TVec& S, TVec&, TVec& R) { S.ImagPart(R); }},
    {"Vec.Complex = False", [](TVec&, TVec&, TVec& R) { R.PhaseSpectrum(R); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.PhaseSpectrum(Z); }},
    {"Vec.Complex = False", [](TVec& S, TVec&, TVec& R) { S.PowerSpectrum(R); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Norm(Z); }},
    {"Self = Vec", [](TVec&, TVec&, TVec& R) { R.RealPart(R); }},
    {"Complex = False", [](TVec& S, TVec&, TVec& R) { R.CplxToReal(S, S); }},
    {"(Self = ReVec) or (Self = ImVec)", [](TVec& S, TVec& Z, TVec&) { Z.CplxToReal(S, Z); }},
    {"ReVec.Length <> ImVec.Length", [](TVec& S, TVec&, TVec& R) { R.RealToCplx(R, S.Size(2, false)); }},
    {"(Self = ReVec) or (Self = ImVec)", [](TVec& S, TVec&, TVec& R) { S.Size(6, false).RealToCplx(R, S); }},
    {"Self = Src", [](TVec&, TVec&, TVec& R) { R.ExtendToComplex(R, true); }},
    {"TVec.CartToPolar: Not complex!", [](TVec& S, TVec&, TVec& R) { R.CartToPolar(S, S); }},
    {"(Self = AmpltVec) or (Self = PhaseVec)", [](TVec& S, TVec& Z, TVec&) { Z.CartToPolar(S, Z); }},
    {"AmpltVec.Complex = True", [](TVec& S, TVec& Z, TVec&) { S.PolarToCart(Z, Z); }},
    {"PhaseVec.Complex = True", [](TVec& S, TVec& Z, TVec& R) { S.PolarToCart(R, Z); }},
    {"AmpltVec.Length <> PhaseVec.Length", [](TVec& S, TVec&, TVec& R) { S.PolarToCart(R, S.Size(2, false)); }},
    {"(Self = AmpltVec) or (Self = PhaseVec)", [](TVec&, TVec&, TVec& R) { R.PolarToCart(R, R); }},
    {"Vec1.Length <> Vec2.Length", [](TVec& S, TVec& Z, TVec&) { S.ConjMul(Z, S.Size(1, true)); }},
    {"(Self = Vec1) or (Self = Vec2)", [](TVec&, TVec& Z, TVec& R) { Z.ConjMul(R, Z); }},
    {"Vec1.Complex  <> Vec2.Complex", [](TVec& S, TVec& Z, TVec& R) { S.ConjMul(Z, R); }},
    // Range forms, under ConditionCheck; the first failing test in each order.
    {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [](TVec& S, TVec& Z, TVec&) { S.Conj(Z, -1, 0, 9); }},
    {"VecIndex + Len) > Vec.Length", [](TVec& S, TVec& Z, TVec&) { S.Conj(Z, 5, 9, 2); }},
    {"(Index + Len) > Length", [](TVec& S, TVec& Z, TVec&) { S.Conj(Z, 0, 5, 2); }},
    {"Complex <> Vec.Complex", [](TVec&, TVec& Z, TVec& R) { R.Conj(Z, 0, 0, 2); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Conj(Z, 0, 0, 2); }},
    {"Vec.Length = 0", [](TVec& S, TVec&, TVec& R) { R.Abs(S.Size(0, false), -1, 0, 2); }},
    {"VecIndex + Len) > Vec.Length", [](TVec& S, TVec&, TVec& R) { S.Abs(R, -1, 0, 9); }},
    {"(Index + Len) > Length", [](TVec& S, TVec&, TVec& R) { S.Abs(R, -1, 5, 2); }},
    {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [](TVec& S, TVec&, TVec& R) { S.Abs(R, -1, 0, 2); }},
    {"Self = Vec", [](TVec&, TVec&, TVec& R) { R.Abs(R, 0, 1, 2); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Abs(Z, 0, 1, 2); }},
    {"(Len <= 0) or (Index < 0) or (VecIndex < 0)", [](TVec& S, TVec& Z, TVec&) { S.Mag(Z, 0, -1, 2); }},
    {"Vec.Complex = False", [](TVec&, TVec&, TVec& R) { R.Mag(R, 0, 1, 2); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Mag(Z, 0, 1, 2); }},
    {"(ReIndex + Len) > ReVec.Length", [](TVec& S, TVec& Z, TVec& R) { Z.CplxToReal(R, S, 5, 9, 9, 2); }},
    {"(ImIndex + Len) > ImVec.Length", [](TVec& S, TVec& Z, TVec& R) { Z.CplxToReal(R, S, 0, 9, 9, 2); }},
    {"(Index + Len) > Length", [](TVec&, TVec& Z, TVec& R) { Z.CplxToReal(R, R, 0, 0, 5, 2); }},
    {"Complex = False", [](TVec&, TVec&, TVec& R) { R.CplxToReal(R, R, 0, 0, 0, 2); }},
    {"ReVec.Complex = True", [](TVec&, TVec& Z, TVec& R) { Z.CplxToReal(Z, R, 0, 0, 0, 2); }},
    {"ImVec.Complex = True", [](TVec&, TVec& Z, TVec& R) { Z.RealToCplx(R, Z, 0, 0, 0, 2); }},
    {"(Len <= 0) or (Index < 0) or (ReIndex < 0) or (ImIndex < 0)",
     [](TVec&, TVec& Z, TVec& R) { Z.RealToCplx(R, R, 0, -1, 9, 2); }},
    {"(Len <= 0) or (Index < 0)", [](TVec& S, TVec& Z, TVec&) { Z.CartToPolar(S, S, 0, -1); }},
    {"(Index + Len) > Length", [](TVec& S, TVec&, TVec& R) { R.CartToPolar(S, S, 5, 2); }},
    {"TVec.CartToPolar: Not complex!", [](TVec& S, TVec&, TVec& R) { R.CartToPolar(S, S, 0, 2); }},
    {"(Self = AmpltVec) or (Self = PhaseVec)", [](TVec& S, TVec& Z, TVec&) { Z.CartToPolar(Z, S, 0, 2); }},
    {"AmpltVec.Complex = True", [](TVec& S, TVec& Z, TVec&) { S.PolarToCart(Z, Z, 0, 0, 9, 2); }},
    {"AmpltVec.Length <> PhaseVec.Length", [](TVec& S, TVec&, TVec& R) {
         // S.Size returns S, so S is both target and phase vector; the length test (6 against 2)
         // is reported before the self test.
         S.PolarToCart(R, S.Size(2, false), 0, 0, 9, 2);
     }},
    {"(Len <= 0) or (Index < 0) or (AIndex < 0) or (PIndex < 0)",
     [](TVec& S, TVec&, TVec& R) { S.PolarToCart(R, R, -1, 0, 9, 2); }},
    // A real target of 6 doubles holds 3 complex elements.
    {"(Index + Len) > Length", [](TVec& S, TVec&, TVec& R) { S.Size(6, false).PolarToCart(R, R, 0, 0, 2, 2); }},
    {"(AIndex + Len) > Length", [](TVec& S, TVec& Z, TVec& R) {
         // 20 complex elements, so the target range passes.
         S.Size(20, true);
         // One real amplitude, so AIndex 1 + Len 1 = 2 exceeds its Length 1.
         Z.Size(1, false);
         S.PolarToCart(Z, R.Size(1, false), 1, 0, 0, 1);
     }},
    {"(PIndex + Len) > Length", [](TVec& S, TVec&, TVec& R) { S.Size(20, true).PolarToCart(R, R, 0, 5, 0, 2); }},
    {"(Self = AmpltVec) or (Self = PhaseVec)", [](TVec&, TVec&, TVec& R) { R.PolarToCart(R, R, 0, 0, 0, 2); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.Flip(Z, 1, 0, 2); }},
    {"Self = Vec", [](TVec&, TVec& Z, TVec&) { Z.FlipConj(Z, 1, 0, 2); }},
    {"Self = Vec and (XIndex <> Index)", [](TVec&, TVec& Z, TVec&) { Z.MulI(Z, 1, 0, 2); }},
    {"(Len <= 0) or (Index < 0) or (XIndex < 0)", [](TVec& S, TVec& Z, TVec&) { S.Flip(Z, -1, 0, 2); }},
    {"Complex <> X.Complex", [](TVec&, TVec& Z, TVec& R) { R.Flip(Z, 0, 0, 2); }},
    {"(Index + Len) > FLength", [](TVec& S, TVec& Z, TVec&) { S.Size(2, true).MulI(Z, 0, 1, 2); }},
    {"(XIndex + Len) > X.Length", [](TVec& S, TVec& Z, TVec&) { S.FlipConj(Z, 5, 0, 2); }},
    {"(XIndex + Len) > X.Length", [](TVec& S, TVec& Z, TVec&) { S.Flip(Z, 1, 0, -1); }},
};

TEST_F(VecComplexParts, MessagesInTheirOrder) {
    // Counts the rows, so that a failure names the row that failed.
    int Case = 0;
    for (const TRaiseCase& R : Raises) {
        // Fresh vectors for each row, because several actions resize their arguments.
        TVec S, Z, X;
        Set(S, Filler, true);
        Set(Z, A, true);
        Set(X, A, false);
        EXPECT_EQ(RaisedMessage([&] { R.Act(S, Z, X); }), R.Expected) << "case " << Case;
        ++Case;
    }
}

// Without ConditionCheck the range forms test nothing of their ranges; the
// calls here stay inside the storage and must not raise.
TEST_F(VecComplexParts, ConditionCheckOffSkipsTheRangeTests) {
    // S is complex Filler, Z is complex A, R is real A, and every one has ConditionCheck off.
    TVec S, Z, R;
    Set(S, Filler, true);
    Set(Z, A, true);
    Set(R, A, false);
    for (TVec* V : {&S, &Z, &R})
        V->SetConditionCheck(false);
    // With ConditionCheck on, the same call raises "Self = Vec"; here it conjugates Z[0..1] in
    // place.
    EXPECT_EQ(RaisedMessage([&] { Z.Conj(Z, 0, 0, 2); }), "");
    ExpectValues(Z, MapRange(A, A, 0, 0, 2, RefConj), true, "unchecked Conj in place");
    EXPECT_EQ(RaisedMessage([&] { R.Abs(R, 0, 0, 2); }), "");
    EXPECT_EQ(RaisedMessage([&] { S.Flip(S, 1, 0, 2); }), "") << "the values pass through temporaries";
    // Z is complex and R real; both outputs are the same vector R.
    EXPECT_EQ(RaisedMessage([&] { Z.CplxToReal(R, R, 0, 0, 0, 2); }), "");
    // R serves as both amplitude and phase, which raises "(Self = AmpltVec) or (Self = PhaseVec)"
    // only when Self is R.
    EXPECT_EQ(RaisedMessage([&] { S.PolarToCart(R, R, 0, 0, 0, 2); }), "");
    TVec E;
    E.SetConditionCheck(false);
    // A complex amplitude raises "AmpltVec.Complex = True" under ConditionCheck; here E is empty
    // and the call returns quietly.
    EXPECT_EQ(RaisedMessage([&] { E.PolarToCart(Z, Z); }), "") << "no kind test without ConditionCheck";
    // Len -1 would fail the sign test under ConditionCheck.
    EXPECT_EQ(RaisedMessage([&] { R.Mag(R, 0, 0, -1); }), "") << "a negative count does nothing";
}

} // namespace
