// Exponentials, logarithms, powers, roots and rounding of vectors against
// <cmath> and reference loops over std::complex.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Operands: positive reals (the real parts) for the logarithms and roots,
// complex values in all four quadrants.
const CV Positive = {{0.5, 0.3}, {1.25, -2}, {2, 1}, {3.75, 0.1}, {0.01, -0.9}, {10, 2.5}};
const CV Signed = {{-2, 1}, {1.25, -2}, {-0.4, -0.9}, {3.75, 0.1}, {0.5, 0.3}, {-8, -0.5}};
const CV Filler = {{9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}, {9, 9}};

// Real values go through the real function, complex ones through the
// complex reference.
struct TRef {
    std::function<double(double)> Real;
    std::function<C(C)> Cplx;
    TMap For(bool Complex) const {
        if (Complex)
            return Cplx;
        return [R = Real](C Z) { return C(R(Z.real())); };
    }
};

// The forms of one function; a missing form is empty.
struct TFunctionCase {
    std::string Name;
    TRef Ref;
    const CV& Operand;
    std::function<void(TVec&)> Whole;
    std::function<void(TVec&, const TVec&)> From;
    std::function<void(TVec&, const TVec&, int32_t, int32_t, int32_t)> Range;
    std::function<void(TVec&, int32_t, int32_t)> InPlaceRange;
};

const double Ln3 = std::log(3.0);
C CplxCbrt(C Z) { return std::exp(std::log(Z) / 3.0); }

