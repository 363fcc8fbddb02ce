#include "kelrune/native/mathext/detail/BesselAxisParts.h"

#include <arb_hypgeom.h>

#include <cmath>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

// R is sqrt(2/(pi x)), the scaled Hankel functions' modulus at the order 1/2.
enum class TRealFunction { J, Y, I, K, R };

// A factor of the orders neither integer nor half-integer on the negative
// real axis: cos(nu pi) or sin(nu pi).
enum class TTrig { None, Cos, Sin };

// Factor pi^PiPower Trig F(|z|); Factor is a small integer or a half, exact.
struct TTerm {
    double Factor;
    int PiPower;
    TRealFunction F;
    TTrig Trig = TTrig::None;
};

// A part: the sum of its terms (none: exactly zero).
struct TPartRecipe {
    int Terms = 0;
    TTerm Term[2];
};

struct TRecipe {
    TPartRecipe Re, Im;
    int ScaleExponent = 0; // the scaled forms' factor e^(ScaleExponent |z|)
    bool Conjugate = false;
};

TPartRecipe One(double Factor, int PiPower, TRealFunction F, TTrig Trig = TTrig::None) {
    return {1, {{Factor, PiPower, F, Trig}, {}}};
}

TPartRecipe Two(const TTerm& First, const TTerm& Second) { return {2, {First, Second}}; }

enum class TAxis { PositiveReal, NegativeReal, Imaginary, None };

TAxis AxisOf(std::complex<double> z) {
    if (z.imag() == 0.0)
        return z.real() > 0.0 ? TAxis::PositiveReal : z.real() < 0.0 ? TAxis::NegativeReal : TAxis::None;
    return z.real() == 0.0 ? TAxis::Imaginary : TAxis::None;
}

// The order's kind: an integer n (Residue n mod 4), n + 1/2 (Residue m mod
// 4 of m = n), or neither.
struct TOrder {
    bool Integer = false, HalfInteger = false;
    int Residue = 0;
    double Sign() const { return Residue % 2 == 0 ? 1.0 : -1.0; } // (-1)^n, or sin(nu pi) = (-1)^m
};

TOrder OrderOf(double Nu) {
    TOrder order;
    const double half = Nu - 0.5;
    if (Nu == std::floor(Nu)) {
        order.Integer = true;
        order.Residue = static_cast<int>(std::fmod(Nu, 4.0));
    } else if (half == std::floor(half)) {
        order.HalfInteger = true;
        order.Residue = static_cast<int>(std::fmod(half, 4.0));
    }
    return order;
}

// (-1)^(n/2) for even n, (-1)^((n-1)/2) for odd n: the real factor of i^n.
double QuarterSign(const TOrder& Order) { return Order.Residue < 2 ? 1.0 : -1.0; }

using F = TRealFunction;

// J (or I with Swap) on the real axes and at integer orders on the
// imaginary one: J_nu(-x + i0) = e^(i nu pi) J_nu(x), J_n(iy) = i^n I_n(y)
// (I_n(iy) = i^n J_n(y)).
bool JOrIRecipe(bool I, TAxis Axis, const TOrder& Order, TRecipe& Out) {
    const F same = I ? F::I : F::J, other = I ? F::J : F::I;
    switch (Axis) {
        case TAxis::PositiveReal: Out.Re = One(1.0, 0, same); return true;
        case TAxis::NegativeReal:
            if (Order.Integer) {
                Out.Re = One(Order.Sign(), 0, same);
            } else if (Order.HalfInteger) {
                Out.Im = One(Order.Sign(), 0, same);
            } else {
                Out.Re = One(1.0, 0, same, TTrig::Cos);
                Out.Im = One(1.0, 0, same, TTrig::Sin);
            }
            return true;
        case TAxis::Imaginary:
            if (!Order.Integer)
                return false;
            (Order.Residue % 2 == 0 ? Out.Re : Out.Im) = One(QuarterSign(Order), 0, other);
            return true;
        default: return false;
    }
}

