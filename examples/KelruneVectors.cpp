// Vectors and element-wise mathematics: making vectors, filling them, whole-
// vector arithmetic and functions, a complex vector, statistics, temporaries
// from the object cache, and the error a wrong operand raises.
#include <cstdio>

#include "kelrune/Kelrune.h"

using namespace Kelrune;

namespace {

void Print(const char* Name, const TVec& V) {
    std::printf("  %-10s = (", Name);
    for (int32_t i = 0; i < V.Length(); ++i)
        std::printf(i == 0 ? "%.6g" : ", %.6g", V[i]);
    std::printf(")\n");
}

} // namespace

int main() {
    // A vector is sized first (length, then real or complex); Ramp fills it
    // with Offset, Offset + Step, ... so X holds 0, pi/4, ..., 7*pi/4.
    TVec X;
    X.Size(8, false);
    X.Ramp(0.0, PI / 4);
    Print("X", X);

    // Element-wise functions work on the whole vector at once. The source
    // form "S.Sin(X)" sizes S like X; "S.Sqr()" works in place.
    TVec S, C, One;
    S.Sin(X);
    C.Cos(X);
    Print("sin(X)", S);
    // sin^2 + cos^2 = 1: square both, add them (Add(A, B) sets Self := A + B).
    S.Sqr();
    C.Sqr();
    One.Add(S, C);
    // NormC is the largest magnitude; Offset(-1) subtracts 1 from each element.
    One.Offset(-1.0);
    const double Deviation = One.NormC();
    std::printf("  sin^2 + cos^2 - 1: largest |value| %.3g, below 1e-14: %s\n", Deviation,
                Deviation < 1e-14 ? "yes" : "no");

    // Statistics of 1, 2, ..., 100: every sum below 2^53 is exact in doubles,
    // so the sum must be 5050 to the last digit.
    TVec R;
    R.Size(100, false);
    R.Ramp(1.0, 1.0);
    double Largest;
    int32_t Where;
    R.Max(Largest, Where);
    std::printf("  Sum of 1..100 = %.17g, mean %.17g, largest %g at index %d\n", R.Sum(), R.Mean(), Largest, Where);

    // A complex vector: Expj(X) gives cos(x) + i sin(x). Indexing a complex
    // vector with [] reaches its doubles (re, im, re, im, ...); CValues()
    // gives the elements as TCplx. Every magnitude is 1.
    TVec Z, Magnitude;
    Z.Expj(X);
    const TCplx Z1 = Z.CValues()[1];
    std::printf("  exp(i*pi/4) = %.17g + %.17gi\n", Z1.Re, Z1.Im);
    Magnitude.Mag(Z);
    Print("|exp(iX)|", Magnitude);

    // Temporaries inside a routine come from the object cache: TCacheGuard
    // lends them and gives them back however the scope is left.
    {
        TVec *A = nullptr, *B = nullptr;
        TCacheGuard Guard(A, B);
        const double Values[] = {1.0, 2.0, 3.0};
        A->SetIt(false, Values); // real, sized from the array
        B->Copy(*A);
        B->Scale(10.0);
        std::printf("  dot product (1, 2, 3) . (10, 20, 30) = %g\n", A->DotProd(*B));
    }

    // Operands must fit: adding vectors of other lengths raises
    // Kelrune::Exception with the library's message.
    try {
        TVec Short;
        Short.Size(3, false);
        X.Add(Short);
        std::printf("  no error raised\n");
        return 1;
    } catch (const Exception& E) {
        std::printf("  adding a length-3 vector to X raised: \"%s\"\n", E.Message().c_str());
    }
    return Deviation < 1e-14 && R.Sum() == 5050 ? 0 : 1;
}
