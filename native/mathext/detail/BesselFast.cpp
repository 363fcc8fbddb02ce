#include "kelrune/native/mathext/detail/BesselFast.h"

#include <arb_hypgeom.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "kelrune/native/mathext/detail/BesselAsymptotic.h"
#include "kelrune/native/mathext/detail/BesselDebye.h"
#include "kelrune/native/mathext/detail/BesselGamma.h"
#include "kelrune/native/mathext/detail/BesselIntegerSeries.h"
#include "kelrune/native/mathext/detail/BesselIntegral.h"
#include "kelrune/native/mathext/detail/BesselMinusOrderSeries.h"
#include "kelrune/native/mathext/detail/BesselScaling.h"
#include "kelrune/native/mathext/detail/BesselSeriesFactor.h"
#include "kelrune/native/mathext/detail/DoubleDoublePower.h"
#include "kelrune/native/mathext/detail/HypergeometricSeries.h"
#include "kelrune/native/mathext/detail/SumBelowSubnormals.h"

namespace Kelrune::Native::Detail {

namespace {

using TComplex = std::complex<double>;

// The precision of the balls around the series: the double-double sum
// carries about 106 bits, so more would not narrow the ball.
constexpr slong Precision = 128;
// Below this modulus the series' terms would reach the subnormal range.
constexpr double MinModulus = 0x1p-200;
// Beyond these the term count grows past what pays off.
constexpr double MaxBesselModulus = 40.0;
constexpr double MaxOrder = 1000.0;
// The series' terms reach about e^|z| while the value may
// be as small as e^(-|z|): the bound, about 2^-92 of the terms, then rounds
// only while the ratio stays below about e^26 (2^37). Past that the attempt
// is not made at all.
constexpr double MaxCancellation = 26.0;
// The asymptotic expansion of K is tried from this modulus on, where its
// least term (about e^(-2|z|) for moderate orders) falls below 2^-57, and
// for orders up to about sqrt(16|z|): its bound grows as e^(nu^2/|z|) (and
// its terms first rise to about e^(nu^2/(2|z|))), which past that rarely
// rounds; up to there it does for about half the points of bench_besselsweep
// with orders from 20 to 200 and |z| from 30 to 1e4.
constexpr double MinAsymptoticModulus = 20.0;
constexpr double MaxAsymptoticOrderSquared = 16.0;
// The trapezoidal rule on K's integral is tried for |Im w| up to this
// multiple of Re w: nearer the imaginary axis its step must shrink with
// pi/2 - |arg w|.
constexpr double MaxIntegralSlope = 6.0;

double Modulus(TComplex z) { return ThresholdModulus(z); }

bool InFastRange(double Modulus, double MaxModulus) { return Modulus >= MinModulus && Modulus <= MaxModulus; }

// log(terms / value) of the series behind Kind, roughly: J and Y grow as
// e^|Im z|, I as e^|Re z|, K decays as e^(-Re z) and H(1), H(2) as
// e^(-+Im z). Modulus is |z|.
double Cancellation(TBesselKind Kind, TComplex z, double Modulus) {
    switch (Kind) {
        case TBesselKind::J:
        case TBesselKind::Y:
            return Modulus - std::fabs(z.imag());
        case TBesselKind::I:
            return Modulus - std::fabs(z.real());
        case TBesselKind::K:
            return Modulus + z.real();
        case TBesselKind::H1:
            return Modulus + z.imag();
        case TBesselKind::H2:
            return Modulus - z.imag();
    }
    return Modulus;
}

// z^2 from the exact parts: the products are exact, only the difference of
// the squares rounds (3 u^2 |z|^2).
TDdComplex Square(TComplex z) {
    return {TwoProd(z.real(), z.real()) - TwoProd(z.imag(), z.imag()), TwoProd(z.real(), z.imag()) * 2.0};
}

TDdComplex Exact(TComplex z) { return {{z.real(), 0.0}, {z.imag(), 0.0}}; }

void SetBall(acb_ptr Res, TComplex z) { acb_set_d_d(Res, z.real(), z.imag()); }

// Sum 2^From as a sum at 2^To (To >= From, From - To >= -1022): the parts
// and the error times a power of two built from its bits (ldexp's values
// without the library calls), exact but for parts that become subnormal
// (each loses below 2^-1074; 2^-1020 covers all four).
TSeriesSum Rescaled(const TSeriesSum& Sum, long From, long To) {
    const long shift = From - To;
    if (shift == 0)
        return Sum;
    const double scale = std::bit_cast<double>(static_cast<uint64_t>(1023 + shift) << 52);
    const auto part = [scale](TDd x) { return TDd{x.Hi * scale, x.Lo * scale}; };
    return {{part(Sum.Sum.Re), part(Sum.Sum.Im)}, Sum.Error * scale + 0x1p-1020};
}

// A + B (or A - B with Subtract), each 2^ its exponent, as a sum at the
// larger exponent: the sums add 3 u^2 per part (2^-103 of the moduli).
// Beyond 900 binary places apart the smaller one only widens the error, by
// its modulus bound at 2^-1000 of its scale or less (and 2^-1074 for that
// bound's own underflow).
bool AddScaled(const TSeriesSum& A, long ExponentA, const TSeriesSum& B, long ExponentB, bool Subtract,
               TSeriesSum& Out, long& Exponent) {
    const long apart = std::labs(ExponentA - ExponentB);
    if (apart > 900) {
        const bool aLarger = ExponentA > ExponentB;
        const TSeriesSum& small = aLarger ? B : A;
        Out = aLarger ? A : TSeriesSum{Subtract ? TDdComplex{-B.Sum.Re, -B.Sum.Im} : B.Sum, B.Error};
        Exponent = aLarger ? ExponentA : ExponentB;
        Out.Error += std::ldexp(ModulusBound(small.Sum) + small.Error, -static_cast<int>(std::min(apart, 1000L))) +
                     0x1p-1074;
        return std::isfinite(Out.Error);
    }
    Exponent = std::max(ExponentA, ExponentB);
    const TSeriesSum a = Rescaled(A, ExponentA, Exponent), b = Rescaled(B, ExponentB, Exponent);
    Out = {Subtract ? a.Sum - b.Sum : a.Sum + b.Sum,
           a.Error + b.Error + 0x1p-103 * (ModulusBound(a.Sum) + ModulusBound(b.Sum))};
    return std::isfinite(Out.Error);
}

// i Sum: exact.
TSeriesSum TimesI(const TSeriesSum& Sum) { return {{-Sum.Sum.Im, Sum.Sum.Re}, Sum.Error}; }

// Sum times Factor, Factor known to the absolute error FactorError (it may
// be near zero): the product's 15 u^2 and the factor 2 for the second-order
// terms as in TimesFactor.
TSeriesSum TimesNearZero(const TSeriesSum& Sum, const TDdComplex& Factor, double FactorError) {
    const double sumModulus = ModulusBound(Sum.Sum) + Sum.Error;
    return {Sum.Sum * Factor, 2.0 * (ModulusBound(Factor) * (Sum.Error + 0x1p-102 * sumModulus) +
                                     FactorError * sumModulus)};
}

// Value 2^Exponent times e^A for an exact A (|Re A|, |Im A| < 2^20); with
// Quick from QuickExp and QuickSinCos (their errors, the products 7 u^2
// each: below 2^-65.9 relative).
constexpr double QuickExpMinusError = QuickExpError + 2.0 * QuickSinCosError + 0x1p-102;

void TimesExp(TSeriesSum& Value, long& Exponent, TComplex A, bool Quick = false) {
    long scaleExponent = 0;
    if (Quick) {
        const TDd magnitude = QuickExp(TDd{A.real(), 0.0}, scaleExponent);
        TDd sin, cos;
        QuickSinCos(TDd{A.imag(), 0.0}, sin, cos);
        Value = TimesFactor(Value, {magnitude * cos, magnitude * sin}, QuickExpMinusError);
    } else {
        Value = TimesFactor(Value, ExpMinus(-A, scaleExponent), ExpMinusError);
    }
    Exponent += scaleExponent;
}

// e^(-|T|) for an exact T, as a factor.
TDdComplex ExpMinusAbs(double T, long& Exponent) {
    return {ExpReduced(TDd{-std::fabs(T), 0.0}, Exponent), TDd{0.0, 0.0}};
}

// Value 2^Exponent times e^(-|T|) for an exact T: ExpError, or
// QuickExpError with Quick.
void TimesExpMinusAbs(TSeriesSum& Value, long& Exponent, double T, bool Quick) {
    long scaleExponent = 0;
    if (Quick)
        Value = TimesFactor(Value, {QuickExp(TDd{-std::fabs(T), 0.0}, scaleExponent), TDd{0.0, 0.0}}, QuickExpError);
    else
        Value = TimesFactor(Value, ExpMinusAbs(T, scaleExponent), ExpError);
    Exponent += scaleExponent;
}

// The scalings of the second and third kind: Y e^(-|Im z|), K e^z,
// H(1) e^(-iz), H(2) e^(iz).
void ScaleReflected(acb_ptr Res, TBesselKind Kind, TComplex z) {
    if (Kind == TBesselKind::Y) {
        ScaleByExpMinusAbs(Res, z.imag(), Precision);
        return;
    }
    TBall exponent;
    SetBall(exponent, z);
    if (Kind == TBesselKind::H1)
        acb_div_onei(exponent, exponent);
    else if (Kind == TBesselKind::H2)
        acb_mul_onei(exponent, exponent);
    ScaleByCexp(Res, exponent, Precision);
}

// 1/Gamma(1 + Sign Nu), kept for the last order of each sign since calls
// usually run over many arguments at one order.
arb_srcptr ReciprocalGamma(double Nu, int Sign) {
    struct TEntry {
        double Nu = std::numeric_limits<double>::quiet_NaN();
        TRealBall Value;
    };
    thread_local TEntry entries[2];
    TEntry& entry = entries[Sign > 0 ? 0 : 1];
    if (!(entry.Nu == Nu)) {
        arb_set_d(entry.Value, Sign > 0 ? Nu : -Nu);
        arb_add_ui(entry.Value, entry.Value, 1, Precision);
        arb_rgamma(entry.Value, entry.Value, Precision);
        entry.Nu = Nu;
    }
    return entry.Value;
}

// sin(nu pi), cos(nu pi), K's factor pi / (2 sin(nu pi)) and the phase
// e^(i nu pi/2) of the Hankel functions, kept for the last order as
// ReciprocalGamma.
struct TOrderTrig {
    double Nu = std::numeric_limits<double>::quiet_NaN();
    TRealBall Sine, Cosine, KFactor;
    TBall HalfPhase;
};

const TOrderTrig& OrderTrig(double Nu) {
    thread_local TOrderTrig entry;
    if (!(entry.Nu == Nu)) {
        TRealBall nu;
        arb_set_d(nu, Nu);
        arb_sin_cos_pi(entry.Sine, entry.Cosine, nu, Precision);
        arb_mul_2exp_si(nu, nu, -1);
        arb_sin_cos_pi(acb_imagref(static_cast<acb_ptr>(entry.HalfPhase)),
                       acb_realref(static_cast<acb_ptr>(entry.HalfPhase)), nu, Precision);
        arb_const_pi(entry.KFactor, Precision);
        arb_div(entry.KFactor, entry.KFactor, entry.Sine, Precision);
        arb_mul_2exp_si(entry.KFactor, entry.KFactor, -1);
        entry.Nu = Nu;
    }
    return entry;
}

// Res := (z/2)^Nu, principal branch, and Inverse := (z/2)^-Nu unless null:
// for fractional orders in double-double where its bound is worked out, else
// in ball arithmetic (which takes integer powers by repeated squaring,
// faster still).
void HalfPower(acb_ptr Res, acb_ptr Inverse, TComplex z, double Nu) {
    TDdPower power;
    if (Nu != std::floor(Nu) && HalfPowerDd(z, Nu, power)) {
        const TDdComplex& m = power.Mantissa;
        SeriesBall(Res, {m, power.RelativeError * ModulusBound(m) * 1.01}, Precision);
        acb_mul_2exp_si(Res, Res, power.Exponent);
        if (Inverse) {
            // conj(m) / |m|^2: |m|^2 within 10 u^2, each part's division
            // 15 u^2 (below 2^-100 in modulus together); the power's error
            // e becomes at most 1.01 e.
            const TDd squares = m.Re * m.Re + m.Im * m.Im;
            const TDdComplex inverse{m.Re / squares, -(m.Im / squares)};
            const double relative = 1.01 * power.RelativeError + 0x1p-100;
            SeriesBall(Inverse, {inverse, relative * ModulusBound(inverse) * 1.01}, Precision);
            acb_mul_2exp_si(Inverse, Inverse, -power.Exponent);
        }
        return;
    }
    TRealBall nu;
    arb_set_d(nu, Nu);
    SetBall(Res, z);
    acb_mul_2exp_si(Res, Res, -1);
    acb_pow_arb(Res, Res, nu, Precision);
    if (Inverse)
        acb_inv(Inverse, Res, Precision);
}

// Res := (z/2)^(Sign Nu) / Gamma(1 + Sign Nu) 0F1(; 1 + Sign Nu; W), which is
// J (W = -z^2/4) or I (W = z^2/4) of order Sign Nu; Power is (z/2)^(Sign Nu).
bool SeriesTimesFactor(acb_ptr Res, int Sign, double Nu, const TDdComplex& W, acb_srcptr Power) {
    TSeriesSum sum;
    if (!SumHypergeometric0F1(TwoSum(1.0, Sign * Nu), W, sum))
        return false;
    SeriesBall(Res, sum, Precision);
    acb_mul(Res, Res, Power, Precision);
    acb_mul_arb(Res, Res, ReciprocalGamma(Nu, Sign), Precision);
    return true;
}

// Res := J_nu(z), or I_nu(z) with I, from the series.
bool SeriesJOrI(acb_ptr Res, bool I, TComplex z, double Nu) {
    TBall power;
    HalfPower(power, nullptr, z, Nu);
    return SeriesTimesFactor(Res, 1, Nu, Square(z) * (I ? 0.25 : -0.25), power);
}

// Mantissa 2^Exponent = X 2^Shift exactly, the larger part's leading half
// brought into [1/2, 1).
// The exponent is read from the bits and 2^-shift built from them where the
// larger part is a normal double (frexp and ldexp are library calls, each
// costing as much as a complex product here).
void Normalize(TDdComplex& X, long& Exponent) {
    const double larger = std::max(std::fabs(X.Re.Hi), std::fabs(X.Im.Hi));
    const int biased = static_cast<int>(std::bit_cast<uint64_t>(larger) >> 52);
    int shift = 0;
    double scale = 0.0;
    if (biased > 0 && biased < 2045) {
        shift = biased - 1022; // larger = m 2^shift, m in [1/2, 1)
        scale = std::bit_cast<double>(static_cast<uint64_t>(1023 - shift) << 52); // 1023 - shift in [1, 2044]
    } else {
        std::frexp(larger, &shift);
        scale = std::ldexp(1.0, -shift);
    }
    X = X * scale;
    Exponent += shift;
}

// Whether z/2 is exact: no part below the normal range.
bool HalvesExactly(TComplex z) {
    const auto exact = [](double x) { return x == 0.0 || std::fabs(x) >= 0x1p-1020; };
    return exact(z.real()) && exact(z.imag());
}

// (z/2)^N for integers 0 <= N <= MaxOrder (HalvesExactly(z)) by repeated
// squaring, the mantissa renormalised after each product (exact powers of
// two; a part of the mantissa far below the other may underflow, below
// 2^-1000 of the modulus): each complex product 15 u^2 of the modulus, at
// most 2 log2 N + 1 of them, 1.01 for the compounding.
KELRUNE_DD_CLONES void IntegerHalfPower(TComplex z, int N, TDdPower& Out) {
    TDdComplex base = Exact(z * 0.5);
    long baseExponent = 0;
    Normalize(base, baseExponent);
    Out.Mantissa = {TDd{1.0, 0.0}, TDd{0.0, 0.0}};
    Out.Exponent = 0;
    int products = 0;
    for (int n = N;;) {
        if (n & 1) {
            Out.Mantissa = Out.Mantissa * base;
            Out.Exponent += baseExponent;
            Normalize(Out.Mantissa, Out.Exponent);
            ++products;
        }
        n >>= 1;
        if (n == 0)
            break;
        base = base * base;
        baseExponent *= 2;
        Normalize(base, baseExponent);
        ++products;
    }
    Out.RelativeError = 1.01 * products * (15.0 * 0x1p-106 + 0x1p-1000);
}

// (z/2)^Nu as HalfPowerDd (QuickHalfPowerDd with Quick) gives it, at
// integer orders by IntegerHalfPower.
bool HalfPowerAnyDd(TComplex z, double Nu, TDdPower& Out, bool Quick) {
    if (Nu == std::floor(Nu) && Nu >= 0.0 && Nu <= MaxOrder && HalvesExactly(z)) {
        IntegerHalfPower(z, static_cast<int>(Nu), Out);
        return true;
    }
    return Quick ? QuickHalfPowerDd(z, Nu, Out) : HalfPowerDd(z, Nu, Out);
}

// 1/Gamma(1 + Nu), at integer orders as 1/Nu! from the table of factorials.
bool ReciprocalGammaAnyDd(double Nu, TDdScaled& Out, bool Quick) {
    if (Nu == std::floor(Nu) && Nu >= 0.0 && Nu <= MaxOrder)
        return FactorialDd(static_cast<int>(Nu), true, Out);
    return Quick ? QuickReciprocalGammaDd(Nu, Out) : ReciprocalGammaDd(Nu, Out);
}

// (z/2)^-N = conj(m) / |m|^2 2^-e from (z/2)^N = m 2^e: |m|^2 within 10 u^2,
// each part's division 15 u^2 (below 2^-100 in modulus together), the
// power's error e becoming at most 1.01 e.
TDdPower InversePower(const TDdPower& Power) {
    const TDdComplex& m = Power.Mantissa;
    const TDd squares = m.Re * m.Re + m.Im * m.Im;
    TDdPower out;
    out.Mantissa = {m.Re / squares, -(m.Im / squares)};
    out.Exponent = -Power.Exponent;
    out.RelativeError = 1.01 * Power.RelativeError + 0x1p-100;
    return out;
}

// Where the series' terms go on in doubles: sooner in a quick attempt.
double DoubleTermFor(bool Quick) { return Quick ? QuickSeriesDoubleTerm : SeriesDoubleTerm; }

// Whether the series' quick attempt takes both factors as one from
// QuickSeriesFactor: fractional orders and integer ones from 31 (below, the
// integer powers by repeated squaring cost less).
bool QuickFactorServes(double Nu) { return Nu != std::floor(Nu) || Nu >= QuickStirlingOrder; }

// J_nu(z) (or I_nu(z) with I) = Value 2^Exponent from the series, all in
// double-double: (z/2)^nu (HalfPowerDd) times 1/Gamma(1 + nu)
// (ReciprocalGammaDd) times the sum, the factors' relative errors and their
// product's (7 u^2 per part, taken as 2^-102) added to the sum's bound by
// TimesFactor; the scaled forms times e^(-|Im z|) (e^(-|Re z|) for I), whose
// argument is exact (ExpError). False where a factor is out of its range.
// Power and Reciprocal, when given, receive (z/2)^nu and 1/Gamma(1 + nu).
// With Quick the factors' quick forms and the quick sum, their bounds
// carried the same way; at fractional orders and integer ones from 31
// (unless the factors are asked for) both factors as one from
// QuickSeriesFactor (the scaling inside its exponential; below 31 the
// integer powers by repeated squaring cost less), and at small |z| the sum
// with its terms past the first in doubles.
KELRUNE_DD_CLONES bool SeriesJOrIDd(bool I, TComplex z, double Nu, bool Scaled, bool Quick, TSeriesSum& Value,
                                    long& Exponent, TDdPower* Power = nullptr, TDdScaled* Reciprocal = nullptr) {
    const TDd b = TwoSum(1.0, Nu);
    const TDdComplex w = Square(z) * (I ? 0.25 : -0.25);
    TSeriesSum sum;
    if (!(Quick && SumSmallArgument0F1(b, w, sum)) && !SumHypergeometric0F1(b, w, sum, DoubleTermFor(Quick)))
        return false;
    TDdPower factor;
    const double scaling = Scaled ? -std::fabs(I ? z.real() : z.imag()) : 0.0;
    if (Quick && !Power && !Reciprocal && QuickFactorServes(Nu) && QuickSeriesFactor(z, Nu, factor, scaling)) {
        Value = TimesFactor(sum, factor.Mantissa, factor.RelativeError);
        Exponent = factor.Exponent;
        return std::isfinite(Value.Error);
    }
    TDdPower power;
    TDdScaled reciprocal;
    if (!HalfPowerAnyDd(z, Nu, power, Quick) || !ReciprocalGammaAnyDd(Nu, reciprocal, Quick))
        return false;
    if (Power)
        *Power = power;
    if (Reciprocal)
        *Reciprocal = reciprocal;
    const double factorError = power.RelativeError + reciprocal.RelativeError + 0x1p-102;
    Value = TimesFactor(sum, power.Mantissa * reciprocal.Mantissa, factorError);
    Exponent = power.Exponent + reciprocal.Exponent;
    if (Scaled)
        TimesExpMinusAbs(Value, Exponent, I ? z.real() : z.imag(), Quick);
    return std::isfinite(Value.Error);
}

// Rounds Value 2^Exponent as a ball.
bool RoundSumAsBall(const TSeriesSum& Value, long Exponent, TRoundedValue& Out) {
    TBall ball;
    SeriesBall(ball, Value, Precision);
    acb_mul_2exp_si(ball, ball, Exponent);
    return RoundBall(ball, Precision, Out);
}

// Rounds Value 2^Exponent: in doubles where RoundSum or RoundSumBeyondRange
// can (its commonest case, values wholly below the subnormals, by
// RoundSumBelowSubnormals, which gives what it gives), else as a ball.
bool RoundScaledSum(const TSeriesSum& Value, long Exponent, TRoundedValue& Out) {
    return RoundSum(Value, Exponent, Out) || RoundSumBelowSubnormals(Value, Exponent, Out) ||
           RoundSumBeyondRange(Value, Exponent, Out) || RoundSumAsBall(Value, Exponent, Out);
}

// The exponent e that frexp gives X >= 0 (X = m 2^e, 1/2 <= m < 1), from
// its bits where X is normal (frexp itself for zero, subnormals and the
// rest).
int FrexpExponent(double X) {
    const auto field = static_cast<int>((std::bit_cast<uint64_t>(X) >> 52) & 0x7ff);
    if (field != 0 && field != 0x7ff)
        return field - 1022;
    int exponent = 0;
    std::frexp(X, &exponent);
    return exponent;
}

// Which part of a value is exactly zero where the quick bound is too wide
// for RoundSum to take a computed zero as one.
enum class TZeroPart { None, Imaginary, Real };

// J, I, Y and K of real orders are real on the positive real axis (either
// sign of zero beside it); J and I of integer orders n also on the negative
// real axis, and on the imaginary axis they are i^n times a real value.
TZeroPart ZeroPart(TComplex z, double Nu, bool AnyAxis) {
    if (z.imag() == 0.0 && (z.real() > 0.0 || (AnyAxis && Nu == std::floor(Nu))))
        return TZeroPart::Imaginary;
    if (AnyAxis && z.real() == 0.0 && Nu == std::floor(Nu))
        return std::fmod(Nu, 2.0) == 0.0 ? TZeroPart::Imaginary : TZeroPart::Real;
    return TZeroPart::None;
}

// Whether the quick factors may give a value that rounds: not just beside
// the positive real axis, where J, I, Y and K are nearly real, their
// imaginary parts far smaller than the bound (about 2^-63 of the modulus)
// allows. (Beside the other axes their values have both parts.)
bool QuickApplies(TComplex z) { return !(z.real() > 0.0 && z.imag() != 0.0 && std::fabs(z.imag()) < 0x1p-8 * z.real()); }

// Rounds a sum formed with the quick factors: as RoundSum, except that
//  - a part known to be exactly zero (Zero) is set so and the other rounded
//    alone (RoundSum given that part in both places applies its test to it);
//  - the sum is first brought to the power of two of its value where that
//    is in the normal range (RoundSum declines exponents beyond 900 in
//    modulus, and scales by a library call): the parts and the error times
//    two powers of two built from their bits (each product exact where it
//    stays normal; the low parts, not the leading ones, may become
//    subnormal, two roundings below 2^-1075 each, the error's two below
//    2^-1075 each: 2^-1072 covers them);
//  - a value far outside the normal range (where RoundSum declines) is
//    rounded as a ball, whose width there matters little.
bool RoundQuickSum(TSeriesSum Value, long Exponent, TZeroPart Zero, TRoundedValue& Out) {
    const long scale = Exponent + FrexpExponent(ModulusBound(Value.Sum));
    // Below 2^-1000 RoundSum declines (each part is below 2^scale, the
    // leading parts' modulus bound below 2^scale): it is not asked.
    if (scale < -1000)
        return RoundSumBelowSubnormals(Value, Exponent, Out) || RoundSumBeyondRange(Value, Exponent, Out) ||
               RoundSumAsBall(Value, Exponent, Out);
    if (scale > 1000)
        return RoundScaledSum(Value, Exponent, Out);
    if (Exponent != 0 && std::labs(Exponent) <= 2000) {
        const auto power = [](long N) { return std::bit_cast<double>(static_cast<uint64_t>(1023 + N) << 52); };
        const double first = power(Exponent / 2), second = power(Exponent - Exponent / 2);
        const auto part = [&](TDd x) { return TDd{x.Hi * first * second, x.Lo * first * second}; };
        Value = {{part(Value.Sum.Re), part(Value.Sum.Im)}, Value.Error * first * second + 0x1p-1072};
        Exponent = 0;
    }
    switch (Zero) {
        case TZeroPart::Imaginary:
            if (!RoundSum({{Value.Sum.Re, Value.Sum.Re}, Value.Error}, Exponent, Out))
                return false;
            Out.Value = {Out.Value.real(), 0.0};
            return true;
        case TZeroPart::Real:
            if (!RoundSum({{Value.Sum.Im, Value.Sum.Im}, Value.Error}, Exponent, Out))
                return false;
            Out.Value = {0.0, Out.Value.imag()};
            return true;
        default:
            return RoundSum(Value, Exponent, Out);
    }
}

// Whether J and I's quick first attempt may round, beyond QuickApplies:
// at order 0 off the axes the imaginary part comes only from the sum's
// terms past the first, about |Re z Im z|/2 of the value, which the quick
// sum's bound (absolute, near 2^-88 at small |z|) and the quick scaling's
// (2^-70 of the value) leave unrounded once that share is small. (On the
// axes it is exactly zero and set so.)
bool QuickAppliesJOrI(TComplex z, double Nu) {
    const bool onAxis = z.real() == 0.0 || z.imag() == 0.0;
    return QuickApplies(z) && (Nu != 0.0 || onAxis || std::fabs(z.real() * z.imag()) >= 0x1p-10);
}

// The cheapest first attempt, where the series' argument is tiny against
// the order (most points at small |z|): the quick factor as one, the sum
// less one in doubles (TinySeries0F1, TimesOnePlusTiny); false elsewhere.
KELRUNE_DD_CLONES bool TinySeriesJOrI(bool I, TComplex z, double Nu, bool Scaled, TSeriesSum& Value, long& Exponent) {
    TTinySeries tiny;
    TDdPower factor;
    const double scaling = Scaled ? -std::fabs(I ? z.real() : z.imag()) : 0.0;
    if (!QuickFactorServes(Nu) || !TinySeries0F1(I, z, Nu, tiny) || !QuickSeriesFactor(z, Nu, factor, scaling))
        return false;
    Value = TimesOnePlusTiny(factor, tiny);
    Exponent = factor.Exponent;
    return std::isfinite(Value.Error);
}

// Quick first attempts where they may round: with a tiny argument the sum in
// doubles, then (or else) in double-double (at integer orders below 31 with
// the accurate factors, the sum and the scaling quick); then the accurate
// sums, then the balls.
bool FastJOrI(bool I, TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    TSeriesSum value;
    long exponent = 0;
    if (QuickAppliesJOrI(z, Nu)) {
        const TZeroPart zero = ZeroPart(z, Nu, true);
        if (TinySeriesJOrI(I, z, Nu, Scaled, value, exponent) && RoundQuickSum(value, exponent, zero, Out))
            return true;
        if (SeriesJOrIDd(I, z, Nu, Scaled, true, value, exponent) && RoundQuickSum(value, exponent, zero, Out))
            return true;
    }
    if (SeriesJOrIDd(I, z, Nu, Scaled, false, value, exponent))
        return RoundScaledSum(value, exponent, Out);
    TBall ball;
    if (!SeriesJOrI(ball, I, z, Nu))
        return false;
    if (Scaled)
        ScaleByExpMinusAbs(ball, I ? z.real() : z.imag(), Precision);
    return RoundBall(ball, Precision, Out);
}

// Plus := J_nu or I_nu (with I), Minus := the same at order -nu.
bool BothOrders(bool I, TComplex z, double Nu, acb_ptr Plus, acb_ptr Minus) {
    const TDdComplex w = Square(z) * (I ? 0.25 : -0.25);
    TBall power, inverse;
    HalfPower(power, inverse, z, Nu);
    return SeriesTimesFactor(Plus, 1, Nu, w, power) && SeriesTimesFactor(Minus, -1, Nu, w, inverse);
}

// K's series' constants c-+ = pi / (2 sin(nu pi)) / Gamma(1 -+ nu) as
// double-doubles and their relative error (the ball's radius and the
// rounding to double-doubles), kept for the last order; not Usable where
// they are not within 2^-100 (integer orders, or beyond the double range).
struct TKConstants {
    double Nu = std::numeric_limits<double>::quiet_NaN();
    TDdScaled Minus, Plus;
    bool Usable = false;
};

// The ball X as a double-double; false unless within 2^-100 relative.
bool ToDd(arb_srcptr X, TDd& Out) {
    if (!arb_is_finite(X) || arb_rel_accuracy_bits(X) < 110)
        return false;
    Out = BallMidpoint(X);
    return std::isfinite(Out.Hi) && std::fabs(Out.Hi) > 0x1p-900 && std::fabs(Out.Hi) < 0x1p900;
}

// The constants in double-double: the reflection formula turns c- into
// Gamma(nu)/2 (no sine), c+ = pi / (2 sin(nu pi) Gamma(1 + nu)) takes the
// sine's error relative to the sine (SinCosPiError / |sin|, 1.01 for the
// second order), pi's rounding (u^2) and a product and a quotient
// (7 + 15 u^2): below 2^-100 more than the gamma functions' errors.
bool KConstantsDd(double Nu, TKConstants& Out) {
    TDdScaled reciprocal;
    if (!ReciprocalGammaDd(Nu, reciprocal))
        return false;
    const TDdScaled gamma = GammaFromReciprocal(Nu, reciprocal);
    TDd sin, cos;
    SinCosPi(Nu, sin, cos);
    if (!(std::fabs(sin.Hi) > 0x1p-40))
        return false;
    constexpr TDd halfPi{1.5707963267948966, 6.123233995736766e-17};
    const TDd plus = halfPi * reciprocal.Mantissa / sin;
    const double sineError = 1.01 * SinCosPiError / std::fabs(sin.Hi);
    Out.Minus = {gamma.Mantissa * 0.5, gamma.Exponent, gamma.RelativeError};
    Out.Plus = {plus, reciprocal.Exponent, reciprocal.RelativeError + sineError + 0x1p-100};
    return true;
}

thread_local TKConstants KeptConstants;

// Whether the constants of order Nu are kept from the last call.
bool KConstantsKept(double Nu) { return KeptConstants.Nu == Nu; }

const TKConstants& KConstants(double Nu) {
    TKConstants& entry = KeptConstants;
    if (!(entry.Nu == Nu)) {
        entry.Usable = Nu != std::floor(Nu) && KConstantsDd(Nu, entry);
        if (!entry.Usable) {
            const arb_srcptr factor = OrderTrig(Nu).KFactor;
            TRealBall minus, plus;
            arb_mul(minus, factor, ReciprocalGamma(Nu, -1), Precision);
            arb_mul(plus, factor, ReciprocalGamma(Nu, 1), Precision);
            entry.Usable = ToDd(minus, entry.Minus.Mantissa) && ToDd(plus, entry.Plus.Mantissa);
            entry.Minus.Exponent = entry.Plus.Exponent = 0;
            entry.Minus.RelativeError = entry.Plus.RelativeError = 0x1p-100;
        }
        entry.Nu = Nu;
    }
    return entry;
}

// K_nu = c- (z/2)^-nu S- - c+ (z/2)^nu S+ (S-+ the series 0F1(; 1 -+ nu;
// z^2/4)) all in double-double, each term with its own power of two: the
// factors' relative errors are the power's (InversePower's for its
// inverse), the constants', and two products (7 u^2 each); the difference
// (AddScaled) adds 3 u^2 per part, the scaled form e^z (ExpMinusError).
bool KFromSums(const TSeriesSum& Plus, const TSeriesSum& Minus, const TDdPower& Power, const TKConstants& Constants,
               TComplex z, bool Scaled, TSeriesSum& Value, long& Exponent) {
    const TDdPower inverse = InversePower(Power);
    const TDdScaled &cMinus = Constants.Minus, &cPlus = Constants.Plus;
    const TSeriesSum a = TimesFactor(Minus, inverse.Mantissa * cMinus.Mantissa,
                                     inverse.RelativeError + cMinus.RelativeError + 0x1p-102);
    const TSeriesSum b =
        TimesFactor(Plus, Power.Mantissa * cPlus.Mantissa, Power.RelativeError + cPlus.RelativeError + 0x1p-102);
    if (!AddScaled(a, inverse.Exponent + cMinus.Exponent, b, Power.Exponent + cPlus.Exponent, true, Value, Exponent))
        return false;
    if (Scaled)
        TimesExp(Value, Exponent, z);
    return true;
}

// The scalings of K, Y, H(1), H(2) (Kind): e^z, e^(-|Im z|), e^(-iz),
// e^(iz) (the quick exponentials with Quick; their arguments exact).
void ScaleReflectedSum(TBesselKind Kind, TComplex z, bool Quick, TSeriesSum& Value, long& Exponent) {
    switch (Kind) {
        case TBesselKind::K: TimesExp(Value, Exponent, z, Quick); break;
        case TBesselKind::Y: TimesExpMinusAbs(Value, Exponent, z.imag(), Quick); break;
        default:
            TimesExp(Value, Exponent,
                     Kind == TBesselKind::H1 ? TComplex{z.imag(), -z.real()} : TComplex{-z.imag(), z.real()}, Quick);
            break;
    }
}

// Y = cot(nu pi) J - Second (each 2^ its exponent), or H(1), H(2) = J +- iY
// (Kind), then scaled (ScaleReflectedSum).
bool YOrHankelFromParts(TBesselKind Kind, TComplex z, const TSeriesSum& J, long JExponent, const TSeriesSum& CotJ,
                        const TSeriesSum& Second, long SecondExponent, bool Scaled, bool Quick, TSeriesSum& Value,
                        long& Exponent) {
    TSeriesSum y;
    long yExponent = 0;
    if (!AddScaled(CotJ, JExponent, Second, SecondExponent, true, y, yExponent))
        return false;
    if (Kind == TBesselKind::Y) {
        Value = y;
        Exponent = yExponent;
    } else if (!AddScaled(J, JExponent, TimesI(y), yExponent, Kind == TBesselKind::H2, Value, Exponent)) {
        return false;
    }
    if (Scaled)
        ScaleReflectedSum(Kind, z, Quick, Value, Exponent);
    return std::isfinite(Value.Error);
}

// K, Y, H(1) or H(2) (Kind) at a fractional order from the series at the
// orders +-nu for a quick first attempt, every factor from the one F =
// (z/2)^nu / Gamma(1 + nu) of QuickSeriesFactor: Gamma(1 + nu) = nu
// Gamma(nu) turns the factors in front of the series of order -nu (K's
// c- = Gamma(nu)/2, Y's Gamma(nu)/pi; see KFromSums and ReflectedDd) times
// (z/2)^-nu into 1/(2 nu F) and 1/(pi nu F), and K's c+ (z/2)^nu into
// pi/(2 sin(nu pi)) F:
//   K = 1/(2 nu F) S-(w) - pi/(2 sin(nu pi)) F S+(w),     w = z^2/4,
//   Y = cot(nu pi) F S+(w) - 1/(pi nu F) S-(w),           w = -z^2/4,
//   H(1), H(2) = F S+(w) +- iY,
// S-+ = 0F1(; 1 -+ nu; w), the sums' quick forms (in doubles after their
// first terms where |w| is small against 1 + nu, and against k |k - nu|).
// Error. F within its RelativeError e. 1/(nu F) = conj(m) / (nu |m|^2)
// 2^-Exponent: |m|^2 within 10 u^2, times nu 2 u^2, each part's division
// 15 u^2 (below 2^-100 together), F's error becoming 1.01 e; then halved
// (exact) or times 1/pi (its rounding u^2 and the product 7 u^2: 2^-102).
// The sine and cosine of nu pi within QuickSinCosPiError each: pi/(2 sin)
// within 1.01 QuickSinCosPiError / |sin| (pi/2's rounding u^2, the
// quotient 15 u^2, the product by F 7 u^2: 2^-101 more); cot = cos / sin as
// in ReflectedDd. The sums and differences by AddScaled, the scalings the
// quick exponential, sine and cosine (their arguments exact). Near integer
// orders (a sine or cosine below 2^-40) the attempt is not made.
KELRUNE_DD_CLONES bool QuickReflectedDd(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TSeriesSum& Value,
                                        long& Exponent) {
    const bool k = Kind == TBesselKind::K;
    TDdPower factor;
    if (!QuickSeriesFactor(z, Nu, factor))
        return false;
    const TDd plusB = TwoSum(1.0, Nu);
    const TDdComplex w = Square(z) * (k ? 0.25 : -0.25);
    TSeriesSum minus;
    if (!(SumSmallArgumentMinus0F1(Nu, w, minus) ||
          SumHypergeometric0F1(TwoSum(1.0, -Nu), w, minus, QuickSeriesDoubleTerm)))
        return false;
    const TDdComplex& m = factor.Mantissa;
    const TDd scaledSquares = (m.Re * m.Re + m.Im * m.Im) * Nu;
    const TDdComplex inverse{m.Re / scaledSquares, -(m.Im / scaledSquares)};
    const double inverseError = 1.01 * factor.RelativeError + 0x1p-100;
    const long plusExponent = factor.Exponent, minusExponent = -factor.Exponent;
    constexpr TDd inversePi{0.3183098861837907, -1.9678676675182486e-17};
    // K's first term, and Y's second (1/pi's rounding u^2, the product 7 u^2).
    const TSeriesSum a = k ? TimesFactor(minus, inverse * 0.5, inverseError)
                           : TimesFactor(minus, inverse * inversePi, inverseError + 0x1p-102);
    // Where the terms from S+ are far below a they enter only as their
    // bound, without the sine, cosine and S+: K = a - pi/(2 sin(nu pi)) F S+,
    // Y = cot(nu pi) F S+ - a, H(1), H(2) = F S+ (1 +- i cot(nu pi)) -+ i a.
    // With |w| <= 2^-8 (1 + nu) each term of S+ is at most 2^-8 of the one
    // before, |S+| <= 1.004; |sin(nu pi)| >= 2d, d the distance from nu to
    // the integers (exact), so pi/(2 |sin|) <= pi/(4d), |cot|, |1 +- i cot|
    // <= 1/(2d); |F| within 1.01 of m's leading parts: in units of
    // 2^-Exponent of a below 0.8 ModulusBound(m) / d 2^(2 Exponent), rounded
    // up.
    const double distance = std::fabs(Nu - std::nearbyint(Nu));
    if (ModulusBound(w) <= SmallSeriesRatio * plusB.Hi && 2 * plusExponent < -100) {
        const double rest = std::ldexp(0.8 * ModulusBound(m) / distance, static_cast<int>(2 * plusExponent)) *
                                (1.0 + 0x1p-50) + 0x1p-1074;
        if (rest <= 0x1p-100 * ModulusBound(a.Sum)) {
            // K = a, Y = -a, H(1) = -ia, H(2) = ia (exact).
            const TDdComplex& v = a.Sum;
            const TDdComplex value = k ? v
                                   : Kind == TBesselKind::Y  ? TDdComplex{-v.Re, -v.Im}
                                   : Kind == TBesselKind::H1 ? TDdComplex{v.Im, -v.Re}
                                                             : TDdComplex{-v.Im, v.Re};
            Value = {value, a.Error + rest};
            Exponent = minusExponent;
            if (Scaled)
                ScaleReflectedSum(Kind, z, true, Value, Exponent);
            return std::isfinite(Value.Error);
        }
    }
    TDd sin, cos;
    QuickSinCosPi(Nu, sin, cos);
    if (!(std::fabs(sin.Hi) > 0x1p-40 && (k || std::fabs(cos.Hi) > 0x1p-40)))
        return false;
    TSeriesSum plus;
    if (!(SumSmallArgument0F1(plusB, w, plus) || SumHypergeometric0F1(plusB, w, plus, QuickSeriesDoubleTerm)))
        return false;
    if (k) {
        constexpr TDd halfPi{1.5707963267948966, 6.123233995736766e-17};
        const double sineError = 1.01 * QuickSinCosPiError / std::fabs(sin.Hi);
        const TSeriesSum b = TimesFactor(plus, m * (halfPi / sin), factor.RelativeError + sineError + 0x1p-101);
        if (!AddScaled(a, minusExponent, b, plusExponent, true, Value, Exponent))
            return false;
        if (Scaled)
            ScaleReflectedSum(Kind, z, true, Value, Exponent);
        return std::isfinite(Value.Error);
    }
    const TSeriesSum j = TimesFactor(plus, m, factor.RelativeError);
    const double cotError =
        1.01 * QuickSinCosPiError * (1.0 / std::fabs(sin.Hi) + 1.0 / std::fabs(cos.Hi)) + 0x1p-102;
    const TSeriesSum cotJ = TimesFactor(j, TDdComplex{cos / sin, TDd{0.0, 0.0}}, cotError);
    return YOrHankelFromParts(Kind, z, j, plusExponent, cotJ, a, minusExponent, Scaled, true, Value, Exponent);
}

// K from the series as above: first with the quick factors and sums
// (QuickReflectedDd; unless the order's constants are kept from the last
// call), else the accurate ones. Applies false when the other way should
// be taken.
KELRUNE_DD_CLONES bool FastKSeries(TComplex z, double Nu, bool Scaled, TRoundedValue& Out, bool& Applies) {
    const TDdComplex w = Square(z) * 0.25;
    TSeriesSum plus, minus, value;
    long exponent = 0;
    TDdPower power;
    if (!KConstantsKept(Nu) && QuickApplies(z) && QuickReflectedDd(TBesselKind::K, z, Nu, Scaled, value, exponent) &&
        RoundQuickSum(value, exponent, ZeroPart(z, Nu, false), Out)) {
        Applies = true;
        return true;
    }
    const TKConstants& constants = KConstants(Nu);
    Applies = constants.Usable && HalfPowerDd(z, Nu, power);
    if (!Applies)
        return false;
    if (!(SumHypergeometric0F1(TwoSum(1.0, Nu), w, plus) && SumHypergeometric0F1(TwoSum(1.0, -Nu), w, minus)))
        return false;
    return KFromSums(plus, minus, power, constants, z, Scaled, value, exponent) &&
           RoundScaledSum(value, exponent, Out);
}

// Res := J, Y, H(1) = J + iY or H(2) = J - iY (Kind) from J and Y, which it
// may change.
void FromJAndY(acb_ptr Res, TBesselKind Kind, acb_ptr J, acb_ptr Y) {
    if (Kind == TBesselKind::J) {
        acb_swap(Res, J);
    } else if (Kind == TBesselKind::Y) {
        acb_swap(Res, Y);
    } else {
        acb_mul_onei(Y, Y);
        if (Kind == TBesselKind::H1)
            acb_add(Res, J, Y, Precision);
        else
            acb_sub(Res, J, Y, Precision);
    }
}

// The functions of the second and third kind from the orders +-nu, for
// orders that are not integers:
//   K_nu = pi / (2 sin(nu pi)) (I_-nu - I_nu),
//   Y_nu = (cos(nu pi) J_nu - J_-nu) / sin(nu pi),
//   H(1)_nu = J_nu + i Y_nu,  H(2)_nu = J_nu - i Y_nu.
//
// Y and the Hankel functions in double-double: the reflection formula turns
// J_-nu / sin(nu pi) into Gamma(nu)/pi (z/2)^-nu 0F1(; 1 - nu; -z^2/4), so
//   Y_nu = cot(nu pi) J_nu - Gamma(nu)/pi (z/2)^-nu 0F1(; 1 - nu; -z^2/4),
// without the sine's cancellation near integer orders in the second term.


// Y_nu, H(1)_nu or H(2)_nu (Kind) at a non-integer order as above, scaled
// or not; false where a factor leaves its range or cot(nu pi) is too near
// zero or infinity for its relative error (QuickReflectedDd gives the
// quick first attempt).
KELRUNE_DD_CLONES bool ReflectedDd(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TSeriesSum& Value,
                                   long& Exponent) {
    TSeriesSum j, minus;
    long jExponent = 0;
    TDdPower power;
    TDdScaled reciprocal;
    if (!SeriesJOrIDd(false, z, Nu, false, false, j, jExponent, &power, &reciprocal) ||
        !SumHypergeometric0F1(TwoSum(1.0, -Nu), Square(z) * -0.25, minus))
        return false;
    const TDdPower inverse = InversePower(power);
    const TDdScaled gamma = GammaFromReciprocal(Nu, reciprocal);
    TDd sin, cos;
    SinCosPi(Nu, sin, cos);
    if (!(std::fabs(sin.Hi) > 0x1p-40 && std::fabs(cos.Hi) > 0x1p-40))
        return false;
    // cot = cos / sin: each within SinCosPiError, relative that over |.|,
    // 1.01 for the second order; the quotient 15 u^2.
    const double cotError = 1.01 * SinCosPiError * (1.0 / std::fabs(sin.Hi) + 1.0 / std::fabs(cos.Hi)) + 0x1p-102;
    const TSeriesSum cotJ = TimesFactor(j, TDdComplex{cos / sin, TDd{0.0, 0.0}}, cotError);
    // 1/pi's rounding u^2, two products 7 u^2 each.
    constexpr TDd inversePi{0.3183098861837907, -1.9678676675182486e-17};
    const TSeriesSum second = TimesFactor(minus, inverse.Mantissa * (gamma.Mantissa * inversePi),
                                          inverse.RelativeError + gamma.RelativeError + 0x1p-101);
    return YOrHankelFromParts(Kind, z, j, jExponent, cotJ, second, inverse.Exponent + gamma.Exponent, Scaled, false,
                              Value, Exponent);
}

bool FastReflected(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (Nu == std::floor(Nu))
        return false;
    const bool k = Kind == TBesselKind::K;
    if (k) {
        bool applies = false;
        const bool served = FastKSeries(z, Nu, Scaled, Out, applies);
        if (applies)
            return served;
    } else {
        TSeriesSum value;
        long exponent = 0;
        if (((Kind != TBesselKind::Y || QuickApplies(z)) && QuickReflectedDd(Kind, z, Nu, Scaled, value, exponent) &&
             RoundQuickSum(value, exponent,
                           Kind == TBesselKind::Y ? ZeroPart(z, Nu, false) : TZeroPart::None, Out)) ||
            (ReflectedDd(Kind, z, Nu, Scaled, value, exponent) && RoundScaledSum(value, exponent, Out)))
            return true;
    }
    TBall plus, value;
    if (!BothOrders(k, z, Nu, plus, value))
        return false;
    const TOrderTrig& trig = OrderTrig(Nu);
    arb_srcptr sine = trig.Sine, cosine = trig.Cosine;
    if (k) {
        acb_sub(value, value, plus, Precision);
        acb_mul_arb(value, value, trig.KFactor, Precision);
    } else {
        TBall y;
        acb_mul_arb(y, plus, cosine, Precision);
        acb_sub(y, y, value, Precision);
        acb_div_arb(y, y, sine, Precision);
        FromJAndY(value, Kind, plus, y);
    }
    if (Scaled)
        ScaleReflected(value, Kind, z);
    return RoundBall(value, Precision, Out);
}

// K as its fast paths give it: a double-double sum times 2^Exponent (with
// IsSum), or a ball.
struct TKValue {
    bool IsSum = false;
    TSeriesSum Sum;
    long Exponent = 0;
    TBall Ball;

