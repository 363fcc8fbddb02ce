#include "kelrune/native/mathext/detail/AiryFast.h"

#include <arb_hypgeom.h>

#include <algorithm>
#include <cmath>

#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/DoubleDoublePower.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"

namespace Kelrune::Native::Detail {

namespace {

using TComplex = std::complex<double>;

// The precision of the balls around the series: the double-double sum
// carries about 106 bits, so more would not narrow the ball.
constexpr slong Precision = 128;
// Below this modulus the series' terms would reach the subnormal range.
constexpr double MinModulus = 0x1p-200;
// Beyond this the term count grows past what pays off.
constexpr double MaxModulus = 20.0;
// The series' terms reach about e^|zeta| while the value may be as small as
// e^(-|zeta|): the bound, about 2^-92 of the terms, then rounds only while
// the ratio stays below about e^26 (2^37). Past that the attempt is not made
// at all.
constexpr double MaxCancellation = 26.0;

// log(terms / value) of the series behind Ai (e^(-Re zeta)) and Bi
// (e^|Re zeta|), zeta = 2/3 z^(3/2), roughly; at most 2 |zeta|, which needs
// no argument where it is small enough.
double AiryCancellation(bool B, TComplex z, double Modulus) {
    const double zetaModulus = 2.0 / 3.0 * Modulus * std::sqrt(Modulus);
    if (2.0 * zetaModulus <= MaxCancellation)
        return 2.0 * zetaModulus;
    const double zetaReal = zetaModulus * std::cos(1.5 * std::arg(z));
    return zetaModulus + (B ? -std::fabs(zetaReal) : zetaReal);
}

// z^2 from the exact parts: the products are exact, only the difference of
// the squares rounds (3 u^2 |z|^2).
TDdComplex Square(TComplex z) {
    return {TwoProd(z.real(), z.real()) - TwoProd(z.imag(), z.imag()), TwoProd(z.real(), z.imag()) * 2.0};
}

TDdComplex Exact(TComplex z) { return {{z.real(), 0.0}, {z.imag(), 0.0}}; }

void SetBall(acb_ptr Res, TComplex z) { acb_set_d_d(Res, z.real(), z.imag()); }

TDd Thirds(double N) { return TDd{N, 0.0} / TDd{3.0, 0.0}; }

// Ai(0), Ai'(0), Bi(0), Bi'(0).
struct TAiryOrigin {
    TRealBall Ai, AiPrime, Bi, BiPrime;
    TAiryOrigin() {
        TRealBall third, g23, g13, power;
        arb_set_ui(third, 1);
        arb_div_ui(third, third, 3, Precision);
        arb_mul_2exp_si(g23, third, 1);
        arb_rgamma(g23, g23, Precision); // 1/Gamma(2/3)
        arb_rgamma(g13, third, Precision); // 1/Gamma(1/3)
        arb_set_ui(power, 3);
        arb_pow(power, power, third, Precision); // 3^(1/3)
        // Ai(0) = 3^(-2/3) / Gamma(2/3), Ai'(0) = -3^(-1/3) / Gamma(1/3).
        arb_mul(Ai, power, power, Precision);
        arb_div(Ai, g23, Ai, Precision);
        arb_div(AiPrime, g13, power, Precision);
        arb_neg(AiPrime, AiPrime);
        // Bi(0) = 3^(-1/6) / Gamma(2/3), Bi'(0) = 3^(1/6) / Gamma(1/3).
        arb_sqrt(power, power, Precision);
        arb_div(Bi, g23, power, Precision);
        arb_mul(BiPrime, g13, power, Precision);
    }
};

// The series F(b) = 0F1(; b; W) at the four parameters b = n/3 (n = 1, 2,
// 4, 5), summed as SumHypergeometric0F1 sums them but with the term factors
// 1/((b + k - 1) k) from one table and no parameter of either sign to
// watch: t_k = t_(k-1) (W f_k). Each term takes the error of W (64 u^2), of
// b = n/3 (15 u^2), of the factor (the sum b + k - 1 3 u^2, times k 2 u^2,
// the reciprocal 15 u^2), of W f_k (7 u^2) and of the complex product
// (15 u^2): 121 u^2, budgeted as TermError = 512 u^2.
constexpr double TermError = 0x1p-97;
// Up to |z| = MaxModulus (|W| < 900) the terms die out (below 2^-96 of the
// sum of their moduli) before the term 100.
constexpr int MaxTerms = 128;

struct TTermFactorTable {
    TDd Factors[4][MaxTerms + 1];
    TTermFactorTable() {
        const int thirds[4] = {1, 2, 4, 5};
        for (int i = 0; i < 4; ++i)
            for (int k = 1; k <= MaxTerms; ++k) {
                const TDd shifted = Thirds(thirds[i]) + TDd{static_cast<double>(k - 1), 0.0};
                Factors[i][k] = TDd{1.0, 0.0} / (shifted * static_cast<double>(k));
            }
    }
};

const TDd* TermFactors(int Thirds) {
    static const TTermFactorTable table;
    return table.Factors[Thirds < 3 ? Thirds - 1 : Thirds - 2];
}

// The running sums of F(Thirds/3) - 1 at W: the terms from t_1 on.
struct TSeriesRun {
    double B = 0.0, W = 0.0;   // b and a bound on |W|
    double Moduli = 0.0;       // sum |t_k|, k >= 1
    double Weighted = 0.0;     // sum k |t_k|
    double DoubleError = 0.0;  // the error of the terms taken in doubles