const std::vector<TFunctionCase>& FunctionCases() {
    static const std::vector<TFunctionCase> Cases = {
        {"Exp",
         {[](double X) { return std::exp(X); }, [](C Z) { return std::exp(Z); }},
         Signed,
         [](TVec& S) { S.Exp(); },
         [](TVec& S, const TVec& V) { S.Exp(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Exp(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Exp(I, L); }},
        {"Ln",
         {[](double X) { return std::log(X); }, [](C Z) { return std::log(Z); }},
         Positive,
         [](TVec& S) { S.Ln(); },
         [](TVec& S, const TVec& V) { S.Ln(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Ln(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Ln(I, L); }},
        {"Log10",
         {[](double X) { return std::log10(X); }, [](C Z) { return std::log10(Z); }},
         Positive,
         [](TVec& S) { S.Log10(); },
         [](TVec& S, const TVec& V) { S.Log10(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Log10(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Log10(I, L); }},
        {"LogN",
         {[](double X) { return std::log(X) / Ln3; }, [](C Z) { return std::log(Z) / Ln3; }},
         Positive,
         [](TVec& S) { S.LogN(3.0); },
         [](TVec& S, const TVec& V) { S.LogN(3.0, V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.LogN(3.0, V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.LogN(3.0, I, L); }},
        {"Log2",
         {[](double X) { return std::log2(X); }, [](C Z) { return std::log(Z) / std::log(2.0); }},
         Positive,
         nullptr,
         [](TVec& S, const TVec& V) { S.Log2(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Log2(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Log2(I, L); }},
        {"Exp2",
         {[](double X) { return std::exp2(X); }, [](C Z) { return std::pow(2.0, Z); }},
         Signed,
         nullptr,
         [](TVec& S, const TVec& V) { S.Exp2(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Exp2(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Exp2(I, L); }},
        {"Exp10",
         {[](double X) { return std::pow(10.0, X); }, [](C Z) { return std::pow(10.0, Z); }},
         Signed,
         nullptr,
         [](TVec& S, const TVec& V) { S.Exp10(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Exp10(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Exp10(I, L); }},
        {"Frac",
         {[](double X) { return X - std::trunc(X); },
          [](C Z) { return C(Z.real() - std::trunc(Z.real()), Z.imag() - std::trunc(Z.imag())); }},
         Signed,
         nullptr,
         [](TVec& S, const TVec& V) { S.Frac(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Frac(V, VI, I, L); },
         [](TVec& S, int32_t I, int32_t L) { S.Frac(I, L); }},
        {"Sqr",
         {[](double X) { return X * X; }, [](C Z) { return Z * Z; }},
         Signed,
         [](TVec& S) { S.Sqr(); },
         [](TVec& S, const TVec& V) { S.Sqr(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Sqr(V, VI, I, L); },
         nullptr},
        {"Sqrt",
         {[](double X) { return std::sqrt(X); }, [](C Z) { return std::sqrt(Z); }},
         Positive,
         [](TVec& S) { S.Sqrt(); },
         [](TVec& S, const TVec& V) { S.Sqrt(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Sqrt(V, VI, I, L); },
         nullptr},
        {"InvSqrt",
         {[](double X) { return 1 / std::sqrt(X); }, [](C Z) { return 1.0 / std::sqrt(Z); }},
         Positive,
         [](TVec& S) { S.InvSqrt(); },
         [](TVec& S, const TVec& V) { S.InvSqrt(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.InvSqrt(V, VI, I, L); },
         nullptr},
        {"Cbrt",
         {[](double X) { return std::cbrt(X); }, CplxCbrt},
         Signed,
         [](TVec& S) { S.Cbrt(); },
         [](TVec& S, const TVec& V) { S.Cbrt(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.Cbrt(V, VI, I, L); },
         nullptr},
        {"InvCbrt",
         {[](double X) { return 1 / std::cbrt(X); }, [](C Z) { return 1.0 / CplxCbrt(Z); }},
         Signed,
         [](TVec& S) { S.InvCbrt(); },
         [](TVec& S, const TVec& V) { S.InvCbrt(V); },
         [](TVec& S, const TVec& V, int32_t VI, int32_t I, int32_t L) { S.InvCbrt(V, VI, I, L); },
         nullptr},
    };
    return Cases;
}

class VecExpLog : public TCacheCheckedTest {};

// ---- Every function in every form, real and complex ------------------------------------------

TEST_F(VecExpLog, FunctionsMatchTheReferenceInEveryForm) {
    for (const TFunctionCase& F : FunctionCases()) {
        for (bool Complex : {false, true}) {
            const std::string What = F.Name + (Complex ? " complex" : " real");
            const CV X = Kind(F.Operand, Complex);
            const TMap Ref = F.Ref.For(Complex);
            const CV Expected = Map(X, Ref);
            if (F.Whole) {
                TVec V;
                Set(V, X, Complex);
                F.Whole(V);
                ExpectValues(V, Expected, Complex, What + " in place");
            }
            {
                TVec Src, Dst;
                Set(Src, X, Complex);
                Dst.Size(1, !Complex);
                F.From(Dst, Src);
                ExpectValues(Dst, Expected, Complex, What + " from a source");
                ExpectValues(Src, X, Complex, What + " source kept");
                F.From(Src, Src);
                ExpectValues(Src, Expected, Complex, What + " from itself");
            }
            {
                TVec Src, Dst;
                Set(Src, X, Complex);
                Set(Dst, Filler, Complex);
                F.Range(Dst, Src, 1, 2, 3);
                ExpectValues(Dst, MapRange(Kind(Filler, Complex), X, 1, 2, 3, Ref), Complex, What + " range");
            }
            if (F.InPlaceRange) {
                TVec V;
                Set(V, X, Complex);
                F.InPlaceRange(V, 2, 3);
                ExpectValues(V, MapRange(X, X, 2, 2, 3, Ref), Complex, What + " in-place range");
            }
        }
    }
}

TEST_F(VecExpLog, RangeFormsWithZeroCountChangeNothing) {
    for (const TFunctionCase& F : FunctionCases()) {
        for (bool Check : {true, false}) {
            TVec Src, Dst;
            Set(Src, Positive, true);
            Set(Dst, Filler, true);
            Dst.SetConditionCheck(Check);
            F.Range(Dst, Src, 5, 6, 0);
            if (F.InPlaceRange)
                F.InPlaceRange(Dst, 6, 0);
            ExpectValues(Dst, Filler, true, F.Name);
        }
    }
}

TEST_F(VecExpLog, ShiftedRangeOfItselfReadsTheOriginalValues) {
    // Writing element i+1 from element i of the same vector must not feed the
    // results back in: 2^(1, 2, 3) lands in elements 1..3.
    for (bool Complex : {false, true}) {
        TVec V;
        Set(V, {1, 2, 3, 4}, Complex);
        V.Exp2(V, 0, 1, 3);
        ExpectValues(V, {1, 2, 4, 8}, Complex, Complex ? "complex" : "real");
    }
}

TEST_F(VecExpLog, EmptyVectorsStayEmpty) {
    for (const TFunctionCase& F : FunctionCases()) {
        TVec Src, Dst;
        Src.Size(0, true);
        F.From(Dst, Src);
        EXPECT_EQ(Dst.Length(), 0) << F.Name;
        EXPECT_TRUE(Dst.Complex()) << F.Name;
        if (F.Whole)
            F.Whole(Dst);
        EXPECT_EQ(Dst.Length(), 0) << F.Name;
    }
    TVec Empty;
    EXPECT_EQ(RaisedMessage([&] { Empty.Ln(0, 2); }), "");
}

// ---- Messages of the range forms -----------------------------------------------------------------

struct TRaiseCase {
    std::string Name;
    std::function<void(TVec& Self, TVec& Other)> Action;
    std::string Message;
};

// Self and Other are complex vectors of 6 elements with ConditionCheck on.
const std::vector<TRaiseCase>& RaiseCases() {
    static const std::vector<TRaiseCase> Cases = {
        {"Exp range negative", [](TVec& S, TVec& O) { S.Exp(O, -1, 0, 2); },
         "(Len <= 0) or (Index < 0) or (VecIndex < 0)"},
        {"Ln range source end", [](TVec& S, TVec& O) { S.Ln(O, 5, 0, 2); }, "VecIndex + Len) > Vec.Length"},
        {"Sqrt range target end", [](TVec& S, TVec& O) { S.Sqrt(O, 0, 5, 2); }, "(Index + Len) > Length"},
        {"InvSqrt range kind",
         [](TVec& S, TVec& O) {
             O.SetComplex(false);
             S.InvSqrt(O, 0, 0, 2);
         },
         "Complex <> Vec.Complex"},
        {"Cbrt range alias", [](TVec& S, TVec&) { S.Cbrt(S, 0, 0, 2); }, "Self = Vec"},
        {"InvCbrt range alias", [](TVec& S, TVec&) { S.InvCbrt(S, 1, 0, 2); }, "Self = Vec"},
        {"Sqr range negative", [](TVec& S, TVec& O) { S.Sqr(O, 0, 0, -1); },
         "(Len < 0) or (Index < 0) or (VecIndex < 0)"},
        {"Exp in-place negative", [](TVec& S, TVec&) { S.Exp(-1, 2); }, "(Len <= 0) or (Index < 0)"},
        {"Exp in-place end", [](TVec& S, TVec&) { S.Exp(5, 2); }, "Index + Len) > Length"},
        {"Ln in-place end", [](TVec& S, TVec&) { S.Ln(4, 3); }, "(Index + Len) > Length"},
        {"Log10 in-place end", [](TVec& S, TVec&) { S.Log10(4, 3); }, "(Index + Len) > Length"},
        {"Exp2 kind",
         [](TVec& S, TVec& O) {
             O.SetComplex(false);
             S.Exp2(O, 0, 0, 2);
         },
         "Complex <> X.Complex"},
        {"Exp10 target end", [](TVec& S, TVec& O) { S.Exp10(O, 0, 5, 2); }, "(Index + Len) > FLength"},
        {"Log2 source end", [](TVec& S, TVec& O) { S.Log2(O, 5, 0, 2); }, "(XIndex + Len) > X.Length"},
        {"Log2 whole source at an index", [](TVec& S, TVec& O) { S.Log2(O, 0, 1); }, "(Index + Len) > FLength"},
        {"Log10 X alias", [](TVec& S, TVec&) { S.Log10(S, 0, 0, 2); }, "Self = X"},
        {"LogN X alias", [](TVec& S, TVec&) { S.LogN(2.0, S, 0, 0, 2); }, "Self = X"},
        {"LogN zero base", [](TVec& S, TVec& O) { S.LogN(0.0, O); }, "N = 0"},
        {"LogN zero base in place", [](TVec& S, TVec&) { S.LogN(0.0, 0, 2); }, "N = 0"},
        {"Frac alias at another index", [](TVec& S, TVec&) { S.Frac(S, 1, 0, 2); }, "Self = Vec"},
        {"Frac end", [](TVec& S, TVec&) { S.Frac(4, 3); }, "(Index + Len) > FLength"},
        {"Expj alias", [](TVec& S, TVec&) { S.Expj(S, 0, 0, 2); }, "Self = Omega"},
        {"Expj source end",
         [](TVec& S, TVec& O) {
             O.Size(6, false);
             S.Expj(O, 5, 0, 2);
         },
         "OmegaIndex + Len) > Omega.Length"},
        {"Expj target end",
         [](TVec& S, TVec& O) {
             O.Size(6, false);
             S.Expj(O, 0, 5, 2);
         },
         "(Index + Len) > Length"},
        {"Expj complex omega", [](TVec& S, TVec& O) { S.Expj(O, 0, 0, 2); }, "Omega.Complex := True"},
        {"Expj real target",
         [](TVec& S, TVec& O) {
             O.Size(6, false);
             S.SetComplex(false);
             S.Expj(O, 0, 0, 2);
         },
         "Complex = False"},
        {"Expj whole complex omega", [](TVec& S, TVec& O) { S.Expj(O); }, "Omega.Complex := True"},
        {"Expj in place complex", [](TVec& S, TVec&) { S.Expj(); }, "Complex = True"},
        {"IntPower alias", [](TVec& S, TVec&) { S.IntPower(S, 2); }, "Self = Base"},
        {"Power real base",
         [](TVec& S, TVec& O) {
             O.SetComplex(false);
             S.Power(O, TCplx{2, 0});
         },
         "Base.Complex = false"},
        {"PowerVec lengths",
         [](TVec& S, TVec& O) {
             TVec E;
             E.Size(5, true);
             S.PowerVec(O, E);
         },
         "Base.Length <> Exponent.Length"},
        {"Round into a short array",
         [](TVec& S, TVec&) {
             TIntArray Dst(6);
             S.Round(Dst);
         },
         "Length(Dst) <> Length!"},
        {"Trunc into a short array",
         [](TVec& S, TVec&) {
             TIntArray Dst(13);
             S.Trunc(Dst);
         },
         "Length(Dst) <> Length!"},
    };
    return Cases;
}

TEST_F(VecExpLog, FailuresRaiseTheirMessageAndKeepTheTarget) {
    for (const TRaiseCase& R : RaiseCases()) {
        TVec Self, Other;
        Set(Self, Filler, true);
        Set(Other, Positive, true);
        EXPECT_EQ(RaisedMessage([&] { R.Action(Self, Other); }), R.Message) << R.Name;
        if (Self.Complex() && Self.Length() == 6)
            ExpectValues(Self, Filler, true, R.Name);
    }
}

TEST_F(VecExpLog, RangeTestsAreSkippedWithoutConditionCheck) {
    TVec Self, Other;
    Set(Self, Positive, true);
    Set(Other, Positive, true);
    Self.SetConditionCheck(false);
    // Aliased ranges at the same position work in place.
    Self.Sqrt(Self, 1, 1, 2).Exp2(Self, 4, 4, 1);
    CV Expected = Positive;
    Expected[1] = std::sqrt(Expected[1]);
    Expected[2] = std::sqrt(Expected[2]);
    Expected[4] = std::pow(2.0, Expected[4]);
    ExpectValues(Self, Expected, true, "unchecked aliasing");
    // Negative positions of the source forms do nothing, checked or not.
    Self.Exp2(Other, -1, 0, 2).Log2(Other, 0, -3, 2);
    Self.SetConditionCheck(true);
    Self.Exp10(Other, -1, 0, 2).Frac(Other, 0, -3, 2);
    ExpectValues(Self, Expected, true, "negative positions");
}

// Len = -1 sizes the target like the source; a nonzero index then points past
// its end, refused with ConditionCheck off too (it would write past the
// storage), and the same way as with it on.
TEST_F(VecExpLog, WholeSourceWithAnIndexIsRefusedCheckedOrNot) {
    for (bool Check : {true, false}) {
        TVec Self, Other;
        Set(Other, Positive, true);
        Self.SetConditionCheck(Check);
        EXPECT_EQ(RaisedMessage([&] { Self.Log10(Other, 0, 2, -1); }), "(Index + Len) > FLength") << Check;
        EXPECT_EQ(RaisedMessage([&] { Self.Exp2(Other, 3, 0, -1); }), "(XIndex + Len) > X.Length") << Check;
        Self.Exp2(Other, 0, 0, -1);
        CV Expected;
        for (const C& z : Positive)
            Expected.push_back(std::pow(2.0, z));
        ExpectValues(Self, Expected, true, "whole source");
    }
}

// ---- Complex ranges -------------------------------------------------------------------------------

TEST_F(VecExpLog, ComplexRangesReadTheirSourcePosition) {
    TVec V, Src;
    Set(V, Signed, true);
    V.Exp(2, 3);
    ExpectValues(V, MapRange(Signed, Signed, 2, 2, 3, [](C Z) { return std::exp(Z); }), true, "Exp(2, 3)");
    Set(Src, Positive, true);
    Set(V, Filler, true);
    V.Ln(Src, 3, 0, 2);
    ExpectValues(V, MapRange(Filler, Positive, 3, 0, 2, [](C Z) { return std::log(Z); }), true, "Ln(Src, 3, 0, 2)");
}

TEST_F(VecExpLog, LogarithmsOfZeroAndNegativeValuesGiveTheLimits) {
    TVec V;
    Set(V, {{0, 0}, {-1, 0}, {1, 0}}, false);
    V.Ln();
    EXPECT_EQ(V.Values()[0], -INFINITY);
    EXPECT_TRUE(std::isnan(V.Values()[1]));
    EXPECT_EQ(V.Values()[2], 0.0);
    // LogN(1, ...) scales by 1/ln 1.
    TVec Src;
    Set(Src, {{0.5, 0}, {2, 0}}, false);
    V.LogN(1.0, Src);
    EXPECT_EQ(V.Values()[0], -INFINITY);
    EXPECT_EQ(V.Values()[1], INFINITY);
}

// ---- Expj -------------------------------------------------------------------------------------------

TEST_F(VecExpLog, ExpjGivesUnitPhasors) {
    const CV Omega = {{0, 0}, {0.5, 0}, {-2, 0}, {3.1, 0}};
    const TMap Ref = [](C W) { return std::polar(1.0, W.real()); };
    TVec W, V;
    Set(W, Omega, false);
    V.Expj(W);
    ExpectValues(V, Map(Omega, Ref), true, "Expj(Omega)");
    EXPECT_EQ(V.CValues()[0].Re, 1.0);
    EXPECT_EQ(V.CValues()[0].Im, 0.0);
    Set(V, Filler, true);
    V.Expj(W, 1, 3, 2);
    ExpectValues(V, MapRange(Filler, Omega, 1, 3, 2, Ref), true, "Expj range");
    W.Expj();
    ExpectValues(W, Map(Omega, Ref), true, "Expj()");
}

// ---- Powers -------------------------------------------------------------------------------------------

TEST_F(VecExpLog, PowersAreExpOfScaledLogarithms) {
    TVec Base, V;
    Set(Base, Positive, false);
    V.Power(Base, 2.5);
    ExpectValues(V, Map(RealParts(Positive), [](C X) { return C(std::pow(X.real(), 2.5)); }), false, "real");
    V.Power(TCplx{0.5, 3}); // a real vector uses the real part
    ExpectValues(V, Map(RealParts(Positive), [](C X) { return C(std::pow(X.real(), 1.25)); }), false, "real TCplx");

    const C P(0.75, -0.5);
    const TMap Ref = [&](C Z) { return std::exp(P * std::log(Z)); };
    Set(Base, Signed, true);
    V.Power(Base, TCplx{P.real(), P.imag()});
    ExpectValues(V, Map(Signed, Ref), true, "complex");
    V.Copy(Base);
    V.Power(TCplx{P.real(), P.imag()});
    ExpectValues(V, Map(Signed, Ref), true, "complex in place");
    V.Copy(Base);
    V.Power(-1.5);
    ExpectValues(V, Map(Signed, [](C Z) { return std::exp(-1.5 * std::log(Z)); }), true, "complex real exponent");

    // A negative real base has no real logarithm.
    Set(Base, {{-2, 0}}, false);
    V.Power(Base, 2.0);
    EXPECT_TRUE(std::isnan(V.Values()[0]));
}

// Power with a real exponent over many kernel blocks and a partial last one,
// real and complex: the in-place form gives the copying form's result to the
// bit, and a negative real base gives NaN.
TEST_F(VecExpLog, PowerInPlaceEqualsTheCopyingForm) {
    const int32_t n = 5000;
    const auto Same = [](const TVec& V, const TVec& Ref) {
        return std::equal(V.ValuesPtr(), V.ValuesPtr() + V.DoubleLength(), Ref.ValuesPtr(),
                          [](double A, double B) { return A == B || (std::isnan(A) && std::isnan(B)); });
    };
    for (bool Complex : {false, true}) {
        TVec Base, V, Ref;
        Base.Size(n, Complex);
        for (int32_t k = 0; k < Base.DoubleLength(); ++k)
            Base.ValuesPtr()[k] = (k % 7 == 3 ? -1.0 : 1.0) * (0.001 + k * 0.37);
        Ref.Power(Base, -2.75);
        ASSERT_EQ(Ref.Complex(), Complex);
        V.Copy(Base);
        V.Power(-2.75);
        EXPECT_TRUE(Same(V, Ref)) << "complex " << Complex;
        if (!Complex) {
            EXPECT_TRUE(std::isnan(Ref[3]));
            EXPECT_NEAR(Ref[1], std::pow(0.371, -2.75), 2e-16 * std::pow(0.371, -2.75));
        }
    }
}

// Bases without a real logarithm (zeros, negatives, infinities, NaN) spread
// over several kernel blocks among ordinary ones: they keep what
// exp(ln(x) p) gives them, 0^0 = NaN included, whatever the exponent
// (non-finite ones too); the ordinary bases are within 1 ulp of pow.
TEST_F(VecExpLog, RealPowerOfBasesWithoutARealLogarithm) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double Special[] = {0.0, -0.0, -2.0, -Inf, Inf, std::numeric_limits<double>::quiet_NaN(), -1e-310};
    const int32_t n = 1500;
    TVec Base, V;
    Base.Size(n, false);
    for (int32_t i = 0; i < n; ++i)
        Base.Values()[i] = i % 97 == 5 ? Special[(i / 97) % std::size(Special)] : 0.01 + 0.731 * i;
    for (double P : {1.7, 0.0, -2.0, 3.0, 40.0, Inf, -Inf}) {
        V.Power(Base, P);
        for (int32_t i = 0; i < n; ++i) {
            const double X = Base.Values()[i], Got = V.Values()[i];
            const double Want = i % 97 == 5 ? std::exp(std::log(X) * P) : std::pow(X, P);
            if (std::isnan(Want))
                EXPECT_TRUE(std::isnan(Got)) << X << "^" << P << " = " << Got;
            else if (i % 97 == 5 || std::isinf(Want))
                EXPECT_EQ(Got, Want) << X << "^" << P;
            else
                EXPECT_LE(std::fabs(Got - Want), std::fabs(Want) * 0x1p-52) << X << "^" << P;
        }
    }
}

TEST_F(VecExpLog, PowerVecTakesTheKindOfEitherOperand) {
    const CV Exps = {{2, 0.5}, {-1.5, 1}, {0.5, 0}, {3, -0.25}, {-0.25, 2}, {1, 1}};
    const auto Ref = [](const CV& B, const CV& E) {
        CV R;
        for (size_t I = 0; I < B.size(); ++I)
            R.push_back(std::exp(E[I] * std::log(B[I])));
        return R;
    };
    for (bool BaseComplex : {false, true})
        for (bool ExpComplex : {false, true}) {
            const std::string What = std::string("base ") + (BaseComplex ? "complex" : "real") + ", exponent " +
                                     (ExpComplex ? "complex" : "real");
            const CV B = Kind(Positive, BaseComplex);
            const CV E = Kind(Exps, ExpComplex);
            TVec Base, Exponent, V;
            Set(Base, B, BaseComplex);
            Set(Exponent, E, ExpComplex);
            V.PowerVec(Base, Exponent);
            ExpectValues(V, Ref(B, E), BaseComplex || ExpComplex, What);
            // The target may be either operand.
            Exponent.PowerVec(Base, Exponent);
            ExpectValues(Exponent, Ref(B, E), BaseComplex || ExpComplex, What + " into Exponent");
            Set(Exponent, E, ExpComplex);
            Base.PowerVec(Base, Exponent);
            ExpectValues(Base, Ref(B, E), BaseComplex || ExpComplex, What + " into Base");
        }
}

TEST_F(VecExpLog, IntPowerBySquaringAndMultiplying) {
    for (bool Complex : {false, true})
        for (int32_t N : {0, 1, 2, 3, 5, 8, -1, -2, -3, -5}) {
            const std::string What = std::string(Complex ? "complex" : "real") + " N = " + std::to_string(N);
            const CV X = Kind(Signed, Complex);
            CV Expected;
            for (C Z : X)
                Expected.push_back(std::pow(Z, N));
            TVec Base, V;
            Set(Base, X, Complex);
            V.IntPower(Base, N);
            ExpectValues(V, Expected, Complex, What);
            Base.IntPower(N);
            ExpectValues(Base, Expected, Complex, What + " in place");
        }
}

TEST_F(VecExpLog, NegativeIntPowerLimitsTheReciprocal) {
    TVec Base, V;
    Set(Base, {{0, 0}, {2, 0}}, false);
    V.IntPower(Base, -2);
    EXPECT_TRUE(std::isfinite(V.Values()[0]));
    EXPECT_LE(V.Values()[0], 1 / DefaultThreshold);
    EXPECT_DOUBLE_EQ(V.Values()[1], 0.25);
    Set(Base, {{0, 0}}, true);
    V.IntPower(Base, -3);
    EXPECT_TRUE(std::isfinite(V.CValues()[0].Re));
}

// ---- Rounding ---------------------------------------------------------------------------------------------

TEST_F(VecExpLog, RoundingSaturatesAt32Bits) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> X = {2.5, -2.5, 3.5, 1.4, -1.6, 3e9, -3e9, NaN};
    const std::vector<int32_t> Nearest = {2, -2, 4, 1, -2, INT32_MAX, INT32_MIN, 0};
    const std::vector<int32_t> Toward0 = {2, -2, 3, 1, -1, INT32_MAX, INT32_MIN, 0};
    struct TCase {
        const char* Name;
        std::function<void(TVec&, const TVec&)> From;
        std::function<void(TVec&)> InPlace;
        std::function<void(TVec&, TIntArray&)> Into;
        const std::vector<int32_t>& Expected;
    };
    const TCase Cases[] = {
        {"Round", [](TVec& S, const TVec& V) { S.Round(V); }, [](TVec& S) { S.Round(); },
         [](TVec& S, TIntArray& D) { S.Round(D); }, Nearest},
        {"Trunc", [](TVec& S, const TVec& V) { S.Trunc(V); }, [](TVec& S) { S.Trunc(); },
         [](TVec& S, TIntArray& D) { S.Trunc(D); }, Toward0},
    };
    for (const TCase& R : Cases)
        for (bool Complex : {false, true}) {
            // Complex: the same doubles read as pairs.
            TVec Src, V;
            Src.Size(static_cast<int32_t>(X.size()), false);
            std::copy(X.begin(), X.end(), Src.Values().begin());
            Src.SetComplex(Complex);
            const std::string What = std::string(R.Name) + (Complex ? " complex" : " real");
            V.Size(2, !Complex);
            R.From(V, Src);
            ASSERT_EQ(V.Complex(), Complex) << What;
            ASSERT_EQ(V.DoubleLength(), static_cast<int32_t>(X.size())) << What;
            for (size_t I = 0; I < X.size(); ++I)
                EXPECT_EQ(V.Values()[I], R.Expected[I]) << What << " " << I;
            TIntArray Ints(X.size());
            R.Into(Src, Ints);
            EXPECT_EQ(Ints, R.Expected) << What;
            R.InPlace(Src);
            for (size_t I = 0; I < X.size(); ++I)
                EXPECT_EQ(Src.Values()[I], R.Expected[I]) << What << " in place " << I;
        }
}

} // namespace
