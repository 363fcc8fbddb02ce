// Vector powers and rounding: Power, PowerVec, IntPower, Round, Trunc, Frac.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Rodu387ExtCplx.h"
#include "kelrune/core/math/Rura.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/base/Thresholds.h"
#include "kelrune/core/vecmat/elementwise/detail/ElementwiseApply.h"
#include "kelrune/core/vecmat/elementwise/detail/ExpLogKernels.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/native/mathext/VectorMath.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Powers ------------------------------------------------------------------------------

// Up to this |N| a complex integer power is a product of |N| factors formed in
// extended precision: exact-looking results stay exact ((1 + 2i)^2 = -3 + 4i)
// and extended range holds any double's fourth power. Beyond it the products'
// infinities could meet (inf - inf), so the polar form of the scalar routine
// takes over.
constexpr int32_t ProductPowerLimit = 4;

// Z^N for 0 < |N| <= ProductPowerLimit.
TCplx ProductPower(const TCplx& Z, int32_t N) {
    const Ext::Cplx W = Ext::Widen(Z);
    Ext::Cplx R = W;
    for (int32_t k = 1; k < std::abs(N); ++k)
        R = Ext::Mul(R, W);
    return Ext::Rounded(N < 0 ? Ext::Inv(R) : R);
}

TCplx CplxIntPower(const TCplx& Z, int32_t N) {
    return N != 0 && std::abs(N) <= ProductPowerLimit ? ProductPower(Z, N) : Kelrune::IntPower(Z, N);
}

// The reciprocals of negative powers are limited in magnitude like those of
// TVec.Inv with the default threshold.
const double ReciprocalLimit = 1.0 / DefaultThreshold;

// Z^N past the limit (zero to a negative power, say): the reciprocal of
// Z^|N| limited as TVec.Inv limits it. INT32_MIN's |N| is formed as a square.
TCplx LimitedReciprocalPower(const TCplx& Z, int32_t N) {
    const TCplx P = N == INT32_MIN ? CplxIntPower(CplxIntPower(Z, 1 << 30), 2) : CplxIntPower(Z, -N);
    TCplx R;
    nspzbInvThresh2(&P, &R, 1, DefaultThreshold);
    return R;
}

// Dst[i] := Src[i]^N element by element, each as accurate as the scalar
// routine (vector repeated squaring gained an error of about N ulp); for
// N < 0 limited in magnitude by ReciprocalLimit.
auto IntPowerKernel(int32_t N) {
    struct {
        int32_t N;
        void operator()(const double* Src, double* Dst, int32_t n) const {
            MapElements(Src, Dst, n, [this](double X) {
                const double R = Kelrune::IntPower(X, N);
                return N < 0 && std::fabs(R) > ReciprocalLimit ? std::copysign(ReciprocalLimit, R) : R;
            });
        }
        void operator()(const TCplx* Src, TCplx* Dst, int32_t n) const {
            MapElements(Src, Dst, n, [this](const TCplx& Z) {
                const TCplx R = CplxIntPower(Z, N);
                return N < 0 && !(std::hypot(R.Re, R.Im) <= ReciprocalLimit) ? LimitedReciprocalPower(Z, N) : R;
            });
        }
    } Kernel{N};
    return Kernel;
}

// The composition exp(ln(x) p) of the real logarithm and exponential, which
// the power keeps for bases that are not positive and finite (a negative base
// has no real logarithm: NaN) and for exponents that are not finite.
double PowerByLogarithm(double X, double Exponent) { return std::exp(std::log(X) * Exponent); }

// The bases the power kernel leaves aside: pow for the positive subnormals.
double PowerOfSpecialBase(double X, double Exponent) {
    return X > 0.0 && X <= DBL_MAX ? std::pow(X, Exponent) : PowerByLogarithm(X, Exponent);
}

// Self := Base^Exponent for real bases in one pass with one exponent, whose
// kernel carries the logarithm in more than double precision: Exp(Ln(x) p)
// would lose |p ln x| eps.
void RealPower(TVec& Self, const TVec& Base, double Exponent) {
    const int32_t n = Base.Length();
    Self.Size(n, false);
    const double* X = Base.ValuesPtr();
    double* Y = Self.ValuesPtr();
    if (std::isfinite(Exponent))
        Native::vdPowxWith(n, X, Exponent, Y, PowerOfSpecialBase);
    else
        MapElements(X, Y, n, [Exponent](double V) { return PowerByLogarithm(V, Exponent); });
}

// The complex powers the vector kernel leaves aside (zero, infinite or NaN
// parts, extreme magnitudes or exponents), from the scalar Power of the same
// kinds.
void ComplexPowerOfSpecial(const double* Z, double Re, double Im, double* R) {
    const TCplx P = Kelrune::Power(TCplx{Z[0], Z[1]}, TCplx{Re, Im});
    R[0] = P.Re;
    R[1] = P.Im;
}

void RealPowerOfSpecial(const double* Z, double Re, double, double* R) {
    const TCplx P = Kelrune::Power(TCplx{Z[0], Z[1]}, Re);
    R[0] = P.Re;
    R[1] = P.Im;
}

// Self := Base^Exponent of a complex Base with one exponent; Base may be Self.
void ComplexPower(TVec& Self, const TVec& Base, double Exponent) {
    if (&Base != &Self)
        SizeTarget(Self, Base);
    Native::vzPowWith(Base.Length(), Base.ValuesPtr(), &Exponent, nullptr, 0, Self.ValuesPtr(), RealPowerOfSpecial);
}

