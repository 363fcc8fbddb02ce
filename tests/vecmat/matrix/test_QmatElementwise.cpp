// Element-wise functions and random fills of matrices, checked against
// std:: and std::complex loops over the same elements.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/Random.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;
using KelruneTest::SetQmat;
using Z = std::complex<double>;

namespace {

// Empty fixture: each test in this file runs with KelruneTest::TCacheCheckedTest as its base.
class QmatElementwise : public KelruneTest::TCacheCheckedTest {};

// Reads flat element K as a std::complex, so real and complex results go through one comparison
// helper. Complex matrices read from CValuesPtr; real ones read from ValuesPtr and get a zero
// imaginary part. K is not bounds-checked.
Z At(const TQmat& M, int32_t K) {
    if (M.Complex())
        return {M.CValuesPtr()[K].Re, M.CValuesPtr()[K].Im};
    return {M.ValuesPtr()[K], 0.0};
}

// The tolerance is relative above magnitude 1 and absolute below it. For |Expected| = 5 it is
// 5e-12; for |Expected| = 0.2 it stays 1e-12. The real and imaginary parts are checked separately,
// and each failure names the element index.
void ExpectClose(Z Expected, Z Actual, int32_t K) {
    const double Tol = 1e-12 * std::max(1.0, std::abs(Expected));
    EXPECT_NEAR(Actual.real(), Expected.real(), Tol) << "element " << K;
    EXPECT_NEAR(Actual.imag(), Expected.imag(), Tol) << "element " << K;
}

// A 2 x 3 source inside (0, 1), so that every inverse function is defined
// for real data; the complex one has both parts there.
const std::vector<Z> Source = {{0.1, 0.3}, {0.25, -0.4}, {0.5, 0.2}, {-0.6, 0.7}, {0.75, -0.1}, {-0.9, -0.5}};

// One row of the function table. From is the form that writes into Self from a source, and InPlace
// is the form that works on Self. Either may be nullptr, and the test then skips that form. Real
// and Cplx give the expected value of one element for a real or a complex source.
struct TCase {
    std::string Name;
    std::function<void(TQmat&, const TQmat&)> From;
    std::function<void(TQmat&)> InPlace;
    std::function<Z(Z)> Real; // std:: reference on the real part
    std::function<Z(Z)> Cplx; // std::complex reference
};

std::vector<TCase> Cases() {
    // R turns a real std:: function pointer into a Z-to-Z reference. It applies the function to
    // the real part and returns a zero imaginary part. The pointer type picks the double overload
    // of the std:: function.
    auto R = [](double (*F)(double)) { return [F](Z x) { return Z(F(x.real()), 0.0); }; };
    // ArcSinh and both Power rows have no in-place form, and Sign has no From form. On real data
    // the expected results are: Sign negates, Conj leaves values unchanged, and Power(1.5-0.5i)
    // gives x^1.5.
    return {
        {"Exp", [](TQmat& S, const TQmat& Q) { S.Exp(Q); }, [](TQmat& S) { S.Exp(); }, R(std::exp),
         [](Z z) { return std::exp(z); }},
        {"Ln", [](TQmat& S, const TQmat& Q) { S.Ln(Q); }, [](TQmat& S) { S.Ln(); },
         [](Z x) { return Z(std::log(x.real()), 0); }, [](Z z) { return std::log(z); }},
        {"Log10", [](TQmat& S, const TQmat& Q) { S.Log10(Q); }, [](TQmat& S) { S.Log10(); },
         [](Z x) { return Z(std::log10(x.real()), 0); }, [](Z z) { return std::log10(z); }},
        {"LogN(3)", [](TQmat& S, const TQmat& Q) { S.LogN(3, Q); }, [](TQmat& S) { S.LogN(3); },
         [](Z x) { return Z(std::log(x.real()) / std::log(3.0), 0); }, [](Z z) { return std::log(z) / std::log(3.0); }},
        {"IntPower(3)", [](TQmat& S, const TQmat& Q) { S.IntPower(Q, 3); }, [](TQmat& S) { S.IntPower(3); },
         [](Z x) { return x * x * x; }, [](Z z) { return z * z * z; }},
        {"Sin", [](TQmat& S, const TQmat& Q) { S.Sin(Q); }, [](TQmat& S) { S.Sin(); }, R(std::sin),
         [](Z z) { return std::sin(z); }},
        {"Cos", [](TQmat& S, const TQmat& Q) { S.Cos(Q); }, [](TQmat& S) { S.Cos(); }, R(std::cos),
         [](Z z) { return std::cos(z); }},
        {"Tan", [](TQmat& S, const TQmat& Q) { S.Tan(Q); }, [](TQmat& S) { S.Tan(); }, R(std::tan),
         [](Z z) { return std::tan(z); }},
        {"ArcSin", [](TQmat& S, const TQmat& Q) { S.ArcSin(Q); }, [](TQmat& S) { S.ArcSin(); }, R(std::asin),
         [](Z z) { return std::asin(z); }},
        {"ArcCos", [](TQmat& S, const TQmat& Q) { S.ArcCos(Q); }, [](TQmat& S) { S.ArcCos(); }, R(std::acos),
         [](Z z) { return std::acos(z); }},
        {"ArcTan", [](TQmat& S, const TQmat& Q) { S.ArcTan(Q); }, [](TQmat& S) { S.ArcTan(); }, R(std::atan),
         [](Z z) { return std::atan(z); }},
        {"Sinh", [](TQmat& S, const TQmat& Q) { S.Sinh(Q); }, [](TQmat& S) { S.Sinh(); }, R(std::sinh),
         [](Z z) { return std::sinh(z); }},
        {"Cosh", [](TQmat& S, const TQmat& Q) { S.Cosh(Q); }, [](TQmat& S) { S.Cosh(); }, R(std::cosh),
         [](Z z) { return std::cosh(z); }},
        {"Tanh", [](TQmat& S, const TQmat& Q) { S.Tanh(Q); }, [](TQmat& S) { S.Tanh(); }, R(std::tanh),
         [](Z z) { return std::tanh(z); }},
        {"ArcSinh", [](TQmat& S, const TQmat& Q) { S.ArcSinh(Q); }, nullptr, R(std::asinh),
         [](Z z) { return std::asinh(z); }},
        {"ArcTanh", [](TQmat& S, const TQmat& Q) { S.ArcTanh(Q); }, [](TQmat& S) { S.ArcTanh(); }, R(std::atanh),
         [](Z z) { return std::atanh(z); }},
        {"SqrElem", [](TQmat& S, const TQmat& Q) { S.SqrElem(Q); }, [](TQmat& S) { S.SqrElem(); },
         [](Z x) { return x * x; }, [](Z z) { return z * z; }},
        {"SqrtElem", [](TQmat& S, const TQmat& Q) { S.SqrtElem(Q); }, [](TQmat& S) { S.SqrtElem(); },
         [](Z x) { return Z(std::sqrt(x.real()), 0); }, [](Z z) { return std::sqrt(z); }},
        {"Conj", [](TQmat& S, const TQmat& Q) { S.Conj(Q); }, [](TQmat& S) { S.Conj(); }, [](Z x) { return x; },
         [](Z z) { return std::conj(z); }},
        {"Sign", nullptr, [](TQmat& S) { S.Sign(); }, [](Z x) { return -x; }, [](Z z) { return -z; }},
        {"InvElem", [](TQmat& S, const TQmat& Q) { S.InvElem(Q, 1e-30); }, [](TQmat& S) { S.InvElem(1e-30); },
         [](Z x) { return 1.0 / x; }, [](Z z) { return 1.0 / z; }},
        {"Power(1.5-0.5i)",
         [](TQmat& S, const TQmat& Q) {
             // The exponent is a TCplx, so the Cplx reference is exp(w log z) with w = 1.5 - 0.5i.
             S.Power(Q, TCplx{1.5, -0.5});
         },
         nullptr, [](Z x) { return Z(std::pow(x.real(), 1.5), 0); },
         [](Z z) { return std::exp(Z(1.5, -0.5) * std::log(z)); }},
        {"Power(2.5)", [](TQmat& S, const TQmat& Q) { S.Power(Q, 2.5); }, nullptr,
         [](Z x) { return Z(std::pow(x.real(), 2.5), 0); }, [](Z z) { return std::exp(2.5 * std::log(z)); }},
    };
}

// Real sources take the absolute value of Source's real parts (the logarithms,
// roots and powers need positive values there).
void SetSource(TQmat& M, bool Complex) {
    // Works on a copy so the shared Source stays unchanged for the other tests. In the real case
    // {-0.6, 0.7} becomes 0.6, which keeps every real input in (0, 1).
    std::vector<Z> V = Source;
    if (!Complex)
        for (Z& z : V)
            z = std::abs(z.real());
    SetQmat(M, 2, 3, Complex, V);
}

// Each table row runs on a real and a complex source. The From form and the in-place form are
// checked on all six elements against the matching std:: reference.
TEST_F(QmatElementwise, FunctionsMatchStdOnEveryElementOfBothKinds) {
    for (const TCase& C : Cases()) {
        for (bool Complex : {false, true}) {
            SCOPED_TRACE(C.Name + (Complex ? " complex" : " real"));
            TQmat Src, Dst, Own;
            SetSource(Src, Complex);
            // Ref reads Src after the calls have run. The comparison therefore also relies on the
            // From form leaving its source unchanged.
            auto Ref = [&](int32_t K) { return Complex ? C.Cplx(At(Src, K)) : C.Real(At(Src, K)); };
            if (C.From) {
                // Dst starts as 5 x 1 and of the other kind. The asserts then show that the From
                // form takes both its shape and its kind from the source, not from Self.
                Dst.Size(5, 1, !Complex); // whatever Self held before
                C.From(Dst, Src);
                ASSERT_EQ(Dst.Rows(), 2);
                ASSERT_EQ(Dst.Cols(), 3);
                ASSERT_EQ(Dst.Complex(), Complex);
                for (int32_t K = 0; K < 6; ++K)
                    ExpectClose(Ref(K), At(Dst, K), K);
            }
            if (C.InPlace) {
                // Own is a fresh copy of the source, so the in-place result is compared with
                // references computed from the untouched Src.
                SetSource(Own, Complex);
                C.InPlace(Own);
                ASSERT_EQ(Own.Complex(), Complex);
                for (int32_t K = 0; K < 6; ++K)
                    ExpectClose(Ref(K), At(Own, K), K);
            }
        }
    }
}

// Each element of B is raised to the matching element of X. For real data only the real parts of E
// are used, including the negative exponent -1.
TEST_F(QmatElementwise, PowerQmatElementByElement) {
    const std::vector<Z> E = {{2.0, 0.5}, {-1.0, 0.0}, {0.5, -0.25}, {3.0, 1.0}, {1.0, 0.0}, {-0.5, 2.0}};
    for (bool Complex : {false, true}) {
        SCOPED_TRACE(Complex ? "complex" : "real");
        TQmat B, X, R;
        SetSource(B, Complex);
        // B is 2 x 3 and X is 3 x 2. Only the element counts (6) have to agree, and the result
        // takes B's 2 rows.
        SetQmat(X, 3, 2, Complex, E); // only the counts must agree
        R.PowerQmat(B, X);
        ASSERT_EQ(R.Rows(), 2);
        for (int32_t K = 0; K < 6; ++K) {
            const Z Ref = Complex ? std::exp(E[K] * std::log(At(B, K))) : Z(std::pow(At(B, K).real(), E[K].real()));
            ExpectClose(Ref, At(R, K), K);
        }
        // Self may be the exponent.
        X.PowerQmat(B, X);
        for (int32_t K = 0; K < 6; ++K)
            ExpectClose(At(R, K), At(X, K), K);
    }
    TQmat B, X, R;
    SetQmat(B, 2, 2, false, {1, 2, 3, 4});
    SetQmat(X, 1, 2, false, {1, 2});
    // With ConditionCheck off, a count mismatch (4 against 2) still raises.
    R.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { R.PowerQmat(B, X); }), "Qmat.Rows*Qmat.Cols <> Rows*Cols");
    R.SetConditionCheck(true);
    // With the check back on, the counts still differ. The kind mismatch of a complex exponent
    // against a real base is the message expected here.
    X.SetComplex(true);
    EXPECT_EQ(RaisedMessage([&] { R.PowerQmat(B, X); }), "Complex <> Vec.Complex");
}

