// Vector powers and rounding: Power, PowerVec, IntPower, Round, Trunc, Frac.
#include <algorithm>
#include <cstdlib>

#include "core/math/Rura.h"
#include "core/vecmat/base/ObjectCache.h"
#include "core/vecmat/base/Operands.h"
#include "core/vecmat/vector/Vec.h"
#include "core/vecmat/vector/detail/VecElementwise.h"
#include "core/vecmat/vector/detail/VecExpLogKernels.h"
#include "native/signal/nsp.h"

namespace Kelrune {

using namespace Detail;

namespace {

// ---- Integer powers ------------------------------------------------------------------------

// Result := Base^n for n > 0 by squaring and multiplying. Result is not Base.
void SquareAndMultiply(TVec& Result, const TVec& Base, int64_t n) {
    TVec* Running;
    TCacheGuard Guard(Running);
    Running->Copy(Base);
    Result.Size(Base);
    Result.SetVal(1.0);
    while (n > 0) {
        if (n % 2 == 1) {
            Result.Mul(*Running);
            --n;
        } else {
            Running->Sqr();
            n /= 2;
        }
    }
}

// Result := Base^N for a complex Base in polar form: the magnitudes raised
// (and inverted for N < 0), the phases multiplied by N.
void PolarIntPower(TVec& Result, const TVec& Base, int32_t N) {
    const int32_t n = Base.Length();
    TVec *Mag, *Phase, *MagPower;
    TCacheGuard Guard(Mag, Phase, MagPower);
    Mag->Size(n, false);
    Phase->Size(n, false);
    if (n > 0)
        nspzbCartToPolar(Base.CValuesPtr(), Mag->ValuesPtr(), Phase->ValuesPtr(), n);
    SquareAndMultiply(*MagPower, *Mag, std::llabs(N));
    if (N < 0)
        MagPower->Inv(DefaultThreshold);
    Phase->Scale(static_cast<double>(N));
    Result.PolarToCart(*MagPower, *Phase);
}

// Result := Base^N, sized like Base; Result is not Base.
void RaiseToInt(TVec& Result, const TVec& Base, int32_t N, bool Polar) {
    if (N == 0) {
        Result.Size(Base);
        Result.SetVal(1.0);
    } else if (Polar) {
        PolarIntPower(Result, Base, N);
    } else {
        SquareAndMultiply(Result, Base, std::llabs(N));
        if (N < 0)
            Result.Inv(DefaultThreshold);
    }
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

// ---- Real exponents --------------------------------------------------------------------------

// x^p = exp(p ln x), the three steps run block by block so that the data
// stays in the cache between them. A block holds a whole number of vectors of
// every instruction set, so each element meets exactly the kernels it would
// meet in three passes over the whole array.
constexpr int32_t PowerBlock = 2048;

template <class T, class Ln, class Exp>
void BlockedPower(const T* Src, T* Dst, int32_t n, double P, Ln LnKernel, Exp ExpKernel) {
    constexpr int32_t DoublesPerElement = sizeof(T) / sizeof(double);
    for (int32_t Start = 0; Start < n; Start += PowerBlock) {
        const int32_t Len = std::min(PowerBlock, n - Start);
        T* Block = Dst + Start;
        LnKernel(Src + Start, Block, Len);
        if (P != 1.0)
            nspdbMpy1(P, reinterpret_cast<double*>(Block), DoublesPerElement * Len);
        ExpKernel(Block, Block, Len);
    }
}

// The kernels of Power with a real exponent: Ln, Scale and the in-place Exp.
auto RealExponentPower(double P) {
    struct {
        double P;
        void operator()(const double* Src, double* Dst, int32_t n) const {
            BlockedPower(Src, Dst, n, P, RealLn, RealExp);
        }
        void operator()(const TCplx* Src, TCplx* Dst, int32_t n) const {
            BlockedPower(Src, Dst, n, P, CplxLn, CplxExpScalar);
        }
    } K{P};
    return K;
}

} // namespace

// ---- Powers --------------------------------------------------------------------------------------

TVec& TVec::Power(const TVec& Base, double Exponent) {
    ApplyFrom(*this, Base, RealExponentPower(Exponent), RealExponentPower(Exponent));
    return *this;
}

TVec& TVec::Power(const TVec& Base, TCplx Exponent) {
    Require(Base.Complex(), "Base.Complex = false");
    return Ln(Base).Scale(Exponent).Exp();
}

TVec& TVec::Power(double Exponent) {
    ApplyInPlace(*this, RealExponentPower(Exponent), RealExponentPower(Exponent));
    return *this;
}

TVec& TVec::Power(TCplx Exponent) { return Ln().Scale(Exponent).Exp(); }

TVec& TVec::PowerVec(const TVec& Base, const TVec& Exponent) {
    // A shorter Exponent would be read past its end.
    CheckSameLength(Base, Exponent, "Base.Length <> Exponent.Length");
    if (!Base.Complex() && !Exponent.Complex()) {
        Size(Base.Length(), false);
        if (FLength > 0)
            vdpow(FLength, Base.ValuesPtr(), Exponent.ValuesPtr(), ValuesPtr());
        return *this;
    }
    // The logarithms overwrite the target, so an Exponent that is the target
    // is kept in a copy.
    TVec* Copy;
    TCacheGuard Guard(Copy);
    const TVec* Factor = &Exponent;
    if (&Exponent == this)
        Factor = &Copy->Copy(Exponent);
    return Ln(Base).Mul(*Factor).Exp();
}

TVec& TVec::IntPower(const TVec& Base, int32_t N) {
    CheckNotOperand(*this, "Self = Base", Base);
    RaiseToInt(*this, Base, N, Base.Complex());
    return *this;
}

TVec& TVec::IntPower(int32_t N) {
    TVec* Base;
    TCacheGuard Guard(Base);
    Base->Copy(*this);
    RaiseToInt(*this, *Base, N, FComplex && std::llabs(N) > 4);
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
    Detail::ApplySourceRange(*this, X, XIndex, Index, Len, VecSourceRangeMessages, Detail::RealFrac,
                             Detail::CplxFrac);
    return *this;
}

TVec& TVec::Frac(int32_t Index, int32_t Len) { return Frac(*this, Index, Index, Len); }

} // namespace Kelrune
