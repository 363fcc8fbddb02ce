// Partial-fraction expansion of a rational function and its inverse.
//
// Repeated poles: a pole p of multiplicity m contributes the residues
// r_1 .. r_m of 1/(x-p), ..., 1/(x-p)^m. With F = A / (x-p)^m they follow
// from N/F expanded around p, obtained by repeated division by (x - p): each
// division yields the next Taylor coefficient of N, and subtracting r*F
// removes the term just found.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/numerics/detail/PolynomsDetail.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

namespace {

using Detail::Complex;
using TPoly = std::vector<Complex>; // highest power first

// Poles closer than this count as one repeated pole.
constexpr double PoleTolerance = 1e-3;

struct TPoleGroup {
    Complex Pole;
    int32_t Multiplicity;
};

TPoly ToPoly(const TVec& V) {
    TPoly P(static_cast<size_t>(V.Length()));
    for (int32_t i = 0; i < V.Length(); ++i)
        P[size_t(i)] = V.Complex() ? Detail::ToComplex(V.CValuesPtr()[i]) : Complex(V.ValuesPtr()[i], 0.0);
    return P;
}

void FromPoly(const TPoly& P, bool IsComplex, TVec& V) {
    V.Size(int32_t(P.size()), IsComplex);
    for (size_t i = 0; i < P.size(); ++i) {
        if (IsComplex)
            V.CValuesPtr()[i] = Detail::ToCplx(P[i]);
        else
            V.ValuesPtr()[i] = P[i].real();
    }
}

TPoly Multiply(const TPoly& A, const TPoly& B) {
    if (A.empty() || B.empty())
        return {};
    TPoly C(A.size() + B.size() - 1);
    for (size_t i = 0; i < A.size(); ++i)
        for (size_t j = 0; j < B.size(); ++j)
            C[i + j] += A[i] * B[j];
    return C;
}

// P times (x - Root)^Power.
TPoly TimesRootPower(TPoly P, const Complex& Root, int32_t Power) {
    for (int32_t k = 0; k < Power; ++k)
        P = Multiply(P, {1.0, -Root});
    return P;
}

// A += Scale * B, the two aligned at their constant terms.
void AddAligned(TPoly& A, const Complex& Scale, const TPoly& B) {
    if (A.size() < B.size())
        A.insert(A.begin(), B.size() - A.size(), Complex{});
    const size_t Offset = A.size() - B.size();
    for (size_t i = 0; i < B.size(); ++i)
        A[Offset + i] += Scale * B[i];
}

// P := P / (x - Root) (synthetic division); returns the remainder P(Root).
Complex DivideByRoot(TPoly& P, const Complex& Root) {
    Complex Carry{};
    for (Complex& c : P) {
        Carry = Carry * Root + c;
        c = Carry;
    }
    if (P.empty())
        return {};
    P.pop_back();
    return Carry;
}

// The product of (x - q)^m over every group but Skip.
TPoly OtherFactors(const std::vector<TPoleGroup>& Groups, size_t Skip) {
    TPoly F{1.0};
    for (size_t g = 0; g < Groups.size(); ++g)
        if (g != Skip)
            F = TimesRootPower(F, Groups[g].Pole, Groups[g].Multiplicity);
    return F;
}

// Groups the roots: every root within PoleTolerance of a root not yet taken
// joins its group, whose pole is the mean; the groups ordered by magnitude,
// ties by argument.
std::vector<TPoleGroup> GroupRoots(const TVec& Roots) {
    const TPoly R = ToPoly(Roots);
    std::vector<bool> Taken(R.size(), false);
    std::vector<TPoleGroup> Groups;
    for (size_t i = 0; i < R.size(); ++i) {
        if (Taken[i])
            continue;
        Complex Sum{};
        int32_t Count = 0;
        for (size_t j = i; j < R.size(); ++j) {
            if (!Taken[j] && std::abs(R[j] - R[i]) <= PoleTolerance) {
                Taken[j] = true;
                Sum += R[j];
                ++Count;
            }
        }
        Groups.push_back({Sum / double(Count), Count});
    }
    std::stable_sort(Groups.begin(), Groups.end(), [](const TPoleGroup& a, const TPoleGroup& b) {
        const double na = std::norm(a.Pole), nb = std::norm(b.Pole);
        return na != nb ? na < nb : std::arg(a.Pole) < std::arg(b.Pole);
    });
    return Groups;
}

Complex ValueAt(const TPoly& P, const Complex& x) {
    Complex y{};
    for (const Complex& c : P)
        y = y * x + c;
    return y;
}

// The residues r_1 .. r_m of one pole group of the proper fraction N / A.
void AppendResidues(const TPoly& N, const std::vector<TPoleGroup>& Groups, size_t g, TPoly& Residues) {
    const Complex p = Groups[g].Pole;
    const int32_t m = Groups[g].Multiplicity;
    TPoly Factor = OtherFactors(Groups, g);
    if (m == 1) {
        Residues.push_back(ValueAt(N, p) / ValueAt(Factor, p));
        return;
    }
    const Complex d = DivideByRoot(Factor, p);
    TPoly Numer = N;
    TPoly Block; // r_m first
    for (int32_t k = 0; k < m; ++k) {
        const Complex r = DivideByRoot(Numer, p) / d;
        AddAligned(Numer, -r, Factor);
        Block.push_back(r);
    }
    Residues.insert(Residues.end(), Block.rbegin(), Block.rend());
}

} // namespace