// Real values against std::acosh; complex ones by the identity cosh(w) = z,
// as the library's complex branch may differ from std::acosh's by the sign.
TEST_F(QmatElementwise, ArcCoshAboveOne) {
    // In the real case only 1.5, 2 and 10 are used. All are above 1, where std::acosh is real.
    const std::vector<Z> X = {{1.5, 0.5}, {2.0, -1.0}, {10.0, 3.0}};
    for (bool Complex : {false, true}) {
        TQmat Src, Dst;
        SetQmat(Src, 1, 3, Complex, X);
        Dst.ArcCosh(Src);
        Src.ArcCosh();
        for (int32_t K = 0; K < 3; ++K) {
            if (Complex) {
                ExpectClose(X[K], std::cosh(At(Dst, K)), K);
                // The in-place form and the From form must agree exactly, not just within a
                // tolerance.
                EXPECT_EQ(At(Src, K), At(Dst, K));
            } else {
                ExpectClose(Z(std::acosh(X[K].real())), At(Dst, K), K);
                ExpectClose(Z(std::acosh(X[K].real())), At(Src, K), K);
            }
        }
    }
}

// The complex Sin runs in place, and the result is then read through the CValues row views.
// Element (I, J) must equal the sine of flat Source[I*3+J], so storage is row-major.
TEST_F(QmatElementwise, ComplexSinKeepsRowViewsValid) {
    TQmat M;
    SetQmat(M, 2, 3, true, Source);
    M.Sin();
    for (int32_t I = 0; I < 2; ++I)
        for (int32_t J = 0; J < 3; ++J) {
            const TCplx c = M.CValues()[I][J];
            ExpectClose(std::sin(Source[I * 3 + J]), Z(c.Re, c.Im), I * 3 + J);
        }
}

