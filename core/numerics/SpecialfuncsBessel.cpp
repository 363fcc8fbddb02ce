// Airy, Bessel and Hankel functions over the AMOS-style routines of Rura,
// with the reflections for non-positive orders and the values at z = 0.
#include "kelrune/core/numerics/Specialfuncs.h"

#include <cmath>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rura.h"

namespace Kelrune {
inline namespace Specialfuncs {

namespace {

enum class TBessel { J, Y, I, K, H1, H2 };

constexpr int32_t Kode(bool Scaled) { return Scaled ? 2 : 1; }

// What the routine's error flag leaves: 0 (exact), 2 (overflow: the parts
// hold their infinities) and 3 (reduced accuracy) keep the value; an input
// error or a total loss of accuracy gives NaN.
TCplx Checked(const TCplx& Value, int32_t Ierr) { return Ierr == 0 || Ierr == 2 || Ierr == 3 ? Value : CNAN; }

TCplx Routine(TBessel Kind, double Nu, const TCplx& Z, bool Scaled) {
    TCplx cy{};
    int32_t nz = 0, ierr = 0;
    const int32_t kode = Kode(Scaled);
    switch (Kind) {
        case TBessel::J:
            cbesj(Z, Nu, kode, 1, &cy, nz, ierr);
            break;
        case TBessel::Y: {
            TCplx work{};
            cbesy(Z, Nu, kode, 1, &cy, nz, &work, ierr);
            break;
        }
        case TBessel::I:
            cbesi(Z, Nu, kode, 1, &cy, nz, ierr);
            break;
        case TBessel::K:
            cbesk(Z, Nu, kode, 1, &cy, nz, ierr);
            break;
        case TBessel::H1:
        case TBessel::H2:
            cbesh(Z, Nu, kode, Kind == TBessel::H1 ? 1 : 2, 1, &cy, nz, ierr);
            break;
    }
    return Checked(cy, ierr);
}

// The value at an order V >= 0. At z = 0 (where Y, K and H are infinite and
// the routines report an input error) J, Y, I and K take their limits; every
// scaling factor is 1 there.
TCplx AtOrder(TBessel Kind, double V, const TCplx& Z, bool Scaled) {
    if (Z.Re == 0.0 && Z.Im == 0.0) {
        switch (Kind) {
            case TBessel::J:
            case TBessel::I:
                return {V == 0.0 ? 1.0 : 0.0, 0.0};
            case TBessel::Y:
                return {-INF, 0.0};
            case TBessel::K:
                return {INF, 0.0};
            default:
                break;
        }
    }
    return Routine(Kind, V, Z, Scaled);
}

struct TSinCosPi {
    double Sin;
    double Cos;
};

// sin(pi V) and cos(pi V), exact at integers and half-integers: V is reduced
// exactly to d + k/2 with |d| <= 1/4 before pi is applied.
TSinCosPi SinCosPi(double V) {
    const double r = std::fmod(V, 2.0);          // exact, |r| < 2
    const double half = std::nearbyint(2.0 * r); // |half| <= 4
    const double d = r - 0.5 * half;             // exact, |d| <= 1/4
    const double s = d == 0.0 ? 0.0 : std::sin(PI * d);
    const double c = d == 0.0 ? 1.0 : std::cos(PI * d);
    switch ((static_cast<int>(half) % 4 + 4) % 4) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
    }
}

TCplx Times(double A, const TCplx& U) { return {A * U.Re, A * U.Im}; }
TCplx Add(const TCplx& U, const TCplx& W) { return {U.Re + W.Re, U.Im + W.Im}; }

// A * F() + B * G(), a term with a zero coefficient left out (so that an
// infinite value it would multiply gives no NaN, and it is not computed).
template <class F, class G>
TCplx Combine(double A, const F& First, double B, const G& Second) {
    TCplx sum{0.0, 0.0};
    if (A != 0.0)
        sum = Add(sum, Times(A, First()));
    if (B != 0.0)
        sum = Add(sum, Times(B, Second()));
    return sum;
}

// (C + iS) * H, by parts when S is 0 so that an infinite part stays alone.
TCplx Rotate(double C, double S, const TCplx& H) {
    if (S == 0.0)
        return Times(C, H);
    return {C * H.Re - S * H.Im, C * H.Im + S * H.Re};
}

// exp(-|x| - z): turns exp(z) K (the scaled K) into exp(-|x|) K (the scaling
// of I). Its modulus is at most 1.
TCplx ScaledKToScaledI(const TCplx& Z) {
    const TCplx phase = Expj(-Z.Im);
    return Times(std::exp(-std::fabs(Z.Re) - Z.Re), phase);
}

// The value at an order Nu <= 0, from the order v = -Nu.
TCplx Reflected(TBessel Kind, double Nu, const TCplx& Z, bool Scaled) {
    const double v = -Nu;
    if (!std::isfinite(v))
        return CNAN;
    const TSinCosPi t = SinCosPi(v);
    const auto at = [&](TBessel K) { return [&, K] { return AtOrder(K, v, Z, Scaled); }; };
    switch (Kind) {
        case TBessel::J:
            return Combine(t.Cos, at(TBessel::J), -t.Sin, at(TBessel::Y));
        case TBessel::Y:
            return Combine(t.Sin, at(TBessel::J), t.Cos, at(TBessel::Y));
        case TBessel::I: {
            const auto k = [&] {
                const TCplx kv = AtOrder(TBessel::K, v, Z, Scaled);
                return Scaled ? CMul(kv, ScaledKToScaledI(Z)) : kv;
            };
            return Combine(1.0, at(TBessel::I), 2.0 / PI * t.Sin, k);
        }
        case TBessel::K:
            return AtOrder(TBessel::K, v, Z, Scaled);
        case TBessel::H1:
            return Rotate(t.Cos, t.Sin, AtOrder(Kind, v, Z, Scaled));
        case TBessel::H2:
            return Rotate(t.Cos, -t.Sin, AtOrder(Kind, v, Z, Scaled));
    }
    return CNAN;
}

TCplx Bessel(TBessel Kind, double Nu, const TCplx& Z, bool Scaled) {
    if (Nu > 0.0)
        return AtOrder(Kind, Nu, Z, Scaled);
    if (Kind == TBessel::K)
        return AtOrder(Kind, -Nu, Z, Scaled);
    return Reflected(Kind, Nu, Z, Scaled);
}

TCplx AiryFunction(bool B, const TCplx& Z, bool Derivative, bool Scaled) {
    TCplx value{};
    int32_t nz = 0, ierr = 0;
    const int32_t id = Derivative ? 1 : 0;
    if (B)
        cbiry(Z, id, Kode(Scaled), value, ierr);
    else
        cairy(Z, id, Kode(Scaled), value, nz, ierr);
    return Checked(value, ierr);
}

constexpr TCplx Real(double X) { return {X, 0.0}; }

} // namespace

TCplx Airy(const TCplx& Z) { return Airy(Z, false, false); }
double Airy(double X) { return Airy(X, false, false); }
TCplx Airy(const TCplx& Z, bool Derivative, bool Scaled) { return AiryFunction(false, Z, Derivative, Scaled); }
double Airy(double X, bool Derivative, bool Scaled) { return Airy(Real(X), Derivative, Scaled).Re; }

TCplx Biry(const TCplx& Z) { return Biry(Z, false, false); }
double Biry(double X) { return Biry(X, false, false); }
TCplx Biry(const TCplx& Z, bool Derivative, bool Scaled) { return AiryFunction(true, Z, Derivative, Scaled); }
double Biry(double X, bool Derivative, bool Scaled) { return Biry(Real(X), Derivative, Scaled).Re; }

TCplx Besj(double Nu, const TCplx& Z) { return Besj(Nu, Z, false); }
TCplx Besj(double Nu, double X) { return Besj(Nu, X, false); }
TCplx Besj(double Nu, const TCplx& Z, bool Scaled) { return Bessel(TBessel::J, Nu, Z, Scaled); }
TCplx Besj(double Nu, double X, bool Scaled) { return Besj(Nu, Real(X), Scaled); }

TCplx Besy(double Nu, const TCplx& Z) { return Besy(Nu, Z, false); }
TCplx Besy(double Nu, double X) { return Besy(Nu, X, false); }
TCplx Besy(double Nu, const TCplx& Z, bool Scaled) { return Bessel(TBessel::Y, Nu, Z, Scaled); }
TCplx Besy(double Nu, double X, bool Scaled) { return Besy(Nu, Real(X), Scaled); }

TCplx Besi(double Nu, const TCplx& Z) { return Besi(Nu, Z, false); }
TCplx Besi(double Nu, double X) { return Besi(Nu, X, false); }
TCplx Besi(double Nu, const TCplx& Z, bool Scaled) { return Bessel(TBessel::I, Nu, Z, Scaled); }
TCplx Besi(double Nu, double X, bool Scaled) { return Besi(Nu, Real(X), Scaled); }

TCplx Besk(double Nu, const TCplx& Z) { return Besk(Nu, Z, false); }
TCplx Besk(double Nu, double X) { return Besk(Nu, X, false); }
TCplx Besk(double Nu, const TCplx& Z, bool Scaled) { return Bessel(TBessel::K, Nu, Z, Scaled); }
TCplx Besk(double Nu, double X, bool Scaled) { return Besk(Nu, Real(X), Scaled); }

TCplx Besh(double Nu, const TCplx& Z) { return Besh(Nu, Z, false, true); }
TCplx Besh(double Nu, double X) { return Besh(Nu, X, false, true); }
TCplx Besh(double Nu, const TCplx& Z, bool Scaled, bool FirstKind) {
    return Bessel(FirstKind ? TBessel::H1 : TBessel::H2, Nu, Z, Scaled);
}
TCplx Besh(double Nu, double X, bool Scaled, bool FirstKind) { return Besh(Nu, Real(X), Scaled, FirstKind); }

} // namespace Specialfuncs
} // namespace Kelrune