    acb_ptr AsBall() {
        if (IsSum) {
            SeriesBall(Ball, Sum, Precision);
            acb_mul_2exp_si(Ball, Ball, Exponent);
            IsSum = false;
        }
        return Ball;
    }

    // A sum beyond the double range (K's expansion far out) rounds as its
    // ball would, without forming it.
    bool Round(TRoundedValue& Out) {
        return (IsSum && (RoundSum(Sum, Exponent, Out) || RoundSumBeyondRange(Sum, Exponent, Out))) ||
               RoundBall(AsBall(), Precision, Out);
    }
};

// Where the asymptotic expansion is tried: |w| large against the order.
bool AsymptoticApplies(TComplex w, double Nu) {
    const double modulus = Modulus(w);
    return modulus >= MinAsymptoticModulus && Nu * Nu <= MaxAsymptoticOrderSquared * modulus;
}

// The asymptotic expansion, for |w| large against the order.
bool AsymptoticK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    Value.IsSum = AsymptoticApplies(w, Nu) && KAsymptotic(w, Nu, Scaled, Value.Sum, Value.Exponent);
    return Value.IsSum;
}

// AsymptoticK at w and at -w together, from one pass over the terms.
bool AsymptoticKPair(TKValue& AtW, TKValue& AtMinusW, TComplex w, double Nu) {
    const double modulus = Modulus(w);
    AtW.IsSum = AtMinusW.IsSum = modulus >= MinAsymptoticModulus && Nu * Nu <= MaxAsymptoticOrderSquared * modulus &&
                                 KAsymptoticPair(w, Nu, AtW.Sum, AtW.Exponent, AtMinusW.Sum, AtMinusW.Exponent);
    return AtW.IsSum;
}

// The uniform expansion for large orders, on the positive real axis.
bool UniformK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    Value.IsSum = false;
    return w.imag() == 0.0 && KUniform(w.real(), Nu, Scaled, Value.Ball, Precision);
}