TEST_F(QmatElementwise, AbsMagnitudesAndNonNegatives) {
    TQmat M, R;
    // The last element is -0.0. It compares equal to 0, so only std::signbit shows whether Abs
    // cleared its sign.
    SetQmat(M, 3, 3, false, {-1, 2, -3, 4, -5, 6, -7, 8, -0.0});
    M.Abs();
    for (int32_t K = 0; K < 9; ++K)
        EXPECT_FALSE(std::signbit(M.ValuesPtr()[K])) << K;
    SetQmat(M, 2, 3, true, Source);
    // Abs from a complex source gives a real matrix of magnitudes.
    R.Abs(M);
    EXPECT_FALSE(R.Complex());
    for (int32_t K = 0; K < 6; ++K)
        ExpectClose(std::abs(Source[K]), At(R, K), K);
    // The in-place form refuses complex data, and the From form refuses Self as its source.
    EXPECT_EQ(RaisedMessage([&] { M.Abs(); }), "Complex = True");
    EXPECT_EQ(RaisedMessage([&] { M.Abs(M); }), "Self = Qmat");
}

TEST_F(QmatElementwise, RoundAndTruncBothParts) {
    TQmat M, R;
    // The expected values show halves rounding to even: 2.5 gives 2, 3.5 gives 4, and -0.5 gives
    // -0. The imaginary parts are rounded too (-2.6 gives -3, 1.51 gives 2).
    SetQmat(M, 1, 4, true, {{2.4, -2.6}, {-2.7, 2.5}, {3.5, -0.5}, {0.49, 1.51}});
    R.Round(M);
    const std::vector<Z> Rounded = {{2, -3}, {-3, 2}, {4, -0.0}, {0, 2}};
    for (int32_t K = 0; K < 4; ++K)
        EXPECT_EQ(At(R, K), Rounded[K]) << K;
    // Trunc cuts toward zero in both parts: -2.6 gives -2 and 1.51 gives 1.
    M.Trunc();
    const std::vector<Z> Truncated = {{2, -2}, {-2, 2}, {3, 0}, {0, 1}};
    for (int32_t K = 0; K < 4; ++K)
        EXPECT_EQ(At(M, K), Truncated[K]) << K;
}

