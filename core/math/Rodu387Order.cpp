#include "kelrune/core/math/Rodu387Order.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Complex.h"

namespace Kelrune {
inline namespace Rodu387 {

namespace {
constexpr uint64_t ExponentBits = 0x7FF0000000000000ull;
constexpr uint64_t MantissaBits = 0x000FFFFFFFFFFFFFull;

bool ExponentAllOnes(double X) { return (std::bit_cast<uint64_t>(X) & ExponentBits) == ExponentBits; }
bool MantissaZero(double X) { return (std::bit_cast<uint64_t>(X) & MantissaBits) == 0; }

// An integral double as a 32-bit integer; a NaN, an infinity or a value out of
// range raises, naming the routine.
int32_t ToInteger(double X, const char* Routine) {
    if (!(X >= -2147483648.0 && X <= 2147483647.0))
        ERaise(std::string(Routine) + ": result is not a 32-bit integer");
    return static_cast<int32_t>(X);
}

// Squared magnitude rounded to double, the key of the complex order.
double Magnitude(const TCplx& Z) { return Norm(Z); }
double Magnitude(double X) { return X * X; }
TCplx AsCplx(const TCplx& Z) { return Z; }
TCplx AsCplx(double X) { return {X, 0.0}; }

// 1 for x < 0, y < 0; 2 for x >= 0, y < 0; 3 for x >= 0, y >= 0; 4 for x < 0, y >= 0.
int QuadrantCode(const TCplx& Z) {
    if (Z.Im < 0.0)
        return Z.Re < 0.0 ? 1 : 2;
    return Z.Re >= 0.0 ? 3 : 4;
}

// Within the lower half (codes 1 and 2) the angle rises with x, within the upper
// half it falls.
bool AngleAbove(const TCplx& Z1, const TCplx& Z2) {
    const int c1 = QuadrantCode(Z1), c2 = QuadrantCode(Z2);
    if (c1 != c2)
        return c1 > c2;
    return c1 <= 2 ? Z1.Re > Z2.Re : Z1.Re < Z2.Re;
}

// One order for complex and real operands: magnitude first, the angle on a tie,
// an exact match counting when OrEqual is set.
template <typename A, typename B>
bool Above(const A& Z1, const B& Z2, bool OrEqual) {
    const double m1 = Magnitude(Z1), m2 = Magnitude(Z2);
    if (m1 != m2)
        return m1 > m2;
    const TCplx z1 = AsCplx(Z1), z2 = AsCplx(Z2);
    return Bigger2(z1, z2) || (OrEqual && Equal(z1, z2));
}

template <typename A, typename B>
bool Below(const A& Z1, const B& Z2, bool OrEqual) {
    const double m1 = Magnitude(Z1), m2 = Magnitude(Z2);
    if (m1 != m2)
        return m1 < m2;
    const TCplx z1 = AsCplx(Z1), z2 = AsCplx(Z2);
    return Smaller2(z1, z2) || (OrEqual && Equal(z1, z2));
}

template <typename T>
T Clamped(T Low, T Value, T High) {
    if (!(Value >= Low))
        return Low;
    return Value > High ? High : Value;
}
} // namespace

// ---- The complex order ----------------------------------------------------------
bool Bigger2(const TCplx& Z1, const TCplx& Z2) { return AngleAbove(Z1, Z2); }
bool Smaller2(const TCplx& Z1, const TCplx& Z2) { return AngleAbove(Z2, Z1); }

// A NaN magnitude compares unequal to everything and so never reaches the
// angle: every comparison with a NaN is False.
bool Bigger(const TCplx& Z1, const TCplx& Z2) { return Above(Z1, Z2, false); }
bool Smaller(const TCplx& Z1, const TCplx& Z2) { return Below(Z1, Z2, false); }
bool BiggerOrEqual(const TCplx& Z1, const TCplx& Z2) { return Above(Z1, Z2, true); }
bool SmallerOrEqual(const TCplx& Z1, const TCplx& Z2) { return Below(Z1, Z2, true); }
bool Bigger(const TCplx& Z, double X) { return Above(Z, X, false); }
bool Smaller(const TCplx& Z, double X) { return Below(Z, X, false); }
bool Bigger(double X, const TCplx& Z) { return Above(X, Z, false); }
bool Smaller(double X, const TCplx& Z) { return Below(X, Z, false); }
bool BiggerOrEqual(const TCplx& Z, double X) { return Above(Z, X, true); }
bool SmallerOrEqual(const TCplx& Z, double X) { return Below(Z, X, true); }
bool BiggerOrEqual(double X, const TCplx& Z) { return Above(X, Z, true); }
bool SmallerOrEqual(double X, const TCplx& Z) { return Below(X, Z, true); }
TCplx Max(const TCplx& Z1, const TCplx& Z2) { return Bigger(Z1, Z2) ? Z1 : Z2; }
TCplx Min(const TCplx& Z1, const TCplx& Z2) { return Smaller(Z1, Z2) ? Z1 : Z2; }

// ---- Equality and tolerance tests ---------------------------------------------
bool Equal(const TCplx& Z1, const TCplx& Z2) { return Z1.Re == Z2.Re && Z1.Im == Z2.Im; }
bool Equal(const TCplx& Z, double X) { return Z.Re == X && Z.Im == 0.0; }
bool Equal(double X, const TCplx& Z) { return Equal(Z, X); }
bool Equal(const TCplx& Z1, const TCplx& Z2, double Tol) {
    return Equal(Z1.Re, Z2.Re, Tol) && Equal(Z1.Im, Z2.Im, Tol);
}
bool Equal(double A, double B, double Tol) { return std::fabs(A - B) <= Tol; }
bool Bigger(double A, double B, double Tol) { return A - Tol > B; }
bool Smaller(double A, double B, double Tol) { return A + Tol < B; }

// ---- NaN and infinity tests -----------------------------------------------------------
bool IsNan(double X) { return ExponentAllOnes(X) && !MantissaZero(X); }
bool IsInf(double X) { return ExponentAllOnes(X) && MantissaZero(X); }
bool IsNanInf(double X) { return ExponentAllOnes(X); }
bool IsInfNan(double X) { return ExponentAllOnes(X); }
bool IsNan(const TCplx& Z) { return IsNan(Z.Re) || IsNan(Z.Im); }
bool IsInf(const TCplx& Z) { return IsInf(Z.Re) || IsInf(Z.Im); }
bool IsNanInf(const TCplx& Z) { return IsNanInf(Z.Re) || IsNanInf(Z.Im); }
bool IsInfNan(const TCplx& Z) { return IsNanInf(Z); }

// ---- Rounding ---------------------------------------------------------------------
// The truncations are explicit: the compiler does not promise to honour a
// rounding mode switched at run time.
double FixAngle(double X) {
    const long double turns = std::trunc(static_cast<long double>(X) / TWOPI);
    return static_cast<double>(X - turns * TWOPI);
}

double Rem(double X, double Y) {
    const long double q = std::trunc(static_cast<long double>(X) / Y);
    return static_cast<double>(X - q * Y);
}

TCplx Rem(const TCplx& Z1, const TCplx& Z2) { return CSub(Z1, CMul(Z2, CTrunc(CDiv(Z1, Z2)))); }
TCplx CTrunc(const TCplx& Z) { return {std::trunc(Z.Re), std::trunc(Z.Im)}; }
// nearbyint rounds in the current mode: to nearest, ties to even, under the
// library's control word.
TCplx CRound(const TCplx& Z) { return {std::nearbyint(Z.Re), std::nearbyint(Z.Im)}; }
TCplx CFrac(const TCplx& Z) { return {Z.Re - std::trunc(Z.Re), Z.Im - std::trunc(Z.Im)}; }

int32_t Ceil(double X) { return ToInteger(std::ceil(X), "Ceil"); }
int32_t Floor(double X) { return ToInteger(std::floor(X), "Floor"); }
TCplx Ceil(const TCplx& Z) { return {std::ceil(Z.Re), std::ceil(Z.Im)}; }
TCplx Floor(const TCplx& Z) { return {std::floor(Z.Re), std::floor(Z.Im)}; }

// ---- Range helpers and integers ---------------------------------------------------
bool CheckRange(double Low, double Value, double High) { return Low <= Value && Value <= High; }
bool CheckRange(int32_t Low, int32_t Value, int32_t High) { return Low <= Value && Value <= High; }
double EnsureRange(double Low, double Value, double High) { return Clamped(Low, Value, High); }
int32_t EnsureRange(int32_t Low, int32_t Value, int32_t High) { return Clamped(Low, Value, High); }
void LimitRange(double Low, double& Value, double High) { Value = EnsureRange(Low, Value, High); }
void LimitRange(int32_t Low, int32_t& Value, int32_t High) { Value = EnsureRange(Low, Value, High); }

int32_t Gcd(int32_t A, int32_t B) {
    // In 64 bits, where |-2^31| fits; the remainders come from quotients
    // truncated from a double division, exact for these magnitudes.
    int64_t a = A < 0 ? -int64_t{A} : A;
    int64_t b = B < 0 ? -int64_t{B} : B;
    while (b != 0) {
        const int64_t q = static_cast<int64_t>(std::trunc(double(a) / double(b)));
        const int64_t r = a - q * b;
        a = b;
        b = r;
    }
    return ToInteger(double(a), "Gcd");
}

int32_t Lcm(int32_t A, int32_t B) {
    const int32_t g = Gcd(A, B);
    if (g == 0)
        return 0;
    return ToInteger(std::nearbyint(double(B) / g * A), "Lcm");
}

int32_t LargestExp2(int32_t N) {
    if (N > (1 << 30))
        ERaise("LargestExp2: N is larger than 2^30");
    int32_t p = 2;
    while (p < N)
        p *= 2;
    return p;
}

int32_t LargestLog2(int32_t N) {
    int32_t halvings = 0;
    while (N > 1) {
        N /= 2;
        ++halvings;
    }
    return halvings;
}

} // namespace Rodu387
} // namespace Kelrune
