// The polynomial of given roots or of a matrix, roots through the companion
// matrix, stripping of zero coefficients, and the module's start-up.
#include <algorithm>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {

namespace Detail {

void CopyElements(const TVec& Src, int32_t Index, int32_t Len, TVec& Dst) {
    if (&Src == &Dst) {
        TVec* Part;
        TCacheGuard Guard(Part);
        CopyElements(Src, Index, Len, *Part);
        Dst.Copy(*Part);
        return;
    }
    Dst.Size(Len, Src.Complex());
    Dst.Copy(Src, Index, 0, Len);
}

bool ElementIsZero(const TVec& V, int32_t i) {
    if (V.Complex()) {
        const TCplx& Z = V.CValuesPtr()[i];
        return Z.Re == 0 && Z.Im == 0;
    }
    return V.ValuesPtr()[i] == 0;
}

} // namespace Detail

inline namespace Polynoms {

namespace {

TModuleCounter Counter;

inline double MulBy(double a, double b) { return a * b; }
inline TCplx MulBy(const TCplx& a, const TCplx& b) { return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re}; }
inline void SubtractFrom(double& a, double b) { a -= b; }
inline void SubtractFrom(TCplx& a, const TCplx& b) {
    a.Re -= b.Re;
    a.Im -= b.Im;
}

// c[0..n] := the product of (x - r[i]), c[0] = 1 on entry. Multiplying by
// (x - r) shifts the coefficients one place and subtracts r times them;
// running j downwards reads c[j-1] before it changes.
template <class T>
void ExpandRoots(const T* r, int32_t n, T* c) {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j >= 1; --j)
            SubtractFrom(c[j], MulBy(c[j - 1], r[i]));
}

// The companion matrix of the monic polynomial x^L - s[1] x^(L-1) - ... -
// s[L]: s[1..L] in row 0, ones on the first subdiagonal.
template <class T>
void FillCompanion(const T* s, int32_t L, T* M, const T& One) {
    std::fill(M, M + int64_t(L) * L, T{});
    std::copy(s + 1, s + 1 + L, M);
    for (int32_t i = 1; i < L; ++i)
        M[int64_t(i) * L + i - 1] = One;
}

} // namespace

void StripZeros(const TVec& Src, TVec& Dst, int32_t& First, int32_t& Last) {
    const int32_t n = Src.Length();
    Last = n - 1;
    while (Last >= 0 && Detail::ElementIsZero(Src, Last))
        --Last;
    First = 0;
    while (First < n && Detail::ElementIsZero(Src, First))
        ++First;
    Detail::CopyElements(Src, std::min(First, n), std::max(0, Last - First + 1), Dst);
}

void StripLeadZeros(const TVec& Src, TVec& Dst) {
    const int32_t n = Src.Length();
    int32_t First = 0;
    while (First < n && Detail::ElementIsZero(Src, First))
        ++First;
    Detail::CopyElements(Src, First, n - First, Dst);
}

void PolyCoeff(const TVec& Roots, TVec& Coeff) {
    if (&Roots == &Coeff) {
        TVec* Copy;
        TCacheGuard Guard(Copy);
        Copy->Copy(Roots);
        PolyCoeff(*Copy, Coeff);
        return;
    }
    const int32_t n = Roots.Length();
    Coeff.Size(n + 1, Roots.Complex());
    Coeff.SetZero();
    if (Roots.Complex()) {
        Coeff.CValuesPtr()[0] = {1.0, 0.0};
        ExpandRoots(Roots.CValuesPtr(), n, Coeff.CValuesPtr());
    } else {
        Coeff.ValuesPtr()[0] = 1.0;
        ExpandRoots(Roots.ValuesPtr(), n, Coeff.ValuesPtr());
    }
}

void PolyCoeff(TQmat& Qmat, TVec& Coeff) {
    Require(Qmat.Rows() == Qmat.Cols(), "not Qmat.Quadratic");
    TVec* D;
    TCacheGuard Guard(D);
    Qmat.Eig(*D, mtGeneral);
    if (Qmat.Info() == 0)
        PolyCoeff(*D, Coeff);
}

void PolyRoots(TVec& Roots, const TVec& Coeff) {
    TVec *S, *D;
    TCacheGuard Guard(S, D);
    TQmat* M;
    TCacheGuard QGuard(M);
    int32_t First, Last;
    StripZeros(Coeff, *S, First, Last);
    Require(Last >= 0, "PolyRoots : all coefficients are zero");
    const int32_t ZeroRoots = Coeff.Length() - Last - 1;
    const int32_t L = S->Length() - 1;
    const bool IsComplex = Coeff.Complex();
    if (L >= 1) {
        // Monic with the signs of the companion's first row: s := -s / s[0].
        M->Size(L, L, IsComplex);
        if (IsComplex) {
            const Detail::Complex Factor = -1.0 / Detail::ToComplex(S->CValuesPtr()[0]);
            S->Scale(Detail::ToCplx(Factor));
            FillCompanion(S->CValuesPtr(), L, M->CValuesPtr(), TCplx{1.0, 0.0});
        } else {
            S->Scale(-1.0 / S->ValuesPtr()[0]);
            FillCompanion(S->ValuesPtr(), L, M->ValuesPtr(), 1.0);
        }
        M->Eig(*D, mtGeneral);
    }
    // Roots is written only now: it may be Coeff.
    Roots.Size(ZeroRoots + std::max(L, 0), true);
    Roots.SetZero();
    for (int32_t k = 0; k < L && k < D->Length(); ++k)
        Roots.CValuesPtr()[ZeroRoots + k] = D->CValuesPtr()[k];
}

void InitPolynoms() { Counter.Enter(); }

void DonePolynoms() { Counter.Leave(); }

} // namespace Polynoms
} // namespace Kelrune