// The trapezoidal rule on K's integral, for moderate |w| off the imaginary
// axis.
bool IntegralK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    Value.IsSum = std::fabs(w.imag()) <= MaxIntegralSlope * w.real() &&
                  KIntegral(w, Nu, Scaled, Value.Sum, Value.Exponent);
    return Value.IsSum;
}

// K in the left half plane from the right one, for the orders (integers)
// that K's series leave out there:
//   K_nu(w) = e^(-i nu pi) K_nu(-w) - i pi I_nu(-w),  pi/2 < arg w <= pi,
//   K_nu(w) = e^( i nu pi) K_nu(-w) + i pi I_nu(-w), -pi < arg w < -pi/2,
// K_nu(-w) from the expansion or the trapezoidal rule, I_nu(-w) from its
// series where that does not cancel. K grows as e^|Re w| there, as I does:
// the sum does not cancel.
bool ContinuedK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    const TComplex z{-w.real(), -w.imag()};
    const double modulus = Modulus(z);
    if (!(w.real() < 0.0) || !InFastRange(modulus, MaxBesselModulus) || Nu > MaxOrder ||
        Cancellation(TBesselKind::I, z, modulus) > MaxCancellation)
        return false;
    TKValue k;
    TBall i;
    if (!(AsymptoticK(k, z, Nu, false) || IntegralK(k, z, Nu, false)) || !SeriesJOrI(i, true, z, Nu))
        return false;
    const bool upper = !(w.imag() < 0.0); // -0 is the upper side
    const TOrderTrig& trig = OrderTrig(Nu);
    TBall phase;
    acb_set_arb_arb(phase, trig.Cosine, trig.Sine);
    if (upper)
        acb_conj(phase, phase);
    Value.IsSum = false;
    acb_ptr res = Value.Ball;
    acb_mul(res, k.AsBall(), phase, Precision);
    TRealBall pi;
    arb_const_pi(pi, Precision);
    acb_mul_arb(i, i, pi, Precision);
    acb_mul_onei(i, i);
    if (upper)
        acb_sub(res, res, i, Precision);
    else
        acb_add(res, res, i, Precision);
    if (Scaled) {
        TBall exponent;
        SetBall(exponent, w);
        ScaleByCexp(res, exponent, Precision);
    }
    return true;
}

