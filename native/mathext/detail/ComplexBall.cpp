#include "kelrune/native/mathext/detail/ComplexBall.h"

#include <cmath>

#include <acb.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

// Enough bits for x^2 + y^2 of any doubles to be exact.
constexpr slong ExactSumBits = 4400;

// X^2 + Y^2, exact.
void SumOfSquares(arb_ptr Res, double X, double Y) {
    TRealBall y;
    arb_set_d(Res, X);
    arb_set_d(y, Y);
    arb_sqr(Res, Res, ExactSumBits);
    arb_sqr(y, y, ExactSumBits);
    arb_add(Res, Res, y, ExactSumBits);
}

// sqrt(X^2 + Y^2) with the sum of squares exact, so that a root which is a
// double or a midpoint between two comes out exact and rounds as such.
void Modulus(arb_ptr Res, double X, double Y, slong Prec) {
    SumOfSquares(Res, X, Y);
    arb_sqrt(Res, Res, Prec);
}

// ln Z / ln A.
void LogInBase(acb_ptr Res, acb_srcptr Z, double A, slong Prec) {
    TRealBall a;
    arb_set_d(a, A);
    arb_log(a, a, Prec);
    acb_log(Res, Z, Prec);
    acb_div_arb(Res, Res, a, Prec);
}

// e^(Z ln A).
void PowerOfReal(acb_ptr Res, acb_srcptr Z, double A, slong Prec) {
    TRealBall a;
    arb_set_d(a, A);
    arb_log(a, a, Prec);
    acb_mul_arb(Res, Z, a, Prec);
    acb_exp(Res, Res, Prec);
}

// e^(W ln Z).
void PowerOfComplex(acb_ptr Res, acb_srcptr Z, double A, double B, slong Prec) {
    TBall w;
    acb_set_d_d(w, A, B);
    acb_log(Res, Z, Prec);
    acb_mul(Res, Res, w, Prec);
    acb_exp(Res, Res, Prec);
}

// e^((ln Z + 2 pi i K)/N).
void RootOf(acb_ptr Res, acb_srcptr Z, double K, double N, slong Prec) {
    TRealBall turn;
    acb_log(Res, Z, Prec);
    arb_const_pi(turn, Prec);
    arb_mul_si(turn, turn, 2 * static_cast<slong>(K), Prec);
    arb_add(acb_imagref(Res), acb_imagref(Res), turn, Prec);
    acb_div_si(Res, Res, static_cast<slong>(N), Prec);
    acb_exp(Res, Res, Prec);
}

// ln(X + iY), the sign bit of Y choosing the side of the cut.
void SignedLog(acb_ptr Res, double X, double Y, slong Prec) {
    acb_set_d_d(Res, X, std::fabs(Y));
    acb_log(Res, Res, Prec);
    if (std::signbit(Y))
        acb_conj(Res, Res);
}

// ln z / ln(A + iB) and ln A / ln z for z = X + iY.
void LogQuotient(acb_ptr Res, TComplexFunction F, double X, double Y, double A, double B, slong Prec) {
    TBall d;
    if (F == TComplexFunction::LogComplexBase) {
        SignedLog(Res, X, Y, Prec);
        SignedLog(d, A, B, Prec);
    } else {
        acb_set_d(Res, A);
        acb_log(Res, Res, Prec);
        SignedLog(d, X, Y, Prec);
    }
    acb_div(Res, Res, d, Prec);
}