TEST_F(QmatElementwise, ThresholdsReplaceValuesBeyondThem) {
    TQmat M, R;
    SetQmat(M, 2, 2, false, {-1, 0.5, 2, 3});
    // ThreshBottom(M, 1) raises every value below 1 to 1. So -1 and 0.5 become 1, and 3 is kept.
    R.ThreshBottom(M, 1.0);
    EXPECT_EQ(At(R, 0), Z(1.0));
    EXPECT_EQ(At(R, 1), Z(1.0));
    EXPECT_EQ(At(R, 3), Z(3.0));
    // ThreshTop in place lowers values above 1: 2 becomes 1, and -1 is kept.
    M.ThreshTop(1.0);
    EXPECT_EQ(At(M, 0), Z(-1.0));
    EXPECT_EQ(At(M, 2), Z(1.0));
}

TEST_F(QmatElementwise, ComplexPartsAndPolarForm) {
    TQmat C, Re, Im, A, P, Back;
    SetQmat(C, 2, 3, true, Source);
    Re.RealPart(C);
    Im.ImagPart(C);
    A.Mag(C);
    P.Phase(C);
    // All four part matrices are real and have the source's 2 x 3 shape.
    for (TQmat* M : {&Re, &Im, &A, &P}) {
        EXPECT_FALSE(M->Complex());
        EXPECT_EQ(M->Rows(), 2);
        EXPECT_EQ(M->Cols(), 3);
    }
    for (int32_t K = 0; K < 6; ++K) {
        EXPECT_EQ(Re.ValuesPtr()[K], Source[K].real());
        EXPECT_EQ(Im.ValuesPtr()[K], Source[K].imag());
        ExpectClose(std::abs(Source[K]), At(A, K), K);
        ExpectClose(std::arg(Source[K]), At(P, K), K);
    }
    TQmat A2, P2;
    // CartToPolar must give the same bits as the separate Mag and Phase calls.
    C.CartToPolar(A2, P2);
    for (int32_t K = 0; K < 6; ++K) {
        EXPECT_EQ(A2.ValuesPtr()[K], A.ValuesPtr()[K]);
        EXPECT_EQ(P2.ValuesPtr()[K], P.ValuesPtr()[K]);
    }
    // The saved copies show that PolarToCart leaves its amplitude and phase operands unchanged,
    // both in value and in kind.
    const std::vector<double> ASaved(A.ValuesPtr(), A.ValuesPtr() + 6), PSaved(P.ValuesPtr(), P.ValuesPtr() + 6);
    Back.PolarToCart(A, P);
    EXPECT_TRUE(Back.Complex());
    EXPECT_FALSE(A.Complex());
    EXPECT_FALSE(P.Complex());
    for (int32_t K = 0; K < 6; ++K) {
        EXPECT_EQ(A.ValuesPtr()[K], ASaved[K]);
        EXPECT_EQ(P.ValuesPtr()[K], PSaved[K]);
        ExpectClose(std::polar(ASaved[K], PSaved[K]), At(Back, K), K);
    }
    TQmat Joined;
    // Rejoining the split parts must give Source back exactly.
    Joined.RealToCplx(Re, Im);
    for (int32_t K = 0; K < 6; ++K)
        EXPECT_EQ(At(Joined, K), Source[K]);
}