// The limiting series at integer orders (detail/BesselIntegerSeries.h) is
// tried up to the modulus of the other series, where its cancellation (as
// theirs) allows: for Y near the imaginary axis, and for K near the
// imaginary axis up to |z| = 26, where K's other paths leave it.
constexpr double MaxIntegerSeriesModulus = MaxBesselModulus;
// Down to the other series' limit: the powers of z/2 and the factorials in
// front of the sums are balls, free to leave the double range (where the
// value overflows it rounds to the routines' infinities).
constexpr double MinIntegerSeriesModulus = MinModulus;

bool IntegerSeriesApplies(TBesselKind Kind, TComplex z, double Nu) {
    const double modulus = Modulus(z);
    return Nu == std::floor(Nu) && Nu <= MaxIntegerOrder && modulus >= MinIntegerSeriesModulus &&
           modulus <= MaxIntegerSeriesModulus && Cancellation(Kind, z, modulus) <= MaxCancellation;
}

// Res := K_n(z) (or Y_n(z) with Y) from the limiting series, the factors in
// front of its sums as balls.
bool IntegerSeries(acb_ptr Res, bool Y, TComplex z, int N) {
    TIntegerOrderSums sums;
    if (!SumIntegerOrderSeries(N, Square(z) * (Y ? -0.25 : 0.25), sums))
        return false;
    TBall half, power, log, plain, finite;
    SetBall(half, z);
    acb_mul_2exp_si(half, half, -1);
    acb_pow_ui(power, half, static_cast<ulong>(N), Precision);
    // ln(z/2) + gamma; a zero imaginary part is the upper side, as in Arb.
    acb_log(log, half, Precision);
    TRealBall constant;
    arb_const_euler(constant, Precision);
    arb_add(acb_realref(static_cast<acb_ptr>(log)), acb_realref(static_cast<acb_ptr>(log)), constant, Precision);
    SeriesBall(plain, sums.Plain, Precision);
    SeriesBall(Res, sums.Harmonic, Precision);
    acb_mul_2exp_si(Res, Res, -1);
    acb_mul(plain, plain, log, Precision);
    if (Y)
        acb_sub(Res, plain, Res, Precision);
    else
        acb_sub(Res, Res, plain, Precision);
    acb_mul(Res, Res, power, Precision);
    arb_fac_ui(constant, static_cast<ulong>(N), Precision);
    acb_div_arb(Res, Res, constant, Precision);
    if (!Y && N % 2 == 1)
        acb_neg(Res, Res);
    TRealBall pi;
    arb_const_pi(pi, Precision);
    if (Y) {
        acb_mul_2exp_si(Res, Res, 1);
        acb_div_arb(Res, Res, pi, Precision);
    }
    if (N > 0) {
        SeriesBall(finite, sums.Finite, Precision);
        acb_div(finite, finite, power, Precision);
        arb_fac_ui(constant, static_cast<ulong>(N - 1), Precision);
        acb_mul_arb(finite, finite, constant, Precision);
        if (Y) {
            acb_div_arb(finite, finite, pi, Precision);
            acb_sub(Res, Res, finite, Precision);
        } else {
            acb_mul_2exp_si(finite, finite, -1);
            acb_add(Res, Res, finite, Precision);
        }
    }
    return true;
}