// Y_nu(-x + i0) = e^(-i nu pi) Y_nu(x) + 2i cos(nu pi) J_nu(x);
// Y_n(iy) = i^(n+1) I_n(y) - 2/pi (-i)^n K_n(y).
bool YRecipe(TAxis Axis, const TOrder& Order, TRecipe& Out) {
    switch (Axis) {
        case TAxis::PositiveReal: Out.Re = One(1.0, 0, F::Y); return true;
        case TAxis::NegativeReal:
            if (Order.Integer) {
                Out.Re = One(Order.Sign(), 0, F::Y);
                Out.Im = One(2.0 * Order.Sign(), 0, F::J);
            } else if (Order.HalfInteger) {
                Out.Im = One(-Order.Sign(), 0, F::Y);
            } else {
                Out.Re = One(1.0, 0, F::Y, TTrig::Cos);
                Out.Im = Two({-1.0, 0, F::Y, TTrig::Sin}, {2.0, 0, F::J, TTrig::Cos});
            }
            return true;
        case TAxis::Imaginary: {
            if (!Order.Integer)
                return false;
            const double t = QuarterSign(Order);
            if (Order.Residue % 2 == 0) {
                Out.Re = One(-2.0 * t, -1, F::K);
                Out.Im = One(t, 0, F::I);
            } else {
                Out.Re = One(-t, 0, F::I);
                Out.Im = One(2.0 * t, -1, F::K);
            }
            return true;
        }
        default: return false;
    }
}

// K_nu(-x + i0) = e^(-i nu pi) K_nu(x) - i pi I_nu(x);
// K_n(iy) = pi/2 (-i)^(n+1) (J_n(y) - i Y_n(y)).
bool KRecipe(TAxis Axis, const TOrder& Order, TRecipe& Out) {
    switch (Axis) {
        case TAxis::PositiveReal: Out.Re = One(1.0, 0, F::K); return true;
        case TAxis::NegativeReal:
            if (Order.Integer) {
                Out.Re = One(Order.Sign(), 0, F::K);
                Out.Im = One(-1.0, 1, F::I);
            } else if (Order.HalfInteger) {
                Out.Im = Two({-Order.Sign(), 0, F::K}, {-1.0, 1, F::I});
            } else {
                Out.Re = One(1.0, 0, F::K, TTrig::Cos);
                Out.Im = Two({-1.0, 0, F::K, TTrig::Sin}, {-1.0, 1, F::I});
            }
            return true;
        case TAxis::Imaginary: {
            if (!Order.Integer)
                return false;
            // (-i)^(n+1) (J - iY): (J, -Y), (-Y, -J), (-J, Y), (Y, J).
            const int r = (Order.Residue + 1) % 4;
            const double s = r < 2 ? 0.5 : -0.5;
            if (r % 2 == 0) {
                Out.Re = One(s, 1, F::J);
                Out.Im = One(-s, 1, F::Y);
            } else {
                Out.Re = One(-s, 1, F::Y);
                Out.Im = One(-s, 1, F::J);
            }
            return true;
        }
        default: return false;
    }
}

// H(1) at z (H(2) as its conjugate at the conjugate point):
//   on the positive real axis J + iY;
//   H1_nu(-x + i0) = -e^(-i nu pi) (J - iY), H1_nu(-x - i0) = e^(-i nu pi) J
//     + i e^(i nu pi) Y + 2 cos(nu pi) J (J, Y at x);
//   H1_n(iy) = 2/pi (-i)^(n+1) K_n(y), H1_n(-iy) = 2 i^(-n) I_n(y) - 2i/pi
//     i^n K_n(y) (y > 0).
bool HankelRecipe(std::complex<double> z, TAxis Axis, const TOrder& Order, TRecipe& Out) {
    const double e = Order.Sign();
    switch (Axis) {
        case TAxis::PositiveReal:
            Out.Re = One(1.0, 0, F::J);
            Out.Im = One(1.0, 0, F::Y);
            return true;
        case TAxis::NegativeReal: {
            const bool above = !std::signbit(z.imag());
            if (Order.Integer) {
                Out.Re = One(above ? -e : 3.0 * e, 0, F::J);
                Out.Im = One(e, 0, F::Y);
            } else if (Order.HalfInteger) {
                Out.Re = One(above ? e : -e, 0, F::Y);
                Out.Im = One(above ? e : -e, 0, F::J);
            } else if (above) { // (-cJ + sY, cY + sJ), c, s = cos, sin(nu pi)
                Out.Re = Two({-1.0, 0, F::J, TTrig::Cos}, {1.0, 0, F::Y, TTrig::Sin});
                Out.Im = Two({1.0, 0, F::Y, TTrig::Cos}, {1.0, 0, F::J, TTrig::Sin});
            } else { // (3cJ - sY, cY - sJ)
                Out.Re = Two({3.0, 0, F::J, TTrig::Cos}, {-1.0, 0, F::Y, TTrig::Sin});
                Out.Im = Two({1.0, 0, F::Y, TTrig::Cos}, {-1.0, 0, F::J, TTrig::Sin});
            }
            return true;
        }
        case TAxis::Imaginary: {
            if (!Order.Integer)
                return false;
            const double t = QuarterSign(Order);
            if (z.imag() > 0.0) {
                const int r = (Order.Residue + 1) % 4;
                (r % 2 == 0 ? Out.Re : Out.Im) = One(r == 0 || r == 3 ? 2.0 : -2.0, -1, F::K);
            } else if (Order.Residue % 2 == 0) {
                Out.Re = One(2.0 * t, 0, F::I);
                Out.Im = One(-2.0 * t, -1, F::K);
            } else {
                Out.Re = One(2.0 * t, -1, F::K);
                Out.Im = One(-2.0 * t, 0, F::I);
            }
            return true;
        }
        default: return false;
    }
}