TEST_F(QmatElementwise, ExtendToComplex) {
    TQmat Src, Dst;
    SetQmat(Src, 2, 2, false, {1, -2, 3, -4});
    // With true the imaginary part is zero. The in-place call with false below copies the real
    // part into the imaginary part instead.
    Dst.ExtendToComplex(Src, true);
    EXPECT_TRUE(Dst.Complex());
    EXPECT_EQ(Dst.Rows(), 2);
    for (int32_t K = 0; K < 4; ++K)
        EXPECT_EQ(At(Dst, K), Z(Src.ValuesPtr()[K], 0.0));
    Src.ExtendToComplex(false);
    EXPECT_TRUE(Src.Complex());
    EXPECT_EQ(Src.Cols(), 2);
    for (int32_t K = 0; K < 4; ++K)
        EXPECT_EQ(At(Src, K), Z(At(Dst, K).real(), At(Dst, K).real()));
    // Src became complex in place above, so using it as a source now raises.
    EXPECT_EQ(RaisedMessage([&] { Dst.ExtendToComplex(Src, true); }), "SrcQmat.Complex = True");
}

TEST_F(QmatElementwise, ExpjOfRealAngles) {
    TQmat W, E;
    SetQmat(W, 2, 2, false, {0.0, 1.0, -2.0, 3.0});
    // Expj of real angles gives the unit complex numbers e^(iw).
    E.Expj(W);
    ASSERT_TRUE(E.Complex());
    for (int32_t K = 0; K < 4; ++K)
        ExpectClose(std::polar(1.0, W.ValuesPtr()[K]), At(E, K), K);
    // Self as its own source raises. The next line raises because the source E is complex.
    EXPECT_EQ(RaisedMessage([&] { W.Expj(W); }), "Omega = Self");
    EXPECT_EQ(RaisedMessage([&] { W.Expj(E); }), "Omega.Complex := True");
}