// The limiting series (IntegerSeries) in double-double, K_n (or Y_n with Y)
// = Value 2^Exponent, unscaled:
//   ln(z/2) + gamma = log(|z|^2/4)/2 + gamma + i arg z within
//     LogError/2 + 2^-104 |log(|z|^2/4)| (LogDd, halved) + ArgError
//     + 2^-104 (the sums and Euler's constant's rounding),
//   (z/2)^n / n! and (n-1)! (z/2)^-n from IntegerHalfPower, InversePower and
//     FactorialDd (their relative errors, the products 7 u^2 each),
//   2/pi and 1/pi within u^2, the last sums by AddScaled.
// With Quick the logarithm and argument are LeanLog's and LeanArg's, from
// tables and short series (within LeanLogError/2 + 2^-104 |log(|z|^2/4)| +
// LeanArgError, about 2^-72, which the term log S_0 carries against
// |log(z/2)| of 1 and more: a first attempt whose value usually rounds;
// |z|^2/4 is within their range, 2^-402 to 400, where the series is taken). Sums keeps the series' sums from one attempt
// to the next at the same point.
struct TIntegerSums {
    TIntegerOrderSums Sums;
    bool Formed = false;
};

KELRUNE_DD_CLONES bool IntegerSeriesDd(bool Y, TComplex z, int N, TSeriesSum& Value, long& Exponent, bool Quick,
                                       TIntegerSums& Sums) {
    TDdPower power;
    TDdScaled reciprocal, factorial;
    if (!HalvesExactly(z) || !FactorialDd(N, true, reciprocal) || (N > 0 && !FactorialDd(N - 1, false, factorial)))
        return false;
    if (!Sums.Formed && !SumIntegerOrderSeries(N, Square(z) * (Y ? -0.25 : 0.25), Sums.Sums))
        return false;
    Sums.Formed = true;
    const TIntegerOrderSums& sums = Sums.Sums;
    IntegerHalfPower(z, N, power);
    const TDdPower inverse = InversePower(power);
    constexpr TDd euler{0.5772156649015329, -4.942915152430645e-18};
    constexpr TDd inversePi{0.3183098861837907, -1.9678676675182486e-17};
    const double x = z.real(), y = z.imag() == 0.0 ? 0.0 : z.imag(); // -0 is the upper side
    const TDd squares = (TwoProd(x, x) + TwoProd(y, y)) * 0.25;
    const TDd logSquares = Quick ? LeanLog(squares) : LogDd(squares);
    const TDdComplex log{logSquares * 0.5 + euler, Quick ? LeanArg(x, y) : ArgDd(x, y)};
    const double logError = 0.5 * (Quick ? LeanLogError : LogError) + 0x1p-104 * std::fabs(logSquares.Hi) +
                            (Quick ? LeanArgError : ArgError) + 0x1p-104;
    const TSeriesSum logPlain = TimesNearZero(sums.Plain, log, logError);
    const TSeriesSum halfHarmonic{sums.Harmonic.Sum * 0.5, sums.Harmonic.Error * 0.5};
    // K: S_H/2 - log S_0; Y: log S_0 - S_H/2 (exponents 0).
    TSeriesSum bracket;
    long zero = 0;
    if (!AddScaled(Y ? logPlain : halfHarmonic, 0, Y ? halfHarmonic : logPlain, 0, true, bracket, zero))
        return false;
    TDd front = reciprocal.Mantissa;
    if (Y)
        front = front * inversePi * 2.0;
    else if (N % 2 == 1)
        front = -front;
    const TSeriesSum first = TimesFactor(bracket, power.Mantissa * front,
                                         power.RelativeError + reciprocal.RelativeError + 0x1p-101);
    const long firstExponent = power.Exponent + reciprocal.Exponent;
    if (N == 0) {
        Value = first;
        Exponent = firstExponent;
        return std::isfinite(Value.Error);
    }
    const TDd back = Y ? factorial.Mantissa * inversePi : factorial.Mantissa * 0.5;
    const TSeriesSum second = TimesFactor(sums.Finite, inverse.Mantissa * back,
                                          inverse.RelativeError + factorial.RelativeError + 0x1p-101);
    return AddScaled(first, firstExponent, second, inverse.Exponent + factorial.Exponent, Y, Value, Exponent);
}