// The scaled forms' factor on the axis: e^(-|Im z|) for J and Y, e^(-|Re
// z|) for I, e^z for K, e^(-+iz) for H(1), H(2) (of H(1) here, at the
// conjugate point for H(2)); false where it is not real.
bool ScaleRecipe(TBesselKind Kind, std::complex<double> z, TAxis Axis, TRecipe& Out) {
    const bool imaginary = Axis == TAxis::Imaginary;
    switch (Kind) {
        case TBesselKind::J:
        case TBesselKind::Y: Out.ScaleExponent = imaginary ? -1 : 0; return true;
        case TBesselKind::I: Out.ScaleExponent = imaginary ? 0 : -1; return true;
        case TBesselKind::K:
            Out.ScaleExponent = Axis == TAxis::PositiveReal ? 1 : -1;
            return !imaginary;
        default:
            Out.ScaleExponent = z.imag() > 0.0 ? 1 : -1;
            return imaginary;
    }
}

// H(1) scaled at the order 1/2 on the real axis: -i R at x, -R at -x + i0,
// R at -x - i0 (H1_(1/2)(z) = -i sqrt(2/(pi z)) e^(iz)): a part exactly zero
// that the general recipes leave to the complex ball.
bool ScaledHalfOrderHankelRecipe(std::complex<double> z, TAxis Axis, TRecipe& Out) {
    if (Axis == TAxis::PositiveReal)
        Out.Im = One(-1.0, 0, F::R);
    else if (Axis == TAxis::NegativeReal)
        Out.Re = One(std::signbit(z.imag()) ? 1.0 : -1.0, 0, F::R);
    return Axis == TAxis::PositiveReal || Axis == TAxis::NegativeReal;
}

bool Recipe(TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, TRecipe& Out) {
    Out = {};
    // A zero imaginary part of either sign is the upper side of the cut.
    // f(conj z) = conj f(z) for J, Y, I, K, taken above the real axis;
    // H2(z) = conj H1(conj z), scaled too (on the cut H(1) below it: the
    // negated zero marks that side).
    if (z.imag() == 0.0)
        z = {z.real(), 0.0};
    if (Kind == TBesselKind::H2 || (Kind != TBesselKind::H1 && z.imag() < 0.0)) {
        Out.Conjugate = true;
        z = {z.real(), -z.imag()};
        if (Kind == TBesselKind::H2)
            Kind = TBesselKind::H1;
    }
    const TAxis axis = AxisOf(z);
    if (Kind == TBesselKind::H1 && Scaled && Nu == 0.5 && axis != TAxis::Imaginary)
        return ScaledHalfOrderHankelRecipe(z, axis, Out);
    const TOrder order = OrderOf(Nu);
    bool known = false;
    switch (Kind) {
        case TBesselKind::J: known = JOrIRecipe(false, axis, order, Out); break;
        case TBesselKind::I: known = JOrIRecipe(true, axis, order, Out); break;
        case TBesselKind::Y: known = YRecipe(axis, order, Out); break;
        case TBesselKind::K: known = KRecipe(axis, order, Out); break;
        default: known = HankelRecipe(z, axis, order, Out); break;
    }
    return known && (!Scaled || ScaleRecipe(Kind, z, axis, Out));
}

// The real functions the recipe needs, at A.
struct TRealValues {
    TRealBall Value[5];
    bool Needed[5] = {};
    arb_srcptr Of(F Function) const { return Value[static_cast<int>(Function)]; }
};

void MarkNeeded(const TPartRecipe& Part, TRealValues& Values) {
    for (int i = 0; i < Part.Terms; ++i)
        Values.Needed[static_cast<int>(Part.Term[i].F)] = true;
}