TEST_F(QmatElementwise, LogNOfOneGivesInfinitiesOrNaN) {
    TQmat M, R;
    SetQmat(M, 1, 3, false, {0.5, 1.0, 2.0});
    // Base 1 divides by ln 1 = 0. For 0.5 that gives -inf, for 1.0 it gives 0/0 = NaN, and for 2.0
    // it gives +inf.
    R.LogN(1, M);
    EXPECT_TRUE(std::isinf(R.ValuesPtr()[0]));
    EXPECT_TRUE(std::isnan(R.ValuesPtr()[1]));
    EXPECT_TRUE(std::isinf(R.ValuesPtr()[2]));
}

// The expected texts include their double and trailing spaces. Entries run in order on shared
// matrices, so the Empty.SetComplex(true) entry also changes Empty for every entry after it.
TEST_F(QmatElementwise, ExactMessages) {
    TQmat M, Real, Empty, Other, A, P;
    SetQmat(M, 2, 2, true, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    SetQmat(Real, 2, 2, false, {1, 2, 3, 4});
    SetQmat(Other, 2, 3, false, {1, 2, 3, 4, 5, 6});
    struct TMsg {
        std::function<void()> Action;
        std::string Message;
    };
    // Each entry is one call and the exact message it must raise, so a wrong argument check fails
    // with that entry's text.
    const std::vector<TMsg> Table = {
        {[&] { M.LogN(0, Real); }, "N = 0"},
        {[&] { M.LogN(0); }, "N = 0"},
        {[&] { M.Ln(M); }, "Qmat = Self"},
        {[&] { M.Log10(M); }, "Qmat = Self"},
        {[&] { M.Exp(M); }, "Self = Qmat"},
        {[&] { M.Conj(M); }, "Self = Qmat"},
        {[&] { M.SqrElem(M); }, "Qmat = Self"},
        {[&] { M.SqrtElem(M); }, "Qmat = Self"},
        {[&] { M.InvElem(M, 1e-9); }, "Self = SrcQmat"},
        {[&] { M.ThreshBottom(M, 1); }, "Qmat = Self"},
        {[&] { M.ThreshTop(M, 1); }, "Qmat = Self"},
        {[&] { M.Power(M, 2.0); }, "Base = Self"},
        {[&] { M.RealPart(M); }, "Qmat = Self"},
        {[&] { A.ImagPart(Empty); }, "Qmat.Rows*Qmat.Cols = 0"},
        {[&] { A.Mag(Real); }, "Qmat.Complex = False"},
        {[&] { A.Phase(Real); }, "Qmat.Complex = False"},
        {[&] { M.ImagPart(M); }, "Qmat = Self"},
        {[&] { Real.CartToPolar(A, P); }, "Not complex!"},
        {[&] {
             // CartToPolar needs complex data, so Empty is made complex first and the empty-size
             // check is reached.
             Empty.SetComplex(true);
             Empty.CartToPolar(A, P);
         },
         "Rows*Cols = 0"},
        {[&] { M.CartToPolar(M, P); }, "(AmpltQmat = Self) or (PhaseQmat = Self)"},
        {[&] { M.PolarToCart(Empty, Real); }, "AmpltQmat.Rows*AmpltQmat.Cols = 0 "},
        {[&] { M.PolarToCart(Real, Other); }, "PhaseQmat.Cols <> AmpltQmat.Cols"},
        {[&] { A.PolarToCart(M, M); }, "AmpltQmat.Complex = True"},
        {[&] { A.PolarToCart(Real, M); }, "PhaseQmat.Complex = True"},
        {[&] { Real.PolarToCart(Real, Real); }, "(AmpltQmat = Self) or (PhaseQmat = Self)"},
        {[&] { M.RealToCplx(Empty, Real); }, "ReQmat.Rows*ReQmat.Cols = 0"},
        {[&] { M.RealToCplx(Real, Empty); }, "ImQmat.Rows*ImQmat.Cols = 0 "},
        {[&] { M.RealToCplx(Real, Other); }, "ReQmat.Cols <> ImQmat.Cols"},
        {[&] { Real.ExtendToComplex(Real, true); }, "SrcQmat = Self"},
    };
    for (const TMsg& T : Table)
        EXPECT_EQ(RaisedMessage(T.Action), T.Message);
}

// With ConditionCheck off, mismatched polar operands are still refused rather
// than read past the smaller matrix.
TEST_F(QmatElementwise, MismatchedOperandsRaiseWithoutConditionCheck) {
    // Only Self has ConditionCheck off. A 4 x 4 amplitude against a 1 x 2 phase must still raise
    // rather than read 16 elements from a 2-element matrix.
    TQmat Self, A, P;
    Self.SetConditionCheck(false);
    SetQmat(A, 4, 4, false, std::vector<Z>(16, 1.0));
    SetQmat(P, 1, 2, false, {0.0, 1.0});
    EXPECT_EQ(RaisedMessage([&] { Self.PolarToCart(A, P); }), "PhaseQmat.Rows <> AmpltQmat.Rows");
    EXPECT_EQ(RaisedMessage([&] { Self.RealToCplx(A, P); }), "ReQmat.Rows <> ImQmat.Rows");
}

// Exp from an empty source shrinks R from 4 elements to none. In-place Sin and RandUniform on an
// empty matrix run without raising.
TEST_F(QmatElementwise, EmptySourceGivesEmptyResult) {
    TQmat Empty, R;
    SetQmat(R, 2, 2, false, {1, 2, 3, 4});
    R.Exp(Empty);
    EXPECT_EQ(R.ElementCount(), 0);
    Empty.Sin();
    Empty.RandUniform();
    EXPECT_EQ(Empty.ElementCount(), 0);
}

// ---- Random fill ----------------------------------------------------------------

std::vector<double> Doubles(const TQmat& M) { return {M.ValuesPtr(), M.ValuesPtr() + M.DoubleCount()}; }

TEST_F(QmatElementwise, UniformFillStaysInItsRangeInBothParts) {
    for (bool Complex : {false, true}) {
        TQmat M;
        // The matrix is complex in one pass of the loop, giving 1200 doubles. Both parts are
        // drawn, and each must lie in [-2, 3).
        M.Size(20, 30, Complex);
        // Seeded, so the statistical checks below cannot fail by chance.
        M.RandUniform(12345.0, -2.0, 3.0);
        double Lo = 1e9, Hi = -1e9, Sum = 0;
        for (double x : Doubles(M)) {
            EXPECT_GE(x, -2.0);
            EXPECT_LT(x, 3.0);
            Lo = std::min(Lo, x);
            Hi = std::max(Hi, x);
            Sum += x;
        }
        // The minimum must come near -2 and the maximum near 3, and the mean near the midpoint
        // 0.5.
        EXPECT_LT(Lo, -1.9);
        EXPECT_GT(Hi, 2.9);
        EXPECT_NEAR(Sum / double(M.DoubleCount()), 0.5, 0.15);
        // With no arguments the fill is in [0, 1).
        M.RandUniform();
        for (double x : Doubles(M)) {
            EXPECT_GE(x, 0.0);
            EXPECT_LT(x, 1.0);
        }
    }
}

TEST_F(QmatElementwise, ResetRestartsASeededStream) {
    // A seeded call continues its own stream; after Reset (as on a return to
    // the pool) the same seed starts it again.
    TQmat M;
    M.Size(3, 4, false);
    M.RandUniform(7.0, 0.0, 1.0);
    const std::vector<double> First = Doubles(M);
    M.RandUniform(7.0, 0.0, 1.0);
    EXPECT_NE(Doubles(M), First);
    // Reset clears the matrix, so it has to be sized again before the next fill.
    M.Reset();
    M.Size(3, 4, false);
    M.RandUniform(7.0, 0.0, 1.0);
    EXPECT_EQ(Doubles(M), First);
}

TEST_F(QmatElementwise, GaussFillHasItsMeanAndDeviation) {
    TQmat M;
    M.Size(100, 100, true);
    // Unseeded. With 20000 doubles the standard error of the mean is 2/sqrt(20000), about 0.014,
    // so a tolerance of 0.1 is about seven standard errors.
    M.RandGauss(5.0, 2.0);
    double Sum = 0, Sq = 0;
    const std::vector<double> D = Doubles(M);
    for (double x : D)
        Sum += x;
    const double Mean = Sum / double(D.size());
    for (double x : D)
        Sq += (x - Mean) * (x - Mean);
    EXPECT_NEAR(Mean, 5.0, 0.1);
    // The deviation is the population form: it divides by N, not N - 1.
    EXPECT_NEAR(std::sqrt(Sq / double(D.size())), 2.0, 0.1);
}

TEST_F(QmatElementwise, FillsRepeatFromASeed) {
    TQmat A, B;
    A.Size(7, 5, true);
    B.Size(7, 5, true);
    // Two matrices given the same seed get identical fills, both uniform and Gaussian.
    A.RandUniform(42.0, 0.0, 1.0);
    B.RandUniform(42.0, 0.0, 1.0);
    EXPECT_EQ(Doubles(A), Doubles(B));
    A.RandGauss(7.0, 0.0, 1.0);
    B.RandGauss(7.0, 0.0, 1.0);
    EXPECT_EQ(Doubles(A), Doubles(B));
    // The unseeded forms take their seeds from the framework's generator.
    TQmat C, D;
    C.Size(4, 4, false);
    D.Size(4, 4, false);
    // Resetting the framework seed before each unseeded fill makes the two fills repeat.
    SetRandSeed(1234);
    C.RandUniform();
    SetRandSeed(1234);
    D.RandUniform();
    EXPECT_EQ(Doubles(C), Doubles(D));
}

TEST_F(QmatElementwise, StreamsContinueUntilResetRand) {
    TQmat A, B;
    A.Size(3, 3, false);
    B.Size(3, 3, false);
    A.RandUniform(9.0, 0.0, 1.0);
    const std::vector<double> First = Doubles(A);
    A.RandUniform(9.0, 0.0, 1.0);
    EXPECT_NE(Doubles(A), First); // the stream continues
    // A Gaussian fill in between leaves the uniform stream where it was.
    B.RandUniform(9.0, 0.0, 1.0);
    B.RandGauss(0.0, 1.0);
    B.RandUniform(9.0, 0.0, 1.0);
    EXPECT_EQ(Doubles(B), Doubles(A));
    // ResetRand rewinds A's stream, so the next seed-9 fill repeats the first one.
    A.ResetRand();
    A.RandUniform(9.0, 0.0, 1.0);
    EXPECT_EQ(Doubles(A), First);
}

} // namespace