// K at integer orders from the limiting series.
bool IntegerSeriesK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    if (!IntegerSeriesApplies(TBesselKind::K, w, Nu))
        return false;
    TIntegerSums sums;
    if (IntegerSeriesDd(false, w, static_cast<int>(Nu), Value.Sum, Value.Exponent, false, sums)) {
        if (Scaled)
            TimesExp(Value.Sum, Value.Exponent, w);
        Value.IsSum = true;
        return true;
    }
    Value.IsSum = false;
    if (!IntegerSeries(Value.Ball, false, w, static_cast<int>(Nu)))
        return false;
    if (Scaled)
        ScaleReflected(Value.Ball, TBesselKind::K, w);
    return true;
}

// The trapezoidal rule takes many nodes at small |z| and near its slope
// limit (up to 60 us a call); where the series' cancellation is at most this
// (e^22, its bound then about 2^-60 of the value: it nearly always rounds)
// the series goes first, at about 4 us.
constexpr double CheapIntegerSeriesCancellation = 22.0;

bool CheapIntegerSeriesK(TKValue& Value, TComplex w, double Nu, bool Scaled) {
    return Cancellation(TBesselKind::K, w, Modulus(w)) <= CheapIntegerSeriesCancellation && IntegerSeriesK(Value, w, Nu, Scaled);
}


bool IntegerSeriesY(TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (!IntegerSeriesApplies(TBesselKind::Y, z, Nu))
        return false;
    TSeriesSum sum;
    long exponent = 0;
    TIntegerSums sums;
    // First with the quick logarithm (not beside the positive real axis,
    // where the small imaginary part needs the accurate one).
    if (QuickApplies(z) && IntegerSeriesDd(true, z, static_cast<int>(Nu), sum, exponent, true, sums)) {
        if (Scaled)
            TimesExpMinusAbs(sum, exponent, z.imag(), true);
        if (RoundQuickSum(sum, exponent, ZeroPart(z, Nu, false), Out))
            return true;
    }
    if (IntegerSeriesDd(true, z, static_cast<int>(Nu), sum, exponent, false, sums)) {
        if (Scaled)
            TimesExpMinusAbs(sum, exponent, z.imag(), false);
        if (RoundScaledSum(sum, exponent, Out))
            return true;
    }
    TBall value;
    if (!IntegerSeries(value, true, z, static_cast<int>(Nu)))
        return false;
    if (Scaled)
        ScaleReflected(value, TBesselKind::Y, z);
    return RoundBall(value, Precision, Out);
}

// H(1) and H(2) at integer orders on the side where they grow (where they
// are not taken through K): J from its series and Y from the limiting
// series, H = J +- iY, which does not cancel there. First with the table
// logarithm and argument in Y's series and the quick scaling (IntegerSeriesDd's
// and TimesExp's quick bounds, RoundQuickSum), then the accurate ones on the
// same sums.
KELRUNE_DD_CLONES bool IntegerSeriesHankel(TBesselKind Kind, TComplex z, double Nu, bool Scaled,
                                           TRoundedValue& Out) {
    if ((Kind != TBesselKind::H1 && Kind != TBesselKind::H2) || HankelThroughK(Kind, z) ||
        !IntegerSeriesApplies(TBesselKind::Y, z, Nu))
        return false;
    TSeriesSum jSum, ySum, sum;
    long jExponent = 0, yExponent = 0, exponent = 0;
    TIntegerSums sums;
    if (SeriesJOrIDd(false, z, Nu, false, false, jSum, jExponent)) {
        for (const bool quick : {true, false}) {
            if (!IntegerSeriesDd(true, z, static_cast<int>(Nu), ySum, yExponent, quick, sums) ||
                !AddScaled(jSum, jExponent, TimesI(ySum), yExponent, Kind == TBesselKind::H2, sum, exponent))
                break;
            // H(1) e^(-iz), H(2) e^(iz).
            if (Scaled)
                TimesExp(sum, exponent,
                         Kind == TBesselKind::H1 ? TComplex{z.imag(), -z.real()} : TComplex{-z.imag(), z.real()},
                         quick);
            if (quick ? RoundQuickSum(sum, exponent, TZeroPart::None, Out) : RoundScaledSum(sum, exponent, Out))
                return true;
        }
    }
    TBall j, y, value;
    if (!SeriesJOrI(j, false, z, Nu) || !IntegerSeries(y, true, z, static_cast<int>(Nu)))
        return false;
    FromJAndY(value, Kind, j, y);
    if (Scaled)
        ScaleReflected(value, Kind, z);
    return RoundBall(value, Precision, Out);
}

using TKMethod = bool (*)(TKValue& Value, TComplex w, double Nu, bool Scaled);

// Value := H(1)_nu (First) or H(2)_nu from Value = K_nu(-+iz):
//   H(1)_nu(z) =  2/(pi i) e^(-i nu pi/2) K_nu(-iz),
//   H(2)_nu(z) = -2/(pi i) e^( i nu pi/2) K_nu( iz).
// The same factor in double-double, -+2i/pi e^(-+i nu pi/2) =
// 2/pi (-sin(nu pi/2), -+cos(nu pi/2)): the sine and cosine within
// SinCosPiError each (2^-98.5 of the modulus 1 together), 2/pi's rounding
// and the product 3 u^2.
constexpr double HankelFactorError = 0x1p-98 + 0x1p-103;

// sin(x pi) and cos(x pi): exact at multiples of 1/2 (the phases of
// integer orders), else SinCosPi's (within SinCosPiError each).
void PhaseSinCosPi(double X, TDd& Sin, TDd& Cos) {
    const double twice = 2.0 * X;
    if (twice != std::floor(twice) || !(std::fabs(twice) < 0x1p52)) {
        SinCosPi(X, Sin, Cos);
        return;
    }
    // X = q/2, q mod 4 = 0, 1, 2, 3: (sin, cos) = (0, 1), (1, 0), (0, -1), (-1, 0).
    const double quarter = twice - 4.0 * std::floor(0.25 * twice);
    const double sin = quarter == 1.0 ? 1.0 : quarter == 3.0 ? -1.0 : 0.0;
    const double cos = quarter == 0.0 ? 1.0 : quarter == 2.0 ? -1.0 : 0.0;
    Sin = {sin, 0.0};
    Cos = {cos, 0.0};
}

TDdComplex HankelFactor(bool First, double Nu) {
    constexpr TDd twoByPi{0.6366197723675814, -3.935735335036497e-17};
    TDd sin, cos;
    PhaseSinCosPi(0.5 * Nu, sin, cos);
    return {-(sin * twoByPi), First ? -(cos * twoByPi) : cos * twoByPi};
}

// Both factors from one sine and cosine: H(2)'s is H(1)'s with the
// imaginary part negated (exactly).
TDdComplex SecondHankelFactor(const TDdComplex& First) { return {First.Re, -First.Im}; }

void HankelFromK(acb_ptr Value, bool First, double Nu) {
    TBall phase;
    acb_set(phase, OrderTrig(Nu).HalfPhase);
    if (First)
        acb_conj(phase, phase);
    acb_mul(Value, Value, phase, Precision);
    // +-2/(pi i) = -+2i/pi.
    acb_mul_onei(Value, Value);
    if (First)
        acb_neg(Value, Value);
    TRealBall pi;
    arb_const_pi(pi, Precision);
    acb_div_arb(Value, Value, pi, Precision);
    acb_mul_2exp_si(Value, Value, 1);
}

// -iz for H(1) (First), iz for H(2): where K gives them.
TComplex HankelArgument(bool First, TComplex z) {
    return First ? TComplex{z.imag(), -z.real()} : TComplex{-z.imag(), z.real()};
}

// K (H(1), H(2) through K at -+iz) from the limiting series with the quick
// logarithm and argument first, as Y takes it: IntegerSeriesDd's quick bound
// (about 2^-72 of the terms) carried through the quick scaling e^w
// (QuickExpMinusError) and the Hankel functions' factor (HankelFactorError,
// TimesFactor), rounded by RoundQuickSum (K's imaginary part set to zero on
// the positive real axis). Not beside the positive real axis of w, where K's
// small imaginary part needs the accurate logarithm (QuickApplies). Where
// the quick sum does not round, the accurate logarithm and argument with the
// same sums; where that does not round either, the other paths follow (as
// before: the trapezoidal rule, the balls).
KELRUNE_DD_CLONES bool QuickIntegerSeriesK(TBesselKind Kind, TComplex z, double Nu, bool Scaled,
                                           TRoundedValue& Out) {
    const bool k = Kind == TBesselKind::K;
    if (!k && ((Kind != TBesselKind::H1 && Kind != TBesselKind::H2) || !HankelThroughK(Kind, z)))
        return false;
    const bool first = Kind == TBesselKind::H1;
    const TComplex w = k ? z : HankelArgument(first, z);
    if (!QuickApplies(w) || !IntegerSeriesApplies(TBesselKind::K, w, Nu) ||
        Cancellation(TBesselKind::K, w, Modulus(w)) > CheapIntegerSeriesCancellation)
        return false;
    TSeriesSum sum;
    long exponent = 0;
    TIntegerSums sums;
    for (const bool quick : {true, false}) {
        if (!IntegerSeriesDd(false, w, static_cast<int>(Nu), sum, exponent, quick, sums))
            return false;
        if (Scaled)
            TimesExp(sum, exponent, w, quick);
        if (!k)
            sum = TimesFactor(sum, HankelFactor(first, Nu), HankelFactorError);
        if (!std::isfinite(sum.Error))
            return false;
        if (quick ? RoundQuickSum(sum, exponent, k ? ZeroPart(w, Nu, false) : TZeroPart::None, Out)
                  : RoundSum(sum, exponent, Out))
            return true;
    }
    return false;
}

// Integer orders n >= 1 at |z| <= 1 where the rest below is under
// LeadingMaxRest (from order 20 always, at order 5 below |z| = 0.003; the
// limiting series' finite sum of n terms is most of the cost at large
// orders): K_n and Y_n from that finite sum's leading terms alone (A&S
// 9.6.11, 9.1.11), w = z^2/4,
//   K_n(z) =  1/2  (n-1)! (z/2)^-n S(-w) + R_K,
//   Y_n(z) = -1/pi (n-1)! (z/2)^-n S(w)  + R_Y,
//   S(v) = sum_(k<n) r_k, r_0 = 1, r_k = r_(k-1) v / (k (n - k)),
// R the logarithmic and harmonic parts. With |I_n|, |J_n| <= |z/2|^n e^|w|
// / n! ((n + k)! >= n! k!) and |psi(k+1) + psi(n+k+1)| <= 2 ln(n + k + 1) + 1
// <= 2 ln(n + 1) + 1 + 2k, both are at most, in units of the factor in
// front of S (1/2 or 1/pi times (n-1)! |z/2|^-n), and with H(1), H(2) =
// J +- iY where they grow (J counted in R)
//   rho = |z/2|^(2n) e^|w| / (n! (n-1)!) (2 |ln(z/2)| + 2 ln(n+1) + 1 + 2|w| + pi),
// |ln(z/2)| <= |ln|z/2|| + pi; formed in logarithms, with 2^-20 for their
// rounding, ln m! >= m ln m - m + 1 (m >= 1). S by
// SumFiniteIntegerOrderSeries (its rest bounded there; |w| <= 1/4), rho added
// to its bound. The factors: IntegerHalfPower and InversePower, FactorialDd,
// 1/pi within u^2, two products (2^-101 together); the scalings as
// elsewhere. A part computed as exactly zero is taken only where it is
// (K and Y on the positive real axis, H through K there when its phase is
// real or imaginary); elsewhere such a value declines.
constexpr double LeadingMaxModulus = 1.0;
// Beyond this the value rarely rounds: the path is not tried.
constexpr double LeadingMaxRest = 0x1p-70;