void EvaluateNeeded(TRealValues& V, arb_srcptr Nu, arb_srcptr A, slong Prec) {
    const auto needed = [&](F f) { return V.Needed[static_cast<int>(f)]; };
    const auto at = [&](F f) { return static_cast<arb_ptr>(V.Value[static_cast<int>(f)]); };
    if (needed(F::J) && needed(F::Y))
        arb_hypgeom_bessel_jy(at(F::J), at(F::Y), Nu, A, Prec);
    else if (needed(F::J))
        arb_hypgeom_bessel_j(at(F::J), Nu, A, Prec);
    else if (needed(F::Y))
        arb_hypgeom_bessel_y(at(F::Y), Nu, A, Prec);
    if (needed(F::I))
        arb_hypgeom_bessel_i(at(F::I), Nu, A, Prec);
    if (needed(F::K))
        arb_hypgeom_bessel_k(at(F::K), Nu, A, Prec);
    if (needed(F::R)) {
        arb_const_pi(at(F::R), Prec);
        arb_mul(at(F::R), at(F::R), A, Prec);
        arb_mul_2exp_si(at(F::R), at(F::R), -1);
        arb_rsqrt(at(F::R), at(F::R), Prec);
    }
}

// cos(nu pi) and sin(nu pi).
struct TTrigValues {
    TRealBall Cos, Sin;
};

void EvaluatePart(arb_ptr Res, const TPartRecipe& Part, const TRealValues& Values, arb_srcptr Pi,
                  const TTrigValues& Trig, slong Prec) {
    arb_zero(Res);
    TRealBall term;
    for (int i = 0; i < Part.Terms; ++i) {
        const TTerm& t = Part.Term[i];
        // Exact: twice the factor is a small integer.
        arb_mul_si(term, Values.Of(t.F), static_cast<slong>(2.0 * t.Factor), Prec);
        arb_mul_2exp_si(term, term, -1);
        if (t.PiPower > 0)
            arb_mul(term, term, Pi, Prec);
        else if (t.PiPower < 0)
            arb_div(term, term, Pi, Prec);
        if (t.Trig != TTrig::None)
            arb_mul(term, term, t.Trig == TTrig::Cos ? Trig.Cos : Trig.Sin, Prec);
        arb_add(Res, Res, term, Prec);
    }
}

} // namespace

bool LostZeroPart(TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, std::complex<double> Value) {
    // A part dropped as negligible is below 2^-69 of the value's modulus:
    // beside a part below 2^-1006 it rounds to a zero anyway.
    constexpr double MinOtherPart = 0x1p-1006;
    const bool reZero = Value.real() == 0.0, imZero = Value.imag() == 0.0;
    if (reZero == imZero || !(std::abs(reZero ? Value.imag() : Value.real()) >= MinOtherPart))
        return false;
    TRecipe recipe;
    if (!Recipe(Kind, Scaled, Nu, z, recipe))
        return true;
    return (reZero ? recipe.Re : recipe.Im).Terms != 0;
}