void ResExtract(const TVec& B, const TVec& A, TVec& Q, TVec& P, TVec& Rem) {
    Require(A.Complex() == B.Complex(), "A.Complex<>B.Complex!");
    const bool IsComplex = A.Complex();
    TVec *Num, *Den, *Roots, *Remainder;
    TCacheGuard Guard(Num, Den, Roots, Remainder);
    StripLeadZeros(A, *Den);
    Require(Den->Length() > 0, "PolyRoots : all coefficients are zero");
    StripLeadZeros(B, *Num);
    // Monic denominator: the residues then need no final scaling.
    if (IsComplex) {
        const Complex Lead = Detail::ToComplex(Den->CValuesPtr()[0]);
        Den->Scale(Detail::ToCplx(1.0 / Lead));
        Num->Scale(Detail::ToCplx(1.0 / Lead));
    } else {
        const double Lead = Den->ValuesPtr()[0];
        Den->Scale(1.0 / Lead);
        Num->Scale(1.0 / Lead);
    }
    if (Num->Length() >= Den->Length()) {
        DeConv(*Num, *Den, Q, *Remainder);
        Detail::CopyElements(*Remainder, Remainder->Length() - (Den->Length() - 1), Den->Length() - 1, *Num);
    } else {
        Q.Size(0, IsComplex);
    }
    PolyRoots(*Roots, *Den);
    const std::vector<TPoleGroup> Groups = GroupRoots(*Roots);
    const TPoly N = ToPoly(*Num);
    TPoly Residues, Poles;
    for (size_t g = 0; g < Groups.size(); ++g) {
        AppendResidues(N, Groups, g, Residues);
        Poles.insert(Poles.end(), size_t(Groups[g].Multiplicity), Groups[g].Pole);
    }
    FromPoly(Poles, true, P);
    FromPoly(Residues, true, Rem);
}

void ResCompose(const TVec& R, const TVec& P, TVec& B, TVec& A, double Tol) {
    Require(R.Length() == P.Length(), "ResCompose : R.Length <> P.Length");
    const TPoly Residues = ToPoly(R);
    const TPoly Poles = ToPoly(P);
    // Runs of poles within Tol of the run's first pole form one repeated pole.
    std::vector<TPoleGroup> Groups;
    for (size_t i = 0; i < Poles.size(); ++i) {
        if (!Groups.empty() && std::abs(Poles[i] - Groups.back().Pole) <= Tol)
            ++Groups.back().Multiplicity;
        else
            Groups.push_back({Poles[i], 1});
    }
    TPoly Denominator{1.0};
    for (const TPoleGroup& G : Groups)
        Denominator = TimesRootPower(Denominator, G.Pole, G.Multiplicity);
    // r_k of a pole p of multiplicity m multiplies A / (x - p)^k.
    TPoly Numerator{0.0};
    size_t Next = 0;
    for (size_t g = 0; g < Groups.size(); ++g) {
        const TPoly Others = OtherFactors(Groups, g);
        for (int32_t k = 1; k <= Groups[g].Multiplicity; ++k)
            AddAligned(Numerator, Residues[Next++], TimesRootPower(Others, Groups[g].Pole, Groups[g].Multiplicity - k));
    }
    const bool IsComplex = R.Complex() || P.Complex();
    FromPoly(Numerator, IsComplex, B);
    FromPoly(Denominator, IsComplex, A);
}

} // namespace Polynoms
} // namespace Kelrune