void ComplexPower(TVec& Self, const TVec& Base, const TCplx& Exponent) {
    if (&Base != &Self)
        SizeTarget(Self, Base);
    Native::vzPowWith(Base.Length(), Base.ValuesPtr(), &Exponent.Re, &Exponent.Im, 0, Self.ValuesPtr(),
                      ComplexPowerOfSpecial);
}

// ---- Rounding ------------------------------------------------------------------------------------

// The signal layer's conversion modes: saturating, to nearest or toward zero.
constexpr int RoundFlags = NSP_Clip | NSP_Round;
constexpr int TruncFlags = NSP_Clip | NSP_TruncZero;

// Dst := the n doubles of Src rounded through 32-bit integers.
void RoundThroughIntegers(const double* Src, double* Dst, int32_t n, int Flags) {
    if (n <= 0)
        return;
    TVec* Integers;
    TCacheGuard Guard(Integers);
    // n doubles leave room for n 32-bit integers.
    void* Ints = Integers->Size(n, false).ValuesPtr();
    nspdbFloatToInt(Src, Ints, n, 32, Flags);
    nspdbIntToFloat(Ints, Dst, n, 32, 0);
}

TVec& RoundFrom(TVec& Self, const TVec& Vec, int Flags) {
    SizeTarget(Self, Vec);
    RoundThroughIntegers(Vec.ValuesPtr(), Self.ValuesPtr(), Self.DoubleLength(), Flags);
    return Self;
}

TVec& RoundInto(TVec& Self, TIntArray& Dst, int Flags) {
    Require(Dst.size() == static_cast<size_t>(Self.DoubleLength()), "Length(Dst) <> Length!");
    if (!Dst.empty())
        nspdbFloatToInt(Self.ValuesPtr(), Dst.data(), Self.DoubleLength(), 32, Flags);
    return Self;
}

} // namespace

// ---- Powers --------------------------------------------------------------------------------------

TVec& TVec::Power(const TVec& Base, double Exponent) {
    if (Base.Complex())
        ComplexPower(*this, Base, Exponent);
    else
        RealPower(*this, Base, Exponent);
    return *this;
}

TVec& TVec::Power(const TVec& Base, TCplx Exponent) {
    Require(Base.Complex(), "Base.Complex = false");
    ComplexPower(*this, Base, Exponent);
    return *this;
}

TVec& TVec::Power(double Exponent) { return Power(*this, Exponent); }

TVec& TVec::Power(TCplx Exponent) {
    if (!FComplex)
        return Ln().Scale(Exponent).Exp();
    ComplexPower(*this, *this, Exponent);
    return *this;
}

TVec& TVec::PowerVec(const TVec& Base, const TVec& Exponent) {
    // A shorter Exponent would be read past its end.
    CheckSameLength(Base, Exponent, "Base.Length <> Exponent.Length");
    const int32_t n = Base.Length();
    if (!Base.Complex() && !Exponent.Complex()) {
        Size(n, false);
        if (n > 0)
            vdpow(n, Base.ValuesPtr(), Exponent.ValuesPtr(), ValuesPtr());
        return *this;
    }
    // Each element by the rule of the scalar Power of its kinds (complex
    // bases through the vector kernel, real ones element by element), the
    // operands read through copies where one of them is the target.
    TVec *BaseCopy, *ExponentCopy;
    TCacheGuard Guard(BaseCopy, ExponentCopy);
    const TVec& B = SourceApartFrom(Base, *this, *BaseCopy);
    const TVec& E = SourceApartFrom(Exponent, *this, *ExponentCopy);
    Size(n, true);
    if (!B.Complex()) {
        TCplx* Dst = CValuesPtr();
        for (int32_t i = 0; i < n; ++i)
            Dst[i] = Kelrune::Power(B.Values()[i], E.CValues()[i]);
    } else if (E.Complex()) {
        const double* W = E.ValuesPtr();
        Native::vzPowWith(n, B.ValuesPtr(), W, W + 1, 2, ValuesPtr(), ComplexPowerOfSpecial);
    } else {
        Native::vzPowWith(n, B.ValuesPtr(), E.ValuesPtr(), nullptr, 1, ValuesPtr(), RealPowerOfSpecial);
    }
    return *this;
}

TVec& TVec::IntPower(const TVec& Base, int32_t N) {
    CheckNotOperand(*this, "Self = Base", Base);
    const auto Kernel = IntPowerKernel(N);
    ApplyFrom(*this, Base, Kernel, Kernel);
    return *this;
}

TVec& TVec::IntPower(int32_t N) {
    const auto Kernel = IntPowerKernel(N);
    ApplyInPlace(*this, Kernel, Kernel);
    return *this;
}

// ---- Rounding --------------------------------------------------------------------------------------

TVec& TVec::Round(const TVec& Vec) { return RoundFrom(*this, Vec, RoundFlags); }
TVec& TVec::Round() { return RoundFrom(*this, *this, RoundFlags); }
TVec& TVec::Round(TIntArray& Dst) { return RoundInto(*this, Dst, RoundFlags); }
TVec& TVec::Trunc(const TVec& Vec) { return RoundFrom(*this, Vec, TruncFlags); }
TVec& TVec::Trunc() { return RoundFrom(*this, *this, TruncFlags); }
TVec& TVec::Trunc(TIntArray& Dst) { return RoundInto(*this, Dst, TruncFlags); }

TVec& TVec::Frac(const TVec& X, int32_t XIndex, int32_t Index, int32_t Len) {
    // Elements are read and written in one pass, so only the same position
    // may be read and written.
    if (&X == this)
        Require(XIndex == Index, "Self = Vec");
    Detail::ApplySourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, Detail::RealFrac, Detail::CplxFrac);
    return *this;
}

TVec& TVec::Frac(int32_t Index, int32_t Len) { return Frac(*this, Index, Index, Len); }

} // namespace Kelrune