namespace {

// Kind of the library's routine that gives F at x > 0 in the form of the
// recipe's scaling factor e^(ScaleExponent x): the plain routines where
// the factor is 1, scaled I (e^(-x) I) and scaled K (e^x K); false for the
// other forms (and for R, which is no routine).
bool RoutineOf(F Function, int ScaleExponent, TBesselKind& Kind, bool& Scaled) {
    static constexpr TBesselKind Kinds[] = {TBesselKind::J, TBesselKind::Y, TBesselKind::I, TBesselKind::K};
    if (Function == F::R)
        return false;
    Kind = Kinds[static_cast<int>(Function)];
    Scaled = ScaleExponent != 0;
    return ScaleExponent == 0 || (ScaleExponent == -1 && Function == F::I) || (ScaleExponent == 1 && Function == F::K);
}

bool PowerOfTwo(double Factor) {
    int exponent = 0;
    return std::abs(std::frexp(Factor, &exponent)) == 0.5;
}

// A part Factor F(x) from the rounded f = RN(F(x)) (the library's value,
// correctly rounded: Ierr 0, or 2 where it overflowed to an infinity).
// Factor +-1: -f = RN(-F(x)) everywhere, zeros, subnormals and infinities
// included, since rounding to nearest is symmetric. Factor 2^k otherwise:
// Factor f is exact, and it is RN(Factor F(x)) too, since scaling by a power
// of two maps the doubles of the normal range onto each other with their
// rounding boundaries (the midpoints between neighbours). That holds where
// both f and Factor f are normal and finite: below 2^-1022 the grid stops
// scaling (subnormal spacing is fixed), and f or Factor f at the overflow
// threshold may stand for a value beyond it. Parts within a factor 4 of
// either end are declined (MinPart, MaxPart), so that neither f nor Factor f
// (|Factor| <= 2) comes near them. A part of no term is an exact zero (+0,
// as the balls round it).
// Whether the part is no term or one such term.
bool ExactFromRounded(const TPartRecipe& Part, int ScaleExponent) {
    const TTerm& term = Part.Term[0];
    TBesselKind kind{};
    bool scaled = false;
    return Part.Terms == 0 || (Part.Terms == 1 && term.PiPower == 0 && term.Trig == TTrig::None &&
                               PowerOfTwo(term.Factor) && RoutineOf(term.F, ScaleExponent, kind, scaled));
}

bool PartFromRounded(const TPartRecipe& Part, int ScaleExponent, double Nu, double x, TRoundedRealFunction Real,
                     double& Out) {
    constexpr double MinPart = 0x1p-1020, MaxPart = 0x1p1020;
    Out = 0.0;
    if (Part.Terms == 0)
        return true;
    const TTerm& term = Part.Term[0];
    TBesselKind kind{};
    bool scaled = false;
    if (!ExactFromRounded(Part, ScaleExponent) || !RoutineOf(term.F, ScaleExponent, kind, scaled))
        return false;
    const TRoundedValue f = Real(kind, Nu, x, scaled);
    const double value = f.Value.real();
    if ((f.Ierr != 0 && f.Ierr != 2) || f.Value.imag() != 0.0)
        return false;
    Out = term.Factor * value;
    if (std::abs(term.Factor) == 1.0)
        return true;
    const auto inRange = [](double v) { return std::abs(v) >= MinPart && std::abs(v) <= MaxPart; };
    return inRange(value) && inRange(Out);
}

bool SameRealFunction(TBesselKind Kind, std::complex<double> z) {
    return z.imag() == 0.0 && z.real() > 0.0 && Kind != TBesselKind::H1 && Kind != TBesselKind::H2;
}

} // namespace

bool AxisPartsFromRounded(TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, TRoundedRealFunction Real,
                          TRoundedValue& Out) {
    // On the positive real axis J, Y, I and K are themselves the real
    // function: Real would come back here.
    TRecipe recipe;
    // Both parts checked before either real function is computed.
    if (SameRealFunction(Kind, z) || !Recipe(Kind, Scaled, Nu, z, recipe) ||
        !ExactFromRounded(recipe.Re, recipe.ScaleExponent) || !ExactFromRounded(recipe.Im, recipe.ScaleExponent))
        return false;
    // Each part rounded on its own: the two parts of a double complex value
    // round independently, so two correctly rounded parts make the value.
    const double x = std::abs(z.real()) + std::abs(z.imag()); // one of them is zero
    double re = 0.0, im = 0.0;
    if (!PartFromRounded(recipe.Re, recipe.ScaleExponent, Nu, x, Real, re) ||
        !PartFromRounded(recipe.Im, recipe.ScaleExponent, Nu, x, Real, im))
        return false;
    if (recipe.Conjugate && recipe.Im.Terms != 0)
        im = -im;
    // Both parts zero: the balls say whether the value underflowed.
    if (re == 0.0 && im == 0.0)
        return false;
    Out = {{re, im}, std::isinf(re) || std::isinf(im) ? 2 : 0, false};
    return true;
}

bool AxisPartsBall(acb_ptr Res, TBesselKind Kind, bool Scaled, double Nu, std::complex<double> z, slong Prec) {
    TRecipe recipe;
    if (!Recipe(Kind, Scaled, Nu, z, recipe))
        return false;
    TRealValues values;
    MarkNeeded(recipe.Re, values);
    MarkNeeded(recipe.Im, values);
    TRealBall nu, a, pi;
    arb_set_d(nu, Nu);
    arb_set_d(a, std::abs(z.real()) + std::abs(z.imag())); // one of them is zero
    arb_const_pi(pi, Prec);
    EvaluateNeeded(values, nu, a, Prec);
    TTrigValues trig;
    arb_sin_cos_pi(trig.Sin, trig.Cos, nu, Prec);
    EvaluatePart(acb_realref(Res), recipe.Re, values, pi, trig, Prec);
    EvaluatePart(acb_imagref(Res), recipe.Im, values, pi, trig, Prec);
    if (recipe.ScaleExponent != 0) {
        TRealBall factor;
        arb_mul_si(factor, a, recipe.ScaleExponent, Prec);
        arb_exp(factor, factor, Prec);
        acb_mul_arb(Res, Res, factor, Prec);
    }
    if (recipe.Conjugate)
        acb_conj(Res, Res);
    return true;
}

} // namespace Kelrune::Native::Detail