    void Add(int K, double Modulus) {
        Moduli += Modulus;
        Weighted += K * Modulus;
    }

    // Once |W| <= (k + 1)(k + b) / 2 the ratio of the terms after t_k stays
    // below 1/2 (it only falls), so the tail after t_k is at most |t_k|.
    bool Done(int K, double Modulus) const {
        return Modulus <= SeriesNegligibleTerm * Moduli && W <= 0.5 * (K + 1) * (K + B);
    }

    // Each addition adds 3 u^2 per part of the sums of moduli so far
    // (SeriesAdditionError), and the k-th term is off by
    // (1 + TermError)^k - 1 <= 1.02 k TermError of its modulus while that is
    // small; the factor 2 covers that, the leading parts standing for the
    // moduli and the rounding of this very bound.
    bool Finish(int K, double Last, const TDdComplex& Sum, TSeriesSum& Out) const {
        Out.Sum = Sum;
        Out.Error = 2.0 * (TermError * Weighted + SeriesAdditionError * (K + 2) * Moduli + Last + DoubleError +
                           SeriesUnderflowError * (K + 1));
        return std::isfinite(Out.Error) && std::isfinite(Sum.Re.Hi) && std::isfinite(Sum.Im.Hi);
    }
};

// A step in doubles: W's leading part (1.5 u), the complex product (2.9 u),
// the factor's leading part (u) and its product (1.5 u): below 8 u = 2^-50.
constexpr double DoubleStepError = 0x1p-50;

// F(Thirds/3) - 1 at W, its bound against the terms without the leading 1:
// a part of F far below 1 (the imaginary part beside the real axis) keeps
// its own accuracy. The terms in double-double while they may reach 2^-45
// of the sum of moduli (the next one's modulus foreseen from the last one's
// leading parts, |W| and the factor: at small |W| the terms fall so fast
// that the second or third is already below), then in doubles, summed
// apart (each addition within u of the moduli so far) and added at the
// end; the term k > First (First the last one in double-double) is within
// (k - First + 1) DoubleStepError of the double-double recursion.
KELRUNE_DD_CLONES bool SumSeries(int Thirds, const TDdComplex& W, TSeriesSum& Out) {
    const TDd* factors = TermFactors(Thirds);
    TSeriesRun run{Thirds / 3.0, ModulusBound(W)};
    if (run.W == 0.0) {
        Out = {};
        return true;
    }
    TDdComplex term = W * factors[1], sum = term;
    run.Add(1, ModulusBound(term));
    int k = 2;
    for (; k <= MaxTerms && ModulusBound(term) * run.W * factors[k].Hi > 0x1p-45 * run.Moduli; ++k) {
        term = term * (W * factors[k]);
        sum = sum + term;
        const double modulus = ModulusBound(term);
        run.Add(k, modulus);
        if (run.Done(k, modulus))
            return run.Finish(k, modulus, sum, Out);
    }
    const int first = --k;
    double re = term.Re.Hi, im = term.Im.Hi, sumRe = 0.0, sumIm = 0.0, moduli = 0.0;
    for (++k; k <= MaxTerms; ++k) {
        const double f = factors[k].Hi;
        const double nextRe = (re * W.Re.Hi - im * W.Im.Hi) * f;
        im = (re * W.Im.Hi + im * W.Re.Hi) * f;
        re = nextRe;
        sumRe += re;
        sumIm += im;
        const double modulus = std::fabs(re) + std::fabs(im);
        moduli += modulus;
        run.Add(k, modulus);
        run.DoubleError += modulus * (k - first + 1) * DoubleStepError;
        if (run.Done(k, modulus)) {
            run.DoubleError += 0x1p-53 * (k - first) * moduli;
            return run.Finish(k, modulus, sum + TDdComplex{{sumRe, 0.0}, {sumIm, 0.0}}, Out);
        }
    }
    return false;
}

// Ai(0), Ai'(0), Bi(0), Bi'(0), 2/3 and 1/9 as double-doubles (from mpmath at
// 60 digits, each the nearest double and the nearest double to the rest):
// within OriginError relative.
constexpr double OriginError = 0x1p-104;
constexpr TDd AiAtZero{0x1.6b8c7962715b8p-2, 0x1.7a96d7bb04e65p-56};
constexpr TDd AiSlopeAtZero{-0x1.0907f42b70f8bp-2, 0x1.d1459035afde2p-56};
constexpr TDd BiAtZero{0x1.3ad7a9b4a3ea9p-1, 0x1.d5765b40267bdp-55};
constexpr TDd BiSlopeAtZero{0x1.cb0c1a680c8a1p-2, -0x1.d3de8103b7766p-56};
constexpr TDd TwoThirds{0x1.5555555555555p-1, 0x1.5555555555555p-55};
constexpr TDd OneNinth{0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58};

TDdComplex Real(TDd X) { return {X, TDd{0.0, 0.0}}; }

// sqrt X in double-double for X within the relative XError of some x, in
// the closed right half plane or on the cut's upper side (as the principal
// root takes it): from the double root s0 by one Newton step, s0 + r/(2 s0)
// with r = X - s0^2. With e0 = |s0 - sqrt X| / |sqrt X|: s0 and sqrt X both
// lie in the closed right half plane, so |s0 + sqrt X| >= |sqrt X| and
// e0 <= |r| / |X|, whatever the library's root is worth. The exact step
// leaves e0^2 |sqrt X| / (2 |s0|) <= e0^2 (e0 <= 1/2); r in double-double
// (Square's 3 u^2 |s0|^2, 1.42 for the modulus, and the difference's
// 3 u^2 |r|) and the correction in double (the leading part of r and the
// quotient, 4 u relative) add 4 u e0 + 2.2 u^2 relative; the sums s0 + c are
// exact (TwoSum). X's own error moves the root by half of it (1.01 for the
// second order).
bool RootDd(const TDdComplex& X, double XError, TDdComplex& Root, double& RootError) {
    const TComplex x{X.Re.Hi, X.Im.Hi};
    const TComplex s0 = std::sqrt(x);
    const TDdComplex residual = X - Square(s0);
    const TComplex r{residual.Re.Hi, residual.Im.Hi};
    const double e0 = 1.01 * std::abs(r) / std::abs(x);
    if (!(e0 <= 0x1p-40))
        return false;
    const TComplex c = r / (2.0 * s0);
    Root = {TwoSum(s0.real(), c.real()), TwoSum(s0.imag(), c.imag())};
    RootError = e0 * e0 + 0x1p-51 * e0 + 0x1p-104 + 0.505 * XError;
    return true;
}

// zeta = 2/3 z^(3/2) on the principal branch (a zero imaginary part counting
// as the upper side, as the ball path takes it), to the absolute error Error
// in each part; with its root sqrt z (relative error RootError).
struct TZeta {
    TDdComplex Value;
    double Error = 0.0;
    TDdComplex Root;
    double RootError = 0.0;
};

// X^(3/2) = X sqrt X for X within the relative XError of some x (which
// moves X^(3/2) by 1.5 times that, 1.01 for the second order): the complex
// product (15 u^2) and the product with 2/3 (7 u^2 and its own 2^-106) add
// below 2^-100 to the root's error. Each part's absolute error is at most
// the modulus error, taken on ModulusBound (at least the modulus) with 1.01
// for the leading parts.
bool ZetaDd(const TDdComplex& X, double XError, TZeta& Out) {
    if (!RootDd(X, XError, Out.Root, Out.RootError))
        return false;
    Out.Value = X * Out.Root * TwoThirds;
    Out.Error = 1.01 * ModulusBound(Out.Value) * (Out.RootError + 1.52 * XError + 0x1p-100);
    return std::isfinite(Out.Error);
}

// An exact z, a zero imaginary part counting as the upper side.
bool Zeta(TComplex z, TZeta& Out) { return ZetaDd(Exact({z.real(), z.imag() == 0.0 ? 0.0 : z.imag()}), 0.0, Out); }

// e^A = Factor 2^Exponent for A off by at most AError in each part, within
// the relative Error: a part of A off by d moves e^A by the relative d (1.01,
// d tiny) in modulus and angle; ExpReduced adds ExpError, the sine and
// cosine SinCosError each, their product and the product with the
// exponential 7 u^2 each (the factor 2 covers the leading parts standing for
// the moduli and the second-order terms).
void ExpDd(const TDdComplex& A, double AError, TDdComplex& Factor, long& Exponent, double& Error) {
    TDd sin, cos;
    SinCos(A.Im, sin, cos);
    Factor = TDdComplex{cos, sin} * ExpReduced(A.Re, Exponent);
    Error = 2.0 * (2.02 * AError + ExpError + 2.0 * SinCosError + 0x1p-102);
}

// 1/X: the squared modulus (two products 7 u^2 and a sum of positive parts
// 3 u^2) and the two quotients (15 u^2): within 2^-100 relative, plus X's
// own relative error (1.01 for the second order).
TDdComplex Inverse(const TDdComplex& X) {
    const TDd norm = X.Re * X.Re + X.Im * X.Im;
    return {X.Re / norm, -(X.Im / norm)};
}

// The expansion for large |z| (|arg z| <= 2pi/3):
//   Ai(z)  ~  e^(-zeta) / (2 sqrt(pi) z^(1/4)) sum_k (-1)^k u_k zeta^(-k),
//   Ai'(z) ~ -e^(-zeta) z^(1/4) / (2 sqrt(pi)) sum_k (-1)^k v_k zeta^(-k),
// u_0 = v_0 = 1, u_k = u_(k-1) (6k-5)(6k-3)(6k-1) / (216 k (2k-1)),
// v_k = -(6k+1)/(6k-1) u_k. Cut after n terms, the remainder is at most the
// first neglected term |u_n zeta^(-n)| (|v_n zeta^(-n)|) where
// |arg zeta| <= pi/2 (|arg z| <= pi/3), and at most chi(n) times that where
// pi/2 < |arg zeta| <= pi, chi(n) = sqrt(pi) Gamma(n/2 + 1) / Gamma(n/2 + 1/2)
// < sqrt(pi (n + 1) / 2) (Olver's bounds). The terms die out (to 2^-100 of
// the first) or reach their least from |zeta| about 24 (|z| about 11) on,
// where that least term e^(-2 |zeta|) is below 2^-70. The terms fall by
// about k / (2 |zeta|): the least comes near k = 2 |zeta|, and beyond
// |zeta| = 35 the terms fall below 2^-100 first, before the term 70.
constexpr double MinExpansionModulus = 11.0;
constexpr double MaxExpansionModulus = 1e4;
constexpr int MaxExpansionTerms = 80;
constexpr TDd OneOverTwoRootPi{0x1.20dd750429b6dp-2, 0x1.1ae3a914fed80p-58};

// The ratios -u_k / u_(k-1) and -v_k / u_k as double-doubles: the integers
// are exact, each quotient within 15 u^2.
struct TExpansionTable {
    TDd Ratio[MaxExpansionTerms + 1], Derivative[MaxExpansionTerms + 1];
    TExpansionTable() {
        for (int k = 1; k <= MaxExpansionTerms; ++k) {
            const double numerator = (6.0 * k - 5.0) * (6.0 * k - 3.0) * (6.0 * k - 1.0);
            Ratio[k] = TDd{-numerator, 0.0} / TDd{216.0 * k * (2.0 * k - 1.0), 0.0};
            Derivative[k] = TDd{-(6.0 * k + 1.0), 0.0} / TDd{6.0 * k - 1.0, 0.0};
        }
    }
};

// The sum of the expansion for Ai (Ai' with Derivative) at 1/zeta = Inverse
// (relative error InverseError), with Stokes the factor on the first
// neglected term beyond |arg zeta| = pi/2. The k-th term t_k = t_(k-1)
// (ratio_k / zeta) is within k StepError of its exact value (the ratio
// 15 u^2, its product with 1/zeta 7 u^2, the complex product 15 u^2, 1/zeta's
// own error; 1.02 for the compounding), Ai''s terms t_k times -v_k/u_k
// 22 u^2 more; each addition 3 u^2 per part of the moduli so far; the
// factor 2 covers the leading parts standing for the moduli and this very
// bound's rounding.
KELRUNE_DD_CLONES bool ExpansionSum(bool Derivative, const TDdComplex& Inverse, double InverseError, bool Stokes,
                                    TSeriesSum& Out) {
    static const TExpansionTable table;
    const double stepError = InverseError + 0x1p-100;
    TDdComplex term{{1.0, 0.0}, {0.0, 0.0}}, sum = term;
    double moduli = 1.0, weighted = 0.0, last = 1.0;
    for (int k = 1; k <= MaxExpansionTerms; ++k) {
        term = term * (Inverse * table.Ratio[k]);
        const TDdComplex added = Derivative ? term * table.Derivative[k] : term;
        const double modulus = ModulusBound(added);
        if (modulus <= 0x1p-100 || ModulusBound(term) >= last) {
            // The first neglected term: within 1.01 of its computed modulus.
            const double factor = Stokes ? 1.01 * std::sqrt(1.571 * (k + 1)) : 1.0;
            Out.Sum = sum;
            Out.Error = 2.0 * (stepError * weighted + SeriesAdditionError * (k + 1) * moduli) +
                        1.01 * factor * modulus;
            return std::isfinite(Out.Error);
        }
        last = ModulusBound(term);
        sum = sum + added;
        moduli += modulus;
        weighted += (k + 1) * modulus;
    }
    return false;
}

// The sector of the expansion, |arg z| <= 2pi/3: for an exact z the double
// argument at least 2^-40 inside (which covers its rounding); for the
// rotated arguments of the connection formulas, whose exact arguments lie in
// the sector by construction (on its edge for Bi on the positive axis), up
// to 2^-40 outside (which covers X's error).
constexpr double Pi = 3.141592653589793;
constexpr double InsideSector = 2.0 * Pi / 3.0 - 0x1p-40, RotatedSector = 2.0 * Pi / 3.0 + 0x1p-40;

// The expansion's sum at X (within the relative XError of the exact
// argument) with |arg X| <= Sector (the leading parts' argument), with zeta.
bool ExpansionAt(bool Derivative, const TDdComplex& X, double XError, double Sector, TZeta& ZetaValue,
                 TSeriesSum& Sum) {
    const double argument = std::fabs(std::atan2(X.Im.Hi, X.Re.Hi));
    if (!(argument <= Sector) || !ZetaDd(X, XError, ZetaValue))
        return false;
    // 1/zeta: zeta's error over at least 0.7 of its modulus (ModulusBound
    // is at most 1.42 times it), and the inverse's own 2^-100.
    const double inverseError = 1.01 * (ZetaValue.Error / (0.7 * ModulusBound(ZetaValue.Value))) + 0x1p-100;
    return ExpansionSum(Derivative, Inverse(ZetaValue.Value), inverseError, argument > Pi / 3.0 - 0x1p-40, Sum);
}

// Ai(X) or Ai'(X) (Derivative) from the expansion times e^Shift, as Value
// 2^Exponent (Shift off by ShiftError per part); with Scaled instead times
// e^zeta, which leaves no exponential at all. The factor in front:
// 1/(2 sqrt(pi)) within 2^-104; X^(1/4) the root of sqrt X (RootDd, with its
// error); its inverse 2^-100 more; e^(Shift - zeta) from ExpDd; the products
// 15 u^2 each.
bool ExpansionPiece(bool Derivative, const TDdComplex& X, double XError, double Sector, bool Scaled,
                    const TDdComplex& Shift,
                    double ShiftError, TSeriesSum& Value, long& Exponent) {
    TZeta zeta;
    TSeriesSum sum;
    TDdComplex quarter;
    double quarterError = 0.0;
    if (!ExpansionAt(Derivative, X, XError, Sector, zeta, sum) ||
        !RootDd(zeta.Root, zeta.RootError, quarter, quarterError))
        return false;
    TDdComplex factor = Derivative ? quarter * (-OneOverTwoRootPi) : Inverse(quarter) * OneOverTwoRootPi;
    double factorError = quarterError + (Derivative ? 0x1p-102 : 0x1p-99);
    Exponent = 0;
    if (!Scaled) {
        // ExpDd's range is |Re|, |Im| < 2^20. Far below it the piece is
        // below 2^Exponent times its sum and factor, 2^(Re / log 2) bounding
        // e^Re: it only widens the error of a sum it is added to.
        const TDdComplex exponent = Shift - zeta.Value;
        if (!(std::fabs(exponent.Im.Hi) < 0x1p19 && exponent.Re.Hi < 0x1p19))
            return false;
        if (exponent.Re.Hi < -0x1p19) {
            Exponent = static_cast<long>(exponent.Re.Hi / 0.6931471805599453) + 1;
            Value = {{}, 2.0 * ModulusBound(factor) * (ModulusBound(sum.Sum) + sum.Error)};
            return std::isfinite(Value.Error);
        }
        TDdComplex exp;
        double expError = 0.0;
        ExpDd(exponent, zeta.Error + ShiftError, exp, Exponent, expError);
        factor = factor * exp;
        factorError += expError + 0x1p-102;
    }
    Value = TimesFactor(sum, factor, 1.01 * factorError);
    return std::isfinite(Value.Error);
}

// Ai or Ai' at an exact z with |arg z| <= 2pi/3, scaled by e^zeta or not.
KELRUNE_DD_CLONES bool ExpansionAi(bool Derivative, bool Scaled, TComplex z, TRoundedValue& Out) {
    TSeriesSum value;
    long exponent = 0;
    return ExpansionPiece(Derivative, Exact(z), 0.0, InsideSector, Scaled, TDdComplex{}, 0.0, value, exponent) &&
           RoundSum(value, exponent, Out);
}

// Bi, and Ai beyond |arg z| = 2pi/3, from Ai at z e^(+-2pi i/3) (omega z,
// conj(omega) z), where the expansion serves (upper half plane; the lower one
// by conjugation):
//   Ai(z)  = -omega Ai(omega z) - conj(omega) Ai(conj(omega) z),
//   Ai'(z) = -conj(omega) Ai'(omega z) - omega Ai'(conj(omega) z),
//   Bi(z)  = i Ai(z) + 2 e^(-i pi/6) Ai(conj(omega) z),     arg z <= 2pi/3,
//   Bi'(z) = i Ai'(z) + 2 e^(-5i pi/6) Ai'(conj(omega) z),
//   Bi(z)  = e^(i pi/6) Ai(omega z) + e^(-i pi/6) Ai(conj(omega) z),  beyond,
//   Bi'(z) = e^(5i pi/6) Ai'(omega z) + e^(-5i pi/6) Ai'(conj(omega) z).
// The two terms may cancel (near the zeros): the bound then does not round
// and the ball path takes over.
constexpr TDd HalfRootThree{0x1.bb67ae8584caap-1, 0x1.cec95d0b5c1e3p-55};

// z e^(2 pi i/3) (Up) or z e^(-2 pi i/3) = z (-1/2 +- i sqrt(3)/2): the
// halves exact, the products with sqrt(3)/2 2 u^2 and its own 2^-106, the
// sums 3 u^2: each part within 6 u^2 |z|, the modulus within RotationError.
constexpr double RotationError = 0x1p-101;
TDdComplex Rotated(TComplex z, bool Up) {
    const TDd halfX{0.5 * z.real(), 0.0}, halfY{0.5 * z.imag(), 0.0};
    const TDd x = HalfRootThree * z.real(), y = HalfRootThree * z.imag();
    return Up ? TDdComplex{-halfX - y, x - halfY} : TDdComplex{y - halfX, -x - halfY};
}

struct TPiece {
    TSeriesSum Value;
    long Exponent = 0;
};

// CA A + CB B, the coefficients within 2^-104 (products 15 u^2), brought to
// the larger exponent (exact but for parts that become subnormal, 2^-1020
// for those; beyond 900 binary places apart the smaller one only widens the
// error, by its modulus bound at 2^-1000 of its scale), the sum 3 u^2 per
// part of the moduli.
TPiece Combined(const TPiece& A, const TDdComplex& CA, const TPiece& B, const TDdComplex& CB) {
    TPiece out;
    out.Exponent = std::max(A.Exponent, B.Exponent);
    const auto scaled = [&out](const TPiece& P, const TDdComplex& C) {
        TSeriesSum v = TimesFactor(P.Value, C, 0x1p-104);
        const long apart = out.Exponent - P.Exponent;
        if (apart > 900)
            return TSeriesSum{{}, std::ldexp(ModulusBound(v.Sum) + v.Error, -1000) + 0x1p-1074};
        const int shift = static_cast<int>(-apart);
        const auto part = [shift](TDd x) { return TDd{std::ldexp(x.Hi, shift), std::ldexp(x.Lo, shift)}; };
        return TSeriesSum{{part(v.Sum.Re), part(v.Sum.Im)}, std::ldexp(v.Error, shift) + 0x1p-1020};
    };
    const TSeriesSum a = scaled(A, CA), b = scaled(B, CB);
    out.Value = {a.Sum + b.Sum, a.Error + b.Error + 0x1p-103 * (ModulusBound(a.Sum) + ModulusBound(b.Sum))};
    return out;
}

KELRUNE_DD_CLONES bool ConnectedAiry(bool B, bool Derivative, bool Scaled, TComplex z, TRoundedValue& Out) {
    const bool lower = z.imag() < 0.0;
    const TComplex w{z.real(), lower ? -z.imag() : std::fabs(z.imag())};
    const double argument = std::atan2(w.imag(), w.real());
    const bool wide = argument > RotatedSector;
    if (!B && !wide)
        return false;
    if (B && !wide && argument > InsideSector)
        return false;
    // The scaling as a shift of the exponent: Ai's e^zeta, Bi's
    // e^(-|Re zeta|), zeta at w itself.
    TDdComplex shift{};
    double shiftError = 0.0;
    if (Scaled) {
        TZeta zeta;
        if (!Zeta(w, zeta))
            return false;
        shift = B ? TDdComplex{zeta.Value.Re.Hi < 0.0 ? zeta.Value.Re : -zeta.Value.Re, TDd{}} : zeta.Value;
        shiftError = zeta.Error;
    }
    const TDd s = HalfRootThree, h{0.5, 0.0}, zero{}, one{1.0, 0.0};
    TPiece first, second;
    TDdComplex cFirst, cSecond;
    const bool viaW = B && !wide;
    if (!ExpansionPiece(Derivative, viaW ? Exact(w) : Rotated(w, true), viaW ? 0.0 : RotationError, RotatedSector,
                        false, shift, shiftError, first.Value, first.Exponent) ||
        !ExpansionPiece(Derivative, Rotated(w, false), RotationError, RotatedSector, false, shift, shiftError,
                        second.Value, second.Exponent))
        return false;
    if (!B) {
        cFirst = Derivative ? TDdComplex{h, s} : TDdComplex{h, -s};
        cSecond = Derivative ? TDdComplex{h, -s} : TDdComplex{h, s};
    } else if (viaW) {
        cFirst = {zero, one};
        cSecond = Derivative ? TDdComplex{-(s * 2.0), -one} : TDdComplex{s * 2.0, -one};
    } else {
        cFirst = Derivative ? TDdComplex{-s, h} : TDdComplex{s, h};
        cSecond = Derivative ? TDdComplex{-s, -h} : TDdComplex{s, -h};
    }
    TPiece value = Combined(first, cFirst, second, cSecond);
    // On the real axis the value is real (but Ai's scaled form on the
    // negative axis, whose factor is not): its imaginary part exactly 0.
    if (z.imag() == 0.0 && !(!B && Scaled && z.real() < 0.0))
        value.Value.Sum.Im = TDd{};
    if (!RoundSum(value.Value, value.Exponent, Out))
        return false;
    if (lower)
        Out.Value = std::conj(Out.Value);
    return true;
}

// A value with an error bound of its own for each part.
struct TPartsValue {
    TDdComplex Value;
    double ReError = 0.0, ImError = 0.0;
};

// Value 2^Exponent times the scaling factor (AiryScaling). The real factor
// of Bi keeps each part's error its own (the factor's relative error on that
// part's modulus, the product 7 u^2); the complex one of Ai mixes them.
bool TimesScaling(bool B, TComplex z, TPartsValue& Value, long& Exponent) {
    TDdComplex factor;
    double relative = 0.0;
    if (!AiryScaling(B, z, factor, Exponent, relative))
        return false;
    const double f = ModulusBound(factor);
    if (B) {
        relative += 0x1p-102;
        Value.ReError = 1.01 * f * (Value.ReError + relative * (std::fabs(Value.Value.Re.Hi) + Value.ReError));
        Value.ImError = 1.01 * f * (Value.ImError + relative * (std::fabs(Value.Value.Im.Hi) + Value.ImError));
        Value.Value = Value.Value * factor.Re;
    } else {
        const double error = Value.ReError + Value.ImError;
        Value.ReError = Value.ImError =
            1.01 * f * (error + (relative + 0x1p-102) * (ModulusBound(Value.Value) + error));
        Value.Value = Value.Value * factor;
    }
    return std::isfinite(Value.ReError) && std::isfinite(Value.ImError);
}

// With W = z^3/9 and F(b) = 0F1(; b; W):
//   Ai  = Ai(0)  F(2/3) + Ai'(0) z F(4/3),
//   Ai' = Ai'(0) F(1/3) + Ai(0) z^2/2 F(5/3),
// and Bi, Bi' alike with Bi(0), Bi'(0): P (1 + S) + Q (1 + T), with S and T
// the sums First and Second of F - 1 (Summed once they are), P real.
// The factors: the constants within OriginError; Ai'(0) z (a double-double
// times exact doubles, 2 u^2 per part); Ai(0) z^2/2 (Square's 3 u^2 |z|^2 per
// part, 1.42 for the modulus, the product 7 u^2, the halving exact): Q within
// 2^-101 relative. Each part's error: P's own error on P S, P S's product
// (7 u^2), P's sum's error; Q's error on Q (1 + T), Q T's product (15 u^2),
// Q's sum's error; the three additions 3 u^2 each of the moduli added. All
// of that but P itself, P's error and its addition (2^-100 |P| together)
// falls on both parts alike; those fall on the real part only: beside the
// real axis the imaginary part, far below the real one, keeps its accuracy.
KELRUNE_DD_CLONES bool AiryDd(bool B, bool Derivative, bool Scaled, TComplex z, TSeriesSum& First,
                              TSeriesSum& Second, bool& Summed, TRoundedValue& Out) {
    // z^2 (3 u^2), times z (15 u^2), times 1/9 (7 u^2 and its own 2^-106):
    // within SeriesInputError.
    const TDdComplex w = Square(z) * Exact(z) * OneNinth;
    Summed = SumSeries(Derivative ? 1 : 2, w, First) && SumSeries(Derivative ? 5 : 4, w, Second);
    if (!Summed)
        return false;
    const TDd atZero = B ? BiAtZero : AiAtZero;
    const TDd slopeAtZero = B ? BiSlopeAtZero : AiSlopeAtZero;
    const TDd p = Derivative ? slopeAtZero : atZero;
    const TDdComplex q = Derivative ? Square(z) * atZero * 0.5 : Exact(z) * slopeAtZero;
    const TDdComplex pS = First.Sum * p, qT = q * Second.Sum;
    TPartsValue value{(pS + Real(p)) + (qT + q)};
    const double pModulus = std::fabs(p.Hi), qModulus = ModulusBound(q);
    const double s = ModulusBound(First.Sum) + First.Error, t = ModulusBound(Second.Sum) + Second.Error;
    const double both = 1.01 * (pModulus * (First.Error + (OriginError + 0x1p-102 + 0x1p-103) * s) +
                                qModulus * (Second.Error + (0x1p-101 + 0x1p-102) * (1.0 + t) + 0x1p-100 * t));
    value.ImError = both;
    value.ReError = both + 0x1p-100 * pModulus;
    long exponent = 0;
    if (Scaled && !TimesScaling(B, z, value, exponent))
        return false;
    return RoundSumParts(value.Value, value.ReError, value.ImError, exponent, Out);
}

// The same as a ball, from the two sums of F - 1, where the double-double value does
// not round plainly (a part at or near zero).
bool AiryBallFromSums(bool B, bool Derivative, bool Scaled, TComplex z, const TSeriesSum& First,
                      const TSeriesSum& Second, TRoundedValue& Out) {
    thread_local const TAiryOrigin origin;
    arb_srcptr atZero = B ? origin.Bi : origin.Ai;
    arb_srcptr slopeAtZero = B ? origin.BiPrime : origin.AiPrime;
    TBall value, other, factor;
    SeriesBall(value, First, Precision);
    SeriesBall(other, Second, Precision);
    acb_add_ui(value, value, 1, Precision);
    acb_add_ui(other, other, 1, Precision);
    SetBall(factor, z);
    if (Derivative) {
        acb_mul(factor, factor, factor, Precision); // exact: 106 bits
        acb_mul_2exp_si(factor, factor, -1);
        acb_mul_arb(value, value, slopeAtZero, Precision);
        acb_mul_arb(factor, factor, atZero, Precision);
    } else {
        acb_mul_arb(value, value, atZero, Precision);
        acb_mul_arb(factor, factor, slopeAtZero, Precision);
    }
    acb_addmul(value, other, factor, Precision);
    if (Scaled) {
        TBall Z;
        SetBall(Z, z);
        ScaleAiry(value, B, Z, Precision);
    }
    return RoundBall(value, Precision, Out);
}

} // namespace

// Bi's factor: a real part of zeta off by d moves it by the relative d (1.01);
// ExpReduced adds ExpError. Ai's from ExpDd.
KELRUNE_DD_CLONES bool AiryScaling(bool B, TComplex z, TDdComplex& Factor, long& Exponent, double& Error) {
    TZeta zeta;
    if (!Zeta(z, zeta))
        return false;
    const TDd re = zeta.Value.Re;
    if (B) {
        Factor = Real(ExpReduced(re.Hi < 0.0 ? re : -re, Exponent));
        Error = 1.01 * zeta.Error + ExpError;
        return true;
    }
    ExpDd(zeta.Value, zeta.Error, Factor, Exponent, Error);
    return true;
}

bool AiryExpansionSum(bool Derivative, TComplex z, TSeriesSum& Out) {
    TZeta zeta;
    return ExpansionAt(Derivative, Exact(z), 0.0, InsideSector, zeta, Out);
}

bool FastAiry(bool B, bool Derivative, bool Scaled, TComplex z, TRoundedValue& Out) {
    // Without hypot: the squares only underflow below MinModulus and only
    // overflow far beyond the limits.
    const double modulus = std::sqrt(z.real() * z.real() + z.imag() * z.imag());
    if (modulus >= MinExpansionModulus && modulus <= MaxExpansionModulus &&
        ((!B && ExpansionAi(Derivative, Scaled, z, Out)) || ConnectedAiry(B, Derivative, Scaled, z, Out)))
        return true;
    if (modulus < MinModulus || modulus > MaxModulus || AiryCancellation(B, z, modulus) > MaxCancellation)
        return false;
    TSeriesSum first, second;
    bool summed = false;
    return AiryDd(B, Derivative, Scaled, z, first, second, summed, Out) ||
           (summed && AiryBallFromSums(B, Derivative, Scaled, z, first, second, Out));
}

} // namespace Kelrune::Native::Detail