void Evaluate(TComplexFunction F, acb_ptr Res, acb_srcptr Z, double A, double B, slong Prec) {
    switch (F) {
    case TComplexFunction::Exp: acb_exp(Res, Z, Prec); break;
    case TComplexFunction::Log: acb_log(Res, Z, Prec); break;
    case TComplexFunction::Sqrt: acb_sqrt(Res, Z, Prec); break;
    case TComplexFunction::Sin: acb_sin(Res, Z, Prec); break;
    case TComplexFunction::Cos: acb_cos(Res, Z, Prec); break;
    case TComplexFunction::Sinh: acb_sinh(Res, Z, Prec); break;
    case TComplexFunction::Cosh: acb_cosh(Res, Z, Prec); break;
    case TComplexFunction::Tanh: acb_tanh(Res, Z, Prec); break;
    case TComplexFunction::LogBase: LogInBase(Res, Z, A, Prec); break;
    case TComplexFunction::PowerOfReal: PowerOfReal(Res, Z, A, Prec); break;
    case TComplexFunction::PowerOfComplex: PowerOfComplex(Res, Z, A, B, Prec); break;
    case TComplexFunction::Sech: acb_sech(Res, Z, Prec); break;
    case TComplexFunction::Csch: acb_csch(Res, Z, Prec); break;
    case TComplexFunction::Coth: acb_coth(Res, Z, Prec); break;
    case TComplexFunction::ArcSin: acb_asin(Res, Z, Prec); break;
    case TComplexFunction::ArcCos: acb_acos(Res, Z, Prec); break;
    case TComplexFunction::ArcSec:
        acb_inv(Res, Z, Prec);
        acb_acos(Res, Res, Prec);
        break;
    case TComplexFunction::ArcCsc:
        acb_inv(Res, Z, Prec);
        acb_asin(Res, Res, Prec);
        break;
    case TComplexFunction::IntPower: acb_pow_si(Res, Z, static_cast<slong>(A), Prec); break;
    case TComplexFunction::Root: RootOf(Res, Z, A, B, Prec); break;
    case TComplexFunction::Abs:
    case TComplexFunction::Norm:
    case TComplexFunction::Polar:
    case TComplexFunction::Pythag:
    case TComplexFunction::LogComplexBase:
    case TComplexFunction::LogOverComplex:
    case TComplexFunction::ArcTan:
    case TComplexFunction::ArcCot: break;
    }
}

// The parts of arctan z (Cot: arccot z = arctan(1/z)) as the library forms
// them, the sums exact: Re = atan2(2x, 1 - |z|^2)/2 (arccot: of |z|^2 - 1),
// Im = ln(1 + 4y/|z - i|^2)/4 (arccot: its negative).
void ArcTanPart(arb_ptr Res, bool Cot, TComplexPart Part, double X, double Y, slong Prec) {
    TRealBall x, y, t;
    arb_set_d(x, X);
    arb_set_d(y, Y);
    if (Part == TComplexPart::Re) {
        arb_sqr(t, x, ExactSumBits);
        arb_sqr(Res, y, ExactSumBits);
        arb_add(t, t, Res, ExactSumBits);
        arb_sub_si(t, t, 1, ExactSumBits);
        if (!Cot)
            arb_neg(t, t);
        arb_mul_2exp_si(x, x, 1);
        arb_atan2(Res, x, t, Prec);
        arb_mul_2exp_si(Res, Res, -1);
        return;
    }
    arb_sub_si(t, y, 1, ExactSumBits);
    arb_sqr(t, t, ExactSumBits);
    arb_sqr(Res, x, ExactSumBits);
    arb_add(t, t, Res, ExactSumBits);
    arb_mul_2exp_si(y, y, 2);
    arb_div(Res, y, t, Prec);
    arb_log1p(Res, Res, Prec);
    arb_mul_2exp_si(Res, Res, -2);
    if (Cot)
        arb_neg(Res, Res);
}

// R cos T or R sin T.
void PolarPart(arb_ptr Res, TComplexPart Part, double R, double T, slong Prec) {
    TRealBall t, other;
    arb_set_d(t, T);
    if (Part == TComplexPart::Re)
        arb_sin_cos(other, Res, t, Prec);
    else
        arb_sin_cos(Res, other, t, Prec);
    arb_set_d(t, R);
    arb_mul(Res, Res, t, Prec);
}

