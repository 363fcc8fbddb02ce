#include "kelrune/native/mathext/detail/GaussianPower.h"

#include <algorithm>
#include <cmath>

#include <flint/fmpz.h>

#include "kelrune/native/mathext/detail/BallRounding.h"

namespace Kelrune::Native::Detail {

namespace {

using TInteger = TArbVariable<fmpz, fmpz_init, fmpz_clear>;

// (Re + i Im) 2^Exp with Re and Im not both even: one form for each value,
// so that equal values have equal parts.
struct TGaussian {
    TInteger Re, Im;
    slong Exp = 0;
};

void Reduce(TGaussian& G) {
    const bool reZero = fmpz_is_zero(G.Re), imZero = fmpz_is_zero(G.Im);
    if (reZero && imZero)
        return;
    const flint_bitcnt_t v = reZero ? fmpz_val2(G.Im) : imZero ? fmpz_val2(G.Re)
                                                               : std::min(fmpz_val2(G.Re), fmpz_val2(G.Im));
    fmpz_tdiv_q_2exp(G.Re, G.Re, v);
    fmpz_tdiv_q_2exp(G.Im, G.Im, v);
    G.Exp += static_cast<slong>(v);
}

// Out = M with V = M 2^E for an integer M; returns E (V finite, not zero).
slong SetMantissa(fmpz* Out, double V) {
    int e;
    const double m = std::frexp(V, &e);
    fmpz_set_d(Out, std::ldexp(m, 53));
    return e - 53;
}

void Set(TGaussian& G, double X, double Y) {
    const slong none = WORD_MAX;
    const slong ex = X != 0.0 ? SetMantissa(G.Re, X) : none, ey = Y != 0.0 ? SetMantissa(G.Im, Y) : none;
    G.Exp = std::min(ex, ey);
    if (X != 0.0)
        fmpz_mul_2exp(G.Re, G.Re, static_cast<ulong>(ex - G.Exp));
    else
        fmpz_zero(G.Re);
    if (Y != 0.0)
        fmpz_mul_2exp(G.Im, G.Im, static_cast<ulong>(ey - G.Exp));
    else
        fmpz_zero(G.Im);
    Reduce(G);
}

// A = A B.
void MultiplyBy(TGaussian& A, const TGaussian& B) {
    TInteger re, im, t;
    fmpz_mul(re, A.Re, B.Re);
    fmpz_mul(t, A.Im, B.Im);
    fmpz_sub(re, re, t);
    fmpz_mul(im, A.Re, B.Im);
    fmpz_mul(t, A.Im, B.Re);
    fmpz_add(im, im, t);
    fmpz_swap(A.Re, re);
    fmpz_swap(A.Im, im);
    A.Exp += B.Exp;
    Reduce(A);
}

// Out = G^N for N >= 1, from the top bit of N.
void Power(TGaussian& Out, const TGaussian& G, uint32_t N) {
    fmpz_set(Out.Re, G.Re);
    fmpz_set(Out.Im, G.Im);
    Out.Exp = G.Exp;
    for (int bit = 30 - __builtin_clz(N); bit >= 0; --bit) {
        MultiplyBy(Out, Out);
        if (N >> bit & 1u)
            MultiplyBy(Out, G);
    }
}

bool Equal(const TGaussian& A, const TGaussian& B) {
    return A.Exp == B.Exp && fmpz_equal(A.Re, B.Re) && fmpz_equal(A.Im, B.Im);
}

} // namespace

bool IsPowerRelation(double X, double Y, double A, double B, int32_t P, int32_t Q) {
    TGaussian z, b, zq, bp;
    Set(z, X, Y);
    Set(b, A, B);
    Power(zq, z, static_cast<uint32_t>(Q));
    Power(bp, b, static_cast<uint32_t>(P < 0 ? -P : P));
    if (P > 0)
        return Equal(zq, bp);
    // z^Q = b^P with P < 0: z^Q b^-P = 1.
    MultiplyBy(zq, bp);
    return zq.Exp == 0 && fmpz_is_one(zq.Re) && fmpz_is_zero(zq.Im);
}

} // namespace Kelrune::Native::Detail