// S(V) as above; false past the double range.
bool LeadingFiniteSum(int N, const TDdComplex& V, double Rest, TSeriesSum& Out) {
    if (!SumFiniteIntegerOrderSeries(N, V, Out))
        return false;
    Out.Error += Rest;
    return std::isfinite(Out.Error);
}

// rho above for order N at z, rounded up.
double LeadingRest(int N, TComplex z) {
    const double half = 0.5 * Modulus(z), w = half * half;
    const double logHalf = std::fabs(std::log(half)) + 3.1415926535897932;
    const auto logFactorialBelow = [](double m) { return m >= 1.0 ? m * std::log(m) - m + 1.0 : 0.0; };
    const double logRho = 2.0 * N * std::log(half) + w - logFactorialBelow(N) - logFactorialBelow(N - 1.0) +
                          std::log(2.0 * logHalf + 2.0 * std::log(N + 1.0) + 1.0 + 2.0 * w + 3.1415926535897932);
    return std::exp(logRho + 0x1p-20 * (std::fabs(logRho) + 1.0)) + 0x1p-1074;
}

// The value 2^Exponent of K_N(w) (Y false) or Y_N(w) (Y true), unscaled.
bool LeadingKOrY(bool Y, TComplex w, int N, TSeriesSum& Value, long& Exponent) {
    TDdPower power;
    TDdScaled factorial;
    TSeriesSum sum;
    const double rest = LeadingRest(N, w);
    if (!(rest <= LeadingMaxRest) || !HalvesExactly(w) || !FactorialDd(N - 1, false, factorial) ||
        !LeadingFiniteSum(N, Square(w) * (Y ? 0.25 : -0.25), rest, sum))
        return false;
    IntegerHalfPower(w, N, power);
    const TDdPower inverse = InversePower(power);
    constexpr TDd minusInversePi{-0.3183098861837907, 1.9678676675182486e-17};
    const TDd front = Y ? factorial.Mantissa * minusInversePi : factorial.Mantissa * 0.5;
    Value = TimesFactor(sum, inverse.Mantissa * front, inverse.RelativeError + factorial.RelativeError + 0x1p-101);
    Exponent = inverse.Exponent + factorial.Exponent;
    return std::isfinite(Value.Error);
}

KELRUNE_DD_CLONES bool LeadingIntegerOrderSum(TBesselKind Kind, TComplex z, double Nu, bool Scaled,
                                              TRoundedValue& Out) {
    if (!(Nu >= 1.0 && Nu <= MaxOrder && Nu == std::floor(Nu)) || Kind == TBesselKind::J ||
        Kind == TBesselKind::I || !InFastRange(Modulus(z), LeadingMaxModulus))
        return false;
    const int n = static_cast<int>(Nu);
    const bool hankel = Kind == TBesselKind::H1 || Kind == TBesselKind::H2, first = Kind == TBesselKind::H1;
    const bool throughK = Kind == TBesselKind::K || (hankel && HankelThroughK(Kind, z));
    const TComplex w = Kind == TBesselKind::K ? z : throughK ? HankelArgument(first, z) : z;
    TSeriesSum value;
    long exponent = 0;
    if (!LeadingKOrY(!throughK, w, n, value, exponent))
        return false;
    const bool positiveAxis = w.imag() == 0.0 && w.real() > 0.0;
    TZeroPart zero = positiveAxis && !hankel ? TZeroPart::Imaginary : TZeroPart::None;
    if (throughK) {
        if (Scaled)
            TimesExp(value, exponent, w);
        if (hankel) {
            const TDdComplex factor = HankelFactor(first, Nu);
            value = TimesFactor(value, factor, HankelFactorError);
            if (positiveAxis)
                zero = factor.Re.Hi == 0.0 ? TZeroPart::Real : factor.Im.Hi == 0.0 ? TZeroPart::Imaginary
                                                                                    : TZeroPart::None;
        }
    } else {
        if (hankel) // J counted in the rest: H(1) = iY, H(2) = -iY.
            value = first ? TimesI(value) : TSeriesSum{{value.Sum.Im, -value.Sum.Re}, value.Error};
        if (Scaled) {
            if (hankel)
                TimesExp(value, exponent, HankelArgument(first, z));
            else
                TimesExpMinusAbs(value, exponent, z.imag(), false);
        }
    }
    if (zero == TZeroPart::None && (value.Sum.Re.Hi == 0.0 || value.Sum.Im.Hi == 0.0))
        return false;
    return std::isfinite(value.Error) && RoundQuickSum(value, exponent, zero, Out);
}

// The argument W at which K gives Kind: z for K, and for the Hankel
// functions -+iz where that is K's principal branch (HankelThroughK):
//   H(1)_nu(z) =  2/(pi i) e^(-i nu pi/2) K_nu(-iz),
//   H(2)_nu(z) = -2/(pi i) e^( i nu pi/2) K_nu( iz),
// the scaled forms the same with the scaled K (e^(-+iz) = e^w); false for
// the other kinds and sides.
bool KArgument(TBesselKind Kind, TComplex z, TComplex& W) {
    if (Kind == TBesselKind::K) {
        W = z;
        return true;
    }
    if ((Kind != TBesselKind::H1 && Kind != TBesselKind::H2) || !HankelThroughK(Kind, z))
        return false;
    W = HankelArgument(Kind == TBesselKind::H1, z);
    return true;
}

// Rounds Kind (K, H(1) or H(2)) from K's value at KArgument.
bool RoundThroughK(TBesselKind Kind, double Nu, TKValue& K, TRoundedValue& Out) {
    if (Kind == TBesselKind::K)
        return K.Round(Out);
    const bool first = Kind == TBesselKind::H1;
    if (K.IsSum && RoundScaledSum(TimesFactor(K.Sum, HankelFactor(first, Nu), HankelFactorError), K.Exponent, Out))
        return true;
    acb_ptr value = K.AsBall();
    HankelFromK(value, first, Nu);
    return RoundBall(value, Precision, Out);
}

// K, H(1) and H(2) by Method where it serves, the Hankel functions through K.
// (The value, whose ball costs an initialisation and a clearing, only where
// K serves Kind: J, Y and I ask at every call.)
bool ThroughK(TKMethod Method, TBesselKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    TComplex w;
    if (!KArgument(Kind, z, w))
        return false;
    TKValue k;
    return Method(k, w, Nu, Scaled) && RoundThroughK(Kind, Nu, k, Out);
}

// ThroughK from the expansion for large arguments, first from its quick
// sum (fewer terms, fewer of them in double-double: the bound near 2^-70)
// times the quick e^(-w) for the unscaled forms (QuickExp and QuickSinCos
// of -w, exact: QuickExpMinusError, about 2^-66, TimesExp) and the Hankel
// functions' factor, rounded by RoundQuickSum (K's imaginary part set to
// zero on the positive real axis). Not beside the positive real axis of w,
// where K's small imaginary part needs the accurate sum. Where that does
// not round, the accurate sum and exponential as before.
KELRUNE_DD_CLONES bool AsymptoticThroughK(TBesselKind Kind, TComplex z, double Nu, bool Scaled,
                                          TRoundedValue& Out) {
    TComplex w;
    if (!KArgument(Kind, z, w))
        return false;
    TSeriesSum quick;
    long exponent = 0;
    if (QuickApplies(w) && AsymptoticApplies(w, Nu) && KAsymptotic(w, Nu, true, quick, exponent, true)) {
        if (!Scaled)
            TimesExp(quick, exponent, {-w.real(), -w.imag()}, true);
        const bool isK = Kind == TBesselKind::K;
        if (!isK)
            quick = TimesFactor(quick, HankelFactor(Kind == TBesselKind::H1, Nu), HankelFactorError);
        if (std::isfinite(quick.Error) &&
            RoundQuickSum(quick, exponent, isK ? ZeroPart(w, Nu, false) : TZeroPart::None, Out))
            return true;
    }
    TKValue k;
    return AsymptoticK(k, w, Nu, Scaled) && RoundThroughK(Kind, Nu, k, Out);
}

// Where both K_nu(-iu) and K_nu(iu) are on K's principal branch: the right
// half plane and the positive imaginary axis (iu then on the upper side of
// K's cut).
bool BothHankelThroughK(TComplex u) { return u.real() > 0.0 || (u.real() == 0.0 && u.imag() > 0.0); }

// J_nu(u) and Y_nu(u) from the Hankel functions at u, each from K's
// asymptotic expansion (BothHankelThroughK(u)):
//   J = (H(1) + H(2)) / 2,  Y = (H(1) - H(2)) / (2i).
// The sum and difference cancel only near the zeros of J and Y, where the
// ball shows it.
bool JAndYFromHankel(TComplex u, double Nu, acb_ptr J, acb_ptr Y) {
    TKValue first, second;
    if (!AsymptoticKPair(first, second, {u.imag(), -u.real()}, Nu)) // -iu and iu
        return false;
    acb_ptr h1 = first.AsBall(), h2 = second.AsBall();
    HankelFromK(h1, true, Nu);
    HankelFromK(h2, false, Nu);
    acb_add(J, h1, h2, Precision);
    acb_mul_2exp_si(J, J, -1);
    acb_sub(Y, h1, h2, Precision);
    acb_div_onei(Y, Y);
    acb_mul_2exp_si(Y, Y, -1);
    return true;
}

// Res := J, Y, H(1) or H(2) at order Nu and z from JAndYFromHankel at u = z,
// or at u = -z across the cut, z = u e^(+-i pi) (the upper sign on the upper
// side, a zero imaginary part counting as that):
//   J_nu(z) = e^(+-i nu pi) J_nu(u),
//   Y_nu(z) = e^(-+i nu pi) Y_nu(u) +- 2i cos(nu pi) J_nu(u),
// and H(1), H(2) = J +- iY.
bool BesselFromHankel(acb_ptr Res, TBesselKind Kind, TComplex z, double Nu) {
    const bool direct = BothHankelThroughK(z);
    TBall j, y;
    if (!JAndYFromHankel(direct ? z : -z, Nu, j, y))
        return false;
    if (!direct) {
        const bool upper = !(z.imag() < 0.0);
        const TOrderTrig& trig = OrderTrig(Nu);
        TBall phase, term;
        acb_set_arb_arb(phase, trig.Cosine, trig.Sine);
        if (!upper)
            acb_conj(phase, phase);
        acb_mul_arb(term, j, trig.Cosine, Precision);
        acb_mul_onei(term, term);
        acb_mul_2exp_si(term, term, 1);
        if (!upper)
            acb_neg(term, term);
        acb_mul(j, j, phase, Precision);
        acb_conj(phase, phase);
        acb_mul(y, y, phase, Precision);
        acb_add(y, y, term, Precision);
    }
    FromJAndY(Res, Kind, j, y);
    return true;
}

// The same in double-double. A unit factor from SinCosPi's sine and cosine
// (within SinCosPiError each) is within 2^-98 relative.
constexpr double UnitPhaseError = 0x1p-98;

// e^(i Nu pi) (e^(-i Nu pi) with Conjugate).
TDdComplex PhasePi(double Nu, bool Conjugate) {
    TDd sin, cos;
    PhaseSinCosPi(Nu, sin, cos);
    return {cos, Conjugate ? -sin : sin};
}

// A sum halved, or divided by 2i (exact).
TSeriesSum Halved(const TSeriesSum& Sum) { return {Sum.Sum * 0.5, Sum.Error * 0.5}; }
TSeriesSum OverTwoI(const TSeriesSum& Sum) { return {{Sum.Sum.Im * 0.5, -(Sum.Sum.Re * 0.5)}, Sum.Error * 0.5}; }

// A sum with its power of two.
struct TScaledSum {
    TSeriesSum Sum;
    long Exponent = 0;
};

bool Add(const TScaledSum& A, const TScaledSum& B, bool Subtract, TScaledSum& Out) {
    return AddScaled(A.Sum, A.Exponent, B.Sum, B.Exponent, Subtract, Out.Sum, Out.Exponent);
}

