// The IIR filter over the signal layer, and polynomial division through it.
#include <algorithm>

#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

namespace {

// The filter state of the signal layer, released on every way out.
class TIirState {
public:
    TIirState(const TVec& Taps, int32_t Order) {
        if (Taps.Complex())
            nspzIirInit(NSP_IirDefault, Taps.CValuesPtr(), Order, &FState);
        else
            nspdIirInit(NSP_IirDefault, Taps.ValuesPtr(), Order, &FState);
        Require(FState.init == 1, "IIRFilter : the filter state could not be created");
    }
    ~TIirState() { nspIirFree(&FState); }
    TIirState(const TIirState&) = delete;
    TIirState& operator=(const TIirState&) = delete;
    TNSPIirState* operator&() noexcept { return &FState; }

private:
    TNSPIirState FState{};
};

void CheckDenominator(const TVec& A) {
    const bool Zero = A.Length() == 0 || Detail::ElementIsZero(A, 0);
    Require(!Zero, A.Complex() ? "A.CValues[0]=(0,0) !" : "A[0]=0 !");
}

// Taps := b0..b(m-1), a0..a(m-1), the shorter one padded with zeros.
void BuildTaps(const TVec& B, const TVec& A, int32_t m, TVec& Taps) {
    Taps.Size(2 * m, A.Complex());
    Taps.SetZero();
    Taps.Copy(B, 0, 0, B.Length());
    Taps.Copy(A, 0, m, A.Length());
}

// Y := A convolved with Q (A.Length + Q.Length - 1 elements).
void Convolve(const TVec& A, const TVec& Q, TVec& Y) {
    Y.Size(A.Length() + Q.Length() - 1, A.Complex());
    if (A.Complex())
        nspzConv(A.CValuesPtr(), A.Length(), Q.CValuesPtr(), Q.Length(), Y.CValuesPtr());
    else
        nspdConv(A.ValuesPtr(), A.Length(), Q.ValuesPtr(), Q.Length(), Y.ValuesPtr());
}

} // namespace

void IIRFilter(const TVec& B, const TVec& A, const TVec& X, TVec& Y) {
    Require(A.Complex() == B.Complex(), "A.Complex<>B.Complex!");
    CheckDenominator(A);
    TVec *Taps, *Widened;
    TCacheGuard Guard(Taps, Widened);
    const int32_t m = std::max(B.Length(), A.Length());
    BuildTaps(B, A, m, *Taps);
    // Complex taps need complex data: a real signal is read as (x, 0).
    const TVec* Src = &X;
    if (A.Complex() && !X.Complex()) {
        Widened->ExtendToComplex(X, true);
        Src = Widened;
    }
    const int32_t n = Src->Length();
    Y.Size(n, Src->Complex());
    if (n == 0)
        return;
    TIirState State(*Taps, m - 1);
    if (A.Complex())
        nspzbIir(&State, Src->CValuesPtr(), Y.CValuesPtr(), n);
    else if (Src->Complex())
        nspdzbIir(&State, Src->CValuesPtr(), Y.CValuesPtr(), n);
    else
        nspdbIir(&State, Src->ValuesPtr(), Y.ValuesPtr(), n);
}

void DeConv(const TVec& B, const TVec& A, TVec& Q, TVec& R) {
    Require(A.Complex() == B.Complex(), "A.Complex<>B.Complex");
    TVec *Quotient, *Remainder, *Impulse, *Product;
    TCacheGuard Guard(Quotient, Remainder, Impulse, Product);
    if (B.Length() < A.Length()) {
        Quotient->Size(1, A.Complex());
        Quotient->SetZero();
        Remainder->Copy(B);
    } else {
        // The first B.Length - A.Length + 1 terms of the impulse response of
        // B/A are the quotient.
        Impulse->Size(B.Length() - A.Length() + 1, A.Complex());
        Impulse->SetZero();
        Impulse->ValuesPtr()[0] = 1.0;
        IIRFilter(B, A, *Impulse, *Quotient);
        Convolve(A, *Quotient, *Product);
        Remainder->Sub(B, *Product);
    }
    // Written last: Q and R may be B or A.
    Q.Copy(*Quotient);
    R.Copy(*Remainder);
}

} // namespace Polynoms
} // namespace Kelrune