// A part of the principal root of w = u + iv = (X + iY)^2 + (A + iB)^2, u and
// v exact: c = sqrt((|w| + |u|)/2) and d = |v|/(2c), (c, sgn v d) for u >= 0
// and (d, sgn v c) for u < 0. Neither cancels, so that a part which is a
// double or a midpoint between two comes out exact at a precision that holds
// it, and rounds as such; where v = 0 the zero part is an exact 0.
void PythagPart(arb_ptr Res, TComplexPart Part, double X, double Y, double A, double B, slong Prec) {
    TRealBall u, v, t, m;
    SumOfSquares(u, X, A);
    SumOfSquares(t, Y, B);
    arb_sub(u, u, t, ExactSumBits);
    arb_set_d(v, X);
    arb_set_d(t, Y);
    arb_mul(v, v, t, ExactSumBits);
    arb_set_d(t, A);
    arb_set_d(m, B);
    arb_mul(t, t, m, ExactSumBits);
    arb_add(v, v, t, ExactSumBits);
    arb_mul_2exp_si(v, v, 1);
    arb_sqr(m, u, Prec);
    arb_sqr(t, v, Prec);
    arb_add(m, m, t, Prec);
    arb_sqrt(m, m, Prec);
    arb_abs(t, u);
    arb_add(m, m, t, Prec);
    arb_mul_2exp_si(m, m, -1);
    arb_sqrt(m, m, Prec); // c
    if ((Part == TComplexPart::Re) == !arb_is_negative(u)) {
        arb_set(Res, m);
    } else if (arb_is_zero(v)) {
        arb_zero(Res);
    } else {
        arb_abs(t, v);
        arb_div(Res, t, m, Prec);
        arb_mul_2exp_si(Res, Res, -1);
    }
    if (Part == TComplexPart::Im && arb_is_negative(v))
        arb_neg(Res, Res);
}

// The part of F(X + iY) as the real part of Res, the imaginary part an exact
// zero.
void EvaluatePart(acb_ptr Res, TComplexFunction F, TComplexPart Part, double X, double Y, double A, double B,
                  slong Prec) {
    if (F == TComplexFunction::Abs) {
        Modulus(acb_realref(Res), X, Y, Prec);
    } else if (F == TComplexFunction::Norm) {
        SumOfSquares(acb_realref(Res), X, Y);
    } else if (F == TComplexFunction::Polar) {
        PolarPart(acb_realref(Res), Part, X, Y, Prec);
    } else if (F == TComplexFunction::Pythag) {
        PythagPart(acb_realref(Res), Part, X, Y, A, B, Prec);
    } else if (F == TComplexFunction::ArcTan || F == TComplexFunction::ArcCot) {
        ArcTanPart(acb_realref(Res), F == TComplexFunction::ArcCot, Part, X, Y, Prec);
    } else {
        if (F == TComplexFunction::LogComplexBase || F == TComplexFunction::LogOverComplex) {
            LogQuotient(Res, F, X, Y, A, B, Prec);
        } else {
            TBall z;
            acb_set_d_d(z, X, Y);
            Evaluate(F, Res, z, A, B, Prec);
        }
        if (Part == TComplexPart::Im)
            arb_swap(acb_realref(Res), acb_imagref(Res));
    }
    arb_zero(acb_imagref(Res));
}

} // namespace

// The part is rounded on its own (the other set to an exact zero), so that a
// part tiny beside the other is still rounded in its own terms.
double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y, double A, double B) {
    const TRoundedValue r =
        EvaluateRounded([&](acb_ptr Res, slong Prec) { EvaluatePart(Res, F, Part, X, Y, A, B, Prec); }, 128);
    return r.Value.real();
}

double ComplexPartSign(TComplexFunction F, TComplexPart Part, double X, double Y, double A, double B) {
    TBall ball;
    const acb_ptr b = ball;
    for (slong prec = 128; prec <= 20480; prec *= 2) {
        EvaluatePart(b, F, Part, X, Y, A, B, prec);
        if (!arb_contains_zero(acb_realref(b)))
            return arf_sgn(arb_midref(acb_realref(b)));
    }
    return 1.0;
}

double ComplexPartBall(TComplexFunction F, TComplexPart Part, double X, double Y) {
    return ComplexPartBall(F, Part, X, Y, 0.0);
}

} // namespace Kelrune::Native::Detail