// JAndYFromHankel in double-double: H(1), H(2) from K's expansion times
// HankelFactor, their half sum and difference.
bool JAndYFromHankelDd(TComplex u, double Nu, TScaledSum& J, TScaledSum& Y) {
    if (!AsymptoticApplies(u, Nu)) // (|-iu| = |iu| = |u|) before the values' balls are set up
        return false;
    TKValue first, second;
    if (!AsymptoticKPair(first, second, {u.imag(), -u.real()}, Nu)) // -iu and iu
        return false;
    const TDdComplex factor = HankelFactor(true, Nu);
    const TScaledSum h1{TimesFactor(first.Sum, factor, HankelFactorError), first.Exponent};
    const TScaledSum h2{TimesFactor(second.Sum, SecondHankelFactor(factor), HankelFactorError), second.Exponent};
    if (!Add(h1, h2, false, J) || !Add(h1, h2, true, Y))
        return false;
    J.Sum = Halved(J.Sum);
    Y.Sum = OverTwoI(Y.Sum);
    return true;
}

// BesselFromHankel in double-double; the continuation's phases within
// UnitPhaseError, 2 cos(nu pi) within 2 SinCosPiError absolute.
bool BesselFromHankelDd(TBesselKind Kind, TComplex z, double Nu, TScaledSum& Value) {
    const bool direct = BothHankelThroughK(z);
    TScaledSum j, y;
    if (!JAndYFromHankelDd(direct ? z : -z, Nu, j, y))
        return false;
    if (!direct) {
        const bool upper = !(z.imag() < 0.0);
        const TDdComplex phase = PhasePi(Nu, !upper);
        const TDd twiceCos = phase.Re * 2.0;
        const TScaledSum term{TimesNearZero(j.Sum, {TDd{0.0, 0.0}, upper ? twiceCos : -twiceCos}, 2.0 * SinCosPiError),
                              j.Exponent};
        const TScaledSum turned{TimesFactor(y.Sum, {phase.Re, -phase.Im}, UnitPhaseError), y.Exponent};
        j.Sum = TimesFactor(j.Sum, phase, UnitPhaseError);
        if (!Add(turned, term, false, y))
            return false;
    }
    switch (Kind) {
        case TBesselKind::J: Value = j; return true;
        case TBesselKind::Y: Value = y; return true;
        default: return Add(j, {TimesI(y.Sum), y.Exponent}, Kind == TBesselKind::H2, Value);
    }
}

// HankelExpansion in double-double, the scalings' arguments exact. Rounds
// false when the sums were formed but do not round (the balls, a little
// narrower, may), false and Rounds true where the expansion does not serve.
KELRUNE_DD_CLONES bool HankelExpansionDd(TBesselKind Kind, TComplex z, double Nu, bool Scaled,
                                         TRoundedValue& Out, bool& Rounds) {
    Rounds = true;
    TScaledSum value;
    if (Kind == TBesselKind::I) {
        const bool upper = !(z.imag() < 0.0);
        const TComplex rotated = upper ? TComplex{z.imag(), -z.real()} : TComplex{-z.imag(), z.real()};
        if (!BesselFromHankelDd(TBesselKind::J, rotated, Nu, value))
            return false;
        value.Sum = TimesFactor(value.Sum, PhasePi(0.5 * Nu, !upper), UnitPhaseError);
    } else if (!BesselFromHankelDd(Kind, z, Nu, value)) {
        return false;
    }
    if (Scaled) {
        long scaleExponent = 0;
        switch (Kind) {
            case TBesselKind::I:
            case TBesselKind::J:
            case TBesselKind::Y:
                value.Sum = TimesFactor(value.Sum,
                                        ExpMinusAbs(Kind == TBesselKind::I ? z.real() : z.imag(), scaleExponent),
                                        ExpError);
                value.Exponent += scaleExponent;
                break;
            default:
                TimesExp(value.Sum, value.Exponent, Kind == TBesselKind::H1 ? TComplex{z.imag(), -z.real()}
                                                                            : TComplex{-z.imag(), z.real()});
                break;
        }
    }
    Rounds = std::isfinite(value.Sum.Error) && RoundScaledSum(value.Sum, value.Exponent, Out);
    return Rounds;
}

// J, Y, I, H(1) and H(2) for |z| large against the order (where K's
// expansion serves at -+iz), in every sector; I through J at -+iz:
//   I_nu(z) = e^( i nu pi/2) J_nu(-iz),  -pi/2 <= arg z <= pi,
//   I_nu(z) = e^(-i nu pi/2) J_nu( iz),  -pi < arg z < 0.
bool HankelExpansion(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    if (Kind == TBesselKind::K)
        return false;
    bool rounds = true;
    if (HankelExpansionDd(Kind, z, Nu, Scaled, Out, rounds))
        return true;
    if (rounds)
        return false;
    TBall value;
    if (Kind == TBesselKind::I) {
        const bool upper = !(z.imag() < 0.0);
        const TComplex rotated = upper ? TComplex{z.imag(), -z.real()} : TComplex{-z.imag(), z.real()};
        if (!BesselFromHankel(value, TBesselKind::J, rotated, Nu))
            return false;
        TBall phase;
        acb_set(phase, OrderTrig(Nu).HalfPhase);
        if (!upper)
            acb_conj(phase, phase);
        acb_mul(value, value, phase, Precision);
        if (Scaled)
            ScaleByExpMinusAbs(value, z.real(), Precision);
    } else {
        if (!BesselFromHankel(value, Kind, z, Nu))
            return false;
        if (Scaled) {
            if (Kind == TBesselKind::J)
                ScaleByExpMinusAbs(value, z.imag(), Precision);
            else
                ScaleReflected(value, Kind, z);
        }
    }
    return RoundBall(value, Precision, Out);
}

// The binary exponent of a positive normal double (its leading bit's).
long BinaryExponent(double X) { return static_cast<long>(std::bit_cast<uint64_t>(X) >> 52) - 1023; }

// J_nu(z) and I_nu(z) (plain or scaled) where they lie wholly below the
// least subnormal: both parts zeros of their signs with the underflow
// report, as the series' rounding gives them (a part whose sum's bound holds
// zero as +0), without forming the factor; false unless that is certain.
// The value is F S (times e^(-|Im z|) or e^(-|Re z|) <= 1 scaled), F =
// (z/2)^nu / Gamma(1 + nu) = |z/2|^nu e^(i nu theta) / Gamma(1 + nu), theta
// = arg z (a zero imaginary part the upper side), S = 0F1(; 1 + nu; -+z^2/4)
// with q = |z|^2 / (4 (1 + nu)) <= 2^-8: the terms' ratios at most q/k, so
// |S - 1| <= q e^q <= 1.01 q, |S| <= 1.004 and |arg S| <= 1.1 q.
// Size: log Gamma(x) > (x - 1/2) log x - x + log(2 pi)/2 for x = 1 + nu >= 1
// (Binet's remainder is positive), so log|value| < L = nu log(|z|/2) - that
// + 0.004. L in doubles: |z| (Modulus) within 2^-52, the logarithms and
// products within a few units of values below 2^13, below 2^-30 in all; L <
// -1075 log 2 - 1 leaves the computed sums (within 2^-60 of the value plus
// their bound, and RoundSumBeyondRange's 2^-20 margins) below 2^-1075.
// Before the logarithms, a necessary condition from the exponents alone:
// |z|/2 >= 2^(e - 1) and log2 Gamma(1 + nu) <= (1 + nu) log2(1 + nu) < (1 +
// nu)(e' + 1) for e, e' the exponents of |z| and 1 + nu.
// Signs: phi = nu theta in doubles (within 2^-40 for nu <= 1000), the
// value's phase within 1.1 q + 2^-40 of it. Where |cos phi| and |sin phi|
// are at least 2 q + 2^-20 each part of the value is at least 2^-21 of the
// modulus, of phi's signs, far beyond the sums' bounds (below 2^-55 of it):
// RoundSumBeyondRange (or the ball) gives zeros of those signs. On the
// positive real axis (theta = 0) the value is positive and its imaginary
// part zero: (+0, +0). Elsewhere with a part that small, false.
bool SeriesUnderflows(TComplex z, double Modulus, double Nu, TRoundedValue& Out) {
    const double x = 1.0 + Nu;
    if (!(Nu >= 1.0) || Nu * static_cast<double>(BinaryExponent(Modulus) - 1) - x * static_cast<double>(BinaryExponent(x) + 1) >= -1075.0)
        return false;
    const double q = Modulus * Modulus / (4.0 * x);
    if (!(q <= 0x1p-8))
        return false;
    const double size = Nu * std::log(0.5 * Modulus) - ((x - 0.5) * std::log(x) - x + 0.9189385332046728) + 0.004;
    if (!(size < -1075.0 * 0.6931471805599453 - 1.0))
        return false;
    const double y = z.imag() == 0.0 ? 0.0 : z.imag();
    if (y == 0.0 && z.real() > 0.0) {
        Out = {{0.0, 0.0}, 0, true};
        return true;
    }
    const double phase = Nu * std::atan2(y, z.real());
    const double cos = std::cos(phase), sin = std::sin(phase), margin = 2.0 * q + 0x1p-20;
    if (!(std::fabs(cos) >= margin && std::fabs(sin) >= margin))
        return false;
    Out = {{cos < 0.0 ? -0.0 : 0.0, sin < 0.0 ? -0.0 : 0.0}, 0, true};
    return true;
}

// Modulus is |z|.
bool FastSeries(TBesselKind Kind, TComplex z, double Modulus, double Nu, bool Scaled, TRoundedValue& Out) {
    if (!InFastRange(Modulus, MaxBesselModulus) || Nu > MaxOrder || Cancellation(Kind, z, Modulus) > MaxCancellation)
        return false;
    switch (Kind) {
        case TBesselKind::J:
        case TBesselKind::I:
            return SeriesUnderflows(z, Modulus, Nu, Out) || FastJOrI(Kind == TBesselKind::I, z, Nu, Scaled, Out);
        default:
            return FastReflected(Kind, z, Nu, Scaled, Out);
    }
}

} // namespace

bool HankelThroughK(TBesselKind Kind, TComplex z) {
    if (Kind == TBesselKind::H1)
        return !(z.real() <= 0.0 && z.imag() < 0.0);
    return !(z.real() <= 0.0 && z.imag() >= 0.0);
}

// J and I below this modulus try the power series first: the expansions for
// large arguments decline there, each only after setting up its own values
// (about a tenth of a series call).
constexpr double SeriesFirstModulus = 2.0;

namespace {

bool SeriesFirst(TBesselKind Kind, double Modulus) {
    return (Kind == TBesselKind::J || Kind == TBesselKind::I) && Modulus < SeriesFirstModulus;
}

} // namespace

bool SmallArgumentBessel(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& Out) {
    const double modulus = Modulus(z);
    return SeriesFirst(Kind, modulus) && FastSeries(Kind, z, modulus, Nu, Scaled, Out);
}

bool FastBessel(TBesselKind Kind, TComplex z, double Nu, bool Scaled, TRoundedValue& Out, bool SeriesTried) {
    const double modulus = Modulus(z);
    const bool seriesFirst = SeriesFirst(Kind, modulus);
    if (seriesFirst && !SeriesTried && FastSeries(Kind, z, modulus, Nu, Scaled, Out))
        return true;
    return AsymptoticThroughK(Kind, z, Nu, Scaled, Out) || LeadingIntegerOrderSum(Kind, z, Nu, Scaled, Out) ||
           ThroughK(UniformK, Kind, z, Nu, Scaled, Out) || HankelExpansion(Kind, z, Nu, Scaled, Out) ||
           (!seriesFirst && FastSeries(Kind, z, modulus, Nu, Scaled, Out)) ||
           QuickIntegerSeriesK(Kind, z, Nu, Scaled, Out) || ThroughK(CheapIntegerSeriesK, Kind, z, Nu, Scaled, Out) ||
           ThroughK(IntegralK, Kind, z, Nu, Scaled, Out) || ThroughK(ContinuedK, Kind, z, Nu, Scaled, Out) ||
           (Kind == TBesselKind::Y ? IntegerSeriesY(z, Nu, Scaled, Out)
                                   : ThroughK(IntegerSeriesK, Kind, z, Nu, Scaled, Out) ||
                                         IntegerSeriesHankel(Kind, z, Nu, Scaled, Out));
}

} // namespace Kelrune::Native::Detail
